#pragma once

#include "client/battle/units/effects/NShaderParamType.h"
#include "client/battle/units/effects/NcEffectBase.h"

#include <string>
#include <vector>

namespace eng {
class Renderer;
}

// Fades one shader property of an effect's materials from a value to another over a duration, after a
// delay, on the effect clock; it switches itself off once the end value is written.
class NcShaderParam : public NcEffectBase {
    ENG_CLASS(NcShaderParam, NcEffectBase)
public:
    NShaderParamType m_ShaderParamType = NShaderParamType::Param_Float;
    float m_fDelayTime = 0.0f;
    float m_fDurationTime = 0.6f;
    float m_fFrom = 1.0f;
    float m_fTo = 0.0f;
    std::string m_ParamName;
    bool m_Recursive = true;
    std::vector<eng::Ref<eng::Renderer>> m_RendererList;
    float m_ProcTime = 0.0f;
    float m_StartTime = 0.0f;

    void Start() override;
    void Update() override;
    void ResetStartTime() override;

private:
    bool m_Collected = false;
};

ENG_OPERATIONS(NcShaderParam)
