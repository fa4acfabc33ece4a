#pragma once

#include "client/battle/realtime/NRealTurnGameManager.h"

// The battle manager of the preview battle: the ordinary real-time battle on the viewer stage.
class NGameViewManager : public NRealTurnGameManager {
    ENG_CLASS(NGameViewManager, NRealTurnGameManager)
public:
    void Start() override { NRealTurnGameManager::Start(); }
    void Update() override { NRealTurnGameManager::Update(); }
};

ENG_OPERATIONS(NGameViewManager)
