/*
 * Answers what a unit may do, or have done to it, by polling the buffs it carries. The plain
 * queries fold one answer over the list: permissions need every buff to agree, while the
 * projectile reflections need a single yes. The recovery, debuff and reflection checks are more
 * than questions: they can deal damage, restart a buff's timer, spend a skill or add buffs, so
 * asking twice can act twice. An incoming debuff goes to GetDeBuffEnableState, which offers it to
 * GetBuffReflectionEnableState first and then to the carried immunities in list order.
 */
#include "client/battle/ability/NAbilityBase.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NBuffTypeSet.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// An "all buffs say yes" fold: false at the first buff that says no, visited by index (a hook reached from
// here may add buffs).
template <class Answer>
bool AllSayYes(const NAbilityBase::BuffList& list, Answer answer) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A null entry is skipped and cannot forbid anything, and an empty list says yes.
        if (const std::shared_ptr<NBuffInstance>& buff = list[i]; buff && !answer(*buff)) {
            return false;
        }
    }
    return true;
}

// A "some buff says yes" fold.
template <class Answer>
bool SomeSaysYes(const NAbilityBase::BuffList& list, Answer answer) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An empty list, or one of null entries, says no: the reverse of the fold above.
        if (const std::shared_ptr<NBuffInstance>& buff = list[i]; buff && answer(*buff)) {
            return true;
        }
    }
    return false;
}

// A table-driven amount as an int: values beyond the int range (or not a number) are held to it rather than
// converted out of range.
int ToInt(double value) {
    // NaN would pass through the clamp unchanged, and converting it to int is undefined, so it
    // becomes 0 here.
    if (std::isnan(value)) {
        return 0;
    }
    // The clamp runs in double, which holds both int limits exactly: 3e9 becomes 2147483647, while
    // 12.9 is in range and truncates to 12.
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Whether an incoming debuff, applied with that activation flag, could be cleansed.
bool IsCleanableAsApplied(const NBuffData& deBuff, bool active) {
    const std::shared_ptr<const NBuffTypeData> type = deBuff.BuffTypeData();
    // A debuff without a type row counts as not cleanable, so the checks that rest on this answer
    // do not block it.
    return type && (active ? type->m_ActCleanAble : type->m_CleanAble);
}

}  // namespace

// Whether a skill may land on this unit. The unit must be enabled, or the skill's target buff a
// revive; another caster is turned away while the unit's AI is in an ultimate skill sync; and the
// battle must be in its begin state. A missing skill is refused, but a missing unit is accepted
// before any of these tests.
bool NAbilityBase::GetApplySkillEnableState(NPlayer* castPlayer, const NSkillData* skillData) const {
    if (!skillData) {
        return false;
    }
    const NPlayer* unit = m_Player.Get();
    if (!unit) {
        return true;
    }
    // A revive reaches a fallen unit too.
    const std::shared_ptr<const NBuffData> tarBuff = skillData->TarBuffData();
    bool may = unit->m_PlayerState == NPlayer::NPlayerState::Enable ||
               (tarBuff && tarBuff->GetBuffType() == NBuffType::Revive);
    // The unit's own skills pass during its ultimate, and so does a skill with no caster given.
    if (may && castPlayer && castPlayer != unit && unit->m_Ai) {
        may = !unit->m_Ai->IsUltimateSkillSync();
    }
    // Without a game manager the state test is left out, not failed.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        may = may && manager->GetGameState() == NGameState::NGameState_BattleBegin;
    }
    return may;
}

// A buff of the excepted kind that has a data row is taken as agreeing without being asked, so the
// answer tells whether anything else disables the unit.
bool NAbilityBase::GetEnableState(NBuffType exceptBuff) const {
    return AllSayYes(Buffs(), [exceptBuff](const NBuffInstance& buff) {
        return (buff.BuffData() && buff.GetBuffType() == exceptBuff) || buff.GetEnableState();
    });
}

bool NAbilityBase::GetDeathEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetDeathEnableState(); });
}

bool NAbilityBase::GetRotateEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetRotateEnableState(); });
}

namespace {

bool IsControlLocked(const NPlayer* unit) {
    // A missing unit or AI counts as not locked.
    return unit && unit->m_Ai && unit->m_Ai->LockControl();
}

}  // namespace

// The AI's control lock is tested first and overrides the buffs. GetMoveEnableState leaves that
// lock out, so a unit may be able to move while it takes no move commands.
bool NAbilityBase::GetMoveCommandEnableState() const {
    return !IsControlLocked(m_Player.Get()) &&
           AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetMoveCommandEnableState(); });
}

bool NAbilityBase::GetMoveEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetMoveEnableState(); });
}

// Holds to the same control lock as the move commands. The skill reaches the buffs unchecked, null
// included.
bool NAbilityBase::GetCommandEnableState(const NSkillData* skillData) const {
    return !IsControlLocked(m_Player.Get()) && AllSayYes(Buffs(), [skillData](const NBuffInstance& buff) {
        return buff.GetCommandEnableState(skillData);
    });
}

bool NAbilityBase::GetObstacleReflectionProjEnableState(NProjectile* proj) const {
    return SomeSaysYes(Buffs(), [proj](const NBuffInstance& buff) {
        return buff.GetObstacleReflectionProjEnableState(proj);
    });
}

int NAbilityBase::GetHitCountProj(const NSkillData* skillData) const {
    if (!skillData) {
        return 0;
    }
    int hits = 0;
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance>& buff = Buffs()[i];
        if (buff && buff->GetBuffType() == NBuffType::ArmorPiercingShell) {
            // Each such buff adds its own 999, active or not, so two give 1998; the skill only has
            // to be non-null and does not change the sum.
            hits += 999;
        }
    }
    return hits;
}

bool NAbilityBase::GetReflectionProjEnableState() const {
    return SomeSaysYes(Buffs(),
                       [](const NBuffInstance& buff) { return buff.GetReflectionProjEnableState(); });
}

bool NAbilityBase::GetTargetEnableState() const {
    // While the lock flag is set no buff is asked.
    return !m_ForceTargetLock &&
           AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetTargetEnableState(); });
}

bool NAbilityBase::IsActiveBuffType(NBuffType /*buffType*/) const {
    return false;
}

bool NAbilityBase::GetBuffEnableState(const NBuffData* /*deBuff*/) const {
    return true;
}

bool NAbilityBase::GetSkillEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetSkillEnableState(); });
}

bool NAbilityBase::GetBaseEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetBaseEnableState(); });
}

bool NAbilityBase::GetTeamEnableState() const {
    return AllSayYes(Buffs(), [](const NBuffInstance& buff) { return buff.GetTeamEnableState(); });
}

bool NAbilityBase::GetOnHitEnableState(const NSkillData* skillData) const {
    return AllSayYes(Buffs(),
                     [skillData](const NBuffInstance& buff) { return buff.GetOnHitEnableState(skillData); });
}

// Whether a heal of this size may go through. The first blocking buff in list order decides and
// ends the loop, so a Requiem listed behind an Ignition deals no damage.
bool NAbilityBase::GetRecoverEnableState(int recover) {
    using T = NBuffType;
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        // Held: the damage below may take the buff off the list.
        const std::shared_ptr<NBuffInstance> buff = Buffs()[i];
        if (!buff) {
            continue;
        }
        const T type = buff->GetBuffType();
        // These kinds block in either activation state, the next group only while active.
        if (OneOf(type, {T::Ignition, T::IgnitionAD, T::InfiIgnition, T::DarkEnergy, T::Judgment,
                         T::ThunderInvalidate})) {
            return false;
        }
        if (buff->BuffActivate() && OneOf(type, {T::Dragonflame, T::BlackFlame, T::BurningWick,
                                                 T::IW_RedIgnition, T::IA_Sunflame, T::Devil_Ignition})) {
            return false;
        }
        NPlayer* unit = m_Player.Get();
        if (type == T::Requiem) {
            // The heal turns into damage of its size.
            if (unit) {
                unit->TakeDamage(NVitalDealType::DeBuff, 0, recover, false, buff->CastPlayer(),
                                 buff->BySkillInst(), true);
            }
            return false;
        }
        // Blocks the heal even while inactive; the activation only decides whether damage follows.
        if (type == T::HighHaemostasis) {
            if (buff->BuffActivate() && unit) {
                // A heal of 255 at 30 percent gives floor(76.5) = 76 damage.
                const int damage =
                    ToInt(std::floor(static_cast<double>(recover) * buff->GetBuffPersent() * 0.01));
                unit->TakeDamage(NVitalDealType::DeBuff, 0, damage, false, buff->CastPlayer(),
                                 buff->BySkillInst(), true);
            }
            return false;
        }
    }
    return true;
}

namespace {

// The awakened immunities: the kinds each blocks when applied inactive, the kinds a referenced row may be,
// and the kinds applied active. AwImmuneDecStrong rolls and never blocks.
struct AwakenedImmunity {
    // The immunity buff's own kind, by which FindAwakened looks the entry up.
    NBuffType carried;
    std::initializer_list<NBuffType> inactive;
    // Compared with the kind of the row that the debuff's value points to, whatever the activation
    // flag.
    std::initializer_list<NBuffType> referenced;
    std::initializer_list<NBuffType> active;
};

using T = NBuffType;
// A kind listed as both inactive and active, such as Poison, is blocked either way. IA_Sunflame is
// blocked only when applied active, unless its value points to an Ignition row.
const AwakenedImmunity kAwakened[] = {
    {T::AwImmuneStun,
     {T::Stun, T::Anchor, T::StunPunch},
     {T::Stun},
     {T::StarNest, T::IH_SkillAttStun, T::MakingAshes, T::AwStun}},
    {T::AwImmuneSlow,
     {T::Slow, T::HardCheer, T::Snowstorm, T::MakeChild, T::SkullFear, T::Dazzling, T::PollutionArea,
      T::RuneGate, T::GroundStrike, T::HuntingMark},
     {T::Slow},
     {T::IN_ChainBall, T::LanternDistortion, T::ColdSkin, T::ShoutOfOppression, T::ChloeSkill3}},
    {T::AwImmuneBleed, {T::Bleed}, {T::Bleed}, {T::IH_DeepBleed, T::PersistentBleeding}},
    {T::AwImmuneIgnition,
     {T::Ignition, T::InfiIgnition, T::IgnitionAD},
     {T::Ignition},
     {T::Devil_Ignition, T::IW_RedIgnition, T::IA_Sunflame, T::FireWay, T::ChickenWay, T::LanternFirebird,
      T::Dragonflame}},
    {T::AwImmunePoison, {T::Poison, T::KissOfSnake, T::PollutionArea}, {T::Poison}, {T::Poison}},
    {T::AwImmuneJail,
     {T::LightJail, T::RuneJail, T::PlantJail, T::DarkJail, T::TrapJail, T::TreeJail, T::MagicJail,
      T::WaterJail, T::IceJail, T::ForceJail},
     {T::LightJail, T::RuneJail, T::PlantJail, T::DarkJail, T::TrapJail, T::TreeJail, T::MagicJail,
      T::WaterJail, T::IceJail, T::ForceJail},
     {T::IS_NorthGlacier}},
    {T::AwImmuneAirbone, {T::Airbone}, {T::Airbone}, {T::Airbone}},
    {T::AwImmuneDecStrong, {}, {}, {}},
};

// Null means the kind is no awakened immunity; in GetDeBuffEnableState that is the last case, so
// the buff then blocks nothing.
const AwakenedImmunity* FindAwakened(NBuffType carried) {
    for (const AwakenedImmunity& immunity : kAwakened) {
        if (immunity.carried == carried) {
            return &immunity;
        }
    }
    return nullptr;
}

// The immunities to one kind of debuff each.
struct KindImmunity {
    NBuffType carried;
    NBuffType blocked;
};
// Matched on the debuff's kind alone: ImmuneStun stops a Stun applied active or inactive, but not
// a StunPunch, which AwImmuneStun does list.
const KindImmunity kKindImmunities[] = {
    {T::ImmuneStun, T::Stun},         {T::ImmuneSlow, T::Slow},     {T::ImmuneBleed, T::Bleed},
    {T::ImmuneIgnition, T::Ignition}, {T::ImmunePoison, T::Poison}, {T::ImmuneAirbone, T::Airbone},
};

// The kinds that share one rule in GetDeBuffEnableState: a debuff applied active and cleanable
// while active is stopped whatever the shield's own state, one applied inactive and cleanable
// while inactive only if the shield is inactive too.
bool IsShield(NBuffType type) {
    return OneOf(type, {T::Matchless, T::BlackShield, T::WhiteShield, T::Projection, T::ShieldOfKing,
                        T::LightningShield, T::ElecShield, T::SoulSprint, T::AntiMagic86, T::BoomerangShield,
                        T::GodOfWar, T::EnergyCharge, T::ShadowTent, T::CollabHeroAUltimate});
}

}  // namespace

// True lets the debuff land. The order is the ultimate's immunity, then reflection, then each
// carried buff until one blocks. False after a reflection means the debuff has been dealt with:
// handed to the attacker or refused by its defences.
bool NAbilityBase::GetDeBuffEnableState(NPlayer* attPlayer, bool active,
                                        const std::shared_ptr<const NBuffData>& deBuff,
                                        const std::shared_ptr<NSkillInstance>& deSkillInst, bool immUlti,
                                        int adDamage, int apDamage, bool isReflect) {
    if (!deBuff) {
        return true;
    }
    NPlayer* unit = m_Player.Get();
    const bool cleanable = IsCleanableAsApplied(*deBuff, active);
    // Only cleanable debuffs are turned away here; the others go on to the checks below even
    // during the ultimate.
    if (immUlti && cleanable && unit && unit->m_Ai && unit->m_Ai->IsUltimateSkillSync()) {
        return false;
    }
    // isReflect has to be tested before the call, because the call itself may spend a skill and
    // damage the attacker. Without it two units that both reflect could keep calling each other.
    if (!isReflect && attPlayer &&
        GetBuffReflectionEnableState(active, deBuff, attPlayer, adDamage, apDamage)) {
        // The attacker's own defences judge the returned debuff; it never comes back a second time.
        NAbilityBase* attacker = attPlayer->m_Ability.Get();
        // The roles swap: this unit now stands as the attacker. If the other side has no ability
        // or refuses the debuff, this unit is still spared it.
        if (!attacker || !attacker->GetDeBuffEnableState(unit, active, deBuff, deSkillInst, immUlti, adDamage,
                                                         apDamage, true)) {
            return false;
        }
        attacker->AddBuffInstance(unit, attPlayer, deBuff, deSkillInst, nullptr, {0.0f, 0.0f, 0.0f}, active,
                                  true);
        return false;
    }
    const NBuffType deType = deBuff->GetBuffType();
    const std::shared_ptr<const NBuffTypeData> deTypeRow = deBuff->BuffTypeData();
    const bool hardCC = deTypeRow && deTypeRow->m_HardCC;
    std::shared_ptr<const NBuffData> referenced;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // The value is rounded and looked up as a buff row, so 1203.0 asks for row 1203. If none
        // is found refType stays None and the referenced lists play no part.
        referenced = data->FindBuffData(ToInt(std::round(static_cast<double>(deBuff->m_BuffValue))));
    }
    const NBuffType refType = referenced ? referenced->GetBuffType() : NBuffType::None;
    // Awakened kinds that have had their roll. The chance is asked for the kind, not for one buff,
    // so a second buff of that kind gets no further try.
    std::vector<NBuffType> rolled;
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance> buff = Buffs()[i];
        if (!buff || !buff->BuffData()) {
            continue;
        }
        const NBuffType type = buff->GetBuffType();
        if (std::find(rolled.begin(), rolled.end(), type) != rolled.end()) {
            continue;
        }
        bool blocks = false;
        // The awakened immunities and the ignorer always show their popup, with their item's name.
        bool itemPopup = false;
        if (OneOf(type, {T::ImmuneCC, T::Unbeatable})) {
            // Airbone and ForceJail are stopped even when their rows are not cleanable.
            blocks = cleanable || deType == T::Airbone || deType == T::ForceJail;
        } else if (const auto kind =
                       std::find_if(std::begin(kKindImmunities), std::end(kKindImmunities),
                                    [type](const KindImmunity& k) { return k.carried == type; });
                   kind != std::end(kKindImmunities)) {
            blocks = deType == kind->blocked;
        } else if (type == T::ImmuneJail) {
            // WaterJail, IceJail and ForceJail are not covered here; AwImmuneJail lists them.
            blocks = OneOf(deType, {T::LightJail, T::RuneJail, T::PlantJail, T::DarkJail, T::TrapJail,
                                    T::TreeJail, T::MagicJail});
        } else if (IsShield(type)) {
            blocks = (active && deTypeRow && deTypeRow->m_ActCleanAble) ||
                     (!buff->BuffActivate() && !active && deTypeRow && deTypeRow->m_CleanAble);
        } else if (OneOf(type, {T::LineOfLife, T::KnotsOfFate, T::Devil_Blessing})) {
            blocks = buff->BuffActivate() && cleanable;
        } else if (type == T::Moonlight) {
            // Differs from the shields in one point: against a debuff applied inactive, Moonlight
            // must itself be active.
            blocks = (active && deTypeRow && deTypeRow->m_ActCleanAble) ||
                     (buff->BuffActivate() && !active && deTypeRow && deTypeRow->m_CleanAble);
        } else if (type == T::IN_RandImmunity) {
            const float chance = buff->GetBuffPersent() * 0.01f;
            // The roll comes last, so it is drawn only for a debuff this buff could stop. The test
            // above zero keeps a chance of 0 from passing on a roll of exactly 0.
            blocks = !buff->BuffActivate() && cleanable && chance > 0.0f && eng::Random::Value() <= chance;
        } else if (OneOf(type, {T::MobRaidMarker, T::MobBossMarker})) {
            // The markers go by the type row's m_HardCC, not by whether the debuff is cleanable;
            // without a type row they block nothing.
            blocks = hardCC;
        } else if (type == T::IS_IgnoreDebuff) {
            // Being ready is the only condition: a debuff of any kind that gets this far is
            // stopped and restarts the timer. With a cool of 10 the next one passes this buff
            // until the time has reached 10 again.
            if (buff->ProcTimeSec() >= buff->GetBuffCool()) {
                buff->SetProcTimeSec(0.0f);
                buff->ClearInitEffect();
                if (const std::shared_ptr<const NBuffTypeData> row = buff->BuffTypeData();
                    row && row->m_EndBuffPath >= 1) {
                    buff->SpawnBuffEffect(row->m_EndBuffPath, nullptr, true);
                }
                blocks = true;
                itemPopup = true;
            }
        } else if (const AwakenedImmunity* awakened = FindAwakened(type)) {
            // Noted before the roll, so a failed roll also uses up the kind's one try.
            rolled.push_back(type);
            const float chance = GetBuffValue(type, std::span<const int>{}, 0.0f) * 0.01f;
            if (NUtil::TestChance(chance)) {
                blocks = (!active && OneOf(deType, awakened->inactive)) ||
                         (referenced && OneOf(refType, awakened->referenced)) ||
                         (active && OneOf(deType, awakened->active));
                // Set even when no list matched, which does no harm: it is read only after a
                // block.
                itemPopup = true;
            }
        }
        if (!blocks) {
            continue;
        }
        // A blocked Glide is turned away without a popup, unless an awakened immunity or the
        // ignorer stopped it.
        if (deType == T::Glide && !itemPopup) {
            return false;
        }
        NBuffInstance::OnApplyBuff(*buff, unit ? &unit->Owner() : nullptr, buff->BuffData(), 0,
                                   NVitalDealType::Buff, itemPopup ? buff->ItemPostfix() : std::string());
        // The first block decides; buffs further down the list keep their rolls and timers
        // unspent.
        return false;
    }
    return true;
}

// True means a reflector has acted and the debuff should not land here. This method sends back
// only AP damage; handing over the debuff itself is left to GetDeBuffEnableState.
bool NAbilityBase::GetBuffReflectionEnableState(bool active, const std::shared_ptr<const NBuffData>& deBuff,
                                                NPlayer* castPlayer, int /*adDamage*/, int apDamage) {
    if (!deBuff) {
        return true;
    }
    NPlayer* unit = m_Player.Get();
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance> buff = Buffs()[i];
        // Only a debuff that could be cleansed as applied can be reflected.
        if (!buff || buff->GetBuffType() != NBuffType::Devil_Reflect ||
            !IsCleanableAsApplied(*deBuff, active)) {
            continue;
        }
        eng::SceneObject* owner = unit ? &unit->Owner() : nullptr;
        if (!buff->BuffActivate()) {
            // An inactive reflector acts by spending its skill, which puts it on the unit again as active.
            const NSkillData* skill = buff->BySkillData();
            NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
            if (!skill || !ai ||
                ai->SkillPermission(*skill, false) != NSkillPermission::SkillPermission_Success) {
                // A reflector whose skill cannot be used now is passed over, and a later one may
                // still act.
                continue;
            }
            if (unit->m_SkillInven) {
                unit->m_SkillInven->OnSkill(skill);
            }
            // AddBuffInstance overlaps only buffs with the same activation flag, so the active one
            // does not replace the inactive one. It may go in at the front of the list and shift
            // the entries, which is why buff is a held copy and the loop ends after this pass.
            AddBuffInstance(unit, nullptr, buff->BuffData(), buff->BySkillInst(), buff->ByItemInst(),
                            {0.0f, 0.0f, 0.0f}, true, true);
        }
        NBuffInstance::OnApplyBuff(*buff, owner, buff->BuffData(), 0, NVitalDealType::Buff, "Devil_Ability");
        if (apDamage > 0 && castPlayer) {
            // Part of the hit's AP goes back, capped by the buff's maximum when it has one.
            double share =
                std::max(0.0, std::floor(static_cast<double>(apDamage) * buff->GetBuffPersent() * 0.01));
            // With 1234 AP at 20 percent the share is floor(246.8) = 246. A maximum of 200 cuts it
            // to 200; one of 0 or less leaves it at 246.
            if (const int cap = ToInt(buff->GetBuffMax()); cap > 0) {
                share = std::min(share, static_cast<double>(cap));
            }
            // A share that comes to nothing deals no hit at all.
            if (const int damage = static_cast<int>(share); damage > 0) {
                castPlayer->TakeDamage(NVitalDealType::ApDamage, 0, damage, false, unit, buff->BySkillInst(),
                                       true);
            }
        }
        // Counts as reflected even if no damage went back, and at most one reflector acts in a
        // call.
        return true;
    }
    return false;
}
