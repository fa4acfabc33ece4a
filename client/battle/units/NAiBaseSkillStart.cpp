/*
 * Charges mana for a granted skill and then passes the skill to the unit's skill inventory, with
 * mana floored at 0: 30 mana and a cost of 50 leave 0. A refusal, a null skill or a missing unit
 * changes nothing.
 */
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NSkillData.h"

#include <algorithm>

void NAiBase::OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                      eng::CutScene* /*cutScene*/) {
    NPlayer* unit = m_Player.Get();
    if (rtn != NSkillPermission::SkillPermission_Success || !skill || !unit) {
        return;
    }
    // Only the skill's own animation pays: an answer while another animation shows costs nothing.
    if (AniState_Integer("skill_Idx") != skill->m_Mecanim0) {
        return;
    }
    if (NAbilityBase* ability = unit->m_Ability.Get()) {
        ability->SetMana(std::max(ability->Mana() - ability->GetSpendMana(skill.get()), 0));
    }
    if (NSkillInven* skills = unit->m_SkillInven.Get()) {
        skills->OnSkill(skill.get());
    }
}
