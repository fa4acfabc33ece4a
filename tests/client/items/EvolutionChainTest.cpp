// The evolution chain: which three rows of a hero's group stand around the previewed one, rows not shown left
// out, a hero per unit place from the reserved numbers, and a card and arrow per hero built.
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NSceneEvolutionDetailManager.h"
#include "client/items/books/NSceneEvolutionDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evolutionchain {

TEST(EvolutionWindowTest, ThreeRowsStandAroundThePreviewedOne) {
    struct Case {
        int main;
        int length;
        int start;
    };
    // A to E: A gives A B C, B gives A B C, C gives B C D, D gives C D E, E (the last) gives C D E; a chain
    // of three shows all three; A to D with D gives B C D; a row not in the chain starts at the first.
    const Case cases[] = {{0, 5, 0}, {1, 5, 0}, {2, 5, 1}, {3, 5, 2},  {4, 5, 2},
                          {2, 3, 0}, {0, 3, 0}, {3, 4, 1}, {-1, 5, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NSceneEvolutionDetailManager::WindowStart(c.main, c.length), c.start)
            << "main " << c.main << " of " << c.length;
    }
}

// Group 7: rows 71 to 75 in table order, 73 not shown; the scene has two unit places of three.
class EvolutionChainTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NSceneEvolutionDetailManager>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(5);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_CardIndex = 71 + static_cast<int>(i);
            rows[i].m_CardGroup = 7;
            rows[i].m_InitGrade = 2 + static_cast<int>(i);
            rows[i].m_bShow = i != 2;
        }
        heroes::SetCardRows(*m_Data, std::move(rows));
        for (int slot = 0; slot < 2; ++slot) {
            eng::SceneObject* unit = eng::SceneObject::Create("Unit" + std::to_string(slot));
            unit->AddComponent<NAbilityBase>();
            m_Manager->m_EvolutionPlayers.emplace_back(unit->AddComponent<NPlayer>());
        }
    }

    // The rows of the slots, 0 for an empty one.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (const auto& row : m_Manager->m_CardDatas) {
            rows.push_back(row ? row->m_CardIndex : 0);
        }
        return rows;
    }

    NSceneEvolutionDetailManager* m_Manager = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(EvolutionChainTest, TheShownRowsAroundThePreviewGetUnitsCardsAndArrows) {
    eng::testing::LogCapture quiet;  // the sample-less rows have no model to load
    NSession::sm_Session()->m_SelectCardDataIndex = 75;
    eng::SceneObject* object = NObjectTemplate::Find(NSceneEvolutionDetailRootGui::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    auto* screen = object->GetComponent<NSceneEvolutionDetailRootGui>();
    // The shown chain is 71 72 74 75; 75 is its last.
    EXPECT_EQ(Rows(), (std::vector<int>{72, 74, 75}));
    const auto& heroes = m_Manager->CardInstList();
    ASSERT_TRUE(heroes[0] && heroes[1]);
    EXPECT_FALSE(heroes[2]) << "no unit place for the third";
    EXPECT_EQ(heroes[1]->CardData()->m_CardIndex, 74);
    EXPECT_TRUE(NCardManager::IsBattleSeq(heroes[0]->BaseInfo().card_seq)) << "never a real hero's number";
    EXPECT_EQ(m_Manager->m_EvolutionPlayers[1]->CardInst(), heroes[1].get());
    ASSERT_EQ(screen->m_UpdateCardInfos.size(), 3u);
    EXPECT_TRUE(screen->m_UpdateCardInfos[0]->Owner().ActiveSelf());
    EXPECT_TRUE(screen->m_UpdateCardInfos[1]->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_UpdateCardInfos[2]->Owner().ActiveSelf());
    ASSERT_EQ(screen->m_SpNext.size(), 2u);
    EXPECT_TRUE(screen->m_SpNext[0]->ActiveSelf()) << "an arrow between the two cards shown";
    EXPECT_FALSE(screen->m_SpNext[1]->ActiveSelf());
}

TEST_F(EvolutionChainTest, APreviewNotShownLeavesTheSceneEmpty) {
    for (int row : {73, 99}) {
        SCOPED_TRACE(row);
        NSession::sm_Session()->m_SelectCardDataIndex = row;
        m_Manager->BuildScene();
        EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 0}));
        EXPECT_FALSE(m_Manager->CardInstList()[0]);
    }
}

}  // namespace evolutionchain
