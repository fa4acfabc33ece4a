#pragma once

#include "client/tutorial/NTutoElementGui.h"

#include <vector>

namespace eng {
class Component;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The campaign maps' elements and the tutorials that end by starting a fixed stage. Each reads its position
// from the step screen; the maps and the battle are reached through NTutoStageMapLinks, the lobby through
// NTutoLobbyLinks, and an absent one skips the action.

// The story map: hides the difficulty choice, points at one stage slot and selects it, and leaves the story
// when the tutorial ends.
class NTutoEle_Story : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Story, NTutoElementGui)
public:
    int m_StageSlot = 0;
    eng::Ref<eng::GuiLabel> m_TxCost;
    // The story map's widget of slot m_StageSlot, once found.
    eng::Ref<eng::Component> m_SlotSelectGui;
    bool m_LockHero = false;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

// Talk only; the last element closes the story information dialog.
class NTutoEle_TacticNotify : public NTutoElementGui {
    ENG_CLASS(NTutoEle_TacticNotify, NTutoElementGui)
public:
    bool DoNextTutoElement() override;
};

// Points at the adventure map's clear-star gauge; the stage m_StageIdx starts when the tutorial finishes.
class NTutoEle_StarReward : public NTutoElementGui {
    ENG_CLASS(NTutoEle_StarReward, NTutoElementGui)
public:
    int m_StageIdx = 0;

    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

// Hides the lobby screen while it talks (it stays hidden); the stage m_StageIdx starts when the tutorial
// finishes.
class NTutoEle_ToBattleEvent1 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ToBattleEvent1, NTutoElementGui)
public:
    int m_StageIdx = 0;

    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
};

// Shows a cleared stage's stars one after another over the battle result, then leaves the battle for the map
// of its game mode when the tutorial finishes.
class NTutoEle_ToAdvMap : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ToAdvMap, NTutoElementGui)
public:
    // Nothing shows for this much unscaled time after element 1 began; then one star a frame.
    static constexpr float kStarShowDelay = 0.5f;

    int m_StageSlot = 0;
    // The star pictures, in showing order.
    std::vector<eng::Ref<eng::SceneObject>> m_StarList;
    eng::Ref<eng::Component> m_SlotSelectGui;
    // Unscaled seconds since element 1 began; never reset.
    float m_StarShowTime = 0.0f;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
};

ENG_OPERATIONS(NTutoEle_Story)
ENG_OPERATIONS(NTutoEle_TacticNotify)
ENG_OPERATIONS(NTutoEle_StarReward)
ENG_OPERATIONS(NTutoEle_ToBattleEvent1)
ENG_OPERATIONS(NTutoEle_ToAdvMap)
