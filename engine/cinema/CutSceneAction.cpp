/*
 * Takes an action from idle through running to ended and calls its hooks only when the state
 * changes, so repeated calls are harmless.
 */
#include "engine/cinema/CutSceneAction.h"

#include <cmath>

namespace eng {

void CutSceneAction::SetDuration(float seconds) {
    m_Duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void CutSceneAction::DoBegin() {
    if (m_Running || m_Ended) {
        return;
    }
    m_Running = true;
    Begin();
}

void CutSceneAction::DoUpdate(float localTime) {
    if (m_Running) {
        UpdateAction(localTime);
    }
}

void CutSceneAction::DoEnd() {
    if (!m_Running) {
        return;
    }
    // Changed before End runs, so a nested DoEnd returns at once.
    m_Running = false;
    m_Ended = true;
    End();
}

}  // namespace eng
