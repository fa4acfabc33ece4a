/*
 * Drives buttons, callbacks, toggles, tweens, labels, anchors and the screen dump through
 * simulated frames and taps. Tests build widgets under the fixture's panel, run frames where time
 * or input has to pass, and read the state back. Counter stands at the far end of named callbacks,
 * so a test can tell how often a button or a tween fired. The label figures rest on a fixed font
 * in which a Latin character is half the font size wide and a line is as high as the font size.
 */
#include "GuiFixture.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/input/Input.h"

#include <optional>

using namespace guitest;

namespace {

// Target for callbacks that find their operation by name; the count shows how many times it was
// run.
class Counter : public eng::Component {
    ENG_CLASS(Counter, eng::Component)
public:
    void Bump() { ++count; }
    int count = 0;
};
}  // namespace
// Makes Bump reachable by its name, which the callbacks built from a component and the string
// "Bump" depend on.
ENG_OPERATIONS(Counter, ENG_OP(Bump))

namespace {

using GuiWidgetTest = GuiTest;

TEST_F(GuiWidgetTest, ButtonRunsNamedCallbacksOnlyWhileEnabled) {
    auto* widget = Widget<eng::GuiSprite>("Ok", &m_Panel->Owner(), 0, 0, 100, 50);
    auto* button = widget->Owner().AddComponent<eng::GuiButton>();
    auto* counter = eng::SceneObject::Create("Screen")->AddComponent<Counter>();
    button->onClick.emplace_back(counter, "Bump");
    eng::testing::RunFrames(1);
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Ok"));
    EXPECT_EQ(counter->count, 1);
    button->SetIsEnabled(false);
    // No frame runs between the switch and this read, so the disabled colour has to be applied at
    // once.
    EXPECT_EQ(widget->GetColor(), button->DisabledColor());
    // The tap still finds the widget and reports success; only the button's callbacks are held
    // back, so the count stays at 1.
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Ok"));
    EXPECT_EQ(counter->count, 1);
}

// The first Execute proves that the name resolves, so the later failure can only come from the
// target's destruction. A callback left behind by a dead target reports false instead of calling
// into it.
TEST_F(GuiWidgetTest, CallbackToADestroyedTargetDoesNotRun) {
    auto* counter = eng::SceneObject::Create("Screen")->AddComponent<Counter>();
    eng::GuiCallback callback(counter, "Bump");
    EXPECT_TRUE(callback.Execute());
    eng::World::DestroyImmediate(&counter->Owner());
    EXPECT_FALSE(callback.IsValid());
    EXPECT_FALSE(callback.Execute());
}

TEST_F(GuiWidgetTest, ToggleGroupKeepsOneOnAndProgrammaticSetFiresCallbacks) {
    std::vector<std::string> changes;
    std::vector<eng::GuiToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* widget = Widget("Tab" + std::to_string(i), &m_Panel->Owner(), i * 120.0f, 0, 100, 50);
        auto* toggle = widget->Owner().AddComponent<eng::GuiToggle>();
        toggle->SetGroup(7);
        // The index is copied because the callback outlives the loop step, while the list is
        // shared by reference. Current() gives the toggle whose change is being announced, so its
        // value tells on from off.
        toggle->onChange.emplace_back([&changes, i] {
            changes.push_back(std::to_string(i) + (eng::GuiToggle::Current()->Value() ? "+" : "-"));
        });
        toggles.push_back(toggle);
    }
    toggles[0]->Set(true);
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Tab2"));
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Tab2"));  // the active one stays on
    // Tapping the third tab announces the old toggle going off before the new one going on. The
    // second tap adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(eng::GuiToggle::GetActiveToggle(7), toggles[2]);
}

// A screen fills its pages before showing them: a value set while the page was hidden is the one it shows, and
// only a toggle nobody set takes its template's start.
TEST_F(GuiWidgetTest, AToggleKeepsTheValueSetBeforeItsPageFirstShows) {
    // An empty setWhileHidden means that nobody touched the toggle, which differs from setting it
    // to false: with startsActive true, the first ends up on and the second off.
    struct Case {
        bool startsActive;
        std::optional<bool> setWhileHidden;
        bool shown;
    };
    const Case cases[] = {
        {true, false, false},
        {false, true, true},
        {true, std::nullopt, true},
        {false, std::nullopt, false},
        {true, true, true},
    };
    eng::SceneObject* page = Object("Page", &m_Panel->Owner());
    // The page is hidden before its toggles are added, so they do not become active until the page
    // is shown below.
    page->SetActive(false);
    std::vector<eng::GuiToggle*> toggles;
    std::vector<eng::GuiWidget*> checks;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* widget = Widget("Toggle" + std::to_string(i), page, i * 120.0f, 0, 100, 50);
        auto* check = Widget("Check", &widget->Owner(), 0, 0, 20, 20);
        auto* toggle = widget->Owner().AddComponent<eng::GuiToggle>();
        toggle->SetActiveSprite(check);
        toggle->SetStartsActive(cases[i].startsActive);
        toggles.push_back(toggle);
        checks.push_back(check);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].setWhileHidden) {
            toggles[i]->Set(*cases[i].setWhileHidden);
        }
    }
    page->SetActive(true);
    eng::testing::RunFrames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toggles[i]->Value(), cases[i].shown);
        // The check sprite has to agree with the value, fully opaque for on and fully transparent
        // for off, even though the value was set while nothing was shown.
        EXPECT_EQ(checks[i]->Alpha(), cases[i].shown ? 1.0f : 0.0f);
    }
}

TEST_F(GuiWidgetTest, TweenIgnoringTimeScaleRunsWhilePausedOthersWait) {
    struct Case {
        bool ignoreTimeScale;
        float expectedAlpha;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.ignoreTimeScale);
        auto* widget = Widget("Fade", &m_Panel->Owner(), 0, 0, 10, 10);
        auto* tween = widget->Owner().AddComponent<eng::GuiTweenAlpha>();
        tween->SetFrom(1.0f);
        tween->SetTo(0.0f);
        tween->SetDuration(0.5f);
        tween->SetIgnoreTimeScale(c.ignoreTimeScale);
        // At scale 0 game time stands still. The tween that ignores the scale reaches alpha 0
        // within the 60 frames and switches itself off; the other stays at its start value of 1
        // and remains enabled.
        eng::Time::SetTimeScale(0.0f);
        eng::testing::RunFrames(60);
        EXPECT_FLOAT_EQ(widget->Alpha(), c.expectedAlpha);
        EXPECT_EQ(tween->Enabled(), !c.ignoreTimeScale);
        // The time scale is global, so it is put back before the next case and the tests that
        // follow; left at 0 it would freeze them.
        eng::Time::SetTimeScale(1.0f);
        eng::World::DestroyImmediate(&widget->Owner());
    }
}

TEST_F(GuiWidgetTest, TweenEndRunsNamedOperationAndReversePlaysBack) {
    auto* widget = Widget("Slide", &m_Panel->Owner(), 0, 0, 10, 10);
    auto* tween = widget->Owner().AddComponent<eng::GuiTweenPosition>();
    tween->SetFrom({0, 0, 0});
    tween->SetTo({100, 0, 0});
    tween->SetDuration(0.25f);
    tween->SetDelay(0.1f);
    auto* counter = eng::SceneObject::Create("Screen")->AddComponent<Counter>();
    tween->onFinished.emplace_back(counter, "Bump");
    eng::testing::RunFrames(3);  // inside the delay
    EXPECT_FLOAT_EQ(widget->Owner().LocalPosition().x, 0.0f);
    // Together with the three frames before, this has to cover the delay and the duration, 0.1 +
    // 0.25 = 0.35 s.
    eng::testing::RunFrames(30);
    EXPECT_FLOAT_EQ(widget->Owner().LocalPosition().x, 100.0f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(tween->Enabled());
    // The finished tween has switched itself off, so playing it backwards must start it again.
    // Reaching the start position counts as an end too and runs the callback a second time.
    tween->PlayReverse();
    eng::testing::RunFrames(40);
    EXPECT_FLOAT_EQ(widget->Owner().LocalPosition().x, 0.0f);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(GuiWidgetTest, LoopAndPingPongKeepRunning) {
    auto* widget = Widget("Pulse", &m_Panel->Owner(), 0, 0, 10, 10);
    auto* tween = widget->Owner().AddComponent<eng::GuiTweenAlpha>();
    tween->SetFrom(0.0f);
    tween->SetTo(1.0f);
    tween->SetDuration(1.0f);
    tween->SetStyle(eng::GuiTweener::Style::PingPong);
    eng::testing::RunFrames(90, 1.0f / 60.0f);  // 1.5 s: half way back
    // One second takes alpha from 0 to 1 and the remaining half second brings it back to 0.5. The
    // tolerance of 0.05 allows for three frames of 1/60 s.
    EXPECT_NEAR(widget->Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(tween->IsForward());
    EXPECT_TRUE(tween->Enabled());
}

TEST_F(GuiWidgetTest, LabelStripsColourMarkupAndMeasuresWithTheFixedFont) {
    auto* label = Widget<eng::GuiLabel>("Name", &m_Panel->Owner(), 0, 0, 100, 20, 0, false);
    label->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
    label->SetFontSize(20);
    label->SetText("[ff0000]Hero[-] Lv");
    EXPECT_EQ(label->ProcessedText(), "Hero Lv");
    // Seven visible characters at 10 each give 70; the markup takes no width.
    EXPECT_EQ(label->PrintedSize(), eng::Vector2(70.0f, 20.0f));
    EXPECT_EQ(label->Width(), 70);
    auto runs = label->ColoredRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, eng::Color::Red());
    EXPECT_EQ(runs[1].text, " Lv");
    // A tag whose digits are not hexadecimal is kept as plain text, while the closing tags are
    // removed even with no colour open.
    EXPECT_EQ(eng::GuiLabel::StripMarkup("[zz0000]x[-][-]"), "[zz0000]x");
    // The syllable takes the full font size, 20, and the letter half of it, 10. The literal is
    // split because a hexadecimal escape would otherwise swallow the "a" as one more digit.
    EXPECT_FLOAT_EQ(eng::GuiLabel::LineWidth("\xed\x95\x9c"
                                             "a",
                                             20),
                    30.0f);  // a wide Hangul syllable
}

TEST_F(GuiWidgetTest, LabelStrikesThroughMarkedTextAndNamesItInTheDump) {
    auto* label = Widget<eng::GuiLabel>("Price", &m_Panel->Owner(), 0, 0, 100, 20, 0, false);
    label->SetText("[s]300[/s] [ff0000]255[-]");
    EXPECT_EQ(label->ProcessedText(), "300 255");
    const auto runs = label->ColoredRuns();
    // The space between the two tags is a run of its own, neither struck nor red.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].struck);
    EXPECT_EQ(runs[0].text, "300");
    EXPECT_FALSE(runs[1].struck);
    EXPECT_FALSE(runs[2].struck);
    EXPECT_EQ(runs[2].color, eng::Color::Red());
    std::string dump;
    label->DumpFields(dump);
    EXPECT_NE(dump.find(R"(struck="300")"), std::string::npos) << dump;
    // A closing tag without its opening one strikes nothing; "[[s]" is a bracket and a letter.
    EXPECT_EQ(eng::GuiLabel::StripMarkup("a[/s]b[[s]"), "ab[s]");
    for (const auto& run : eng::GuiLabel::ParseMarkup("a[/s]b[[s]", eng::Color::White())) {
        EXPECT_FALSE(run.struck);
    }
}

TEST_F(GuiWidgetTest, LabelOverflowModes) {
    struct Case {
        eng::GuiLabel::Overflow overflow;
        int expectedLines;
        int expectedHeight;
        int expectedFont;
    };
    // Two four-letter words fill a line at size 20, so five words need three lines, 60 high.
    // Clamping keeps the 40 high box and drops the third line. Shrinking stops at 14, where a
    // character is 7 wide and three words (14 characters, 98) fit: two lines take 28. At 15 only
    // 13 characters fit, and the three lines would need 45.
    const Case cases[] = {
        {eng::GuiLabel::Overflow::ResizeHeight, 3, 60, 20},
        {eng::GuiLabel::Overflow::ClampContent, 2, 40, 20},
        {eng::GuiLabel::Overflow::ShrinkContent, 2, 40, 14},  // 14 characters a line at size 14
    };
    for (const Case& c : cases) {
        auto* label = Widget<eng::GuiLabel>("Text", &m_Panel->Owner(), 0, 0, 100, 40, 0, false);
        label->SetFontSize(20);
        label->SetOverflowMethod(c.overflow);
        label->SetText("aaaa bbbb cccc dddd eeee");  // 10 characters a line fit in 100 at size 20
        EXPECT_EQ(static_cast<int>(label->PrintedLines().size()), c.expectedLines);
        EXPECT_EQ(label->Height(), c.expectedHeight);
        EXPECT_EQ(label->FinalFontSize(), c.expectedFont);
        eng::World::DestroyImmediate(&label->Owner());
    }
}

TEST_F(GuiWidgetTest, AResizingLabelLaysOutOnceForAllTheTextsBeforeItsSizeIsRead) {
    auto* label = Widget<eng::GuiLabel>("Line", &m_Panel->Owner(), 0, 0, 100, 20, 0, false);
    label->SetFontSize(20);
    label->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
    // Lets the first layout happen before the listener is added, so that it is not counted.
    eng::testing::RunFrames(1);
    int resized = 0;
    label->onChange.emplace_back([&resized] { ++resized; });
    for (const char* text : {"a", "aaaa", "aa", "aaaaaa"}) {
        label->SetText(text);
    }
    EXPECT_EQ(resized, 0) << "nothing is laid out while only texts come";
    // Reading the width is what triggers the layout: six characters at 10 each, with one change
    // notice for four texts.
    EXPECT_EQ(label->Width(), 60) << "the last text's size, at the first read";
    EXPECT_EQ(resized, 1);
    // Unread, the layout runs in the frame's GUI pass.
    label->SetText("aa");
    eng::testing::RunFrames(1);
    EXPECT_EQ(resized, 2);
    // A size given after a text holds until the text is measured again, as when texts were laid out at once.
    label->SetText("aaaa");
    label->SetDimensions(200, 30);
    EXPECT_EQ(label->Width(), 200);
    EXPECT_EQ(label->Height(), 30);
    // The printed size follows the text, four characters at 10 each, and not the 200 x 30 given by
    // hand.
    EXPECT_EQ(label->PrintedSize(), eng::Vector2(40.0f, 20.0f));
}

TEST_F(GuiWidgetTest, AnchorsFollowTheTargetAndUpdateAnchorsByName) {
    auto* frame = Widget("Frame", &m_Panel->Owner(), 0, 0, 400, 200, 0, false);
    auto* inner = Widget("Inner", &frame->Owner(), 0, 0, 10, 10, 0, false);
    // The offsets are left, bottom, right and top, measured from the target's matching edges: the
    // width is 400 - 10 - 10 = 380 and the height 200 - 20 - 20 = 160.
    inner->SetAnchor(&frame->Owner(), 10, 20, -10, -20);
    eng::testing::RunFrames(1);
    EXPECT_EQ(inner->Width(), 380);
    EXPECT_EQ(inner->Height(), 160);
    frame->SetDimensions(600, 200);
    // The message applies the anchors on the spot, with no frame in between: 600 - 20 = 580.
    inner->Owner().SendMessage("UpdateAnchors");
    EXPECT_EQ(inner->Width(), 580);
}

// The title was made after the back sprite but has the lower depth, so it is listed first. Screen
// positions are corners on a 1280 x 720 screen: the 200 x 100 sprite starts at 640 - 100 = 540 and
// 360 - 50 = 310. Inactive objects are listed as well, and a sprite with no names set shows a bare
// slash.
TEST_F(GuiWidgetTest, ScreenDumpIsIndentedInDepthOrderAndStable) {
    auto* back = Widget<eng::GuiSprite>("Back", &m_Panel->Owner(), 0, 0, 200, 100, 2);
    back->SetAtlasName("Common");
    back->SetSpriteName("bg");
    auto* title = Widget<eng::GuiLabel>("Title", &m_Panel->Owner(), 0, 0, 200, 30, 1, false);
    title->SetText("[ffff00]Shop[-]");
    auto* ok = Widget<eng::GuiSprite>("Ok", &back->Owner(), 0, 0, 80, 30, 3);
    ok->Owner().AddComponent<eng::GuiButton>()->SetIsEnabled(false);
    ok->Owner().SetActive(false);
    std::string dump = eng::GuiDump::Tree(*m_Root);
    EXPECT_EQ(dump,
              "UI Root/UI Camera/Panel active=true | [panel] depth=0\n"
              "  UI Root/UI Camera/Panel/Title active=true | [label] text=\"Shop\" size=200x30 depth=1 | screen=540,345,200x30\n"
              "  UI Root/UI Camera/Panel/Back active=true | [sprite] sprite=Common/bg size=200x100 depth=2 | screen=540,310,200x100\n"
              "    UI Root/UI Camera/Panel/Back/Ok active=false | [sprite] sprite=/ size=80x30 depth=3 | "
              "[button] enabled=false | screen=600,345,80x30\n");
    // A second dump must match the first, so dumping may not alter what it reports.
    EXPECT_EQ(dump, eng::GuiDump::Tree(*m_Root));
}

}  // namespace
