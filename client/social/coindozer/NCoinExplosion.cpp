/*
 * Counts m_WaitTime down to zero, pushes the body from just below, then reuses the same field to
 * count up one second before destroying the object.
 */
#include "client/social/coindozer/NCoinExplosion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

void NCoinExplosion::Update() {
    const float dt = eng::Time::DeltaTime();
    if (explosion) {
        m_WaitTime += dt;
        if (m_WaitTime >= 1.0f) {
            eng::World::Destroy(&Owner());
        }
        return;
    }
    // Clamped so that the count after the push starts from exactly zero.
    m_WaitTime = std::max(0.0f, m_WaitTime - dt);
    if (m_WaitTime > 0.0f) {
        return;
    }
    explosion = true;
    if (eng::Rigidbody* body = Owner().GetComponent<eng::Rigidbody>()) {
        body->AddExplosionForce(10.0f, Owner().Position() - eng::Vector3(0.0f, 0.1f, 0.0f), 0.6f);
    }
}
