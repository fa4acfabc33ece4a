/*
 * Casts one ray straight down in each late update: a hit moves the owner, a miss only switches its
 * renderer off and leaves it in place.
 */
#include "client/battle/units/trails/NGroundAttachment.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Renderer.h"

void NGroundAttachment::Start() {
    if (!m_Renderer) {
        m_Renderer = eng::Ref<eng::Renderer>(Owner().GetComponent<eng::Renderer>());
    }
}

void NGroundAttachment::LateUpdate() {
    const eng::SceneObject* source = m_AttachObj ? m_AttachObj.Get() : &Owner();
    const eng::Vector3 from = source->Position();
    eng::RaycastHit hit;
    eng::Renderer* renderer = m_Renderer.Get();
    if (eng::Physics::Raycast(from, eng::Vectors::Down, hit, m_RayLength, m_CollideStaticLayer)) {
        if (renderer != nullptr && !renderer->Enabled()) {
            renderer->SetEnabled(true);
        }
        // Only the offset's height counts: ground at 2 with an offset of 0.1 puts the object at
        // 2.1.
        Owner().SetPosition({from.x, hit.point.y + m_Offset.y, from.z});
    } else if (renderer != nullptr && renderer->Enabled()) {
        renderer->SetEnabled(false);
    }
}
