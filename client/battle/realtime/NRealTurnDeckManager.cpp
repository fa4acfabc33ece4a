/*
 * Turns a wave index and deck slot into a battle position, measured from that wave's spawn spot.
 */
#include "client/battle/realtime/NRealTurnDeckManager.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

eng::Vector3 NRealTurnDeckManager::GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) {
    // Index 0 reads spot 1; -1 and below read spot 0. A spot past the list leaves the origin
    // unrotated.
    const int spot = std::max(waveIdx + 1, 0);
    eng::Vector3 position{0.0f};
    eng::Quaternion rotation = eng::Quaternion::Identity();
    if (spot < static_cast<int>(m_SpawnSpotList.size())) {
        if (const eng::SceneObject* object = m_SpawnSpotList[static_cast<std::size_t>(spot)].Get()) {
            position = object->Position();
            rotation = object->Rotation();
        }
    }
    return GetBattlePositionFromSpot(position, rotation, deckSlotPos, m_PrepareTroopType,
                                     m_PrepareFormationType, false);
}
