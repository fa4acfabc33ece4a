#pragma once

#include "engine/gui/GuiDumpable.h"
#include "engine/scene3d/ImageEffect.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class SceneObject;

// The camera's colour grading: a lookup texture that remaps the picture's colours and a blend amount
// between the picture and its graded form. It is the platform's visual effect; this machine has it when the
// device answer "colorGrading" (Platform::Config: "--device colorGrading=on" or the setting
// "device.colorGrading") is "on". Nothing is drawn: every look it is given is recorded, and the screen dump
// shows the look it stands at.
class ColorGrading : public ImageEffect, public GuiDumpable {
public:
    static constexpr const char* kKind = "ColorGrading";

    // One look the effect was given: its lookup texture and blend amount.
    struct Look {
        std::string lut;
        float blend = 0.0f;
        bool operator==(const Look&) const = default;
    };

    ColorGrading() : ImageEffect(kKind) {}

    const std::string& LutTexture() const { return m_Look.lut; }
    void SetLutTexture(std::string lut);
    float BlendAmount() const { return m_Look.blend; }
    // Clamped to 0 .. 1.
    void SetBlendAmount(float blend);
    // Runs the blend amount to the target over the seconds (frame time), then gives the effect the final
    // look when there is one. The effect runs it itself, so it ends even when whoever started it is gone.
    // No seconds: at once.
    void BlendTo(float target, float seconds, std::optional<Look> after = std::nullopt);
    bool Blending() const { return m_Seconds > 0.0f; }

    void Update() override;

    const char* DumpKind() const override { return "grading"; }
    void DumpFields(std::string& out) const override;

    // Every change of look, oldest first (the starting look is not listed).
    const std::vector<Look>& Recorded() const { return m_Recorded; }

    // Whether this device has the effect.
    static bool Available();
    // The camera object's effect, added when the device has it and it is missing; null when it has none.
    static ColorGrading* AddTo(SceneObject& camera);

private:
    void Record();
    void Finish();

    Look m_Look;
    std::vector<Look> m_Recorded;
    float m_From = 0.0f;
    float m_Target = 0.0f;
    float m_Seconds = 0.0f;
    float m_Elapsed = 0.0f;
    std::optional<Look> m_After;
};

}  // namespace eng
