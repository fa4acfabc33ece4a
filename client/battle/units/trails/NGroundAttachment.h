#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Renderer;
}

// Keeps its object on the ground under another one (or under itself), and hides it where there is no
// ground below.
class NGroundAttachment : public eng::Component {
    ENG_CLASS(NGroundAttachment, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_AttachObj;
    unsigned m_CollideStaticLayer = 0;
    float m_RayLength = 10.0f;
    eng::Vector3 m_Offset{0.0f};
    eng::Ref<eng::Renderer> m_Renderer;

    void Start() override;
    void LateUpdate() override;
};

ENG_OPERATIONS(NGroundAttachment)
