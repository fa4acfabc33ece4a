/*
 * Draws the glow as a chain of blits between two work pictures. The threshold pass fills B, each
 * blur round goes from B to A and back to B, and the combine pass reads the source together with
 * B. Since a round always ends in B, the number of rounds can change without touching the final
 * step. The work pictures are made on demand and kept until OnDisable drops them.
 */
#include "client/app/NMobileBloom.h"

#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/Screen.h"

#include <fmt/format.h>

namespace {

// These index the passes of the bloom material's shader, so they must follow its pass order.
constexpr int kPassCombine = 0;
constexpr int kPassThreshold = 1;
constexpr int kPassBlur = 2;

}  // namespace

// Only a positive answer is remembered. A negative one is worked out again on the next call, so a
// material assigned later still counts.
bool NMobileBloom::Supported() {
    if (m_Supported) {
        return true;
    }
    m_Supported = eng::Graphics::SupportsImageEffects() && eng::Graphics::SupportsRenderTextures() &&
                  m_BloomMaterial && eng::Graphics::IsShaderSupported(m_BloomMaterial->ShaderName());
    return m_Supported;
}

// True tells the caller to stop, because the destination has already been written.
bool NMobileBloom::EarlyOutIfNotSupported(eng::RenderTexture* source, eng::RenderTexture* destination) {
    if (Supported()) {
        return false;
    }
    eng::Graphics::Blit(source, destination);
    SetEnabled(false);
    return true;
}

void NMobileBloom::CreateBuffers() {
    // Fixed at the screen size of the moment; a later resize is followed after the next disable and enable.
    const int width = eng::Screen::Width() / 4;
    const int height = eng::Screen::Height() / 4;
    if (!m_TempRtA) {
        m_TempRtA = std::make_unique<eng::RenderTexture>(width, height, 0, "MobileBloomA");
        m_TempRtA->SetDontSave(true);
    }
    if (!m_TempRtB) {
        m_TempRtB = std::make_unique<eng::RenderTexture>(width, height, 0, "MobileBloomB");
        m_TempRtB->SetDontSave(true);
    }
}

void NMobileBloom::OnRenderImage(eng::RenderTexture* source, eng::RenderTexture* destination) {
    // Cleared first, so an image step that leaves early reports 0 passes.
    m_DrawnPasses = 0;
    if (!m_BloomMaterial || !source) {
        return;
    }
    CreateBuffers();
    if (EarlyOutIfNotSupported(source, destination)) {
        return;
    }
    eng::Material& material = *m_BloomMaterial;
    // The last component spreads the intensity over the range left above the threshold: 0.7 / (1 -
    // 0.75) = 2.8 with the defaults. A threshold of 1 would make the divisor zero.
    material.SetVector("_Parameter",
                       eng::Vector4(0.0f, 0.0f, m_Threshhold, m_Intensity / (1.0f - m_Threshhold)));

    // Offsets come from the source size, so the taps fall between work-picture pixels.
    const float w = 1.0f / static_cast<float>(source->Width());
    const float h = 1.0f / static_cast<float>(source->Height());
    material.SetVector("_OffsetsA", eng::Vector4(1.5f * w, 1.5f * h, -1.5f * w, 1.5f * h));
    material.SetVector("_OffsetsB", eng::Vector4(-1.5f * w, -1.5f * h, 1.5f * w, -1.5f * h));
    eng::Graphics::Blit(source, m_TempRtB.get(), &material, kPassThreshold);
    ++m_DrawnPasses;

    // Four source pixels make one work-picture pixel, so a blur width of 1 steps in whole work
    // pixels.
    const float bw = w * m_BlurWidth * 4.0f;
    const float bh = h * m_BlurWidth * 4.0f;
    const int rounds = m_ExtraBlurry ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        // Across first, from B into A; the second picture is needed because a blit should not read
        // the picture it writes.
        material.SetVector("_OffsetsA", eng::Vector4(1.5f * bw, 0.0f, -1.5f * bw, 0.0f));
        material.SetVector("_OffsetsB", eng::Vector4(0.5f * bw, 0.0f, -0.5f * bw, 0.0f));
        eng::Graphics::Blit(m_TempRtB.get(), m_TempRtA.get(), &material, kPassBlur);
        ++m_DrawnPasses;
        material.SetVector("_OffsetsA", eng::Vector4(0.0f, 1.5f * bh, 0.0f, -1.5f * bh));
        material.SetVector("_OffsetsB", eng::Vector4(0.0f, 0.5f * bh, 0.0f, -0.5f * bh));
        eng::Graphics::Blit(m_TempRtA.get(), m_TempRtB.get(), &material, kPassBlur);
        ++m_DrawnPasses;
    }

    // Bound after the last round, when B holds the finished blur. The whole step counts 4 passes,
    // or 6 with the extra round.
    material.SetTexture("_Bloom", m_TempRtB->Name());
    eng::Graphics::Blit(source, destination, &material, kPassCombine);
    ++m_DrawnPasses;
}

void NMobileBloom::OnDisable() {
    m_DrawnPasses = 0;
    m_TempRtA.reset();
    m_TempRtB.reset();
}

void NMobileBloom::DumpFields(std::string& out) const {
    out += fmt::format(" material={} intensity={:.2f} threshold={:.2f} width={:.2f} passes={}",
                       m_BloomMaterial ? m_BloomMaterial->Name() : std::string("none"), m_Intensity,
                       m_Threshhold, m_BlurWidth, m_DrawnPasses);
}
