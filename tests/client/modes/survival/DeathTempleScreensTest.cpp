// The death temple's screens: the deck scene's way back after a battle, the select screen's start and claim
// buttons, the info panel's season bar, and the interval panel's one report.
#include "client/battle/NGameManager.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"
#include "client/modes/survival/NSurvivalDeckManager.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <cmath>

namespace {

class DeathTempleScreensTest : public modestest::ModeServerTest {
public:
    void TearDown() override {
        NSurvivalInven::sm_EnemySideQuery = {};
        eng::DateTime::SetClock({});
        ModeServerTest::TearDown();
    }
};

// Reached from a death temple battle (its result's deck button), back leads to the death temple.
TEST_F(DeathTempleScreensTest, BackFromTheDeckAfterABattleLeadsToTheDeathTemple) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_Survival);
    m_Session->PushSceneStage(NSceneStage::SceneStage_Game);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Game);
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NSurvivalDeckManager>();
    EXPECT_EQ(deck->GetTroopType(), TroopType::Troop_DeathTemple);
    deck->SetCurrentStage(NSceneStage::SceneStage_Hero);
    ASSERT_EQ(m_Session->LastSceneStage(), NSceneStage::SceneStage_Game);
    deck->ChangeToPreSceneStage();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Survival);
}

TEST_F(DeathTempleScreensTest, AKeptRunOffersItsClaimInsteadOfTheStart) {
    eng::SceneObject* root = eng::SceneObject::Create("Select");
    auto* screen = root->AddComponent<NSceneSurvivalSelectRootGui>();
    screen->m_BtnSurvivalGameObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Start", root));
    screen->m_BtnSurvivalRewardObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Claim", root));
    eng::SceneObject* score = eng::SceneObject::Create("Score", root);
    screen->m_TxSurvivalScore = eng::Ref<eng::GuiLabel>(score->AddComponent<eng::GuiLabel>());
    struct Case {
        std::uint32_t pending;
        bool start;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        m_Survival->m_DeathTempleInfo.m_CurrentScore = c.pending;
        screen->UpdateGuiBySurvivalInfo();
        EXPECT_EQ(screen->m_BtnSurvivalGameObj.Get()->ActiveSelf(), c.start) << c.pending;
        EXPECT_EQ(screen->m_BtnSurvivalRewardObj.Get()->ActiveSelf(), !c.start) << c.pending;
        if (!c.start) {
            EXPECT_EQ(screen->m_TxSurvivalScore.Get()->Text(), "1");
        }
    }
    // A second tap on the season reward while its claim is on the way sends nothing more.
    m_Survival->m_DeathTempleInfo.m_seasonReward = 5;
    screen->m_SurvivalReward = true;
    screen->OnClick_SeasonReward();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("DeathTempleSeasonReward"), 0u);
}

// A season whose start is its end gives an empty bar, not the quotient of a division by zero.
TEST_F(DeathTempleScreensTest, ASeasonWithoutLengthShowsAnEmptyBar) {
    const eng::DateTime now = NSession::ServerNow();
    eng::DateTime::SetClock([now] { return now.Ticks(); });
    NDeathTempleInfo& info = m_Survival->m_DeathTempleInfo;
    const eng::DateTime at = NSession::ServerNow();
    info.m_SeasonStartTime = at;
    info.m_SeasonEndTime = at;
    ASSERT_TRUE(info.IsSeason());
    eng::SceneObject* object = eng::SceneObject::Create("Info");
    auto* panel = object->AddComponent<NSurvivalInfoGui>();
    eng::SceneObject* bar = eng::SceneObject::Create("Bar", object);
    bar->AddComponent<eng::GuiSprite>();
    auto* slider = bar->AddComponent<eng::GuiSlider>();
    slider->SetValue(0.7f);
    panel->m_SliderTime = eng::Ref<eng::GuiProgressBar>(slider);
    panel->UpdateGui();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(std::isnan(slider->Value()));
    EXPECT_EQ(slider->Value(), 0.0f);
}

// The countdown running out and a tap in the same frame lead the run on with one wave report.
// The interval panel's reward frame lists a floor's reward row: the sample floors' row pays gold and
// experience a clear and an item the first time, and the frame shows all of it (it listed a clear's and a
// drop's heroes and items only, so that row stopped it before its lines: empty labels, an empty list).
TEST_F(DeathTempleScreensTest, TheIntervalPanelListsTheFloorsRewardRow) {
    NItemData lantern;
    lantern.m_ItemIndex = 5001;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {lantern}, &NItemData::m_ItemIndex);
    NRewardData reward;
    reward.m_RewardIndex = 6002;
    reward.m_RewardAccountExp = 12;
    reward.m_RewardCardExp = 24;
    auto first = std::make_shared<NRewardData::NRewardBaseItem>();
    first->m_RewardObtain = NRewardWay::First;
    first->m_RewardItem = 5001;
    reward.AddReward(first);
    auto gold = std::make_shared<NRewardData::NRewardAmountInfo>();
    gold->m_RewardObtain = NRewardWay::Clear;
    gold->m_Reposit = NRewardReposit::GoldInven;
    gold->m_ObtainChance = 100.0f;
    gold->m_CountMin = gold->m_CountMax = 150;
    reward.AddReward(gold);
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                              &NRewardData::m_RewardIndex);
    auto floor = std::make_shared<NStageData>();
    floor->m_StageIndex = 70000;
    floor->m_GameMode = NGameMode::DeathTemple;
    floor->m_RewardDataId = 6002;
    const std::optional<NObjectTemplate> made = NObjectTemplate::Find(NPanelSurvivalIntervalGui::kPath);
    ASSERT_TRUE(made);
    auto* panel = made->Instantiate(nullptr)->GetComponent<NPanelSurvivalIntervalGui>();
    ASSERT_TRUE(panel);
    panel->Init(floor);
    eng::testing::RunFrames(3);
    NStageRewadFrame* frame = panel->m_StageRewadFrame.Get();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->m_RewardAccountExp->Text(), "12");
    EXPECT_EQ(frame->m_RewardCardExp->Text(), "24");
    EXPECT_EQ(frame->m_RewardClearGold->Text(), "150");
    EXPECT_EQ(frame->m_GridAll->Owner().ChildCount(), 1);
}

TEST_F(DeathTempleScreensTest, TheIntervalPanelReportsItsWaveOnce) {
    NSurvivalInven::sm_EnemySideQuery = [] { return std::optional<NEnemySideTally>({5, 0, 0}); };
    eng::SceneObject* object = eng::SceneObject::Create("Interval");
    auto* panel = object->AddComponent<NPanelSurvivalIntervalGui>();
    eng::SceneObject* caption = eng::SceneObject::Create("Caption", object);
    panel->m_TxCaption = eng::Ref<eng::GuiLabel>(caption->AddComponent<eng::GuiLabel>());
    panel->m_ContinueWaitTime = 5.0f;
    eng::testing::RunFrames(1);
    // Both reach the panel before the frame ends, when its close takes it away.
    panel->OnClick_Continue();
    panel->OnClick_Continue();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("DeathTempleWaveClear"), 1u);
    ExpectBody("DeathTempleWaveClear", {"clear_wave\":5", "point\":20"}, {});
}

}  // namespace

namespace {

// The select screen's template: a ranking answer fills the shown page's rows, best first.
TEST_F(DeathTempleScreensTest, ARankingAnswerFillsTheShownPageOfTheSelectScreen) {
    ASSERT_TRUE(NObjectTemplate::Find(NSceneSurvivalSelectRootGui::kPath));
    NObjectTemplate::Find(NSceneSurvivalSelectRootGui::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_GE(m_Server->PostCount("DeathTempleRank"), 1u) << "the shown page asks for its kind";
    eng::SceneObject* grid = eng::World::Get().Find("NSceneSurvivalSelectRootGuiPreFab/HighList/Scroll/Grid");
    ASSERT_NE(grid, nullptr);
    int shown = 0;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        shown += grid->GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(m_Survival->RankingList(RankingsType::High).size()));
    EXPECT_GT(shown, 0);
}

}  // namespace
