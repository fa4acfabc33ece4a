/*
 * Listens to gestures while enabled and turns them into calls on the main camera, which is looked
 * up anew for each use. m_DragMove decides whether a one-finger drag moves or turns the camera,
 * and the two-finger handlers choose the opposite. A drag's start handler sets m_Drag, which the
 * following steps test, so a start has to precede its steps. Pinches end in Zoom, and taps go to
 * the scene manager.
 */
#include "client/app/NCameraDragGui.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/input/GestureRecognizer.h"

void NCameraDragGui::Awake() {
    sm_Instance = eng::Ref<NCameraDragGui>(this);
}

void NCameraDragGui::OnDestroy() {
    // A newer instance may have registered itself already and must keep its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    UnsubscribeEvent();
}

void NCameraDragGui::OnEnable() {
    using eng::GestureRecognizer;
    using eng::GestureType;
    // Old subscriptions go first; otherwise enabling twice would deliver each gesture twice and
    // double every camera step.
    UnsubscribeEvent();
    // The handlers reach this component through a reference, so an event after its end finds nothing.
    eng::Ref<NCameraDragGui> self(this);
    auto add = [this, self](GestureType type, void (NCameraDragGui::*handler)(const eng::Gesture&)) {
        // The returned id is kept because UnsubscribeEvent needs it to end the subscription.
        m_Subscriptions.push_back(GestureRecognizer::Subscribe(type, [self, handler](const eng::Gesture& g) {
            if (NCameraDragGui* drag = self.Get()) {
                (drag->*handler)(g);
            }
        }));
    };
    add(GestureType::SimpleTap, &NCameraDragGui::On_SimpleTap);
    add(GestureType::Drag, &NCameraDragGui::On_Drag);
    add(GestureType::DragStart, &NCameraDragGui::On_DragStart);
    add(GestureType::DragEnd, &NCameraDragGui::On_DragEnd);
    add(GestureType::TouchStart2Fingers, &NCameraDragGui::On_TouchStart2Fingers);
    add(GestureType::PinchIn, &NCameraDragGui::On_PinchIn);
    add(GestureType::PinchOut, &NCameraDragGui::On_PinchOut);
    add(GestureType::PinchEnd, &NCameraDragGui::On_PinchEnd);
}

void NCameraDragGui::OnDisable() {
    UnsubscribeEvent();
}

void NCameraDragGui::UnsubscribeEvent() {
    for (int id : m_Subscriptions) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

void NCameraDragGui::LetDragsThrough(eng::SceneObject& selector) {
    selector.ForEachInHierarchy([](eng::SceneObject& part) { part.SetTag(std::string(kMapSelectorTag)); });
}

bool NCameraDragGui::IsBlockedByGui(const eng::Vector2& screenPosition) const {
    return eng::GuiBlocksPoint(screenPosition, m_ThroughGuiTagList);
}

void NCameraDragGui::On_SimpleTap(const eng::Gesture& gesture) {
    // A tap counts only when it picked this component's own object and no GUI lies over the point.
    if (gesture.pickedObject != &Owner() || IsBlockedByGui(gesture.position)) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->OnNotify_SimpleTap(gesture.pickedObject);
    }
}

void NCameraDragGui::On_DragStart(const eng::Gesture& gesture) {
    m_DragMove ? CamMoveStart(gesture) : CamRotateStart(gesture);
}

void NCameraDragGui::On_Drag(const eng::Gesture& gesture) {
    m_DragMove ? CamMove(gesture) : CamRotate(gesture);
}

void NCameraDragGui::On_DragEnd(const eng::Gesture& gesture) {
    m_DragMove ? CamMoveEnd(gesture) : CamRotateEnd(gesture);
}

void NCameraDragGui::On_DragStart2Fingers(const eng::Gesture& gesture) {
    // With m_DragMove set, one finger moves and two turn; without it, one turns and two move. The
    // three two-finger handlers must keep the same order of choice.
    m_DragMove ? CamRotateStart(gesture) : CamMoveStart(gesture);
}

void NCameraDragGui::On_Drag2Fingers(const eng::Gesture& gesture) {
    m_DragMove ? CamRotate(gesture) : CamMove(gesture);
}

void NCameraDragGui::On_DragEnd2Fingers(const eng::Gesture& gesture) {
    m_DragMove ? CamRotateEnd(gesture) : CamMoveEnd(gesture);
}

void NCameraDragGui::On_Cancel2Fingers(const eng::Gesture& gesture) {
    On_DragEnd2Fingers(gesture);
}

void NCameraDragGui::CamRotateStart(const eng::Gesture& gesture) {
    // A drag that starts on the GUI never acts, even once the finger leaves it; the drag is recognised
    // only after the finger has moved, so the point it went down at decides.
    m_Drag = !IsBlockedByGui(gesture.startPosition);
}

void NCameraDragGui::CamMoveStart(const eng::Gesture& gesture) {
    // Moves and turns share m_Drag, so both use the same start test.
    CamRotateStart(gesture);
}

void NCameraDragGui::CamRotate(const eng::Gesture& gesture) {
    eng::Vector2 delta = gesture.deltaPosition * NSceneRootGuiBase::PixelAdjustment() * m_fDragAcc;
    NMainCamera* controller = NUtil::GetMainCameraSystem();
    // The lock is read at each step, so setting it in the middle of a drag halts the turning at
    // once.
    if (!m_Drag || m_Lock || !controller) {
        return;
    }
    controller->OnDrag(delta);
}

void NCameraDragGui::CamRotateEnd(const eng::Gesture& /*gesture*/) {
    NSession* session = NSession::sm_Session();
    // In these two stages the end of a turn releases the lock; in other stages it stays as it was.
    if (session && (session->CurrentStage() == NSceneStage::SceneStage_Detail ||
                    session->CurrentStage() == NSceneStage::SceneStage_BooksDetail)) {
        m_Lock = false;
    }
}

void NCameraDragGui::CamMove(const eng::Gesture& gesture) {
    eng::Vector2 delta = gesture.deltaPosition * NSceneRootGuiBase::PixelAdjustment();
    NMainCamera* controller = NUtil::GetMainCameraSystem();
    if (!m_Drag || m_Lock || !controller) {
        return;
    }
    // A scaled drag of 50 with a momentum amount of 2 gives 50 * 0.01 * 2 = 1 unit of movement.
    eng::Vector2 step = delta * 0.01f * controller->m_DragMomentumAmount;
    // During a move the drags add up on its destination.
    bool moving = controller->CameraState() == NCameraState::CameraState_Move;
    // If the camera is at x 11 on its way to 10, a further step of 1 aims at 9. Starting from 11
    // would aim at 10 again and lose the step.
    eng::Vector3 c = moving ? controller->CamMoveDestPos() : controller->CamPos();
    eng::Vector3 t = moving ? controller->CamTarMoveDestPos() : controller->CamTarPos();
    if (m_DragMoveX) {
        // Subtracted, so the camera goes against the finger and the scene appears to go with it.
        c.x -= step.x;
        t.x -= step.x;
    }
    if (m_DragMoveY) {
        c.y -= step.y;
        t.y -= step.y;
    }
    if (m_DragMoveZ) {
        // A screen drag has no depth, so its vertical part drives z.
        c.z -= step.y;
        t.z -= step.y;
    }
    // The look-at point shifts with the camera, so a limit keeps the view direction.
    for (int axis = 0; axis < 3; ++axis) {
        float low = m_DragMoveMin[axis];
        if (low != 0.0f && c[axis] < low) {
            // With a low limit of -5, a camera at -7 looking at -3 becomes -5 looking at -1: the
            // distance of 4 is unchanged. The target must be shifted first, while the overshoot
            // can still be read from the camera position.
            t[axis] += low - c[axis];
            c[axis] = low;
        }
        float high = m_DragMoveMax[axis];
        if (high != 0.0f && c[axis] > high) {
            t[axis] -= c[axis] - high;
            c[axis] = high;
        }
    }
    if (m_DragMoveX || m_DragMoveY) {
        controller->m_AddCameraSpeed = m_AddCameraSpeed;
        controller->SetCameraMove(c, t, false, 0.0f);
    }
}

void NCameraDragGui::CamMoveEnd(const eng::Gesture& /*gesture*/) {
    if (NMainCamera* controller = NUtil::GetMainCameraSystem()) {
        controller->SetCameraIdle(false);
    }
}

void NCameraDragGui::On_TouchStart2Fingers(const eng::Gesture& gesture) {
    if (gesture.pickedObject == &Owner()) {
        // Twist is switched off for the length of a pinch; On_PinchEnd switches it on again, under
        // the same test of the picked object.
        eng::GestureRecognizer::SetEnableTwist(false);
        eng::GestureRecognizer::SetEnablePinch(true);
    }
}

void NCameraDragGui::On_PinchEnd(const eng::Gesture& gesture) {
    if (gesture.pickedObject == &Owner()) {
        eng::GestureRecognizer::SetEnableTwist(true);
    }
}

void NCameraDragGui::On_PinchIn(const eng::Gesture& gesture) {
    Zoom(gesture, 1.0f);
}

void NCameraDragGui::On_PinchOut(const eng::Gesture& gesture) {
    Zoom(gesture, -1.0f);
}

// Shared by both pinch directions, which differ only in sign. The battle query is tested before it
// is called, since calling an empty std::function throws.
void NCameraDragGui::Zoom(const eng::Gesture& gesture, float sign) {
    // Battles zoom only while the fight runs.
    if ((sm_BattleHoldsZoomQuery && sm_BattleHoldsZoomQuery()) || m_LockZoom) {
        return;
    }
    NMainCamera* controller = NUtil::GetMainCameraSystem();
    if (!controller) {
        return;
    }
    // Read before the zoom request, then passed on as the state to follow it, so that a zoom does
    // not lose what the camera was doing.
    NCameraState before = controller->CameraState();
    // A frame of 0.02 seconds, a pinch of 30 and a factor of 2 give 1.2: pinching in sends 1.2,
    // pinching out -1.2. Unscaled time keeps the rate the same when the game is slowed.
    float amount = NUtil::UnscaledDeltaTime() * gesture.deltaPinch * m_fZoomAcc;
    controller->SetCameraZoom(sign * amount);
    controller->SetNextCameraState(before);
}
