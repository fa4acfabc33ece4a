/*
 * Fires a timed event at most once until its fired flag is cleared, and delivers its signal to the
 * actor: through the receivers among its components or, without one, as a named message.
 */
#include "engine/cinema/CutSceneEvent.h"

#include "engine/cinema/CutSceneSignalReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

void CutSceneEvent::Trigger() {
    if (m_Fired) {
        return;
    }
    // Set before Fire, so that a receiver which calls Trigger again finds the event already fired.
    m_Fired = true;
    Fire();
}

bool CutSceneEvent::Signal() {
    SceneObject* actor = Actor();
    if (!actor) {
        return false;
    }
    // Collected first, because a receiver may change the actor's components while it handles the
    // signal.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : actor->Components()) {
        if (dynamic_cast<CutSceneSignalReceiver*>(component.get())) {
            receivers.emplace_back(component.get());
        }
    }
    if (!receivers.empty()) {
        Ref<CutSceneEvent> self(this);
        for (Ref<Component>& receiver : receivers) {
            if (receiver && self) {
                dynamic_cast<CutSceneSignalReceiver*>(receiver.Get())->OnCutSceneSignal(*this);
            }
        }
        return true;
    }
    if (m_SignalName.empty()) {
        return false;
    }
    return actor->SendMessage(m_SignalName, OperationArg::ObjectRef(this));
}

}  // namespace eng
