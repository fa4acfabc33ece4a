#pragma once

#include <string_view>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// Row lists of the screens: a list object whose children are the rows, each with its text label.
struct NLabelRows {
    // Removes every row at once, so that a rebuilt list counts only its new rows.
    static void Clear(eng::SceneObject* list);
    // A new row at the end of the list with its text; none without a list.
    static eng::SceneObject* Add(eng::SceneObject* list, std::string_view text);
    // The row's text label.
    static eng::GuiLabel* Label(const eng::SceneObject& row);
};
