// The reward panel: play time, the gold breakdown, and the reward list's first-clear split and order.
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NTweenProgress.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/screen/ResultRewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = NGameState;
using R = NRewardReposit;
using W = NRewardWay;

using resulttest::Reward;

// Joins the bits of two ways into one value, which need not be an enumerator with a name of its
// own.
W Ways(W a, W b) {
    return static_cast<W>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Puts a result in place and opens the reward panel over it. The order matters: MakeBattle
// provides the stage instance, SetResult fills its result, and OpenPanel comes last because the
// panel shows what it finds there.
class RewardPanelTest : public battletest::BattleTest {
protected:
    // Stores a won result with the given guild tax and rewards. It needs a stage instance, so
    // MakeBattle has to come first.
    void SetResult(std::uint32_t tax, std::vector<NetRewardData> rewards) {
        auto info = std::make_shared<NetGameResultInfo>();
        info->guild_tax_gold = tax;
        info->reward_data_list = std::move(rewards);
        NResultGameData& result = NStageInstance::sm_Instance->ResultGameData();
        result.SetbaseInfo(info);
        result.SetSuccess(true);
    }
    // Runs three frames after opening, so the panel has filled its labels and counters when a test
    // reads them.
    NPanelRewardGui* OpenPanel() {
        eng::SceneObject* panel = NObjectTemplate::Find(NPanelRewardGui::kPath)->Instantiate();
        eng::testing::RunFrames(3);
        return panel->GetComponent<NPanelRewardGui>();
    }
    static std::int64_t Count(const eng::Ref<NUINumberCounter>& counter) { return counter.Get()->Number(); }
};

// The hours appear from 3600 seconds on: 59:59 is the last text with two parts, and 3600 + 300 + 7
// = 3907 seconds read 01:05:07.
TEST_F(RewardPanelTest, ThePlayTimeKeepsItsHours) {
    struct Case {
        double seconds;
        const char* shown;
    };
    const Case cases[] = {
        {0, "00:00"}, {59 * 60 + 59, "59:59"}, {3600, "01:00:00"}, {3600 + 5 * 60 + 7, "01:05:07"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelRewardGui::PlayTimeText(eng::TimeSpan::FromSeconds(c.seconds)), c.shown) << c.seconds;
    }
}

// The clear gold is 100 + 80 = 180, which is the total shown. The default counter adds the tax of
// 20 back and reads 200, and the drop of 50 is counted apart as the bonus. With all the gold left
// out, the list holds the rubies alone, and their 70000 is written in full and not shortened.
TEST_F(RewardPanelTest, TheBreakdownSplitsGoldByItsWaysAndTheListShowsWholeCounts) {
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    // A first clear's gold carries the Clear bit too, so it is clear gold and stays out of the list.
    SetResult(20, {Reward(R::GoldInven, W::Clear, 100), Reward(R::GoldInven, Ways(W::Clear, W::First), 80),
                   Reward(R::GoldInven, W::Drop, 50), Reward(R::RubyInven, W::Drop, 70000)});
    NPanelRewardGui* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Count(panel->m_DefaultRewardGold), 200);
    EXPECT_EQ(Count(panel->m_TaxGold), 20);
    EXPECT_EQ(Count(panel->m_BonusGold), 50);
    EXPECT_EQ(Count(panel->m_InTotalGold), 180);

    eng::SceneObject& list = panel->m_Grid.Get()->Owner();
    ASSERT_EQ(list.ChildCount(), 1);
    const eng::SceneObject* count = list.GetChild(0)->FindChild("TxCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<eng::GuiLabel>()->Text(), "x70000");
    // The result buttons stay hidden while the rewards are still being read.
    EXPECT_FALSE(panel->m_ButtonContainer.Get()->m_ButtonContainer.Get()->ActiveSelf());
}

TEST_F(RewardPanelTest, TheAccountBarStartsWhereTheBattleFoundItAndStopsFullAtTheTopLevel) {
    EXPECT_EQ(NPanelRewardGui::PercentText(0.12345f), "12.34%");
    EXPECT_EQ(NPanelRewardGui::PercentText(0.0f), "0.00%");
    const int level = 10;
    const std::int64_t start = NDataManager::GetUserLevelExp(level);
    const std::int64_t size = NDataManager::GetUserLevelExp(level + 1) - start;
    // The position is the share of the current level's span that is already earned. The quarter is
    // an integer division on both sides of the comparison, so a span that does not divide by 4
    // gives the same value in each.
    EXPECT_FLOAT_EQ(NPanelRewardGui::UserLevelPosition(start + size / 4, level),
                    static_cast<float>(size / 4) / static_cast<float>(size));
    EXPECT_FLOAT_EQ(NPanelRewardGui::UserLevelPosition(start, level), 0.0f);

    // An account already at the top level: a full bar that reads as the maximum.
    if (!NDataManager::sm_Instance.Get()) {
        eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    SetResult(0, {});
    // Places the account 5 points past the start of level 200. This is written after SetResult and
    // before the panel opens, since the panel takes the bar's starting point from it. At the top
    // level there is no next span to measure, so the bar is full and reads as a text.
    NStageInstance::sm_Instance->ResultGameData().m_LastUserExp =
        static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(200) + 5);
    NPanelRewardGui* panel = OpenPanel();
    NTweenProgress* bar = panel->m_UserExpSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(bar->m_Label_Progress->Text(), "Max level");
    EXPECT_EQ(panel->m_UserLv->Text(), "200");
}

// The rule looks at the bits and not at the whole value: First alone is listed, but First joined
// with Clear or Drop is not, because that gold already appears in the breakdown.
TEST_F(RewardPanelTest, GoldIsListedOnlyWithoutAClearOrDropBit) {
    struct Case {
        W way;
        bool listed;
    };
    const Case cases[] = {{W::Clear, false},
                          {W::Drop, false},
                          {Ways(W::Clear, W::First), false},
                          {Ways(W::First, W::Drop), false},
                          {W::First, true},
                          {W::Event, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelRewardGui::ListsEntry(Reward(R::GoldInven, c.way, 10)), c.listed)
            << static_cast<int>(c.way);
    }
}

// Checks the split and the order together. The stage row grants 300 gold for a first clear, so the
// entry of 70500 becomes 300 marked First and a rest of 70200, and five entries turn into six.
TEST_F(RewardPanelTest, FirstClearPartsAreSplitOffAndSorted) {
    NRewardData stage;
    auto gold = std::make_shared<NRewardData::NRewardAmountInfo>();
    gold->m_RewardObtain = W::First;
    gold->m_Reposit = R::GoldInven;
    // Equal limits make the first-clear amount exactly 300, so the split has a single right
    // answer.
    gold->m_CountMin = 300;
    gold->m_CountMax = 300;
    stage.AddReward(gold);
    const std::vector<NetRewardData> result = {
        Reward(R::CardInven, W::First, 1, 11), Reward(R::RubyInven, W::Drop, 5),
        Reward(R::CardInven, W::Drop, 1, 12),  Reward(R::GoldInven, Ways(W::First, W::Drop), 70500),
        Reward(R::CrystalInven, W::First, 3),
    };
    const std::vector<NetRewardData> shown = NPanelRewardGui::DisplayRewards(result, &stage);
    struct Expected {
        R reposit;
        W way;
        std::uint32_t count;
    };
    // Heroes lead (first-clear heroes last among them), then the other first-clear rewards, then the rest;
    // the gold's rest keeps its combined way and its full count.
    const Expected expected[] = {
        {R::CardInven, W::Drop, 1},    {R::CardInven, W::First, 1},
        {R::GoldInven, W::First, 300}, {R::CrystalInven, W::First, 3},
        {R::RubyInven, W::Drop, 5},    {R::GoldInven, Ways(W::First, W::Drop), 70200},
    };
    // Asserted so that the loop below cannot read past the end of the expected rows.
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].RewardReposit, expected[i].reposit) << i;
        EXPECT_EQ(shown[i].RewardWay, expected[i].way) << i;
        EXPECT_EQ(shown[i].RewardCount, expected[i].count) << i;
    }
    // Without the stage's reward row nothing is split.
    EXPECT_EQ(NPanelRewardGui::DisplayRewards(result, nullptr).size(), result.size());
}

// Gold from the clear alone is enough to open the presentation, and it must be there one frame
// after the click.
TEST_F(RewardPanelTest, NextOpensTheStagedPresentationWhenSomethingIsLeftToPresent) {
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    SetResult(0, {Reward(R::GoldInven, W::Clear, 100)});
    NPanelRewardGui* panel = OpenPanel();
    panel->OnClick_RewardNext();
    eng::testing::RunFrames(1);
    EXPECT_NE(NGameRewardDirectGui::sm_Instance.Get(), nullptr);
}

// The troop toggle fades the three blocks away and raises the show-result button; that button brings them back
// through the toggle.
TEST_F(RewardPanelTest, TheTroopViewFadesTheBlocksAndShowResultBringsThemBack) {
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    SetResult(0, {Reward(R::GoldInven, W::Clear, 100)});
    NPanelRewardGui* panel = OpenPanel();
    // Both are used directly below, so the test stops here if the panel lacks either.
    ASSERT_TRUE(panel->m_TgShowDeck && panel->m_BtnShowResult);
    EXPECT_FALSE(panel->m_BtnShowResult->ActiveSelf());
    // Holds only if all three tweens exist, are running and head for the given alpha. It looks at
    // the target and not at the current value, so it can be asked right after the toggle changes,
    // before a frame has run.
    const auto fadesTo = [panel](float alpha) {
        for (const auto* tween : {panel->m_TwAlphaBgRoot.Get(), panel->m_TwAlphaCardInfoRoot.Get(),
                                  panel->m_TwAlphaResultInfoRoot.Get()}) {
            if (!tween || !tween->Enabled() || tween->To() != alpha) {
                return false;
            }
        }
        return true;
    };

    panel->m_TgShowDeck->Set(true);
    EXPECT_TRUE(fadesTo(0.0f));
    EXPECT_TRUE(panel->m_BtnShowResult->ActiveSelf());
    // Long enough for the fade to finish, so the block's alpha itself can be checked as well as
    // the target.
    eng::testing::RunFrames(30);
    EXPECT_FLOAT_EQ(panel->m_TwAlphaResultInfoRoot->Value(), 0.0f);

    panel->OnClick_ShowResult();
    EXPECT_FALSE(panel->m_TgShowDeck->Value());
    EXPECT_TRUE(fadesTo(1.0f));
    EXPECT_FALSE(panel->m_BtnShowResult->ActiveSelf());
}

// In an endless run the panel presses "next" two seconds after its appearance; outside one it waits for the
// player.
TEST_F(RewardPanelTest, AnEndlessRunMovesOnByItselfAfterTheAppearance) {
    // The first pass is the control: the repeat store exists in both, but only the second pass
    // starts a repeat, so any difference comes from the running repeat and not from the store.
    for (const bool repeating : {false, true}) {
        SCOPED_TRACE(repeating);
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
        if (repeating) {
            repeat->StartRepeatGame(NGameMode::Adventure);
        }
        SetResult(0, {Reward(R::GoldInven, W::Clear, 100)});
        OpenPanel();
        eng::testing::RunFrames(60);  // the appearance has played, the two seconds have not
        EXPECT_EQ(NGameRewardDirectGui::sm_Instance.Get(), nullptr);
        // Brings the total to 180 frames, past the appearance and the two seconds after it.
        eng::testing::RunFrames(120);
        EXPECT_EQ(NGameRewardDirectGui::sm_Instance.Get() != nullptr, repeating);
        // The test framework runs these two only around the whole test, so the loop calls them
        // itself to give the next pass a fresh fixture. The closing SetUp pairs with the
        // framework's own TearDown at the end.
        TearDown();
        SetUp();
    }
}

// Set_Next: without a hero won the result buttons come at once; with one, after the pause, the staged
// presentation opens and then the buttons.
TEST_F(RewardPanelTest, NextViewWaitsAndPresentsOnlyWhenAHeroWasWon) {
    for (const bool hero : {false, true}) {
        SCOPED_TRACE(hero);
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        // A CardInven entry is what counts as a hero won; the other pass holds plain clear gold.
        SetResult(0, {hero ? Reward(R::CardInven, W::Drop, 1) : Reward(R::GoldInven, W::Clear, 100)});
        NPanelRewardGui* panel = OpenPanel();
        // Sets the pause before Set_Next is started, so the 90 frames below are enough to outlast
        // it.
        panel->m_WaitNextView = 1.0f;
        panel->StartTask(panel->Set_Next());
        eng::testing::RunFrames(1);
        ASSERT_TRUE(panel->m_ButtonContainer);
        // After one frame the two passes differ: without a hero the row's object is already
        // active, with one it still waits. This reads the object that carries the row component,
        // not the inner container that SetButtonActive switches.
        EXPECT_EQ(panel->m_ButtonContainer->Owner().ActiveSelf(), !hero);
        eng::testing::RunFrames(90);
        EXPECT_TRUE(panel->m_ButtonContainer->Owner().ActiveSelf());
        EXPECT_EQ(NGameRewardDirectGui::sm_Instance.Get() != nullptr, hero);
        TearDown();
        SetUp();
    }
}

}  // namespace
