/*
 * Keeps one current look and mirrors each change into the base effect's named parameters and the
 * recorded history. The setters drop values equal to the current one, so the history gains an
 * entry per real change. Update carries a running blend frame by frame until Finish lands on the
 * target and applies the optional closing look.
 */
#include "engine/scene3d/ColorGrading.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace eng {

void ColorGrading::SetLutTexture(std::string lut) {
    if (lut == m_Look.lut) {
        return;
    }
    m_Look.lut = std::move(lut);
    SetText("LutTexture", m_Look.lut);
    Record();
}

void ColorGrading::SetBlendAmount(float blend) {
    blend = std::clamp(blend, 0.0f, 1.0f);
    if (blend == m_Look.blend) {
        return;
    }
    m_Look.blend = blend;
    SetFloat("BlendAmount", blend);
    Record();
}

void ColorGrading::BlendTo(float target, float seconds, std::optional<Look> after) {
    // Starts from the amount shown now, so a new blend can take over midway; it also replaces the
    // closing look of the old one.
    m_From = m_Look.blend;
    m_Target = std::clamp(target, 0.0f, 1.0f);
    m_Elapsed = 0.0f;
    m_After = std::move(after);
    m_Seconds = seconds;
    if (seconds <= 0.0f) {
        Finish();
    }
}

void ColorGrading::Update() {
    if (m_Seconds <= 0.0f) {
        return;
    }
    m_Elapsed += Time::DeltaTime();
    const float p = std::clamp(m_Elapsed / m_Seconds, 0.0f, 1.0f);
    // A blend from 0.2 to 0.6 over 2 seconds that has run for 0.5 has p = 0.25 and gives 0.3.
    SetBlendAmount(m_From + (m_Target - m_From) * p);
    if (p >= 1.0f) {
        Finish();
    }
}

void ColorGrading::Finish() {
    m_Seconds = 0.0f;
    SetBlendAmount(m_Target);
    // The exchange empties m_After, so the closing look is applied once; a new texture and a new
    // amount are recorded as two entries.
    if (std::optional<Look> after = std::exchange(m_After, std::nullopt)) {
        SetLutTexture(std::move(after->lut));
        SetBlendAmount(after->blend);
    }
}

void ColorGrading::DumpFields(std::string& out) const {
    out += fmt::format(" lut={} blend={:.2f}", m_Look.lut.empty() ? "none" : m_Look.lut, m_Look.blend);
}

void ColorGrading::Record() {
    m_Recorded.push_back(m_Look);
}

bool ColorGrading::Available() {
    return Platform::Config().Get("colorGrading") == "on";
}

ColorGrading* ColorGrading::AddTo(SceneObject& camera) {
    if (auto* found = camera.GetComponent<ColorGrading>()) {
        return found;
    }
    return Available() ? camera.AddComponent<ColorGrading>() : nullptr;
}

}  // namespace eng
