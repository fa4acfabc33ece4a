// The raid store's merge and tab orders, the pooled boss rows, and the ranking's and reward table's figures.
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NRaidRewardData.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NPanelRaidRewardGui.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NRaidResultRewardGui.h"
#include "client/modes/raid/NRaidRewardGui.h"
#include "client/modes/raid/NRaidRewardInfo.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/modes/raid/NUpdateRaidRankInfo.h"
#include "client/modes/raid/NUpdateRaidRewardInfo.h"
#include "client/net/session/NSession.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/modes/RaidListFixture.h"

#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;
using Tab = NRaidBossInvenGui::RaidToggleType;

// Fixture for the raid tests: one scene object carries the boss list, the detail panel and the
// ranking. The store, the account and the data tables used by the tests come from the base
// fixture. The three raw pointers refer to components of the scene object made in SetUp.
class RaidStateTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* screen = eng::SceneObject::Create("RaidScreen");
        m_List = screen->AddComponent<NRaidBossInvenGui>();
        modestest::GiveBossRows(*m_List);
        // A static outlives the screen of one test, so it is put back to 0 here; the end tab test
        // relies on reading 0 after opening ended raids.
        NRaidBossInvenGui::sm_LastSelectProgressRaid = 0;
        m_Detail = screen->AddComponent<NRaidDetailInfo>();
        m_Rank = screen->AddComponent<NRaidRankGui>();
        modestest::GiveRankRows(*m_Rank);
    }
    // Builds a raid that ends an hour from now, so the clock does not move its state on during a
    // test. 1234 of 5000 hit points is the 24.68% that the row tests expect. Index 0 has no raid
    // table row unless a test adds one with RaidRow.
    static NetRaidInfo Raid(std::uint64_t seq, RaidProgress progress = RaidProgress::Progress,
                            std::uint32_t idx = 0) {
        NetRaidInfo raid;
        raid.RaidSeq = seq;
        raid.RaidIdx = idx;
        raid.IsProgress = progress;
        raid.MaxHP = 5000;
        raid.CurHP = 1234;
        raid.EndDateTime = NSession::ServerNow().AddSeconds(3600);
        return raid;
    }
    // A raid table row whose stage has that difficulty.
    void RaidRow(int id, NLevelOfDifficulty difficulty) {
        // Copies stage 1, so the loaded data must hold that stage; the lookup is dereferenced
        // without a check. The copy gets its own key, 9000 plus the raid id, so raids 1 and 2 can
        // have different difficulties.
        NStageData stage = *m_Data->FindStageData(1);
        stage.m_StageIndex = 9000 + id;
        stage.m_LevelOfDifficulty = difficulty;
        m_Data->m_StageDataMap.Insert(stage.m_StageIndex, std::make_shared<NStageData>(stage));
        auto row = std::make_shared<NRaidInfoData>();
        row->m_Id = id;
        row->m_StageIdx = stage.m_StageIndex;
        m_Data->m_RaidInfoDataLoad = true;
        m_Data->m_RaidInfoData.Insert(id, row);
    }
    // Reduces the store's sorted instances to their sequence numbers, so a test can compare a
    // whole order at once. Tab 0 is the running tab and tab 1 the end tab. The sort does not
    // filter: both orders contain running and ended raids alike.
    std::vector<std::uint64_t> Order(int tab) {
        std::vector<std::uint64_t> seqs;
        for (NRaidInstance* instance : m_Raids->SortRaidInfo(tab)) {
            seqs.push_back(instance->RaidData()->RaidSeq);
        }
        return seqs;
    }
    std::vector<std::uint64_t> Rows() const {
        std::vector<std::uint64_t> seqs;
        for (const auto& row : m_List->RaidInfoList()) {
            seqs.push_back(row->RaidInfo()->RaidSeq);
        }
        return seqs;
    }

    NRaidBossInvenGui* m_List = nullptr;
    NRaidDetailInfo* m_Detail = nullptr;
    NRaidRankGui* m_Rank = nullptr;
};

// Follows one instance through four merges: first list, repeat, partial exchange and empty list.
// The store is keyed by sequence number, and the instance pointer has to survive a merge that
// brings the same number again.
TEST_F(RaidStateTest, MergesKeepInstancesAndMarksAndDropWhatTheListNoLongerBrings) {
    m_User->SetShowRaid(true);
    m_User->SetLastRaid(2);
    // The first list marks only the account's announced raid.
    m_Raids->AddRaidData({Raid(1), Raid(2)});
    ASSERT_EQ(m_Raids->m_RaidDataMap.size(), 2u);
    NRaidInstance* first = m_Raids->FindToIndex(1);
    EXPECT_FALSE(first->m_bNew);
    EXPECT_EQ(m_Raids->FindToIndex(2)->m_bNew, m_User->ShowRaid());

    // A repeat keeps the instance and its mark; only the record is new.
    first->m_bNew = true;
    // The mark set by hand and the changed hit points separate what belongs to the instance from
    // what belongs to the record: the first must stay, the second must become 7.
    NetRaidInfo changed = Raid(1);
    changed.CurHP = 7;
    m_Raids->AddRaidData({changed, Raid(2)});
    EXPECT_EQ(m_Raids->FindToIndex(1), first);
    EXPECT_TRUE(first->m_bNew);
    EXPECT_EQ(first->RaidData()->CurHP, 7);

    // Same count, one raid dropped and one new: the dropped one leaves, the new one is marked.
    m_Raids->AddRaidData({Raid(1), Raid(3)});
    EXPECT_EQ(m_Raids->FindToIndex(2), nullptr);
    ASSERT_NE(m_Raids->FindToIndex(3), nullptr);
    EXPECT_TRUE(m_Raids->FindToIndex(3)->m_bNew);

    m_Raids->AddRaidData({});
    EXPECT_TRUE(m_Raids->m_RaidDataMap.empty());
}

// Each raid is built to differ from a neighbour in one sort key, so a changed priority between
// keys shows up as a swapped pair in the expected lists.
TEST_F(RaidStateTest, TheTabOrdersFollowDifficultyStateRewardTimeAndLevel) {
    RaidRow(1, NLevelOfDifficulty::Easy);
    RaidRow(2, NLevelOfDifficulty::Normal);
    // Read once, so raids given the same offset have exactly the same end time and the tie-breaks
    // are really reached.
    const eng::DateTime now = NSession::ServerNow();
    std::vector<NetRaidInfo> raids;
    auto add = [&](std::uint64_t seq, std::uint32_t idx, RaidProgress progress, bool reward, int endIn,
                   std::uint8_t level) {
        NetRaidInfo raid = Raid(seq, progress, idx);
        raid.CanRecvReward = reward;
        raid.EndDateTime = now.AddSeconds(endIn);
        // The start grows with the sequence number: raid 10 starts 990 seconds ago, raid 11 starts
        // 989 seconds ago. Among equal ends, the lower number therefore has the earlier start.
        raid.StartDateTime = now.AddSeconds(-1000 + static_cast<int>(seq));
        raid.RaidLevel = level;
        raids.push_back(raid);
    };
    add(10, 2, RaidProgress::Progress, false, 900, 1);  // Normal: after every Easy raid
    add(11, 1, RaidProgress::End, false, 900, 1);
    add(12, 1, RaidProgress::Ready, false, 900, 1);
    add(13, 1, RaidProgress::Progress, false, 500, 1);
    add(14, 1, RaidProgress::Progress, false, 500, 9);  // same end, higher level first
    add(15, 1, RaidProgress::Progress, true, 100, 1);   // a reward waiting beats a later end
    add(16, 1, RaidProgress::Progress, false, 800, 1);
    m_Raids->AddRaidData(raids);
    // Equal ends give equal times left, whenever each was computed.
    m_Raids->FindToIndex(13)->m_Time = m_Raids->FindToIndex(14)->m_Time;
    // Among the Easy raids the running ones lead: 15 for its reward, 16 with 800 seconds left,
    // then 14 before 13 by level. Ready 12 and ended 11 follow. Raid 10 is running with 900
    // seconds left and still comes last, because difficulty is compared first.
    EXPECT_EQ(Order(0), (std::vector<std::uint64_t>{15, 16, 14, 13, 12, 11, 10}));
    // The end tab: the later end first, then the earlier start.
    EXPECT_EQ(Order(1), (std::vector<std::uint64_t>{10, 11, 12, 16, 13, 14, 15}));
}

// Indexes 77, 78 and 79 have no table row, so no difficulty can be looked up for them. The
// comparison must still give a consistent order, with running before ready before ended.
TEST_F(RaidStateTest, RaidsWithoutTableRowsAreOrderedAmongThemselvesByState) {
    // No raid table row for either: both come before the raids with rows, and by state among themselves.
    RaidRow(1, NLevelOfDifficulty::Easy);
    m_Raids->AddRaidData({Raid(1, RaidProgress::End, 77), Raid(2, RaidProgress::Progress, 78),
                          Raid(3, RaidProgress::Progress, 1), Raid(4, RaidProgress::Ready, 79)});
    NRaidInstance* a = m_Raids->FindToIndex(1);
    NRaidInstance* b = m_Raids->FindToIndex(2);
    // Swapping the arguments must flip the sign, and a raid must equal itself. A sort needs both;
    // a comparison that put each of two raids before the other would have no valid order.
    EXPECT_EQ(NRaidInven::CompareProgress(a, b), -NRaidInven::CompareProgress(b, a));
    EXPECT_EQ(NRaidInven::CompareProgress(a, a), 0);
    // Raid 3 is running but has a table row, so it comes after the ended raid 1, which has none.
    EXPECT_EQ(Order(0), (std::vector<std::uint64_t>{2, 4, 1, 3}));
}

// Rows are reused between list updates, so anything cached on a row, such as details, ranking and
// request times, has to be tied to the raid it shows.
TEST_F(RaidStateTest, PooledRowsForgetTheRaidTheyShowedAndAnEmptyListClearsThem) {
    m_Raids->AddRaidData({Raid(1), Raid(2)});
    m_List->UpdateSortInven(Tab::RT_PROGRESS);
    ASSERT_EQ(m_List->RaidInfoList().size(), 2u);
    NUpdateRaidBossInfo* row = m_List->RaidInfoList()[0].Get();
    // Which raid sits on the first row is not assumed. The number is remembered so that exactly
    // this raid can be dropped later.
    const std::uint64_t shown = row->RaidInfo()->RaidSeq;
    row->RaidDetailInfo = NetRaidDetailInfo{};
    row->RaidDetailInfo->Damage = 900;
    row->RankList = std::vector<RaidRankingInfo>(1);
    // A check that answers true also starts the wait, so the next one answers false. That is why
    // both are called here: a later true proves the times were reset and not merely never started.
    ASSERT_TRUE(row->CheckInfoReflashTime());
    ASSERT_TRUE(row->CheckRankReflashTime());

    // The same raid again keeps what the row holds.
    m_List->UpdateSortInven(Tab::RT_PROGRESS);
    EXPECT_TRUE(row->RaidDetailInfo);
    EXPECT_FALSE(row->CheckInfoReflashTime());

    // Another raid on the pooled row: nothing of the old raid stays, and the row may ask at once.
    m_Raids->AddRaidData({Raid(shown == 1 ? 2 : 1), Raid(5)});
    m_List->UpdateSortInven(Tab::RT_PROGRESS);
    // Still two rows in the pool: the new raid was put on an existing row instead of a third one.
    ASSERT_EQ(m_List->Rows().size(), 2u);
    for (const auto& pooled : m_List->RaidInfoList()) {
        SCOPED_TRACE(pooled->RaidInfo()->RaidSeq);
        if (pooled->RaidInfo()->RaidSeq == 5) {
            EXPECT_FALSE(pooled->RaidDetailInfo);
            EXPECT_FALSE(pooled->RankList);
            EXPECT_TRUE(pooled->CheckInfoReflashTime());
            EXPECT_TRUE(pooled->CheckRankReflashTime());
        }
    }

    m_Raids->AddRaidData({});
    m_List->UpdateSortInven(Tab::RT_PROGRESS);
    EXPECT_TRUE(m_List->RaidInfoList().empty());
    EXPECT_EQ(m_List->ProgressCount(), 0);
}

// Checks the same figures on the row and on the detail panel opened from it, then the state
// changes that the row makes itself as time passes.
TEST_F(RaidStateTest, BossRowsShowHitPointSharesAndMoveTheirStateOnWithTheClock) {
    struct Case {
        const char* name;
        std::int64_t cur;
        std::int64_t max;
        const char* text;
        float bar;
    };
    // 1234 / 5000 is 0.2468. A maximum of 0 must give an empty bar instead of a division by zero.
    // Three and six billion both exceed a signed 32-bit integer, so the share comes out as one
    // half only if the full width is kept.
    const Case cases[] = {
        {"a quarter left", 1234, 5000, "24.68%", 0.2468f},
        {"no full hit points", 10, 0, "0.00%", 0.0f},
        {"above 32 bits", 3'000'000'000LL, 6'000'000'000LL, "50.00%", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetRaidInfo raid = Raid(1);
        raid.CurHP = c.cur;
        raid.MaxHP = c.max;
        NUpdateRaidBossInfo* row = modestest::NewBossRow();
        row->SetRaidInfo(std::make_shared<NetRaidInfo>(raid));
        EXPECT_EQ(row->m_HpText, c.text);
        EXPECT_FLOAT_EQ(row->m_HpBar, c.bar);
        m_Detail->InitRaidDetailInfo(row, NetRaidDetailInfo{});
        EXPECT_FLOAT_EQ(m_Detail->HpBar(), c.bar);
        EXPECT_EQ(m_Detail->GetSelectBossMaxHP(), c.max);
    }
    // A raid whose start and end both passed moves Ready to Progress to End on the shared record.
    NetRaidInfo raid = Raid(2, RaidProgress::Ready);
    raid.StartDateTime = NSession::ServerNow().AddSeconds(-10);
    raid.EndDateTime = NSession::ServerNow().AddSeconds(-5);
    // The test keeps its own pointer to the record, so it sees the state that the row writes into
    // it.
    auto record = std::make_shared<NetRaidInfo>(raid);
    NUpdateRaidBossInfo& row = *modestest::NewBossRow();
    row.SetRaidInfo(record);
    // One step is made at a time: setting the record moves Ready to Progress even though the end
    // has passed too, and the next update moves it to End.
    EXPECT_EQ(record->IsProgress, RaidProgress::Progress);
    row.UpdateGui();
    EXPECT_EQ(record->IsProgress, RaidProgress::End);
    EXPECT_TRUE(row.m_EndShown);
    EXPECT_FALSE(row.m_bRaidAct);
    record->AttackCount = 1;
    row.UpdateGui();
    // The marks count the attacks still left: three less the one used gives 2.
    EXPECT_EQ(row.m_AttackMarksShown, 2);
}

// Covers the share text by itself first, then a ranking filled after a boss was opened in the
// detail panel.
TEST_F(RaidStateTest, TheRankingSortsByDamageAndShowsSharesOfTheFullHitPoints) {
    struct Share {
        std::uint64_t damage;
        std::int64_t max;
        const char* text;
    };
    // Damage above the maximum is capped at 100%, and a maximum of zero or below gives 0% without
    // dividing. These limits print without decimals, while computed shares such as 1 of 3 print
    // two.
    for (const Share& s : {Share{3, 3, "100%"}, Share{9, 3, "100%"}, Share{1, 3, "33.33%"}, Share{1, 0, "0%"},
                           Share{1, -4, "0%"}, Share{1'000'000'000, 4'000'000'000LL, "25.00%"}}) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(NUpdateRaidRankInfo::ScoreText(s.damage, s.max), s.text);
    }
    // A boss beyond 32 bits of hit points keeps them: no cut to a negative maximum.
    NetRaidInfo boss = Raid(1);
    // The value is 2 to the power of 32 plus 1000. Cut to its low 32 bits it would be 1000, and
    // the 1200 damage below would read 100% instead of 0.00%.
    boss.MaxHP = 4'294'967'296LL + 1000;
    NUpdateRaidBossInfo* row = modestest::NewBossRow();
    row->SetRaidInfo(std::make_shared<NetRaidInfo>(boss));
    // The ranking call below gets no maximum as an argument, so the boss has to be opened in the
    // detail panel first.
    m_Detail->InitRaidDetailInfo(row, NetRaidDetailInfo{});

    std::vector<RaidRankingInfo> ranks(3);
    ranks[0].damage = 500;
    ranks[0].rank = 1;
    ranks[1].damage = 1200;
    // The highest damage carries rank 3 and the lowest rank 1, so the expected order can come from
    // the damage alone and not from the rank field.
    ranks[1].rank = 3;
    ranks[1].nick_name = "[ff0000]Eve";
    ranks[1].guild_name = "[b]Guild";
    ranks[1].user_seq = 42;
    ranks[2].damage = 800;
    m_Rank->InitRaidRankList(ranks);
    std::vector<std::uint64_t> damages;
    for (const auto& shown : m_Rank->Rows()) {
        damages.push_back(shown->RankInfo().damage);
    }
    EXPECT_EQ(damages, (std::vector<std::uint64_t>{1200, 800, 500}));
    EXPECT_EQ(ranks[0].damage, 1200u);  // sorted where it is stored
    const NUpdateRaidRankInfo& top = *m_Rank->Rows()[0];
    // 1200 of about 4.3 billion is far below 0.01%, yet it is a computed share and so keeps its
    // two decimals, unlike the plain 0% for a missing maximum.
    EXPECT_EQ(top.m_ScoreText, "0.00%");
    // The player's name is escaped before the sequence number is appended, so brackets in a name
    // show as text and do not act as label markup.
    EXPECT_EQ(top.m_UserNameText, eng::GuiLabel::EscapeMarkup("[ff0000]Eve") + "(42)");
    // Searching backwards from position 0 tests for a prefix. It makes sure that escaping really
    // changed the name; the comparison above would also pass if it did nothing.
    EXPECT_NE(top.m_UserNameText.rfind("[ff0000]Eve(", 0), 0u);
    EXPECT_EQ(top.m_GuildText, eng::GuiLabel::EscapeMarkup("[b]Guild"));
    // The rows are the template's widgets on the list's grid.
    EXPECT_EQ(top.m_lbUserName->Text(), top.m_UserNameText);
    EXPECT_EQ(top.m_lbGuild->Text(), top.m_GuildText);
    EXPECT_EQ(top.m_lbScore->Text(), "0.00%");
    EXPECT_EQ(top.Owner().Parent(), &m_Rank->mGrid->Owner());
    EXPECT_FALSE(m_Rank->NoticeShown());
    std::vector<RaidRankingInfo> none;
    m_Rank->InitRaidRankList(none);
    EXPECT_TRUE(m_Rank->Rows().empty());
    EXPECT_TRUE(m_Rank->NoticeShown());
    EXPECT_EQ(m_Rank->GetActiveChildCnt(), 0);
}

// Menu 0 is participation, 1 suppression and 2 basic. The expected Normal amounts fit (3 x level +
// 2) x factor, (6 x level + 4) x factor and 1 + m_ValueMin / 5 in whole numbers. The difficulty
// then changes the amount, the currency or both.
TEST_F(RaidStateTest, TheRewardTableScalesByLevelAndDifficulty) {
    const NLevelOfDifficulty easy = NLevelOfDifficulty::Easy;
    const NLevelOfDifficulty normal = NLevelOfDifficulty::Normal;
    const NLevelOfDifficulty epic = NLevelOfDifficulty::Epic;
    const NLevelOfDifficulty hell = NLevelOfDifficulty::Hell;
    struct Case {
        const char* name;
        int menu;
        int level;
        float factor;
        std::uint32_t valueMin;
        // A pointer, so that null can stand for a difficulty that is not known. Such a row pays
        // Normal's amount in the first currency.
        const NLevelOfDifficulty* difficulty;
        int count;
        WealthType currency;
    };
    // The Easy amounts fit 70% with halves rounded to the even number: 5 gives 3.5 and then 4, 15
    // gives 10.5 and then 10, 25 gives 17.5 and then 18. Always rounding halves up would turn the
    // 10 into 11. The basic cases pass level 7 and factor 0 to show that neither counts there.
    const Case cases[] = {
        {"participation, level 1, Normal", 0, 1, 1.0f, 0, &normal, 5, WealthType::DragonScales2},
        {"participation, level 0 counts as 1", 0, 0, 1.0f, 0, &normal, 5, WealthType::DragonScales2},
        {"Easy 5 to 4", 0, 1, 1.0f, 0, &easy, 4, WealthType::DragonScales},
        {"Easy 15 to 10", 0, 1, 3.0f, 0, &easy, 10, WealthType::DragonScales},
        {"Easy 25 to 18", 0, 1, 5.0f, 0, &easy, 18, WealthType::DragonScales},
        {"suppression, level 2, Epic", 1, 2, 1.0f, 0, &epic, 19, WealthType::DragonScales3},
        {"Hell pays Normal's amount in the first currency", 1, 2, 1.0f, 0, &hell, 16,
         WealthType::DragonScales},
        {"basic, level 4", 2, 7, 0.0f, 4, &normal, 1, WealthType::DragonScales2},
        {"basic, level 5", 2, 7, 0.0f, 5, &normal, 2, WealthType::DragonScales2},
        {"basic, level 50", 2, 7, 0.0f, 50, &normal, 11, WealthType::DragonScales2},
        {"no difficulty known", 0, 1, 1.0f, 0, nullptr, 5, WealthType::DragonScales},
        {"suppression, level 0 counts as 1", 1, 0, 1.0f, 0, &normal, 10, WealthType::DragonScales2},
        {"suppression, level 2, factor 1.5", 1, 2, 1.5f, 0, &normal, 24, WealthType::DragonScales2},
        {"Easy suppression 24 to 17", 1, 2, 1.5f, 0, &easy, 17, WealthType::DragonScales},
        {"basic, level 10", 2, 1, 0.0f, 10, &normal, 3, WealthType::DragonScales2},
        {"Easy basic 3 to 2", 2, 1, 0.0f, 10, &easy, 2, WealthType::DragonScales},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NRaidRewardData row;
        // Both factors get the case's value, so a case need not say which of them its menu reads.
        row.m_JoinRewardFactor = c.factor;
        row.m_ClearRewardFactor = c.factor;
        row.m_ValueMin = c.valueMin;
        const NRaidRewardData::Amount amount = row.RewardAmount(c.menu, c.level, c.difficulty);
        EXPECT_EQ(amount.count, c.count);
        EXPECT_EQ(amount.currency, c.currency);
    }
}

// Checks the lock table itself, then that having the full number of scales does not lead past the
// lock when a raid is started.
TEST_F(RaidStateTest, EveryDifficultyAboveEasyIsLockedOnTheFullScalesRoadToo) {
    using NLD = NLevelOfDifficulty;
    struct Lock {
        NLD difficulty;
        int stage;
    };
    // The lock stage stops rising at Epic: Hell and the end value Max share its 176, and Easy has
    // none.
    for (const Lock& l : {Lock{NLD::Easy, 0}, Lock{NLD::Normal, 90}, Lock{NLD::Epic, 176},
                          Lock{NLD::Hell, 176}, Lock{NLD::Max, 176}}) {
        SCOPED_TRACE(eng::EnumToString(l.difficulty));
        EXPECT_EQ(NRaidInfoData::RaidLockStage(l.difficulty), l.stage);
    }
    // The troop inventory is reached through static calls and would carry cards from one test into
    // another, so it is emptied both here and at the end.
    NCardTroopInven::Clear();
    NCardTroopInven::TroopDic().TroopJoin(
        heroes::Card(1, 1002, {heroes::troops::Entry{TroopType::Troop_Raid, NTroopsNo::TroopsNo_1, 1}}));
    NSceneRaidRootGui* root = eng::SceneObject::Create("RaidRoot")->AddComponent<NSceneRaidRootGui>();
    m_User->SetScales(NConstantsCS::WealthDefine::SCALES_CNT_MAX);
    // A stage never cleared: the Hell raid stays shut; the Easy one asks about the full scales.
    RaidRow(1, NLevelOfDifficulty::Hell);
    RaidRow(2, NLevelOfDifficulty::Easy);
    struct Case {
        std::uint32_t idx;
        bool asked;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.idx);
        m_Raids->AddRaidData({Raid(10 + c.idx, RaidProgress::Progress, c.idx)});
        // The start button takes no raid as an argument; it works on the store's selection, which
        // therefore has to be set before the click.
        m_Raids->m_SelectRaidSeq = 10 + c.idx;
        // A box left open by an earlier step would make the check below pass or fail wrongly. It
        // is destroyed at once, so the static reference is clear before the click.
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            eng::World::DestroyImmediate(box->OwnerIfAttached());
        }
        root->OnClick_StartRaidGame();
        EXPECT_EQ(NMessageBoxYesNo::sm_Instance.Get() != nullptr, c.asked);
    }
    NCardTroopInven::Clear();
}

TEST_F(RaidStateTest, TheResultPanelShowsPointsTheDefeatAndTheRewardsOnce) {
    // The templates must be registered before the panel is looked up and instantiated below.
    NOkMessageBox::RegisterTemplate();
    NGameResultButtonContainer::RegisterTemplate();
    NPanelRaidRewardGui::RegisterTemplate();
    // Adds a minimal item row. Index 71 stands for the second scales, whose reward names no item
    // index, and 72 is an ordinary material found by its index.
    const auto itemRow = [this](int id, NItemType type) {
        auto row = std::make_shared<NItemData>();
        row->m_ItemIndex = id;
        row->m_ItemType = type;
        row->m_ItemName = "item " + std::to_string(id);
        m_Data->m_ItemDataMap.Insert(id, row);
    };
    itemRow(71, NItemType::Scales2);
    itemRow(72, NItemType::Material);
    struct Case {
        std::int64_t added;
        std::uint64_t bossHp;
        std::int64_t counter;
        bool notice;
    };
    // The notice depends on the boss having no hit points left, and the counter on the points
    // added. A negative gain of -5 must show as 0.
    for (const Case& c : {Case{300, 0, 300, true}, Case{0, 50, 0, false}, Case{-5, 50, 0, false}}) {
        SCOPED_TRACE(c.added);
        if (eng::SceneObject* box = NOkMessageBox::sm_OkMessageBox.Get()) {
            eng::World::DestroyImmediate(box);
        }
        NetRewardData scales;
        scales.RewardReposit = NRewardReposit::Scales2Inven;
        scales.RewardCount = 40;
        NetRewardData item;
        item.RewardReposit = NRewardReposit::ItemInven;
        item.RewardIndex = 72;
        item.RewardCount = 3;
        // A copy of the valid reward with an index that has no item row. It is put between the two
        // valid ones, so the list must skip it and go on, not stop there.
        NetRewardData missing = item;
        missing.RewardIndex = 999;
        m_Raids->m_RewardList = {scales, missing, item};
        m_Stage->ResultGameData().Raid_LastPoint = 1234567;
        m_Stage->ResultGameData().Raid_CurPoint = c.added;
        m_Stage->ResultGameData().Raid_BossHp = c.bossHp;
        const auto panelTemplate = NObjectTemplate::Find(NPanelRaidRewardGui::kRaidPath);
        ASSERT_TRUE(panelTemplate);
        eng::SceneObject* object = panelTemplate->Instantiate(nullptr);
        auto* panel = object->GetComponent<NPanelRaidRewardGui>();
        auto* list = object->GetComponent<NRaidResultRewardGui>();
        panel->Set_RaidGui();
        EXPECT_NE(panel->m_lbTotalPoint->Text().find("1,234,567"), std::string::npos)
            << panel->m_lbTotalPoint->Text();
        EXPECT_EQ(panel->m_lbAddPoint->Number(), c.counter);
        EXPECT_EQ(NOkMessageBox::sm_OkMessageBox.Get() != nullptr, c.notice);
        // The item without a table row is left out; the currency shows as its item row.
        ASSERT_EQ(list->GetActiveChildCnt(), 2);
        EXPECT_EQ(list->GetItemAt<NUpdateItemInfo>(0)->TxCount->Text(), "X40");
        EXPECT_EQ(list->GetItemAt<NUpdateItemInfo>(1)->TxCount->Text(), "X3");
        EXPECT_TRUE(m_Raids->m_RewardList.empty());
        // A second panel after the same answer shows nothing: the first one consumed the list.
        eng::SceneObject* again = panelTemplate->Instantiate(nullptr);
        again->GetComponent<NPanelRaidRewardGui>()->Set_RaidGui();
        EXPECT_EQ(again->GetComponent<NRaidResultRewardGui>()->GetActiveChildCnt(), 0);
        EXPECT_TRUE(panel->m_ButtonContainer.Get() && panel->m_ButtonContainer->Owner().ActiveSelf());
        // Both panels go before the next case, so each case counts the cells of its own panels.
        eng::World::DestroyImmediate(object);
        eng::World::DestroyImmediate(again);
    }
}

// The table takes its difficulty from the boss opened in the detail panel. Normal gets two reward
// rows and Hell none, which separates a filled table from an empty one.
TEST_F(RaidStateTest, TheRewardTableListsTheShownBossDifficultysRowsByTab) {
    NRaidRewardGui::RegisterTemplate();
    RaidRow(1, NLevelOfDifficulty::Normal);
    RaidRow(2, NLevelOfDifficulty::Hell);
    const auto reward = [](int type, std::uint32_t low, std::uint32_t high) {
        auto row = std::make_shared<NRaidRewardData>();
        row->m_RewardType = type;
        row->m_ValueMin = low;
        row->m_ValueMax = high;
        row->m_JoinRewardFactor = 1.0f;
        row->m_ClearRewardFactor = 1.0f;
        return row;
    };
    for (WealthType scales : {WealthType::DragonScales, WealthType::DragonScales2}) {
        auto item = std::make_shared<NItemData>();
        item->m_ItemIndex = NConstants::GetWealthDataIndex(scales);
        m_Data->m_ItemDataMap.Insert(item->m_ItemIndex, item);
    }
    m_Data->m_RaidRewardDataLoad = true;
    // The first row covers rank 1 by itself; the second is a percentage range and shows as
    // 11%~20%.
    m_Data->m_RaidRewardData[NLevelOfDifficulty::Normal] = {reward(1, 1, 1), reward(2, 11, 20)};
    // Opens the table as for a chosen boss. The order matters: the raid enters the store, a boss
    // row takes its record, the detail panel takes the row, and then the table starts. The index
    // doubles as the sequence number, which is why FindToIndex can use it.
    const auto open = [this](std::uint32_t idx) {
        m_Raids->AddRaidData({Raid(idx, RaidProgress::Progress, idx)});
        NUpdateRaidBossInfo* boss = modestest::NewBossRow();
        boss->SetRaidInfo(m_Raids->FindToIndex(idx)->RaidData());
        boss->InitRaidBossInfo();
        m_Detail->InitRaidDetailInfo(boss, NetRaidDetailInfo{});
        eng::SceneObject* object = NObjectTemplate::Find(NRaidRewardGui::kPath)->Instantiate(nullptr);
        auto* table = object->GetComponent<NRaidRewardGui>();
        table->Start();
        return table;
    };
    // Switches to a tab and joins each row's rank caption and its first reward's text with a
    // space, so that both can be checked in one string.
    const auto rows = [](NRaidRewardGui* table, int tab) {
        table->m_toggle[static_cast<std::size_t>(tab)]->Set(true);
        table->OnChange_RewardMenu(tab);
        std::vector<std::string> shown;
        for (int i = 0; i < table->GetActiveChildCnt(); ++i) {
            auto* row = table->GetItemAt<NUpdateRaidRewardInfo>(i);
            shown.push_back(row->m_lbRank->Text() + " " +
                            row->GetItemAt<NRaidRewardInfo>(0)->m_itemValue->Text());
        }
        return shown;
    };
    NRaidRewardGui* normal = open(1);
    ASSERT_TRUE(normal->m_RewardDataList);
    const std::vector<std::string> join = rows(normal, 0);
    ASSERT_EQ(join.size(), 2u);
    // Level 0 reads as 1: 3 x 1 + 2, paid in the second scales.
    EXPECT_NE(join[0].find(" x 5"), std::string::npos) << join[0];
    // Eight characters are the seven of the caption and the joining space, so the caption must end
    // exactly there.
    EXPECT_EQ(join[1].substr(0, 8), "11%~20% ");
    const std::vector<std::string> basic = rows(normal, 2);
    // The table data holds two rows, so these fifty come from the levels 1 to 50 and not from the
    // reward rows.
    ASSERT_EQ(basic.size(), 50u);
    struct Level {
        std::size_t at;
        const char* text;
    };
    for (const Level& l :
         {Level{0, "Lv.1"}, Level{3, "Lv.4"}, Level{4, "Lv.5"}, Level{9, "Lv.10"}, Level{49, "Lv.50"}}) {
        // Compares the whole caption up to the first space, so Lv.1 cannot be confused with Lv.10.
        EXPECT_EQ(basic[l.at].substr(0, basic[l.at].find(' ')), l.text);
    }
    EXPECT_NE(basic[3].find(" x 1"), std::string::npos) << basic[3];
    EXPECT_NE(basic[4].find(" x 2"), std::string::npos) << basic[4];
    EXPECT_NE(basic[9].find(" x 3"), std::string::npos) << basic[9];
    EXPECT_NE(basic[49].find(" x 11"), std::string::npos) << basic[49];
    // A difficulty without table rows shows no rows in any tab, not even the basic one.
    NRaidRewardGui* hell = open(2);
    EXPECT_FALSE(hell->m_RewardDataList);
    EXPECT_TRUE(rows(hell, 0).empty());
    EXPECT_TRUE(rows(hell, 2).empty());
}

}  // namespace

#include "client/base/NUtil.h"
#include "engine/text/TextFormat.h"

namespace {

// Two sizes cover both branches: with 12 raids the tenth is opened, with 3 the last one.
TEST_F(RaidStateTest, TheEndTabOpensTheTenthEndedRaidOfItsOrderOrTheLastOfFewer) {
    for (const std::size_t count : {std::size_t{12}, std::size_t{3}}) {
        SCOPED_TRACE(count);
        std::vector<NetRaidInfo> list;
        for (std::size_t i = 0; i < count; ++i) {
            NetRaidInfo raid = Raid(100 + i, RaidProgress::End);
            // Every further raid ended a minute earlier than the one before. As the end tab puts
            // the later end first, the order is 100, 101, 102 and so on.
            raid.EndDateTime = NSession::ServerNow().AddSeconds(-60.0 * static_cast<double>(i + 1));
            list.push_back(raid);
        }
        m_Raids->AddRaidData(list);
        const std::vector<std::uint64_t> order = Order(1);
        ASSERT_EQ(order.size(), count);
        // For 12 raids this is position 9, raid 109; for 3 raids it is position 2, raid 102. The
        // size check above guarantees that the list is not empty.
        const std::uint64_t expected = order[std::min<std::size_t>(count, 10) - 1];
        m_List->UpdateSortInven(Tab::RT_END);
        EXPECT_EQ(m_Raids->m_SelectRaidSeq, expected);
        ASSERT_NE(m_List->Selected(), nullptr);
        EXPECT_EQ(m_List->Selected()->RaidInfo()->RaidSeq, expected);
        // The running tab keeps the raid last selected while running: none here.
        EXPECT_EQ(NRaidBossInvenGui::sm_LastSelectProgressRaid, 0u);
    }
}

TEST_F(RaidStateTest, RowsShowOnTheirWidgetsWithTheTabCaptionsTheRewardMarkAndTheAttacks) {
    eng::SceneObject& list = m_List->Owner();
    // Creates a label on a child of the list's object. The fixture's list has no captions of its
    // own here, so the test hands it the widgets it writes to.
    const auto label = [&list](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &list)->AddComponent<eng::GuiLabel>());
    };
    m_List->m_lbRaid = {label("lbRaid")};
    m_List->m_lbEndRaid = {label("lbEndRaid")};
    m_List->m_lbAttackCount = label("lbAttackCount");
    m_List->m_objRewardCheck = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("objRewardCheck", &list));
    NetRaidInfo first = Raid(1);
    first.AttackCount = 1;
    first.RaidLevel = 7;
    NetRaidInfo ended = Raid(2, RaidProgress::End);
    ended.CanRecvReward = true;
    // Two running and two ended raids. Both captions must show 2 and the reward mark must appear
    // for raid 2, although the running tab is the one opened.
    m_Raids->AddRaidData({first, Raid(3), ended, Raid(4, RaidProgress::End)});
    m_List->UpdateSortInven(Tab::RT_PROGRESS);

    EXPECT_EQ(m_List->m_lbRaid[0]->Text(),
              eng::TextFormat::Format("{0}({1})", NUtil::Localize("Raid_Progress_Boss"), 2));
    EXPECT_EQ(m_List->m_lbEndRaid[0]->Text(),
              eng::TextFormat::Format("{0}({1})", NUtil::Localize("Raid_End_Boss"), 2));
    EXPECT_TRUE(m_List->m_objRewardCheck->ActiveSelf());
    ASSERT_EQ(m_List->RaidInfoList().size(), 2u);
    NUpdateRaidBossInfo* row = m_List->FindRaidInfo(1);
    ASSERT_NE(row, nullptr);
    // Every row is a grid child that shows its raid; the one opened carries the selection.
    EXPECT_TRUE(row->Owner().ActiveSelf());
    EXPECT_EQ(row->m_lbLevel->Text(), "Lv.7");
    EXPECT_EQ(row->m_lbHp->Text(), "24.68%");
    int marks = 0;
    for (const auto& mark : row->m_spAttack) {
        marks += mark->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(marks, 2);
    // A used attack switches off the marks from the front, so with one attack made the first mark
    // is the dark one.
    EXPECT_FALSE(row->m_spAttack[0]->ActiveSelf());
    // The list opened its first row, which alone carries the selection.
    NUpdateRaidBossInfo* opened = m_List->RaidInfoList()[0].Get();
    NUpdateRaidBossInfo* other = m_List->RaidInfoList()[1].Get();
    EXPECT_TRUE(opened->m_objSelect->ActiveSelf());
    EXPECT_FALSE(other->m_objSelect->ActiveSelf());
    EXPECT_EQ(m_Raids->m_SelectRaidSeq, opened->RaidInfo()->RaidSeq);

    // A tap on the other row selects it: its mark, the store's selection and the attacks follow.
    other->OnClick_BossSelect();
    EXPECT_EQ(m_Raids->m_SelectRaidSeq, other->RaidInfo()->RaidSeq);
    EXPECT_TRUE(other->m_objSelect->ActiveSelf());
    EXPECT_FALSE(opened->m_objSelect->ActiveSelf());
    // Counts attacks made, not those left: raid 1 has used one of three, raid 3 none.
    EXPECT_EQ(m_List->m_lbAttackCount->Text(), other == row ? "1 / 3" : "0 / 3");

    // Without an ended raid waiting for its reward the mark goes.
    m_Raids->AddRaidData({first, Raid(4, RaidProgress::End)});
    m_List->UpdateSortInven(Tab::RT_PROGRESS);
    EXPECT_FALSE(m_List->m_objRewardCheck->ActiveSelf());
    // The pool keeps its second row after the list shrinks to one raid; RaidInfoList counts the
    // rows in use.
    EXPECT_EQ(m_List->Rows().size(), 2u);
    EXPECT_EQ(m_List->RaidInfoList().size(), 1u);
}

}  // namespace
