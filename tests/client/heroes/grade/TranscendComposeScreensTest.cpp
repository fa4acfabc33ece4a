// The transcend screen's stones and checks, and the compose presentation without its result hero.
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NComposeChoice.h"
#include "client/heroes/grade/NComposeResultDlg.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/heroes/grade/NSceneTranscendRootGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Two item rows of the stone type (a shop stone and an event stone), and hero rows: the owner's family of
// grade 6, and the transcend material family at grades 4 and 6.
constexpr std::uint32_t kStone = 5032;
constexpr std::uint32_t kEventStone = 5035;
constexpr int kOwnerRow = 601;
constexpr int kMaterial4 = 431;
constexpr int kMaterial6 = 631;

class TranscendComposeScreensTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        const int materialFamily =
            NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX;
        SetRows({{kOwnerRow, 6, 1}, {kMaterial4, 4, materialFamily}, {kMaterial6, 6, materialFamily}});
        testsupport::SetItemRows(
            *m_Data,
            {testsupport::ItemRow(kStone, NItemType::TranscendenceStone, NItemUseType::Count, 999),
             testsupport::ItemRow(kEventStone, NItemType::TranscendenceStone, NItemUseType::Count, 999)});
        NItemInven::Instance().Clear();
    }
    void TearDown() override {
        NItemInven::Instance().Clear();
        NOkMessageBox::CloseMessageBox();
        GrowthScreenTest::TearDown();
    }
    static void Hold(std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = seq;
        record->item_index = index;
        record->item_count = count;
        NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
    }
    // The transcend stage open on a grade-6 owner at its level cap (30), with that material picked.
    NSceneTranscendRootGui* OpenWithMaterial(int materialRow) {
        Target(File(1, kOwnerRow, 0, static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 6))));
        m_Manager = eng::SceneObject::Create("Stage")->AddComponent<NTranscendManager>();
        auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneTranscendRootGui>();
        root->m_lbNeedTranscendItemCnt = eng::Ref<eng::GuiLabel>(Label("Need"));
        root->m_lbHaveTranscendItemCnt = eng::Ref<eng::GuiLabel>(Label("Have"));
        eng::testing::RunFrames(2);
        auto* pick = eng::SceneObject::Create("Pick")->AddComponent<NUpdateCardInstInfo>();
        pick->SetCard_Inst(File(2, static_cast<std::uint32_t>(materialRow)));
        root->SetMaterialCard(pick);
        return root;
    }
    static eng::GuiLabel* Label(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<eng::GuiLabel>();
    }
    static bool Refused(std::string_view key) {
        return NOkMessageBox::sm_ContentText && NOkMessageBox::sm_ContentText->Text() == NUtil::Localize(key);
    }

    NTranscendManager* m_Manager = nullptr;
};

// The stones a step needs are the grade gap; they are paid smallest stack first over every row of the
// stone type, and what is owned is counted over the same stacks the request may take.
TEST_F(TranscendComposeScreensTest, StonesAreTheGradeGapPaidSmallestStackFirstOverEveryStoneRow) {
    struct Case {
        const char* name;
        int material;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> stacks;  // seq, count; seq 9xx of the event row
        int need;
        const char* label;
        bool refused;
        std::vector<NetUseMaterial> taken;
    };
    const Case cases[] = {
        {"a grade-6 copy needs none", kMaterial6, {}, 0, "0/0", false, {}},
        {"stacks of 3 and 1 for a grade-4 material",
         kMaterial4,
         {{700, 3}, {701, 1}},
         2,
         "2/2",
         false,
         {{701, 1}, {700, 1}}},
        {"one stone short", kMaterial4, {{700, 1}}, 2, "1/2", true, {}},
        {"a stack of each stone row",
         kMaterial4,
         {{700, 1}, {900, 1}},
         2,
         "2/2",
         false,
         {{700, 1}, {900, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const auto& [seq, count] : c.stacks) {
            Hold(seq, seq >= 900 ? kEventStone : kStone, count);
        }
        NSceneTranscendRootGui* root = OpenWithMaterial(c.material);
        EXPECT_EQ(root->NeedTransStoneCnt(), c.need);
        EXPECT_EQ(root->m_lbNeedTranscendItemCnt->Text(), c.label);
        m_Manager->Transcend();
        EXPECT_EQ(Refused("Message_HeroTrans_NeedStoneErr"), c.refused);
        if (c.refused) {
            continue;
        }
        const std::vector<NetUseMaterial> taken = NTranscendManager::TakeStones(c.need);
        ASSERT_EQ(taken.size(), c.taken.size());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].ItemSeq, c.taken[i].ItemSeq);
            EXPECT_EQ(taken[i].UseCount, c.taken[i].UseCount);
        }
    }
}

// A presentation whose result hero is not in the collection ends at once: it says so, and the back key
// and the box lead off the stage.
TEST_F(TranscendComposeScreensTest, AComposePresentationWithoutItsResultHeroEndsAndLetsThePlayerLeave) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_Compose);
    m_Session->SetSelectCardGuid("999");
    eng::testing::LogCapture log;
    auto* stage = eng::SceneObject::Create("Stage")->AddComponent<NHeroComposeDirectionManager>();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(stage->IsScenePresentation()) << "the back key is not held off";
    EXPECT_TRUE(Refused("Error_CardInst"));
    EXPECT_TRUE(log.Contains("the result hero is not in the collection"));
    m_Session->m_LastSceneName.clear();
    stage->ChangeToPreSceneStage();
    EXPECT_EQ(m_Session->m_LastSceneName, "bundle/scene/inlobby/sceneHeroCompose");
}

// The retry costs 150 diamonds after a grade-6 compose and 100 after any other; short of them the balance
// check says so and nothing is asked.
TEST_F(TranscendComposeScreensTest, TheRetryPriceFollowsTheComposedGradeAndIsCheckedBeforeAsking) {
    struct Case {
        bool grade6;
        std::uint32_t diamonds;
        int price;
        bool asked;
    };
    const Case cases[] = {{false, 100, 100, true}, {true, 100, 150, false}, {true, 150, 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + (c.asked ? " asked" : " short"));
        TearDown();
        SetUp();
        Target(File(5, kOwnerRow));
        m_Session->m_IsCompose6Grade = c.grade6;
        m_User->SetDiamond(c.diamonds);
        auto* dialog = eng::SceneObject::Create("Result")->AddComponent<NComposeResultDlg>();
        EXPECT_EQ(dialog->m_RetryConst, c.price);
        dialog->OnClick_ComposeReTry();
        EXPECT_EQ(static_cast<bool>(NMessageBoxYesNo::sm_Instance), c.asked);
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&box->Owner());
        }
    }
    m_Session->m_IsCompose6Grade = false;
}

// The next step's reward: the first system achievement whose first step counts transcendences and names
// that step; an owner below grade 4 shows none.
TEST_F(TranscendComposeScreensTest, TheRewardPreviewShowsTheNextStepsAchievementItem) {
    const auto achieve = [](int index, std::uint32_t step, int item) {
        NAchieveData row;
        row.m_AchieveDataIndex = index;
        row.m_AchieveType = NAchieveType::System;
        NAchieveData::DetailStep first;
        auto detail = std::make_shared<NAchieveDetailData>();
        detail->m_DetailType = NAchieveDetailType::Hero_Transcend;
        first.m_DetailData = detail;
        first.m_Condition = {step};
        auto reward = std::make_shared<NRewardData>();
        reward->m_Representatives.push_back({NRewardReposit::ItemInven, item, 4});
        first.m_RewardData = reward;
        row.m_DetailStep.push_back(first);
        return row;
    };
    struct Case {
        const char* name;
        int ownerGrade;
        int step;
        int item;  // 0: no preview
    };
    const Case cases[] = {{"step 0 to 1", 6, 0, static_cast<int>(kStone)},
                          {"step 1 to 2", 6, 1, static_cast<int>(kEventStone)},
                          {"no achievement names step 3", 6, 2, 0},
                          {"below grade 4", 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetRows({{kOwnerRow, c.ownerGrade, 1}});
        testsupport::SetTableRows(
            m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap,
            {achieve(1, 1, static_cast<int>(kStone)), achieve(2, 2, static_cast<int>(kEventStone))},
            &NAchieveData::m_AchieveDataIndex);
        auto owner = File(1, kOwnerRow);
        owner->SetCardTranscendence(c.step);
        Target(owner);
        auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneTranscendRootGui>();
        auto* preview = eng::SceneObject::Create("Reward")->AddComponent<NUpdateItemInfo>();
        root->m_TranscendReward = eng::Ref<NUpdateItemInfo>(preview);
        eng::testing::RunFrames(3);
        EXPECT_EQ(preview->Owner().ActiveSelf(), c.item != 0);
        EXPECT_EQ(preview->Item_Inst() ? preview->Item_Inst()->ItemIndex() : 0, c.item);
    }
}

// The lobby's compose button opens the choice between normal and special compose on the current stage.
TEST_F(TranscendComposeScreensTest, TheLobbysComposeButtonOpensTheComposeChoice) {
    eng::SceneObject::Create("Stage")->AddComponent<NTranscendManager>();
    ASSERT_TRUE(NSceneLobbyRootGui::sm_OpenComposeChoice) << "filled at start-up";
    eng::testing::LogCapture quiet;
    NSceneLobbyRootGui::sm_OpenComposeChoice();
    EXPECT_TRUE(NComposeChoice::m_Instance);
    NComposeChoice::CloseBox();
}

}  // namespace
