/*
 * Turns touch gestures into moves of the main camera over a quest page map. OnEnable subscribes
 * the handlers and keeps their ids, and disabling or destroying the component gives them back.
 * On_DragStart decides for a whole drag whether it pans, and On_Drag reads that decision in m_Drag
 * at every step. Pinches go straight to the camera's zoom, while the two-finger handlers switch
 * twist and pinch recognition for touches that picked this object.
 */
#include "client/modes/quest/NQuestWorldFrame.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/modes/quest/NQuestStartDlg.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/input/GestureRecognizer.h"

namespace {

// Negative, so the camera moves against the finger: 100 adjusted pixels along x shift it by -3
// units.
constexpr float kPanPerPixel = -0.03f;
constexpr float kZoomPerPinch = 2.0f;

}  // namespace

void NQuestWorldFrame::OnEnable() {
    using eng::GestureRecognizer;
    using eng::GestureType;
    // Enabling twice must not leave two sets of handlers, which would apply every drag step
    // double.
    Unsubscribe();
    eng::Ref<NQuestWorldFrame> self(this);
    auto add = [this, self](GestureType type, void (NQuestWorldFrame::*handler)(const eng::Gesture&)) {
        // The callback holds a reference rather than a bare pointer and does nothing once Get
        // yields null.
        m_Subscriptions.push_back(GestureRecognizer::Subscribe(type, [self, handler](const eng::Gesture& g) {
            if (NQuestWorldFrame* frame = self.Get()) {
                (frame->*handler)(g);
            }
        }));
    };
    add(GestureType::DragStart, &NQuestWorldFrame::On_DragStart);
    add(GestureType::Drag, &NQuestWorldFrame::On_Drag);
    add(GestureType::TouchStart2Fingers, &NQuestWorldFrame::On_TouchStart2Fingers);
    add(GestureType::PinchIn, &NQuestWorldFrame::On_PinchIn);
    add(GestureType::PinchOut, &NQuestWorldFrame::On_PinchOut);
    add(GestureType::PinchEnd, &NQuestWorldFrame::On_PinchEnd);
}

void NQuestWorldFrame::OnDisable() {
    Unsubscribe();
}

void NQuestWorldFrame::OnDestroy() {
    Unsubscribe();
}

void NQuestWorldFrame::Unsubscribe() {
    for (int id : m_Subscriptions) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

void NQuestWorldFrame::On_DragStart(const eng::Gesture& gesture) {
    // With no pass-through tags any GUI element under the finger keeps the map still.
    m_Drag = !eng::GuiBlocksPoint(gesture.startPosition, m_ThroughGuiTagList);
}

eng::Vector3 NQuestWorldFrame::ClampToBounds(const eng::Vector3& point) const {
    eng::Vector3 out = point;
    for (int axis : {0, 2}) {
        const float low = m_CamMoveMin[axis];
        const float high = m_CamMoveMax[axis];
        // With a low bound of -10, a point at -12 comes back as -10; with a bound of 0 it stays at
        // -12. Height, axis 1, is not changed.
        if (low != 0.0f && out[axis] < low) {
            out[axis] = low;
        }
        if (high != 0.0f && out[axis] > high) {
            out[axis] = high;
        }
    }
    return out;
}

void NQuestWorldFrame::On_Drag(const eng::Gesture& gesture) {
    NMainCamera* camera = NUtil::GetMainCameraSystem();
    // An open start dialog holds the map still even when the drag began before it opened.
    if (!m_Drag || NQuestStartDlg::sm_Instance || !camera) {
        return;
    }
    const eng::Vector2 delta = gesture.deltaPosition * NSceneRootGuiBase::PixelAdjustment();
    const eng::Vector3 offset{delta.x * kPanPerPixel, 0.0f, delta.y * kPanPerPixel};
    camera->SetCamPos(ClampToBounds(camera->CamPos() + offset));
    camera->SetCamTarPos(ClampToBounds(camera->CamTarPos() + offset));
}

void NQuestWorldFrame::On_TouchStart2Fingers(const eng::Gesture& gesture) {
    if (gesture.pickedObject == &Owner()) {
        // Twist is off while two fingers pinch and comes back in On_PinchEnd.
        eng::GestureRecognizer::SetEnableTwist(false);
        eng::GestureRecognizer::SetEnablePinch(true);
    }
}

void NQuestWorldFrame::On_PinchEnd(const eng::Gesture& gesture) {
    if (gesture.pickedObject == &Owner()) {
        eng::GestureRecognizer::SetEnableTwist(true);
    }
}

void NQuestWorldFrame::On_PinchIn(const eng::Gesture& gesture) {
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        camera->SetCameraZoom(eng::Time::DeltaTime() * gesture.deltaPinch * kZoomPerPinch);
    }
}

void NQuestWorldFrame::On_PinchOut(const eng::Gesture& gesture) {
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        camera->SetCameraZoom(eng::Time::DeltaTime() * gesture.deltaPinch * -kZoomPerPinch);
    }
}
