/*
 * Delivers the attack in exactly one way: the early return keeps a unit from also causing the
 * named signal.
 */
#include "client/battle/units/signals/SetAttackEvent.h"

#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

void SetAttackEvent::Fire() {
    eng::SceneObject* actor = Actor();
    if (NPlayer* unit = actor ? actor->GetComponent<NPlayer>() : nullptr) {
        unit->OnCineSignal_Attack(this);
        return;
    }
    Signal();
}
