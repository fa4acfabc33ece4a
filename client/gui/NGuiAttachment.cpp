/*
 * Carries a followed 3D point through the world camera's viewport into the GUI camera's world and
 * puts the widget there. The node is searched by name under the followed object, then kept in
 * m_AttachNode and reused by each late step until it is cleared or gone. m_ProcTime counts the
 * wait before any drift. When nothing can change the late step rests, and RefreshNode or
 * SetAttachNode wakes it.
 */
#include "client/gui/NGuiAttachment.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"

void NGuiAttachment::Start() {
    RefreshNode();
}

void NGuiAttachment::FindAttachNode() {
    eng::SceneObject* followed = m_AttachObj.Get();
    if (!followed) {
        return;
    }
    if (m_AttachNodeNameList.empty()) {
        m_AttachNode = followed;
        return;
    }
    // Cleared first, so a failed search leaves no old node behind. UpdateGuiAttachment then uses
    // m_AttachObj itself and searches again on its next step.
    m_AttachNode = nullptr;
    for (const std::string& name : m_AttachNodeNameList) {
        if (name.empty()) {
            continue;
        }
        if (eng::SceneObject* node = NUtil::FindGameObjectInChild(followed, name, true)) {
            m_AttachNode = node;
            return;
        }
    }
}

bool NGuiAttachment::ConvertPoint(eng::SceneObject& node, eng::Vector3& out) const {
    eng::Camera* world = eng::Camera::FindCameraForLayer(node.Layer());
    eng::Camera* gui = eng::Camera::FindCameraForLayer(Owner().Layer());
    if (!world || !gui) {
        return false;
    }
    out = gui->ViewportToWorldPoint(world->WorldToViewportPoint(node.Position() + m_Offset));
    return true;
}

void NGuiAttachment::SetAttachNode(eng::SceneObject* node) {
    m_AttachNode = node;
    eng::World::Get().WakeFrameSteps(*this);
}

void NGuiAttachment::RefreshNode() {
    // The wake comes before the early return, so a widget that follows on no axis still gets a
    // late step to see a new wait or drift.
    eng::World::Get().WakeFrameSteps(*this);
    if (!m_AttachX && !m_AttachY) {
        return;
    }
    FindAttachNode();
    eng::Vector3 point;
    if (eng::SceneObject* node = m_AttachNode.Get(); node && ConvertPoint(*node, point)) {
        Owner().SetPosition({point.x, point.y, 0.0f});
    }
}

void NGuiAttachment::UpdateGuiAttachment() {
    // A widget that follows on no axis and hides nothing behind the camera keeps its place; with no wait or
    // drift left either, nothing here changes again.
    const bool follows = m_AttachX || m_AttachY || m_RenderFrame;
    if (!follows && m_ProcTime >= m_WaitTime && m_Velocity == eng::Vector3{0.0f}) {
        if (m_RestWhenIdle) {
            eng::World::Get().RestFrameSteps(*this, kLateUpdate);
        }
        return;
    }
    const float dt = eng::Time::UnscaledDeltaTime();
    // A step either counts or drifts, never both. With a wait of 0.5 s and frames of 0.2 s, three
    // steps count up to 0.6 and the fourth is the first to drift.
    if (m_ProcTime < m_WaitTime) {
        m_ProcTime += dt;
    } else if (dt > 0.0f && m_Velocity != eng::Vector3{0.0f}) {
        // When the point is placed below, a followed axis is overwritten, so the drift remains
        // only on an axis that is not followed.
        Owner().SetLocalPosition(Owner().LocalPosition() + m_Velocity * dt);
    }
    if (!follows) {
        return;
    }
    if (!m_AttachNode) {
        FindAttachNode();
    }
    eng::SceneObject* node = m_AttachNode ? m_AttachNode.Get() : m_AttachObj.Get();
    eng::Vector3 point;
    if (!node || !ConvertPoint(*node, point)) {
        return;
    }
    eng::SceneObject* frame = m_RenderFrame.Get();
    // The widget keeps its position while the point is behind the camera; the frame is shown again
    // below once z is back at 0 or more.
    if (point.z < 0.0f) {
        if (frame && frame->ActiveSelf()) {
            frame->SetActive(false);
        }
        return;
    }
    if (frame && !frame->ActiveSelf()) {
        frame->SetActive(true);
    }
    const eng::Vector3 current = Owner().Position();
    Owner().SetPosition({m_AttachX ? point.x : current.x, m_AttachY ? point.y : current.y, 0.0f});
}

void NGuiAttachment::DestroySelf() {
    eng::World::Destroy(&Owner());
}
