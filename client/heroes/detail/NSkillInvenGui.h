#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GuiGrid;
}
class NPlayer;
class NSkillEnhanceInfo;

// The skill bar of a hero: one slot entry per skill kind, each with its button. A tap opens the skill's
// tooltip, or, on the stages from which a hero is grown, leads to the growth screen of that skill.
class NSkillInvenGui : public eng::Component {
    ENG_CLASS(NSkillInvenGui, eng::Component)
public:
    // The unit whose hero's skills are shown.
    eng::Ref<NPlayer> m_Player;
    // Template settings: the buttons' grid, the slot buttons and the slot entries.
    eng::Ref<eng::GuiGrid> m_BtnGrid;
    eng::Ref<eng::SceneObject> m_BtnActiveSkill_1;
    eng::Ref<eng::SceneObject> m_BtnActiveSkill_2;
    eng::Ref<eng::SceneObject> m_BtnUltimateSkill;
    eng::Ref<eng::SceneObject> m_BtnLeaderSkill;
    eng::Ref<eng::SceneObject> m_BtnDevilSkill;
    eng::Ref<eng::SceneObject> m_BtnSuccessorSkill;
    eng::Ref<eng::SceneObject> m_BtnPotentialSkill;
    std::vector<eng::Ref<NSkillEnhanceInfo>> m_skillList;

    // The bar with its seven slot buttons and entries under that object, as the sample templates place it.
    static NSkillInvenGui* AddTo(eng::SceneObject& object);

    NPlayer* Player() const { return m_Player.Get(); }
    // Stores the unit and, for a unit, redraws the entries.
    void SetPlayer(NPlayer* player);

    // The successor and potential buttons show only while their content is open.
    void Start() override;
    // Gives the unit's hero to every entry and the long-press of each button its skill.
    void UpdateSkillInvenGui();
    // The tap on a slot: 1, 2 active, 3 to 5 the further actives, 6 ultimate, 7 devil crystal, 8 leader,
    // 9 successor, 10 potential.
    void OnClick_Skill(int selected);
    void OnClick_NoUltiMate();
    void OnClick_NoneDevilCrystal();
};

ENG_OPERATIONS(NSkillInvenGui, ENG_OP(UpdateSkillInvenGui), ENG_OP(OnClick_NoUltiMate),
               ENG_OP(OnClick_NoneDevilCrystal))
