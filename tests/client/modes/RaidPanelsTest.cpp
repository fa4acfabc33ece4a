// The raid screen's panels and the attack's end, over scripted answers of the stand-in.
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NUpdateRaidRankInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/modes/RaidListFixture.h"

#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;
using Tab = NRaidBossInvenGui::RaidToggleType;

// A raid screen with its boss list and information panel (detail and ranking tabs).
class RaidPanelsTest : public ModeServerTest {
public:
    // Puts the list and the three panels on one screen object and gives both grids their row
    // templates before the first frame, so the rows can be laid out when the list's first answer
    // comes in.
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* screen = eng::SceneObject::Create("RaidScreen");
        m_List = screen->AddComponent<NRaidBossInvenGui>();
        modestest::GiveBossRows(*m_List);
        // The last selection is static and outlives a test, so it is zeroed here; otherwise a raid
        // chosen in an earlier test could decide which boss opens.
        NRaidBossInvenGui::sm_LastSelectProgressRaid = 0;
        m_Info = screen->AddComponent<NRaidInfoGui>();
        m_Detail = screen->AddComponent<NRaidDetailInfo>();
        m_Rank = screen->AddComponent<NRaidRankGui>();
        modestest::GiveRankRows(*m_Rank);
        // The list asks for the running tab when first shown; its answer is in before the cases begin.
        eng::testing::RunFrames(1);
        // Serving the list's own first request here keeps it from mixing with the requests the
        // cases make and count.
        ASSERT_TRUE(RunQueue());
    }
    // The inventory is a singleton, so the raid pass that the attack test adds would otherwise
    // still be there for the next test.
    void TearDown() override {
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    // A list answer of bosses by (sequence number, progress: 0 ready, 1 running, 2 ended).
    static std::string ListReply(const std::vector<std::pair<int, int>>& bosses) {
        std::string list;
        for (const auto& [seq, progress] : bosses) {
            // The comma goes before every entry but the first. The std::string in the middle is
            // needed because two plain literals cannot be joined with +. Every boss gets the same
            // hit points and end date, so only number and progress tell them apart.
            list += (list.empty() ? "" : ",") + std::string("{\"RaidSeq\":") + std::to_string(seq) +
                    ",\"CurHP\":10,\"EndDateTime\":\"2099-01-01 00:00:00\",\"IsProgress\":" +
                    std::to_string(progress) + "}";
        }
        return R"({"ret_code":0,"raidList":[)" + list + "]}";
    }

    NRaidBossInvenGui* m_List = nullptr;
    NRaidInfoGui* m_Info = nullptr;
    NRaidDetailInfo* m_Detail = nullptr;
    NRaidRankGui* m_Rank = nullptr;
};

// One list answer drives the whole chain: the rows are filled for the tab, one boss is opened,
// opening it posts a request for its standing, and that answer lands in both the row and the
// detail panel.
TEST_F(RaidPanelsTest, TheListOpensTheTabsRaidTheOneLastSelectedWhileRunningElseTheFirst) {
    struct Case {
        const char* name;
        std::uint64_t lastRunning;
        Tab tab;
        std::vector<std::pair<int, int>> bosses;
        // Sequence numbers of the rows the tab should show, in row order.
        std::vector<std::uint64_t> listed;
        std::uint64_t opened;
    };
    // Progress 0 belongs on the running tab too: the first case lists both 5 (running) and 6
    // (ready), while the second drops 8 because it has ended. With 6 selected last, 6 opens
    // although 5 comes first; with 3, which is not in the answer, the choice falls back to 5.
    const Case cases[] = {
        {"none selected before", 0, Tab::RT_PROGRESS, {{5, 1}, {6, 0}}, {5, 6}, 5},
        {"ended bosses stay off the running tab", 0, Tab::RT_PROGRESS, {{8, 2}, {9, 1}}, {9}, 9},
        {"the raid selected last while running", 6, Tab::RT_PROGRESS, {{5, 1}, {6, 1}}, {5, 6}, 6},
        {"the raid selected last is no longer listed", 3, Tab::RT_PROGRESS, {{5, 1}, {6, 1}}, {5, 6}, 5},
        {"the ended tab opens its ended boss", 0, Tab::RT_END, {{7, 2}, {4, 1}}, {7}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NRaidBossInvenGui::sm_LastSelectProgressRaid = c.lastRunning;
        m_Raids->m_SelectRaidSeq = 0;
        // Raised here so that the check after the answer can see it lowered again.
        m_User->SetShowRaid(true);
        // Closes whatever the case before had opened, so that an old selection cannot pass for the
        // one this answer makes.
        m_Info->OpenRaidDetailInfo(nullptr);
        m_Server->SetReply("RaidInfo", ListReply(c.bosses));
        // The opened boss's standing, asked for by the panel that opens on it.
        m_Server->SetReply("RaidDetailInfo",
                           R"({"ret_code":0,"info":{"Rank":3,"TotalUser":40,"Damage":900}})");
        ASSERT_TRUE(Run(m_Session->Process_RaidInfoList(static_cast<int>(c.tab))));
        // The list answer only queues the request for the opened boss's standing; this run serves
        // it, and the checks on damage and rank below depend on it.
        ASSERT_TRUE(RunQueue());

        std::vector<std::uint64_t> listed;
        for (const auto& entry : m_List->RaidInfoList()) {
            listed.push_back(entry->RaidInfo()->RaidSeq);
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(m_List->ToggleType(), c.tab);
        EXPECT_FALSE(m_User->ShowRaid());
        NUpdateRaidBossInfo* first = m_List->FindEntry(c.opened);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(m_Info->RaidInfo(), first);
        EXPECT_EQ(m_List->Selected(), first);
        EXPECT_EQ(m_Raids->m_SelectRaidSeq, c.opened);
        EXPECT_NE(LastPosted("RaidDetailInfo").find("\"RaidSeq\":" + std::to_string(c.opened)),
                  std::string::npos);
        // The standing reaches both the entry and the detail panel.
        ASSERT_TRUE(first->RaidDetailInfo);
        EXPECT_EQ(first->RaidDetailInfo->Damage, 900u);
        EXPECT_EQ(m_Detail->BossInfo(), first);
        EXPECT_EQ(m_Detail->Info().Rank, 3u);
        // Only the opened row carries the selection mark.
        for (const auto& row : m_List->RaidInfoList()) {
            EXPECT_EQ(row->m_objSelect->ActiveSelf(), row.Get() == first);
        }
    }
}

// With boss 5 as the only raid it is the one opened, so the ranking tab asks for its ranking. The
// damage of 5,000,000,000 is above the 32-bit limit of 4,294,967,295 and must come through whole.
TEST_F(RaidPanelsTest, TheRankingTabAsksOnceAndKeepsTheAnswerInItsEntry) {
    m_Server->SetReply("RaidInfo", ListReply({{5, 1}}));
    m_Server->SetReply("RaidRank",
                       R"({"ret_code":0,"raidRankList":[{"rank":1,"nick_name":"Ann","damage":5000000000}]})");
    ASSERT_TRUE(Run(m_Session->Process_RaidInfoList(0)));
    ASSERT_TRUE(RunQueue());
    m_Info->ChangeMenu(NRaidInfoGui::RaidDetailType::R_Rank);
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Rank->Rows().size(), 1u);
    EXPECT_EQ(m_Rank->Rows()[0]->RankInfo().damage, 5'000'000'000u);
    NUpdateRaidBossInfo* entry = m_List->FindEntry(5);
    // The ranking is stored on the boss's row and not just in the panel, which is what lets the
    // tab be shown again without asking.
    ASSERT_TRUE(entry->RankList);
    // Back on the tab, the entry's ranking is shown without a second request.
    const std::size_t asked = m_Server->PostCount("RaidRank");
    std::vector<RaidRankingInfo> none;
    // Empties the panel first, so the single row seen after the menu change can only have come
    // from the ranking kept in the entry.
    m_Rank->InitRaidRankList(none);
    m_Info->ChangeMenu(NRaidInfoGui::RaidDetailType::R_Rank);
    EXPECT_EQ(m_Rank->Rows().size(), 1u);
    EXPECT_EQ(m_Server->PostCount("RaidRank"), asked);
}

// The rows are pooled: a refill sorts by damage, fills the grid's children from the front and
// hides those left over. The number of children therefore never shrinks here, going 3, 3, 4, while
// Rows() holds just the rows in use.
TEST_F(RaidPanelsTest, ARankingRefillReusesTheRowsInOrderAndHidesTheRest) {
    const auto ranking = [](std::vector<std::uint64_t> damages) {
        std::vector<RaidRankingInfo> list;
        for (std::uint64_t damage : damages) {
            list.emplace_back().damage = damage;
        }
        return list;
    };
    eng::SceneObject& grid = m_Rank->mGrid->Owner();
    struct Case {
        std::vector<std::uint64_t> damages;
        std::vector<std::uint64_t> shown;
        // Children of the grid after the refill, hidden ones included.
        int children;
    };
    // Three rows, then one (two hidden, none made), then four (the hidden two shown again, one made).
    for (const Case& c :
         {Case{{10, 30, 20}, {30, 20, 10}, 3}, Case{{7}, {7}, 3}, Case{{1, 4, 3, 2}, {4, 3, 2, 1}, 4}}) {
        SCOPED_TRACE(c.children);
        std::vector<RaidRankingInfo> list = ranking(c.damages);
        m_Rank->InitRaidRankList(list);
        ASSERT_EQ(m_Rank->Rows().size(), c.shown.size());
        ASSERT_EQ(grid.ChildCount(), c.children);
        for (int i = 0; i < grid.ChildCount(); ++i) {
            // Shown rows take the first places of the grid. After the refill with {7}, child 0 is
            // active and children 1 and 2 stay in the grid but are hidden.
            const bool shown = static_cast<std::size_t>(i) < c.shown.size();
            EXPECT_EQ(grid.GetChild(i)->ActiveSelf(), shown);
            if (shown) {
                // Highest damage first, each on the grid's row at its place.
                EXPECT_EQ(&m_Rank->Rows()[static_cast<std::size_t>(i)]->Owner(), grid.GetChild(i));
                EXPECT_EQ(m_Rank->Rows()[static_cast<std::size_t>(i)]->RankInfo().damage,
                          c.shown[static_cast<std::size_t>(i)]);
            }
        }
    }
}

// The text depends on the hit points left in the selected boss's record: 0 means it fell, and 10
// means the raid ended with the boss alive.
TEST_F(RaidPanelsTest, TheRewardAnswerSaysWhetherTheSelectedBossFell) {
    struct Case {
        std::int64_t hitPoints;
        const char* text;
    };
    // The stand-in refuses a reward of a boss never attacked; the answer here is the server's yes.
    m_Server->SetReply("RaidReward", R"({"ret_code":0})");
    for (const Case& c : {Case{0, "The raid boss is down. Take the reward?"},
                          Case{10, "The raid failed. Take the reward for the damage dealt?"}}) {
        SCOPED_TRACE(c.text);
        NetRaidInfo boss;
        boss.RaidSeq = 5;
        boss.CurHP = c.hitPoints;
        m_Raids->AddRaidData({boss});
        m_Raids->m_SelectRaidSeq = 5;
        NUpdateRaidBossInfo* entry = modestest::NewBossRow();
        // The row is given the store's own record for raid 5, so the panel and the store speak of
        // the same boss.
        entry->SetRaidInfo(m_Raids->FindToIndex(5)->RaidData());
        // A blank standing clears the taken mark that the case before left on the panel; with that
        // mark still set, the click below would post nothing.
        m_Detail->InitRaidDetailInfo(entry, NetRaidDetailInfo{});
        m_Detail->OnClick_Reward();
        ASSERT_TRUE(RunQueue());
        EXPECT_NE(LastPosted("RaidReward").find("\"RaidSeq\":5"), std::string::npos);
        const eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), c.text);
        EXPECT_TRUE(m_Detail->Info().IsRecvReward);
        // Closed before the next case, so that the text read there belongs to a newly opened box.
        NOkMessageBox::CloseMessageBox();
        // A taken reward is not asked for again.
        const std::size_t asked = m_Server->PostCount("RaidReward");
        m_Detail->OnClick_Reward();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("RaidReward"), asked);
    }
}

// Each case feeds one scripted answer to the end of an attack, then checks the price (rubies and
// pass), the listed boss and the stage's result data. Leaving the battle still pays the price but
// changes neither the attack count nor the points.
TEST_F(RaidPanelsTest, AnAttacksEndSettlesThePriceForEveryResultAndTheThirdAttackEndsTheBoss) {
    NItemData passRow;
    passRow.m_ItemIndex = 7801;
    passRow.m_ItemType = NItemType::FreeTicketRaid;
    auto pass = std::make_shared<NItemInstance>(std::make_shared<const NItemData>(passRow));
    // The sequence number 31 is the one the first answer names under freeTicket, which is how the
    // used pass is found.
    pass->BaseInfo().item_seq = 31;
    pass->SetItemCount(4);
    NItemInven::Instance().AddItemInst(pass);
    NetRaidInfo boss;
    boss.RaidSeq = 5;
    boss.CurHP = 900;
    boss.IsProgress = RaidProgress::Progress;
    struct Case {
        const char* name;
        NGameResult result;
        std::int64_t lastPoint;  // the player's damage total before the attack
        const char* reply;
        std::uint32_t ruby;
        // The pass is shared by all the cases. The first answer uses one, 4 - 1 = 3, and the later
        // answers name no ticket, so it stays at 3.
        int passes;
        std::uint8_t attacks;
        RaidProgress progress;
        // Damage of this attack alone: the answer's total less the total before it. The lost
        // attack gives 250 - 100 = 150 and the third gives 250 - 250 = 0.
        std::int64_t curPoint;
    };
    const Case cases[] = {
        {"a left attack pays and counts nothing else", NGameResult::EXIT, 100,
         R"({"ret_code":0,"remaind_hp":800,"totalDamage":200,"attackCount":1,"po_ruby":400,
             "freeTicket":{"ItemSeq":31,"UseCount":1}})",
         400, 3, 0, RaidProgress::Progress, -1},
        {"a lost attack adds its damage", NGameResult::FAIL, 100,
         R"({"ret_code":0,"remaind_hp":800,"totalDamage":250,"attackCount":2,"po_ruby":300})", 300, 3, 2,
         RaidProgress::Progress, 150},
        {"the third attack ends the boss for the player", NGameResult::CLEAR, 250,
         R"({"ret_code":0,"remaind_hp":700,"totalDamage":250,"attackCount":3,"po_ruby":300,
             "reward_data_list":[]})",
         300, 3, 3, RaidProgress::End, 0},
    };
    // The battle takes the hand-over, so that no answer leaves for the lobby.
    StartBattle(NGameMode::Raid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the boss back as it was built above, so hit points, progress and attack count do
        // not carry over from the case before.
        m_Raids->AddRaidData({boss});
        m_Raids->m_SelectRaidSeq = 5;
        m_Stage->ResultGameData().Raid_LastPoint = c.lastPoint;
        // A value that neither finished attack here yields, so finding -1 afterwards shows that
        // the left attack did not write it.
        m_Stage->ResultGameData().Raid_CurPoint = -1;
        m_Server->SetReply("RaidGameClear", c.reply);
        ASSERT_TRUE(Run(m_Session->Process_RaidGameClear(0.0f, 150, c.result)));
        EXPECT_EQ(m_User->Ruby(), c.ruby);
        EXPECT_EQ(pass->ItemCount(), c.passes);
        const NetRaidInfo& listed = *m_Raids->FindRaid(5);
        EXPECT_EQ(listed.AttackCount, c.attacks);
        EXPECT_EQ(listed.IsProgress, c.progress);
        EXPECT_EQ(m_Stage->ResultGameData().Raid_CurPoint, c.curPoint);
        if (c.result != NGameResult::EXIT) {
            EXPECT_EQ(m_Stage->ResultGameData().Raid_LastPoint, 250);
            // The hit points come from the answer's remaind_hp: 800 after the lost attack and 800
            // - 100 = 700 after the third. The listed boss must show the same figure.
            EXPECT_EQ(m_Stage->ResultGameData().Raid_BossHp, 800u - (c.attacks == 3 ? 100u : 0u));
            EXPECT_EQ(listed.CurHP, static_cast<std::int64_t>(m_Stage->ResultGameData().Raid_BossHp));
        }
    }
    EndBattle();
}

}  // namespace
