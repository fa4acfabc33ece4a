// The battle-event hooks of the battle's buff: each hands on its inputs, then the kind's case in its family.

#include "client/battle/buffhooks/NArrivalStackHooks.h"
#include "client/battle/buffhooks/NAttackerMarkHooks.h"
#include "client/battle/buffhooks/NAttackerStrikeHooks.h"
#include "client/battle/buffhooks/NAttributeRatioHooks.h"
#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/battle/buffhooks/NDeathKillHooks.h"
#include "client/battle/buffhooks/NHitUnitHooks.h"
#include "client/battle/buffhooks/NIncomingScalingHooks.h"
#include "client/battle/buffhooks/NIncomingShieldHooks.h"
#include "client/battle/buffhooks/NOutgoingHooks.h"
#include "client/battle/buffhooks/NSkillEventHooks.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/data/NSkillData.h"

#include <algorithm>
#include <typeinfo>

// The family rewrites the new values inside one NBuffHookHit, and the three out parameters are
// filled from it afterwards whether or not the kind had a case, so the caller need not preset
// them.
void NRealTurnBuffInstance::OnBuffNotify_TryDamage(NPlayer* tarPlayer,
                                                   const std::shared_ptr<NSkillInstance>& skillInst,
                                                   int adDamage, int apDamage, NVitalDealType vitalDealType,
                                                   NProjectile* proj, NExplosion* exp, int& newAdDamage,
                                                   int& newApDamage, NVitalDealType& newVitalDealType) {
    // The last three initialisers repeat the input. With 120 AD and 30 AP the new values start as
    // 120 and 30, so a kind that rewrites nothing returns the hit unchanged.
    NBuffHookHit hit{tarPlayer, skillInst,     proj,     exp,      adDamage,
                     apDamage,  vitalDealType, adDamage, apDamage, vitalDealType};
    NOutgoingHooks::TryDamage(*this, hit);
    newAdDamage = hit.newAd;
    newApDamage = hit.newAp;
    newVitalDealType = hit.newDeal;
}

void NRealTurnBuffInstance::OnBuffNotify_TryOnHitDamage(NPlayer* attPlayer,
                                                        const std::shared_ptr<NSkillInstance>& skillInst,
                                                        int adDamage, int apDamage,
                                                        NVitalDealType vitalDealType, NProjectile* proj,
                                                        NExplosion* exp, int& newAdDamage, int& newApDamage,
                                                        NVitalDealType& newVitalDealType) {
    NBuffHookHit hit{attPlayer, skillInst,     proj,     exp,      adDamage,
                     apDamage,  vitalDealType, adDamage, apDamage, vitalDealType};
    // The shield family goes first, and a true result from it keeps the scaling family out. On
    // false, scaling works on the same hit object, so it starts from whatever the first call left
    // in the new values.
    if (!NIncomingShieldHooks::TryOnHitDamage(*this, hit)) {
        NIncomingScalingHooks::TryOnHitDamage(*this, hit);
    }
    newAdDamage = hit.newAd;
    newApDamage = hit.newAp;
    newVitalDealType = hit.newDeal;
}

void NRealTurnBuffInstance::OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                                   const std::shared_ptr<NSkillInstance>& skillInst,
                                                   NProjectile* proj, NExplosion* exp) {
    // The hit is const and gets no new values, since nothing is handed back here. The initialiser
    // follows the struct's order, so the player comes first although the damage leads the
    // parameter list.
    const NBuffHookHit hit{tarPlayer, skillInst, proj, exp, adDamage, apDamage};
    // A true result from the mark family ends the hook before the strike family sees the hit.
    if (!NAttackerMarkHooks::HitDamage(*this, hit)) {
        NAttackerStrikeHooks::HitDamage(*this, hit);
    }
}

void NRealTurnBuffInstance::OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                                     const std::shared_ptr<NSkillInstance>& skillInst,
                                                     NProjectile* proj, NExplosion* exp) {
    const NBuffHookHit hit{attPlayer, skillInst, proj, exp, adDamage, apDamage};
    NHitUnitHooks::OnHitDamage(*this, hit);
}

void NRealTurnBuffInstance::OnBuffNotify_Death(NPlayer* attPlayer,
                                               const std::shared_ptr<NSkillInstance>& skillInst) {
    NDeathKillHooks::Death(*this, attPlayer, skillInst);
}

void NRealTurnBuffInstance::OnBuffNotify_Kill(NPlayer* tarPlayer,
                                              const std::shared_ptr<NSkillInstance>& skillInst) {
    NDeathKillHooks::Kill(*this, tarPlayer, skillInst);
}

void NRealTurnBuffInstance::OnBuffNotify_OnProjectile(NProjectile* proj) {
    NSkillEventHooks::OnProjectile(*this, proj);
}

void NRealTurnBuffInstance::OnBuffNotify_AddLevel(int level, int& newLevel) {
    // A full level is handed back, not an increment: level 40 with a MysteriousPowder value of 3.9
    // gives 43, and a kind without a case gives 40.
    newLevel = level;
    NSkillEventHooks::AddLevel(*this, level, newLevel);
}

bool NRealTurnBuffInstance::MayAddLevels() const {
    // A derived class may override the level hook with rules the list below cannot know, so it is
    // answered with true. Only an object of exactly this class can be judged by its kind.
    if (typeid(*this) != typeid(NRealTurnBuffInstance)) {
        return true;
    }
    const NBuffType kind = GetBuffType();
    // The list has to stay in step with the switch in NSkillEventHooks::AddLevel. A kind given a
    // case there but left out of the list would be reported here as adding no levels.
    return std::find(NSkillEventHooks::kAddLevelKinds.begin(), NSkillEventHooks::kAddLevelKinds.end(),
                     kind) != NSkillEventHooks::kAddLevelKinds.end();
}

bool NRealTurnBuffInstance::StatsFromRows() const {
    return typeid(*this) == typeid(NRealTurnBuffInstance);
}

void NRealTurnBuffInstance::OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx) {
    NSkillEventHooks::OnSkill(*this, skillData, skill_idx);
}

void NRealTurnBuffInstance::OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx) {
    NSkillEventHooks::OnPostSkill(*this, skillData, skill_idx);
}

void NRealTurnBuffInstance::OnBuffNotify_AttributeRatio(bool advantageous, float ratio, float& newRatio) {
    // The family gets no separate copy of the incoming ratio: newRatio is both its input and its
    // result, so it must be set before the call.
    newRatio = ratio;
    NAttributeRatioHooks::AttributeRatio(*this, advantageous, newRatio);
}

void NRealTurnBuffInstance::OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) {
    NArrivalStackHooks::OnAddBuff(*this, newBuffInst);
}

bool NRealTurnBuffInstance::OnBuffNotify_OverLap() {
    return NArrivalStackHooks::OverLap(*this);
}

void NRealTurnBuffInstance::OnBuffNotify_OverLapInc() {
    NArrivalStackHooks::OverLapInc(*this);
}

void NRealTurnBuffInstance::OnBuffNotify_OverLapDec() {
    NArrivalStackHooks::OverLapDec(*this);
}

void NRealTurnBuffInstance::OnBuffNotify_BattleBegin() {
    NSkillEventHooks::BattleBegin(*this);
}

void NRealTurnBuffInstance::OnBuffNotify_OnPosition(const eng::Vector3& pos) {
    NSkillEventHooks::OnPosition(*this, pos);
}

int NRealTurnBuffInstance::OnBuffNotify_SkillMecanim(const NSkillData* skillData) {
    // Index 0 is the skill's first pose, and a null skill gives 0. The buff's kind plays no part,
    // so no family is called.
    return skillData ? skillData->GetMecanim(0) : 0;
}
