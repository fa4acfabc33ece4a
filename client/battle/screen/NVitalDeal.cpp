/*
 * Counts the wait down on game time, then raises its object steadily; the frame that ends the wait
 * does not move it yet.
 */
#include "client/battle/screen/NVitalDeal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void NVitalDeal::Update() {
    const float dt = eng::Time::DeltaTime();
    if (m_UpWaitTime > 0.0f) {
        m_UpWaitTime -= dt;
        return;
    }
    eng::Vector3 at = Owner().Position();
    at.y += m_UpSpeed * dt;
    Owner().SetPosition(at);
}

void NVitalDeal::DestroySelf() {
    eng::World::Destroy(&Owner());
}
