#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The immediate-mode overlay: a label drawn into a screen rectangle each time its owner draws. Nothing is
// rendered headless; each label is recorded for the frame it was drawn in, so that tests and dumps read what
// the overlay shows now.
class ImmediateOverlay {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };
    struct Style {
        Alignment alignment = Alignment::UpperLeft;
        int fontSize = 0;
        Color textColor = Color::White();
    };
    struct Label {
        Rect rect{};
        std::string text;
        Style style{};
    };

    // Records one label for the current frame; the first label of a frame drops the last frame's.
    static void DrawLabel(const Rect& rect, std::string text, const Style& style);
    // The labels drawn in the current frame, in drawing order (empty when none was drawn this frame).
    static std::vector<Label> Labels();
    static void Clear();

private:
    static inline std::vector<Label> sm_Labels;
    static inline std::int64_t sm_Frame = -1;
};

}  // namespace eng
