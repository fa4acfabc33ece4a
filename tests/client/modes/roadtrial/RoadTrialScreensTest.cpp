// The road-trial screens against the stand-in: the forced reward dialog of an earlier day's run opens once
// however often the screen redraws, the back key of a reward dialog whose post box is full leaves like its
// lobby button, the difficulty dialog's OK keeps or redraws the opponent, the reset dialog counts no negative
// resets, and the arena's start and the multi hub's league button.
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NArenaInven.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/arena/NArenaManager.h"
#include "client/modes/arena/NSceneArenaRootGui.h"
#include "client/modes/roadtrial/NPanelRoadTrialResetDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardGui.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NRoadTrialGateGui.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

namespace {

class RoadTrialScreensTest : public modestest::ModeServerTest {
public:
    // The base set-up comes first because MakeScreen builds on it. The two frames let the manager
    // start before a test pushes dialogs through it.
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Manager = MakeScreen<NRoadTrialManager>();
        eng::testing::RunFrames(2);
        m_Post = eng::SceneObject::Create("Post")->AddComponent<NPostInven>();
    }
    // Replaces the whole record, so a difficulty, state or reset count from an earlier call is
    // gone. The date is the server's present time, which makes it today's run; a test that needs
    // an older one moves the date through the returned reference.
    NetRoadTrialInfo& Run(std::uint16_t cleared) {
        m_RoadTrial->RoadTrialInfo.emplace();
        m_RoadTrial->RoadTrialInfo->stageClearIndex = cleared;
        m_RoadTrial->RoadTrialInfo->roadTrialEnterDate = NSession::ServerNow();
        return *m_RoadTrial->RoadTrialInfo;
    }
    // Opens a dialog through the manager and runs two frames, so that its start-up is over before
    // a test reads its widgets. The result is null when the push fails or the object lacks the
    // component, so callers assert it first.
    template <class T>
    T* Push(const char* path) {
        eng::SceneObject* dialog = m_Manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        eng::testing::RunFrames(2);
        return dialog ? dialog->GetComponent<T>() : nullptr;
    }
    // Counts the open reward dialogs. Those flagged m_ForGui are left out, and so are those being
    // destroyed, which the search can still return until they are gone.
    static int Count() {
        int count = 0;
        for (NPanelRoadTrialRewardDlg* dialog :
             eng::World::Get().FindObjectsOfType<NPanelRoadTrialRewardDlg>()) {
            count += !dialog->m_ForGui && !dialog->Owner().IsDestroying() ? 1 : 0;
        }
        return count;
    }
    // Text of the open message box, or an empty string when there is none, so that a missing box
    // fails the comparison instead of dereferencing null.
    static std::string BoxText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // Both pointers are borrowed: the components belong to their scene objects and nothing in the
    // fixture deletes them.
    NRoadTrialManager* m_Manager = nullptr;
    NPostInven* m_Post = nullptr;
};

// The return value of UpdatePrevExistRewardGui says that a reward is still due, not that a dialog
// was opened just now. It therefore stays true on repeated calls while the number of dialogs stays
// at one.
TEST_F(RoadTrialScreensTest, AnEarlierDaysRewardOpensItsDialogOnceHoweverOftenTheScreenRedraws) {
    NetRoadTrialInfo& run = Run(2);
    EXPECT_FALSE(NSceneRoadTrialRootGui::UpdatePrevExistRewardGui()) << "today's run waits for the player";
    // The reference reaches into the store, so this turns the same run, still with two gates
    // cleared, into yesterday's; nothing but the date differs from the check above.
    run.roadTrialEnterDate = NSession::ServerNow().AddDays(-1);
    EXPECT_TRUE(NSceneRoadTrialRootGui::UpdatePrevExistRewardGui());
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NPanelRoadTrialRewardDlg::sm_Instance);
    EXPECT_TRUE(NSceneRoadTrialRootGui::UpdatePrevExistRewardGui()) << "the start still waits for the reward";
    EXPECT_TRUE(NSceneRoadTrialRootGui::UpdatePrevExistRewardGui());
    // Frames pass before the count, so that a second dialog opened by the repeated calls would be
    // there to be counted.
    eng::testing::RunFrames(2);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(NPanelRoadTrialRewardDlg::sm_Instance->m_BtnClose->ActiveSelf())
        << "no way out but the take";
    // No gate passed: nothing is forced.
    eng::World::DestroyImmediate(&NPanelRoadTrialRewardDlg::sm_Instance->Owner());
    // The date is still yesterday's, so the cleared count alone decides this answer.
    run.stageClearIndex = 0;
    EXPECT_FALSE(NSceneRoadTrialRootGui::UpdatePrevExistRewardGui());
}

// Right after a reset the screen offers its skip panel, once, to the gate the run had reached; a screen that
// saw no gate passed offers nothing.
TEST_F(RoadTrialScreensTest, AResetOffersTheSkipPanelOnceToTheGateReachedBefore) {
    const std::optional<NObjectTemplate> root = NObjectTemplate::Find(NRoadTrialManager::kMainGuiPath);
    ASSERT_TRUE(root);
    NSceneRoadTrialRootGui* screen = root->Instantiate()->GetComponent<NSceneRoadTrialRootGui>();
    ASSERT_NE(screen, nullptr);
    // The screen's own requests are answered first, so that their answers cannot replace the runs set below.
    ASSERT_TRUE(RunQueue());
    NPanelRoadTrialSkipDlg* panel = screen->RoadTrialSkipDlg();
    ASSERT_NE(panel, nullptr);
    // This redraw lets the screen see three gates cleared. The run set later has none, so the 3
    // expected at the end can only come from what the screen remembered here.
    Run(3);
    screen->UpdateSceneRootGui(false);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "no reset yet";
    // A fresh record with no gate cleared and one reset used is what the run looks like after a
    // reset. That alone must not open the panel: the store's RoadTrialInit flag is still down.
    NetRoadTrialInfo& reset = Run(0);
    reset.initCount = 1;
    screen->UpdateSceneRootGui(false);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "the reset's answer is not applied yet";
    // With the flag up the panel opens in the following frames, without another call to
    // UpdateSceneRootGui.
    m_RoadTrial->RoadTrialInit = true;
    eng::testing::RunFrames(2);
    ASSERT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_EQ(screen->Gate(), 3);
    EXPECT_EQ(panel->m_TxRoundCnt->Text(), "3");
    // The panel is closed by hand and frames run on; if the offer were not used up by its first
    // showing, the panel would come back here.
    panel->Owner().SetActive(false);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "offered once a reset";
}

TEST_F(RoadTrialScreensTest, WithThePostBoxFullTheBackKeyLeavesLikeTheLobbyButtonAndClaimsNothing) {
    Run(2);
    // Fills the box with 99 posts of distinct sequence numbers, handed over one at a time. With 99
    // held there is no room for even one reward, so the dialog must show its lobby button instead
    // of the take.
    for (std::uint64_t seq = 1; seq <= 99; ++seq) {
        NetPostInfo post;
        post.postSeq = seq;
        m_Post->OnRecvPostAllRequest_PostInven({post});
    }
    auto* dialog = Push<NPanelRoadTrialRewardDlg>(NPanelRoadTrialRewardDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    // The list is set by hand, one entry of 10 gold, so the outcome does not hang on the reward
    // tables. UpdateReward then picks the buttons from the list and the room in the box.
    dialog->m_RewardList.assign(1, {NRewardWay::Clear, NRewardReposit::GoldInven, 1, 10, 10});
    dialog->UpdateReward();
    EXPECT_TRUE(dialog->m_BtnLobby->ActiveSelf());
    EXPECT_FALSE(dialog->m_BtnClose->ActiveSelf());
    // Taken after the dialog is open, so that requests made by the set-up do not count. The queue
    // is drained before each comparison, since a claim still waiting in it would go unnoticed.
    const std::size_t before = m_Server->PostCount("RoadTrialReward");
    dialog->OnClick_Close();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RoadTrialReward"), before);
    // Posts taken from the box redraw the open dialog: with room again the take button is back.
    m_Post->OnRecvTakePost_PostInven(std::uint64_t{99});
    m_Post->OnRecvTakePost_PostInven(std::uint64_t{98});
    // The posts leave the store before the hook runs, because the redraw it sets off looks at the
    // room left: 99 less 2 is 97, which has space for the one reward.
    NSocialReplyHooks::OnPostTaken.Run({98, 99}, {}, false, false);
    EXPECT_FALSE(dialog->m_BtnLobby->ActiveSelf());
    EXPECT_TRUE(dialog->m_BtnClose->ActiveSelf());
    eng::World::DestroyImmediate(&dialog->Owner());
    // The forced dialog's back key is its take.
    auto* forced = Push<NPanelRoadTrialRewardDlg>(NPanelRoadTrialRewardDlg::kPath);
    ASSERT_NE(forced, nullptr);
    // The same OnClick_Close that only left before now claims, because the dialog is marked as the
    // forced one and the box has room again.
    forced->SetIsReward(true);
    forced->m_RewardList.assign(1, {NRewardWay::Clear, NRewardReposit::GoldInven, 1, 10, 10});
    forced->UpdateReward();
    forced->OnClick_Close();
    ASSERT_TRUE(RunQueue());
    // The base count dates from before the first dialog's close, so exactly one more also shows
    // that neither that close nor the redraw sent a claim.
    EXPECT_EQ(m_Server->PostCount("RoadTrialReward"), before + 1);
}

// Gate 1 is next and its difficulty is 4, which the dialog must take as its starting value. The
// test then walks the limits and the slider before pressing OK on an unchanged difficulty.
TEST_F(RoadTrialScreensTest, TheDifficultyDialogKeepsAMatchedOpponentForTheSameDifficultyOnly) {
    NetRoadTrialInfo& run = Run(0);
    run.difficulty = {4};
    run.roadTrialState = 1;
    auto* dialog = Push<NPanelRoadTrialSelectLODDlg>(NPanelRoadTrialSelectLODDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Lod(), 4);
    // Up after the maximum and down after the minimum must stay put: the difficulty keeps within 1
    // to 10.
    dialog->OnClick_Max();
    dialog->OnClick_Up();
    EXPECT_EQ(dialog->Lod(), 10);
    dialog->OnClick_Min();
    dialog->OnClick_Dn();
    EXPECT_EQ(dialog->Lod(), 1);
    struct Case {
        float slider;
        int lod;
    };
    // The slider's value is rounded down, not to the nearest step: 0.99 still reads 9, and the
    // very end gives 10. The other end reads 1, not 0.
    for (const Case c : {Case{0.0f, 1}, Case{0.99f, 9}, Case{1.0f, 10}}) {
        dialog->m_Slider->SetValue(c.slider);
        EXPECT_EQ(dialog->Lod(), c.lod) << c.slider;
    }
    const std::size_t before = m_Server->PostCount("RoadTrialMatchInfo");
    // The loop left the slider at 10, so the run's own difficulty is put back first; otherwise OK
    // would be confirming a changed one.
    dialog->SetLod(4);
    dialog->OnClick_OK();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RoadTrialMatchInfo"), before) << "the same difficulty keeps the opponent";
    // Keeping the opponent still leads on: OK opens the start dialog, which the frames give time
    // to appear.
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NPanelRoadTrialStartDlg::sm_Instance);
}

TEST_F(RoadTrialScreensTest, TheResetDialogShowsNoNegativeResetsAndRefusesPastTheLimit) {
    struct Case {
        std::uint8_t used;
        const char* left;
        float alpha;
    };
    // One reset is allowed in a run. Three used would come to 1 - 3 = -2, which must read as 0,
    // and the button is dimmed to half alpha as soon as none is left.
    for (const Case c : {Case{0, "1/1", 1.0f}, Case{1, "0/1", 0.5f}, Case{3, "0/1", 0.5f}}) {
        Run(0).initCount = c.used;
        auto* dialog = Push<NPanelRoadTrialResetDlg>(NPanelRoadTrialResetDlg::kPath);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->txRubyInitCnt->Text(), c.left) << int{c.used};
        EXPECT_EQ(dialog->m_SpBtnInit->Alpha(), c.alpha) << int{c.used};
        // Only the cases without a reset left are clicked, and each must be refused with a
        // message. The box is closed afterwards so that the next case reads its own text and not
        // this one's.
        if (c.used != 0) {
            dialog->OnClick_Reset();
            EXPECT_EQ(BoxText(), NUtil::Localize("ERROR_ROAD_TRIAL_INIT_OVER"));
            NOkMessageBox::CloseMessageBox();
        }
        // Destroyed at once, so that the next case starts with a new dialog built from its own
        // reset count.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

// No arena troop has been set, so the start ends in a message and the arena manager is still the
// current instance.
TEST_F(RoadTrialScreensTest, TheArenaStartWantsATroopAndStartsNothing) {
    auto* arena = MakeScreen<NArenaManager>();
    eng::testing::RunFrames(2);
    auto* screen = eng::SceneObject::Create("Arena")->AddComponent<NSceneArenaRootGui>();
    screen->OnClick_StartArena();
    EXPECT_EQ(BoxText(), NUtil::Localize("NeedToSetArenaDeck"));
    NOkMessageBox::CloseMessageBox();
    EXPECT_EQ(NArenaManager::sm_Instance.Get(), arena);
    // The store's flags: set and cleared bit by bit.
    auto* store = eng::SceneObject::Create("ArenaStore")->AddComponent<NArenaInven>();
    using F = NArenaInven::NArenaDirtyFlag;
    // The flag reads the other way round from its setter: a new store answers true for Info,
    // SetDirtyFlag turns that to false and ClearDirtyFlag makes it true again. A set bit thus
    // means that the data need not be asked for.
    EXPECT_TRUE(store->GetDirtyFlag(F::Info));
    store->SetDirtyFlag(F::Info);
    // A second bit is set so that clearing Info can be seen to leave RankHOF alone.
    store->SetDirtyFlag(F::RankHOF);
    EXPECT_FALSE(store->GetDirtyFlag(F::Info));
    store->ClearDirtyFlag(F::Info);
    EXPECT_TRUE(store->GetDirtyFlag(F::Info));
    EXPECT_FALSE(store->GetDirtyFlag(F::RankHOF));
}

TEST_F(RoadTrialScreensTest, ADifficultyWithoutItsBattleRowIsRefusedBeforeAnythingStarts) {
    Run(0).difficulty = {10};
    // A hero of the account in the road-trial troop, so that only the row is missing.
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NetCardInfo card(1001);
    card.card_seq = 990001;
    card.SetDeckSlotPos(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1, 1);
    heroes.PlacementCard(card);
    // Guards the set-up: with an empty troop the start could be refused for that instead, and the
    // message below would prove nothing about the row.
    ASSERT_FALSE(heroes.EmptyTroop(TroopType::Troop_RoadTrial));
    const std::size_t before = m_Server->PostCount("RoadTrialStartGame");
    m_Stage->SendStartRoadTrialGame();
    // Draining the queue before the count shows that the refusal came before any request was sent,
    // not merely before its answer.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(BoxText(), NUtil::Localize("Message_RoadTrial_NoStage"));
    EXPECT_EQ(m_Server->PostCount("RoadTrialStartGame"), before);
}

TEST_F(RoadTrialScreensTest, AnOpponentsNicknameIsShownAsTextNotAsMarkup) {
    Run(0);
    m_RoadTrial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    NRoadTrialMatchInfo& match = *m_RoadTrial->RoadTrialMatchInfo;
    match.m_Gate = 3;
    match.m_User_seq = 77;
    // The name carries a colour tag and its closing tag, which a label would otherwise read as
    // markup instead of printing.
    match.m_Nick_name = "[ff0000]Red[-]";
    auto* dialog = Push<NPanelRoadTrialStartDlg>(NPanelRoadTrialStartDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_TxUserLevelName->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Red[-]"));
    // Without this check the comparison above would also hold if EscapeMarkup returned its input
    // unchanged.
    EXPECT_NE(dialog->m_TxUserLevelName->Text(), "[ff0000]Red[-]");
}

TEST_F(RoadTrialScreensTest, TheResultNamesTheRoundAndTakesFallenHeroesOutOfTheTroop) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // One fallen hero and one at 40 are placed once, before both results are shown. The last digit
    // of the sequence number gives each its own slot, 1 and 2.
    for (const auto& [seq, hp] : {std::pair<std::uint64_t, std::uint8_t>{990011, 0}, {990012, 40}}) {
        NetCardInfo card(1001);
        card.card_seq = seq;
        card.road_trial_hp_rate = hp;
        card.SetDeckSlotPos(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1,
                            static_cast<std::uint8_t>(seq % 10));
        heroes.PlacementCard(card);
    }
    struct Case {
        bool won;
        const char* round;
        bool defeatLine;
    };
    // Three gates are cleared in both cases. A lost battle was for the next gate, 3 + 1 = 4, while
    // after a win the count already includes the gate just won, so 3 is shown.
    for (const Case c : {Case{false, "4", true}, Case{true, "3", false}}) {
        Run(3);
        m_Stage->ResultGameData().SetSuccess(c.won);
        auto prefab = NObjectTemplate::Find(NPanelRoadTrialRewardGui::kRoadTrialPath);
        ASSERT_TRUE(prefab);
        auto* panel = prefab->Instantiate()->GetComponent<NPanelRoadTrialRewardGui>();
        // This runs once for the defeat and once for the win with the same troop, so the second
        // pass must cope with a troop the first has already thinned out.
        panel->Set_Result();
        EXPECT_EQ(panel->m_TxRound->Text(), c.round) << c.won;
        EXPECT_EQ(panel->m_TxResult->Owner().ActiveSelf(), c.defeatLine) << c.won;
        eng::World::DestroyImmediate(&panel->Owner());
    }
    // Read only after both results, so the survivor is also shown to outlast the win's pass.
    std::vector<std::uint64_t> troop;
    for (const auto& hero : heroes.GetDeckCardList(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1)) {
        troop.push_back(hero->Card_Seq());
    }
    EXPECT_EQ(troop, (std::vector<std::uint64_t>{990012})) << "the fallen hero left, the other stayed";
}

}  // namespace

namespace {

// The road's gates are drawn big every m_BigGateInterval-th gate and at the last slot when m_IsLastBigGate
// says so; the screen's template draws its ten slots by the defaults (every third, and the last).
TEST_F(RoadTrialScreensTest, EveryIntervalthGateAndTheLastAreDrawnBig) {
    const std::optional<NObjectTemplate> root = NObjectTemplate::Find(NRoadTrialManager::kMainGuiPath);
    ASSERT_TRUE(root);
    NSceneRoadTrialRootGui* screen = root->Instantiate()->GetComponent<NSceneRoadTrialRootGui>();
    ASSERT_NE(screen, nullptr);
    // The screen's own requests are answered before its gates are read.
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(2);
    // The big marker is the larger one; none is a slot without a marker.
    const auto bigGates = [](const NSceneRoadTrialRootGui& gui) {
        std::string big;
        // Builds one character per slot, so that a whole road compares as a string and a failure
        // shows which slot is wrong. A slot without a marker gives a question mark rather than
        // passing for a small gate.
        for (std::size_t k = 0; k < gui.m_RoadTrialGateObjList.size(); ++k) {
            const NRoadTrialGateGui* gate =
                gui.m_RoadTrialGateObjList[k]->GetComponentInChildren<NRoadTrialGateGui>(true);
            const eng::GuiSprite* sprite = gate ? gate->Owner().GetComponent<eng::GuiSprite>() : nullptr;
            big += !sprite ? '?' : sprite->Width() > 100 ? 'B' : '.';
        }
        return big;
    };
    // Ten slots at interval 3 make gates 3, 6 and 9 big, and the last-gate rule adds the tenth.
    EXPECT_EQ(bigGates(*screen), "..B..B..BB");

    struct Case {
        int interval;
        bool lastBig;
        int slots;
        const char* big;
    };
    // With interval 4 and nine slots, gates 4 and 8 are big and the last rule adds 9. Interval 0
    // means no gate by interval, so it must never be used as a divisor. A single slot at interval
    // 3 is big only because it is the last.
    for (const Case c :
         {Case{4, false, 9, "...B...B."}, Case{4, true, 9, "...B...BB"}, Case{0, true, 4, "...B"},
          Case{0, false, 4, "...."}, Case{1, false, 3, "BBB"}, Case{3, true, 1, "B"}}) {
        SCOPED_TRACE(std::to_string(c.interval) + (c.lastBig ? " last " : " ") + std::to_string(c.slots));
        eng::SceneObject* object = eng::SceneObject::Create("Road");
        // Inactive before the component is added, so that the screen does not start up by itself
        // while its fields are still unset; InitGui is called by hand instead.
        object->SetActive(false);
        auto* road = object->AddComponent<NSceneRoadTrialRootGui>();
        // The markers come from the real screen's prefabs, so the width test in bigGates means the
        // same for both roads.
        road->m_RoadTrialGatePrefab = screen->m_RoadTrialGatePrefab;
        road->m_BigRoadTrialGatePrefab = screen->m_BigRoadTrialGatePrefab;
        road->m_BigGateInterval = c.interval;
        road->m_IsLastBigGate = c.lastBig;
        for (int k = 0; k < c.slots; ++k) {
            road->m_RoadTrialGateObjList.emplace_back(eng::SceneObject::Create("Gate", object));
        }
        // Must follow the prefabs, the interval and the slot list, since it fills the slots from
        // them.
        road->InitGui();
        EXPECT_EQ(bigGates(*road), c.big);
        eng::World::DestroyImmediate(object);
    }
}

}  // namespace
