#pragma once

#include "engine/cinema/CutSceneEvent.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {

class SceneObject;

// A spawn track step: makes the template at the event's world pose under the cut-scene's inside spawn root,
// or its outside one when the cut-scene spawns outside.
class CutSceneSpawn : public CutSceneEvent {
public:
    std::string templatePath;
    const std::vector<Ref<SceneObject>>& Spawned() const { return m_Spawned; }

protected:
    void Fire() override;

private:
    std::vector<Ref<SceneObject>> m_Spawned;
};

}  // namespace eng
