#include "testing/player/CommandPlayer.h"

#include "client/gui/NPopupMessageBox.h"
#include "client/net/session/NSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/input/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "testing/player/PlayerCommand.h"
#include "testing/player/RawRequest.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_player::CommandPlayer;

// Three markers of one name, each a bare object over its own body widget, as the hero scene's troop-in
// markers stand over their slots.
class CommandPlayerTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            eng::SceneObject* marker = Object("Marker", &m_Panel->Owner());
            marker->SetLocalPosition({-300.0f + 300.0f * static_cast<float>(i), 0.0f, 0.0f});
            m_Markers.push_back(marker);
            auto* body = Widget("Body", marker, 0, 0, 100, 100);
            body->Owner().AddComponent<guitest::EventRecorder>(&m_Journals[i]);
        }
        eng::testing::RunFrames(1);
    }

    // Plays the lines to their end, a frame at a time.
    void Play(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            m_Player.Add(lines[i], static_cast<int>(i) + 1);
        }
        for (int frame = 0; frame < 10 && !m_Player.Idle(); ++frame) {
            m_Player.OnFrame();
            eng::testing::RunFrames(1);
        }
    }
    bool Clicked(int marker) const {
        for (const std::string& line : m_Journals[marker]) {
            if (line == "Body:OnClick") {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> m_Reports;
    CommandPlayer m_Player{[this](const std::string& text) { m_Reports.push_back(text); }};
    std::vector<eng::SceneObject*> m_Markers;
    std::vector<std::string> m_Journals[3];
};

TEST_F(CommandPlayerTest, ANumberedPathTapsThatOneOfSiblingsThatShareAName) {
    EXPECT_EQ(CommandPlayer::PathOf(*m_Markers[0]), "UI Root/UI Camera/Panel/Marker");
    EXPECT_EQ(CommandPlayer::PathOf(*m_Markers[1]), "UI Root/UI Camera/Panel/Marker[2]");
    EXPECT_EQ(CommandPlayer::TapLine(*m_Markers[2]), "tap \"UI Root/UI Camera/Panel/Marker[3]\"");
    // A unique object needs no number.
    EXPECT_EQ(CommandPlayer::PathOf(m_Panel->Owner()), "UI Root/UI Camera/Panel");

    Play({CommandPlayer::TapLine(*m_Markers[1])});
    EXPECT_FALSE(Clicked(0));
    EXPECT_TRUE(Clicked(1));
    EXPECT_FALSE(Clicked(2));
    Play({"tap \"UI Root/UI Camera/Panel/Marker[3]\""});
    EXPECT_TRUE(Clicked(2));
    EXPECT_FALSE(Clicked(0));
}

// A list's rows share their name and each holds a button of one name: the tap line of a later row's button
// numbers the row, so that it taps that row's button and not the first row's.
TEST_F(CommandPlayerTest, ATapLineNumbersTheSameNamedRowThatHoldsTheButton) {
    std::vector<std::string> journals[3];
    std::vector<eng::SceneObject*> buttons;
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* row = Object("Row", &m_Panel->Owner());
        row->SetLocalPosition({-300.0f + 300.0f * static_cast<float>(i), 200.0f, 0.0f});
        auto* show = Widget("Btn_Show", row, 0, 0, 80, 40);
        show->Owner().AddComponent<guitest::EventRecorder>(&journals[i]);
        buttons.push_back(&show->Owner());
    }
    eng::testing::RunFrames(1);
    EXPECT_EQ(CommandPlayer::PathOf(*buttons[0]), "UI Root/UI Camera/Panel/Row/Btn_Show");
    EXPECT_EQ(CommandPlayer::TapLine(*buttons[2]), "tap \"UI Root/UI Camera/Panel/Row[3]/Btn_Show\"");
    Play({CommandPlayer::TapLine(*buttons[2])});
    const auto clicked = [](const std::vector<std::string>& journal) {
        return std::ranges::find(journal, "Btn_Show:OnClick") != journal.end();
    };
    EXPECT_FALSE(clicked(journals[0]));
    EXPECT_FALSE(clicked(journals[1]));
    EXPECT_TRUE(clicked(journals[2]));
}

TEST_F(CommandPlayerTest, ANumberPastTheSiblingsOrNoNumberAtAllFindsNoWidget) {
    for (const char* path : {"UI Root/UI Camera/Panel/Marker[4]", "UI Root/UI Camera/Panel/Marker[0]",
                             "UI Root/UI Camera/Panel/Marker[x]", "UI Root/UI Camera/Panel/Marker[]",
                             "UI Root/UI Camera/Nowhere/Marker[1]", "Marker[2]"}) {
        m_Reports.clear();
        Play({std::string("tap \"") + path + "\""});
        ASSERT_EQ(m_Reports.size(), 1u) << path;
        EXPECT_EQ(m_Reports[0], std::string("line 1, column 5: error: no widget at \"") + path + "\"");
    }
    for (const std::vector<std::string>& journal : m_Journals) {
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(CommandPlayerTest, TypeReplacesTheFieldsTextAndKeyPressesOneKeyForIt) {
    auto* input = Widget("Field", &m_Panel->Owner(), 0, 200, 300, 40)->Owner().AddComponent<eng::GuiInput>();
    std::vector<std::string> submitted;
    input->onSubmit.emplace_back([&submitted] { submitted.push_back(eng::GuiInput::Current()->Value()); });
    input->SetValue("Old\xed\x95\x9c");
    eng::testing::RunFrames(1);

    Play({"type \"UI Root/UI Camera/Panel/Field\" Kim Nova"});
    EXPECT_EQ(input->Value(), "Kim Nova");
    Play({"key Backspace", "key Backspace"});
    EXPECT_EQ(input->Value(), "Kim No");
    EXPECT_TRUE(input->IsSelected());
    Play({"key Enter"});
    EXPECT_EQ(submitted, (std::vector<std::string>{"Kim No"}));
    EXPECT_FALSE(input->IsSelected());
    Play({"key Escape"});
    EXPECT_EQ(m_Reports.back(), "key Escape");
    EXPECT_EQ(input->Value(), "Kim No");
}

// A piece of the game that leaves a reminder as the application goes to the background, as the game's
// application object does.
class ReminderOnPause : public eng::Component {
public:
    void OnApplicationPause(bool paused) override {
        m_Calls.push_back(paused);
        if (paused) {
            eng::Platform::GetNotifications().Schedule({7, "Adventure", "Crystals \"full\"", 90.5});
        }
    }
    std::vector<bool> m_Calls;
};

// `app background` pauses the application as the player leaving it would, and names each notification the
// game left behind; `app foreground` brings it back. Both are input an input log keeps.
TEST_F(CommandPlayerTest, AppSendsTheApplicationToTheBackgroundAndBack) {
    auto* reminder = Object("Reminder", nullptr)->AddComponent<ReminderOnPause>();
    eng::testing::RunFrames(1);
    Play({"app background"});
    EXPECT_TRUE(eng::Application::IsPaused());
    EXPECT_EQ(m_Reports,
              (std::vector<std::string>{"app background",
                                        "notification 7 in 90 s: \"Adventure\" \"Crystals \\\"full\\\"\""}));
    m_Reports.clear();
    Play({"app foreground"});
    EXPECT_FALSE(eng::Application::IsPaused());
    EXPECT_EQ(m_Reports, (std::vector<std::string>{"app foreground"}));
    EXPECT_EQ(reminder->m_Calls, (std::vector<bool>{true, false}));
    eng::Platform::GetNotifications().CancelAll();

    using testing_player::PlayerCommand;
    for (const char* line : {"app background", "app foreground", "app", "app pause", "app background now"}) {
        std::string error;
        const std::optional<PlayerCommand> command = PlayerCommand::Parse(line, 1, error);
        const bool good =
            std::string_view(line) == "app background" || std::string_view(line) == "app foreground";
        EXPECT_EQ(error, good ? "" : "usage: app background | app foreground") << line;
        EXPECT_EQ(command && command->IsInput(), good) << line;
    }
}

TEST(PlayerCommandTest, KeyTakesOneOfTheKeysItNames) {
    using testing_player::PlayerCommand;
    struct Case {
        const char* line;
        eng::KeyCode key;
        const char* error;
    };
    for (const Case& c : {
             Case{"key Backspace", eng::KeyCode::Backspace, ""},
             Case{"key Enter", eng::KeyCode::Return, ""},
             Case{"key Escape", eng::KeyCode::Escape, ""},
             Case{"key Tab", eng::KeyCode::None, "usage: key Backspace|Enter|Escape"},
             Case{"key enter", eng::KeyCode::None, "usage: key Backspace|Enter|Escape"},
             Case{"key", eng::KeyCode::None, "usage: key Backspace|Enter|Escape"},
             Case{"key Enter Enter", eng::KeyCode::None, "usage: key Backspace|Enter|Escape"},
         }) {
        std::string error;
        const std::optional<PlayerCommand> command = PlayerCommand::Parse(c.line, 1, error);
        EXPECT_EQ(error, c.error) << c.line;
        EXPECT_EQ(command ? command->key : eng::KeyCode::None, c.key) << c.line;
        EXPECT_EQ(command && command->IsInput(), c.key != eng::KeyCode::None) << "an input log keeps it";
    }
}

TEST_F(CommandPlayerTest, DumpPrintsOneSubtreeAndNumbersSharedNamesAsATapNeedsThem) {
    Play({"dump \"UI Root/UI Camera/Panel\""});
    ASSERT_EQ(m_Reports.size(), 1u);
    const std::string& dump = m_Reports[0];
    EXPECT_EQ(dump.rfind("dump scene ", 0), 0u) << dump;
    for (int i = 1; i <= 3; ++i) {
        const std::string line = "UI Root/UI Camera/Panel/Marker[" + std::to_string(i) + "]/Body active=true";
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
    EXPECT_EQ(dump.find("Marker/"), std::string::npos) << dump;

    // A path as the dump prints it, its number on a name above the last, taps that one.
    Play({"tap \"UI Root/UI Camera/Panel/Marker[3]/Body\""});
    EXPECT_TRUE(Clicked(2));
    EXPECT_FALSE(Clicked(0));

    // A dump of an object that is not there fails the run, as a tap at it would.
    struct Case {
        const char* line;
        const char* report;
        const char* failure;
    };
    for (const Case& c : {
             Case{"dump \"UI Root/UI Camera/Panel/Marker[2]\"",
                  "dump scene  at UI Root/UI Camera/Panel/Marker[2]\n"
                  "UI Root/UI Camera/Panel/Marker[2]/Body active=true | [widget] size=100x100 depth=0 | "
                  "screen=590,310,100x100",
                  ""},
             Case{"dump UI Root/Nowhere", "line 1, column 9: error: usage: dump [PATH]", ""},
             Case{"dump \"UI Root/UI Camera/Panel/Marker[4]\"",
                  "line 1, column 6: error: no object at \"UI Root/UI Camera/Panel/Marker[4]\"",
                  "line 1: dump \"UI Root/UI Camera/Panel/Marker[4]\": no object at \"UI Root/UI "
                  "Camera/Panel/Marker[4]\""},
         }) {
        SCOPED_TRACE(c.line);
        m_Reports.clear();
        m_Player.ClearFailure();
        Play({c.line});
        EXPECT_EQ(m_Reports, (std::vector<std::string>{c.report}));
        EXPECT_EQ(m_Player.Failure(), c.failure);
    }
}

TEST_F(CommandPlayerTest, InputOnAMissingHiddenOrDisabledWidgetFailsWithWhatTheDumpShowsOfIt) {
    auto* off = Widget("Off", &m_Panel->Owner(), 0, 200, 100, 40)->Owner().AddComponent<eng::GuiButton>();
    off->SetIsEnabled(false);
    Widget("Gone", &m_Panel->Owner(), 0, -200, 100, 40)->Owner().SetActive(false);
    eng::testing::RunFrames(1);
    struct Case {
        const char* line;
        const char* failure;
    };
    for (const Case& c : {
             Case{"tap \"UI Root/UI Camera/Panel/Off\"",
                  "line 1: tap \"UI Root/UI Camera/Panel/Off\": \"UI Root/UI Camera/Panel/Off\" is disabled; "
                  "the "
                  "dump shows \"UI Root/UI Camera/Panel/Off active=true | [widget] size=100x40 depth=0 | "
                  "[button] "
                  "enabled=false | screen=590,540,100x40\""},
             Case{"drag \"UI Root/UI Camera/Panel/Marker[2]\" \"UI Root/UI Camera/Panel/Gone\"",
                  "line 1: drag \"UI Root/UI Camera/Panel/Marker[2]\" \"UI Root/UI Camera/Panel/Gone\": \"UI "
                  "Root/UI Camera/Panel/Gone\" is hidden; the dump shows \"UI Root/UI Camera/Panel/Gone "
                  "active=false | [widget] size=100x40 depth=0 | screen=590,140,100x40\""},
             Case{"type \"UI Root/UI Camera/Panel/Marker\" x",
                  "line 1: type \"UI Root/UI Camera/Panel/Marker\" x: no input field at \"UI Root/UI "
                  "Camera/Panel/Marker\"; the dump shows \"UI Root/UI Camera/Panel/Marker[1]/Body "
                  "active=true | "
                  "[widget] size=100x100 depth=0 | screen=290,310,100x100\""},
             Case{"tap \"UI Root/\xff\\\"\"",
                  "line 1: tap \"UI Root/\xff\\\"\": no widget at \"UI Root/\\xff\\\"\""},
         }) {
        m_Reports.clear();
        m_Player.ClearFailure();
        Play({c.line});
        EXPECT_EQ(m_Player.Failure(), c.failure);
        EXPECT_EQ(m_Reports.size(), 1u) << "the failure is told once";
    }
    for (const std::vector<std::string>& journal : m_Journals) {
        EXPECT_TRUE(journal.empty()) << "no touch went out";
    }
    EXPECT_TRUE(m_Player.BadLine().empty());
}

// A touch that went out but was taken by a widget laid over its own (a tutorial's talk frame over a button)
// fails in the next frame, naming what took it; the widget beside it still takes its tap.
TEST_F(CommandPlayerTest, ATouchThatSomethingOverItsWidgetTookFailsNamingIt) {
    std::vector<std::string> cover;
    Widget("Cover", &m_Panel->Owner(), 0, 0, 200, 200, 5)
        ->Owner()
        .AddComponent<guitest::EventRecorder>(&cover);
    eng::testing::RunFrames(1);
    const std::string missed =
        "the touch did not reach \"UI Root/UI Camera/Panel/Marker[2]\": \"UI Root/UI "
        "Camera/Panel/Cover\" took it";
    struct Case {
        const char* line;
        // The column of the path the error names.
        const char* column;
    };
    for (const Case& c : {
             Case{"tap \"UI Root/UI Camera/Panel/Marker[2]\"", "5"},
             Case{"drag \"UI Root/UI Camera/Panel/Marker[2]\" \"UI Root/UI Camera/Panel/Marker[3]\"", "6"},
         }) {
        SCOPED_TRACE(c.line);
        m_Reports.clear();
        m_Player.ClearFailure();
        Play({c.line});
        EXPECT_EQ(m_Player.Failure(), "line 1: " + std::string(c.line) + ": " + missed);
        ASSERT_EQ(m_Reports.size(), 2u) << "the input went out, then its error";
        EXPECT_EQ(m_Reports[1], std::string("line 1, column ") + c.column + ": error: " + missed);
    }
    EXPECT_FALSE(cover.empty()) << "the cover took the touches";
    EXPECT_TRUE(m_Journals[1].empty());
    m_Player.ClearFailure();
    Play({"tap \"UI Root/UI Camera/Panel/Marker[1]\""});
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    EXPECT_TRUE(Clicked(0));
}

// The waiting box ("Waiting for the server...") as a bare screen-wide widget over the panel, and a cover over
// the middle marker that stands for a button sending a request: each click counts a request and opens the
// box, which the reply closes two frames later.
class RequestCover : public eng::Component, public eng::GuiEventListener {
public:
    RequestCover(eng::SceneObject* box, int* sent) : m_Box(box), m_Sent(sent) {}
    void OnGuiEvent(const eng::GuiEvent& event) override {
        if (event.type == eng::GuiEventType::Click) {
            ++*m_Sent;
            Open(*m_Box);
        }
    }
    static void Open(eng::SceneObject& box) {
        box.SetActive(true);
        NPopupMessageBox::sm_PopupMessageBox = eng::Ref<eng::SceneObject>(&box);
    }
    void Update() override {
        if (m_Box->ActiveSelf() && ++m_Frames > 2) {
            m_Box->SetActive(false);
            NPopupMessageBox::sm_PopupMessageBox.Reset();
            m_Frames = 0;
        }
    }

private:
    eng::SceneObject* m_Box;
    int* m_Sent;
    int m_Frames = 0;
};

// A touch the waiting box took (it opened as the touch went out) goes again once the box is gone; one another
// widget took after sending a request fails at once naming that widget, instead of sending the request again
// at each try until the run's end.
TEST_F(CommandPlayerTest, ATouchTheWaitingBoxTookGoesAgainAndOneAnotherWidgetTookFailsAtOnce) {
    eng::SceneObject* box = &Widget("Box", &m_Panel->Owner(), 0, 0, 1280, 720, 100)->Owner();
    box->SetActive(false);
    int sent = 0;
    Widget("Cover", &m_Panel->Owner(), 0, 0, 200, 200, 5)->Owner().AddComponent<RequestCover>(box, &sent);
    eng::testing::RunFrames(1);

    Play({"tap \"UI Root/UI Camera/Panel/Marker[2]\""});
    EXPECT_EQ(sent, 1) << "the request went once";
    EXPECT_EQ(m_Player.Failure(), "line 1: tap \"UI Root/UI Camera/Panel/Marker[2]\": the touch did not reach "
                                  "\"UI Root/UI Camera/Panel/Marker[2]\": \"UI Root/UI Camera/Panel/Cover\" "
                                  "took it");
    EXPECT_TRUE(m_Journals[1].empty());

    // The box opens between the tap and the frame that takes it in.
    m_Player.ClearFailure();
    m_Player.Add("tap \"UI Root/UI Camera/Panel/Marker[1]\"", 1);
    m_Player.OnFrame();
    RequestCover::Open(*box);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(Clicked(0)) << "the box took the first touch";
    for (int frame = 0; frame < 10 && !m_Player.Idle(); ++frame) {
        m_Player.OnFrame();
        eng::testing::RunFrames(1);
    }
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    EXPECT_TRUE(Clicked(0));
    EXPECT_EQ(sent, 1);
}

// A press holds the finger down while the commands after it run (a hold that a tap cannot give); a touch
// while it is held is refused, and the release lifts it where it was pressed or draws it to another widget
// first. A release with no finger held fails.
TEST_F(CommandPlayerTest, APressHoldsTheFingerUntilItsReleaseLiftsItThereOrElsewhere) {
    const std::string first = "\"UI Root/UI Camera/Panel/Marker[1]\"";
    const std::string second = "\"UI Root/UI Camera/Panel/Marker[2]\"";
    const auto has = [](const std::vector<std::string>& journal, const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    };
    struct Case {
        std::string release;
        bool clickedWherePressed;
    };
    for (const Case& c : {Case{"release", true}, Case{"release " + second, false}}) {
        SCOPED_TRACE(c.release);
        for (std::vector<std::string>& journal : m_Journals) {
            journal.clear();
        }
        m_Player.ClearFailure();
        Play({"press " + first});
        EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
        EXPECT_TRUE(has(m_Journals[0], "Body:OnPress(1)"));
        EXPECT_FALSE(has(m_Journals[0], "Body:OnPress(0)")) << "still held";
        Play({"tap " + second});
        EXPECT_EQ(m_Player.Failure(), "line 1: tap " + second + ": a finger is held since line 1: release it first");
        EXPECT_TRUE(m_Journals[1].empty()) << "no touch went out";
        m_Player.ClearFailure();
        Play({c.release});
        EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
        EXPECT_TRUE(has(m_Journals[0], "Body:OnPress(0)"));
        EXPECT_EQ(Clicked(0), c.clickedWherePressed);
        EXPECT_EQ(has(m_Journals[0], "Body:OnDrag"), !c.clickedWherePressed);
    }
    m_Player.ClearFailure();
    Play({"release"});
    EXPECT_EQ(m_Player.Failure(), "line 1: release: no finger is held (press PATH holds one)");
}

// A list's item that its clipping panel leaves out of sight cannot be touched where it is: the touch would
// land on the list or on nothing and do nothing. The tap fails at once naming the clip, and the dump shows
// each widget's place on the screen beside the clip, the clipped ones marked.
TEST_F(CommandPlayerTest, ATapOnAWidgetOutsideItsListsClipFailsNamingTheClip) {
    eng::SceneObject* list = Object("List", &m_Panel->Owner());
    list->SetLocalPosition({0.0f, 250.0f, 0.0f});
    auto* clip = list->AddComponent<eng::GuiPanel>();
    clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 60.0f});
    std::vector<std::string> nearJournal;
    std::vector<std::string> farJournal;
    Widget("Near", list, 0, 0, 100, 40)->Owner().AddComponent<guitest::EventRecorder>(&nearJournal);
    Widget("Far", list, 300, 0, 100, 40)->Owner().AddComponent<guitest::EventRecorder>(&farJournal);
    eng::testing::RunFrames(1);

    Play({"tap \"UI Root/UI Camera/Panel/List/Far\""});
    ASSERT_EQ(m_Reports.size(), 1u);
    EXPECT_EQ(
        m_Reports[0].rfind("line 1, column 5: error: \"UI Root/UI Camera/Panel/List/Far\" lies outside the "
                           "clip of \"UI Root/UI Camera/Panel/List\": it is out of sight (scroll-to it, or "
                           "drag the list, to bring it into view first); the dump shows ",
                           0),
        0u)
        << m_Reports[0];
    EXPECT_TRUE(farJournal.empty()) << "no touch went out";

    m_Reports.clear();
    m_Player.ClearFailure();
    Play({"dump \"UI Root/UI Camera/Panel/List\"", "tap \"UI Root/UI Camera/Panel/List/Near\""});
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_NE(m_Reports[0].find(
                  "List active=true | [panel] depth=0 clip=0.0,0.0,200.0,60.0 screen=540,580,200x60\n"),
              std::string::npos)
        << m_Reports[0];
    EXPECT_NE(m_Reports[0].find(
                  "List/Far active=true | [widget] size=100x40 depth=0 | screen=890,590,100x40 clipped"),
              std::string::npos)
        << m_Reports[0];
    EXPECT_NE(m_Reports[0].find("screen=590,590,100x40\n"), std::string::npos) << m_Reports[0];
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    EXPECT_NE(std::find(nearJournal.begin(), nearJournal.end(), "Near:OnClick"), nearJournal.end());

    // The list moved until the item stands in its view, as a drag that stops there: then the tap reaches it.
    list->AddComponent<eng::GuiScrollView>()->SetMovement(eng::GuiScrollView::Movement::Horizontal);
    m_Reports.clear();
    Play({"scroll-to \"UI Root/UI Camera/Panel/List/Far\"", "tap \"UI Root/UI Camera/Panel/List/Far\""});
    EXPECT_EQ(m_Reports, (std::vector<std::string>{"scroll-to UI Root/UI Camera/Panel/List/Far",
                                                   "tap UI Root/UI Camera/Panel/List/Far"}));
    EXPECT_NE(std::find(farJournal.begin(), farJournal.end(), "Far:OnClick"), farJournal.end());
    // A widget that no scroll list holds cannot be scrolled to.
    m_Reports.clear();
    Play({"scroll-to \"UI Root/UI Camera/Panel/Marker[1]\""});
    ASSERT_EQ(m_Reports.size(), 1u);
    EXPECT_EQ(m_Reports[0].rfind(
                  "line 1, column 11: error: no scroll list holds \"UI Root/UI Camera/Panel/Marker[1]\"", 0),
              0u)
        << m_Reports[0];
}

TEST_F(CommandPlayerTest, ABadLineIsKeptAndItsWordIsPrintedEscaped) {
    Play({"wait 1", "fl\xfe\x1by", "wait \"\xc3\xa9\x80\"", "tap"});
    ASSERT_EQ(m_Reports.size(), 3u);
    EXPECT_EQ(m_Reports[0],
              "line 2, column 1: error: unknown command \"fl\\xfe\\x1by\" (dump, tap, scroll-to, drag, "
              "press, release, type, "
              "touch, key, app, wait, walk, expect, "
              "send, sounds, help, quit)");
    EXPECT_EQ(m_Reports[1], "line 3, column 6: error: \"\xc3\xa9\\x80\" is not a number of frames");
    EXPECT_EQ(m_Player.BadLine(), m_Reports[0]) << "the first bad line";
    EXPECT_TRUE(m_Player.Failure().empty());
}

TEST(PlayerCommandTest, WalkExpectAndSecondWaitsReadTheirForms) {
    using testing_player::PlayerCommand;
    using Kind = PlayerCommand::Kind;
    struct Case {
        const char* line;
        Kind kind;
        const char* first;
        std::int64_t frames;
        double seconds;
        const char* error;
    };
    for (const Case& c : {
             Case{"walk lobby", Kind::Walk, "lobby", 0, 0.0, ""},
             Case{"walk title", Kind::Walk, "title", 0, 0.0, ""},
             Case{"walk map", Kind::Dump, "", 0, 0.0, "usage: walk lobby | walk title"},
             Case{"walk", Kind::Dump, "", 0, 0.0, "usage: walk lobby | walk title"},
             Case{"expect won", Kind::Expect, "won", 1800, 0.0, ""},
             Case{"expect battle 1 won 600", Kind::Expect, "battle 1 won", 600, 0.0, ""},
             Case{"expect \"battle 600\"", Kind::Expect, "battle 600", 1800, 0.0, ""},
             Case{"expect won 0", Kind::Dump, "", 0, 0.0, "frames must be between 1 and 1000000"},
             Case{"expect not error: here", Kind::ExpectNot, "error: here", 1800, 0.0, ""},
             Case{"expect", Kind::Dump, "", 0, 0.0, "usage: expect TEXT [N] | expect not TEXT"},
             Case{"wait 0.5s", Kind::WaitSeconds, "", 0, 0.5, ""},
             Case{"wait 0s", Kind::Dump, "", 0, 0.0, "\"0s\": seconds must be more than 0 and at most 3600"},
             Case{"wait xs", Kind::Dump, "", 0, 0.0, "\"xs\": seconds must be more than 0 and at most 3600"},
         }) {
        std::string error;
        const std::optional<PlayerCommand> command = PlayerCommand::Parse(c.line, 1, error);
        EXPECT_EQ(error, c.error) << c.line;
        ASSERT_EQ(command.has_value(), std::string(c.error).empty()) << c.line;
        if (command) {
            EXPECT_EQ(command->kind, c.kind) << c.line;
            EXPECT_EQ(command->first, c.first) << c.line;
            EXPECT_EQ(command->frames, c.frames) << c.line;
            EXPECT_EQ(command->seconds, c.seconds) << c.line;
            EXPECT_FALSE(command->IsInput()) << c.line;
        }
    }
}

// A refused line names the column of what it refuses, with a hint where a near form exists; a file's byte
// order mark and a comment after a command are read as such.
TEST(PlayerCommandTest, ARefusalNamesItsColumnAndAHintAndMarksAndCommentsAreReadAsSuch) {
    using testing_player::PlayerCommand;
    struct Case {
        const char* line;
        int lineNumber;
        // The command read (its kind's first word) or, for a refusal, empty.
        const char* first;
        std::int64_t frames;
        int column;
        const char* error;
    };
    for (const Case& c : {
             Case{"\xEF\xBB\xBFwalk lobby", 1, "lobby", 0, 6, ""},
             Case{"\xEF\xBB\xBFwalk lobby", 2, "", 0, 1,
                  "a byte order mark (U+FEFF) inside the line: save the file as UTF-8 without one"},
             Case{"  wait 1.5", 1, "", 0, 8,
                  "\"1.5\" is not a number of frames (seconds of game time are written \"1.5s\")"},
             Case{"wiat 5", 1, "", 0, 1,
                  "unknown command \"wiat\" (did you mean wait? dump, tap, scroll-to, drag, press, release, "
                  "type, touch, key, app, wait, "
                  "walk, expect, "
                  "send, sounds, help, quit)"},
             Case{"expect gold 99999999999999999999", 1, "", 0, 13, "frames must be between 1 and 1000000"},
             Case{"wait scene sceneLobby 99999999999999999999", 1, "", 0, 23,
                  "frames must be between 1 and 1000000"},
             Case{"tap Btn_Ok # the box's OK", 1, "Btn_Ok", 0, 5, ""},
             Case{"expect won 600 # a long battle", 1, "won", 600, 8, ""},
             Case{"tap \"Btn Ok # not a comment\"", 1, "Btn Ok # not a comment", 0, 5, ""},
             Case{"tap a b", 1, "", 0, 7, "usage: tap PATH"},
             Case{"tap \"open", 1, "", 0, 5, "unterminated quote"},
             Case{"send Foo {} # note", 1, "", 0, 10,
                  "a send's JSON runs to the line's end: put the comment on a line of its own"},
             Case{"send Fo/o {}", 1, "", 0, 6, "\"Fo/o\" is not a packet name"},
             Case{"dump \"h\xc3\xa9\" \x01", 1, "", 0, 11, "usage: dump [PATH]"},
         }) {
        SCOPED_TRACE(c.line);
        std::string error;
        int column = 0;
        const std::optional<PlayerCommand> command =
            PlayerCommand::Parse(c.line, c.lineNumber, error, column);
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(command.has_value(), std::string(c.error).empty());
        if (command) {
            EXPECT_EQ(command->first, c.first);
            EXPECT_EQ(command->column, c.column);
            if (c.frames != 0) {
                EXPECT_EQ(command->frames, c.frames);
            }
        } else {
            EXPECT_EQ(column, c.column);
        }
    }
    EXPECT_EQ(PlayerCommand::Where(3, 7), "line 3, column 7");
}

// A send keeps its JSON as typed (quotes and blanks are the JSON's own) and refuses what could change where
// or as whom it is posted.
TEST(PlayerCommandTest, SendReadsAPacketNameAndOneJsonObject) {
    using testing_player::PlayerCommand;
    struct Case {
        const char* line;
        const char* packet;
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{"send EventThrowDice {}", "EventThrowDice", "{}", ""},
             Case{"  send EventClear { \"eventType\": 1007, \"name\": \"a b\" }", "EventClear",
                  "{\"eventType\":1007,\"name\":\"a b\"}", ""},
             Case{"send EventClear", "", "", "usage: send PACKET {JSON}"},
             Case{"send", "", "", "usage: send PACKET {JSON}"},
             Case{"send ../admin {}", "", "", "\"../admin\" is not a packet name"},
             Case{"send EventClear [1,2]", "", "", "the request must be one JSON object"},
             Case{"send EventClear {\"eventType\":", "", "", "the request must be one JSON object"},
             Case{"send EventClear {\"session_key\":\"x\"}", "", "",
                  "the session's members are the session's own"},
             Case{"sender x {}", "", "",
                  "unknown command \"sender\" (did you mean send? dump, tap, scroll-to, drag, press, "
                  "release, type, touch, key, "
                  "app, wait, walk, "
                  "expect, send, sounds, help, quit)"},
         }) {
        std::string error;
        const std::optional<PlayerCommand> command = PlayerCommand::Parse(c.line, 1, error);
        EXPECT_EQ(error, c.error) << c.line;
        ASSERT_EQ(command.has_value(), std::string(c.error).empty()) << c.line;
        if (command) {
            EXPECT_EQ(command->kind, PlayerCommand::Kind::Send) << c.line;
            EXPECT_EQ(command->first, c.packet) << c.line;
            EXPECT_EQ(command->second, c.json) << c.line;
            EXPECT_TRUE(command->IsInput()) << "an input log replays it: " << c.line;
        }
    }
}

// The body is the session's header with the script's members added; the header's own members stay.
TEST(RawRequestTest, TheBodyIsTheHeaderWithTheScriptsMembers) {
    const testing_player::RawRequest request("EventClear", R"({"eventType":1007,"client_version":"0.0"})");
    const nlohmann::json body = nlohmann::json::parse(request.EncodeRequest());
    EXPECT_EQ(body.at("eventType"), 1007);
    EXPECT_EQ(body.at("client_version"), NSession::ClientVersionText());
    EXPECT_EQ(request.PacketName(), "EventClear");
}

// Without a game session there is nothing to send through: the line fails and says so.
TEST_F(CommandPlayerTest, ASendWithoutASessionFails) {
    Play({"send EventThrowDice {}"});
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_EQ(m_Reports.back(), "line 1, column 6: error: no game session to send EventThrowDice through");
}

// An expectation looks at the lines since the last one: a line seen once meets one expectation only, and
// "expect not" fails on a line that came since, naming it.
TEST_F(CommandPlayerTest, ExpectationsLookAtTheLinesSinceTheLastOne) {
    m_Player.Heard("battle 1 won");
    m_Player.Heard("request A: OK\nrequest B: OK");
    Play({"expect \"battle 1 won\"", "expect not \"battle 1 won\"", "expect \"request B\""});
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    EXPECT_TRUE(m_Player.Idle());

    m_Player.Heard("error: broken");
    Play({"expect not error:"});
    EXPECT_EQ(m_Player.Failure(), "line 1: expect not error:: \"error:\" appeared: \"error: broken\"");
    EXPECT_EQ(m_Reports.back(),
              "the last 4 transcript lines:\n  battle 1 won\n  request A: OK\n  request B: OK\n"
              "  error: broken");
}

// A failed expectation ends its frame's commands there: a command after it in the same frame (here a tap,
// which would give the client input) does not run; the run then decides whether play goes on.
TEST_F(CommandPlayerTest, AFailedExpectationStopsTheFramesCommandsAtOnce) {
    m_Player.Heard("error: broken");
    m_Player.Add("expect not error:", 1);
    m_Player.Add(CommandPlayer::TapLine(*m_Markers[0]), 2);
    m_Player.OnFrame();
    EXPECT_EQ(m_Player.Failure(), "line 1: expect not error:: \"error:\" appeared: \"error: broken\"");
    // The touch of a tap started in that frame would land in these.
    eng::testing::RunFrames(2);
    EXPECT_FALSE(Clicked(0)) << "the tap after the failed expectation went out in its frame";
    for (const std::string& report : m_Reports) {
        EXPECT_EQ(report.find("tap "), std::string::npos) << report;
    }
}

// `sounds` names what plays now, a line per playing source (a stopped one is silent), or says none plays.
TEST_F(CommandPlayerTest, SoundsNamesEveryPlayingSourceOrNone) {
    Play({"sounds"});
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_EQ(m_Reports.back(), "sounds: none");

    auto* music = Object("Music", nullptr)->AddComponent<eng::AudioSource>();
    music->SetClip(eng::AudioClip::Create("Bgm_Lobby", 60.0f));
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    auto* stopped = Object("Click", nullptr)->AddComponent<eng::AudioSource>();
    stopped->SetClip(eng::AudioClip::Create("Se_Click", 0.5f));
    m_Reports.clear();
    Play({"sounds"});
    EXPECT_EQ(m_Reports, std::vector<std::string>{"sound Bgm_Lobby volume 0.50 pitch 1.00 loop"});
}

// `help` prints every command's form and what it does, the same forms the help of the program lists.
TEST_F(CommandPlayerTest, HelpPrintsEveryCommandWithItsForm) {
    Play({"help"});
    EXPECT_TRUE(m_Player.Failure().empty()) << m_Player.Failure();
    ASSERT_FALSE(m_Reports.empty());
    const std::string& help = m_Reports.back();
    for (const char* form :
         {"dump [PATH]", "tap PATH", "drag PATH PATH", "press PATH", "release [PATH]", "type PATH TEXT",
          "touch TARGET [to TARGET]", "key Backspace|Enter|Escape", "app background | app foreground",
          "wait scene NAME [N]", "walk lobby | walk title", "expect TEXT [N] | expect not TEXT",
          "send PACKET {JSON}", "sounds", "help", "quit"}) {
        EXPECT_NE(help.find(form), std::string::npos) << form << "\n" << help;
        EXPECT_NE(testing_player::PlayerCommand::Forms().find(form), std::string::npos) << form;
    }
    // A person at the prompt is told that the game stands still while it waits.
    EXPECT_NE(help.find("At the prompt the frames run only while a command runs"), std::string::npos) << help;
}

// A screen template that could not load fails the script where it stood, as a missed expectation does.
TEST_F(CommandPlayerTest, AScreenTemplateThatCannotLoadFailsTheScript) {
    m_Player.Heard("frame 3 request A: OK");
    EXPECT_TRUE(m_Player.Failure().empty());
    m_Player.Heard("error: template bundle/gui/x/NMissing.prefab cannot load");
    EXPECT_NE(m_Player.Failure().find("template bundle/gui/x/NMissing.prefab cannot load"), std::string::npos)
        << m_Player.Failure();
}

TEST_F(CommandPlayerTest, AMissedExpectationFailsAfterItsBound) {
    m_Player.Heard("battle 1 lost");
    Play({"expect \"battle 1 won\" 3"});
    EXPECT_EQ(m_Player.Failure(),
              "line 1: expect \"battle 1 won\" 3: \"battle 1 won\" did not appear within 3 frames");
    EXPECT_TRUE(m_Player.Idle()) << "the run decides what comes after";
}

TEST_F(CommandPlayerTest, ASecondsWaitCountsGameTimeWhateverTheStep) {
    for (const float step : {0.25f, 0.001f}) {
        m_Player.Add("wait 0.5s", 1);
        int frames = 0;
        for (; frames < 2000 && !m_Player.Idle(); ++frames) {
            m_Player.OnFrame();
            eng::testing::RunFrames(1, step);
        }
        EXPECT_EQ(frames, step == 0.25f ? 3 : 501) << "step " << step;
    }
}

}  // namespace
