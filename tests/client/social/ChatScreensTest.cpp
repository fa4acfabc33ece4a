// The chat window's groups, tabs and input, the channel window's choices, the two chat popups and the
// notice links.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/packets/social/NetManager.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatGroupGui.h"
#include "client/social/chat/NChatInput.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/chat/NGameChatGui.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "client/social/chat/NPanelChatGMNoticeGui.h"
#include "client/social/chat/NPanelChatSimpleNoticeGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCenterOnChild.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Group = NChatWindowGui::NChatGroup;

// Drives the chat screens from their two ends: lines and notices enter through NChatManager's
// static calls, clicks through the windows' own handlers. The effects are read from the store,
// from the open windows found by their sm_Instance, and from the session when a click changes
// server or stage. Windows are opened from templates and need a frame or more before they can be
// used. The chosen chat type and the channel are static and outlive the objects of a test, so the
// fixture resets both before and after it.
class ChatScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Reset before any window can open, since the window reads the chosen chat type to decide
        // which group it shows.
        NChatWindowGui::sm_SelectChatType = 0;
        NChatManager::Change_Channel(0);
        m_Manager = MakeScreen();
        m_Store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
        // One frame lets the screen and the store start before a test adds lines.
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NChatWindowGui::sm_SelectChatType = 0;
        NChatManager::Change_Channel(0);
        ClientTest::TearDown();
    }
    // The instance is read after a frame has run. It can be null if the window did not come up, so
    // callers check it first.
    NChatWindowGui* OpenWindow() {
        NObjectTemplate::Find(NChatWindowGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return NChatWindowGui::sm_Instance.Get();
    }
    // Shared, because the store keeps the line after the call; tests read it back through
    // ChatDatas() and Tips().
    static std::shared_ptr<tsChatData> Line(NChatType kind, std::string chat) {
        auto line = std::make_shared<tsChatData>();
        line->chat_type = static_cast<std::uint8_t>(kind);
        line->nick_name = "Nick";
        line->chat = std::move(chat);
        return line;
    }
    // Returns -1 for a group that is absent or has no target yet, and 0 for one that is built but
    // empty. A check for exactly 0 therefore also proves that the group is there.
    static int Rows(const eng::Ref<NChatGroupGui>& group) {
        const eng::SceneObject* target = group ? group->Target() : nullptr;
        return target ? target->ChildCount() : -1;
    }
    // Reads the group's own flag, not whether its parents are visible; an absent group counts as
    // not shown.
    static bool Shown(const eng::Ref<NChatGroupGui>& group) { return group && group->Owner().ActiveSelf(); }

    NManagerBase* m_Manager = nullptr;
    NChatManager* m_Store = nullptr;
};

TEST_F(ChatScreensTest, EachLineGoesToTheShownGroupOfItsKindAndAHiddenGroupCatchesUpWhenRebuilt) {
    NChatWindowGui* window = OpenWindow();
    ASSERT_TRUE(window);
    struct Case {
        NChatType kind;
        Group group;
    };
    const Case cases[] = {{NChatType::Normal, Group::Chat}, {NChatType::GainItem, Group::Takes},
                          {NChatType::GainCard, Group::Takes}, {NChatType::Tip, Group::Tip},
                          {NChatType::Notice, Group::Tip}, {NChatType::Guild, Group::Tip}};
    for (const Case& c : cases) {
        EXPECT_EQ(NChatWindowGui::GroupOf(static_cast<std::uint8_t>(c.kind)), c.group);
    }
    // A value outside the table above falls to the tip group as well.
    EXPECT_EQ(NChatWindowGui::GroupOf(9), Group::Tip);
    // The compact layout: the channel group shows, the guild group waits hidden.
    EXPECT_TRUE(Shown(window->m_ShotChatGuis[2]));
    EXPECT_FALSE(Shown(window->m_ShotChatGuis[3]));
    NChatManager::Add_Chat(Line(NChatType::Normal, "hi"), true);
    NChatManager::Add_Chat(Line(NChatType::Guild, "guild"), true);
    EXPECT_EQ(Rows(window->m_ShotChatGuis[2]), 1);
    // 0 and not -1: the guild group has its target, but a hidden group gets no row when a line
    // arrives.
    EXPECT_EQ(Rows(window->m_ShotChatGuis[3]), 0);

    // Only the channel group expanded: a tip reaches no row, and the tip group shows it when rebuilt.
    window->OnClick_Expand(2);
    EXPECT_TRUE(Shown(window->m_ExpandChatGuis[2]));
    EXPECT_FALSE(Shown(window->m_ShotChatGuis[0]));
    NChatManager::Add_Chat(Line(NChatType::Tip, "tip"), false);
    // At most 0 allows both for a group without a target and for an empty one. It covers group 2
    // too, whose "hi" row from before has to be gone.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LE(Rows(window->m_ShotChatGuis[i]), 0) << i;
    }
    // The one row is "hi", rebuilt from the store when the group was expanded; the tip did not
    // join it.
    EXPECT_EQ(Rows(window->m_ExpandChatGuis[2]), 1);
    window->OnClick_CloseExpand();
    // The tip arrived while this group was hidden, so its row can only come from the store, read
    // again on closing.
    EXPECT_EQ(Rows(window->m_ShotChatGuis[0]), 1);
    EXPECT_EQ(Rows(window->m_ExpandChatGuis[2]), 0) << "an expanded group left is emptied";

    // With the gains expanded, switching chats leaves the expanded layout alone.
    window->OnClick_Expand(1);
    // The two numberings differ: chat type 1 is the guild chat, while expand index 1 is the gains
    // group. UpdateChatGroup reads the static choice, so it is set first.
    NChatWindowGui::sm_SelectChatType = 1;
    window->UpdateChatGroup();
    EXPECT_EQ(window->m_ExpandIndex, 1);
    EXPECT_TRUE(Shown(window->m_ExpandChatGuis[1]));
    EXPECT_FALSE(Shown(window->m_ExpandChatGuis[3]));
}

TEST_F(ChatScreensTest, WithoutAGuildTheGuildTabKeepsTheChannelChatAndAsksForNoGuildConnection) {
    // An inventory that has been given no guild. It must exist before the window opens, because
    // the window corrects the chat choice on opening.
    eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    // Present so that IsConnect_Guild() can show that the click started no guild connection.
    auto* net = eng::SceneObject::Create("NetManager")->AddComponent<NetManager>();
    // The guild chat was chosen before the player left the guild: the window opens on the channel chat.
    NChatWindowGui::sm_SelectChatType = 1;
    NChatWindowGui* window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(NChatWindowGui::sm_SelectChatType, 0);
    window->OnClick_ChatGuild();
    EXPECT_EQ(NChatWindowGui::sm_SelectChatType, 0);
    // The toggles have to follow the refused choice: the channel tab stays lit and the guild tab
    // goes back to off.
    EXPECT_TRUE(window->m_ChatTypeToggles[0]->Value());
    EXPECT_FALSE(window->m_ChatTypeToggles[1]->Value());
    EXPECT_FALSE(net->IsConnect_Guild());
    EXPECT_TRUE(Shown(window->m_ShotChatGuis[2]));
    EXPECT_FALSE(Shown(window->m_ShotChatGuis[3]));
}

TEST_F(ChatScreensTest, TheInputSendsUpToFiftyCharactersAndKeepsALineTypedWhileTheChatIsDown) {
    NChatWindowGui* window = OpenWindow();
    ASSERT_TRUE(window);
    eng::GuiInput* field = window->m_Input.Get();
    // The chat logic sits on the same object as the text field, so it is found through the field's
    // owner.
    auto* input = field->Owner().GetComponent<NChatInput>();
    ASSERT_TRUE(input);
    EXPECT_EQ(field->CharacterLimit(), 50);
    struct Case {
        std::string typed;
        std::string sent;
    };
    // 60 letters come back as the first 50. Verification returns what would be sent, and an empty
    // string means that nothing goes out.
    const Case cases[] = {
        {std::string(60, 'a'), std::string(50, 'a')},
        {"   ", "   "},  // blanks go as typed
        {"", ""},
    };
    for (const Case& c : cases) {
        field->SetValue(c.typed);
        EXPECT_EQ(input->Verification(), c.sent);
    }
    // Without a chat connection object the field empties.
    field->SetValue("hello");
    // No NetManager has been created in this test so far, and this half depends on that.
    input->OnSubmit();
    EXPECT_EQ(field->Value(), "");

    // The connection is down: the line stays for another try, and a tip says why.
    eng::SceneObject::Create("NetManager")->AddComponent<NetManager>();
    field->SetValue("hello");
    // Counted beforehand, so the check asks for exactly one new tip whatever the store already
    // held.
    const std::size_t tips = m_Store->Tips().size();
    input->OnSubmit();
    EXPECT_EQ(field->Value(), "hello");
    // Stops the test if no tip was added, so the back() below cannot read an empty list.
    ASSERT_EQ(m_Store->Tips().size(), tips + 1);
    EXPECT_EQ(m_Store->Tips().back()->chat, NUtil::Localize("Message_Chat_NotConnected"));
}

// A developer's line that holds a console word stays on this device, accepted or refused (the refusal's
// reason is a console line); a line without one, or any line of a player, is chat.
TEST_F(ChatScreensTest, AConsoleLineIsNeverChatEvenWhenItsCommandIsRefused) {
    NChatWindowGui* window = OpenWindow();
    ASSERT_TRUE(window);
    eng::GuiInput* field = window->m_Input.Get();
    auto* input = field->Owner().GetComponent<NChatInput>();
    // The user's type decides whether a console word counts, and the cheat manager knows the
    // words, so both must exist before the first Verification.
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    eng::SceneObject::Create("Cheats")->AddComponent<NCheatManager>();
    struct Case {
        UserTypeCode type;
        std::string typed;
        std::string sent;
    };
    // An empty result means the line stays on the device. The console word has to open the line:
    // "see /god" goes out as chat even for QA. The same "/gspeed 0" is held back for QA and sent
    // unchanged for a Normal user.
    const Case cases[] = {
        {UserTypeCode::QA, "/god", ""},
        {UserTypeCode::QA, "/gspeed 0", ""},
        {UserTypeCode::QA, "/inclr 5", ""},
        {UserTypeCode::QA, "see /god", "see /god"},
        {UserTypeCode::QA, "hello", "hello"},
        {UserTypeCode::Normal, "/gspeed 0", "/gspeed 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // One user object serves all cases, so its type is set before each call.
        user->m_UserType = c.type;
        field->SetValue(c.typed);
        EXPECT_EQ(input->Verification(), c.sent);
    }
}

TEST_F(ChatScreensTest, TheChannelWindowAsksTheServerInUseOrMovesToTheServerOfTheChannel) {
    NSession* session = NSession::sm_Session();
    // Three servers with 500 channels each give the 1500 channels expected below.
    session->m_CommunityServerList = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    session->m_ConnectServerIndex = 0;
    session->m_CommunityServerIP = "127.0.0.1";
    // Four different digits, so a wheel that showed another wheel's digit would be noticed.
    NChatManager::Change_Channel(1234);
    auto open = [] {
        NObjectTemplate::Find(NPanelChannelWindow::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NPanelChannelWindow::sm_Instance.Get();
    };
    NPanelChannelWindow* window = open();
    ASSERT_TRUE(window);
    // From thousands down to ones, so channel 1234 must centre 1, 2, 3 and 4 in this order.
    const eng::GuiCenterOnChild* wheels[] = {window->m_0000.Get(), window->m_000.Get(), window->m_00.Get(),
                                             window->m_0.Get()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wheels[i]->CenteredObject()->Name(), std::to_string(i + 1));
    }
    EXPECT_EQ(window->m_lbMaxChatRoom->Text(), eng::TextFormat::Format(NUtil::Localize("Fomat_Chat_MaxChnnel"), 1500));
    // Makes 1 the current channel for the case that chooses the same channel again. The window
    // stays open and is used by the first case.
    NChatManager::Change_Channel(1);

    struct Case {
        std::uint32_t channel;
        std::string box;  // the message box's text; empty: the dialog closed
        std::int32_t serverIndex;
        int selectChannel;
    };
    const std::string over = eng::TextFormat::Format(NUtil::Localize("Fomat_Chat_OverChnnel"), 1500);
    // Valid channels run from 1 to 1500, so 0 and 1501 get the same message. Each server holds
    // 500: 500 is the last on server 0 and 501 the first on server 1. 501 has to come last,
    // because it changes the session that the other cases expect on server 0.
    const Case cases[] = {
        {1501, over, 0, 0},
        {0, over, 0, 0},
        {1, NUtil::Localize("Message_Chat_SameChnnel"), 0, 0},
        {500, "", 0, 0},  // on the server in use: asked there
        {501, "", 1, 501},  // on the next server: the connection moves
    };
    for (const Case& c : cases) {
        // A refused choice leaves the window open and it is used again; an accepted one closes it,
        // so the next case opens a new one.
        window = NPanelChannelWindow::sm_Instance ? NPanelChannelWindow::sm_Instance.Get() : open();
        ASSERT_TRUE(window);
        // Splits the channel into digits: 1501 gives 1501 / 1000 = 1, 501 / 100 = 5, 150 % 10 = 0
        // and 1501 % 10 = 1.
        window->m_0000->CenterOn(std::to_string(c.channel / 1000));
        window->m_000->CenterOn(std::to_string(c.channel % 1000 / 100));
        window->m_00->CenterOn(std::to_string(c.channel / 10 % 10));
        window->m_0->CenterOn(std::to_string(c.channel % 10));
        ASSERT_EQ(window->ChosenChannel(), c.channel);
        // Closes the previous case's box first. The first two cases expect the same text, so a box
        // left open would satisfy the second without a new one.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        window->OnClick_Ok();
        eng::testing::RunFrames(30);  // past the close fade
        if (c.box.empty()) {
            EXPECT_FALSE(NPanelChannelWindow::sm_Instance) << c.channel;
        } else {
            ASSERT_TRUE(NOkMessageBox::sm_ContentText) << c.channel;
            EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), c.box);
            EXPECT_TRUE(NPanelChannelWindow::sm_Instance) << "the dialog stays for another try";
        }
        EXPECT_EQ(session->m_ConnectServerIndex, c.serverIndex) << c.channel;
        // SelectChannel is set only when the connection moves; a channel on the server in use
        // leaves it at 0.
        EXPECT_EQ(session->SelectChannel, c.selectChannel) << c.channel;
    }
    // The address has to move together with the index: entry 1 of the list.
    EXPECT_EQ(session->m_CommunityServerIP, "127.0.0.2");
}

TEST_F(ChatScreensTest, TheShortNoticeShowsTheLatestLineForItsTimeUnlessTheNoticePanelOrWindowIsOpen) {
    NChatManager::Add_Chat(Line(NChatType::Normal, "first"), true);
    NPanelChatSimpleNoticeGui* strip = NPanelChatSimpleNoticeGui::sm_Instance.Get();
    ASSERT_TRUE(strip);
    ASSERT_FLOAT_EQ(strip->m_AutoDestroyTime, 5.0f);
    eng::testing::RunFrames(60);
    NChatManager::Add_Chat(Line(NChatType::Normal, std::string(31, 'x')), true);
    // The pointer from the first line is compared, so a strip that was destroyed and made anew
    // would fail here.
    ASSERT_EQ(NPanelChatSimpleNoticeGui::sm_Instance.Get(), strip) << "one strip, refilled";
    // The strip's copy is cut to 27 and "..."; the store keeps the whole line.
    EXPECT_EQ(strip->m_ChatGui->chat_info.chat, std::string(27, 'x') + "...");
    EXPECT_EQ(m_Store->ChatDatas().back()->chat, std::string(31, 'x'));
    // 290 frames at 60 a second are about 4.8 s after the second line but 5.8 s after the first,
    // so the strip is still there only if the second line restarted its time. The 20 frames that
    // follow make 310, just past 5 s.
    eng::testing::RunFrames(4 * 60 + 50);
    EXPECT_TRUE(NPanelChatSimpleNoticeGui::sm_Instance) << "5 s after the second line, not the first";
    eng::testing::RunFrames(20);
    EXPECT_FALSE(NPanelChatSimpleNoticeGui::sm_Instance);

    struct Cut {
        std::string chat;
        bool limit;
        std::string shown;
    };
    // Exactly 30 characters fit and stay whole; without the limit even 40 are shown uncut.
    const Cut cuts[] = {{std::string(30, 'y'), true, std::string(30, 'y')},
                        {std::string(40, 'z'), false, std::string(40, 'z')}};
    for (const Cut& c : cuts) {
        // The earlier strip has run out, so the first line here opens a new one. It is there at
        // once, as no frame runs before the check.
        NChatManager::Add_Chat(Line(NChatType::Normal, c.chat), c.limit);
        ASSERT_TRUE(NPanelChatSimpleNoticeGui::sm_Instance);
        EXPECT_EQ(NPanelChatSimpleNoticeGui::sm_Instance->m_ChatGui->chat_info.chat, c.shown);
    }

    // While the notice panel shows, lines are stored but not shown in the strip.
    NChatManager::Add_Notice("news", 10, "", "Shop,3");
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NPanelChatGMNoticeGui::sm_Instance);
    NChatManager::Add_Chat(Line(NChatType::Normal, "during"), true);
    // The strip may still be up with the previous line or already gone; either is fine as long as
    // it does not show this line.
    EXPECT_NE(NPanelChatSimpleNoticeGui::sm_Instance ? NPanelChatSimpleNoticeGui::sm_Instance->m_ChatGui->chat_info.chat
                                                     : std::string(),
              "during");
    EXPECT_EQ(m_Store->ChatDatas().back()->chat, "during");
    // The chat window opening removes both popups on the next frame.
    OpenWindow();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NPanelChatSimpleNoticeGui::sm_Instance);
    EXPECT_FALSE(NPanelChatGMNoticeGui::sm_Instance);
}

TEST_F(ChatScreensTest, TheNoticePanelsButtonLeadsToTheLinkedScreenAndItsPage) {
    NSession* session = NSession::sm_Session();
    session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    NChatManager::Add_Notice("news", 10, "", "Shop,3");
    eng::testing::RunFrames(1);
    NPanelChatGMNoticeGui* panel = NPanelChatGMNoticeGui::sm_Instance.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_NoticeLabel->Text(), "news");
    EXPECT_TRUE(panel->m_btnAction->ActiveSelf());
    struct Case {
        std::string page;
        bool button;
        NSceneStage target;
        NSceneSummonShopRootGui::NSalePage tab;
        NShopPage shopPage;
    };
    using Sale = NSceneSummonShopRootGui::NSalePage;
    // The page is a stage name with an optional number after the comma. For SummonShop the number
    // picks the sale tab, so 5 gives HighHero; for Shop it picks the shop page, so 7 gives
    // CardLottery. In "Shop,x" the number cannot be read, yet the stage is still reached, with no
    // page chosen. An empty page has no button and no target.
    const Case cases[] = {
        {"SummonShop,13", true, NSceneStage::SceneStage_SummonShop, Sale::EventLimit, NShopPage::ShopPage_None},
        {"SummonShop,5", true, NSceneStage::SceneStage_SummonShop, Sale::HighHero, NShopPage::ShopPage_None},
        {"Shop,x", true, NSceneStage::SceneStage_Shop, Sale::EventLimit, NShopPage::ShopPage_None},
        {"Shop,7", true, NSceneStage::SceneStage_Shop, Sale::EventLimit, NShopPage::ShopPage_CardLottery},
        {"", false, NSceneStage::SceneStage_None, Sale::EventLimit, NShopPage::ShopPage_None},
    };
    for (const Case& c : cases) {
        // These three values outlive a case. Without the reset, the HighHero tab chosen by the
        // second case would still be set in the Shop cases, which expect EventLimit.
        NSceneSummonShopRootGui::sm_SelectSalePage = Sale::EventLimit;
        NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
        session->SetToSceneStage(NSceneStage::SceneStage_None);
        NChatManager::NNoticeInfo notice{"news", 10.0f, "", c.page};
        panel->m_NoticeInfo = notice;
        // The panel is already open, so the new notice is put in by hand and marked for update
        // before UpdateGui redraws the button.
        panel->m_NeedUpdate = true;
        panel->UpdateGui();
        EXPECT_EQ(panel->m_btnAction->ActiveSelf(), c.button) << c.page;
        // Called even when the button is hidden, to prove that an empty page leads nowhere by
        // itself.
        panel->OnClick_Notice();
        EXPECT_EQ(session->ToSceneStage(), c.target) << c.page;
        EXPECT_EQ(NSceneSummonShopRootGui::sm_SelectSalePage, c.tab) << c.page;
        EXPECT_EQ(NShopInven::Instance().TryShopPage, c.shopPage) << c.page;
    }
    // During a battle the button does nothing.
    NBattleStartHooks::sm_BattleRunningQuery = [] { return true; };
    panel->m_NoticeInfo = NChatManager::NNoticeInfo{"news", 10.0f, "", "Shop,3"};
    panel->OnClick_Notice();
    // The last case above left the target at None, and "Shop,3" would have changed it to the shop,
    // so None here proves that the click was ignored.
    EXPECT_EQ(session->ToSceneStage(), NSceneStage::SceneStage_None);
    // The query is static and would make later tests believe that a battle is running.
    NBattleStartHooks::sm_BattleRunningQuery = nullptr;
}

TEST_F(ChatScreensTest, ANoticeLinkReachesOnlyTheScreensOfTheLobbysMenus) {
    struct Case {
        std::string page;
        NSceneStage target;
    };
    // A name alone is a complete link: "SummonShop" works without a number. A name that matches no
    // stage gives None, the same as a stage that is not allowed.
    const Case cases[] = {
        {"Shop,3", NSceneStage::SceneStage_Shop},
        {"SummonShop", NSceneStage::SceneStage_SummonShop},
        {"Lobby", NSceneStage::SceneStage_Lobby},
        {"Guild", NSceneStage::SceneStage_Guild},
        // Start-up, loading, battle and presentation stages are no place to send a player.
        {"Title", NSceneStage::SceneStage_None},
        {"Patch", NSceneStage::SceneStage_None},
        {"GameLoading", NSceneStage::SceneStage_None},
        {"Game", NSceneStage::SceneStage_None},
        {"SelectServer", NSceneStage::SceneStage_None},
        {"LotteryCard_10", NSceneStage::SceneStage_None},
        {"NoSuchStage", NSceneStage::SceneStage_None},
        {"", NSceneStage::SceneStage_None},
    };
    for (const Case& c : cases) {
        // The target is worked out from the notice's page alone, so no panel or session is set up
        // here.
        const NChatManager::NNoticeInfo notice{"n", 0.0f, "", c.page};
        EXPECT_EQ(notice.GetTargetScene(), c.target) << c.page;
    }
}

}  // namespace

namespace {

TEST_F(ChatScreensTest, TheWindowCarriesTheBattlePartOnItsChannelLabel) {
    NChatWindowGui* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    NGameChatGui* battle = NGameChatGui::sm_NGameChatGui.Get();
    ASSERT_NE(battle, nullptr);
    // The addresses are compared because both components must sit on the very same object, so that
    // closing one hides the other.
    EXPECT_EQ(&battle->Owner(), &window->Owner());
    // One shared label, so the channel that the battle part writes appears in the window.
    EXPECT_EQ(battle->channel_label.Get(), window->m_ChannelLabel.Get());
    NChatManager::Change_Channel(501);
    // The update runs as a task spread over frames, so the label is read only after two of them.
    battle->StartTask(battle->UpdateChatGuiCo());
    eng::testing::RunFrames(2);
    // Searching backwards from position 0 tests for a prefix. The space belongs to it, so 5012
    // would not pass, and the localized text that follows is left open.
    EXPECT_EQ(window->m_ChannelLabel->Text().rfind("501 ", 0), 0u) << window->m_ChannelLabel->Text();
    // Closing only deactivates the object, so the window pointer can still be used on the next
    // line.
    battle->CloseChatGui();
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_TRUE(NGameChatGui::sm_NGameChatGui) << "hidden, kept for the next time";
}

}  // namespace
