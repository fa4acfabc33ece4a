/*
 * Loads a cinematic template, builds an instance of it under the owning unit and returns that
 * instance scaled, or null when either step fails.
 */
#include "client/battle/realtime/NCinemaHandle.h"

#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

eng::SceneObject* NCinemaHandle::PlayCine(std::string_view syncResPath, const eng::Vector3& scale,
                                          float /*playbackRate*/, bool /*useTimeScale*/,
                                          bool /*spawnRootOut*/) {
    // Recorded before the load, so PlayingPath also names a cinematic whose template was not
    // found.
    m_PlayingPath = std::string(syncResPath);
    std::shared_ptr<const NObjectTemplate> cine =
        AssetLoader::LoadAsset<NObjectTemplate>(syncResPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!cine) {
        return nullptr;
    }
    eng::SceneObject* object = cine->Instantiate(&Owner());
    if (object) {
        object->SetLocalScale(scale);
    }
    return object;
}
