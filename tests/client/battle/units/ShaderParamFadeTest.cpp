/*
 * Runs a timed shader parameter fade in steps of a tenth of a second and checks the values it
 * writes, the frame in which it switches itself off and the renderers it reaches. A test sets the
 * fade's fields before the first frame runs, then reads the result from the renderer's own
 * materials, not from the material it handed over.
 */
#include "client/battle/units/effects/NcShaderParam.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr float kShaderParamFadeStep = 0.1f;

class ShaderParamFadeTest : public testsupport::FrameTest {
protected:
    // Makes a new material for each renderer, so a property found on one cannot have come from a
    // fade on another.
    static eng::Renderer* AddRenderer(eng::SceneObject* object, const eng::Color& mainColor) {
        auto* renderer = object->AddComponent<eng::Renderer>();
        auto material = std::make_shared<eng::Material>("Fx", "Particles/Additive");
        material->SetMainColor(mainColor);
        renderer->SetSharedMaterials({material});
        return renderer;
    }
};

TEST_F(ShaderParamFadeTest, TheValueFollowsTheCurveAfterTheDelay) {
    struct Sample {
        int frames;
        float value;
    };
    struct Case {
        const char* name;
        float delay;
        float duration;
        float from;
        float to;
        std::vector<Sample> samples;
        int framesToDone;
    };
    // The value written in frame n is that of the effect time before it: (n - 1) steps.
    const std::vector<Case> cases = {
        {"plain fade", 0.0f, 0.6f, 1.0f, 0.0f, {{1, 1.0f}, {4, 0.5f}, {7, 0.0f}}, 7},
        {"delayed rise", 0.2f, 0.4f, 0.0f, 2.0f, {{3, 0.0f}, {4, 0.5f}, {7, 2.0f}}, 7},
        {"no duration", 0.0f, 0.0f, 1.0f, 0.25f, {{1, 0.25f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's effect and clock, so frame numbers count from the new
        // effect's start.
        eng::testing::ResetEngine();
        eng::SceneObject* effect = eng::SceneObject::Create("Effect");
        eng::Renderer* renderer = AddRenderer(effect, eng::Color::White());
        auto* fade = effect->AddComponent<NcShaderParam>();
        fade->m_ParamName = "_SliceAmount";
        fade->m_fDelayTime = c.delay;
        fade->m_fDurationTime = c.duration;
        fade->m_fFrom = c.from;
        fade->m_fTo = c.to;
        int ran = 0;
        for (const Sample& sample : c.samples) {
            // Sample frames count from the start of the case, so only the difference to those
            // already run is added.
            eng::testing::RunFrames(sample.frames - ran, kShaderParamFadeStep);
            ran = sample.frames;
            const auto& material = *renderer->Materials().front();
            // Half a step of slack keeps float rounding from deciding the branch. Frame 3 of the
            // delayed rise compares 0.3 with 0.25 and so already expects the start value.
            if (sample.frames * kShaderParamFadeStep <= c.delay + kShaderParamFadeStep / 2) {
                EXPECT_FALSE(material.HasProperty("_SliceAmount")) << "frame " << sample.frames;
            } else {
                EXPECT_NEAR(material.GetFloat("_SliceAmount"), sample.value, 1e-5f)
                    << "frame " << sample.frames;
            }
            // The fade disables itself in the frame that writes its end value: frame 7, at 0.6
            // seconds, for both timed cases.
            EXPECT_EQ(fade->Enabled(), sample.frames < c.framesToDone) << "frame " << sample.frames;
        }
    }
}

TEST_F(ShaderParamFadeTest, AlphaKeepsTheMainColourAndColourWritesNothing) {
    eng::SceneObject* alphaObject = eng::SceneObject::Create("Alpha");
    // Three different channels, so that a swapped or overwritten one would show in the tint.
    eng::Renderer* alphaRenderer = AddRenderer(alphaObject, {0.2f, 0.4f, 0.6f, 1.0f});
    auto* alpha = alphaObject->AddComponent<NcShaderParam>();
    alpha->m_ShaderParamType = NShaderParamType::Param_Alpha;
    alpha->m_ParamName = "_TintColor";
    // With no duration the alpha stands at its end value from the first frame on.
    alpha->m_fDurationTime = 0.0f;
    alpha->m_fTo = 0.3f;

    eng::SceneObject* colorObject = eng::SceneObject::Create("Colour");
    eng::Renderer* colorRenderer = AddRenderer(colorObject, eng::Color::White());
    auto* color = colorObject->AddComponent<NcShaderParam>();
    color->m_ShaderParamType = NShaderParamType::Param_Color;
    color->m_ParamName = "_TintColor";

    eng::testing::RunFrames(10, kShaderParamFadeStep);
    const eng::Color tint = alphaRenderer->Materials().front()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_FLOAT_EQ(tint.g, 0.4f);
    EXPECT_FLOAT_EQ(tint.b, 0.6f);
    EXPECT_FLOAT_EQ(tint.a, 0.3f);
    EXPECT_FALSE(colorRenderer->Materials().front()->HasProperty("_TintColor"));
    // The colour type still runs to its end and switches off, although it leaves the material
    // untouched.
    EXPECT_FALSE(color->Enabled());
}

TEST_F(ShaderParamFadeTest, RecursiveFadesReachTheChildrenAndOthersOnlyTheirOwnRenderer) {
    for (bool recursive : {true, false}) {
        SCOPED_TRACE(recursive ? "recursive" : "own renderer");
        eng::testing::ResetEngine();
        eng::SceneObject* effect = eng::SceneObject::Create("Effect");
        eng::Renderer* own = AddRenderer(effect, eng::Color::White());
        eng::SceneObject* part = eng::SceneObject::Create("Part", effect);
        // Switched off before the fade is added: the recursive search must find renderers on
        // inactive children too.
        part->SetActive(false);
        eng::Renderer* child = AddRenderer(part, eng::Color::White());
        auto* fade = effect->AddComponent<NcShaderParam>();
        fade->m_ParamName = "_Cutoff";
        fade->m_fDurationTime = 0.0f;
        fade->m_Recursive = recursive;
        eng::testing::RunFrames(1, kShaderParamFadeStep);
        EXPECT_EQ(fade->m_RendererList.size(), recursive ? 2u : 1u);
        EXPECT_TRUE(own->Materials().front()->HasProperty("_Cutoff"));
        // The child's material gets the property only when the fade is recursive.
        EXPECT_EQ(child->Materials().front()->HasProperty("_Cutoff"), recursive);
    }
}

}  // namespace
