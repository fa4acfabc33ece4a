#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {

// A track group whose items act on one actor; the actor can be bound again before each playback (a skill
// cut-scene is made once and played by each unit that uses it).
class CutSceneCharacterGroup : public Component {
public:
    SceneObject* Actor() const { return m_Actor.Get(); }
    void SetActor(SceneObject* actor) { m_Actor = actor; }

private:
    Ref<SceneObject> m_Actor;
};

}  // namespace eng
