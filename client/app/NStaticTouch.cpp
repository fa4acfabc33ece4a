/*
 * Listens for simple taps while the component is enabled and reacts to those that picked its own
 * object. m_Subscription holds the one live subscription, or -1 for none.
 */
#include "client/app/NStaticTouch.h"

#include "client/net/session/NSession.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"

void NStaticTouch::OnEnable() {
    // Dropping an earlier subscription first keeps a repeated enable from leaving two listeners,
    // of which only the last could be removed.
    UnsubscribeEvent();
    m_Subscription = eng::GestureRecognizer::Subscribe(
        eng::GestureType::SimpleTap, [self = eng::Ref<NStaticTouch>(this)](const eng::Gesture& gesture) {
            // The captured reference is tested because the callback is held by the recognizer,
            // outside this component.
            if (self) {
                self->On_SimpleTap(gesture);
            }
        });
}

void NStaticTouch::OnDisable() {
    UnsubscribeEvent();
}

void NStaticTouch::OnDestroy() {
    UnsubscribeEvent();
}

void NStaticTouch::UnsubscribeEvent() {
    if (m_Subscription >= 0) {
        eng::GestureRecognizer::Unsubscribe(m_Subscription);
        m_Subscription = -1;
    }
}

void NStaticTouch::On_SimpleTap(const eng::Gesture& gesture) {
    if (gesture.pickedObject != &Owner()) {
        return;
    }
    // The tap only looks at where the player is; the screens that need more listen themselves.
    if (NSession* session = NSession::sm_Session()) {
        (void)session->CurrentStage();
    }
}
