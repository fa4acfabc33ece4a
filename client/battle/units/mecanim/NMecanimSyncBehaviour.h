#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Object.h"

#include <optional>

class NPlayer;

// Starts the skill cinematic of its state on the unit: the AI hears that the skill starts, and a base
// attack's cinematic is sped up so that it never outlasts the unit's attack interval.
class NMecanimSyncBehaviour : public eng::ConfiguredBehaviour<NMecanimSyncBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    std::optional<NObjectTemplate> m_Cine;
    // The unit above the model; found on first use.
    eng::Ref<NPlayer> m_Player;
};
