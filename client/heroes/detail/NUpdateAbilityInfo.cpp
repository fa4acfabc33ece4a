/*
 * Holds one unit's stats and writes them to three labels; setting a new ability and asking for a
 * refresh both pass the same active check before drawing.
 */
#include "client/heroes/detail/NUpdateAbilityInfo.h"

#include "client/battle/ability/NAbilityBase.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

void NUpdateAbilityInfo::SetAbility(NAbilityBase* ability) {
    m_Ability = eng::Ref<NAbilityBase>(ability);
    StartUpdateGuiCo();
}

void NUpdateAbilityInfo::StartUpdateGuiCo() {
    // An ability set while the panel is inactive is stored but not drawn; the labels keep their
    // old text until a later call finds the panel active.
    if (Owner().ActiveInHierarchy()) {
        Redraw();
    }
}

void NUpdateAbilityInfo::Redraw() {
    const NAbilityBase* ability = m_Ability.Get();
    // Clearing the ability does not blank the labels.
    if (!ability) {
        return;
    }
    if (eng::GuiLabel* hp = m_TxHp.Get()) {
        hp->SetText(fmt::format("{} / {}", ability->Hp(), ability->GetTotalLifeMax()));
    }
    if (eng::GuiLabel* attack = m_TxAttack.Get()) {
        attack->SetText(fmt::format("{} / {}", ability->GetTotalAdMax(), ability->GetTotalApMax()));
    }
    if (eng::GuiLabel* defence = m_TxDefence.Get()) {
        defence->SetText(std::to_string(ability->GetTotalArmorMax()));
    }
}
