// The lobby toasts: their half-second queue, the five stacking slots, the tap to a mode, and the notice
// store's page lists with their hide-for-today marks.
#include "client/base/NSceneStage.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/session/NSession.h"
#include "client/social/notices/NNotifyObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = NNotifyInven::NNotifyType;

// Raises toasts in two ways: AddNotify puts them in the timed queue, while _AddNotify shows them
// at once, for cases about slots, texts and closing. The store keeps the number of toasts on
// screen and the next free slot, and the cases compare these with the toast objects found in the
// world. The page cases feed OnRecvNoticeInfo instead and read the resulting lists together with
// the marks in the settings.
class LobbyToastTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The hide-for-today marks live in the main settings, which outlast a test, so they are
        // wiped before the store is made and again in TearDown.
        eng::Settings::Main().DeleteAll();
        m_Manager = MakeScreen();
        m_Store = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        eng::Settings::Main().DeleteAll();
        ClientTest::TearDown();
    }
    // Collects the toasts afresh from the world. The cases with several toasts sort the slots or
    // look for one, and so do not depend on the order found here.
    static std::vector<NNotifyObjGui*> Toasts() {
        return eng::World::Get().FindObjectsOfType<NNotifyObjGui>(true);
    }
    // Steps a fixed 0.1 s at a time: the queue counts unscaled time.
    static void Run(float seconds) {
        // The added half rounds to the nearest frame: 0.4 s gives 4.5, cut to 4 frames. Without it
        // a product just under a whole number would lose a frame.
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds * 10.0f + 0.5f), 0.1f);
    }

    NManagerBase* m_Manager = nullptr;
    NNotifyInven* m_Store = nullptr;
};

TEST_F(LobbyToastTest, QueuedToastsShowHalfASecondApartInTheNextSlots) {
    for (int i = 0; i < 3; ++i) {
        // The three are identical and are still shown separately; the queue does not merge them.
        m_Store->AddNotify(T::OpenPvp, "");
    }
    Run(0.4f);
    EXPECT_TRUE(Toasts().empty()) << "nothing is shown at once";
    const std::vector<std::size_t> shownAfter{1, 2, 3};
    // The checks fall at 0.9, 1.4 and 1.9 s, well between the half-second turns. The first toast
    // is still up at the last check, so the count only grows.
    for (std::size_t expected : shownAfter) {
        Run(0.5f);
        EXPECT_EQ(m_Store->NotifyObjCount(), expected);
    }
    std::vector<int> slots;
    for (const NNotifyObjGui* toast : Toasts()) {
        slots.push_back(toast->m_Ordering);
    }
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));
    // This counts the waiting toasts, not the shown ones: it is 0 while three are on screen.
    EXPECT_EQ(m_Store->GetNotifyObjGuiListCount(), 0);
}

TEST_F(LobbyToastTest, TheSixthToastOnScreenTakesSlotZeroAgain) {
    for (int i = 0; i < 6; ++i) {
        // All six are shown without a frame in between, so none can close and free its place.
        m_Store->_AddNotify({T::OpenRaid, ""});
    }
    ASSERT_EQ(m_Store->NotifyObjCount(), 6u);
    std::vector<int> slots;
    for (const NNotifyObjGui* toast : Toasts()) {
        slots.push_back(toast->m_Ordering);
    }
    std::sort(slots.begin(), slots.end());
    // The slots run 0 to 4 and then start over, so the sixth toast shares slot 0 with the first.
    // OrderingCnt is the slot for the next toast, here 1.
    EXPECT_EQ(slots, (std::vector<int>{0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(m_Store->OrderingCnt(), 1);
}

TEST_F(LobbyToastTest, TheLastToastGoneFreesSlotZeroHoweverItWent) {
    struct Case {
        const char* how;
        bool closed;  // closed by its tweens; otherwise destroyed with its screen
    };
    for (const Case c : {Case{"closed", true}, Case{"destroyed with its screen", false}}) {
        for (int i = 0; i < 3; ++i) {
            m_Store->_AddNotify({T::OpenDaily, ""});
        }
        // In the second round this also shows that the first one brought the counter back to 0;
        // otherwise it would not be 3 again.
        ASSERT_EQ(m_Store->OrderingCnt(), 3) << c.how;
        for (NNotifyObjGui* toast : Toasts()) {
            if (c.closed) {
                // Calls the closing step directly instead of waiting for the tweens. In the other
                // branch the toast gets no closing call, and the store must still notice that it
                // is gone.
                toast->OnNotify_Close();
            } else {
                eng::World::Destroy(&toast->Owner());
            }
        }
        // World::Destroy takes effect with the frame, so the count is read after it.
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Store->NotifyObjCount(), 0u) << c.how;
        m_Store->_AddNotify({T::OpenDaily, ""});
        ASSERT_EQ(Toasts().size(), 1u) << c.how;
        EXPECT_EQ(Toasts()[0]->m_Ordering, 0) << c.how;
        // Removes the extra toast so that the next round starts with an empty screen and slot 0.
        eng::World::Destroy(&Toasts()[0]->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyToastTest, AToastSlidesInWaitsTwoSecondsSlidesOnAndCloses) {
    m_Store->_AddNotify({T::OpenInvade, ""});
    m_Store->_AddNotify({T::OpenInvade, ""});
    NNotifyObjGui* second = nullptr;
    for (NNotifyObjGui* toast : Toasts()) {
        // Picks the toast in slot 1, because in slot 0 the offset for stacking would be zero and
        // prove nothing.
        second = toast->m_Ordering == 1 ? toast : second;
    }
    ASSERT_NE(second, nullptr);
    const eng::GuiTweenPosition* slide = second->m_TwPos.Get();
    const eng::GuiWidget* frame = second->m_WgFrame.Get();
    ASSERT_TRUE(slide && frame);
    const float width = static_cast<float>(frame->Width());
    const float height = static_cast<float>(frame->Height());
    EXPECT_FLOAT_EQ(slide->From().y - slide->To().y, 0.0f);
    // One slot is the frame's height plus 5: a frame 40 high puts slot 1 at 45 over the frame's
    // own position. Across, the slide covers a quarter of the width plus 5, so a width of 195
    // gives 200 / 4 = 50.
    EXPECT_FLOAT_EQ(slide->From().y, frame->Owner().LocalPosition().y + height + 5.0f);
    EXPECT_FLOAT_EQ(slide->From().x - slide->To().x, (width + 5.0f) / 4.0f);
    EXPECT_FLOAT_EQ(slide->Delay(), 0.0f);
    // The template's slide ends (0.3 s): the closing step waits 2 s, then slides and fades.
    Run(0.5f);
    EXPECT_TRUE(second->m_CloseStep);
    EXPECT_FLOAT_EQ(slide->Delay(), 2.0f);
    // Long enough for the 2 s wait and the second slide with its fade, after which the toast
    // removes itself and leaves the store's count.
    Run(3.0f);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(m_Store->NotifyObjCount(), 0u);
}

TEST_F(LobbyToastTest, EachKindShowsItsTextAndATapGoesToItsMode) {
    const testsupport::TestTerms terms{{"Notify_UnLock_Pvp", "Arena open"},
                                       {"Lobby_Notify_CardLevelMax", "A hero reached the top"},
                                       {"Notify_Item_Combine", "Make {0}"},
                                       {"Notify_Achievement", "Done: {0}"}};
    struct Case {
        T type;
        const char* text;
        const char* shown;
        NSceneStage stage;
    };
    // The term for CardLevelMax has no {0}, so the hero's name makes no difference. For
    // ItemCombine the opening bracket is doubled, which turns "[ff0000]Sword" into
    // "[[ff0000]Sword". The value 40 is no known kind and gives no text, no icon and no mode.
    const Case cases[] = {
        {T::OpenPvp, "", "Arena open", NSceneStage::SceneStage_Challenge},
        {T::CardLevelMax, "Aria", "A hero reached the top", NSceneStage::SceneStage_None},
        {T::CardLevelMax, "Bren", "A hero reached the top", NSceneStage::SceneStage_None},
        {T::ItemCombine, "[ff0000]Sword", "Make [[ff0000]Sword", NSceneStage::SceneStage_None},
        {T::Achievement, "Ten wins", "Done: Ten wins", NSceneStage::SceneStage_Lobby},
        {static_cast<T>(40), "x", "", NSceneStage::SceneStage_None},
    };
    NSession* session = NSession::Existing();
    ASSERT_NE(session, nullptr);
    for (const Case& c : cases) {
        // Reset for each row, so that a mode set by the row before cannot pass for this one's; for
        // kinds without a mode the tap must leave None standing.
        session->SetToSceneStage(NSceneStage::SceneStage_None);
        m_Store->_AddNotify({c.type, c.text});
        NNotifyObjGui* toast = Toasts().back();
        EXPECT_EQ(toast->m_Str->Text(), c.shown) << c.text;
        // A first character of zero means an empty text, and a toast without text gets no icon
        // either.
        EXPECT_EQ(toast->m_Icon->SpriteName(), c.shown[0] ? "spCheck01" : "") << c.text;
        toast->OnClick_Notify();
        EXPECT_EQ(session->ToSceneStage(), c.stage) << c.text;
        eng::World::Destroy(&toast->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyToastTest, ToastsRaisedWhileTheBattleHidesItsGuiAreLost) {
    bool hidden = true;
    // The query is static and its lambda refers to a local variable, so it must be cleared before
    // the test returns. The checks in between are all EXPECTs, which do not leave the function
    // early.
    NNotifyInven::sm_GameGuiHiddenQuery = [&hidden] { return hidden; };
    m_Store->AddNotify(T::OpenRaid, "");
    // 0.6 s passes the half-second turn: the toast is taken from the queue and dropped, not held
    // until the GUI is back.
    Run(0.6f);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(m_Store->GetNotifyObjGuiListCount(), 0) << "the toast left the queue";
    hidden = false;
    m_Store->AddNotify(T::OpenRaid, "");
    Run(0.6f);
    EXPECT_EQ(Toasts().size(), 1u);
    NNotifyInven::sm_GameGuiHiddenQuery = nullptr;
}

TEST(NoticePageKeyTest, AddressesHashToTheSavedSettingsKeys) {
    struct Case {
        const char* url;
        const char* key;
    };
    // The keys are the running hash h * 31 + unit over UTF-16 units, kept to 32 bits and written
    // in decimal: "a" gives 0 * 31 + 97 = 97. The emoji in the last row counts as two surrogate
    // units, not as four bytes. Saved marks are found by these keys, so a changed hash would lose
    // them.
    const Case cases[] = {
        {"", "0"},
        {"a", "97"},
        {"https://notice.example.invalid/1", "354000590"},
        {"https://n.example/\xea\xb3\xb5\xec\xa7\x80", "831194111"},
        {"http://a/\xf0\x9f\x98\x80", "519120611"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NNotifyInven::PageKey(c.url), c.key) << c.url;
    }
    EXPECT_EQ(NNotifyInven::PageKey("https://notice.example.invalid/zzzzzzzz").front(), '-')
        << "a hash past 2^31 is written negative";
}

TEST_F(LobbyToastTest, PagesHiddenTodayAreLeftOutAndOldMarksPruned) {
    eng::SettingsStore& settings = eng::Settings::Main();
    const std::string today = NNotifyInven::TodayText();
    const std::string yesterday = eng::DateTime::Now().AddDays(-1).ToString("dddd, dd MMMM yyyy");
    // A mark holds the day on which the page was hidden. Only today's text hides it; yesterday's
    // mark lets the page show again.
    settings.SetString(NNotifyInven::PageKey("https://n/today"), today);
    settings.SetString(NNotifyInven::PageKey("https://n/yesterday"), yesterday);
    // Kind 1 goes to the notice list, while 0, 2 and 255 all land in the event list.
    m_Store->OnRecvNoticeInfo({{1, "https://n/today", ""},
                               {1, "https://n/yesterday", "https://n/more"},
                               {1, "https://n/new", ""},
                               {0, "https://e/0", ""},
                               {2, "https://e/2", ""},
                               {255, "https://e/255", ""}});
    ASSERT_TRUE(m_Store->NoticeFlag());
    std::vector<std::string> notices;
    for (const auto& page : m_Store->m_NoticeUrlList) {
        notices.push_back(page.URL);
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"https://n/yesterday", "https://n/new"}));
    EXPECT_EQ(m_Store->m_NoticeUrlList[0].Link, "https://n/more");
    EXPECT_EQ(m_Store->m_EventUrlList.size(), 3u);
    // A page without a mark gets an empty one, so the key's presence is checked apart from its
    // value; "unset" would show a missing key.
    ASSERT_TRUE(settings.HasKey(NNotifyInven::PageKey("https://n/new")));
    EXPECT_EQ(settings.GetString(NNotifyInven::PageKey("https://n/new"), "unset"), "");
    // The next answer no longer names the new page: its mark goes, the named ones stay.
    m_Store->OnRecvNoticeInfo({{1, "https://n/today", ""}});
    EXPECT_FALSE(settings.HasKey(NNotifyInven::PageKey("https://n/new")));
    EXPECT_EQ(settings.GetString(NNotifyInven::PageKey("https://n/today")), today);
    // The page hidden today is still left out, though its mark is kept because the answer names
    // it.
    EXPECT_TRUE(m_Store->m_NoticeUrlList.empty());
    m_Store->SetNoticeFlag(false);
    // Even an empty answer raises the flag: it tells that an answer came, not that there are pages
    // to show.
    m_Store->OnRecvNoticeInfo({});
    EXPECT_TRUE(m_Store->NoticeFlag());
}

}  // namespace
