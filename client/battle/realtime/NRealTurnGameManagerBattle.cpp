/*
 * Helpers that tidy up around a wave: ending leftover control effects on both sides, destroying
 * scene objects after a delay, opening the wave goal panel and giving the camera its base view.
 * They do not call one another. What they share is the manager's state, such as its sides, its
 * game mode and its main camera, and a missing screen, panel or camera is tolerated.
 */
#include "client/app/NMainCamera.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <array>

namespace {

// Control effects that must not outlive their wave while they only wait to act.
constexpr std::array<NBuffType, 5> kWaveEndBuffs{NBuffType::Assassination, NBuffType::Airbone,
                                                 NBuffType::ForceJail, NBuffType::KickMarker,
                                                 NBuffType::EnergyCharge};

}  // namespace

void NRealTurnGameManager::ClearBuffException() {
    // The units are gathered into a list of their own before a buff ends, so the loop below does
    // not walk a side's list while units may be leaving it.
    NCardManager::PlayerList units;
    for (NCardManager* side : Sides()) {
        const NCardManager::PlayerList own = side->GetPlayerList(nullptr);
        units.insert(units.end(), own.begin(), own.end());
    }
    for (const eng::Ref<NPlayer>& unit : units) {
        // Ending a buff may take a unit with it: it is read again for every step.
        for (NBuffType type : kWaveEndBuffs) {
            if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
                ability->ClearBuffInst(type, false);
            }
        }
        if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
            // The flush comes once per unit, after all five types were cleared.
            ability->FlushBuffInst();
        }
    }
    for (NCardManager* side : Sides()) {
        side->ClearUnMoveEnableState();
    }
}

// The list is taken by value, so the coroutine holds its own references during the wait; a
// caller's list may be gone by then.
eng::Task NRealTurnGameManager::DestroyObjListCo(std::vector<eng::Ref<eng::SceneObject>> destroyList,
                                                 float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    for (const eng::Ref<eng::SceneObject>& object : destroyList) {
        if (object) {
            eng::World::Destroy(object.Get());
        }
    }
}

void NRealTurnGameManager::ShowWavePurpose() {
    const NGameMode mode = GetGameMode();
    if (mode == NGameMode::Challenge || mode == NGameMode::PvPFriend) {
        return;
    }
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    // An open panel is reused, and a missing screen does not stop a new one. The instance is
    // looked up again below, as the push may have created it.
    if (!NWavePurposeGui::sm_Instance && (!screen || screen->ShowGameGui())) {
        PushDialog(NWavePurposeGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    if (NWavePurposeGui* purpose = NWavePurposeGui::sm_Instance.Get()) {
        purpose->SetEnableWavePurpose(true);
    }
}

void NRealTurnGameManager::SetBaseViewFromPath() {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera || !camera->CamPath()) {
        return;
    }
    const eng::Vector3 centre = camera->GetElementsBounds(camera->ChaseList()).center;
    // The direction runs from the units to the path: centre (0, 1, 0) and path point (0, 6, -10)
    // give (0, 5, -10).
    camera->SetBaseViewDirection(camera->GetPathPos(centre) - centre);
}
