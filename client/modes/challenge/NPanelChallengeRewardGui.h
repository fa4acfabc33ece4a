#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class NPlayer;

// The league reward screen's title hero: the player's title hero built as a model on the screen's unit
// display, without a pose, while the battle screen's own controls are hidden.
class NPanelChallengeRewardGui : public eng::Component {
    ENG_CLASS(NPanelChallengeRewardGui, eng::Component)
public:
    eng::Ref<NPlayer> m_ResultPlayer;

    void Start() override;
    eng::Task UpdateModelCo();
    void OnClick_ToPvp();
    void OnClick_ToLobby();
};

ENG_OPERATIONS(NPanelChallengeRewardGui, ENG_OP(OnClick_ToPvp), ENG_OP(OnClick_ToLobby))
