/*
 * Projects a unit's world position through the camera of its own layer into viewport space, then
 * back out through the widget's camera, so the two may differ in projection.
 */
#include "client/battle/screen/NPlayerGuiAttachment.h"

#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"

eng::Vector3 NPlayerGuiAttachment::GetOffset() const {
    eng::Vector3 offset = m_Offset;
    if (const NPlayer* unit = m_AttachPlayer.Get(); unit && m_UsePlayerCenter) {
        // With an offset of 0.2 and a height of 1.8, y becomes 1.1.
        offset.y += unit->GetHeight() * 0.5f;
    }
    return offset;
}

void NPlayerGuiAttachment::Start() {
    if (m_AttachPlayer) {
        // Both axes are set here, so an axis that Update does not follow keeps this starting
        // position.
        Place(true, true);
    }
}

void NPlayerGuiAttachment::Update() {
    if (m_AttachPlayer) {
        Place(m_AttachX, m_AttachY);
    }
}

void NPlayerGuiAttachment::Place(bool followX, bool followY) {
    // Callers must check m_AttachPlayer first, because the unit is dereferenced unchecked.
    const NPlayer* unit = m_AttachPlayer.Get();
    const eng::Camera* world = eng::Camera::FindCameraForLayer(unit->Owner().Layer());
    const eng::Camera* gui = eng::Camera::FindCameraForLayer(Owner().Layer());
    if (!world || !gui) {
        return;
    }
    const eng::Vector3 viewport = world->WorldToViewportPoint(unit->Owner().Position() + GetOffset());
    const eng::Vector3 point = gui->ViewportToWorldPoint(viewport);
    const eng::Vector3 current = Owner().Position();
    Owner().SetPosition({followX ? point.x : current.x, followY ? point.y : current.y, 0.0f});
}
