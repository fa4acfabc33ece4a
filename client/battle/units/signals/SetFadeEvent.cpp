/*
 * Sends itself with the message, so the receiver can read the fade settings; without an actor
 * nothing happens.
 */
#include "client/battle/units/signals/SetFadeEvent.h"

#include "engine/core/SceneObject.h"

void SetFadeEvent::Begin() {
    if (eng::SceneObject* actor = Actor()) {
        actor->SendMessage("OnCineSignal_FadeScene", eng::OperationArg::ObjectRef(this));
    }
}
