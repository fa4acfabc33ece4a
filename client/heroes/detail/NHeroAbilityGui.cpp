/*
 * Shows six summed stats of one ability. SetAbility stores the ability and starts the refresh
 * task, and OnEnable starts it again, so an ability set while the object is inactive is drawn once
 * it becomes active. The figures are read once per refresh, so a later change of the ability needs
 * another StartUpdateGuiCo to show.
 */
#include "client/heroes/detail/NHeroAbilityGui.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>
#include <utility>

namespace {

template <class Value>
void WriteStat(const eng::Ref<eng::GuiLabel>& label, Value value) {
    // A missing label is skipped and the others are still written.
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::to_string(value));
    }
}

}  // namespace

void NHeroAbilityGui::SetAbility(NAbilityBase* ability) {
    mNAbilityBase = eng::Ref<NAbilityBase>(ability);
    if (Owner().ActiveInHierarchy()) {
        StartUpdateGuiCo();
    }
}

void NHeroAbilityGui::OnEnable() {
    Component::OnEnable();
    StartUpdateGuiCo();
}

void NHeroAbilityGui::StartUpdateGuiCo() {
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

eng::Task NHeroAbilityGui::UpdateGuiCo() {
    const NAbilityBase* ability = mNAbilityBase.Get();
    // Without a live ability the labels keep their previous text.
    if (!ability) {
        co_return;
    }
    WriteStat(m_HP, ability->GetLifeMax() + ability->GetLifeAdd(nullptr, 0));
    WriteStat(m_MP, ability->GetManaMax() + ability->GetManaAdd(nullptr, 0));
    WriteStat(m_AD, ability->GetAdMax() + ability->GetAdAdd(nullptr, 0));
    WriteStat(m_AP, ability->GetApMax() + ability->GetApAdd(nullptr, 0));
    WriteStat(m_Def, ability->GetArmorMax() + ability->GetArmorAdd(nullptr, 0));
    WriteStat(m_Reg, ability->GetResistMax() + ability->GetResistAdd(nullptr, 0));
}

NHeroAbilityGui* NHeroAbilityGui::AddTo(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* pane = object->AddComponent<NHeroAbilityGui>();
    const std::pair<const char*, eng::Ref<eng::GuiLabel>*> labels[] = {
        {"HP", &pane->m_HP}, {"MP", &pane->m_MP},   {"AD", &pane->m_AD},
        {"AP", &pane->m_AP}, {"Def", &pane->m_Def}, {"Reg", &pane->m_Reg},
    };
    // The six lines fall at 50, 30, 10, -10, -30 and -50, centred on the object.
    float line = 50.0f;
    for (const auto& [labelName, label] : labels) {
        *label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, labelName, line));
        line -= 20.0f;
    }
    return pane;
}
