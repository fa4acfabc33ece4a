/*
 * Two triggers clear away whatever enters them; the score one first reports a coin to the manager.
 */
#include "client/social/coindozer/NCoinBox.h"

#include "client/social/coindozer/NCoin.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void NCoinScore::OnTriggerEnter(eng::Collider& other) {
    eng::SceneObject& object = other.Owner();
    // Destruction may not be immediate, so an object already marked is skipped and a coin cannot
    // be scored twice.
    if (object.IsDestroying()) {
        return;
    }
    NCoin* coin = object.GetComponent<NCoin>();
    NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
    if (coin && manager) {
        manager->CoinScore(coin->m_CoinType, object.Position());
    }
    eng::World::Destroy(&object);
}

void NCoinDestroyer::OnTriggerEnter(eng::Collider& other) {
    eng::World::Destroy(&other.Owner());
}
