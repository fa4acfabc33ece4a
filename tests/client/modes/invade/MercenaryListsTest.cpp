// The mercenary store's hire list and ranking, their throttled requests, and the widgets that list them: the
// hire list's rows and selection against the stand-in's lenders, the ranking's numbers, colours and visit.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/invade/MercenaryFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

NetMercenaryRankInfo Ranked(std::uint64_t seq, const std::string& nick, std::uint32_t hired,
                            std::uint32_t cardIndex = 1001) {
    NetMercenaryRankInfo info;
    info.user_seq = seq;
    info.nick_name = nick;
    info.hired_cnt = hired;
    info.mercenary_card_index = cardIndex;
    info.mercenary_card_seq = seq * 10;
    return info;
}

// The mercenary's number is derived as in Ranked, so Friend(2) and Ranked(2) both carry card 20
// and describe the same lender. Card index 1001 is one the widgets can list; a test passes 4040
// for a hero that has to be left out.
NetFriendMercenaryInfo Friend(std::uint64_t seq, const std::string& nick, std::uint32_t cardIndex = 1001) {
    NetFriendMercenaryInfo info;
    info.user_seq = seq;
    info.nick_name = nick;
    info.mercenary_card_index = cardIndex;
    info.mercenary_card_seq = seq * 10;
    return info;
}

class MercenaryListsTest : public mercenarytest::MercenaryServerTest {
public:
    // Reads the owners in row order. A row without a widget or without mercenary information
    // becomes "?", so it spoils the comparison instead of being dereferenced or silently passed
    // over.
    static std::vector<std::string> Owners(const NMercenaryDeckInvenGui& list) {
        std::vector<std::string> owners;
        for (const auto& row : list.m_NMercenaryCardGuis) {
            owners.push_back(row.Get() && row.Get()->MercenaryInfo() ? row.Get()->MercenaryInfo()->owner_nickname
                                                                     : "?");
        }
        return owners;
    }
    // Reads the message box through its static label. With no box the result is empty, so a test
    // expecting a notice fails on the comparison and not on a null pointer.
    static std::string Notice() {
        eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        return text ? text->Text() : std::string();
    }
};

TEST_F(MercenaryListsTest, TheHireListPutsTheRankedFirstWithoutOneselfAndListsAFriendOnce) {
    // The player is known by the account number: another player may bear the same nickname.
    const std::string me = m_User->m_NickName();
    // Makes number 1 the player's own, so Friend(1) and Ranked(1) must both vanish even though
    // neither bears the player's nickname, while Ranked(5), which does bear it, stays.
    NConfigManager::SetLastSessionKey("1");
    // The ranked give Bo, Dan and the namesake: number 1 is oneself and the second number 2 is a
    // repeat. Of the friends only Cara is added, since Bo is already listed, "Cara again" repeats
    // number 3 and Self is the player.
    m_Mercenaries->SetHireList({Friend(3, "Cara"), Friend(2, "Bo"), Friend(3, "Cara again"), Friend(1, "Self")},
                               {Ranked(2, "Bo", 9), Ranked(1, "Renamed", 8), Ranked(4, "Dan", 1), Ranked(5, me, 1),
                                Ranked(2, "Bo twice", 1)});
    ASSERT_NE(m_Mercenaries->NetFriendInfos(), nullptr);
    std::vector<std::string> names;
    for (const NetFriendMercenaryInfo& entry : *m_Mercenaries->NetFriendInfos()) {
        names.push_back(entry.nick_name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Dan", me, "Cara"}));

    // Sorted by hires, the largest first: 9, 7, 2, 2. Numbers 1 and 3 tie at 2 and are expected in
    // the order they were given.
    m_Mercenaries->SetRanks({Ranked(1, "a", 2), Ranked(2, "b", 7), Ranked(3, "c", 2), Ranked(4, "d", 9)});
    std::vector<std::uint64_t> order;
    for (const NetMercenaryRankInfo& entry : *m_Mercenaries->RankList()) {
        order.push_back(entry.user_seq);
    }
    EXPECT_EQ(order, (std::vector<std::uint64_t>{4, 2, 1, 3}));
}

TEST_F(MercenaryListsTest, TheListsAreAskedOnlyAfterTheirIntervalUnlessForced) {
    EXPECT_TRUE(m_Mercenaries->Request_FriendMercenaryList(false));
    EXPECT_FALSE(m_Mercenaries->Request_FriendMercenaryList(false)) << "asked moments ago";
    EXPECT_TRUE(m_Mercenaries->Request_FriendMercenaryList(true));
    // The ranking keeps a time of its own, so its first ask passes although the hire list was
    // asked just before.
    EXPECT_TRUE(m_Mercenaries->Request_MercenaryRankInfo(false));
    EXPECT_FALSE(m_Mercenaries->Request_MercenaryRankInfo(false));
    ASSERT_TRUE(RunQueue());
    // The first ask and the forced one make two posts; the refused one in between sent nothing.
    EXPECT_EQ(m_Server->PostCount("FriendMercenaryList"), 2u);
    EXPECT_EQ(m_Server->PostCount("MercenaryRankInfo"), 1u);
    EXPECT_EQ(m_Server->PostCount("MercenaryProfits"), 0u);
    // The interval counts from the last ask.
    m_Mercenaries->DirtyRankTime = NSession::ServerNow().AddSeconds(-31);
    // With the last ask dated 31 seconds back the interval is over, and no force is needed.
    EXPECT_TRUE(m_Mercenaries->Request_MercenaryRankInfo(false));
    // The information answer carries the profits: their interval starts with it.
    EXPECT_TRUE(m_Mercenaries->Request_MercenaryInfo(true));
    // The queue has not run since the information was asked, so the profits are held back from the
    // asking on and not from the arrival of the answer.
    EXPECT_FALSE(m_Mercenaries->Request_MercenaryProfits(false)) << "the information carried them";
    EXPECT_TRUE(m_Mercenaries->Request_MercenaryProfits(true));
    ASSERT_TRUE(RunQueue());

    // The stand-in's lender heads the ranking and the hire list.
    ASSERT_NE(m_Mercenaries->RankList(), nullptr);
    ASSERT_EQ(m_Mercenaries->RankList()->size(), 1u);
    EXPECT_EQ(m_Mercenaries->RankList()->front().mercenary_card_seq, kRivalHero);
    EXPECT_EQ(m_Mercenaries->RankList()->front().hired_cnt, 5u);
    ASSERT_NE(m_Mercenaries->NetFriendInfos(), nullptr);
    ASSERT_EQ(m_Mercenaries->NetFriendInfos()->size(), 1u);
    EXPECT_EQ(m_Mercenaries->NetFriendInfos()->front().nick_name, "Rival");

    // A clear forgets the times and the details; the lists stay until the next answers.
    m_Mercenaries->Clear();
    // The minimum time lies further back than any interval, which is why the unforced ask below
    // passes although the list was asked earlier in this test.
    EXPECT_EQ(m_Mercenaries->DirtyFriendListTime, eng::DateTime::MinValue());
    EXPECT_NE(m_Mercenaries->NetFriendInfos(), nullptr);
    EXPECT_TRUE(m_Mercenaries->Request_FriendMercenaryList(false));
}

TEST_F(MercenaryListsTest, AHireRowFetchesItsMercenaryOnceAndItsClicksToggleTheChoice) {
    NMercenaryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The rows come from the server's answer, so the list can be examined only after the queue has
    // run.
    ASSERT_TRUE(RunQueue());
    NMercenaryDeckInvenGui* list = dialog->m_MercenaryDeckInvenGui.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_NMercenaryCardGuis.size(), 1u);
    NMercenaryCardGui* row = list->m_NMercenaryCardGuis.front().Get();

    // The choice is filled by the answer to this click, so HireSelectInfo is read after the queue
    // has run.
    row->OnClick_SelectMercenary();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("FriendMercenaryInfo"), 1u);
    ASSERT_TRUE(dialog->HireSelectInfo());
    EXPECT_EQ(dialog->HireSelectInfo()->downPayment, 400u);
    ASSERT_TRUE(dialog->HireSelectInfo()->card);
    EXPECT_EQ(dialog->HireSelectInfo()->card->Card_Seq(), kRivalHero);
    EXPECT_TRUE(row->Select());

    // Fetched once: the second click drops the choice without asking.
    row->OnClick_SelectMercenary();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("FriendMercenaryInfo"), 1u);
    EXPECT_FALSE(dialog->HireSelectInfo());
    EXPECT_FALSE(row->Select());

    // A new hire list fetches the details anew.
    EXPECT_TRUE(m_Mercenaries->Request_FriendMercenaryList(true));
    ASSERT_TRUE(RunQueue());
    ASSERT_FALSE(list->m_NMercenaryCardGuis.empty());
    // The row is taken from the list again, because the new answer has redrawn it and the earlier
    // pointer need not be the front row any more.
    list->m_NMercenaryCardGuis.front().Get()->OnClick_SelectMercenary();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("FriendMercenaryInfo"), 2u);
}

TEST_F(MercenaryListsTest, AHeroTheOwnerNoLongerLendsIsRefusedAndNothingIsChosen) {
    NMercenaryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunQueue());
    // Asks for card 777, which the rival does not lend, directly through the session, since no row
    // would offer it. The run itself succeeds; the refusal shows as a notice and as an empty
    // choice.
    ASSERT_TRUE(Run(m_Session->Process_FriendMercenaryInfo(m_Server->FindAccount("league-rival")->userNo, 777)));
    EXPECT_EQ(Notice(), NUtil::Localize("Mercenary_NoneRegistHero"));
    EXPECT_FALSE(dialog->HireSelectInfo());
}

TEST_F(MercenaryListsTest, UnknownHeroesAreLeftOutOfBothListsAndKeepTheirRankNumbers) {
    // The unknown hero 4040 stands in the middle of both lists, so leaving it out differs from
    // cutting the list short at its end.
    m_Mercenaries->SetHireList({Friend(7, "Eve"), Friend(8, "Fay", 4040), Friend(9, "Gus")}, {});
    m_Mercenaries->SetRanks({Ranked(1, "a", 9), Ranked(2, "b", 8, 4040), Ranked(3, "c", 7)});
    // The queue is deliberately not run after opening, so no server answer replaces the lists set
    // above.
    NMercenaryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    NMercenaryDeckInvenGui* hire = dialog->m_MercenaryDeckInvenGui.Get();
    NMercenaryRankInvenGui* rank = dialog->m_NMercenaryRankInvenGui.Get();
    ASSERT_TRUE(hire && rank);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the pooled rows
        hire->UpdateGui();
        rank->UpdateGui();
        EXPECT_EQ(Owners(*hire), (std::vector<std::string>{"Eve", "Gus"}));
        std::vector<int> numbers;
        for (const auto& row : rank->m_NMercenaryRankGuis) {
            numbers.push_back(row.Get()->RankNum());
        }
        // The number is the place in the whole ranking, not the row's index: the third entry fills
        // the second row and still shows 3.
        EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
    }
    // Two children after repeated redraws also show that the unknown hero leaves no empty row
    // behind.
    EXPECT_EQ(hire->m_Grid.Get()->Owner().ChildCount(), 2) << "rows are pooled, not made again";
}

TEST_F(MercenaryListsTest, RankRowsColourTheTopRanksAndRefuseAVisitOfOneself) {
    NConfigManager::SetLastSessionKey("555");
    eng::SceneObject* root = eng::SceneObject::Create("RankRow");
    auto* row = root->AddComponent<NMercenaryRankGui>();
    row->m_Rank = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Rank", root)->AddComponent<eng::GuiLabel>());
    row->m_NickName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Nick", root)->AddComponent<eng::GuiLabel>());
    row->m_TopRankFontSize = 40;
    const eng::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
    const eng::Color silver{0.7f, 0.7f, 0.7f, 1.0f};
    // The number of colours decides how many ranks are special: rank n takes entry n - 1 and the
    // large size. With two colours rank 3 gets the default colour and size 24, and with none even
    // rank 1 does, so the empty list is never indexed.
    struct Case {
        std::vector<eng::Color> top;
        int rank;
        eng::Color color;
        int size;
    } cases[] = {
        {{gold, silver}, 1, gold, 40},
        {{gold, silver}, 2, silver, 40},
        {{gold, silver}, 3, row->m_DefaultRankFontColor, 24},
        {{}, 1, row->m_DefaultRankFontColor, 24},
    };
    // One row serves all the cases in order, so the third also proves that the colour and size of
    // a top rank are taken back.
    for (const Case& c : cases) {
        row->m_TopRankFontColor = c.top;
        row->SetRankInfo(Ranked(7, "[b]Bold[/b]", 3));
        row->SetRankNum(c.rank);
        row->UpdateGui(false);
        EXPECT_EQ(row->m_Rank.Get()->GetColor(), c.color) << c.rank << " of " << c.top.size();
        EXPECT_EQ(row->m_Rank.Get()->FontSize(), c.size) << c.rank << " of " << c.top.size();
    }
    // The nickname's brackets must appear as text and not turn the label bold; the user number
    // follows in parentheses.
    EXPECT_EQ(row->m_NickName.Get()->Text(), eng::GuiLabel::EscapeMarkup("[b]Bold[/b]") + "(7)");

    // Number 555 is the session key set at the start, so this row is the player's own.
    row->SetRankInfo(Ranked(555, "me", 3));
    row->OnClick_Visit();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_VISIT_MYSELF"));
    EXPECT_EQ(NMercenaryDlg::Restore(), NMercenaryDlg::RestoreGui::None);
    ASSERT_TRUE(RunQueue());
    // The queue has run before the count, so a visit that was merely waiting would be seen here.
    EXPECT_EQ(m_Server->PostCount("Visit"), 0u);
}

}  // namespace
