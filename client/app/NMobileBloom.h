#pragma once

#include "engine/gui/GuiDumpable.h"
#include "engine/scene3d/ImageEffect.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderTexture.h"

#include <memory>

// A glow for phones: bright parts of the camera's picture bleed into their surroundings. The picture is
// thresholded into a quarter-size work picture, blurred there across and down, and added back on top.
// The screen dump shows its settings and how many passes its last image step drew.
class NMobileBloom : public eng::ImageEffect, public eng::GuiDumpable {
    ENG_CLASS(NMobileBloom, eng::ImageEffect)
public:
    NMobileBloom() : eng::ImageEffect("MobileBloom") {}

    float m_Intensity = 0.7f;
    // A fraction of full brightness; below 1.
    float m_Threshhold = 0.75f;
    // At 1 the blur taps lie 2 and 6 source pixels either side.
    float m_BlurWidth = 1.0f;
    bool m_ExtraBlurry = false;
    std::shared_ptr<eng::Material> m_BloomMaterial;
    bool m_Supported = false;
    std::unique_ptr<eng::RenderTexture> m_TempRtA;
    std::unique_ptr<eng::RenderTexture> m_TempRtB;

    bool Supported();
    // Passes the picture through unchanged and switches the effect off on a device that cannot run it.
    bool EarlyOutIfNotSupported(eng::RenderTexture* source, eng::RenderTexture* destination);
    void CreateBuffers();

    void OnRenderImage(eng::RenderTexture* source, eng::RenderTexture* destination) override;
    void OnDisable() override;

    int DrawnPasses() const { return m_DrawnPasses; }
    const char* DumpKind() const override { return "bloom"; }
    void DumpFields(std::string& out) const override;

private:
    int m_DrawnPasses = 0;
};

ENG_OPERATIONS(NMobileBloom)
