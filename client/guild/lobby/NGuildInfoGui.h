#pragma once

#include "client/guild/lobby/NUpdateGuildInfoGui.h"
#include "engine/core/Task.h"

// The own guild's information block: it shows the store's record of the player's guild and is redrawn by
// the guild replies while it is open.
class NGuildInfoGui : public NUpdateGuildInfoGui {
    ENG_CLASS(NGuildInfoGui, NUpdateGuildInfoGui)
public:
    static inline eng::Ref<NGuildInfoGui> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui_GuildInfomation() override;

private:
    eng::Task RedrawAtFrameEnd();
};

ENG_OPERATIONS(NGuildInfoGui)
