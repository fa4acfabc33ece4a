/*
 * Keeps the labels in one static list stamped with its frame number; a list from an older frame
 * reads as empty and is dropped at the next draw.
 */
#include "engine/gui/ImmediateOverlay.h"

#include "engine/core/Time.h"

namespace eng {

void ImmediateOverlay::DrawLabel(const Rect& rect, std::string text, const Style& style) {
    if (sm_Frame != Time::FrameCount()) {
        sm_Labels.clear();
        sm_Frame = Time::FrameCount();
    }
    sm_Labels.push_back({rect, std::move(text), style});
}

std::vector<ImmediateOverlay::Label> ImmediateOverlay::Labels() {
    return sm_Frame == Time::FrameCount() ? sm_Labels : std::vector<Label>{};
}

void ImmediateOverlay::Clear() {
    sm_Labels.clear();
    sm_Frame = -1;
}

}  // namespace eng
