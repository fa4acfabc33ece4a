#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

// Where dropped drag-and-drop items go: an item released over this object or anything below it moves
// under the reparent target (this object when none is set).
class GuiDragDropContainer : public Component {
public:
    SceneObject* ReparentTarget() const { return m_ReparentTarget.Get(); }
    void SetReparentTarget(SceneObject* target) { m_ReparentTarget = target; }

private:
    Ref<SceneObject> m_ReparentTarget;
};

}  // namespace eng
