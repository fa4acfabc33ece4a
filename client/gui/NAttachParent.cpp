/*
 * Copies a node's position and rotation to its own object in each late update. The node is
 * searched for while none is held, so names that match nothing are tried again every frame, and a
 * hit is kept until the followed object changes or the node is gone.
 */
#include "client/gui/NAttachParent.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

void NAttachParent::SetAttachObj(eng::SceneObject* attachObj) {
    m_AttachObj = attachObj;
    // Dropping the old node makes the LateUpdate call below search under the new object.
    m_AttachNode = nullptr;
    LateUpdate();
}

void NAttachParent::FindAttachNode() {
    eng::SceneObject* followed = m_AttachObj.Get();
    if (!followed) {
        return;
    }
    if (m_AttachNodeNameList.empty()) {
        m_AttachNode = followed;
        if (Owner().LocalScale().x < 0.0f) {
            // The half turn is added to the current rotation; with m_AttachRot set, LateUpdate
            // then replaces it with the node's.
            Owner().SetLocalRotation(Owner().LocalRotation() * eng::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
        return;
    }
    for (const std::string& name : m_AttachNodeNameList) {
        if (name.empty()) {
            continue;
        }
        if (eng::SceneObject* node = NUtil::FindGameObjectInChild(followed, name, false)) {
            m_AttachNode = node;
            return;
        }
    }
}

void NAttachParent::LateUpdate() {
    if (!m_AttachNode) {
        FindAttachNode();
    }
    eng::SceneObject* node = m_AttachNode.Get();
    if (!node) {
        return;
    }
    if (m_AttachPos) {
        eng::Vector3 position = node->Position() + m_Offset;
        if (m_LockYPos && m_AttachObj) {
            // Replaces y after the offset was added, so the offset's own y has no effect here.
            position.y = m_AttachObj->Position().y;
        }
        Owner().SetPosition(position);
    }
    if (m_AttachRot) {
        Owner().SetRotation(node->Rotation());
    }
}
