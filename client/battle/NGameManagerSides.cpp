/*
 * Relays battle-wide requests to the player's side and the enemy side, whose instances are fetched
 * again on every call. The clears pass their flag through unchanged and leave the work to each
 * side. The ultimate test walks both unit lists and stops at the first match, while the time scale
 * call has an empty body.
 */
#include "client/battle/NAiBase.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayer.h"

#include <array>

namespace {

// The player's side first, then the enemy side; a missing side is left out.
std::array<NCardManager*, 2> BothSides() {
    // The array keeps both slots, so a side without an instance arrives as null and each caller
    // tests the entry before using it.
    return {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
}

}  // namespace

void NGameManager::StartTimeScale(float /*duration*/, float /*inRatio*/, float /*outRatio*/,
                                  float /*toTimeScale*/) {}

bool NGameManager::IsUltimatePlaying(const NPlayer* exceptPlayer) const {
    for (NCardManager* side : BothSides()) {
        if (!side) {
            continue;
        }
        for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // A null exceptPlayer excludes nobody, since empty records have already failed the
            // first test.
            if (unit && unit != exceptPlayer && unit->m_Ai && unit->m_Ai->IsUltimateSkillSync()) {
                return true;
            }
        }
    }
    return false;
}

void NGameManager::ClearAiAndUltimate(bool loackAi) {
    for (NCardManager* side : BothSides()) {
        if (side) {
            side->ClearAiAndUltimate(loackAi);
        }
    }
}

void NGameManager::ClearUltimate() {
    for (NCardManager* side : BothSides()) {
        if (side) {
            side->ClearUltimate();
        }
    }
}

void NGameManager::ClearBuffInst(bool exceptClearable) {
    for (NCardManager* side : BothSides()) {
        if (side) {
            side->ClearBuffInst(exceptClearable);
        }
    }
}

void NGameManager::ClearExpireBuffInst() {
    for (NCardManager* side : BothSides()) {
        if (side) {
            side->ClearExpireBuffInst();
        }
    }
}
