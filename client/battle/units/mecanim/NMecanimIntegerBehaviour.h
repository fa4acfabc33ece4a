#pragma once

#include "client/battle/units/mecanim/NMecanimParamBehaviour.h"

#include <string>

// Sets an integer parameter of the animator when its state is entered or left; on leaving only while the
// parameter still holds the value it had when the state began, so a value set meanwhile by the AI stays.
class NMecanimIntegerBehaviour
    : public eng::ConfiguredBehaviour<NMecanimIntegerBehaviour, NMecanimParamBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    NMecanimState m_MecanimState = NMecanimState::OnExit;
    std::string m_ParamName;
    int m_Value = 0;
    float m_Time = 0.0f;
    int m_InitValue = 0;
};
