// The league's result panel: the counted point change with its sign and colour, the points to the next tier,
// the tier-down warning, the honour gained, and when the result buttons appear.
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NStageData.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NPanelChallengeRewardGui.h"
#include "client/modes/challenge/NPanelChallengerRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Opens the league result panel over a small table of cut-lines and checks its texts, colours,
// warning and the moment its buttons appear. Result writes the outcome to the stage and the new
// points to the league store. OpenPanel then wires a panel and runs the frame that starts it, so
// the stage, the store and the user must be prepared first. The point, warning and honour rules
// are also called directly as static functions, without a panel. Tests that open several panels
// destroy one before opening the next.
class LeagueRewardPanelTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Bronze 5 from 100 points, bronze 4 from 200, the champion from 2500; nothing in between.
        std::vector<NPvpRankPointData> rows(3);
        const std::pair<int, Tier> lines[] = {
            {100, Tier::Brons_5}, {200, Tier::Brons_4}, {2500, Tier::Champion}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The table is keyed by this index, so each row needs its own; they run from 1 to 3.
            rows[i].m_Index = static_cast<int>(i) + 1;
            rows[i].m_MMRP_CutLine = lines[i].first;
            rows[i].m_Tier = lines[i].second;
            rows[i].m_TierGroup = lines[i].second == Tier::Champion ? TierGroup::Champion : TierGroup::Brons;
        }
        testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, rows,
                                  &NPvpRankPointData::m_Index);
        // The manager is disabled straight away. The tests use it only to see whether a click has
        // changed the game state.
        m_Battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        m_Battle->SetEnabled(false);
    }

    // The panel as its template wires it, started on the next frame.
    NPanelChallengerRewardGui* OpenPanel() {
        eng::SceneObject* root = eng::SceneObject::Create("Reward");
        // The root stays inactive while the fields are filled, so the panel cannot start with half
        // its references empty; it is activated once the last one is set.
        root->SetActive(false);
        auto* panel = root->AddComponent<NPanelChallengerRewardGui>();
        // This is the pause for a changed tier, long enough to tell a panel that waits from one
        // that shows its buttons at once.
        panel->m_WaitNextView = 1.0f;
        const auto label = [root](const char* name) {
            return eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create(name, root)->AddComponent<eng::GuiLabel>());
        };
        const auto object = [root](const char* name) {
            return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, root));
        };
        panel->m_PvpLastPoint = label("PvpLastPoint");
        eng::SceneObject* change = eng::SceneObject::Create("PvpAddPoint", root);
        auto* counter = change->AddComponent<NUINumberCounter>();
        // The counter and the label it writes to share one object; the test later reads text and
        // colour through the counter.
        counter->m_Label = eng::Ref<eng::GuiLabel>(change->AddComponent<eng::GuiLabel>());
        counter->m_CountDuration = 0.5f;
        panel->m_PvpAddPoint = eng::Ref<NUINumberCounter>(counter);
        panel->m_GroupEmblem = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Emblem", root)->AddComponent<eng::GuiSprite>());
        panel->m_TierNum = label("TierNum");
        panel->m_TierName = label("TierName");
        panel->m_NextGradeRemainPoint = label("Remain");
        panel->m_PvpSerialWin = label("SerialWin");
        panel->m_HonorPoint = label("Honor");
        panel->m_TrophyCount = label("Trophy");
        panel->m_PvpWin = object("PvpWin");
        panel->m_PvpLose = object("PvpLose");
        panel->m_Degradation = object("Degradation");
        panel->m_RewardInfo = object("RewardInfo");
        eng::SceneObject* buttons = eng::SceneObject::Create("Buttons", root);
        panel->m_ButtonContainer =
            eng::Ref<NGameResultButtonContainer>(buttons->AddComponent<NGameResultButtonContainer>());
        root->SetActive(true);
        eng::testing::RunFrames(1);
        return panel;
    }
    // Reads the active flag of the container's own object, whatever the state of its parents.
    static bool ButtonsShown(const NPanelChallengerRewardGui& panel) {
        return panel.m_ButtonContainer.Get()->Owner().ActiveSelf();
    }
    // Takes the points before and after the match and derives the change, so the stage and the
    // store cannot disagree.
    void Result(bool won, std::uint32_t before, std::uint32_t after) {
        m_Stage->ResultGameData().SetSuccess(won);
        m_Stage->ResultGameData().PvpLastPoint = before;
        // Both values are cast to signed before subtracting: 150 to 138 must give -12, where
        // unsigned arithmetic would wrap to a huge number.
        m_Stage->ResultGameData().PvpLastGetPoint =
            static_cast<std::int32_t>(after) - static_cast<std::int32_t>(before);
        // The store holds the points after the match, while the stage result keeps those from
        // before it.
        m_League->m_PvpInfo.SetPvpPoint(after);
    }

    NGameManager* m_Battle = nullptr;
};

// The change is counted up to its bracketed value: a gain with its "+" in green, a loss with its own minus in
// red, no change in the label's own colour.
TEST_F(LeagueRewardPanelTest, ThePointChangeIsCountedWithItsSignAndColour) {
    struct Case {
        std::uint32_t before;
        std::uint32_t after;
        const char* shown;
        eng::Color colour;
    } cases[] = {
        {150, 165, "(+15)", eng::Color::Green()},
        {150, 138, "(-12)", eng::Color::Red()},
        {150, 150, "(0)", eng::Color::White()},
        {0, 1500, "(+1,500)", eng::Color::Green()},
    };
    for (const Case& c : cases) {
        // Equal points are entered as a win, so the "(0)" case shows that the colour follows the
        // change and not the result.
        Result(c.after >= c.before, c.before, c.after);
        NPanelChallengerRewardGui* panel = OpenPanel();
        // The label is compared with its final text, so the half-second count must have run out by
        // then.
        eng::testing::RunFrames(60);
        eng::GuiLabel* label = panel->m_PvpAddPoint.Get()->Label();
        EXPECT_EQ(label->Text(), c.shown) << c.before << " -> " << c.after;
        EXPECT_EQ(label->GetColor(), c.colour) << c.shown;
        // Despite the field's name, this label shows the new total: 165 in the first case, not
        // 150.
        EXPECT_EQ(panel->m_PvpLastPoint.Get()->Text(), std::to_string(c.after));
        // The old panel is destroyed and given a frame to go, so each case runs with a single
        // panel.
        eng::World::Destroy(&panel->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(LeagueRewardPanelTest, TheRemainingPointsReachTheNextCutLineAndTheTopTierShowsADash) {
    // At 150 points bronze 5 lacks 50 to the 200 line. An unranked player with 20 lacks 80 to the
    // first line at 100. The champion has no next tier, hence the dash.
    struct Case {
        Tier tier;
        std::uint32_t points;
        const char* remain;
    } cases[] = {
        {Tier::Brons_5, 150, "50"},
        {Tier::None, 20, "80"},
        // No row for bronze 3: its cut-line reads 0, and the remainder never goes below 0.
        {Tier::Brons_4, 250, "0"},
        {Tier::Champion, 3000, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelChallengerRewardGui::RemainPointText(c.tier, c.points), c.remain) << c.points;
    }
}

TEST_F(LeagueRewardPanelTest, TheTierDownWarningNeedsFourLossesAtTheCutLineAboveTheLowestTier) {
    // Each refusal changes one condition of the first case: 3 losses are too few, 201 points are
    // one above the line, and a group of None is not warned. Bronze 5 has no lower tier, so even 9
    // losses on its line give no warning. The 180-point case shows that being below the line warns
    // too.
    struct Case {
        Tier tier;
        TierGroup group;
        std::uint32_t points;
        std::uint32_t losses;
        bool warned;
    } cases[] = {
        {Tier::Brons_4, TierGroup::Brons, 200, 4, true},  {Tier::Brons_4, TierGroup::Brons, 180, 7, true},
        {Tier::Brons_4, TierGroup::Brons, 200, 3, false}, {Tier::Brons_4, TierGroup::Brons, 201, 4, false},
        {Tier::Brons_5, TierGroup::Brons, 100, 9, false}, {Tier::Brons_4, TierGroup::None, 200, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelChallengerRewardGui::ShowsDegradation(c.tier, c.group, c.points, c.losses), c.warned)
            << static_cast<int>(c.tier) << " " << c.points << " " << c.losses;
    }
    // On the panel: read from the store's streak.
    Result(false, 230, 200);
    // The streak has to be in the store before the panel opens. With 200 points, on the bronze 4
    // line, four losses just meet the warning's terms.
    m_League->m_PvpInfo.m_SuccessiveLoseCount = 4;
    NPanelChallengerRewardGui* panel = OpenPanel();
    EXPECT_TRUE(panel->m_Degradation.Get()->ActiveSelf());
    EXPECT_TRUE(panel->m_PvpLose.Get()->ActiveSelf());
    EXPECT_FALSE(panel->m_PvpWin.Get()->ActiveSelf());
    // The test sets no tier; the 200 points alone lead to bronze 4, and so to step 4.
    EXPECT_EQ(panel->m_TierNum.Get()->Text(), "4");
}

TEST_F(LeagueRewardPanelTest, TheHonourGainIsTheBalanceLessTheHonourBeforeTheMatch) {
    // The balance comes first and the gain after it: 130 less the earlier 100 gives +30.
    EXPECT_EQ(NPanelChallengerRewardGui::HonorText(130, 100), "130([00FF00FF]+30)");
    // A balance spent below the recorded one shows no gain, never a negative one.
    EXPECT_EQ(NPanelChallengerRewardGui::HonorText(80, 100), "80([00FF00FF]+0)");
}

// The tier presentation waits the panel's pause only for a changed tier; the buttons come at its end.
TEST_F(LeagueRewardPanelTest, TheButtonsWaitForAChangedTiersPauseOnly) {
    // Both 150 and 160 lie between the lines at 100 and 200, so the player stays in bronze 5.
    Result(true, 150, 160);
    NPanelChallengerRewardGui* same = OpenPanel();
    eng::testing::RunFrames(2);
    EXPECT_TRUE(ButtonsShown(*same)) << "an unchanged tier shows the buttons at once";
    eng::World::Destroy(&same->Owner());
    eng::testing::RunFrames(1);

    // Going from 190 to 210 crosses the line at 200, a step from bronze 5 to bronze 4.
    Result(true, 190, 210);
    NPanelChallengerRewardGui* promoted = OpenPanel();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(ButtonsShown(*promoted));
    // Clicking during the pause must do nothing; otherwise the player could leave before the tier
    // change has been shown.
    promoted->OnClick_RewardNext();
    EXPECT_EQ(m_Battle->m_GameState, NGameState::NGameState_None) << "next waits for the buttons";
    // The wait gives up after 600 frames, so the state is checked again afterwards.
    eng::testing::RunUntil([&] { return ButtonsShown(*promoted); }, 600);
    EXPECT_TRUE(ButtonsShown(*promoted));
}

TEST_F(LeagueRewardPanelTest, AFriendlyMatchHidesTheRewardsAndShowsTheButtonsAtOnce) {
    auto friendly = std::make_shared<NStageData>();
    friendly->m_GameMode = NGameMode::PvPFriend;
    // The mode must be in place before the panel opens. The result below is the same promotion
    // that holds the buttons back in a ranked match, so their early appearance comes from the
    // friendly mode.
    m_Stage->TryGameData().SetTryStageData(friendly);
    Result(true, 190, 210);
    NPanelChallengerRewardGui* panel = OpenPanel();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(panel->m_RewardInfo.Get()->ActiveSelf());
    EXPECT_TRUE(ButtonsShown(*panel));
}

// The reward screen's title hero stands alone: the battle screen's own controls go, and a player without a
// title hero gets no model.
TEST_F(LeagueRewardPanelTest, TheRewardScreenHidesTheBattleControlsAndBuildsNoModelWithoutATitleHero) {
    eng::SceneObject* battleScreen = eng::SceneObject::Create("BattleScreen");
    // The screen's root is inactive, so its component does not start by itself and the test fills
    // the static instance by hand. The final check reads the group's own flag, which an inactive
    // parent does not change.
    battleScreen->SetActive(false);
    auto* screen = battleScreen->AddComponent<NSceneGameRootGui>();
    eng::SceneObject* group = eng::SceneObject::Create("GameGuiGroup", battleScreen);
    screen->m_GameGuiGroup = eng::Ref<eng::SceneObject>(group);
    NSceneGameRootGui::sm_Instance = eng::Ref<NSceneGameRootGui>(screen);
    eng::SceneObject* root = eng::SceneObject::Create("RewardModel");
    auto* model = root->AddComponent<NPanelChallengeRewardGui>();
    eng::SceneObject* unit = eng::SceneObject::Create("ResultPlayer", root);
    unit->AddComponent<NAbilityBase>();
    model->m_ResultPlayer = eng::Ref<NPlayer>(unit->AddComponent<NPlayer>());
    // The title hero is removed before the first frame, so the model panel already finds none when
    // it starts.
    m_User->MasterCardInst.reset();
    eng::testing::RunFrames(3);
    EXPECT_FALSE(group->ActiveSelf());
    // The unit itself remains; only its model must be absent.
    EXPECT_FALSE(model->m_ResultPlayer.Get()->ExistModel());
}

}  // namespace
