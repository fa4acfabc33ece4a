#pragma once

#include "client/battle/units/mecanim/NMecanimParamBehaviour.h"

#include <string>

// Sets a bool parameter of the animator when its state is entered or left.
class NMecanimBoolBehaviour : public eng::ConfiguredBehaviour<NMecanimBoolBehaviour, NMecanimParamBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    NMecanimState m_MecanimState = NMecanimState::OnEnter;
    std::string m_ParamName;
    bool m_Value = false;
    float m_Time = 0.0f;
};
