/*
 * Handles a coin's first touch with anything: OnCollisionEnter plays a sound through
 * PlayDroppedSound, makes the landing effect and, for a wall coin, pushes nearby bodies, then sets
 * m_DidLand so later collisions do nothing more.
 */
#include "client/social/coindozer/NCoin.h"

#include "client/app/NAudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void NCoin::PlayDroppedSound() {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (m_LandSound.empty() || !audio) {
        return;
    }
    // Picks an index below the size: three clips give 0, 1 or 2. This relies on the integer Range
    // leaving out its upper bound.
    const auto at = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(m_LandSound.size())));
    if (const std::shared_ptr<eng::AudioClip>& clip = m_LandSound[at]) {
        audio->Play(clip, static_cast<eng::SceneObject*>(nullptr), eng::EnumToString(m_CoinType),
                    NAudioManager::AudioKind::oneshot);
    }
}

void NCoin::OnCollisionEnter(eng::Collider& /*other*/) {
    // A coin marked as already on the field lands without sound, effect or push.
    if (!m_DidLand && !m_AlreadyOnPlayField) {
        PlayDroppedSound();
        if (m_LandEff) {
            if (eng::SceneObject* effect = m_LandEff->Instantiate()) {
                effect->SetPosition(Owner().Position());
            }
        }
        if (m_CoinType == NCoinDozerManager::NCoinType::WallCoin) {
            // The wall coin's landing throws the coins around it up and apart.
            const eng::Vector3 centre = Owner().Position() + eng::Vector3(0.0f, -0.1f, 0.0f);
            for (const eng::Ref<eng::Collider>& near :
                 eng::Physics::OverlapSphere(centre, 1.0f, m_CoinMask)) {
                eng::Rigidbody* body = near ? near->Owner().GetComponent<eng::Rigidbody>() : nullptr;
                // The centre lies 0.1 below the coin, so bodies level with it are pushed upward
                // too; the coin itself is skipped.
                if (body && &near->Owner() != &Owner()) {
                    body->AddExplosionForce(100.0f, centre, 1.0f, 100.0f, eng::ForceMode::Force);
                }
            }
        }
    }
    m_DidLand = true;
}
