#include "engine/effects/EffectBehaviour.h"

#include "engine/core/SceneObject.h"

namespace eng {

void EffectBehaviour::SetActive(SceneObject& object, bool active, bool recursive) {
    if (recursive) {
        // Children first, so that switching on wakes the sub-tree once, when its top turns on.
        for (int i = 0; i < object.ChildCount(); ++i) {
            SetActive(*object.GetChild(i), active, true);
        }
    }
    object.SetActive(active);
}

}  // namespace eng
