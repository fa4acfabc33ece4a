#include "client/battle/units/NPlayer.h"

#include "client/battle/ability/NAbilityBase.h"

void NPlayer::TakeDamage(NVitalDealType /*vitalDealType*/, int adDamage, int apDamage, bool /*notiBuff*/,
                         NPlayer* /*attPlayer*/, const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                         bool /*printDamage*/) {
    // AD and AP are summed in 64 bits: two large hits would overflow an int.
    if (m_Ability) {
        m_Ability->SetHp(m_Ability->Hp() - (static_cast<std::int64_t>(adDamage) + apDamage));
    }
}
