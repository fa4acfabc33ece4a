// The staged reward presentation: the rewards sorted into their stages, "next" wanted only while more
// follows, and the result buttons at the end.
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/gui/NUINumberCounter.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/wire/NetGameResultInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/screen/ResultRewards.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using S = NGameState;
using R = NRewardReposit;
using W = NRewardWay;

using resulttest::Reward;

class StagedRewardTest : public battletest::BattleTest {
protected:
    NGameRewardDirectGui* Open(std::vector<NetRewardData> rewards) {
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        NStageInstance::sm_Instance->ResultGameData().SetbaseInfo(info);
        eng::SceneObject* object = NObjectTemplate::Find(NGameRewardDirectGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NGameRewardDirectGui>();
    }
    static bool ButtonsShown(const NGameRewardDirectGui& direct) {
        const NGameResultButtonContainer* row = direct.m_ButtonContainer.Get();
        return row && row->m_ButtonContainer.Get() && row->m_ButtonContainer.Get()->ActiveSelf();
    }
    // Runs frames until "next" is wanted or the buttons show; how many entries waited for "next".
    static int PressThrough(NGameRewardDirectGui& direct) {
        int waits = 0;
        for (int frame = 0; frame < 200 && !ButtonsShown(direct); ++frame) {
            eng::testing::RunFrames(1);
            if (direct.NextButtonShown() && !direct.m_NextSignal) {
                ++waits;
                direct.OnNextSignal();
            }
        }
        return waits;
    }
};

TEST_F(StagedRewardTest, RewardsAreSortedIntoTheirStages) {
    std::vector<NetRewardData> cards, items, rubys, golds;
    NGameRewardDirectGui::SplitReward(
        {Reward(R::GoldInven, W::Clear, 100), Reward(R::GoldInven, W::Drop, 30),
         Reward(R::HonorInven, W::Drop, 5), Reward(R::CardInven, W::Drop, 1, 11),
         Reward(R::ItemInven, W::Drop, 2, 900), Reward(R::RubyInven, W::Drop, 7),
         Reward(R::GoldInven, W::Drop, 20), Reward(R::CrystalInven, W::Drop, 3)},
        cards, items, rubys, golds);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(rubys.size(), 1u);
    // Clear gold stands in the reward panel's breakdown, never here.
    ASSERT_EQ(golds.size(), 2u);
    EXPECT_EQ(golds[0].RewardCount, 30u);
    // Items first, then honour, then crystals.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].RewardReposit, R::ItemInven);
    EXPECT_EQ(items[1].RewardReposit, R::HonorInven);
    EXPECT_EQ(items[2].RewardReposit, R::CrystalInven);
}

TEST_F(StagedRewardTest, NextIsWantedOnlyWhileMoreFollows) {
    struct Case {
        std::vector<NetRewardData> rewards;
        int waits;
    };
    const Case cases[] = {
        // Drop gold alone: nothing follows, the buttons show at once.
        {{Reward(R::GoldInven, W::Drop, 50)}, 0},
        // Two entries of drop gold: the first goes on without a wait, nothing follows the second.
        {{Reward(R::GoldInven, W::Drop, 50), Reward(R::GoldInven, W::Drop, 20)}, 0},
        // Items followed by heroes: each item waits, the last hero never.
        {{Reward(R::HonorInven, W::Drop, 5), Reward(R::CrystalInven, W::Drop, 3),
          Reward(R::CardInven, W::Drop, 1, 11), Reward(R::CardInven, W::Drop, 1, 12)},
         3},
        // Gold before rubies waits once; the last ruby does not.
        {{Reward(R::GoldInven, W::Drop, 50), Reward(R::RubyInven, W::Drop, 7)}, 1},
    };
    for (const Case& c : cases) {
        NGameRewardDirectGui* direct = Open(c.rewards);
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(PressThrough(*direct), c.waits) << c.rewards.size();
        EXPECT_TRUE(ButtonsShown(*direct));
        EXPECT_FALSE(direct->NextButtonShown());
        eng::World::DestroyImmediate(&direct->Owner());
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
}

TEST_F(StagedRewardTest, TheRepeatStatePressesNextByItself) {
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    repeat->StartRepeatGame(NGameMode::Adventure);
    NGameRewardDirectGui* direct =
        Open({Reward(R::HonorInven, W::Drop, 5), Reward(R::CrystalInven, W::Drop, 3)});
    eng::testing::RunFrames(2);
    ASSERT_TRUE(direct->NextButtonShown());
    eng::testing::RunFrames(static_cast<std::int64_t>(direct->m_ContinueTime / 0.1f) + 5, 0.1f);
    EXPECT_TRUE(ButtonsShown(*direct));
}

TEST_F(StagedRewardTest, RankMarksShowBelowTheGrade) {
    NGameRewardDirectGui* direct = Open({});
    eng::SceneObject& marks = direct->m_GridRank.Get()->Owner();
    direct->ShowRank(3);
    // As the game has always drawn it: marks 0 and 1 for grade 3.
    for (int i = 0; i < marks.ChildCount(); ++i) {
        EXPECT_EQ(marks.GetChild(i)->ActiveSelf(), i + 1 < 3) << i;
    }
}

}  // namespace

namespace {

class SimpleRewardTest : public StagedRewardTest {
protected:
    NPanelSimpleRewardDirectGui* OpenSimple(std::vector<NetRewardData> rewards) {
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        NStageInstance::sm_Instance->ResultGameData().SetbaseInfo(info);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelSimpleRewardDirectGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NPanelSimpleRewardDirectGui>();
    }
};

TEST_F(SimpleRewardTest, TotalsShowAtOnceAndEntriesFollowAMomentApart) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    constexpr std::uint32_t kStone = 710;
    testsupport::SetItemRows(*data,
                             {testsupport::ItemRow(kStone, NItemType::Material, NItemUseType::Count, 99999)});

    // Drop gold and rubies only: both totals and the buttons at once.
    NPanelSimpleRewardDirectGui* simple =
        OpenSimple({Reward(R::GoldInven, W::Drop, 40), Reward(R::RubyInven, W::Drop, 7),
                    Reward(R::GoldInven, W::Clear, 90)});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(ButtonsShown(*simple));
    EXPECT_EQ(simple->m_DropGoldCount->Number(), 40);
    EXPECT_EQ(simple->m_ClearGoldCount->Number(), 90);
    EXPECT_EQ(simple->m_TxRubyCount->Number(), 7);
    EXPECT_TRUE(simple->m_RubyRenderObj->ActiveSelf());
    eng::World::DestroyImmediate(&simple->Owner());
    eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());

    // Two items: each added 0.3 s apart before the buttons, with its whole count.
    simple = OpenSimple({Reward(R::ItemInven, W::Drop, 70000, kStone), Reward(R::HonorInven, W::Drop, 5, 0)});
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_FALSE(ButtonsShown(*simple));
    EXPECT_EQ(simple->m_GridItem->Owner().ChildCount(), 1);
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_TRUE(ButtonsShown(*simple));
    const NUpdateItemInfo* first = simple->m_GridItem->Owner().GetChild(0)->GetComponent<NUpdateItemInfo>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Item_Inst(), nullptr);
    EXPECT_EQ(first->Item_Inst()->ItemCount(), 70000);
    const std::string shown = first->TxCount->Text();
    EXPECT_EQ(shown.find("4464"), std::string::npos) << shown;
    EXPECT_TRUE(shown.find("70000") != std::string::npos || shown.find("70,000") != std::string::npos)
        << shown;
}

}  // namespace
