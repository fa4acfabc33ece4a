/*
 * Hands one visibility flag to every listed scene object, skipping those already gone.
 */
#include "client/app/NObjectVisibleToggle.h"

void NObjectVisibleToggle::SetVisible(bool visible) {
    for (const eng::Ref<eng::SceneObject>& target : m_Targets) {
        if (eng::SceneObject* object = target.Get()) {
            object->SetActive(visible);
        }
    }
}
