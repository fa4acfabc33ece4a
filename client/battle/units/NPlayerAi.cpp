// What a unit's AI asks of the unit itself: an HP cost taken through its damage intake.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"

void NPlayer::TakeDamage(NVitalDealType /*vitalDealType*/, int adDamage, int apDamage, bool /*notiBuff*/,
                         NPlayer* /*attPlayer*/, const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                         bool /*printDamage*/) {
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->SetHp(ability->Hp() - (static_cast<std::int64_t>(adDamage) + apDamage));
    }
}
