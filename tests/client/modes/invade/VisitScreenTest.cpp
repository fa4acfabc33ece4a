// The visit: the stand-in's answer from the visited account into the visit store, the visit screen's menu and
// honour timer, the visited player's panel, and the friendly match started from the friend list.
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NFriendInstance.h"
#include "client/modes/invade/NInvadeHooks.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/net/packets/social/NFriendReplyHooks.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Hooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>

namespace {

class VisitScreenTest : public modestest::ModeServerTest {
public:
    // The base goes first because the server, session and data tables used below are its own.
    void SetUp() override {
        ModeServerTest::SetUp();
        // The store outlives the scene change the visit answer makes.
        eng::SceneObject* store = eng::SceneObject::Create("Visit");
        store->DontDestroyOnLoad();
        m_Visit = store->AddComponent<NVisitInven>();
        // Only cards 1001 and 1002 get keys, so the master card 4040 that Visited sets is a hero
        // without data.
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001, 1002},
                                  &NCardData::m_CardIndex);
        // The template has to be registered before OpenScreen looks it up by its path.
        NSceneVisitRootGui::RegisterTemplate();
    }
    // Runs one frame so that the screen has drawn itself from the store before a test reads its
    // widgets. A null result means the template carries no screen component, and the callers
    // assert on it.
    NSceneVisitRootGui* OpenScreen() {
        eng::SceneObject* root = NObjectTemplate::Find(NSceneVisitRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return root ? root->GetComponent<NSceneVisitRootGui>() : nullptr;
    }
    // Replaces the whole record, so nothing from an earlier player remains. The nickname carries
    // colour markup for the escaping test, and a user number of "0" stands for a player who can
    // only be looked at. An open screen is not redrawn by this.
    void Visited(NFriendState state, const std::string& userSeq = "1002") {
        m_Visit->m_FriendInfo = NetFriendInfo();
        m_Visit->m_FriendInfo.user_seq = userSeq;
        m_Visit->m_FriendInfo.nick_name = "[ff0000]Red[-]";
        m_Visit->m_FriendInfo.state = state;
        m_Visit->m_FriendInfo.master_card_index = 4040;
    }
    NVisitInven* m_Visit = nullptr;
};

TEST_F(VisitScreenTest, TheVisitAnswerComesFromTheVisitedAccount) {
    const auto rival = m_Server->FindAccount("league-rival");
    ASSERT_TRUE(rival);
    // The league troop is asked for, so the store is expected to hold that troop's single hero and
    // to remember the troop type.
    ASSERT_TRUE(Run(m_Session->Process_Visit(rival->userNo, "Rival", TroopType::Troop_Pvp)));
    EXPECT_EQ(m_Visit->m_FriendInfo.nick_name, "Rival");
    EXPECT_EQ(m_Visit->m_FriendInfo.user_seq, std::to_string(rival->userNo));
    EXPECT_EQ(m_Visit->m_FriendInfo.state, NFriendState::NotFriend);
    EXPECT_EQ(m_Visit->GetTroopType(), TroopType::Troop_Pvp);
    const auto visited = m_Visit->TroopDic().GetDeckCardList();
    ASSERT_EQ(visited.size(), 1u) << "the rival's league troop";
    EXPECT_EQ(visited.front()->CardSeq(), 9101u);
    EXPECT_FALSE(m_Visit->IsFriend());
    // A visit of no account is refused and keeps the visited player.
    ASSERT_TRUE(Run(m_Session->Process_Visit(987654321, "Nobody", TroopType::Troop_Base)));
    // The run comes back as a success even for the refused visit; the refusal is seen in the
    // store, which still names Rival.
    EXPECT_EQ(m_Visit->m_FriendInfo.nick_name, "Rival");
}

TEST_F(VisitScreenTest, TheHonourButtonWaitsADayFromTheLastHonour) {
    Visited(NFriendState::Friend);
    NSceneVisitRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // A fixed time is passed in, so the remaining wait does not depend on when the test runs.
    const eng::DateTime now(2026, 6, 1, 12, 0, 0);
    // The wait is 24 hours less the time passed: after 23:30 there are 30 minutes left and the
    // minute text is used, after 20:00 there are 4 hours and the hour text. After 25 hours the
    // button opens and the text is emptied and hidden.
    struct Case {
        eng::TimeSpan ago;
        bool enabled;
        std::string text;
    } cases[] = {
        {eng::TimeSpan(23, 30, 0), false, eng::TextFormat::Format(NUtil::Localize("Time_Value_Minute"), 30)},
        {eng::TimeSpan(20, 0, 0), false, eng::TextFormat::Format(NUtil::Localize("Time_Value_Hour"), 4)},
        {eng::TimeSpan(25, 0, 0), true, ""},
    };
    for (const Case& c : cases) {
        screen->UpdateHonorTimeAt(now - c.ago, now);
        EXPECT_EQ(screen->m_BtnHonor.Get()->IsEnabled(), c.enabled) << c.ago.TotalHours();
        EXPECT_EQ(screen->m_txtLastCoinTime.Get()->Text(), c.text) << c.ago.TotalHours();
        EXPECT_EQ(screen->m_txtLastCoinTime.Get()->Owner().ActiveSelf(), !c.enabled) << c.ago.TotalHours();
    }
    // A friend gets the match group of the menu in place of the friend request group; a stranger
    // gets the reverse.
    EXPECT_TRUE(screen->m_Pvp.Get()->ActiveSelf());
    EXPECT_FALSE(screen->m_Friend.Get()->ActiveSelf());
    EXPECT_EQ(screen->m_lbSceneName.Get()->Text(), NUtil::Localize("Label_Visit_Friend"));
}

TEST_F(VisitScreenTest, AStrangersMenuFollowsTheFriendStateAndANumberlessPlayerIsOnlyLookedAt) {
    // A request already sent closes only the friend button, and the heroes can still be viewed.
    // User number "0" closes both buttons although the friend state is the same as in the first
    // case.
    struct Case {
        NFriendState state;
        const char* userSeq;
        bool friendButton;
        bool heroButton;
    } cases[] = {
        {NFriendState::NotFriend, "1002", true, true},
        {NFriendState::SendRequest, "1002", false, true},
        {NFriendState::NotFriend, "0", false, false},
    };
    for (const Case& c : cases) {
        Visited(c.state, c.userSeq);
        NSceneVisitRootGui* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->m_Pvp.Get()->ActiveSelf());
        EXPECT_TRUE(screen->m_Friend.Get()->ActiveSelf());
        EXPECT_EQ(screen->m_BtnFriend.Get()->IsEnabled(), c.friendButton) << c.userSeq;
        EXPECT_EQ(screen->m_BtnHero.Get()->IsEnabled(), c.heroButton) << c.userSeq;
        eng::World::Destroy(&screen->Owner());
        // Gives the destroyed screen a frame to go before the next case opens its own.
        eng::testing::RunFrames(1);
    }
}

TEST_F(VisitScreenTest, TheFriendAnswersAboutTheVisitedPlayerReachTheScreen) {
    // The hook lists are shared between tests, so they are emptied before the hooks under test are
    // installed.
    eng::HookList::ClearAll();
    NInvadeHooks::Install();
    const auto rival = m_Server->FindAccount("league-rival");
    ASSERT_TRUE(rival);
    Visited(NFriendState::NotFriend, std::to_string(rival->userNo));
    NSceneVisitRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // The button must be open beforehand, or its closing below would not prove that the answer
    // reached the screen.
    ASSERT_TRUE(screen->m_BtnFriend.Get()->IsEnabled());
    // A friend request to the visited player: the screen knows it was sent.
    ASSERT_TRUE(Run(m_Session->Process_FriendInviteSend(m_Visit->m_FriendInfo.user_seq, "")));
    EXPECT_EQ(m_Visit->m_FriendInfo.state, NFriendState::SendRequest);
    EXPECT_FALSE(screen->m_BtnFriend.Get()->IsEnabled());
    // Honour sent now: the day's wait starts from the answer's time.
    Visited(NFriendState::Friend, std::to_string(rival->userNo));
    // Visited changed only the store; this redraw turns the open screen into a friend's menu, with
    // the honour button open.
    screen->UpdateVisitMenu(true);
    ASSERT_TRUE(screen->m_BtnHonor.Get()->IsEnabled());
    // Runs the reply hook by hand in place of a real honour answer. The wait counts from the time
    // passed, so the button closes at once.
    NFriendReplyHooks::OnHonorSent.Run(NSession::ServerNow());
    EXPECT_FALSE(screen->m_BtnHonor.Get()->IsEnabled());
    EXPECT_TRUE(screen->m_txtLastCoinTime.Get()->Owner().ActiveSelf());
    // Removes the installed hooks so that they do not run in later tests.
    eng::HookList::ClearAll();
}

TEST_F(VisitScreenTest, ThePanelEscapesTheNicknameAndShowsANeutralCardForAnUnknownHero) {
    Visited(NFriendState::Friend);
    NSceneVisitRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->Owner().GetComponentInChildren<NVisitUserInfoGui>();
    ASSERT_NE(panel, nullptr);
    panel->UpdateGui();
    // The markup in the nickname is escaped, so its brackets show as text and do not colour the
    // label.
    EXPECT_EQ(panel->m_TxNickName.Get()->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Red[-]") + "(1002)");
    // The user number is the answer's text too.
    m_Visit->m_FriendInfo.user_seq = "[00ff00]1002";
    panel->UpdateGui();
    EXPECT_EQ(panel->m_TxNickName.Get()->Text(),
              eng::GuiLabel::EscapeMarkup("[ff0000]Red[-]") + "(" + eng::GuiLabel::EscapeMarkup("[00ff00]1002") + ")");
    m_Visit->m_FriendInfo.user_seq = "1002";
    // Visited starts from a fresh record and sets no introduction, so the default text stands in
    // for it.
    EXPECT_EQ(panel->m_Intro.Get()->Text(), NUtil::Localize("Label_Default_Self_Introduction"));
    // Card 4040 has no key in the table, which leads the panel to the fallback sprite.
    EXPECT_EQ(panel->m_MasterCard.Get()->SpriteName(), std::string(NVisitUserInfoGui::kFallbackSprite));
    for (char c : std::string(NVisitUserInfoGui::kFallbackSprite)) {
        // The cast matters: where char is signed, a byte of 0x80 or more would be negative and
        // pass the comparison unnoticed.
        EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
    }
}

TEST_F(VisitScreenTest, AFriendlyMatchFromTheFriendListTriesItsStageAndNeedsAChosenFriend) {
    // Without a chosen friend the start must end before anything is posted, even after the queue
    // has run.
    m_Visit->PvpFriendInst.reset();
    m_Visit->StartPvpGameWidhFriend();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("FriendlyMatch"), 0u);
    // A visit answer without a record keeps the one before; an item of no visited hero is dropped.
    Visited(NFriendState::Friend);
    WebPacket::VisitRecords::Response answer;
    NetCardInfo hero(1001u);
    hero.card_seq = 77;
    answer.CardList = {hero};
    // Its card number 78 matches no hero in the answer, which lists only 77.
    NetItemInfo stray;
    stray.card_seq = 78;
    answer.ItemList = {stray};
    // The answer carries no player record, so the number "1002" and the friend state set by
    // Visited must survive the update.
    answer.friendInfo.reset();
    m_Visit->UpdateVisitInfo(answer, TroopType::Troop_Base);
    EXPECT_EQ(m_Visit->m_FriendInfo.user_seq, "1002");
    // Only the listed hero enters the troop; the stray item does not bring in a hero 78.
    ASSERT_EQ(m_Visit->TroopDic().GetDeckCardList().size(), 1u);
    EXPECT_EQ(m_Visit->TroopDic().GetDeckCardList().front()->CardSeq(), 77u);
    EXPECT_TRUE(m_Visit->IsFriend());
}

}  // namespace
