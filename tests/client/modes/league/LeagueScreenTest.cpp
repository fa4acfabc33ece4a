// The league screen and its ranking pages: the panel reopened after a trip away, the buttons' refusals and
// confirmations, the kept page, the standing panel's troop icons, and each page's requests, empty texts and
// scroll to the player visited.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRankerListGui.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using Restore = NSceneChallengeRootGui::RestoreGui;

// Creates a named child of the parent with a label on it, enough for a screen to write its text
// into.
eng::Ref<eng::GuiLabel> ScreenLabel(eng::SceneObject& parent, const char* name) {
    return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiLabel>());
}

// Fixture for the league's screens against the test server. The screens keep their restore choice,
// chosen page, visited player and season in static state, so the tear-down has to reset it or one
// test would lead into the next.
class LeagueScreenTest : public modestest::ModeServerTest {
public:
    static constexpr const char* kRowPath = "Resources/Test/LeagueRankRow";

    void SetUp() override {
        ModeServerTest::SetUp();
        // Bare panels under the paths the league screen reopens.
        NObjectTemplate::Register(NPanelChallengeSelectMatchGui::kPath, "UI", [](eng::SceneObject& root) {
            root.AddComponent<NPanelChallengeSelectMatchGui>();
        });
        NObjectTemplate::Register(NPanelChallengeSeasonRankGui::kPath, "UI", [](eng::SceneObject& root) {
            root.AddComponent<NPanelChallengeSeasonRankGui>();
        });
        // A ranking row reduced to its nickname label and a 400 by 100 widget. The height equals
        // the cell height that Page gives its grid.
        NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
            auto* row = root.AddComponent<NChallengeRankObjGui>();
            row->m_NickName = ScreenLabel(root, "Nick");
            root.AddComponent<eng::GuiWidget>()->SetDimensions(400, 100);
        });
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001},
                                  &NCardData::m_CardIndex);
        // The league troop is fetched once here, so the standing panel's test can draw its heroes
        // without a request of its own.
        ASSERT_TRUE(Run(m_Session->Process_TroopsInfo(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)));
    }
    void TearDown() override {
        // These values are static and outlive the screens that set them. They are cleared before
        // the base tear-down.
        NSceneChallengeRootGui::SetRestore(Restore::None);
        NSceneChallengeRootGui::m_SelectRankIndex = 0;
        NSceneChallengeRootGui::m_SelectUserSeq = 0;
        NPanelChallengeSeasonRankGui::SetSeason(0);
        ModeServerTest::TearDown();
    }
    // The league screen, started, with the record's answer in.
    NSceneChallengeRootGui* OpenScreen() {
        eng::SceneObject* root = eng::SceneObject::Create("NSceneChallengeRootGui");
        auto* screen = root->AddComponent<NSceneChallengeRootGui>();
        screen->m_SelectMathPrice = ScreenLabel(*root, "SelectMathPrice");
        screen->m_btnSelectMatch = eng::Ref<eng::GuiButton>(
            eng::SceneObject::Create("btnSelectMatch", root)->AddComponent<eng::GuiButton>());
        // Two toggles stand for the pages; they are numbered from 0 here, while the handler
        // OnToggle_RankPage counts pages from 1.
        for (int i = 0; i < 2; ++i) {
            screen->m_RankToggles.emplace_back(
                eng::SceneObject::Create("Toggle" + std::to_string(i), root)->AddComponent<eng::GuiToggle>());
        }
        // The first frame starts the screen, the queue then delivers the answers to what it asked,
        // and the second frame lets it take them in.
        eng::testing::RunFrames(1);
        // An expectation and not an assertion, since a fatal assertion can only be used in a
        // function returning void.
        EXPECT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
        return screen;
    }
    // A ranking page of that kind: a vertical view of ten 100-high rows.
    NChallengeRankerListGui* Page(RankingsType kind) {
        eng::SceneObject* page = eng::SceneObject::Create("Page");
        // The page is still off when it is returned. A test switches it on through Show or
        // SetActive, or leaves it off and calls the drawing directly.
        page->SetActive(false);
        auto* list = page->AddComponent<NChallengeRankerListGui>();
        list->m_RankingsType = kind;
        eng::SceneObject* view = eng::SceneObject::Create("Scroll", page);
        auto* panel = view->AddComponent<eng::GuiPanel>();
        panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        // The view is 1000 high and a cell 100, so ten rows fit. The scrolling test depends on
        // these numbers.
        panel->SetBaseClipRegion({0.0f, 0.0f, 400.0f, 1000.0f});
        auto* scroll = view->AddComponent<eng::GuiScrollView>();
        scroll->SetMovement(eng::GuiScrollView::Movement::Vertical);
        list->m_Scroll = eng::Ref<eng::GuiScrollView>(scroll);
        auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellHeight(100.0f);
        list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        list->m_Child = NObjectTemplate::Find(kRowPath);
        list->m_lbNoneRank = ScreenLabel(*page, "lbNoneRank");
        list->m_TierGroup = ScreenLabel(*page, "TierGroup");
        return list;
    }
    // Switching the page off first makes each call a new showing, even when the page is already
    // on. The queue is then run so that any request it sends is answered before the last frame.
    void Show(NChallengeRankerListGui& list) {
        list.Owner().SetActive(false);
        list.Owner().SetActive(true);
        eng::testing::RunFrames(1);
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
    }
    // Gives an empty string when no message box is open, so a test can expect "no notice" by
    // comparing with an empty text.
    static std::string Notice() {
        eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        return text ? text->Text() : std::string();
    }
    // Adds up the posts of the five ranking packets, so a caller need not know which packet a kind
    // of page sends. The count covers the whole test so far; callers compare two readings.
    std::size_t Ranking() const {
        std::size_t sent = 0;
        for (const char* packet :
             {"PvpTierRank", "PvpThisWeeklyRank", "PvpFriendRank", "PvpHallOfFameRank", "PvpMyRank"}) {
            sent += m_Server->PostCount(packet);
        }
        return sent;
    }
};

TEST_F(LeagueScreenTest, TheScreenReopensThePanelItWasLeftFromOnce) {
    // The detail panel comes back together with the selection panel beneath it, so its case
    // expects both.
    struct Case {
        Restore restore;
        bool select, detail, season;
    } cases[] = {
        {Restore::None, false, false, false},
        {Restore::SelectMatch, true, false, false},
        {Restore::SelectMatchDetail, true, true, false},
        {Restore::HofDetail, false, false, true},
    };
    for (const Case& c : cases) {
        // The choice has to be set before the screen opens, because the start reads it and puts it
        // back to None.
        NSceneChallengeRootGui::SetRestore(c.restore);
        NSceneChallengeRootGui* screen = OpenScreen();
        EXPECT_EQ(NPanelChallengeSelectMatchGui::sm_Instance.Get() != nullptr, c.select)
            << static_cast<int>(c.restore);
        EXPECT_EQ(NPanelChallengeSelectMatchDetailGui::sm_Instance.Get() != nullptr, c.detail)
            << static_cast<int>(c.restore);
        EXPECT_EQ(NPanelChallengeSeasonRankGui::sm_Instance.Get() != nullptr, c.season)
            << static_cast<int>(c.restore);
        EXPECT_EQ(NSceneChallengeRootGui::Restore(), Restore::None) << "consumed by the start";
        EXPECT_EQ(screen->m_SelectMathPrice.Get()->Text(), "x30");
        // Whatever the case opened is destroyed at once, so that the next case does not find a
        // panel left by this one. Panels that were not opened are null and skipped.
        for (eng::Component* open : std::initializer_list<eng::Component*>{
                 NPanelChallengeSelectMatchGui::sm_Instance.Get(),
                 NPanelChallengeSelectMatchDetailGui::sm_Instance.Get(),
                 NPanelChallengeSeasonRankGui::sm_Instance.Get(), screen}) {
            if (open) {
                eng::World::DestroyImmediate(&open->Owner());
            }
        }
    }
}

TEST_F(LeagueScreenTest, DuringTheSettlementTheButtonsSayWhenItEnds) {
    // The screen is opened before the times are changed, since opening it runs the queue and takes
    // in the record's answer. The values set afterwards are the ones the message reads.
    NSceneChallengeRootGui* screen = OpenScreen();
    NPvpInfo& info = m_League->m_PvpInfo;
    info.m_SeasonStartTime = eng::DateTime(2020, 1, 1, 0, 0, 0);
    // Only hours and minutes reach the message, padded to two digits: 5:03 becomes "05:03". The
    // first time is the season's end and the second the end of the settlement.
    info.m_SeasonEndTime = eng::DateTime(2020, 1, 8, 5, 3, 0);
    info.m_CalculateEndTime = eng::DateTime(2020, 1, 8, 16, 40, 0);
    const std::string expected =
        eng::TextFormat::Format(NUtil::Localize("Message_Challenge_SeasonChkTime"), "05:03", "16:40");
    EXPECT_EQ(screen->CalculateMessage(), expected);
    for (const char* button : {"OnClick_StartChallenge", "OnClick_SelectMatch", "OnClick_PvpSeasonReward"}) {
        // The previous box is closed first, so the notice read below comes from this button and
        // not from the one before.
        NOkMessageBox::CloseMessageBox();
        screen->Owner().SendMessage(button);
        EXPECT_EQ(Notice(), expected) << button;
    }
    // The refusal comes before any request, so the reward button has sent nothing to the server.
    EXPECT_EQ(m_Server->PostCount("PvpSeasonReward"), 0u);
}

TEST_F(LeagueScreenTest, TheSeasonRewardIsAskedForOnceAScreen) {
    eng::SceneObject* managerObject = eng::SceneObject::Create("ChallengeManager");
    managerObject->AddComponent<NChallengeManager>();
    NSceneChallengeRootGui* screen = OpenScreen();
    // The season has to be running here, or the buttons would answer with the settlement message
    // and the cases below would never be reached.
    ASSERT_TRUE(m_League->m_PvpInfo.IsSeason()) << "the stand-in's season runs";
    // Reward id 1 and reward id 0 are refused, each with its own message. The first press with id
    // 5 sends the request; the second press with the same id is refused with the message that id 1
    // gets.
    struct Case {
        std::uint32_t rewardId;
        const char* notice;  // empty: the request goes out
    } cases[] = {{1, "Message_Challenge_0001"},
                 {0, "Message_Challenge_AbsentErr"},
                 {5, ""},
                 {5, "Message_Challenge_0001"}};
    for (const Case& c : cases) {
        NOkMessageBox::CloseMessageBox();
        // The id is written again before each press, so the refusal in the last case cannot be
        // explained by the first answer having changed it.
        m_League->m_PvpInfo.m_SeasonRewardId = c.rewardId;
        screen->OnClick_PvpSeasonReward();
        ASSERT_TRUE(RunQueue());
        // The first character of the key is tested: an empty key expects no box at all.
        EXPECT_EQ(Notice(), *c.notice ? NUtil::Localize(c.notice) : std::string()) << c.rewardId;
    }
    EXPECT_EQ(m_Server->PostCount("PvpSeasonReward"), 1u) << "a second press asks for nothing";
}

TEST_F(LeagueScreenTest, APaidChoiceIsConfirmedInRubiesAfterTheTrophyCapQuestion) {
    NSceneChallengeRootGui* screen = OpenScreen();
    // A player who has not joined the season cannot buy a choice.
    for (bool joined : {false, true}) {
        // The loop ends with the player joined, which is the state the purchases below need.
        m_League->m_PvpInfo.m_SeasonJoin = joined;
        screen->UpdateGuiByPvpInfo();
        EXPECT_EQ(screen->m_btnSelectMatch.Get()->IsEnabled(), joined);
    }
    // At 999998 trophies the price is asked for directly. At 999999, the cap, a yes-or-no question
    // comes first and the price box follows only after yes.
    for (std::uint32_t trophies : {999998u, 999999u}) {
        // Both boxes are closed and a frame is run before each round, so that the instances read
        // below were opened by this press.
        NYNMessageBox::CloseMessageBox();
        NYNRubyMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        m_User->SetTrophy(trophies);
        screen->OnClick_SelectMatch();
        const bool capped = trophies == 999999u;
        EXPECT_EQ(NYNMessageBox::sm_Instance.Get() != nullptr, capped) << trophies;
        EXPECT_EQ(NYNRubyMessageBox::sm_Instance.Get() != nullptr, !capped) << trophies;
        if (capped) {
            NYNMessageBox::sm_Instance.Get()->OnClick_Yes();
            eng::testing::RunFrames(1);
            ASSERT_NE(NYNRubyMessageBox::sm_Instance.Get(), nullptr) << "then the price";
        }
        // Both ways end at the same price, 30 rubies, which the screen also shows on its button as
        // "x30".
        EXPECT_EQ(NYNRubyMessageBox::sm_Instance.Get()->m_TxRuby.Get()->Text(), "30");
    }
}

TEST_F(LeagueScreenTest, ThePageChosenIsKeptUntilTheScreenIsLeftForTheLobby) {
    NSceneChallengeRootGui* screen = OpenScreen();
    // The toggle is set before the handler is called, since the handler stores a page only for a
    // toggle that is on. Page 2 is stored as index 1.
    screen->m_RankToggles[1].Get()->Set(true);
    screen->OnToggle_RankPage(2);
    EXPECT_EQ(NSceneChallengeRootGui::m_SelectRankIndex, 1);
    screen->m_RankToggles[0].Get()->Set(false);
    screen->OnToggle_RankPage(1);
    EXPECT_EQ(NSceneChallengeRootGui::m_SelectRankIndex, 1) << "a toggle turning off chooses nothing";
    // The deck button names the deck as the next stage: the page stays for the return.
    eng::SceneObject::Create("ChallengeManager")->AddComponent<NChallengeManager>();
    eng::testing::RunFrames(1);
    // The next stage is first set to the lobby, so that finding the deck there afterwards shows
    // that the button changed it.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    screen->OnClick_ChangeChallengeDeck();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_ChallengeDeck);
    // The screen decides when it is destroyed whether to keep the page, by looking at the next
    // stage: the deck keeps index 1, the lobby puts it back to 0.
    eng::World::DestroyImmediate(&screen->Owner());
    EXPECT_EQ(NSceneChallengeRootGui::m_SelectRankIndex, 1);
    // Leaving for the lobby forgets it.
    NSceneChallengeRootGui* again = OpenScreen();
    m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    eng::World::DestroyImmediate(&again->Owner());
    EXPECT_EQ(NSceneChallengeRootGui::m_SelectRankIndex, 0);
}

TEST_F(LeagueScreenTest, TheStandingPanelMakesItsHeroIconsOnce) {
    NObjectTemplate::Register("Resources/Test/LeagueHeroIcon", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    auto* panel = eng::SceneObject::Create("NChallengeInfoGui")->AddComponent<NChallengeInfoGui>();
    panel->m_objIcon = NObjectTemplate::Find("Resources/Test/LeagueHeroIcon");
    // Two places for icons, with a hero only in the first slot of the troop. This covers both a
    // filled and an empty slot.
    for (int i = 0; i < 2; ++i) {
        panel->m_wgtIcon.emplace_back(
            eng::SceneObject::Create("wgtIcon" + std::to_string(i), &panel->Owner()));
    }
    // Drawing twice is the point of the test: each place must still hold one icon afterwards, not
    // two.
    for (int draw = 0; draw < 2; ++draw) {
        panel->UpdateGuiByTroopsInfo();
    }
    ASSERT_EQ(panel->m_ChallengeCardInfo.size(), 2u);
    for (const auto& anchor : panel->m_wgtIcon) {
        EXPECT_EQ(anchor.Get()->ChildCount(), 1);
    }
    const NUpdateCardInstInfo* first = panel->m_ChallengeCardInfo[0].Get();
    // The card is dereferenced on the next line, so a missing hero has to stop the test here.
    ASSERT_TRUE(first->Owner().ActiveSelf() && first->Card_Inst());
    EXPECT_EQ(first->Card_Inst()->CardSeq(), kLeagueHeroSeq);
    EXPECT_FALSE(panel->m_ChallengeCardInfo[1].Get()->Owner().ActiveSelf()) << "slot 2 holds no hero";
}

TEST_F(LeagueScreenTest, TheFriendAndHallOfFamePagesAreAskedOnceAndTheOthersEachTime) {
    // Each page is shown twice. A count of 2 means that every showing asks again; a count of 1
    // means that the second showing uses what the first received.
    struct Case {
        RankingsType kind;
        std::size_t sentForTwoShows;
    } cases[] = {{RankingsType::Tier, 2},
                 {RankingsType::High, 2},
                 {RankingsType::Friend, 1},
                 {RankingsType::HOF, 1},
                 {RankingsType::MyRnak, 2}};
    for (const Case& c : cases) {
        NChallengeRankerListGui* page = Page(c.kind);
        // The server's counts run on from case to case, so only the difference belongs to this
        // page.
        const std::size_t before = Ranking();
        Show(*page);
        Show(*page);
        EXPECT_EQ(Ranking() - before, c.sentForTwoShows) << static_cast<int>(c.kind);
    }
}

TEST_F(LeagueScreenTest, TheTierPageStepsThroughTheGroupsBetweenBronzeAndChampion) {
    NChallengeRankerListGui* page = Page(RankingsType::Tier);
    Show(*page);
    EXPECT_EQ(page->m_LastGroup, TierGroup::Brons) << "a player without a group sees bronze";
    // Bronze travels as group 1, so one step up must ask for group 2.
    ExpectBody("PvpTierRank", {"tierGroup\":1"}, {});
    // Taken after the first showing, as the base for the two refusals below: stepping below bronze
    // adds nothing, and the single step up adds one.
    const std::size_t sent = m_Server->PostCount("PvpTierRank");
    page->OnClick_DownTireRankings();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_Challenge_0005"));
    EXPECT_EQ(m_Server->PostCount("PvpTierRank"), sent);
    page->OnClick_UpTireRankings();
    ASSERT_TRUE(RunQueue());
    ExpectBody("PvpTierRank", {"tierGroup\":2"}, {});
    // The group is set directly to the top one instead of stepping through those between, which
    // would send a request for each.
    page->m_LastGroup = TierGroup::Champion;
    NOkMessageBox::CloseMessageBox();
    page->OnClick_UpTireRankings();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_Challenge_0005"));
    // Still just the one request of the step up: at the champion a further step shows the message
    // and sends nothing.
    EXPECT_EQ(m_Server->PostCount("PvpTierRank"), sent + 1);
}

TEST_F(LeagueScreenTest, AnEmptyPageSaysSoInItsKindsWords) {
    struct Case {
        RankingsType kind;
        std::string text;
    } cases[] = {
        {RankingsType::Tier, eng::TextFormat::Format(NUtil::Localize("Pvp_TireRank_NoneRank"),
                                                     NUtil::Localize("TierGroup_None"))},
        {RankingsType::High, NUtil::Localize("Pvp_HighRank_NoneRank")},
        {RankingsType::Friend, ""},
        {RankingsType::HOF, NUtil::Localize("Pvp_HOFRank_NoneRank")},
        {RankingsType::MyRnak, NUtil::Localize("Pvp_MyRank_NoneRank")},
    };
    for (const Case& c : cases) {
        NChallengeRankerListGui* page = Page(c.kind);
        // Drawn directly without being shown, so no ranking has arrived and the list is empty. The
        // page itself is still off, but ActiveSelf reads the label's own switch. The friend page
        // shows its label too, only with an empty text.
        page->UpdateGuiByPvpRankingLists();
        EXPECT_TRUE(page->m_lbNoneRank.Get()->Owner().ActiveSelf()) << static_cast<int>(c.kind);
        EXPECT_EQ(page->m_lbNoneRank.Get()->Text(), c.text) << static_cast<int>(c.kind);
    }
    // With rows the text goes, and the rows are pooled: a second drawing makes none anew.
    std::vector<std::optional<NetPvpRankingInfo>> rows(3);
    // The entries are optional, so each is created by emplace before its rank is set; ranks start
    // at 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].emplace().rank = i + 1;
    }
    // The rows go to the league's record, not to the page; the page made next draws them from
    // there.
    m_League->OnRecv_PvpRankingLists(RankingsType::High, rows);
    NChallengeRankerListGui* page = Page(RankingsType::High);
    page->UpdateGuiByPvpRankingLists();
    page->UpdateGuiByPvpRankingLists();
    EXPECT_FALSE(page->m_lbNoneRank.Get()->Owner().ActiveSelf());
    // Three rows after two drawings; without the pool there would be six.
    EXPECT_EQ(page->m_Grid.Get()->Owner().ChildCount(), 3);
}

TEST_F(LeagueScreenTest, AfterAVisitTheListIsCentredOnceOnThePlayerVisited) {
    OpenScreen();
    // Forty rows are four times what the view holds. The user number is 500 plus the row's index,
    // so user 529 is the row with index 29, ranked 30.
    std::vector<std::optional<NetPvpRankingInfo>> rows(40);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        NetPvpRankingInfo& row = rows[i].emplace();
        row.rank = i + 1;
        row.user_seq = 500 + i;
    }
    m_League->OnRecv_PvpRankingLists(RankingsType::High, rows);
    NChallengeRankerListGui* page = Page(RankingsType::High);
    page->Owner().SetActive(true);
    page->UpdateGuiByPvpRankingLists();
    eng::SceneObject& view = page->m_Scroll.Get()->Owner();
    // The position after a first drawing with no visited player serves as the reference for "not
    // moved".
    const float start = view.LocalPosition().y;
    // Ten rows in view: a row within the first five leaves the list at its start.
    struct Case {
        // User 501 is at index 1, near the top, so the list stays at its start. User 529 is at
        // index 29, which spans 2900 to 3000 in a view 1000 high, so the list must scroll.
        std::uint64_t visited;
        bool moves;
    } cases[] = {{501, false}, {529, true}};
    for (const Case& c : cases) {
        // Set anew for each case, because the drawing sets it back to 0. A later redraw therefore
        // does not pull the list back to the visited player.
        NSceneChallengeRootGui::m_SelectUserSeq = c.visited;
        page->UpdateGuiByPvpRankingLists();
        EXPECT_EQ(view.LocalPosition().y != start, c.moves) << c.visited;
        EXPECT_EQ(NSceneChallengeRootGui::m_SelectUserSeq, 0u) << "used once";
    }

    // The list of one's own ranking centres on one's own row, found by user number: another player may
    // carry one's nickname.
    NSceneChallengeRootGui::m_SelectUserSeq = 520;
    page->UpdateGuiByPvpRankingLists();
    // The position with user 520 centred, at index 20, is kept to compare with the page of one's
    // own ranking.
    const float atRow20 = view.LocalPosition().y;
    // This makes 520 the player's own number, so the own row is index 20. The row at index 25 gets
    // the player's nickname; a search by name would stop there and give another position.
    NConfigManager::SetLastSessionKey("520");
    rows[25]->nick_name = m_User->m_NickName();
    m_League->OnRecv_PvpRankingLists(RankingsType::MyRnak, rows);
    NChallengeRankerListGui* mine = Page(RankingsType::MyRnak);
    mine->Owner().SetActive(true);
    // No row carries 777, as the numbers run from 500 to 539, so the centring below can only come
    // from the player's own number.
    NSceneChallengeRootGui::m_SelectUserSeq = 777;
    mine->UpdateGuiByPvpRankingLists();
    // Both pages come from Page with the same view and cell height, so the same row centred must
    // give the same position.
    EXPECT_FLOAT_EQ(mine->m_Scroll.Get()->Owner().LocalPosition().y, atRow20);
}

}  // namespace
