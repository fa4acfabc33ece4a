// The crystal dungeon and the clear-ticket sweep: the per-chapter charge records, the open time left, what
// a step costs and who passes, the ticket counts, each run's kill counts, and the sweep's rewards.
#include "client/battle/screen/results/NCardBattleRewardGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTweenProgress.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/modes/NPanelAdvForceClearResultDlg.h"
#include "client/modes/adventure/NCrystalChargeGui.h"
#include "client/modes/adventure/NPanelAdvClearTicketPopup.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/wire/NetItemInfo.h"
#include "engine/effects/LightningBolt.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;

// Adds nothing to the server fixture; it gives these tests a suite name of their own, and each
// test still gets a fresh fixture object.
class CrystalDungeonTest : public ModeServerTest {};

TEST_F(CrystalDungeonTest, EveryChapterUpToTheCountKeepsItsChargeAndTime) {
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    ASSERT_NE(crystals, nullptr);
    // Chapters count from 1, so a store set up for 4 keeps 1 to 4. Writes to 0 and 5 are dropped
    // without an error, and reading them gives a charge of 0 and a closed dungeon.
    constexpr int kChapters = 4;
    crystals->InitCrystalChapterInfo(kChapters);
    // An hour ahead of the server's clock, so a kept time still reads as open when it is checked a
    // moment later.
    const eng::DateTime until = NSession::ServerNow().AddHours(1);
    struct Case {
        int chapter;
        bool kept;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, true}, Case{3, true}, Case{kChapters, true}, Case{kChapters + 1, false}}) {
        // The charge differs per chapter (41, 43, 44), so a value written to a neighbour's record
        // would show up.
        crystals->SetCrystalChargePoint(c.chapter, 40 + c.chapter);
        crystals->SetCrystalEnterTime(c.chapter, until);
        EXPECT_EQ(crystals->GetCrystalChargePoint(c.chapter), c.kept ? 40 + c.chapter : 0) << c.chapter;
        EXPECT_EQ(crystals->GetEnterEnableCrystal(c.chapter), c.kept) << c.chapter;
    }
    // A cleared store reads every chapter as empty and closed, the records still there for the next writes.
    crystals->Clear();
    EXPECT_EQ(crystals->GetCrystalChargePoint(kChapters), 0);
    EXPECT_FALSE(crystals->GetEnterEnableCrystal(kChapters));
    // Writing works without another InitCrystalChapterInfo: Clear resets the values but not the
    // number of chapters.
    crystals->SetCrystalChargePoint(kChapters, 70);
    EXPECT_EQ(crystals->GetCrystalChargePoint(kChapters), 70);
}

TEST_F(CrystalDungeonTest, RemainingOpenTimeShowsItsHours) {
    // The texts are fixed here so that the expected strings depend on no language table. The 00
    // format pads minutes and seconds to two digits, while hours are written as they are.
    testsupport::TestTerms terms{{"Time_Value_Hour", "{0}h"},
                                 {"Time_Value_D2_Minute", "{0:00}m"},
                                 {"Time_Value_D2_Second", "{0:00}s"},
                                 {"Format_Remaind", "{0} left"}};
    struct Case {
        int seconds;
        std::string text;
    };
    // Hours are the total and do not roll over into days: 26 hours read "26h", not one day and two
    // hours. Below one hour the hour part is left out, and a time already past is shown as zero
    // rather than with a minus sign.
    for (const Case& c : {Case{3600 + 5 * 60 + 7, "1h 05m 07s left"}, Case{5 * 60 + 7, "05m 07s left"},
                          Case{26 * 3600, "26h 00m 00s left"}, Case{-3, "00m 00s left"}}) {
        EXPECT_EQ(NCrystalInven::RemainTimeText(eng::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
    }
}

TEST_F(CrystalDungeonTest, AStepCostsTwentyAndTwentyFiveMoreAStepUnlessOpenOrStaff) {
    using D = NLevelOfDifficulty;
    struct Case {
        bool staff;
        bool open;
        int charge;
        D step;
        bool enters;
    };
    // Both sides of a limit are tried: 44 is one short of the 45 that Normal needs, and 94 one
    // short of the 95 for Hell. An open dungeon or a staff account enters the dearest step with no
    // charge at all.
    const Case cases[] = {
        {false, false, 44, D::Easy, true},   {false, false, 44, D::Normal, false},
        {false, false, 45, D::Normal, true}, {false, false, 94, D::Hell, false},
        {false, true, 0, D::Hell, true},     {true, false, 0, D::Hell, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NStartCrystalDungeonDlg::CanEnter(c.staff, c.open, c.charge, c.step), c.enters)
            << c.staff << c.open << c.charge;
    }
    // The steps rise in the order Easy, Normal, Epic, Hell, so the cost is 20 + 25 for each step
    // above Easy: Epic is 20 + 2 * 25 = 70 and Hell 20 + 3 * 25 = 95.
    EXPECT_EQ(NStartCrystalDungeonDlg::NeedChargePointOf(D::Easy), 20);
    EXPECT_EQ(NStartCrystalDungeonDlg::NeedChargePointOf(D::Epic), 70);
    EXPECT_EQ(NStartCrystalDungeonDlg::NeedChargePointOf(D::Hell), 95);
}

TEST_F(CrystalDungeonTest, TicketsUsedAreOneOrTheOwnedUpToTen) {
    struct Case {
        std::int64_t owned;
        int min;
        int max;
    };
    // The minimum is 1 as soon as a ticket is owned and 0 without one, so an empty stock gives the
    // range 0 to 0. The maximum follows the stock up to 10: 7 owned gives 7, 25 owned gives 10.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{7, 1, 7}, Case{25, 1, 10}}) {
        EXPECT_EQ(NPanelAdvClearTicketPopup::MinUseCountOf(c.owned), c.min) << c.owned;
        EXPECT_EQ(NPanelAdvClearTicketPopup::MaxUseCountOf(c.owned), c.max) << c.owned;
    }
}

// A stage whose first wave has one troop of two monsters, a class-7 boss, an empty slot and a member naming
// no hero; the second wave has no troop at all.
TEST_F(CrystalDungeonTest, EachRunCountsItsMonstersAndClassSevenBosses) {
    NTroopData troop;
    troop.m_TroopIndex = 50;
    // The same hero in two slots counts twice, as slots are counted and not different heroes.
    troop.m_CardListId0 = 1001;
    troop.m_CardListId1 = 1001;
    troop.m_CardListId2 = 1002;
    troop.m_ClassListId2 = 7;
    // Class 7 on a slot without a hero: the class alone must not make it a boss, or each run would
    // count two.
    troop.m_CardListId3 = 0;
    troop.m_ClassListId3 = 7;
    // This id is missing from the card rows set below, so the member is counted neither as a
    // monster nor as a boss.
    troop.m_CardListId4 = 9999;
    testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {troop},
                              &NTroopData::m_TroopIndex);
    testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001, 1002},
                              &NCardData::m_CardIndex);
    NStageData stage;
    stage.m_StageIndex = 40;
    NSpawnTroopData wave;
    wave.m_Troop0 = 50;
    stage.m_SpawnWaveTroop0 = wave;
    stage.m_SpawnWaveTroop1 = NSpawnTroopData{};
    // The counts are read from the stage being tried, so it has to be in place before
    // MonsterKillCount is called.
    m_Stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(stage));

    // The 9 already in each list shows that the results are appended and that earlier entries
    // stay.
    std::vector<std::uint16_t> monsters{9};
    std::vector<std::uint16_t> bosses{9};
    NPanelAdvClearTicketPopup::MonsterKillCount(3, monsters, bosses);
    // One entry per run. The boss is kept out of the monster count: slots 0 and 1 give 2 monsters,
    // slot 2 gives 1 boss.
    EXPECT_EQ(monsters, (std::vector<std::uint16_t>{9, 2, 2, 2}));
    EXPECT_EQ(bosses, (std::vector<std::uint16_t>{9, 1, 1, 1}));

    // Without an attempt nothing is counted.
    m_Stage->TryGameData().SetTryStageData(nullptr);
    NPanelAdvClearTicketPopup::MonsterKillCount(2, monsters, bosses);
    // Still the 9 and the three runs from before; the two runs asked for here added nothing.
    EXPECT_EQ(monsters.size(), 4u);
}

TEST_F(CrystalDungeonTest, ASweepAppliesEachRunsEventRewardsToo) {
    // The stand-in's account holds 1000 gold; each reward brings the total after it.
    const std::uint64_t goldBefore = kGold;
    // The first run has both reward lists, the second only the event list, so a run without
    // reward_data_list has to be accepted too. The totals climb 1100, 1107, 1112 over the two
    // runs.
    m_Server->SetReply(
        "AdventureClearTicket",
        R"({"ret_code":0,"ClearCount":2,"game_result_list":[)"
        R"({"reward_data_list":[{"RewardReposit":3,"RewardWay":1,"RewardCount":100,"FinalCount":1100}],)"
        R"("event_reward_data_list":[{"RewardReposit":3,"RewardWay":1,"RewardCount":7,"FinalCount":1107}]},)"
        R"({"event_reward_data_list":[{"RewardReposit":3,"RewardWay":1,"RewardCount":5,"FinalCount":1112}]}]})");
    TryStage(1);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 2}}, {3, 4}, {1, 0})));
    // 100 + 7 from the first run and 5 from the second make 112. Leaving out the event lists would
    // give 100.
    EXPECT_EQ(m_User->Gold(), goldBefore + 112);
}

// The stand-in sweeps once per ticket spent (never more than the kill entries) and refuses a run that
// claims more kills than the stage's waves hold.
TEST_F(CrystalDungeonTest, TheStandInRunsOnceATicketAndBoundsTheKills) {
    NetItemInfo tickets;
    tickets.item_seq = 77;
    tickets.item_index = 820;
    tickets.item_count = 10;
    m_Server->SetItems("mode", {tickets});
    // The stage is fought and cleared once before it is swept. The steps depend on each other: the
    // start request has to be answered before the battle begins, and the clear is sent while the
    // battle is still running.
    TryStage(1);
    m_Stage->StartAdventureGame();
    ASSERT_TRUE(RunQueue());
    StartBattle(NGameMode::Adventure);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    EndBattle();
    struct Case {
        std::uint32_t tickets;
        std::vector<std::uint16_t> monsters;
        std::vector<std::uint16_t> bosses;
        int runs;
    };
    // A run's kills are monsters and bosses together, with 15 as the limit from 3 waves of 5. 13 +
    // 2 and 14 + 1 just fit, while 14 + 2 = 16 does not. That one entry refuses the whole sweep,
    // although the second run's 3 kills would fit. In the first case five kill entries come with
    // three tickets, and the tickets set the number of runs.
    const Case cases[] = {
        {3, {3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, 3},
        {2, {13, 14}, {2, 1}, 2},
        {2, {14, 3}, {2, 0}, 0},
    };
    for (const Case& c : cases) {
        // A true result only says that the exchange finished. It is true for the refused case as
        // well, so the refusal is read from the message box and the absent result dialog.
        ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, c.tickets}}, c.monsters, c.bosses)));
        eng::testing::RunFrames(1);
        NPanelAdvForceClearResultDlg* dialog = NPanelAdvForceClearResultDlg::sm_Instance.Get();
        if (c.runs == 0) {
            EXPECT_EQ(dialog, nullptr) << c.tickets;
            EXPECT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr) << "16 kills on 3 waves of 5";
            // The box is closed and a frame run so that it does not stay open beyond this case.
            NOkMessageBox::CloseMessageBox();
            eng::testing::RunFrames(1);
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.tickets;
        EXPECT_EQ(dialog->RESULT_COUNT, c.runs);
        EXPECT_EQ(dialog->RESULT_LIST.size(), static_cast<std::size_t>(c.runs));
        // Removed at once, because the next case looks the dialog up through the same sm_Instance
        // and expects none after a refusal.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

// Builds a reward with just the fields the sums and widgets are tested on; the others keep their
// defaults.
NetRewardData Reward(NRewardReposit reposit, NRewardWay way, std::uint32_t index, std::uint32_t count) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardWay = way;
    reward.RewardIndex = index;
    reward.RewardCount = count;
    return reward;
}

TEST_F(CrystalDungeonTest, TheSweepsGoldAddsTheTaxBackToClearGoldAndDropsCountEpicDrops) {
    using R = NRewardReposit;
    using W = NRewardWay;
    std::vector<NetGameResultInfo> runs(2);
    // The tax is a field of the run, not a reward, and is reported beside the clear gold: 95 + 95
    // = 190 and 5 + 5 = 10, together the 200 earned before tax.
    runs[0].guild_tax_gold = 5;
    runs[0].reward_data_list = {Reward(R::GoldInven, W::Clear, 0, 95), Reward(R::GoldInven, W::Drop, 0, 10),
                                Reward(R::GoldInven, W::First, 0, 1000),
                                Reward(R::AccountExpInven, W::Clear, 0, 30)};
    runs[1].guild_tax_gold = 5;
    runs[1].reward_data_list = {Reward(R::GoldInven, W::Clear, 0, 95),
                                Reward(R::GoldInven, W::EpicDrop, 0, 20), Reward(R::RubyInven, W::Drop, 0, 3),
                                Reward(R::AccountExpInven, W::Clear, 0, 30)};
    const auto gold = NPanelAdvForceClearResultDlg::SumGold(runs);
    EXPECT_EQ(gold.clear, 190u);
    EXPECT_EQ(gold.tax, 10u);
    // Drop and EpicDrop go into one sum, 10 + 20 = 30. The 3 rubies are also a Drop but do not
    // count, so both the reposit and the way are looked at.
    EXPECT_EQ(gold.drop, 30u);
    EXPECT_EQ(NPanelAdvForceClearResultDlg::SumUserExp(runs), 60u);
}

// Three runs that each drop 2 of a stacking item, one non-stacking item and, in the first two runs, the
// same hero (once as an event reward); a reward naming no row is left out.
TEST_F(CrystalDungeonTest, TheSweepsRewardsMergeOverAllRunsIncludingEventRewards) {
    NItemData potion;
    potion.m_ItemIndex = 300;
    potion.m_ItemUseType = NItemUseType::Count;
    // No Count use type here, which is what makes each sword a widget of its own instead of a
    // bigger stack.
    NItemData sword;
    sword.m_ItemIndex = 301;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {potion, sword},
                              &NItemData::m_ItemIndex);
    testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001}, &NCardData::m_CardIndex);
    using R = NRewardReposit;
    using W = NRewardWay;
    std::vector<NetGameResultInfo> runs(3);
    for (NetGameResultInfo& run : runs) {
        // Index 999 has no row in the item table, so its three rewards must leave no widget
        // behind.
        run.reward_data_list = {Reward(R::ItemInven, W::Drop, 300, 2), Reward(R::ItemInven, W::Drop, 301, 1),
                                Reward(R::ItemInven, W::Drop, 999, 1)};
    }
    runs[0].reward_data_list.push_back(Reward(R::CardInven, W::Drop, 1001, 1));
    // The event reward names a count of 5, yet the hero's widget is expected to show 2: a hero
    // counts once for each reward naming it, here one per run, whatever RewardCount says.
    runs[1].event_reward_data_list = {Reward(R::CardInven, W::Event, 1001, 5)};

    eng::SceneObject* object = eng::SceneObject::Create("Result");
    auto* dialog = object->AddComponent<NPanelAdvForceClearResultDlg>();
    dialog->m_UIGrid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("UIGrid", object));
    // Without a wait the three runs are through within the two frames below. The dialog is built
    // by hand here, with only the grid set, and the reward task is started by the test itself.
    dialog->m_WaitNextReward = 0.0f;
    dialog->SetResult(WebResultCode::OK, runs, 3);
    dialog->StartTask(dialog->Set_Reward());
    eng::testing::RunFrames(2);

    // The potions of all runs share one widget, 3 * 2 = 6, and the three swords have one each,
    // which makes 1 + 3 = 4. The potion comes first as it is the first reward of the first run.
    ASSERT_EQ(dialog->m_UpdateItemInfos.size(), 4u) << "one potion widget and three swords";
    EXPECT_EQ(dialog->m_UpdateItemInfos[0].Get()->Item_Inst()->ItemCount(), 6);
    EXPECT_EQ(dialog->m_UpdateItemInfos[1].Get()->Item_Inst()->ItemIndex(), 301);
    ASSERT_EQ(dialog->m_UpdateCardInstInfos.size(), 1u);
    EXPECT_EQ(dialog->m_UpdateCardInstInfos[0].Get()->CardCnt(), 2);
    eng::World::DestroyImmediate(object);
}

// The sweep result's level bar runs from the experience before the sweep to the experience now, full with
// "Max level" at the highest level; the gain is counted either way.
TEST_F(CrystalDungeonTest, TheSweepsLevelBarRunsFromBeforeTheSweepToNow) {
    // Total experience at a given fraction of a level: 0 is the level's first point, 0.5 lies
    // halfway to the start of the next level. The result is cut to a whole number, so the fraction
    // read back can be slightly lower.
    const auto exp = [](int level, float within) {
        const int start = NDataManager::GetUserLevelExp(level);
        return static_cast<std::uint32_t>(
            start + within * static_cast<float>(NDataManager::GetUserLevelExp(level + 1) - start));
    };
    using R = NRewardReposit;
    std::vector<NetGameResultInfo> runs(2);
    for (NetGameResultInfo& run : runs) {
        // These gains do not enter the bar's expected values. Its two ends come from LAST_USER_EXP
        // and the account's experience, so the 80 gained need not match the distance between them.
        run.reward_data_list = {Reward(R::AccountExpInven, NRewardWay::Clear, 0, 40)};
    }
    struct Case {
        const char* name;
        std::uint32_t before;
        std::uint64_t now;
        int fromLevel;
        int toLevel;
        const char* percent;  // nullptr: somewhere inside the level
    };
    const Case cases[] = {
        {"from a level's start", exp(5, 0.0f), exp(5, 0.75f), 5, 5, "0.00%"},
        {"over a level", exp(5, 0.5f), exp(7, 0.1f), 5, 7, nullptr},
        {"at the highest level", exp(200, 0.2f), exp(200, 0.5f), 200, 200, "Max level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends have to be set before SetResult. LAST_USER_EXP is static and keeps the
        // previous case's value until it is written again.
        NPanelAdvForceClearResultDlg::LAST_USER_EXP = c.before;
        m_User->SetUserExp(c.now);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelAdvForceClearResultDlg::kPath)->Instantiate();
        auto* dialog = object->GetComponent<NPanelAdvForceClearResultDlg>();
        dialog->SetResult(WebResultCode::OK, runs, 2);
        NTweenProgress* bar = dialog->m_UserExpSlider.Get();
        ASSERT_NE(bar, nullptr);
        eng::testing::RunFrames(1);
        // Checked before the tween begins, so the label still has to show the level from before
        // the sweep, even where the account has since reached level 7.
        EXPECT_EQ(dialog->m_lbUserLevel->Text(), std::to_string(c.fromLevel));
        if (c.percent) {
            EXPECT_EQ(bar->m_Label_Progress->Text(), c.percent) << "the bar starts where the account stood";
        } else {
            // The account stood halfway through level 5. A range is used because the whole-number
            // experience does not hit 0.5 exactly.
            EXPECT_GT(bar->Value(), 0.4f);
            EXPECT_LT(bar->Value(), 0.6f);
        }
        // The tween starts after its one-second wait.
        eng::testing::RunUntil([bar] { return bar->m_To != 0; }, 200);
        // The ends of the tween are level numbers out of 200, so the second case runs from 5 to 7.
        // For the highest level m_To stays 0, the wait above uses up its 200 frames, and the bar
        // is then checked for being full and at rest.
        if (c.fromLevel < 200) {
            EXPECT_EQ(bar->m_From, c.fromLevel);
            EXPECT_EQ(bar->m_To, c.toLevel);
            EXPECT_EQ(bar->m_Max, 200);
        } else {
            EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
            EXPECT_EQ(bar->m_To, 0) << "a full bar does not run";
        }
        eng::World::DestroyImmediate(object);
    }
}

// The deck cards run each hero of the troop's snapshot from its experience before the sweep to its
// experience now; a hero at its cap says "Max level" on a disabled counter, a hero no longer held is skipped.
TEST_F(CrystalDungeonTest, TheSweepsDeckCardsRunFromTheSnapshotToNow) {
    heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    // The same sequence and hero with another experience make the before and after states of one
    // hero, matched by the calls below.
    const auto record = [](std::uint64_t seq, std::uint32_t index, std::uint32_t exp) {
        NetCardInfo info = heroes::Record(seq, index);
        info.card_exp = exp;
        return info;
    };
    // The troop is shared by the whole program, so heroes placed earlier are removed first and
    // those placed here are removed at the end.
    NCardTroopInven::TroopDic().Clear();
    // These are the values now. Hero 73 appears only in the snapshot, which is how a hero no
    // longer held looks.
    NCardTroopInven::TroopDic().PlacementCard(record(71, 1001, 500));
    NCardTroopInven::TroopDic().PlacementCard(record(72, 1002, 100000000));
    // The snapshot: the same heroes before the sweep, and a hero sold since.
    std::vector<std::shared_ptr<NCardInstance>> before{
        std::make_shared<NCardInstance>(record(71, 1001, 200)),
        std::make_shared<NCardInstance>(record(72, 1002, 99999000)),
        std::make_shared<NCardInstance>(record(73, 1003, 10))};
    // Saved before SetResult, since the cards take their starting experience from this snapshot.
    m_Stage->SaveDeckExp(before);
    eng::SceneObject* object = NObjectTemplate::Find(NPanelAdvForceClearResultDlg::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NPanelAdvForceClearResultDlg>();
    // No runs are handed over, and the cards still show their gain: they go by the snapshot and
    // the troop, not by the rewards.
    dialog->SetResult(WebResultCode::OK, {}, 0);
    eng::testing::RunFrames(2);
    ASSERT_EQ(dialog->m_TroopDeck.size(), 5u);
    struct Case {
        bool shown;
        std::int32_t from;
        std::int32_t to;
        const char* counter;  // nullptr: counts the gain
    };
    // Hero 71 runs from 200 to 500 and hero 72 ends at its cap. Position 2 belongs to the hero no
    // longer held, and positions 3 and 4 were not in the snapshot, so these three cards are
    // hidden.
    const Case cases[] = {{true, 200, 500, nullptr},
                          {true, 99999000, 100000000, "Max level"},
                          {false, 0, 0, nullptr},
                          {false, 0, 0, nullptr},
                          {false, 0, 0, nullptr}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        NCardBattleRewardGui* card = dialog->m_TroopDeck[i].Get();
        EXPECT_EQ(card->Owner().ActiveSelf(), cases[i].shown);
        if (!cases[i].shown) {
            continue;
        }
        EXPECT_EQ(card->m_FromExp, cases[i].from);
        EXPECT_EQ(card->m_ToExp, cases[i].to);
        // A hero at its cap still counts as live and keeps both experience values. What differs is
        // the counter, which is switched off and bears a fixed text.
        EXPECT_TRUE(card->m_isLive);
        EXPECT_EQ(card->m_AddExpCounter->Enabled(), cases[i].counter == nullptr);
        if (cases[i].counter) {
            EXPECT_EQ(card->m_AddExpCounter->m_Label->Text(), cases[i].counter);
        }
    }
    eng::World::DestroyImmediate(object);
    NCardTroopInven::TroopDic().Clear();
}

// Runs are shown one each m_WaitNextReward seconds: a stacking item grows run by run, the run effect plays
// once a run, the item effect over each widget a run changed, and the close button comes after the last.
TEST_F(CrystalDungeonTest, TheSweepsRunsAreShownOneEachWait) {
    NItemData potion;
    potion.m_ItemIndex = 300;
    potion.m_ItemUseType = NItemUseType::Count;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {potion},
                              &NItemData::m_ItemIndex);
    // Both effects are bare objects with a name, so the test can tell how often each was played by
    // counting the objects of that name.
    NObjectTemplate::Register("test/sweep/RunEffect", "",
                              [](eng::SceneObject& o) { o.SetName("RunEffect"); });
    NObjectTemplate::Register("test/sweep/ItemEffect", "",
                              [](eng::SceneObject& o) { o.SetName("ItemEffect"); });
    std::vector<NetGameResultInfo> runs(3);
    for (NetGameResultInfo& run : runs) {
        run.reward_data_list = {Reward(NRewardReposit::ItemInven, NRewardWay::Drop, 300, 2)};
    }
    // The middle run brings no items. It still has to take its turn, with a run effect but no item
    // effect and an unchanged stack.
    runs[1].reward_data_list.clear();
    eng::SceneObject* object = NObjectTemplate::Find(NPanelAdvForceClearResultDlg::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NPanelAdvForceClearResultDlg>();
    dialog->m_RewardEffect = NObjectTemplate::Find("test/sweep/RunEffect");
    dialog->m_RewardItemEffect = NObjectTemplate::Find("test/sweep/ItemEffect");
    dialog->SetResult(WebResultCode::OK, runs, 3);
    // Counts the objects in the world right now; the effects of earlier runs are still there,
    // which is why the expected counts only grow.
    const auto named = [](const char* name) {
        int count = 0;
        eng::World::Get().ForEachObject([&count, name](eng::SceneObject& o) { count += o.Name() == name; });
        return count;
    };
    // Zero until the first run has made its widget, so it also tells when the presentation has
    // begun.
    const auto potions = [dialog] {
        return dialog->m_UpdateItemInfos.empty() ? 0 : dialog->m_UpdateItemInfos[0]->Item_Inst()->ItemCount();
    };
    struct Step {
        int potions;
        int runEffects;
        int itemEffects;
        bool closable;
    };
    // Before the presentation; each run after the wait; a run without items flashes nothing.
    const Step steps[] = {{2, 1, 1, false}, {2, 2, 1, false}, {4, 3, 2, false}};
    ASSERT_TRUE(eng::testing::RunUntil([&] { return potions() > 0; }, 10));
    // Each pass checks the state and then waits for the next run effect. The stack goes 2, 2, 4
    // while run effects go 1, 2, 3 and item effects 1, 1, 2. After the third run no further effect
    // comes, so the last pass waits its full 60 frames, and by then the close button must be
    // showing.
    for (const Step& step : steps) {
        EXPECT_EQ(potions(), step.potions);
        EXPECT_EQ(named("RunEffect"), step.runEffects);
        EXPECT_EQ(named("ItemEffect"), step.itemEffects);
        EXPECT_EQ(dialog->m_objCloseBtn->ActiveSelf(), step.closable);
        eng::testing::RunUntil([&] { return named("RunEffect") > step.runEffects; }, 60);
        // One more frame, so that the widgets of the run whose effect was just seen are in place
        // before they are checked.
        eng::testing::RunFrames(1);
    }
    EXPECT_TRUE(dialog->m_objCloseBtn->ActiveSelf()) << "after the last run's wait";
    // The stack grew in its one widget; the third run did not add a second.
    ASSERT_EQ(dialog->m_UpdateItemInfos.size(), 1u);
    eng::World::DestroyImmediate(object);
}

TEST_F(CrystalDungeonTest, TheChargePathRunsFromTheFirstMarkerToAllAtAFullCharge) {
    struct Case {
        int charge;
        int markers;
        int points;
    };
    // An empty charge still reaches the first marker, and 50 reaches the third of five, the middle
    // one. Values outside 0 to 100 are treated as the nearer end: 150 gives all five, -10 gives
    // one. Without markers the answer is 0, so no point is asked of an empty list.
    for (const Case& c :
         {Case{0, 5, 1}, Case{100, 5, 5}, Case{150, 5, 5}, Case{-10, 5, 1}, Case{50, 5, 3}, Case{60, 0, 0}}) {
        EXPECT_EQ(NStageCrystalSlot::ChargePathPoints(c.charge, c.markers), c.points) << c.charge;
    }
    // On the map: the path effect gets the first markers in order.
    m_Data->m_ChapterDataLoad = true;
    // The chapter's record has to exist first, as a charge written to a chapter beyond the count
    // is dropped.
    NCrystalInven::sm_Instance.Get()->InitCrystalChapterInfo(1);
    NCrystalInven::sm_Instance.Get()->SetCrystalChargePoint(1, 50);
    eng::SceneObject* object = eng::SceneObject::Create("CrystalSlot");
    auto* slot = object->AddComponent<NStageCrystalSlot>();
    for (int i = 0; i < 5; ++i) {
        slot->m_ChargePointList.emplace_back(eng::SceneObject::Create("Point" + std::to_string(i), object));
    }
    slot->m_ThunderLine = eng::Ref<eng::LightningBolt>(object->AddComponent<eng::LightningBolt>());
    slot->UpdateStageCrystalSlot(1, 9, 1, 3, 2, NLevelOfDifficulty::Epic);
    // The charge of 50 stored for chapter 1 gives 3 of the 5 markers, and the last of them is the
    // marker at index 2.
    ASSERT_EQ(slot->m_ThunderLine.Get()->PathPoints().size(), 3u);
    EXPECT_EQ(slot->m_ThunderLine.Get()->PathPoints()[2].Get(), slot->m_ChargePointList[2].Get());
    // The slot was given as index 9, and StageSlot counts from 1.
    EXPECT_EQ(slot->StageSlot(), 10);
    eng::World::DestroyImmediate(object);
}

TEST_F(CrystalDungeonTest, TheBossSlotsStateFollowsTheNextStage) {
    using S = NStageSlotState;
    struct Case {
        bool worldCleared;
        int chapter, slotIdx, nextChapter, nextSlot, lastClearSlot;
        S state;
    };
    // slotIdx counts from 0 while nextSlot and lastClearSlot count from 1, so index 9 is slot 10.
    // With slot 10 next, a last clear of 10 makes it OpenNew and one of 9 makes it Try. A next
    // slot of 4 is still short of it, hence Close. Index 3 lies behind a next slot of 9 and is
    // Clear. A next chapter past this one gives Open, one before it Close, and a cleared world
    // gives Open whatever the rest says.
    const Case cases[] = {
        {true, 3, 9, 1, 1, 0, S::Open},   {false, 1, 9, 1, 10, 10, S::OpenNew},
        {false, 1, 9, 1, 10, 9, S::Try},  {false, 1, 9, 1, 4, 3, S::Close},
        {false, 1, 3, 1, 9, 8, S::Clear}, {false, 1, 9, 2, 1, 0, S::Open},
        {false, 2, 9, 1, 5, 4, S::Close},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NStageCrystalSlot::BossSlotState(c.worldCleared, c.chapter, c.slotIdx, c.nextChapter,
                                                   c.nextSlot, c.lastClearSlot),
                  c.state)
            << c.chapter << " " << c.nextChapter << " " << c.nextSlot;
    }
}

TEST_F(CrystalDungeonTest, AGreyedBossGetsItsFirstShadersBackAfterEveryCycle) {
    // The slot takes the names of the normal and the grey shader from this component, so it has to
    // exist before the first change to grey.
    auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    constants->InGame_HighRimSpec = "RimSpec";
    constants->InGame_HighGrayRimSpec = "GrayRimSpec";
    eng::SceneObject* object = eng::SceneObject::Create("BossSlot");
    object->SetLayer(5);
    auto* slot = object->AddComponent<NStageCrystalSlot>();
    eng::SceneObject* boss = eng::SceneObject::Create("Boss", object);
    slot->m_BossRoot = eng::Ref<eng::SceneObject>(boss);
    auto* body = eng::SceneObject::Create("Body", boss)->AddComponent<eng::Renderer>();
    body->SetSharedMaterial(std::make_shared<eng::Material>("body", "RimSpec"));
    auto* cape = eng::SceneObject::Create("Cape", boss)->AddComponent<eng::Renderer>();
    // A shader that is not the rim one has no grey partner here and must come through the change
    // untouched.
    cape->SetSharedMaterial(std::make_shared<eng::Material>("cape", "Other"));
    // Several cycles are needed to see that the saved names stay the first ones: saving again
    // while the boss is grey would make the later recoveries return the grey shader.
    for (int cycle = 0; cycle < 3; ++cycle) {
        slot->SetBossGrayShader();
        EXPECT_EQ(body->GetMaterial()->ShaderName(), "GrayRimSpec");
        EXPECT_EQ(cape->GetMaterial()->ShaderName(), "Other");
        slot->RecoverBossShader();
        EXPECT_EQ(body->GetMaterial()->ShaderName(), "RimSpec") << cycle;
    }
    // One entry for each renderer, the unchanged cape included. Were the list filled at every
    // cycle, it would hold 6 after three.
    EXPECT_EQ(slot->m_BackUpShaderList.size(), 2u);
    eng::World::DestroyImmediate(object);
    // The constants sit on an object of their own, outside the boss slot, and so need their own
    // removal.
    eng::World::DestroyImmediate(&constants->Owner());
}

TEST_F(CrystalDungeonTest, TheGaugeCaptionCountsDownWhileOpenAndSaysChargingOtherwise) {
    testsupport::TestTerms terms{
        {"Time_Value_Hour", "{0}h"},          {"Time_Value_D2_Minute", "{0:00}m"},
        {"Time_Value_D2_Second", "{0:00}s"},  {"Format_Remaind", "{0} left"},
        {"Label_EpicDungeon_Opened", "Open"}, {"Label_EpicDungeon_Charge", "Charging"}};
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    crystals->InitCrystalChapterInfo(2);
    // Chapter 2 has a charge but no enter time yet, which makes it closed: the caption says
    // "Charging" and the charge is shown as a percentage.
    crystals->SetCrystalChargePoint(2, 45);
    eng::SceneObject* object = eng::SceneObject::Create("Gauge");
    auto* gauge = object->AddComponent<NCrystalChargeGui>();
    gauge->m_txCharge =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Charge", object)->AddComponent<eng::GuiLabel>());
    gauge->m_txEnterTitme =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Caption", object)->AddComponent<eng::GuiLabel>());
    gauge->UpdateCrystalChargeGui(nullptr, 2);
    gauge->Update();
    EXPECT_EQ(gauge->m_txCharge.Get()->Text(), "45%");
    EXPECT_EQ(gauge->m_txEnterTitme.Get()->Text(), "Charging");

    // 65.5 minutes are 1h 05m 30s. The half minute gives room for the time that passes before the
    // caption is read; with exactly 65 the minutes would soon read 04.
    crystals->SetCrystalEnterTime(2, NSession::ServerNow().AddMinutes(65.5));
    gauge->UpdateCrystalChargeGui(nullptr, 2);
    gauge->Update();
    // Finding the text at position 0 means that the caption begins with it. The seconds after it
    // depend on the clock and are left out of the comparison.
    EXPECT_EQ(gauge->m_txEnterTitme.Get()->Text().rfind("Open\n1h 05m ", 0), 0u)
        << gauge->m_txEnterTitme.Get()->Text();
    eng::World::DestroyImmediate(object);
}

// 25 tickets owned: the most a sweep takes is 10, each with its kill entry; the stand-in runs while the
// stamina lasts (60 crystals, 6 for the battle that earned the stars, 6 a run) and says why it stopped.
TEST_F(CrystalDungeonTest, ATenTicketSweepSendsTenKillEntriesAndShowsTheRunsDone) {
    // The battle comes first because the sweep needs the stars it earns. It also spends stamina,
    // which the number of runs below depends on.
    TryStage(1);
    m_Stage->StartAdventureGame();
    ASSERT_TRUE(RunQueue());
    StartBattle(NGameMode::Adventure);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    EndBattle();
    NItemData ticket;
    ticket.m_ItemIndex = 820;
    // This type marks the item as a clear ticket; without the row the popup has nothing to tell it
    // from other items by.
    ticket.m_ItemType = NItemType::AdvClearTicket;
    ticket.m_ItemUseType = NItemUseType::Count;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {ticket},
                              &NItemData::m_ItemIndex);
    NetItemInfo stack;
    stack.item_seq = 77;
    stack.item_index = 820;
    stack.item_count = 25;
    // Client and test server get the same stack: the popup counts from the client's inventory,
    // while the server takes the tickets spent from its own.
    NItemInven::Instance().RecvItemListAll({stack});
    m_Server->SetItems("mode", {stack});

    eng::SceneObject* object = eng::SceneObject::Create("TicketPopup");
    auto* popup = object->AddComponent<NPanelAdvClearTicketPopup>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(popup->m_MyTicketCount, 25);
    popup->OnClick_UseTicketMax();
    // The limit of 10 applies although 25 are owned.
    EXPECT_EQ(popup->m_UseCount, 10);
    popup->UseClearTicket();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);

    const std::string body = LastPosted("AdventureClearTicket");
    // The tickets go out as one entry, the stack's sequence number with the count 10, not as ten
    // entries.
    EXPECT_NE(body.find("\"use_item\":[{\"ItemSeq\":77,\"UseCount\":10}]"), std::string::npos) << body;
    // Counts the entries of a number array in the posted text as its commas plus one; a missing
    // key gives 0. The quotation mark before the key keeps monster_kill from matching inside
    // boss_monster_kill.
    const auto entries = [&body](const std::string& key) {
        const std::size_t open = body.find("\"" + key + "\":[");
        const std::size_t close = body.find(']', open);
        return open == std::string::npos ? 0 : std::count(body.begin() + open, body.begin() + close, ',') + 1;
    };
    EXPECT_EQ(entries("monster_kill"), 10);
    EXPECT_EQ(entries("boss_monster_kill"), 10);
    NPanelAdvForceClearResultDlg* dialog = NPanelAdvForceClearResultDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    // 60 - 6 for the battle leaves 54, and 54 / 6 pays for 9 runs. The tenth finds no stamina,
    // which is the reason given for stopping.
    EXPECT_EQ(dialog->RESULT_COUNT, 9);
    EXPECT_EQ(dialog->STOP_REASON_CODE, WebResultCode::ERROR_NOT_ENOUGH_CRYSTAL);
    // The nine runs made spent nine tickets, and the answer's stack count is what the client now holds.
    const std::shared_ptr<NItemInstance> left = NItemInven::Instance().FindItemInst(std::uint64_t{77});
    ASSERT_TRUE(left);
    // 25 - 9 = 16: tickets are spent for the runs made and not for the 10 asked for.
    EXPECT_EQ(left->ItemCount(), 16);
    // The inventory is shared too, so the ticket stack is removed before other tests use it.
    NItemInven::Instance().Clear();
}

// The stand-in checks the charge of a closed dungeon itself: with no charge the Normal step (45) is
// refused and nothing is spent, whatever the client let through.
TEST_F(CrystalDungeonTest, TheStandInRefusesAClosedDungeonWithoutTheCharge) {
    // Puts stage 1 in chapter 1 at the Normal step. The account has no charge for that chapter, so
    // the 45 cannot be met.
    testing_gameserver::StageRule rule;
    rule.chapter = 1;
    rule.step = static_cast<std::int32_t>(NLevelOfDifficulty::Normal);
    m_Server->SetStageRules({{1, rule}});
    TryStage(1);
    ASSERT_TRUE(Run(m_Session->Process_CrystalDungeonStart()));
    eng::testing::RunFrames(1);
    // The request did reach the server, so the refusal comes from there and not from a check on
    // the client.
    EXPECT_EQ(m_Server->PostCount("AdventureDungeonStart"), 1u);
    EXPECT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr);
    // Logging in again comes before the stamina is compared, so that the figure is the one the
    // server holds after the refusal.
    Login();
    EXPECT_EQ(m_User->Crystal(), kCrystal) << "a refused start spends no stamina";
    const auto account = m_Server->FindAccount("mode");
    ASSERT_TRUE(account);
    // No record at all is expected for the chapter, not one with a charge of 0.
    EXPECT_EQ(account->modes.crystalCharge.count(1), 0u) << "a refused start keeps no charge";
}

}  // namespace
