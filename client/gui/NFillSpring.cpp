/*
 * Moves a drawn bar toward a stored target frame by frame and leaves the frame steps once it is
 * drawn there; SetFillAmount sets the target and wakes it.
 */
#include "client/gui/NFillSpring.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>

void NFillSpring::SetFillAmount(float amount) {
    m_TarAmount = std::clamp(amount, 0.0f, 1.0f);
    if (m_ChildBar) {
        m_ChildBar->SetFillAmount(m_TarAmount);
    }
    eng::World::Get().WakeFrameSteps(*this);
}

void NFillSpring::Update() {
    if (!m_SelfdBar) {
        return;
    }
    if (m_TarAmount < m_CurAmount) {
        // The max lands exactly on the target, which the equality test below relies on to rest. At
        // speed 0.1 and a 0.5 s frame, 0.52 would fall to 0.47, so a target of 0.5 is kept
        // instead.
        m_CurAmount = std::max(m_CurAmount - m_FillSpeed * eng::Time::DeltaTime(), m_TarAmount);
    } else {
        m_CurAmount = m_TarAmount;
    }
    m_SelfdBar->SetFillAmount(m_CurAmount);
    // Drawn at its target the bar has nothing left to do until the next target.
    if (m_CurAmount == m_TarAmount) {
        eng::World::Get().RestFrameSteps(*this, kUpdate);
    }
}
