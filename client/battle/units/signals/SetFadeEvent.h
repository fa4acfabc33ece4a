#pragma once

#include "client/battle/NTeamFlag.h"
#include "engine/cinema/CutSceneAction.h"

// The scene fade of a skill cinematic: when it begins, the unit darkens the scene for the action's
// duration, its own object (and its targets, with m_ExceptTarget) staying lit. A side other than None
// limits it to the units given that side.
class SetFadeEvent : public eng::CutSceneAction {
    ENG_CLASS(SetFadeEvent, eng::CutSceneAction)
public:
    float m_FadeInRatio = 0.0f;
    float m_FadeOutRatio = 0.0f;
    float m_LightFactor = 0.0f;
    NTeamFlag m_TeamFlag = NTeamFlag::None;
    bool m_ExceptTarget = false;

protected:
    void Begin() override;
};

ENG_OPERATIONS(SetFadeEvent)
