#pragma once

#include "client/battle/NEnemyManager.h"

// The enemy side of the real-time battle scene: the enemy side's steps as they stand.
class NRealTurnEnemyManager : public NEnemyManager {
    ENG_CLASS(NRealTurnEnemyManager, NEnemyManager)
public:
    void Start() override { NEnemyManager::Start(); }
    void Update() override { NEnemyManager::Update(); }
};

ENG_OPERATIONS(NRealTurnEnemyManager)
