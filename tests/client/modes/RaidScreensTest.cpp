// The raid scene's manager and deck manager, the boss detail panel's labels, locks and countdown, its reward
// table button, and the raid battle screen's clock.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NStageData.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDeckManager.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/raid/NRaidRewardGui.h"
#include "client/modes/raid/NSceneRaidGameRootGui.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/modes/RaidListFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;

// Builds a detail panel by hand, with no boss list around it. A test first adds a table row with
// RaidRow, then makes a boss of that row with Row and hands it to the panel, which takes the
// difficulty from the table row's stage and the rest from the boss's record.
class RaidScreensTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* panel = eng::SceneObject::Create("RaidDetail");
        m_Detail = panel->AddComponent<NRaidDetailInfo>();
        // Makes a child object of the panel with a label on it. Each label sits on an object of
        // its own, so one can be hidden without touching the others.
        const auto label = [panel](const char* name) {
            eng::SceneObject* object = eng::SceneObject::Create(name, panel);
            return eng::Ref<eng::GuiLabel>(object->AddComponent<eng::GuiLabel>());
        };
        m_Detail->m_lbLevel = label("lbLevel");
        m_Detail->m_lbHpMin = label("lbHpMin");
        m_Detail->m_lbHpMax = label("lbHpMax");
        m_Detail->m_lbDifficult = label("lbDifficult");
        m_Detail->m_lbEnterCondition = label("lbEnterCondition");
        m_Detail->m_lbTimeText = label("lbTimeText");
        m_Detail->m_lbTime = label("lbTime");
        m_Detail->m_lbUserRank = label("lbUserRank");
        m_Detail->m_lbUserScore = label("lbUserScore");
        eng::SceneObject* reward = eng::SceneObject::Create("Btn_Reward", panel);
        m_Detail->m_btnReward = eng::Ref<eng::GuiButton>(reward->AddComponent<eng::GuiButton>());
        eng::SceneObject* mark = eng::SceneObject::Create("spNew", panel);
        m_Detail->m_spNew = eng::Ref<eng::GuiSprite>(mark->AddComponent<eng::GuiSprite>());
        m_Detail->m_spEnd = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("spEnd", panel));
        m_Detail->m_spReady = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("spReady", panel));
        // One mark for each of the three attacks a player has on a boss; the panel shows as many
        // as are left.
        for (int i = 0; i < 3; ++i) {
            m_Detail->m_spAttIcon.emplace_back(
                eng::SceneObject::Create("AttIcon" + std::to_string(i), panel));
        }
        // Runs the panel's first frame once all its widgets are in place.
        eng::testing::RunFrames(1);
    }
    // A raid table row whose stage has that difficulty.
    void RaidRow(int id, NLevelOfDifficulty difficulty) {
        // Works on a copy of stage 1, so the remaining stage fields hold usable values and the
        // loaded stage is not changed. The copy goes in under an index of its own, for example
        // 9102 for id 2, and the raid row points to it.
        NStageData stage = *m_Data->FindStageData(1);
        stage.m_StageIndex = 9100 + id;
        stage.m_LevelOfDifficulty = difficulty;
        m_Data->m_StageDataMap.Insert(stage.m_StageIndex, std::make_shared<NStageData>(stage));
        auto row = std::make_shared<NRaidInfoData>();
        row->m_Id = id;
        row->m_StageIdx = stage.m_StageIndex;
        m_Data->m_RaidInfoDataLoad = true;
        m_Data->m_RaidInfoData.Insert(id, row);
    }
    // A boss row of the raid (table row idx) in that state, as the boss list hands it to the panel.
    NUpdateRaidBossInfo* Row(std::uint32_t idx, RaidProgress progress, std::uint8_t attacks,
                                             double endIn = 3600.0, double startIn = -3600.0) {
        auto record = std::make_shared<NetRaidInfo>();
        // The sequence number differs from the table index (row 1 becomes raid 41), so the two
        // cannot be mixed up unnoticed.
        record->RaidSeq = 40 + idx;
        record->RaidIdx = idx;
        record->RaidLevel = 7;
        // Above the 32-bit range, so a narrowed value would show in the labels. The current
        // 1,500,000,000 is exactly a quarter of it.
        record->MaxHP = 6'000'000'000LL;
        record->CurHP = 1'500'000'000LL;
        record->IsProgress = progress;
        record->AttackCount = attacks;
        // Both dates are offsets in seconds from the server's clock, the one the panel counts by.
        // By default the raid began an hour ago and ends in an hour.
        record->StartDateTime = NSession::ServerNow().AddSeconds(startIn);
        record->EndDateTime = NSession::ServerNow().AddSeconds(endIn);
        NUpdateRaidBossInfo* row = modestest::NewBossRow();
        // The row shares this record, so a change of state made while the panel counts down can be
        // read back through the row.
        row->SetRaidInfo(record);
        m_Detail->SetSelectBoss(row);
        return row;
    }
    std::string Text(const eng::Ref<eng::GuiLabel>& label) const { return label->Text(); }
    int AttackMarksShown() const {
        int shown = 0;
        for (const eng::Ref<eng::SceneObject>& mark : m_Detail->m_spAttIcon) {
            shown += mark->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    NRaidDetailInfo* m_Detail = nullptr;
};

// The reward needs three things at once: the raid has ended, the player attacked it, and the
// reward is not taken yet. The first case meets them all, and each of the others fails just one.
TEST_F(RaidScreensTest, TheDetailOffersTheRewardOnlyForAnEndedRaidAttackedAndNotYetTaken) {
    RaidRow(1, NLevelOfDifficulty::Easy);
    struct Case {
        const char* name;
        RaidProgress progress;
        std::uint8_t attacks;
        bool taken;
        bool offered;
        // Attacks left out of three: 2 made leaves 1, none leaves 3, 1 leaves 2.
        int marks;
    };
    const Case cases[] = {
        {"ended, attacked twice", RaidProgress::End, 2, false, true, 1},
        {"the same after the reward answer", RaidProgress::End, 2, true, false, 1},
        {"ended, never attacked", RaidProgress::End, 0, false, false, 3},
        {"still running", RaidProgress::Progress, 1, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetRaidDetailInfo info;
        info.Rank = 1234;
        info.Damage = 98765;
        info.IsRecvReward = c.taken;
        // Row runs before the call, as its argument, so the boss is already the panel's selected
        // one when the details are filled in.
        m_Detail->InitRaidDetailInfo(Row(1, c.progress, c.attacks), info);
        EXPECT_EQ(m_Detail->m_btnReward->IsEnabled(), c.offered);
        EXPECT_EQ(m_Detail->m_spNew->Owner().ActiveSelf(), c.offered);
        EXPECT_EQ(AttackMarksShown(), c.marks);
        EXPECT_EQ(m_Detail->m_spEnd->ActiveSelf(), c.progress == RaidProgress::End);
    }
    // The full width of the records: six billion hit points, a quarter left.
    EXPECT_EQ(Text(m_Detail->m_lbHpMax), "6,000,000,000");
    EXPECT_EQ(Text(m_Detail->m_lbHpMin), "1,500,000,000");
    // 1,500,000,000 / 6,000,000,000 = 0.25, which a float holds exactly.
    EXPECT_FLOAT_EQ(m_Detail->HpBar(), 0.25f);
    EXPECT_EQ(Text(m_Detail->m_lbLevel), "Lv.7");
    // The expected text goes through the same localized format as the label, so the check does not
    // depend on the wording; it fixes the grouping of the digits, 1234 as "1,234".
    EXPECT_EQ(Text(m_Detail->m_lbUserRank),
              eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), "1,234"));
    EXPECT_EQ(Text(m_Detail->m_lbUserScore),
              eng::TextFormat::Format(NUtil::Localize("Format_Point"), "98,765"));
}

// Checks the table of powers directly, then its use in the label. The power stops rising at 10000,
// which Epic, Hell and Max share.
TEST_F(RaidScreensTest, TheEntryConditionNamesTheDifficultysBattlePower) {
    using NLD = NLevelOfDifficulty;
    struct Case {
        NLD difficulty;
        std::uint32_t power;
    };
    for (const Case& c : {Case{NLD::Easy, 0}, Case{NLD::Normal, 5000}, Case{NLD::Epic, 10000},
                          Case{NLD::Hell, 10000}, Case{NLD::Max, 10000}}) {
        SCOPED_TRACE(eng::EnumToString(c.difficulty));
        EXPECT_EQ(NRaidDetailInfo::EntrancePower(c.difficulty), c.power);
    }
    RaidRow(1, NLD::Easy);
    RaidRow(2, NLD::Normal);
    // Easy asks for a power of 0, and the label then says there is no condition instead of showing
    // a zero.
    m_Detail->InitRaidDetailInfo(Row(1, RaidProgress::Progress, 0), NetRaidDetailInfo{});
    EXPECT_NE(Text(m_Detail->m_lbEnterCondition).find(NUtil::Localize("Raid_EnterNoneCondition")),
              std::string::npos);
    m_Detail->InitRaidDetailInfo(Row(2, RaidProgress::Progress, 0), NetRaidDetailInfo{});
    // The power is written without a thousands separator, unlike the rank and the score.
    EXPECT_NE(Text(m_Detail->m_lbEnterCondition).find("5000"), std::string::npos);
}

// The raid starts in 2 seconds and ends in 3600. Moving the clock on by 5 puts the start 3 seconds
// in the past and leaves about 3595 seconds to the end, so the countdown changes its target.
TEST_F(RaidScreensTest, AReadyRaidCountsDownToItsStartThenToItsEnd) {
    RaidRow(1, NLevelOfDifficulty::Easy);
    NUpdateRaidBossInfo* row = Row(1, RaidProgress::Ready, 0, 3600.0, 2.0);
    m_Detail->InitRaidDetailInfo(row, NetRaidDetailInfo{});
    EXPECT_EQ(Text(m_Detail->m_lbTimeText), NUtil::Localize("Label_Raid_Ready_Time"));
    EXPECT_TRUE(m_Detail->m_spReady->ActiveSelf());
    // An upper bound and not an exact value, because the clock may have moved on since the start
    // date was set.
    EXPECT_LE(m_Detail->Time(), 2.0);
    // The start passes on the server's clock: the shared record moves on without any answer.
    m_Session->SetServerTimeNow(NSession::ServerNow().AddSeconds(5.0));
    // The change is made while frames run: the panel sees that the start has passed and moves the
    // record from ready to running itself.
    eng::testing::RunFrames(2);
    EXPECT_EQ(row->RaidInfo()->IsProgress, RaidProgress::Progress);
    EXPECT_EQ(Text(m_Detail->m_lbTimeText), NUtil::Localize("Label_Raid_Remain_Time"));
    EXPECT_FALSE(m_Detail->m_spReady->ActiveSelf());
    EXPECT_GT(m_Detail->Time(), 3000.0);
}

// Listens on the manager's dialog hook to see what the button opens, without looking at the dialog
// itself.
TEST_F(RaidScreensTest, TheRewardViewOpensTheRewardTableAtItsOnePath) {
    EXPECT_STREQ(NRaidRewardGui::kPath, "bundle/gui/raid/NPanelRaidRewardDlgPrefab");
    EXPECT_STREQ(NConstants::NPanelRaidRewardDlg_Path, NRaidRewardGui::kPath);
    NRaidRewardGui::RegisterTemplate();
    std::vector<std::string> pushed;
    NManagerBase::sm_OnDialogPushed = [&pushed](const NObjectTemplate& dialog) {
        pushed.push_back(dialog.path);
    };
    auto* manager = eng::SceneObject::Create("Manager")->AddComponent<NRaidManager>();
    // The manager registers itself as soon as it is added, with no frame run. It must be there
    // before the click, since the dialog is pushed through the manager.
    ASSERT_EQ(NManagerBase::sm_BaseInstance.Get(), manager);
    m_Detail->Onclick_RewardView();
    // The hook is static and refers to the local vector, so it has to be cleared before that
    // vector goes out of scope.
    NManagerBase::sm_OnDialogPushed = nullptr;
    EXPECT_EQ(pushed, (std::vector<std::string>{NRaidRewardGui::kPath}));
}

// The lobby is set as the current stage and pushed on the stack first, as if the player came from
// there. After one frame the manager has made the raid the current stage, with the lobby as the
// stage to return to.
TEST_F(RaidScreensTest, TheRaidSceneRecordsItsStageAndGoesBackToTheStageBeforeIt) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    auto* manager = eng::SceneObject::Create("NRaidManager")->AddComponent<NRaidManager>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NRaidManager::sm_Instance.Get(), manager);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Raid);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
    EXPECT_EQ(manager->m_TopMenu, NManagerBase::NTopMenu::TopMenu_R_RS1_RS2_RS3_C);
    ASSERT_FALSE(m_Session->SceneStageStack().empty());
    // The raid is pushed on top of the lobby, so going back has to reach past the raid's own
    // entry.
    EXPECT_EQ(m_Session->SceneStageStack().back(), NSceneStage::SceneStage_Raid);
    manager->ChangeToPreStage();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
    manager->ChangeToRaidDeck();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_RaidDeck);
}

TEST_F(RaidScreensTest, TheRaidDeckEditsTheRaidTroopAndRecordsItsOwnStage) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Raid);
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NRaidDeckManager>();
    EXPECT_EQ(deck->GetTroopType(), TroopType::Troop_Raid);
    // The stage passed in is not used: Hero is given, yet RaidDeck is recorded, and the raid that
    // was current becomes the stage to go back to.
    deck->SetCurrentStage(NSceneStage::SceneStage_Hero);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_RaidDeck);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Raid);
    EXPECT_EQ(m_Session->SceneStageStack().back(), NSceneStage::SceneStage_RaidDeck);
}

// Adding the raid root sets its own instance and leaves the base instance with the root that came
// first. Destroying it clears both, even though the base instance pointed to the other root, which
// still exists.
TEST_F(RaidScreensTest, TheRaidRootKeepsItsOwnRegistrationAndClearsBothWhenItGoes) {
    auto* before = eng::SceneObject::Create("OtherRoot")->AddComponent<NSceneRootGuiBase>();
    ASSERT_EQ(NSceneRootGuiBase::sm_BaseInstance.Get(), before);
    eng::SceneObject* object = eng::SceneObject::Create("RaidRoot");
    auto* root = object->AddComponent<NSceneRaidRootGui>();
    EXPECT_EQ(NSceneRaidRootGui::sm_Instance.Get(), root);
    EXPECT_EQ(NSceneRootGuiBase::sm_BaseInstance.Get(), before);
    // Destroys the object at once, so the instances can be checked without running a frame.
    eng::World::DestroyImmediate(object);
    EXPECT_EQ(NSceneRaidRootGui::sm_Instance.Get(), nullptr);
    EXPECT_EQ(NSceneRootGuiBase::sm_BaseInstance.Get(), nullptr);
}

// Needs no fixture, since the text is worked out from the seconds played alone. The limit is 300
// seconds and parts of a second are dropped: 0.5 played leaves 299.5, shown as 04:59, and 61
// leaves 239, shown as 03:59. Beyond the limit the clock stays at 00:00.
TEST(RaidBattleClockTest, TheClockShowsTheTimeLeftOfTheRaidsLimit) {
    struct Case {
        float played;
        const char* shown;
    };
    for (const Case& c : {Case{0.0f, "05:00"}, Case{0.5f, "04:59"}, Case{61.0f, "03:59"},
                          Case{299.9f, "00:00"}, Case{300.0f, "00:00"}, Case{420.0f, "00:00"}}) {
        SCOPED_TRACE(c.played);
        EXPECT_EQ(NSceneRaidGameRootGui::RemainTextOf(c.played), c.shown);
    }
}

}  // namespace

namespace {

// Counts posts against a starting value, since only the difference matters. The answer is an empty
// list, so this list needs no grid or row template. To pass the window the test runs 5.5 seconds'
// worth of frames, plus one for the fraction the cast drops.
TEST_F(RaidScreensTest, TheBossListAsksOnceAWindowAndRedrawsFromTheStoreWithinIt) {
    using Tab = NRaidBossInvenGui::RaidToggleType;
    m_Server->SetReply("RaidInfo", R"({"ret_code":0,"raidList":[]})");
    const std::size_t before = m_Server->PostCount("RaidInfo");
    // The list's first showing asks for the running tab; the ended tab within 5 seconds only redraws.
    auto* list = eng::SceneObject::Create("RaidBossList")->AddComponent<NRaidBossInvenGui>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RaidInfo"), before + 1);
    // True means the window is still open, and a tab change is then drawn from the raids already
    // stored.
    EXPECT_TRUE(list->ReflashCheck());
    list->UpdateRaidInfoGui(Tab::RT_END);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RaidInfo"), before + 1);
    // Once the window has passed (unscaled time), the next tab asks again.
    eng::testing::RunFrames(static_cast<std::int64_t>(5.5f / eng::testing::kDefaultStep) + 1);
    EXPECT_FALSE(list->ReflashCheck());
    list->UpdateRaidInfoGui(Tab::RT_END);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RaidInfo"), before + 2);
}

}  // namespace

namespace {

// The information panel decides three things together: the notice, which of the two panels shows,
// and whether the list's attack button can be pressed. The test goes from no raid, to a running
// raid, to no menu.
TEST_F(RaidScreensTest, WithoutASelectedRaidTheInfoPanelSaysWhatToDoAndTheAttackWaits) {
    eng::SceneObject* screen = eng::SceneObject::Create("RaidScreen");
    auto* list = screen->AddComponent<NRaidBossInvenGui>();
    list->m_btnAttak = eng::Ref<eng::GuiButton>(
        eng::SceneObject::Create("Btn_Start", screen)->AddComponent<eng::GuiButton>());
    auto* info = screen->AddComponent<NRaidInfoGui>();
    info->m_lbNotice =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("lbNotice", screen)->AddComponent<eng::GuiLabel>());
    // The order matters, as the menu picks its panel by place: details at 0, ranking at 1.
    info->m_objInfoList = {eng::Ref<eng::SceneObject>(&m_Detail->Owner()),
                           eng::Ref<eng::SceneObject>(eng::SceneObject::Create("RaidRank", screen))};
    struct Case {
        NRaidInfoGui::RaidDetailType menu;
        const char* notice;
    };
    for (const Case& c : {Case{NRaidInfoGui::RaidDetailType::R_DetailInfo, "Label_Raid_JoinRaid"},
                          Case{NRaidInfoGui::RaidDetailType::R_Rank, "Label_Raid_RankRaid"}}) {
        SCOPED_TRACE(c.notice);
        // Opening with null stands for no raid selected; the menu chosen next then only decides
        // which notice is shown.
        info->OpenRaidDetailInfo(nullptr);
        info->ChangeMenu(c.menu);
        EXPECT_TRUE(info->m_lbNotice->Owner().ActiveSelf());
        EXPECT_EQ(info->m_lbNotice->Text(), NUtil::Localize(c.notice));
        EXPECT_FALSE(list->m_btnAttak->IsEnabled());
        EXPECT_FALSE(info->m_objInfoList[0]->ActiveSelf());
        EXPECT_FALSE(info->m_objInfoList[1]->ActiveSelf());
    }
    // A running raid selected: its menu's panel shows, the notice goes and the attack may start.
    RaidRow(1, NLevelOfDifficulty::Easy);
    // The menu is still the ranking one from the last case, so the ranking panel at 1 appears and
    // the details stay hidden.
    info->OpenRaidDetailInfo(Row(1, RaidProgress::Progress, 0));
    EXPECT_FALSE(info->m_lbNotice->Owner().ActiveSelf());
    EXPECT_TRUE(info->m_objInfoList[1]->ActiveSelf());
    EXPECT_FALSE(info->m_objInfoList[0]->ActiveSelf());
    EXPECT_TRUE(list->m_btnAttak->IsEnabled());
    // No menu chosen: no panel shows and nothing is asked.
    ASSERT_TRUE(RunQueue());
    // Taken after the queue has run, so the requests made by opening the raid are already counted
    // and any increase would come from the menu change.
    const std::size_t asked = m_Server->PostCount("RaidRank") + m_Server->PostCount("RaidDetailInfo");
    info->ChangeMenu(NRaidInfoGui::RaidDetailType::R_None);
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(info->m_objInfoList[0]->ActiveSelf());
    EXPECT_FALSE(info->m_objInfoList[1]->ActiveSelf());
    EXPECT_EQ(m_Server->PostCount("RaidRank") + m_Server->PostCount("RaidDetailInfo"), asked);
}

}  // namespace
