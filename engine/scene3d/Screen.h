#pragma once

namespace eng {

// The size of the headless screen in pixels; cameras and the GUI read it.
class Screen {
public:
    static int Width() { return sm_Width; }
    static int Height() { return sm_Height; }
    static void SetResolution(int width, int height);
    // The same, also choosing between full screen and a window.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen() { return sm_FullScreen; }
    static float Dpi() { return sm_Dpi; }
    static void SetDpi(float dpi) { sm_Dpi = dpi; }
    // Seconds without input before the device dims the screen; NeverSleep keeps it on.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int SleepTimeout() { return sm_SleepTimeout; }
    static void SetSleepTimeout(int seconds) { sm_SleepTimeout = seconds; }
    // Back to 1280 x 720 (tests).
    static void Reset();

private:
    static inline int sm_Width = 1280;
    static inline int sm_Height = 720;
    static inline float sm_Dpi = 160.0f;
    static inline bool sm_FullScreen = true;
    static inline int sm_SleepTimeout = SystemSetting;
};

}  // namespace eng
