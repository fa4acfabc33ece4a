/*
 * Turns a press, drag and release on a tutorial object into the step's move to its next element. A
 * press sets m_Input and switches off the attachment that moves the object. The release compares
 * the object's box collider with the one on m_IntersectGui, moves the step on if they meet, and
 * switches the attachment on again either way.
 */
#include "client/tutorial/elements/NTutoEle_Collider.h"

#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/gui/NGuiAttachment.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"

void NTutoEle_Collider::EnableAttachment(bool enable) {
    if (NGuiAttachment* attachment = Owner().GetComponent<NGuiAttachment>()) {
        attachment->SetEnabled(enable);
    }
}

bool NTutoEle_Collider::OverTarget() const {
    const eng::GuiWidget* target = m_IntersectGui.Get();
    const eng::BoxCollider* own = Owner().GetComponent<eng::BoxCollider>();
    const eng::BoxCollider* area = target ? target->Owner().GetComponent<eng::BoxCollider>() : nullptr;
    // Touching faces count: the bounds' test keeps each minimum at most the other's maximum.
    return own && area && own->WorldBounds().Intersects(area->WorldBounds());
}

void NTutoEle_Collider::OnPress(bool isPressed) {
    if (isPressed) {
        m_Input = true;
        // The marker stops following its unit while the finger holds it.
        EnableAttachment(false);
        return;
    }
    const NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get();
    NTutoElementGui* element = m_TutoElementGui.Get();
    NTutoStepGui* step = element ? element->TutoStepGui() : nullptr;
    // m_Input rules out a release that no press came before. A missing picker, element, step or
    // collider counts as a miss.
    if (picker && picker->TouchDownPlayer() && m_Input && m_IntersectGui && step && OverTarget()) {
        step->OnClick_NextTutoElement();
    }
    EnableAttachment(true);
}

void NTutoEle_Collider::OnDrag(const eng::Vector2& /*delta*/) {
    const NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get();
    // With no unit held the attachment comes back on mid-drag, undoing the switch-off from the
    // press.
    EnableAttachment(!picker || !picker->TouchDownPlayer());
}
