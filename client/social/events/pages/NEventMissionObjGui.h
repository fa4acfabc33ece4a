#pragma once

#include "client/social/achievements/NAchieveStepObjGui.h"

#include <cstdint>
#include <vector>

// One tile of an expedition's board: one step of the expedition's achievement. Steps behind the current
// one read as rewarded, later ones as not begun; the current step, the ones before it and the next one are
// revealed.
class NEventMissionObjGui : public NAchieveStepObjGui {
    ENG_CLASS(NEventMissionObjGui, NAchieveStepObjGui)
public:
    // The parts of the tile that reveal its step.
    std::vector<eng::Ref<eng::SceneObject>> m_Mission;
    // Shown while the step's reward can be taken.
    eng::Ref<eng::SceneObject> m_Reward;
    // Where on the tile the marker stands (optional).
    eng::Ref<eng::SceneObject> m_MoveTarget;
    void UpdateGui() override;
    // The current step + 1 reaches the tile's step (true without an achievement).
    bool IsRevealed() const;
    // Opens the step's detail, for a revealed tile, unless a detail is open.
    void OnClick_Detail();
};

ENG_OPERATIONS(NEventMissionObjGui, ENG_OP(OnClick_Detail))
