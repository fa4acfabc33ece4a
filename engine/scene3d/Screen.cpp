#include "engine/scene3d/Screen.h"

#include <algorithm>

namespace eng {

void Screen::SetResolution(int width, int height) {
    // A zero-sized screen would divide by zero in every viewport conversion.
    sm_Width = std::max(1, width);
    sm_Height = std::max(1, height);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetResolution(width, height);
    sm_FullScreen = fullScreen;
}

void Screen::Reset() {
    sm_FullScreen = true;
    sm_Width = 1280;
    sm_Height = 720;
    sm_Dpi = 160.0f;
    sm_SleepTimeout = SystemSetting;
}

}  // namespace eng
