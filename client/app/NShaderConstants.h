#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

// Holds the shaders and noise texture of the ambient-occlusion and depth-of-field effects; made once, from
// its built-in template, on devices that can run them.
class NShaderConstants : public eng::Component {
    ENG_CLASS(NShaderConstants, eng::Component)
public:
    static constexpr std::string_view kPrefabPath = "Resources/Prefabs/Shader/NShaderPreFab.prefab";

    static inline eng::Ref<NShaderConstants> sm_Instance;

    // Shader and texture names, set in the template.
    std::string m_SSAO_Shader;
    std::string m_SSAO_RandomVectors;
    std::string m_DOF_Shader;

    void Awake() override;
    void OnDestroy() override;

    // False on the one device model whose driver cannot run these effects.
    static bool IsEnable();
    static void LoadShader();
    // The built-in template (NClientContent registers it).
    static void RegisterTemplate();
};

ENG_OPERATIONS(NShaderConstants)
