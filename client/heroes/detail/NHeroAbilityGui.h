#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class NAbilityBase;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// Six stats of one ability: life, mana, attack, magic attack, defence and resistance, each its base maximum
// plus its buffs.
class NHeroAbilityGui : public eng::Component {
    ENG_CLASS(NHeroAbilityGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_HP;
    eng::Ref<eng::GuiLabel> m_MP;
    eng::Ref<eng::GuiLabel> m_AD;
    eng::Ref<eng::GuiLabel> m_AP;
    eng::Ref<eng::GuiLabel> m_Def;
    eng::Ref<eng::GuiLabel> m_Reg;

    // Stores the ability and refreshes while the widget's object is active.
    void SetAbility(NAbilityBase* ability);
    void StartUpdateGuiCo();
    // The refresh; it ends within its first step.
    eng::Task UpdateGuiCo();

    void OnEnable() override;

    // The pane of the sample detail screen under parent: one label a stat, one line each.
    static NHeroAbilityGui* AddTo(eng::SceneObject& parent, const char* name, float x, float y);

private:
    eng::Ref<NAbilityBase> mNAbilityBase;
};

ENG_OPERATIONS(NHeroAbilityGui, ENG_OP(StartUpdateGuiCo))
