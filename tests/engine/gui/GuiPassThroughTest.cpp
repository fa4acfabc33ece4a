/*
 * Checks two ways the GUI gives way to other input: GuiBlocksPoint ignores widgets whose tag is
 * listed, and GuiCancelPendingClick drops the click of a press still under way. Both tests use one
 * button of 100 by 100 at the screen centre.
 */
#include "engine/gui/GuiPassThrough.h"
#include "engine/input/Input.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GuiPassThroughTest : public guitest::GuiTest {};

TEST_F(GuiPassThroughTest, OnlyAWidgetOfAPassThroughTagLetsThePointThrough) {
    eng::GuiWidget* button = Widget("Button", &m_Panel->Owner(), 0.0f, 0.0f, 100, 100);
    button->Owner().SetTag("Joystick");
    struct Case {
        const char* name;
        eng::Vector2 point;
        std::vector<std::string> tags;
        bool blocks;
    };
    // The button reaches 50 from the centre, so 300 misses it. An empty list lets nothing through,
    // and one matching tag anywhere in the list is enough.
    const std::vector<Case> cases = {
        {"no widget there", Pixel(300.0f, 0.0f), {"Joystick"}, false},
        {"a widget, no list", Pixel(0.0f, 0.0f), {}, true},
        {"a widget of a listed tag", Pixel(0.0f, 0.0f), {"Hud", "Joystick"}, false},
        {"a widget of another tag", Pixel(0.0f, 0.0f), {"Hud"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::GuiBlocksPoint(c.point, c.tags), c.blocks) << c.name;
    }
}

TEST_F(GuiPassThroughTest, ACancelledPendingClickEndsThePressWithoutAClick) {
    std::vector<std::string> journal;
    eng::GuiWidget* button = Widget("Button", &m_Panel->Owner(), 0.0f, 0.0f, 100, 100);
    button->Owner().AddComponent<guitest::EventRecorder>(&journal);
    const auto clicks = [&journal] { return std::count(journal.begin(), journal.end(), "Button:OnClick"); };
    // The round without a cancel comes first and shows that the same press and release does click,
    // so the missing click in the second round comes from the cancel.
    for (bool cancel : {false, true}) {
        journal.clear();
        eng::Input::MouseDown(Pixel(0.0f, 0.0f));
        eng::testing::RunFrames(1);
        if (cancel) {
            // The cancel falls between press and release, after a frame has delivered the press.
            eng::GuiCancelPendingClick(-1);
        }
        eng::Input::MouseUp(Pixel(0.0f, 0.0f));
        eng::testing::RunFrames(1);
        EXPECT_EQ(clicks(), cancel ? 0 : 1) << cancel;
        // The button still hears the release after a cancel, so a widget that shows itself pressed
        // can return to rest.
        EXPECT_NE(std::find(journal.begin(), journal.end(), "Button:OnPress(0)"), journal.end()) << cancel;
    }
}

}  // namespace
