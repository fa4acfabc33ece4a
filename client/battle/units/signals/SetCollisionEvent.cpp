/*
 * Raises the event's own signal first and sends the stiffen message second, which needs an actor.
 */
#include "client/battle/units/signals/SetCollisionEvent.h"

#include "engine/core/SceneObject.h"

void SetCollisionEvent::Collided() {
    Signal();
    if (eng::SceneObject* actor = Actor()) {
        actor->SendMessage("OnCineSignal_Stiffen", eng::OperationArg::ObjectRef(this));
    }
}
