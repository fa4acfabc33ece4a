#pragma once

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiWidget.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace testsupport {

// No two buttons under root lie over each other, so a tap reaches the button it was meant for; root holds at
// least that many buttons.
inline void ExpectNoButtonOverlaps(eng::SceneObject& root, std::size_t atLeast) {
    const std::vector<eng::GuiButton*> buttons = root.GetComponentsInChildren<eng::GuiButton>();
    ASSERT_GE(buttons.size(), atLeast);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto* first = buttons[i]->Owner().GetComponent<eng::GuiWidget>();
        ASSERT_NE(first, nullptr) << buttons[i]->Owner().Name();
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const auto* second = buttons[j]->Owner().GetComponent<eng::GuiWidget>();
            ASSERT_NE(second, nullptr) << buttons[j]->Owner().Name();
            EXPECT_FALSE(first->WorldRect().Overlaps(second->WorldRect()))
                << buttons[i]->Owner().Name() << " and " << buttons[j]->Owner().Name();
        }
    }
}

}  // namespace testsupport
