/*
 * Normalises an item's fire time and finds, by searching up its parents, the cut-scene and the
 * actor it belongs to.
 */
#include "engine/cinema/CutSceneItem.h"

#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace eng {

void CutSceneItem::SetFireTime(float seconds) {
    // NaN and infinity fail isfinite and become 0, as does -2.
    m_FireTime = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

CutScene* CutSceneItem::Cutscene() const {
    return Owner().GetComponentInParent<CutScene>(true);
}

SceneObject* CutSceneItem::Actor() const {
    auto* group = Owner().GetComponentInParent<CutSceneCharacterGroup>(true);
    return group ? group->Actor() : nullptr;
}

}  // namespace eng
