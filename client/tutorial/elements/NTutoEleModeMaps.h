#pragma once

#include "client/tutorial/NTutoElementGui.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The introductions that play over a map of gates or stages: the infinite towers' selection and the adventure
// world map's crystal dungeon. Each reads its position from the step screen; every element moves on when
// asked, and an absent screen, store or widget leaves that element's move undone.

// On the tower selection screen: mirrors its countdown and the dragon tower's attribute, switches the tower
// in front, and points at the highest gate open without a gap.
class NTutoEle_Infi : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Infi, NTutoElementGui)
public:
    eng::Ref<eng::GuiLabel> m_lbAttrJoin;
    eng::Ref<eng::GuiLabel> m_lbRemainTime;
    eng::Ref<eng::GuiSprite> m_SelectAttribute;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

// On the adventure world map: epic world 1 in view, the camera over the crystal dungeon, and its start dialog
// opened and closed.
class NTutoEle_EpicDungeon : public NTutoElementGui {
    ENG_CLASS(NTutoEle_EpicDungeon, NTutoElementGui)
public:
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_Infi)
ENG_OPERATIONS(NTutoEle_EpicDungeon)
