#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>

class NCardInstance;

// The rune screen's main screen: its tab (0 the rune list, 1 combination, 2 conversion) and the redraw of the
// chosen materials.
class NSceneRuneRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneRuneRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneRuneRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    int GetSelectToggle() const { return m_SelectToggle; }
    void SetSelectToggle(int toggle) { m_SelectToggle = toggle; }
    // Redraws the screen from the rune manager's materials and the hero's worn runes.
    void RefreshGui() { ++m_Refreshes; }
    int Refreshes() const { return m_Refreshes; }
    // The hero shown in the hero equipment panel (a hero card tap on the rune screen).
    std::shared_ptr<NCardInstance> m_EquipCardInst;
    void UpdateRuneEquipCardInfo(std::shared_ptr<NCardInstance> hero) { m_EquipCardInst = std::move(hero); }

private:
    int m_SelectToggle = 0;
    int m_Refreshes = 0;
};

ENG_OPERATIONS(NSceneRuneRootGui, ENG_OP(RefreshGui))
