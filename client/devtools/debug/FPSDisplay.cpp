/*
 * Smooths the game's frame time and draws it in milliseconds and as a rate, for developer accounts
 * only. Update refreshes the smoothed value; LateUpdate then checks the gate and calls OnGUI, so
 * the label shows the current frame's figure.
 */
#include "client/devtools/debug/FPSDisplay.h"

#include "client/devtools/debug/NDebugGate.h"
#include "engine/core/Time.h"
#include "engine/gui/ImmediateOverlay.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

void FPSDisplay::Update() {
    // Follows the game delta time, so a slowed game shows a shorter frame.
    deltaTime += (eng::Time::DeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
    if (NDebugGate::Open()) {
        OnGUI();
    }
}

void FPSDisplay::OnGUI() {
    const eng::Device& device = eng::Platform::GetDevice();
    const int width = device.ScreenWidth();
    // Two percent of the screen height, cut to whole pixels: 1080 gives 21.
    const int height = device.ScreenHeight() * 2 / 100;
    eng::ImmediateOverlay::Style style;
    style.alignment = eng::ImmediateOverlay::Alignment::UpperLeft;
    style.fontSize = 20;
    style.textColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // A smoothed time of 0.02 s gives 20 ms and 50 fps.
    const float msec = deltaTime * 1000.0f;
    const float fps = 1.0f / deltaTime;
    eng::ImmediateOverlay::DrawLabel({5.0f, 5.0f, static_cast<float>(width), static_cast<float>(height)},
                                     eng::TextFormat::Format("{0:0.0} ms ({1:0.} fps)", msec, fps), style);
}
