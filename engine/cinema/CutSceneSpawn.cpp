/*
 * Instantiates a template at the event's own pose and keeps a reference to each object made.
 */
#include "engine/cinema/CutSceneSpawn.h"

#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace eng {

void CutSceneSpawn::Fire() {
    CutScene* scene = Cutscene();
    // Stays null when there is no cut-scene above the event.
    SceneObject* root = nullptr;
    if (scene) {
        root = scene->SpawnRootOutside() ? scene->OutsideSpawnRoot() : scene->InsideSpawnRoot();
    }
    if (SceneObject* made =
            Templates::Instantiate(templatePath, Owner().Position(), Owner().Rotation(), root)) {
        m_Spawned.emplace_back(made);
    }
}

}  // namespace eng
