#pragma once

#include "client/battle/NDeckManager.h"

// The player's side of the real-time battle scene: the player side's steps, with the battle positions taken
// around the spot of the wave it fights (the wave index plus 1).
class NRealTurnDeckManager : public NDeckManager {
    ENG_CLASS(NRealTurnDeckManager, NDeckManager)
public:
    void Start() override { NDeckManager::Start(); }
    void Update() override { NDeckManager::Update(); }

    eng::Vector3 GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) override;
};

ENG_OPERATIONS(NRealTurnDeckManager)
