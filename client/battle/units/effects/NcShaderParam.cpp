/*
 * Fades one shader parameter on the materials of an object's renderers. Start collects the
 * renderers, and Update does nothing before that; it then writes a value between m_fFrom and m_fTo
 * by elapsed effect time and disables the component at the end.
 */
#include "client/battle/units/effects/NcShaderParam.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Renderer.h"

void NcShaderParam::Start() {
    m_RendererList.clear();
    if (m_Recursive) {
        // Children switched on later by their delays fade with the rest.
        for (eng::Renderer* renderer : Owner().GetComponentsInChildren<eng::Renderer>(true)) {
            m_RendererList.emplace_back(renderer);
        }
    } else if (eng::Renderer* own = Owner().GetComponent<eng::Renderer>()) {
        m_RendererList.emplace_back(own);
    }
    m_Collected = true;
    m_StartTime = GetEngineTime();
}

void NcShaderParam::ResetStartTime() {
    m_StartTime = GetEngineTime();
}

void NcShaderParam::Update() {
    if (!m_Collected) {
        return;
    }
    if (m_ProcTime >= m_fDelayTime) {
        // With delay 1, duration 2 and 2 seconds elapsed, t is 0.5. A duration of 0 jumps straight
        // to the end value instead of dividing by zero.
        const float t = m_fDurationTime > 0.0f
                            ? eng::Mathf::Clamp01((m_ProcTime - m_fDelayTime) / m_fDurationTime)
                            : 1.0f;
        const float value = m_fFrom * (1.0f - t) + m_fTo * t;
        for (const eng::Ref<eng::Renderer>& entry : m_RendererList) {
            eng::Renderer* renderer = entry.Get();
            if (renderer == nullptr) {
                continue;
            }
            for (const auto& material : renderer->Materials()) {
                if (!material) {
                    continue;
                }
                switch (m_ShaderParamType) {
                    case NShaderParamType::Param_Float:
                        material->SetFloat(m_ParamName, value);
                        break;
                    case NShaderParamType::Param_Alpha: {
                        // Red, green and blue come from the main color, so only alpha differs from
                        // it in what is written.
                        eng::Color color = material->MainColor();
                        color.a = value;
                        material->SetColor(m_ParamName, color);
                        break;
                    }
                    case NShaderParamType::Param_Color:
                        break;
                }
            }
        }
        // Checked after the write, so the materials are left at exactly m_fTo.
        if (t >= 1.0f) {
            SetEnabled(false);
        }
    }
    m_ProcTime += GetEngineDeltaTime();
}
