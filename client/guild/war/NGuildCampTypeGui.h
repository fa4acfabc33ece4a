#pragma once

#include "client/wire/NFormationType.h"
#include "engine/core/Component.h"

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

// One formation of the formation panel: its level and skill values for the saved gate's castle, whether it
// can be chosen (not the gate's current one) and enhanced (below the top level).
class NGuildCampTypeGui : public eng::Component {
    ENG_CLASS(NGuildCampTypeGui, eng::Component)
public:
    NFormationType m_FormationType = NFormationType::FormationType_32;
    eng::Ref<eng::GuiLabel> m_txLevel;
    eng::Ref<eng::GuiLabel> m_txLife;
    eng::Ref<eng::GuiLabel> m_txDef;
    eng::Ref<eng::GuiLabel> m_txApReg;
    eng::Ref<eng::GuiLabel> m_txAdAtk;
    eng::Ref<eng::GuiLabel> m_txApAtk;
    eng::Ref<eng::GuiButton> m_btnSelect;
    eng::Ref<eng::GuiButton> m_btnEnhance;
    eng::Ref<eng::SceneObject> m_objSelect;
    bool m_StartUpdate = true;

    void Start() override;
    void UpdateCampData();
    void SetSelect(bool select);
};

ENG_OPERATIONS(NGuildCampTypeGui)
