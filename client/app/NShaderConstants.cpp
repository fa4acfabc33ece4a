/*
 * Creates the shader holder from its prefab template at most once at a time and publishes it
 * through sm_Instance. RegisterTemplate must have run before LoadShader can find the built-in
 * template.
 */
#include "client/app/NShaderConstants.h"

#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void NShaderConstants::Awake() {
    sm_Instance = this;
}

void NShaderConstants::OnDestroy() {
    // A holder that is not the published one must not clear the pointer to the one that is.
    if (sm_Instance == this) {
        sm_Instance = nullptr;
    }
}

bool NShaderConstants::IsEnable() {
    // The search matches the model name anywhere in the device's string, so prefixes and suffixes
    // do not matter.
    return eng::Platform::GetDevice().DeviceModel().find("SHV-E300S") == std::string::npos;
}

void NShaderConstants::LoadShader() {
    if (sm_Instance || !IsEnable()) {
        return;
    }
    if (auto found = AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true,
                                                             GameLoad::CachingType::Mortality_LoadStep)) {
        found->Instantiate();
    }
}

void NShaderConstants::RegisterTemplate() {
    NObjectTemplate::Register(std::string(kPrefabPath), "", [](eng::SceneObject& root) {
        auto* holder = root.AddComponent<NShaderConstants>();
        holder->m_SSAO_Shader = "Hidden/SSAO";
        holder->m_SSAO_RandomVectors = "RandomVectors";
        holder->m_DOF_Shader = "Hidden/Dof/DepthOfField";
    });
}
