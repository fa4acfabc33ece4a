// The camera's group box reads the units themselves: each unit frames by its own size, and a wave's units
// that have not come on yet (disabled during the wave's intro) are left out.
#include "client/app/NMainCamera.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

namespace {

bool WaitsForItsWave(const NPlayer& unit) {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return battle && battle->m_GameState == NGameState::NGameState_IntroWave &&
           unit.m_PlayerState == NPlayer::NPlayerState::Disable;
}

}  // namespace

eng::Bounds NMainCamera::GetElementsBounds(const std::vector<eng::Ref<eng::SceneObject>>& chaseList) const {
    eng::Bounds box = eng::Bounds::FromCenterSize(eng::Vector3(0.0f), eng::Vector3(1.0f));
    bool first = true;
    for (const auto& entry : chaseList) {
        eng::SceneObject* object = entry.Get();
        if (!object || object->IsDestroying()) {
            continue;
        }
        eng::Bounds own;
        if (const NPlayer* unit = object->GetComponent<NPlayer>()) {
            if (WaitsForItsWave(*unit)) {
                continue;
            }
            const eng::Vector3 size = unit->GetSize();
            own = eng::Bounds::FromCenterSize(object->Position() + eng::Vector3(0.0f, size.y * 0.5f, 0.0f), size);
        } else {
            // Objects that are not units take a small box at their feet.
            own = eng::Bounds::FromCenterSize(object->Position() + eng::Vector3(0.0f, 0.05f, 0.0f),
                                              eng::Vector3(0.1f));
        }
        if (first) {
            box = own;
            first = false;
        } else {
            box.Encapsulate(own);
        }
    }
    return box;
}
