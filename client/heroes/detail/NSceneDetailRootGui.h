#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/Task.h"

// The hero detail screen's root: the hero view (stats, skills) or the item view (equipment).
class NSceneDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDetailRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneDetailRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Starts the redraw of the screen as a task of its own.
    void UpdateGui();
    // Switches between the hero view and the item view.
    void OnToggle_DetailMode();

    bool ItemMode() const { return m_ItemMode; }
    int Redraws() const { return m_Redraws; }

private:
    eng::Task UpdateGuiCo();

    bool m_ItemMode = false;
    int m_Redraws = 0;
};

ENG_OPERATIONS(NSceneDetailRootGui, ENG_OP(OnToggle_DetailMode))
