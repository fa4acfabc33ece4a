/*
 * Rocks the owner slightly about its x axis after its rotation tween ends. OnNotify_EndOfRolling
 * starts the rock and Update plays it in two halves, with IsRolling true throughout.
 */
#include "client/social/coindozer/NCoinRoller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiTweenRotation.h"

bool NCoinRoller::IsRolling() const {
    const eng::GuiTweenRotation* tween = m_TwRot.Get();
    return (tween && tween->IsActiveAndEnabled()) || m_TurnAniStep > 0;
}

void NCoinRoller::OnNotify_EndOfRolling() {
    m_TurnAniStep = 1;
    m_CurRot = Owner().LocalRotation();
    m_ProcRatio = 0.0f;
}

void NCoinRoller::Update() {
    if (m_TurnAniStep <= 0) {
        return;
    }
    const float dt = eng::Time::DeltaTime();
    // At 15 degrees a second for an eighth of a second, each half turns the reel about 1.9
    // degrees.
    const float degrees = m_TurnAniStep == 1 ? 15.0f * dt : -15.0f * dt;
    m_ProcRatio += 8.0f * dt;
    Owner().SetLocalRotation(Owner().LocalRotation() *
                             eng::Quaternion::AngleAxis(degrees, {1.0f, 0.0f, 0.0f}));
    if (m_ProcRatio >= 1.0f) {
        m_ProcRatio = 0.0f;
        m_TurnAniStep = m_TurnAniStep == 1 ? 2 : 0;
    }
}
