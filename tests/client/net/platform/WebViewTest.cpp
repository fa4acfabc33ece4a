/*
 * Tests the web view widget and the screens built on it: help, FAQ and event pages, and the
 * anchored view with its history. An address is checked and stored by SetURL, loaded when the
 * widget starts on its first frame, and shown only if the load succeeds. The tests read address,
 * visibility, insets and key presses from the local view behind the widget. Pages open and close
 * over several frames, so most steps are followed by RunFrames or RunUntil. Some state is static,
 * such as the open page and the help host, and has to be gone or restored before other tests run.
 */
#include "client/base/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/lobby/NMessageBoxAppQuit.h"
#include "client/model/social/NNotifyInven.h"
#include "client/app/NApplication.h"
#include "client/app/NAdWebPage.h"
#include "client/net/platform/NAnchoredWebView.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/platform/NWebPage.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalWebView.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/ClientTest.h"

#include <array>

namespace {

class WebViewTest : public testsupport::ClientTest {
protected:
    // Gives the local view behind the widget, which can simulate keys and failures. The widget
    // must already have its view, and the cast throws std::bad_cast if that is another kind of
    // view.
    eng::LocalWebView& ViewOf(NGreeWebview& widget) {
        return dynamic_cast<eng::LocalWebView&>(*widget.WebView());
    }
};

TEST_F(WebViewTest, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"help001.html", false},
        {"/etc/passwd", false},
        {"file:///data/app.db", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"https:///path", false},
        {"ftp://host/x", false},
        {"http://host/page", true},
        {"https://host/faq/?pid=1", true},
        {"HTTPS://Host/Page", true},
        {"", false},
        {" https://host", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::WebView::IsOpenableAddress(c.url), c.opens) << c.url;
        // A new widget for each case, so an empty Url means that this address was refused and
        // cannot be a leftover.
        NGreeWebview* widget = eng::SceneObject::Create("View")->AddComponent<NGreeWebview>();
        widget->SetURL(c.url, true);
        EXPECT_EQ(widget->Url.empty(), !c.opens) << c.url;
        // A bare name such as "help001.html" must not be turned into a local file address.
        EXPECT_EQ(widget->Url.find("file://"), std::string::npos) << c.url;
    }
}

TEST_F(WebViewTest, PageLoadsWhenTheWidgetStartsAndShowsOnlyOnSuccess) {
    NGreeWebview* widget = eng::SceneObject::Create("View")->AddComponent<NGreeWebview>();
    widget->SetURL("https://help.example.invalid/help005?x=1#top", true);
    eng::LocalWebView& view = ViewOf(*widget);
    EXPECT_TRUE(view.Address().empty()) << "nothing loads before the start";
    eng::testing::RunFrames(1);
    // The query is the part between "?" and "#", so the fragment "top" is not in it.
    EXPECT_EQ(view.Query(), "x=1");
    ASSERT_EQ(view.Shown().size(), 1u);
    EXPECT_TRUE(view.Visible());

    NGreeWebview* failing = eng::SceneObject::Create("Failing")->AddComponent<NGreeWebview>();
    // The failure is set up before any frame runs, because the load happens on the widget's first
    // frame.
    ViewOf(*failing).SimulateFailure("offline");
    failing->SetURL("https://help.example.invalid/help006", true);
    eng::testing::RunFrames(1);
    // A failed load leaves the view hidden, and no page is recorded as shown.
    EXPECT_FALSE(ViewOf(*failing).Visible());
    EXPECT_TRUE(ViewOf(*failing).Shown().empty());
}

TEST_F(WebViewTest, PauseHidesAndResumeShowsThePage) {
    NGreeWebview* widget = eng::SceneObject::Create("View")->AddComponent<NGreeWebview>();
    widget->SetURL("https://help.example.invalid/help001", true);
    eng::testing::RunFrames(1);
    // The pause callback is called directly here, first for leaving the application and then for
    // coming back.
    widget->OnApplicationPause(true);
    EXPECT_FALSE(ViewOf(*widget).Visible());
    widget->OnApplicationPause(false);
    EXPECT_TRUE(ViewOf(*widget).Visible());
}

TEST_F(WebViewTest, ResumeLeavesThePageHiddenBehindTheQuitBox) {
    MakeScreen();
    NGreeWebview* widget = eng::SceneObject::Create("View")->AddComponent<NGreeWebview>();
    widget->SetURL("https://help.example.invalid/help001", true);
    eng::testing::RunFrames(1);
    // The quit box must stand before the resume. Without it the same pause and resume would show
    // the page again, as the test above checks.
    ASSERT_NE(NMessageBoxAppQuit::OpenMessagAppQuit("quit?"), nullptr);
    ASSERT_TRUE(NMessageBoxAppQuit::sm_Instance);
    widget->OnApplicationPause(true);
    widget->OnApplicationPause(false);
    EXPECT_FALSE(ViewOf(*widget).Visible());
}

TEST_F(WebViewTest, PageScreenOpensHelpAndClosesOnTheBackKey) {
    MakeScreen();
    NWebPage* page = NWebPage::OpenHelpPage("help005");
    ASSERT_NE(page, nullptr);
    eng::testing::RunFrames(2);
    ASSERT_TRUE(page->m_view);
    EXPECT_EQ(ViewOf(*page->m_view).Address(), "https://help.example.invalid/help005");
    // Key 13 must leave the page open. The frames after it give a wrong close time to show, since
    // closing is not immediate.
    ViewOf(*page->m_view).PressKey(13);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NWebPage::sm_Instance) << "only the back key closes";
    ViewOf(*page->m_view).PressKey(4);
    // Closing runs over several frames, so the test waits up to 300 for the static reference to
    // become empty.
    EXPECT_TRUE(eng::testing::RunUntil([] { return !NWebPage::sm_Instance; }, 300));
}

// The device's back key goes to a shown page, as a device's view keeps it from the application (whose own
// back key would ask whether to quit); once the page is gone the application has the key again.
TEST_F(WebViewTest, TheDevicesBackKeyClosesAShownPageAndOnlyThePage) {
    MakeScreen();
    ASSERT_NE(NWebPage::OpenHelpPage("help005"), nullptr);
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NWebPage::sm_Instance && ViewOf(*NWebPage::sm_Instance->m_view).Visible());
    eng::Input::PressKey(eng::KeyCode::Escape);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::Escape)) << "the shown page took the key";
    EXPECT_TRUE(eng::testing::RunUntil([] { return !NWebPage::sm_Instance; }, 300));
    // The page has to be gone before the second press, or its view would take that key as well.
    eng::testing::RunFrames(2);
    eng::Input::PressKey(eng::KeyCode::Escape);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Escape)) << "no page stands to take it";
}

TEST_F(WebViewTest, EmptyAddressKeepsThePreviousOneAndStillSetsTheBackButton) {
    MakeScreen();
    NWebPage* page = NWebPage::OpenWebPage("https://www.example.invalid/a", "", true);
    ASSERT_NE(page, nullptr);
    // The empty address is ignored but the second argument still applies: the page stays at its
    // address and its back button is switched off.
    page->SetURL("", false);
    EXPECT_EQ(page->m_url, "https://www.example.invalid/a");
    EXPECT_FALSE(page->m_BtnBack->ActiveSelf());
    // Without an address to keep, no page is opened at all.
    EXPECT_EQ(NWebPage::OpenWebPage("", "", true), nullptr);
}

TEST_F(WebViewTest, HelpAddressNeedsAnHttpsHost) {
    EXPECT_EQ(NWebPage::HelpPageUrl("help013"), "https://help.example.invalid/help013");
    // The host is static and shared with the other tests, so it is put back at the end. The check
    // in between is an EXPECT, which lets the test run on to that line even when it fails.
    NWebPage::sm_HelpHost = "http://help.example.invalid";
    EXPECT_EQ(NWebPage::HelpPageUrl("help013"), "");
    NWebPage::sm_HelpHost = "https://help.example.invalid";
}

TEST_F(WebViewTest, TheSavedAccountNumberIsEncodedAndNeverLogged) {
    MakeScreen();
    // The value holds characters with a meaning in a query: ":" becomes %3A, the space %20 and "&"
    // %26. A bare "&" would cut the number short and start a second parameter.
    NConfigManager::SetLastSessionKey("77:k y&z");
    NWebPage* page = NWebPage::OpenFaqPage("FAQ");
    ASSERT_NE(page, nullptr);
    eng::testing::RunFrames(2);
    eng::LocalWebView& view = ViewOf(*page->m_view);
    EXPECT_EQ(view.Query(), "pid=77%3Ak%20y%26z");
    // The form meant for the log drops the whole query, and with it the account number.
    EXPECT_EQ(NGreeWebview::LoggedAddress(view.Address()), "https://help.example.invalid/faq/");
}

TEST_F(WebViewTest, EventPagesWalkTheListAndATickedPageIsHiddenForTheDay) {
    MakeScreen();
    NNotifyInven* notices = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
    // Each entry is a page address and a link address; an empty link means the page shows no link
    // button.
    notices->m_EventUrlList = {{"https://event.example.invalid/1", ""},
                               {"https://event.example.invalid/2", "https://shop.example.invalid/x"}};
    // Pushes the dialog, runs two frames so it can start, and returns the page found in the world.
    // An earlier page must be gone by then, or the search could return that one.
    auto open = [] {
        NManagerBase::sm_BaseInstance->PushDialog(NAdWebPage::kPrefabPath,
                                                  GameLoad::CachingType::Mortality_LoadStep);
        eng::testing::RunFrames(2);
        return eng::World::Get().FindObjectOfType<NAdWebPage>();
    };
    NAdWebPage* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ViewOf(*first->m_view).Address(), "https://event.example.invalid/1");
    EXPECT_FALSE(first->m_LinkURLBtn->ActiveSelf());
    // The counter is the index of the next page: opening entry 0 moved it to 1.
    EXPECT_EQ(notices->m_EventPage, 1);
    // The tick alone is not what the test relies on; the saved value is read after the close. It
    // is today's date, stored under a key made from the page address.
    first->m_TglDontShow->Set(true);
    first->OnClick_Close();
    EXPECT_EQ(eng::Settings::Main().GetString(NTitleManager::EventPageKey("https://event.example.invalid/1")),
              eng::DateTime::Now().ToString(NTitleManager::kLongDateFormat));
    eng::testing::RunFrames(2);

    NAdWebPage* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->m_LinkURLBtn->ActiveSelf());
    EXPECT_EQ(second->m_LinkUrl, "https://shop.example.invalid/x");
    second->OnClick_Close();
    // Closed without the tick, so no date is saved for this page.
    EXPECT_FALSE(
        eng::Settings::Main().HasKey(NTitleManager::EventPageKey("https://event.example.invalid/2")));
    eng::testing::RunFrames(2);

    // Past the end of the list: nothing loads, the counter still moves.
    NAdWebPage* past = open();
    ASSERT_NE(past, nullptr);
    EXPECT_TRUE(ViewOf(*past->m_view).Address().empty());
    // The list has two entries and this was the third opening, so the counter stands one past the
    // list's size.
    EXPECT_EQ(notices->m_EventPage, 3);
}

// The view's insets from the phone screen's edges follow the widget's place on the GUI screen, scaled to
// the phone screen; a widget past the right or bottom edge gets an inset of 0, never a negative one.
TEST_F(WebViewTest, TheViewIsFittedToItsWidgetOnThePhoneScreen) {
    struct Case {
        const char* name;
        float left, top, right, bottom;  // fractions of the GUI screen from its top-left
        std::array<int, 4> insets;
    };
    // Worked for the middle half: left is 0.25 of 1080, or 270, top is 0.25 of 1920, or 480, and
    // right and bottom are measured from the far edges with the same results. In the last case the
    // right edge gives 1 - 1.25, below zero, and is held at 0.
    const Case cases[] = {
        {"the whole screen", 0.0f, 0.0f, 1.0f, 1.0f, {0, 0, 0, 0}},
        {"the middle half", 0.25f, 0.25f, 0.75f, 0.75f, {270, 480, 270, 480}},
        {"past the right and bottom edges", 0.5f, 0.5f, 1.25f, 1.5f, {540, 960, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The width has a fraction on purpose for the insets: 0.25 of 1080.9 is 270.225 and 0.5 of
        // it is 540.45, and both must come out as whole pixels.
        EXPECT_EQ(NGreeWebview::PhoneScreenInsets(c.left, c.top, c.right, c.bottom, 1080.9f, 1920.0f), c.insets);
    }
    // Halves go to the even pixel: 0.5 to 0, 1.5 to 2.
    EXPECT_EQ(NGreeWebview::PhoneScreenInsets(0.125f, 0.375f, 1.0f, 1.0f, 4.0f, 4.0f), (std::array<int, 4>{0, 2, 0, 0}));

    // A widget's own rectangle on the GUI camera: its left half, on a phone screen twice the GUI's size.
    NApplication::SetPhoneScreen({2560.0f, 1440.0f});
    MakeScreen();
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    ASSERT_NE(camera, nullptr);
    eng::SceneObject* object = eng::SceneObject::Create("View", camera);
    // The widget is put under the GUI camera and on its layer, so that its rectangle is measured
    // with that camera.
    object->SetLayer(camera->Layer());
    auto* frame = object->AddComponent<eng::GuiWidget>();
    frame->SetDimensions(eng::Screen::Width() / 2, eng::Screen::Height());
    // The position is the widget's centre. Half the screen wide and moved left by a quarter, it
    // reaches from the left edge to the middle.
    object->SetLocalPosition({-static_cast<float>(eng::Screen::Width()) / 4.0f, 0.0f, 0.0f});
    NGreeWebview* widget = object->AddComponent<NGreeWebview>();
    widget->SetURL("https://help.example.invalid/help", true);
    eng::testing::RunFrames(1);
    const eng::LocalWebView::Margins& margins = ViewOf(*widget).GetMargins();
    EXPECT_EQ(margins.left, 0);
    EXPECT_EQ(margins.top, 0);
    // The free right half of a phone screen 2560 wide is 1280. The other three edges touch the
    // screen, so their insets are 0.
    EXPECT_EQ(margins.right, 1280);
    EXPECT_EQ(margins.bottom, 0);
}

// The anchored web view's history: INDEX stands offset steps back from the newest address, and Back moves
// one step while there is an older address.
TEST_F(WebViewTest, TheAnchoredViewsHistoryStepsBackToItsOldestAddress) {
    NAnchoredWebView* view = eng::SceneObject::Create("Anchored")->AddComponent<NAnchoredWebView>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(view->m_SaveURL);
    EXPECT_EQ(view->INDEX(), 0) << "no history";
    // With no history, Back changes nothing and leaves isBack false.
    view->Back();
    EXPECT_FALSE(view->isBack);
    *view->m_SaveURL = {"https://a.invalid", "https://b.invalid", "https://c.invalid"};
    // The index is the number of addresses less one less the offset: 3 - 1 - 0 gives 2, the
    // newest. Two steps back bring it to 0, and a third leaves the offset at 2.
    EXPECT_EQ(view->INDEX(), 2);
    view->Back();
    EXPECT_TRUE(view->isBack);
    EXPECT_EQ(view->offset, 1);
    EXPECT_EQ(view->INDEX(), 1);
    view->Back();
    EXPECT_EQ(view->INDEX(), 0);
    view->Back();
    EXPECT_EQ(view->offset, 2) << "no step past the oldest address";
    // No web view stands behind it: its rectangle task never hands a frame on, and anchor updates frame
    // after frame keep the one task rather than start one each.
    const std::size_t tasks = view->TaskCount();
    eng::GuiWidget* anchor = eng::SceneObject::Create("Anchor")->AddComponent<eng::GuiWidget>();
    // Five updates with a frame after each: a task started per update would show up in the count
    // compared below.
    for (int i = 0; i < 5; ++i) {
        view->OnAnchor(*anchor);
        eng::testing::RunFrames(1);
    }
    EXPECT_TRUE(view->RectTaskRunning());
    EXPECT_EQ(view->TaskCount(), tasks);
    EXPECT_FALSE(view->LastFrame());
}

}  // namespace
