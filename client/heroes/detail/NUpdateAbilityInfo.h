#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NAbilityBase;
namespace eng {
class GuiLabel;
}  // namespace eng

// A stat panel: one unit's life, attack and defence figures, redrawn by its refresh task.
class NUpdateAbilityInfo : public eng::Component {
    ENG_CLASS(NUpdateAbilityInfo, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxHp;
    eng::Ref<eng::GuiLabel> m_TxAttack;
    eng::Ref<eng::GuiLabel> m_TxDefence;

    NAbilityBase* Ability() const { return m_Ability.Get(); }
    void SetAbility(NAbilityBase* ability);
    // Refreshes the panel when it is active. The figures are drawn at once rather than on a task of their
    // own: the battle's lists ask every frame, and a frame's redraw is all a task would do.
    void StartUpdateGuiCo();

private:
    void Redraw();

    eng::Ref<NAbilityBase> m_Ability;
};

ENG_OPERATIONS(NUpdateAbilityInfo)
