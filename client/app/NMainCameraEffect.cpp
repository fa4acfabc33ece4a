// The main camera's effects: transient shakes and radial blurs, and the image effects the graphics
// settings switch on the camera object.
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/app/NMobileBloom.h"
#include "client/app/NShaderConstants.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/ColorGrading.h"

#include <algorithm>
#include <cmath>

namespace {

// Both Add methods raise shorter durations to this floor, so an effect they queue never divides by
// a zero m_Duration and still lives for at least one update.
constexpr float kMinDuration = 0.01f;

}  // namespace

// Amplitude decays with the square of 1 + m_Falloff * k, where k runs from 0 to 1 over the
// duration. With m_Falloff 1 the shake starts at m_StartAmp, is at 1/2.25 of it halfway and nears
// a quarter at the end. A falloff of 0 keeps it constant.
void NMainCamera::NMainCameraShake::UpdateCameraEffect(float dt, NMainCamera* /*mainCam*/) {
    float t = m_EffProcTime;
    float k = m_Duration > 0.0f ? eng::Mathf::Clamp01(t / m_Duration) : 0.0f;
    float a = 1.0f + m_Falloff * k;
    m_Amp = m_StartAmp / (a * a);
    for (int i = 0; i < 3; ++i) {
        // Each axis is its own sine wave, with m_Freq in cycles per second and m_TimeOffset
        // shifting the phase. At frequency 1 and offset 0.25 the first sample is already at full
        // amplitude.
        m_Pos[i] = m_Amp[i] * std::sin(m_Freq[i] * (m_TimeOffset[i] + t) * 2.0f * eng::Mathf::PI);
    }
    // Time advances after the sample is taken, so the first update evaluates t = 0, and even a
    // frame longer than the whole effect shows it once.
    m_EffProcTime += dt;
}

// Fades the camera's shared blur component in, holds it, then fades it out. When no component can
// be made, for instance with the blur option off, only the clock runs, so the effect still expires
// and leaves the list.
void NMainCamera::NMainCameraRadialBlur::UpdateCameraEffect(float dt, NMainCamera* mainCam) {
    if (mainCam) {
        if (!mainCam->m_RadialBlur) {
            mainCam->CreateRadialBlur();
        }
        if (eng::ImageEffect* blur = mainCam->m_RadialBlur.Get()) {
            if (!blur->Enabled()) {
                blur->SetEnabled(true);
            }
            float t = m_EffProcTime;
            float lin = m_Duration * m_InRatio;
            float lout = m_Duration * m_OutRatio;
            float k = 1.0f;
            // For a duration of 2 with both ratios 0.25, each ramp lasts 0.5: t = 0.25 gives 0.5,
            // the middle holds 1, and t = 1.75 gives 0.5 again. A zero ratio skips its ramp
            // without dividing by zero, because t starts at 0 and an effect is removed once t
            // reaches the duration. Where the ramps overlap, the fade-in wins.
            if (t < lin) {
                k = t / lin;
            } else if (t > m_Duration - lout) {
                k = 1.0f - (t - (m_Duration - lout)) / lout;
            }
            k = eng::Mathf::Clamp01(k);
            blur->SetFloat("SampleDist", k * m_Dist);
            blur->SetFloat("SampleStrength", k * m_Strength);
        }
    }
    m_EffProcTime += dt;
}

// The component is kept and merely disabled, ready for the next blur. If another blur is still in
// the list, its next update enables the component again.
void NMainCamera::NMainCameraRadialBlur::EndCameraEffect(NMainCamera* mainCam) {
    if (mainCam && mainCam->m_RadialBlur) {
        mainCam->m_RadialBlur->SetEnabled(false);
    }
}

void NMainCamera::AddCameraShake(float duration, float falloff, const eng::Vector3& frequency,
                                 const eng::Vector3& amplitude) {
    ValidCamTarget();
    auto shake = std::make_unique<NMainCameraShake>();
    shake->m_Duration = std::max(duration, kMinDuration);
    shake->m_Freq = frequency;
    shake->m_StartAmp = amplitude;
    shake->m_Falloff = falloff;
    for (int i = 0; i < 3; ++i) {
        // A random phase per axis keeps the axes, and shakes queued together, from swinging in
        // step.
        shake->m_TimeOffset[i] = eng::Random::Range(-1.0f, 1.0f);
    }
    m_MainCameraEffectList.push_back(std::move(shake));
}

// The ratios are fractions of the duration, not seconds. The component itself is looked up or
// created on the first update, not here.
void NMainCamera::AddCameraRaialBlur(float duration, float inRatio, float outRatio, float dist,
                                     float strength) {
    auto blur = std::make_unique<NMainCameraRadialBlur>();
    blur->m_Duration = std::max(duration, kMinDuration);
    blur->m_InRatio = inRatio;
    blur->m_OutRatio = outRatio;
    blur->m_Dist = dist;
    blur->m_Strength = strength;
    m_MainCameraEffectList.push_back(std::move(blur));
}

void NMainCamera::ClearCameraEff() {
    m_MainCameraEffectList.clear();
}

// Advances each queued effect, moves the camera target by their averaged offset, refreshes the
// view, then retires what has run out. With an empty list it returns before UpdateDistRotate, so
// that call is made here just while effects are running.
void NMainCamera::UpdateCameraEffect() {
    if (m_MainCameraEffectList.empty()) {
        return;
    }
    // Unscaled time keeps effects at their normal pace when the game is slowed or paused.
    float dt = NUtil::UnscaledDeltaTime();
    eng::Vector3 sum(0.0f);
    for (const auto& effect : m_MainCameraEffectList) {
        if (effect) {
            effect->UpdateCameraEffect(dt, this);
            sum += effect->GetPos();
        }
    }
    // Averaging keeps stacked shakes from adding up: offsets of 0.2 and 0.4 give 0.3. The divisor
    // is the length of the list, so blurs count as well as shakes.
    if (m_MainCameraEffectList.size() > 1) {
        sum /= static_cast<float>(m_MainCameraEffectList.size());
    }
    // m_CamTarPos must match the moved target before UpdateDistRotate runs. Without a target
    // object the stored position alone carries the offset.
    if (eng::SceneObject* target = m_CamTarget.Get()) {
        target->Translate(sum);
        m_CamTarPos = target->Position();
    } else {
        m_CamTarPos += sum;
    }
    UpdateDistRotate();
    // Finished effects are moved out first, which leaves null entries for the erase below. Their
    // end steps then run on a list that no longer holds them, so such a step can't disturb the
    // iteration.
    std::vector<std::unique_ptr<NMainCameraEffect>> ended;
    for (auto& effect : m_MainCameraEffectList) {
        if (effect && effect->m_EffProcTime >= effect->m_Duration) {
            ended.push_back(std::move(effect));
        }
    }
    std::erase(m_MainCameraEffectList, nullptr);
    for (auto& effect : ended) {
        effect->EndCameraEffect(this);
    }
}

// Gives the first image effect of this kind on the camera object, or null when there is no object
// or no match. Callers use it to adopt a component that already exists before they add one, which
// prevents duplicates.
eng::ImageEffect* NMainCamera::FindEffect(const char* kind) const {
    eng::SceneObject* object = CameraObject();
    if (!object) {
        return nullptr;
    }
    for (eng::ImageEffect* effect : object->GetComponents<eng::ImageEffect>()) {
        if (effect->Kind() == kind) {
            return effect;
        }
    }
    return nullptr;
}

// Brings the camera's image effects in line with the current settings and can be called again
// after a change. Bloom, ambient occlusion and depth of field are added the first time they are
// wanted and afterwards just switched on or off, so a disabled effect keeps its component and
// values.
void NMainCamera::ApplyGraphicOption() {
    eng::SceneObject* object = CameraObject();
    if (!object) {
        return;
    }
    auto* bloom = object->GetComponent<NMobileBloom>();
    if (NConfigManager::OnBloom() && !bloom) {
        bloom = object->AddComponent<NMobileBloom>();
        if (NConstants* constants = NConstants::sm_Instance.Get()) {
            bloom->m_BloomMaterial = constants->BloomMaterial;
        }
        bloom->m_Intensity = 0.45f;
        bloom->m_Threshhold = 0.55f;
        bloom->m_BlurWidth = 1.35f;
    }
    if (bloom) {
        bloom->SetEnabled(NConfigManager::OnBloom());
    }
    // The lookup-texture grading that panels tint the screen with, where the device has it.
    eng::ColorGrading::AddTo(*object);
    // Grading is toggled only if the camera has it; MatchMainCamera is where one gets copied from
    // another camera.
    if (eng::ImageEffect* grading = FindEffect(kColorCorrection)) {
        grading->SetEnabled(NConfigManager::OnColorCollect());
    }
    NShaderConstants* shaders = NShaderConstants::sm_Instance.Get();
    eng::ImageEffect* ambient = FindEffect(kAmbientOcclusion);
    // Both the shader and the random texture must be configured before the component is added. If
    // either is empty, the option has no effect until a later call finds them set.
    if (NConfigManager::OnScreenAmbient() && !ambient && shaders && !shaders->m_SSAO_Shader.empty() &&
        !shaders->m_SSAO_RandomVectors.empty()) {
        ambient = object->AddComponent<eng::ImageEffect>(kAmbientOcclusion);
        ambient->SetFloat("m_Radius", 0.3f);
        ambient->SetFloat("m_SampleCount", 0.0f);
        ambient->SetFloat("m_OcclusionIntensity", 1.2f);
        ambient->SetFloat("m_Blur", 2.0f);
        ambient->SetFloat("m_Downsampling", 1.0f);
        ambient->SetFloat("m_OcclusionAttenuation", 1.0f);
        ambient->SetFloat("m_MinZ", 0.01f);
        ambient->SetText("m_SSAOShader", shaders->m_SSAO_Shader);
        ambient->SetText("m_RandomTexture", shaders->m_SSAO_RandomVectors);
    }
    if (ambient) {
        ambient->SetEnabled(NConfigManager::OnScreenAmbient());
    }
    // An existing depth-of-field component is adopted before the check below, so a second one
    // isn't added beside it.
    if (!m_DOF) {
        m_DOF = FindEffect(kDepthOfField);
    }
    // A focus distance of 0 or less means no depth of field is created, whatever the option says.
    // The m_DOF_ values are read once, at creation; later calls change just the enabled state.
    if (m_DOF_Dist > 0.0f && NConfigManager::OnDof() && !m_DOF && shaders && !shaders->m_DOF_Shader.empty()) {
        eng::ImageEffect* dof = object->AddComponent<eng::ImageEffect>(kDepthOfField);
        dof->SetText("dofHdrShader", shaders->m_DOF_Shader);
        dof->SetFloat("focalLength", m_DOF_Dist);
        dof->SetFloat("focalSize", m_DOF_Size);
        dof->SetFloat("aperture", m_DOF_Aperture);
        dof->SetFloat("maxBlurSize", 3.5f);
        dof->SetFloat("highResolution", 0.0f);
        dof->SetText("blurType", "DiscBlur");
        dof->SetFloat("blurSampleCount", 0.0f);
        dof->SetFloat("nearBlur", 0.0f);
        dof->SetFloat("foregroundOverlap", 1.0f);
        m_DOF = dof;
    }
    if (m_DOF) {
        m_DOF->SetEnabled(NConfigManager::OnDof());
    }
}

// Finds or adds the blur component and remembers it in m_RadialBlur. With the option off nothing
// is added, and a component found on the camera is disabled.
void NMainCamera::CreateRadialBlur() {
    if (!m_RadialBlur) {
        m_RadialBlur = FindEffect(kRadialBlur);
    }
    eng::SceneObject* object = CameraObject();
    if (NConfigManager::OnBlur() && !m_RadialBlur && object) {
        eng::ImageEffect* blur = object->AddComponent<eng::ImageEffect>(kRadialBlur);
        if (NConstants* constants = NConstants::sm_Instance.Get()) {
            blur->SetText("shader", constants->InGame_RadialBlur);
        }
        // These are starting values; a running NMainCameraRadialBlur overwrites both on each
        // update with its faded distance and strength.
        blur->SetFloat("SampleDist", 1.0f);
        blur->SetFloat("SampleStrength", 1.0f);
        m_RadialBlur = blur;
    }
    if (m_RadialBlur) {
        m_RadialBlur->SetEnabled(NConfigManager::OnBlur());
    }
}

// Works like CreateRadialBlur: adopt, else add if the option is on, then apply the option. The
// tuning values are set once, on creation, so an adopted component keeps its own.
void NMainCamera::CreateMotionBlur() {
    if (!m_MotionBlur) {
        m_MotionBlur = FindEffect(kMotionBlur);
    }
    eng::SceneObject* object = CameraObject();
    if (NConfigManager::OnBlur() && !m_MotionBlur && object) {
        eng::ImageEffect* blur = object->AddComponent<eng::ImageEffect>(kMotionBlur);
        blur->SetFloat("filterType", 0.0f);
        blur->SetFloat("movementScale", 0.0f);
        blur->SetFloat("velocityDownsample", 1.0f);
        blur->SetFloat("qualitySteps", 1.0f);
        blur->SetFloat("motionScale", 4.0f);
        blur->SetFloat("cameraMotionMult", 1.0f);
        blur->SetFloat("minVelocity", 1.0f);
        blur->SetFloat("maxVelocity", 5.0f);
        blur->SetFloat("cullingMask", 0.0f);
        blur->SetFloat("preview", 0.0f);
        m_MotionBlur = blur;
    }
    if (m_MotionBlur) {
        m_MotionBlur->SetEnabled(NConfigManager::OnBlur());
    }
}

// Copies the colour correction of the scene's main camera to this one, so both show the same
// grading. It copies the first match's float values and enabled state, not its text values.
void NMainCamera::MatchMainCamera() {
    eng::Camera* main = NUtil::GetMainCamera();
    eng::SceneObject* object = CameraObject();
    // When this camera is itself the main one there is nothing to match, and going on would add a
    // second copy of its own grading to the same object.
    if (!NConfigManager::OnColorCollect() || !main || !object || main == m_Camera.Get()) {
        return;
    }
    for (eng::ImageEffect* source : main->Owner().GetComponents<eng::ImageEffect>()) {
        if (source->Kind() == kColorCorrection) {
            eng::ImageEffect* copy = object->AddComponent<eng::ImageEffect>(kColorCorrection);
            for (const auto& [name, value] : source->Floats()) {
                copy->SetFloat(name, value);
            }
            copy->SetEnabled(source->Enabled());
            return;
        }
    }
}
