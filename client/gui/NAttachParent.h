#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

// Makes an effect follow a node of another object (a bone, a mount point) in position and rotation,
// after every frame.
class NAttachParent : public eng::Component {
    ENG_CLASS(NAttachParent, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_AttachObj;
    std::vector<std::string> m_AttachNodeNameList;
    // Read by the effects that carry the component: whether the effect belongs to its owner.
    bool m_AttachOwner = false;
    bool m_AttachPos = false;
    bool m_AttachRot = false;
    eng::Vector3 m_Offset{0.0f};
    // The height comes from the followed object itself, not from the node.
    bool m_LockYPos = false;

    eng::SceneObject* AttachNode() const { return m_AttachNode.Get(); }
    // A new followed object: the node is searched again and the effect jumps to its place at once.
    void SetAttachObj(eng::SceneObject* attachObj);
    // The first listed name found below the followed object, or the object itself when none is listed
    // (a mirrored effect then turns to face the other way).
    void FindAttachNode();

    void LateUpdate() override;

private:
    eng::Ref<eng::SceneObject> m_AttachNode;
};

ENG_OPERATIONS(NAttachParent)
