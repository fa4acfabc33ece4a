#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/model/guild/NGuildGate.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
}  // namespace eng

// One gate of a castle over its marker in the 3D castle: name, level, hit points, the defending heroes'
// portraits, and whether it fell or is the next to attack. A tap opens the gate's management, the attack
// button the war attack dialog.
class NGuildCastleGateGui : public NGuiAttachment {
    ENG_CLASS(NGuildCastleGateGui, NGuiAttachment)
public:
    NGuildGate m_GuildGate = NGuildGate::GateNone;
    eng::Ref<eng::GuiLabel> m_TxGateName;
    eng::Ref<eng::GuiLabel> m_TxGateLevel;
    eng::Ref<eng::GuiLabel> m_TxGateHp;
    eng::Ref<eng::GuiSlider> m_GateHpSlider;
    std::vector<eng::Ref<eng::GuiSprite>> m_SpDeckList;
    eng::Ref<eng::SceneObject> m_NoneGateTroop;
    eng::Ref<eng::SceneObject> m_TargetGate;
    eng::Ref<eng::SceneObject> m_DestoryGate;

    void Start() override;

    // Name, level, hit points and the markers, then the defenders of the gate in that guild's castle.
    void UpdateGuildCastleGateGui(std::uint64_t guildSeq);
    void UpdateGui(std::uint64_t guildSeq);

    void OnClick_Gate(NGuildGate guildGate);
    void OnClick_Attack(NGuildGate guildGate);
    void OnClick_View();
    // The buttons' handlers: the gate wired to the widget.
    void OnClick_GateButton() { OnClick_Gate(m_GuildGate); }
    void OnClick_AttackButton() { OnClick_Attack(m_GuildGate); }

    // A gate widget's parts under the parent: labels, slider, four portrait slots, markers and buttons.
    static NGuildCastleGateGui* AddTo(eng::SceneObject& parent, NGuildGate gate, float x, float y);
};

ENG_OPERATIONS(NGuildCastleGateGui, ENG_OP(OnClick_GateButton), ENG_OP(OnClick_AttackButton),
               ENG_OP(OnClick_View))
