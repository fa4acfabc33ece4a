// The friend screen: a row per player of each list with its relation's buttons, names and introductions
// shown as plain text, rows kept across redraws, the new-request marks, the search's empty field, honour to
// all with nobody to honour; and the introduction dialog's refusals.
#include "client/gui/NManagerBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/social/NFriendInven.h"
#include "client/social/friends/NFriendInfoBaseGui.h"
#include "client/social/friends/NPanelSelfIntroductionDlg.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>

namespace {

// Opens the friend screen and the letter, user information and battle-ready dialogs on a test
// server, calls their click handlers and checks rows, labels and the requests that went out. Lists
// are filled by Add or by a search the server answers. To show that nothing was asked, a test
// notes the number of requests, acts, lets RunQueue finish and compares the number again. Where a
// screen is involved the number is noted after it has opened, so that requests made on opening do
// not count.
class FriendScreenTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("FriendStores");
        stores->DontDestroyOnLoad();
        m_Friends = stores->AddComponent<NFriendInven>();
    }
    // Pushes the screen and lets it run before handing it out. The wait condition is never true,
    // so the wait runs to its limit of 2. The result is null when the push gave no object, which
    // the callers test first.
    NSceneFriendRootGui* OpenScreen() {
        eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
            NSceneFriendRootGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        RunPaced([] { return false; }, 2);
        return object ? object->GetComponent<NSceneFriendRootGui>() : nullptr;
    }
    // Writes straight into the store and sends no packet. When a screen is already open, the tests
    // call UpdaeFriendList afterwards to have the new entry drawn.
    void Add(FriendListType type, const std::string& seq, const std::string& nick,
             const std::string& intro = "") {
        NetFriendInfo info;
        info.user_seq = seq;
        info.nick_name = nick;
        info.self_introduction = intro;
        m_Friends->AddFriendInst(&info, type);
    }
    // An unset label gives a marker text, so a missing label fails the comparison with a readable
    // message and is not dereferenced.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "<none>"; }

    NFriendInven* m_Friends = nullptr;
};

// Puts one player in each list, with markup in the friend's name and introduction, then goes
// through the life of a row: shown, hidden when its list is emptied, and used again for another
// player.
TEST_F(FriendScreenTest, EachListShowsItsPlayersWithTheirRelationsButtons) {
    Add(FriendListType::GameFriend, "11", "[ff0000]Red[-]", "Hi [b]all[/b]");
    Add(FriendListType::RequestRecv, "12", "Asker");
    Add(FriendListType::RequestSend, "13", "Asked");
    Add(FriendListType::Recommend, "14", "Stranger");
    NSceneFriendRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    struct Case {
        FriendListType type;
        const char* button;
        const char* other;  // a button the row must not have
    };
    // Each row is checked for a button of its own relation and against one that belongs to
    // another, so a row that simply carried all the buttons would fail.
    const Case cases[] = {{FriendListType::GameFriend, "Btn_Honor", "Btn_Accept"},
                          {FriendListType::RequestRecv, "Btn_Accept", "Btn_Honor"},
                          {FriendListType::RequestSend, "Btn_Cancel", "Btn_Invite"},
                          {FriendListType::Recommend, "Btn_Invite", "Btn_Delete"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.type));
        // Has to stop the test when there is no row, since the next line takes the first one.
        ASSERT_EQ(screen->Rows(c.type).size(), 1u);
        eng::SceneObject& row = screen->Rows(c.type)[0]->Owner();
        EXPECT_NE(row.FindChild(c.button), nullptr);
        EXPECT_EQ(row.FindChild(c.other), nullptr);
    }
    const NFriendInfoBaseGui* own = screen->Rows(FriendListType::GameFriend)[0];
    // The expected text is the escaped form, so the brackets a player typed are shown as
    // characters and do not colour the row.
    EXPECT_EQ(Text(own->m_TxName), eng::GuiLabel::EscapeMarkup("[ff0000]Red[-]"));
    EXPECT_EQ(Text(own->m_TxIntroduction), eng::GuiLabel::EscapeMarkup("Hi [b]all[/b]"));
    // Mark 0 follows the received requests: the entry of "Asker" lights it, and the emptied list
    // below puts it out.
    EXPECT_TRUE(screen->m_NewMarks[0]->ActiveSelf()) << "a request waits";

    // A redraw keeps the rows: a shorter list hides the rest, a longer one reuses them first.
    NFriendInfoBaseGui* first = screen->Rows(FriendListType::RequestRecv)[0];
    // The store's list is emptied directly, without a packet, so the redraw has to be called by
    // hand.
    m_Friends->m_RequestRecvFriendDictionary.clear();
    screen->UpdaeFriendList(FriendListType::RequestRecv);
    // The row is hidden and not destroyed, which is why the pointer can still be used here and in
    // the comparison further down.
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_NewMarks[0]->ActiveSelf());
    Add(FriendListType::RequestRecv, "15", "Again");
    Add(FriendListType::RequestRecv, "16", "More");
    screen->UpdaeFriendList(FriendListType::RequestRecv);
    // Two players after one: the hidden row is taken again for the first and one more is made for
    // the second.
    ASSERT_EQ(screen->Rows(FriendListType::RequestRecv).size(), 2u);
    EXPECT_EQ(screen->Rows(FriendListType::RequestRecv)[0], first);
    // The row used again must show its new player, "Again", and no longer "Asker".
    EXPECT_EQ(Text(first->m_TxName), "Again");
}

// Starts from empty lists and an empty search field, so both clicks have nothing to act on. The
// second half then does a real search and invite on the same screen, which shows that the silence
// before was not due to dead buttons.
TEST_F(FriendScreenTest, AnEmptySearchAndHonourWithNobodyReadyAskNothing) {
    NSceneFriendRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    const std::size_t before = m_Server->Requests().size();
    screen->OnClick_FriendSearch();
    screen->OnClick_AllSendHonor();
    // Lets queued requests go out before the count is compared; without this, one still waiting in
    // the queue would be missed.
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), before);
    screen->m_InputSearch->SetValue("Rival");
    screen->OnClick_FriendSearch();
    RunQueue();
    ASSERT_EQ(m_Friends->m_RecommendFriendDictionary.size(), 1u);
    ASSERT_EQ(screen->Rows(FriendListType::Recommend).size(), 1u);
    EXPECT_EQ(Text(screen->Rows(FriendListType::Recommend)[0]->m_TxName), "Rival");
    // The row's invite asks the player; the entry moves to the sent list on screen.
    screen->Rows(FriendListType::Recommend)[0]->OnClick_Invite();
    RunQueue();
    ASSERT_EQ(screen->Rows(FriendListType::RequestSend).size(), 1u);
    EXPECT_TRUE(screen->Rows(FriendListType::RequestSend)[0]->Owner().ActiveSelf());
    // The row stays in the list of rows after its player has moved, only hidden, so index 0 can
    // still be read.
    EXPECT_FALSE(screen->Rows(FriendListType::Recommend)[0]->Owner().ActiveSelf());
}

// The friend limits are judged on the player's own lists before anything is asked, as the server judges
// them: at 100 friends neither a request nor an accept goes out; one fewer lets the request through.
TEST_F(FriendScreenTest, ARequestOrAnAcceptPastTheFriendLimitAsksNothing) {
    // The friends get the numbers 100 to 199, which keeps them apart from players 12 and 14 below.
    for (int i = 0; i < 100; ++i) {
        Add(FriendListType::GameFriend, std::to_string(100 + i), "Friend " + std::to_string(i));
    }
    Add(FriendListType::RequestRecv, "12", "Asker");
    Add(FriendListType::Recommend, "14", "Stranger");
    NSceneFriendRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Taken after the screen has opened and before the two clicks, so the comparison covers just
    // those clicks.
    const std::size_t before = m_Server->Requests().size();
    screen->Rows(FriendListType::Recommend)[0]->OnClick_Invite();
    screen->Rows(FriendListType::RequestRecv)[0]->OnClick_Accept();
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), before);
    // Asks the store for its reason directly, so the silence is tied to the full friend list and
    // not to some other refusal.
    EXPECT_EQ(m_Friends->InviteRefusal(), WebResultCode::ERROR_FRIEND_MY_FRIEND_LIST_MAX);
    // Leaves 99 friends. The screen is not redrawn, so the next click has to judge the store as it
    // is at that moment.
    m_Friends->m_GameFriendDictionary.pop_back();
    screen->Rows(FriendListType::Recommend)[0]->OnClick_Invite();
    RunQueue();
    EXPECT_EQ(LastPosted("FriendInviteSend").empty(), false);
}

// Needs no fixture, since Refusal is a static check that works on the text alone. It returns the
// message to show, and an empty message means that the text may be sent.
TEST(SelfIntroductionTest, TheDialogRefusesEmptyShortLongTexts) {
    struct Case {
        std::string text;
        bool sent;
    };
    // The limits are tested from both sides: 2 and 64 characters go out, 1 and 65 are refused, and
    // so is no text at all.
    const Case cases[] = {
        {"", false}, {"a", false}, {"ab", true}, {std::string(64, 'x'), true}, {std::string(65, 'x'), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelSelfIntroductionDlg::Refusal(c.text).empty(), c.sent) << c.text.size();
    }
    EXPECT_NE(NPanelSelfIntroductionDlg::Refusal("a").find("64"), std::string::npos)
        << "the length message names the most";
}

}  // namespace

#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/social/post/NPostSendMessage.h"
#include "client/social/post/NPostSendSelect.h"

namespace {

// Follows a letter from the choice of the receiver to the sent packet: a search gives the only
// row, selecting it opens the composer with that name, and the composer must survive a refused
// empty letter and close after a real one.
TEST_F(FriendScreenTest, ALetterGoesToThePlayerChosenFromTheRecipients) {
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NPostSendSelect::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    NPostSendSelect* select = object->GetComponent<NPostSendSelect>();
    RunPaced([] { return false; }, 2);
    // No friend is held, so the dialog starts without rows and the one found later can only come
    // from the search.
    EXPECT_EQ(select->RowCount(), 0u);
    select->m_InputSearch->SetValue("Rival");
    select->OnClick_FriendSearch();
    RunQueue();
    ASSERT_EQ(select->RowCount(), 1u);
    // Row objects are numbered from 1, while Select counts from 0: Receiver[1] is the row that
    // Select(0) picks.
    ASSERT_NE(object->FindChild("ReceiverGrid/Receiver[1]/Btn_Select"), nullptr);
    select->Select(0);
    RunPaced([] { return false; }, 2);
    NPostSendMessage* composer = NPostSendMessage::sm_Instance.Get();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->m_TxReceiver->Text(), "Rival");

    const std::size_t before = m_Server->Requests().size();
    composer->OnClick_Send();
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), before) << "an empty letter is refused";
    // The composer has to stay open after the refusal, as the rest of the test writes into the
    // same one.
    ASSERT_TRUE(NPostSendMessage::sm_Instance.Get());
    // The field takes a letter's PostMessageMax characters and no more.
    composer->m_Input->SetValue(std::string(100, 'a'));
    // Of the 100 characters given, 80 stay: a text that is too long is cut and not refused as a
    // whole.
    EXPECT_EQ(composer->m_Input->Value(), std::string(80, 'a'));
    composer->m_Input->SetValue("See you at the arena");
    composer->OnClick_Send();
    RunQueue();
    EXPECT_NE(LastPosted("PostSend").find("See you at the arena"), std::string::npos);
    // Closing takes some steps after the reply, so the instance is looked at only after this wait.
    RunPaced([] { return false; }, 30);
    EXPECT_FALSE(NPostSendMessage::sm_Instance.Get()) << "the composer closes once sent";
}

// Goes through both states of the guild group: with no members held it asks the server and shows
// no rows, and once members are held it draws them without asking.
TEST_F(FriendScreenTest, TheGuildGroupListsTheOtherMembersAndAsksForTheListWhileNoneIsHeld) {
    auto* guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
    // Has to be the same number as in the guild info and in the member push below, so that all
    // three speak of one guild.
    guilds->m_GuildSeq = 9;
    NetGuildInfo info;
    info.guild_seq = 9;
    info.guild_name = "Alpha";
    guilds->Push_GuildInfo(info);
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NPostSendSelect::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    NPostSendSelect* select = object->GetComponent<NPostSendSelect>();
    RunPaced([] { return false; }, 2);
    const std::size_t before = m_Server->Requests().size();
    select->OnClick_GuildGroup();
    RunQueue();
    EXPECT_EQ(select->ShownGroup(), NPostSendSelect::Group::Guild);
    std::vector<std::string> asked;
    // Starts at the old count, so only the packets caused by the click are collected, in the order
    // they were sent.
    for (std::size_t i = before; i < m_Server->Requests().size(); ++i) {
        asked.push_back(m_Server->Requests()[i].packet);
    }
    // The whole sequence is compared, so a further request or another order would fail as well.
    EXPECT_EQ(asked, (std::vector<std::string>{"GuildInfo", "GuildMemberList"}));
    EXPECT_EQ(select->RowCount(), 0u);

    // The member list came: the player (by user number, whatever the nickname) is no recipient.
    NetGuildMemberInfo me;
    me.user_seq = m_User->UserSeq();
    me.user_nickname = "Bea";
    NetGuildMemberInfo other;
    // Another number under the same nickname: a filter by name would drop both members or keep
    // both, while one by number leaves exactly this one.
    other.user_seq = me.user_seq + 1;
    other.user_nickname = "Bea";
    other.master_card_index = 1002;
    guilds->Push_GuildMembers(9, {me, other});
    // The push only fills the store; this announcement makes the open dialog draw its rows again.
    NGuildReplyHooks::Redraw(NGuildRedraw::Members);
    ASSERT_EQ(select->RowCount(), 1u);
    select->Select(0);
    RunPaced([] { return false; }, 2);
    NPostSendMessage* composer = NPostSendMessage::sm_Instance.Get();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->m_TxReceiver->Text(), "Bea");
    // Noted when the members are held, so that a redraw which asks for them again would raise the
    // count.
    const std::size_t held = m_Server->Requests().size();
    select->UpdateGuiFrame();
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), held) << "a held member list is drawn, not asked again";
}

}  // namespace

#include "client/social/friends/NUserInfoDlg.h"

namespace {

// Begins with a dialog that was given no player, where the click must do nothing, then shows the
// rival and expects the invite to carry that player's number.
TEST_F(FriendScreenTest, TheUserInfoDialogAsksTheShownPlayerByNumberAndNickname) {
    eng::SceneObject* object = eng::SceneObject::Create("NUserInfoDlg");
    NUserInfoDlg* dialog = object->AddComponent<NUserInfoDlg>();
    const std::size_t before = m_Server->Requests().size();
    dialog->OnClick_FriendReq();
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), before) << "nobody shown, nothing asked";
    // The rival's account number, as the search answers it.
    ASSERT_TRUE(Run(m_Session->Process_FriendSearch("Rival")));
    ASSERT_EQ(m_Friends->m_RecommendFriendDictionary.size(), 1u);
    // The number is copied out before the list is cleared on the next line.
    const std::uint64_t rival = m_Friends->m_RecommendFriendDictionary[0]->Seq();
    // Without a recommended entry the invite has nothing to move, so the sent list must still be
    // empty after a successful request.
    m_Friends->m_RecommendFriendDictionary.clear();
    dialog->SetUser(rival, "Rival", "");
    dialog->OnClick_FriendReq();
    RunQueue();
    // The expected text has no quote after the colon, so friend_seq has to be sent as a number.
    ExpectBody("FriendInviteSend", {"friend_seq\":" + std::to_string(rival)}, {});
    EXPECT_TRUE(m_Friends->m_RequestSendFriendDictionary.empty()) << "only a recommended entry moves lists";
}

}  // namespace

#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/model/modes/NVisitInven.h"
#include "client/social/chat/NChatMessengerFormGui.h"
#include "client/social/friends/NFriendInfoBaseGui.h"

namespace {

// A chat sender's name opens the information dialog on that player (the nickname as plain text), whose visit
// asks for the player's base troop; a friend row visits the friend's match troop.
TEST_F(FriendScreenTest, TheSendersDialogAndAFriendsRowVisitThePlayer) {
    // The opener is a static hook that something else has to set, so it is tested before it is
    // called.
    ASSERT_TRUE(NChatMessengerFormGui::sm_OpenUserInfo);
    NChatMessengerFormGui::sm_OpenUserInfo(77, "[b]Bold[/b]");
    NUserInfoDlg* dialog = NUserInfoDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    // The number is added after the escaped nickname, which keeps it readable whatever brackets
    // the name contains.
    EXPECT_EQ(dialog->m_TxNickName->Text(), eng::GuiLabel::EscapeMarkup("[b]Bold[/b]") + "(77)");
    // A bare success is enough here, as only the requests are checked and not what the visit would
    // show.
    m_Server->SetReply("Visit", R"({"ret_code":0})");
    dialog->OnClick_Visit();
    RunQueue();
    // Here the player's number is expected in quotes, as text, while the troop type is a plain
    // number.
    ExpectBody(
        "Visit",
        {"user_seq\":\"77\"", "troop_type\":" + std::to_string(static_cast<int>(TroopType::Troop_Base))}, {});

    Add(FriendListType::GameFriend, "88", "Pal");
    NFriendInfoBaseGui* row = eng::SceneObject::Create("Row")->AddComponent<NFriendInfoBaseGui>();
    // The row stands on a bare object and not in a screen, so it has to be given its player before
    // the click.
    row->SetFriend(FriendListType::GameFriend, m_Friends->m_GameFriendDictionary[0]);
    row->OnClick_Visit();
    RunQueue();
    // The same packet as above with another troop type: the dialog asks for Troop_Base and the
    // friend's row for Troop_Pvp.
    ExpectBody(
        "Visit",
        {"user_seq\":\"88\"", "troop_type\":" + std::to_string(static_cast<int>(TroopType::Troop_Pvp))}, {});
}

// A friendly match keeps the friend for the battle and opens the battle-ready panel with the match's
// captions.
TEST_F(FriendScreenTest, AFriendlyMatchKeepsTheFriendAndOpensTheBattleReadyPanel) {
    // Takes the visit store that is already there and makes one only when none is, so the click
    // and the checks use the same object.
    NVisitInven* visit = NVisitInven::sm_Instance.Get();
    if (!visit) {
        visit = eng::SceneObject::Create("Visit")->AddComponent<NVisitInven>();
    }
    Add(FriendListType::GameFriend, "88", "Pal");
    NFriendInfoBaseGui* row = eng::SceneObject::Create("Row")->AddComponent<NFriendInfoBaseGui>();
    row->SetFriend(FriendListType::GameFriend, m_Friends->m_GameFriendDictionary[0]);
    row->OnClick_Pvp();
    // Has to stop the test when no friend was kept, since the next lines read its fields.
    ASSERT_TRUE(visit->PvpFriendInst);
    EXPECT_EQ(visit->PvpFriendInst->friend_id, "88");
    EXPECT_EQ(visit->PvpFriendInst->friend_name, "Pal");
    // The captions are read before any step runs, so the click itself must have set them; the
    // panel is looked for only after the wait below.
    EXPECT_EQ(NPanelGameReadyGui::sm_titleName, NUtil::Localize("Label_Challenge_Ready"));
    EXPECT_EQ(NPanelGameReadyGui::sm_troopName, NUtil::Localize("Label_Challenge_Mode"));
    RunPaced([] { return false; }, 2);
    EXPECT_TRUE(NPanelGameReadyGui::sm_Instance) << "the panel is pushed";
    // Clearing must let go of the kept friend, or a later battle would still find the one from
    // this match.
    visit->Clear();
    EXPECT_FALSE(visit->PvpFriendInst);
}

}  // namespace
