// The hero book detail scene's preview hero: built from the selected row at the highest level and
// transcendence, its steps within their bounds, and the scene's way back.
#include "client/battle/NCardManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace bookdetail {

class BookDetailTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NBookCharDetailManager>();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(3);
        const int grades[] = {3, 4, 4};
        const int potential[] = {0, 0, 700};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_CardIndex = 11 + static_cast<int>(i);
            rows[i].m_InitGrade = grades[i];
            rows[i].m_PotentialSkillDataId = potential[i];
        }
        heroes::SetCardRows(*m_Data, std::move(rows));
    }

    NBookCharDetailManager* m_Manager = nullptr;
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(BookDetailTest, ThePreviewHeroIsBuiltFromTheRowAtItsHighest) {
    struct Case {
        int row;
        bool potential;
    };
    const Case cases[] = {{11, false}, {12, false}, {13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        m_Session->m_SelectCardDataIndex = c.row;
        m_Manager->StartSceneDetail();
        const auto& hero = m_Manager->m_CardInstance;
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->Level(), 40);
        EXPECT_EQ(hero->BaseInfo().card_transcendence, 5);
        EXPECT_TRUE(NCardManager::IsBattleSeq(hero->BaseInfo().card_seq)) << "never a real hero's number";
        EXPECT_EQ(hero->BaseInfo().potential_point > 0, c.potential);
    }
}

TEST_F(BookDetailTest, NoRowGivesNoPreviewAndNothingToStep) {
    eng::testing::LogCapture log;
    m_Session->m_SelectCardDataIndex = 99;
    m_Manager->StartSceneDetail();
    EXPECT_FALSE(m_Manager->m_CardInstance);
    EXPECT_TRUE(log.Contains("UpdateSceneDetail::CardInstance is null"));
    m_Manager->AddCardLevel(-1);
    m_Manager->AddCardEnhance(1);
    EXPECT_FALSE(m_Manager->m_CardInstance);
}

TEST_F(BookDetailTest, StepsStayWithinTheirBounds) {
    m_Session->m_SelectCardDataIndex = 12;
    m_Manager->StartSceneDetail();
    ASSERT_TRUE(m_Manager->m_CardInstance);
    m_Session->m_SelectCardLevel = 0;
    m_Manager->AddCardLevel(1);
    EXPECT_EQ(m_Manager->m_CardInstance->Level(), 40);
    EXPECT_EQ(m_Session->m_SelectCardLevel, 0) << "an unchanged level writes nothing";
    m_Manager->AddCardLevel(-1);
    EXPECT_EQ(m_Session->m_SelectCardLevel, 39);
    m_Manager->AddCardLevel(-100);
    EXPECT_EQ(m_Manager->m_CardInstance->Level(), 1);
    m_Manager->AddCardEnhance(-1);
    EXPECT_EQ(m_Session->m_SelectCardEnhance, 0);
    for (int i = 0; i < 7; ++i) {
        m_Manager->AddCardEnhance(1);
    }
    EXPECT_EQ(m_Manager->m_CardInstance->GetCardEnhance(), 5);
    EXPECT_EQ(m_Session->m_SelectCardEnhance, 5);
}

TEST_F(BookDetailTest, BackFromABattlesDetailGoesToTheMap) {
    struct Case {
        const char* name;
        NSceneStage below;
        NSceneStage destination;
    };
    const Case cases[] = {
        {"opened from a battle", NSceneStage::SceneStage_Game, NSceneStage::SceneStage_Aventure},
        {"opened from the hero book", NSceneStage::SceneStage_Books, NSceneStage::SceneStage_Books},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_Session->PushSceneStage(c.below);
        m_Session->PushSceneStage(NSceneStage::SceneStage_BooksDetail);
        m_Manager->ChangeToPreSceneStage();
        EXPECT_EQ(m_Session->ToSceneStage(), c.destination);
    }
}

}  // namespace bookdetail
