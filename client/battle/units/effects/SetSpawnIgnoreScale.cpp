/*
 * On start, negates the object's local x scale when the root object has an NPlayer that reports
 * XNeg.
 */
#include "client/battle/units/effects/SetSpawnIgnoreScale.h"

#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

void SetSpawnIgnoreScale::Start() {
    const NPlayer* unit = Owner().Root()->GetComponent<NPlayer>();
    if (unit == nullptr || !unit->XNeg()) {
        return;
    }
    eng::Vector3 scale = Owner().LocalScale();
    scale.x = -scale.x;
    Owner().SetLocalScale(scale);
}
