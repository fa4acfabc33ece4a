#pragma once

#include "client/battle/NGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <vector>

class NPlayer;

// The debug sync scene's manager: a battle manager that loads the game data, gives the scene's units hero 1,
// sets their teams (0 the user's, 1 the enemy's), points the camera at them and hands over to the scene's
// screen.
class NSyncManager : public NGameManager {
    ENG_CLASS(NSyncManager, NGameManager)
public:
    std::vector<eng::Ref<NPlayer>> m_PlayerList;

    void Start() override;
    eng::Task BuildDataManagerCo();
};

ENG_OPERATIONS(NSyncManager)

// A networked variant of the scene is not made: the record and the component carry no behaviour.
struct NSyncPacket {};

class NNetSyncManager : public eng::Component {
    ENG_CLASS(NNetSyncManager, eng::Component)
public:
    static inline eng::Ref<NNetSyncManager> sm_Instance;

    void Awawk() { sm_Instance = eng::Ref<NNetSyncManager>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }
    void SendSyncPacket(NSyncPacket) {}
    NSyncPacket* RecvSyncPacket() { return nullptr; }
};

ENG_OPERATIONS(NNetSyncManager)
