// The league screens that the league's requests redraw: the league record and ranking pages, the season
// reward notice, the match selection with its opponent detail, the history list and the season's hall of
// fame.
#include "client/data/NRewardData.h"
#include "client/data/NRewardPvpData.h"
#include "client/gui/NLabelRows.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/challenge/NChallengeHistoryListGui.h"
#include "client/modes/challenge/NChallengeHistoryObjGui.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRankerListGui.h"
#include "client/modes/challenge/NChallengeRewardNoticeGui.h"
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>
#include <vector>

namespace {

// Builds league screens from bare scene objects and labels, feeds them prepared server answers and
// reads back the texts they draw. A test sets a reply first, then either runs a session request
// itself or lets a screen queue its own and carries that out with RunQueue; frames run in between
// give the screens time to react. The static helpers build rows and pages and turn what is shown
// into plain strings, so that one comparison covers the order, the content and the number of rows.
// Row templates are found by path, so they have to be registered before a page looks them up.
class LeagueScreensTest : public modestest::ModeServerTest {
public:
    // The base set-up comes first; the row template follows here because both the ranking pages
    // and the season panel fetch it by kRankRowPath.
    void SetUp() override {
        ModeServerTest::SetUp();
        RegisterRankRow();
    }
    // A ranking row that shows rank, name and points.
    static void RegisterRankRow() {
        NObjectTemplate::Register(kRankRowPath, "UI", [](eng::SceneObject& root) {
            auto* row = root.AddComponent<NChallengeRankObjGui>();
            // Each pair joins the address of a label field with the name of the child that will
            // carry it, so the loop body can fill the field through the pointer. The first pair is
            // spelled out as std::pair because the type of the braced list is deduced from it.
            for (auto [field, name] : {std::pair{&row->m_Rank, "Rank"}, {&row->m_NickName, "Nick"},
                                       {&row->m_PvpPoint, "Point"}}) {
                *field = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiLabel>());
            }
        });
    }
    // A list object held by the screen, and the texts of its rows in order.
    static eng::Ref<eng::SceneObject> List(const char* name) {
        return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name));
    }
    static std::vector<std::string> Rows(const eng::Ref<eng::SceneObject>& list) {
        std::vector<std::string> texts;
        for (int i = 0; list.Get() && i < list.Get()->ChildCount(); ++i) {
            texts.push_back(NLabelRows::Label(*list.Get()->GetChild(i))->Text());
        }
        return texts;
    }
    static constexpr const char* kRankRowPath = "Resources/Test/NChallengeRankObjGui";
    // The index is the child's position under the grid's object, not the rank, and hidden children
    // count too. It agrees with a position in GridRows only while no earlier child is skipped
    // there.
    static NChallengeRankObjGui* RankRow(NChallengeRankerListGui& list, int i) {
        return list.m_Grid.Get()->Owner().GetChild(i)->GetComponent<NChallengeRankObjGui>();
    }
    // "rank. name points" of each shown row of a grid of ranking rows.
    static std::vector<std::string> GridRows(eng::SceneObject& grid) {
        std::vector<std::string> texts;
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const auto* row = grid.GetChild(i)->GetComponent<NChallengeRankObjGui>();
            // A hidden row counts as not shown, so a list may keep old rows switched off and still
            // read as empty. Children without the row component are passed over.
            if (row && grid.GetChild(i)->ActiveSelf()) {
                texts.push_back(row->m_Rank.Get()->Text() + ". " + row->m_NickName.Get()->Text() + " " +
                                row->m_PvpPoint.Get()->Text());
            }
        }
        return texts;
    }
    static std::vector<std::string> RankRows(NChallengeRankerListGui& list) {
        return GridRows(list.m_Grid.Get()->Owner());
    }
    // A hidden ranking page of that kind, with a grid of rows that show rank, name and points.
    static NChallengeRankerListGui* RankerList(RankingsType kind) {
        eng::SceneObject* page = eng::SceneObject::Create("Page");
        // The page is hidden before the component is added, so that its kind, grid and row
        // template are set by the time a test shows it.
        page->SetActive(false);
        auto* list = page->AddComponent<NChallengeRankerListGui>();
        list->m_RankingsType = kind;
        list->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", page)->AddComponent<eng::GuiGrid>());
        list->m_Child = NObjectTemplate::Find(kRankRowPath);
        return list;
    }
    // An offered opponent's row: "name battle power", "-" when empty.
    static NChallengeSelectMatchObjGui* MatchRow(eng::SceneObject& parent) {
        eng::SceneObject* root = eng::SceneObject::Create("Row", &parent);
        auto* row = root->AddComponent<NChallengeSelectMatchObjGui>();
        row->m_NickName =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Nick", root)->AddComponent<eng::GuiLabel>());
        row->m_BattlePoint =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Power", root)->AddComponent<eng::GuiLabel>());
        // This object has no label; its active state alone tells whether the slot holds an
        // opponent, and MatchRows reads it before the texts.
        row->m_StateExist = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Exist", root));
        return row;
    }
    static std::vector<std::string> MatchRows(const NPanelChallengeSelectMatchGui& panel) {
        std::vector<std::string> texts;
        // Goes through the panel's own slots in their order, empty ones included, so the result
        // has one entry per slot and a gap would show up as "-" in its place.
        for (const auto& row : panel.m_MatchObjs) {
            texts.push_back(row.Get()->m_StateExist.Get()->ActiveSelf()
                                ? row.Get()->m_NickName.Get()->Text() + " " +
                                      row.Get()->m_BattlePoint.Get()->Text()
                                : "-");
        }
        return texts;
    }
    template <class Screen>
    Screen* Open() {
        auto* screen = eng::SceneObject::Create("Screen")->template AddComponent<Screen>();
        eng::testing::RunFrames(1);
        return screen;
    }
};

TEST_F(LeagueScreensTest, TheLeagueScreenRedrawsItsRecordAndRankingPagesFromTheAnswers) {
    auto* screen = eng::SceneObject::Create("League")->AddComponent<NSceneChallengeRootGui>();
    screen->m_TxPvpPoint =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Point")->AddComponent<eng::GuiLabel>());
    screen->m_TxRecord =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Record")->AddComponent<eng::GuiLabel>());
    // A page of kind High is the one that the PvpThisWeeklyRank answer fills.
    NChallengeRankerListGui* weeklyPage = RankerList(RankingsType::High);
    screen->m_RankerListGuis = {eng::Ref<NChallengeRankerListGui>(weeklyPage)};
    eng::testing::RunFrames(1);

    m_Server->SetReply("PvpInfo", R"({"ret_code":0,"pvp_point":1234,"win_count":7,"lose_count":3})");
    ASSERT_TRUE(Run(m_Session->Process_PvpInfo(false)));
    // The points are drawn with a thousands separator, 1234 as "1,234", and the record as wins
    // before losses.
    EXPECT_EQ(screen->m_TxPvpPoint.Get()->Text(), "1,234");
    EXPECT_EQ(screen->m_TxRecord.Get()->Text(), "7/3");

    // The weekly page, lowest rank first; a nickname is shown as written, never as markup.
    m_Server->SetReply("PvpThisWeeklyRank", R"({"ret_code":0,"rank_list":[
        {"rank":3,"nick_name":"c","lp_point":30},{"rank":1,"nick_name":"[ff0000]a","lp_point":1000},
        {"rank":2,"nick_name":"b","lp_point":20}]})");
    // The session is not called here: showing the page makes it queue its own ranking request, and
    // RunQueue carries that out. The reply therefore has to be set before this line.
    weeklyPage->Owner().SetActive(true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    // The answer lists ranks 3, 1, 2 and the rows must come out as 1, 2, 3. The "(0)" after each
    // name is added on the client, as the answer holds only rank, name and points. The expected
    // name goes through EscapeMarkup because the label holds the escaped text.
    const std::vector<std::string> weekly = {"1. " + eng::GuiLabel::EscapeMarkup("[ff0000]a") + "(0) 1,000",
                                             "2. b(0) 20", "3. c(0) 30"};
    EXPECT_EQ(RankRows(*weeklyPage), weekly);

    // A weekly row names no season: pressing it asks for no player.
    const std::size_t asked = m_Server->PostCount("PvpHallOfFameRankUserInfo");
    RankRow(*weeklyPage, 0)->OnClick_SeasonUserDetail();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpHallOfFameRankUserInfo"), asked);

    // An empty answer empties the page.
    m_Server->SetReply("PvpThisWeeklyRank", R"({"ret_code":0,"rank_list":[]})");
    // This time the test sends the request itself; the page still redraws, as it follows the
    // answer and not who asked for it.
    ASSERT_TRUE(Run(m_Session->Process_PvpThisWeeklyRank()));
    EXPECT_TRUE(RankRows(*weeklyPage).empty());
}

TEST_F(LeagueScreensTest, TheSeasonRewardShowsTheRowsFoundAndMarksThePostForReloading) {
    NRewardPvpData band;
    band.m_Index = 71;
    band.m_RewardType = 1;
    band.m_RankMin = 1;
    band.m_RankMax = 10;
    // An empty reward is enough, since the test looks only at the queue's length and the rank
    // text.
    band.m_RewardData = std::make_shared<NRewardData>();
    // The table is keyed by m_Index, so 71 is the one id that finds a row.
    testsupport::SetTableRows(m_Data->m_RewardPvpDataLoad, m_Data->m_RewardPvpDataMap, {band},
                              &NRewardPvpData::m_Index);
    auto* post = eng::SceneObject::Create("Post")->AddComponent<NPostInven>();
    // The stand-in grants a season's reward once; these cases take one each.
    m_Server->SetReply("PvpSeasonReward", R"({"ret_code":0})");
    struct Case {
        std::uint32_t first, second;
        bool notice;
    };
    // The first case has a row for its second id only, and one match is enough for a notice. The
    // second has no ids at all, and the third names 72, which is not in the table; neither may
    // open a notice.
    const Case cases[] = {{0, 71, true}, {0, 0, false}, {72, 0, false}};
    for (const Case& c : cases) {
        // Cleared on each pass, so the check below proves that this request set it, even in the
        // cases that show no notice.
        post->PostDirty = false;
        m_League->m_PvpInfo.m_SeasonRewardDataId = c.first;
        m_League->m_PvpInfo.m_SeasonRewardDataId2 = c.second;
        ASSERT_TRUE(Run(m_Session->Process_PvpSeasonReward()));
        eng::testing::RunFrames(1);
        auto* notice = eng::World::Get().FindObjectOfType<NChallengeRewardNoticeGui>();
        ASSERT_EQ(notice != nullptr, c.notice) << c.first << "," << c.second;
        if (notice) {
            ASSERT_EQ(notice->m_RewardQueue.size(), 1u);
            // The text is the band's m_RankMin and m_RankMax, 1 and 10, joined by "~".
            EXPECT_EQ(notice->m_TxReward.Get()->Text(), "1~10");
            // Removed at once, or the search by type in the next case would find this notice and
            // fail the case that expects none.
            eng::World::DestroyImmediate(&notice->Owner());
        }
        EXPECT_TRUE(post->PostDirty);
        // The request also uses up the second id: in the first case it goes from 71 to 0.
        EXPECT_EQ(m_League->m_PvpInfo.m_SeasonRewardDataId2, 0u);
    }
}

TEST_F(LeagueScreensTest, TheMatchSelectionAsksOnceForEachOpponentsTroopAndClosesOnAFailure) {
    m_Server->SetReply("PvpSelectMatch", R"({"ret_code":0,"isBot":0,"po_ruby":400,"rival_Info":[
        {"user_seq":41,"nick_name":"x","battle_point":900},null,{"user_seq":42,"nick_name":"y"}]})");
    m_Server->SetReply("PvpRivalInfo", R"({"ret_code":0,"rival_card_list":[{"card_index":1001},
        {"card_index":1002}],"fmt":2})");
    auto* panel = eng::SceneObject::Create("Match")->AddComponent<NPanelChallengeSelectMatchGui>();
    // Three slots are hung on the panel before its first frame, because opening it is what asks
    // for the opponents and the answer is drawn into these slots.
    for (int i = 0; i < 3; ++i) {
        panel->m_MatchObjs.emplace_back(MatchRow(panel->Owner()));
    }
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Server->PostCount("PvpSelectMatch"), 1u) << "opening the panel asks for opponents";
    // The null between the two opponents takes up no slot, so "y" moves up to the second and the
    // third stays empty. The answer gives "y" no battle_point, which reads as 0.
    EXPECT_EQ(MatchRows(*panel), (std::vector<std::string>{"x 900", "y 0", "-"}));

    // The detail of the first opponent: its troop is asked for once, then shown from the store.
    NChallengeSelectMatchObjGui* row = panel->m_MatchObjs[0].Get();
    for (int press = 0; press < 2; ++press) {
        row->OnClick_Detail();
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
        NPanelChallengeSelectMatchDetailGui* detail = NPanelChallengeSelectMatchDetailGui::sm_Instance.Get();
        ASSERT_NE(detail, nullptr) << press;
        EXPECT_EQ(detail->m_lbEnemyNickName.Get()->Text(), "x");
        EXPECT_EQ(detail->m_EnemyCards.size(), 2u);
        // The detail panel is destroyed after each press, so the second press has to open a new
        // one and fill it without another request.
        eng::World::DestroyImmediate(&detail->Owner());
    }
    EXPECT_EQ(m_Server->PostCount("PvpRivalInfo"), 1u);

    // A refused new search closes the panel and forgets the opponents.
    m_Server->SetReply("PvpSelectMatch", R"({"ret_code":210002})");
    // Run returns true although the ret_code is not 0: it tells that the request was carried
    // through, not that the server agreed to it.
    ASSERT_TRUE(Run(m_Session->Process_PvpSelectMatch(1)));
    eng::testing::RunFrames(2);
    EXPECT_EQ(NPanelChallengeSelectMatchGui::sm_Instance.Get(), nullptr);
    // The list object itself stays in place and is only emptied, so it can still be read through
    // the pointer.
    EXPECT_TRUE(m_League->m_SelectMatchList->empty());
}

TEST_F(LeagueScreensTest, TheHistoryListAndTheSeasonPanelDrawTheirAnswers) {
    NObjectTemplate::Register("Resources/Test/NChallengeHistoryObjGui", "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NChallengeHistoryObjGui>();
        row->m_NickName =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name", &root)->AddComponent<eng::GuiLabel>());
        row->m_GetPoint =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Point", &root)->AddComponent<eng::GuiLabel>());
    });
    eng::SceneObject* page = eng::SceneObject::Create("History");
    // Hidden until the grid, the template and the empty-list object are set, as in RankerList;
    // showing it further down queues the history request.
    page->SetActive(false);
    auto* history = page->AddComponent<NChallengeHistoryListGui>();
    history->m_Grid =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Battles", page)->AddComponent<eng::GuiGrid>());
    history->m_Child = NObjectTemplate::Find("Resources/Test/NChallengeHistoryObjGui");
    history->m_NoneRankObj = List("Empty");
    m_Server->SetReply("PvpHistoryInfo", R"({"ret_code":0,"pvphistory_list":[
        {"type":1,"gameresult":5,"get_lp_point":-12,"t_nick_name":"z"},null]})");
    page->SetActive(true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    // Reads the grid afresh on each call, so the same lambda serves the filled and the emptied
    // list. Hidden rows are left out, as in GridRows.
    const auto shownRows = [&] {
        std::vector<std::string> texts;
        eng::SceneObject& grid = history->m_Grid.Get()->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (const auto* row = grid.GetChild(i)->GetComponent<NChallengeHistoryObjGui>();
                row && grid.GetChild(i)->ActiveSelf()) {
                texts.push_back(row->m_NickName.Get()->Text() + " " + row->m_GetPoint.Get()->Text());
            }
        }
        return texts;
    };
    // The null entry makes no row. The loss of 12 points keeps its minus sign and is drawn behind
    // a colour tag that the row puts in front of it.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"z(0) [cb0202]-12"}));
    EXPECT_FALSE(history->m_NoneRankObj.Get()->ActiveSelf());
    m_Server->SetReply("PvpHistoryInfo", R"({"ret_code":0,"pvphistory_list":[]})");
    ASSERT_TRUE(Run(m_Session->Process_PvpHistoryInfo()));
    EXPECT_TRUE(shownRows().empty());
    // The empty-list object is the opposite of the rows: off while there is one to show, on again
    // once the answer brings none.
    EXPECT_TRUE(history->m_NoneRankObj.Get()->ActiveSelf());

    auto* season = eng::SceneObject::Create("Season")->AddComponent<NPanelChallengeSeasonRankGui>();
    season->m_Grid = eng::Ref<eng::GuiGrid>(
        eng::SceneObject::Create("SeasonRanks", &season->Owner())->AddComponent<eng::GuiGrid>());
    season->m_Child = NObjectTemplate::Find(kRankRowPath);
    m_Server->SetReply("PvpHallOfFameRankSeasonInfo", R"({"ret_code":0,"rank_list":[
        {"season_number":3,"rank":2,"nick_name":"q","lp_point":5},null,{"season_number":3,"rank":1,"nick_name":"p"}]})");
    // Reload only queues the request for season 3; RunQueue below sends it, and the body check
    // confirms that the season number went along.
    season->Reload(3);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(2);
    ExpectBody("PvpHallOfFameRankSeasonInfo", {"SeasonNumber\":3"}, {});
    // The null is dropped, the rows are sorted by rank although the answer has 2 before 1, and the
    // points missing for "p" read as 0.
    EXPECT_EQ(GridRows(season->m_Grid.Get()->Owner()), (std::vector<std::string>{"1. p(0) 0", "2. q(0) 5"}));
    // SetSeason is static, so its value is not tied to this panel and is put back to 0 by hand.
    NPanelChallengeSeasonRankGui::SetSeason(0);

    // A failed season request closes the panel instead of leaving it empty.
    m_Server->SetReply("PvpHallOfFameRankSeasonInfo", R"({"ret_code":210002})");
    ASSERT_TRUE(Run(m_Session->Process_PvpHallOfFameRankSeasonInfo(4)));
    eng::testing::RunFrames(2);
    EXPECT_EQ(NPanelChallengeSeasonRankGui::sm_Instance.Get(), nullptr);
}

TEST_F(LeagueScreensTest, AFriendlyMatchLeavesItsOpponentSelectedOnTheFriendList) {
    auto* friends = eng::SceneObject::Create("Friends")->AddComponent<NSceneFriendRootGui>();
    // The selection is a static member that outlives the screen, so it is cleared before the
    // request and again at the end; otherwise a value left over could pass the check or reach
    // another test.
    NSceneFriendRootGui::m_SelectUserSeq = 0;
    NetFriendInfo rival;
    // This is 2^53 + 1, the first whole number a double cannot hold. The record carries it as text
    // and the selection as an integer, so a detour through floating point would end in 992 and
    // fail the comparison.
    rival.user_seq = "9007199254740993";
    rival.nick_name = "f";
    m_Server->SetReply("FriendlyMatch", R"({"ret_code":0,"CardList":[]})");
    ASSERT_TRUE(Run(m_Session->Process_FriendlyMatch(rival)));
    EXPECT_EQ(NSceneFriendRootGui::m_SelectUserSeq, 9007199254740993ull);
    eng::World::DestroyImmediate(&friends->Owner());
    NSceneFriendRootGui::m_SelectUserSeq = 0;
}

}  // namespace
