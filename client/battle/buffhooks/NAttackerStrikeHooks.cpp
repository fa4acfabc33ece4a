#include "client/battle/buffhooks/NAttackerStrikeHooks.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NTargetingType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Form = NAttackerStrikeHooks::Form;

namespace {

using T = NBuffType;

constexpr auto kKinds = std::to_array<NAttackerStrikeHooks::Kind>({
    // explosions and projectiles
    {T::SunReflector, Form::Passive},
    {T::SteelPile, Form::Passive},
    {T::ValleyOfWind, Form::Passive},
    {T::ReleaseRecord, Form::Passive},
    {T::DoubleBlade, Form::Passive},
    {T::Punishment, Form::Passive},
    {T::ExtremeColumn, Form::Passive},
    {T::EntranceToUnderworld, Form::Passive},
    {T::Frostbite, Form::Passive},
    {T::BallFire, Form::Passive},
    {T::SwiftBattle, Form::Passive},
    {T::MaylinUltimate, Form::Passive},
    {T::IW_BigWield, Form::Passive},
    {T::IA_Rescue, Form::Passive},
    {T::IN_SkillAttMeteo, Form::Passive},
    {T::AwMeteo, Form::Passive},
    {T::ElecCharge, Form::Both},
    {T::ExplosionMarker, Form::Both},
    {T::IW_Thunder, Form::Passive},
    // extra damage
    {T::Protocol, Form::Passive},
    {T::TargetOfAssassination, Form::Passive},
    {T::ReverseBet, Form::Active},
    {T::Lightsaber, Form::Passive},
    {T::IW_DiableStatic, Form::Passive},
    {T::IH_Flame, Form::Passive},
    {T::WeakPointAttack, Form::Both},
    {T::TheBlackArt, Form::Both},
    {T::AwStaticDmgHeroWater, Form::Passive},
    {T::AwStaticDmgHeroFire, Form::Passive},
    {T::AwStaticDmgHeroWind, Form::Passive},
    {T::AwStaticDmgHeroEarth, Form::Passive},
    {T::AwStaticDmgHeroDark, Form::Passive},
    {T::AwStaticDmgHeroLight, Form::Passive},
    {T::AwStaticDmgHeroSuper, Form::Passive},
    {T::AwStaticSkillDmgHeroWater, Form::Passive},
    {T::AwStaticSkillDmgHeroFire, Form::Passive},
    {T::AwStaticSkillDmgHeroWind, Form::Passive},
    {T::AwStaticSkillDmgHeroEarth, Form::Passive},
    {T::AwStaticSkillDmgHeroDark, Form::Passive},
    {T::AwStaticSkillDmgHeroLight, Form::Passive},
    {T::AwStaticSkillDmgHeroSuper, Form::Passive},
    // heals
    {T::AdSucking, Form::Both},
    {T::AdSuckingTime, Form::Both},
    {T::ApSucking, Form::Both},
    {T::ApSuckingTime, Form::Both},
    {T::AdApSuckingTime, Form::Both},
    {T::AdApSucking, Form::Both},
    {T::Devil_AdSucking, Form::Both},
    {T::Devil_ApSucking, Form::Both},
    {T::SpiritAbsorption, Form::Active},
    {T::IR_BoostSuck, Form::Active},
    {T::IH_BoostHeal, Form::Both},
    {T::IA_AdHeal, Form::Passive},
    {T::IH_RandHeal, Form::Passive},
    // mana
    {T::IW_SkillAttManaburn, Form::Passive},
    {T::IS_ManaSteal, Form::Passive},
    {T::IS_SkillAttMp, Form::Passive},
    {T::IR_RangeMana, Form::Both},
    {T::AwManaRecover, Form::Passive},
    {T::AwThunder, Form::Passive},
    // cool-downs
    {T::FirstAttack, Form::Passive},
    {T::IS_RandCool, Form::Passive},
    {T::AwCooling, Form::Passive},
    // running totals
    {T::MagicAmp, Form::Passive},
    {T::IW_MagicStone, Form::Both},
    {T::Devil_BloodWell, Form::Both},
    {T::ForceDoorOpen, Form::Passive},
    // item theft
    {T::IN_SkillStealEquip, Form::Passive},
});

// ---- the hit as the cases read it ----

struct Ctx {
    NRealTurnBuffInstance& inst;
    const NBuffHookHit& hit;
    NPlayer& unit;  // the buff's unit: the attacker
    NPlayer* caster = nullptr;
    NPlayer* target = nullptr;  // the hit unit, only when present
};

// The guards of the cases, tested together: each is free of side effects, so their order does not matter.
enum Guard : std::uint32_t {
    kDamaging = 1u << 0,    // the hit total is 1 or more
    kTarget = 1u << 1,      // the hit unit is present
    kSkill = 1u << 2,       // the hitting skill is present
    kRow = 1u << 3,         // and its row
    kBase = 1u << 4,        // a base attack
    kSkillHit = 1u << 5,    // any other skill type
    kActiveHit = 1u << 6,   // an active skill (Use)
    kOther = 1u << 7,       // the hit unit is not the buff's unit
    kPermission = 1u << 8,  // the applying skill is ready
    kCool = 1u << 9,        // the cool clock has reached the buff's cool
    kAd = 1u << 10,         // AD is 1 or more
    kAp = 1u << 11,         // AP is 1 or more
    kHealGiven = 1u << 12,  // the hit total is below 0
    kMelee = 1u << 13,      // the hitting row targets Melee or MeleeSpot
};

bool Passes(const Ctx& c, std::uint32_t guards) {
    const NBuffHookHit& hit = c.hit;
    const NSkillData* row = hit.SkillRow();
    const auto need = [guards](Guard g) { return (guards & g) != 0; };
    return !(need(kDamaging) && hit.Total() < 1) && !(need(kTarget) && !c.target) &&
           !(need(kSkill) && !hit.skillInst) && !(need(kRow) && !row) &&
           !(need(kBase) && !hit.IsBaseAttack()) && !(need(kSkillHit) && !hit.IsSkillHit()) &&
           !(need(kActiveHit) && !hit.IsActiveSkillHit()) && !(need(kOther) && hit.other == &c.unit) &&
           !(need(kAd) && hit.ad < 1) && !(need(kAp) && hit.ap < 1) &&
           !(need(kHealGiven) && hit.Total() >= 0) &&
           !(need(kMelee) && !(row && (row->m_TargetingType == NTargetingType::Melee ||
                                       row->m_TargetingType == NTargetingType::MeleeSpot))) &&
           !(need(kCool) && !Hooks::CoolTest(c.inst)) && !(need(kPermission) && !Update::SkillReady(c.inst));
}

// The guards, then the hit counter (R) or floor counter (F) or none, then the applying skill's cool-down and
// the cool clock set to 0 when the case fires.
enum class Count : std::uint8_t { Each, R, F };
struct Gate {
    std::uint32_t guards = 0;
    Count count = Count::Each;
    int threshold = 0;
    bool coolDown = false;
    bool clock0 = false;
};

bool Open(Ctx& c, const Gate& gate) {
    if (!Passes(c, gate.guards)) {
        return false;
    }
    if ((gate.count == Count::R && !Hooks::HitCounter(c.inst, gate.threshold)) ||
        (gate.count == Count::F && !Hooks::FloorCounter(c.inst, gate.threshold))) {
        return false;
    }
    if (gate.coolDown) {
        Update::UseSkill(c.inst);
    }
    if (gate.clock0) {
        c.inst.SetProcTimeSec(0.0f);
    }
    return true;
}

// ---- small words ----

int Floor(float value) {
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(value)));
}

// An amount held between 0 and the buff's max truncated (nothing above 0 when that max is below 0).
int UpToMax(const NBuffInstance& inst, std::int64_t amount) {
    const int most = std::max(0, NWholeNumber::Truncate<int>(inst.GetBuffMax()));
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, most));
}

eng::Vector3 PositionOf(const NPlayer* unit) {
    return unit ? unit->Owner().Position() : eng::Vector3{0.0f};
}

std::optional<int> CardIndexOf(const NPlayer& unit) {
    const NCardInstance* card = unit.CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return row ? std::optional<int>(row->m_CardIndex) : std::nullopt;
}

// The skill hit of the buff's applying skill by a unit, none when the unit is missing.
Steps::Hit Strike(const Ctx& c, NPlayer* by, NPlayer* on, bool buffCheck) {
    return by ? Steps::SkillDamage(c.inst, *by, on, 0, buffCheck, c.hit.proj, c.hit.exp) : Steps::Hit{};
}

// A strike as a unit's incoming-damage hooks would let it land, with the caster as attacker and the applying
// skill.
Steps::Hit Filter(const Ctx& c, NPlayer& on, int ad, int ap, NVitalDealType deal) {
    Steps::Hit out;
    if (NAbilityBase* ability = on.m_Ability.Get()) {
        ability->OnBuffNotify_TryOnHitDamage(c.caster, c.inst.BySkillInst(), ad, ap, deal, out.ad, out.ap,
                                             out.dealType);
    }
    return out;
}

// A kept marker effect plays out within a hundredth of a second; the buff lets go of it either way.
void RetireMarker(NBuffInstance& inst) {
    if (eng::SceneObject* effect = inst.m_InitEffect.Get()) {
        if (auto* destruct = effect->GetComponent<NcAutoDestruct>()) {
            destruct->m_fLifeTime = 0.01f;
            destruct->SetEnabled(true);
        }
    }
    inst.m_InitEffect.Reset();
}

// The marker on the hit unit for a count of 1 (begin effect) or 2 (act effect), kept in m_InitEffect.
void ShowMarker(NBuffInstance& inst, NPlayer& on, int count) {
    if (count == 1 || count == 2) {
        Steps::Effect(inst, count == 1 ? Steps::EffectPath::Begin : Steps::EffectPath::Act,
                      Steps::ObjectOf(&on), false, true);
    }
}

void Chase(eng::SceneObject* shot, float value) {
    auto* projectile = shot ? shot->GetComponent<NProjectile>() : nullptr;
    if (projectile) {
        projectile->SetAddChaseCnt(Floor(value));
        projectile->SetCurChaseCountStep(Floor(value));
    }
}

std::shared_ptr<const NProjectileData> ShotRow(const NBuffInstance& inst) {
    return inst.BuffTypeData() ? inst.BuffTypeData()->ProjData() : nullptr;
}

// ---- explosions ----

enum class Who : std::uint8_t { Caster, Unit, Target };
enum class Amount : std::uint8_t {
    Skill,           // the skill's damage of the striker
    ValuePlusSkill,  // floor(the buff's value) + the skill's damage
    Zero,
    Total,       // the hit total
    PctTotal,    // floor(p% of the hit total)
    ApMaxPct,    // floor(p% of the buff's unit's AP total)
    AdApMaxPct,  // floor(p% of the buff's unit's AD and AP totals added)
    Value,       // floor(the buff's value)
};
enum class After : std::uint8_t { None, ScaleByValue, ScaleAtLeastTenth, TurnAsUnit, PopupAmount };

struct Blast {
    NBuffType kind;
    Gate gate;
    Who striker;  // whose skill damage, for the skill amounts
    Who owner;
    Who at;
    Amount amount;
    NApplyType apply;
    bool keep;  // stored in m_InitExplosion
    After after;
};

constexpr std::uint32_t kBaseHit = kDamaging | kTarget | kSkill | kBase;

// clang-format off
constexpr auto kBlasts = std::to_array<Blast>({
    // kind                    gate: guards, count, threshold, cool-down, clock 0                       striker      owner        at           amount                  apply              keep   after
    {T::SunReflector,         {kSkill | kDamaging | kBase | kPermission, Count::R, 5, true, false},       Who::Caster, Who::Caster, Who::Caster, Amount::ValuePlusSkill, NApplyType::Enemy, false, After::None},
    {T::SteelPile,            {kBaseHit | kPermission, Count::R, 5, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, true,  After::ScaleAtLeastTenth},
    {T::DoubleBlade,          {kBaseHit | kPermission, Count::R, 2, true, true},                          Who::Unit,   Who::Caster, Who::Caster, Amount::Skill,          NApplyType::Enemy, false, After::None},
    {T::Punishment,           {kBaseHit | kPermission, Count::R, 3, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, false, After::None},
    {T::ExtremeColumn,        {kBaseHit | kPermission, Count::R, 3, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, false, After::None},
    {T::EntranceToUnderworld, {kBaseHit | kPermission, Count::R, 3, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, false, After::None},
    {T::Frostbite,            {kBaseHit | kPermission, Count::R, 5, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, true,  After::None},
    {T::BallFire,             {kBaseHit | kPermission, Count::R, 5, true, false},                         Who::Caster, Who::Caster, Who::Target, Amount::Skill,          NApplyType::Enemy, true,  After::None},
    {T::ValleyOfWind,         {kSkill | kDamaging | kSkillHit},                                           Who::Caster, Who::Caster, Who::Caster, Amount::Zero,           NApplyType::Team,  false, After::ScaleByValue},
    {T::MaylinUltimate,       {kBaseHit},                                                                 Who::Caster, Who::Caster, Who::Target, Amount::Total,          NApplyType::Enemy, false, After::None},
    {T::IW_BigWield,          {kDamaging | kSkill | kBase | kMelee, Count::R, 3},                         Who::Unit,   Who::Unit,   Who::Unit,   Amount::PctTotal,       NApplyType::Enemy, true,  After::TurnAsUnit},
    {T::IA_Rescue,            {kSkill | kDamaging | kBase, Count::R, 10},                                 Who::Unit,   Who::Unit,   Who::Unit,   Amount::ApMaxPct,       NApplyType::Team,  true,  After::PopupAmount},
    {T::IN_SkillAttMeteo,     {kTarget | kSkill | kDamaging | kActiveHit | kCool, Count::Each, 0, false, true}, Who::Caster, Who::Caster, Who::Target, Amount::AdApMaxPct, NApplyType::Enemy, false, After::None},
    {T::AwMeteo,              {kBaseHit | kCool, Count::R, 10, false, true},                              Who::Caster, Who::Caster, Who::Target, Amount::Value,          NApplyType::Enemy, false, After::None},
});
// clang-format on

NPlayer* Pick(const Ctx& c, Who who) {
    switch (who) {
        case Who::Caster:
            return c.caster;
        case Who::Unit:
            return &c.unit;
        case Who::Target:
            return c.target;
    }
    return nullptr;
}

int BlastAmount(const Ctx& c, const Blast& b) {
    const NBuffInstance& inst = c.inst;
    const NAbilityBase* ability = c.unit.m_Ability.Get();
    switch (b.amount) {
        case Amount::Skill:
            return eng::SaturateCast<int>(
                Steps::SkillDamageSum(inst, Pick(c, b.striker), nullptr, c.hit.proj, c.hit.exp));
        case Amount::ValuePlusSkill:
            return eng::SaturateCast<int>(
                static_cast<std::int64_t>(Floor(inst.GetBuffValue())) +
                Steps::SkillDamageSum(inst, Pick(c, b.striker), nullptr, c.hit.proj, c.hit.exp));
        case Amount::Zero:
            return 0;
        case Amount::Total:
            return c.hit.Total();
        case Amount::PctTotal:
            return Hooks::Pct(c.hit.Total(), inst.GetBuffPersent());
        case Amount::ApMaxPct:
            return ability ? Hooks::Pct(ability->GetTotalApMax(nullptr), inst.GetBuffPersent()) : 0;
        case Amount::AdApMaxPct:
            // The two totals are added as whole numbers before the percent.
            return ability ? eng::SaturateCast<int>(
                                 Steps::Percent(static_cast<std::int64_t>(ability->GetTotalAdMax(nullptr)) +
                                                    ability->GetTotalApMax(nullptr),
                                                inst.GetBuffPersent()))
                           : 0;
        case Amount::Value:
            return Floor(inst.GetBuffValue());
    }
    return 0;
}

void Explode(Ctx& c, const Blast& b) {
    if (!Open(c, b.gate)) {
        return;
    }
    const int amount = BlastAmount(c, b);
    eng::SceneObject* obj =
        Steps::Explosion(c.inst, Pick(c, b.owner), PositionOf(Pick(c, b.at)), true, amount, b.apply, b.keep);
    const float value = c.inst.GetBuffValue();
    switch (b.after) {
        case After::None:
            break;
        case After::ScaleByValue:
            if (obj) {
                obj->SetLocalScale(eng::Vector3{value});
            }
            break;
        case After::ScaleAtLeastTenth:
            if (obj) {
                obj->SetLocalScale(eng::Vector3{std::max(value, 0.1f)});
            }
            break;
        case After::TurnAsUnit:
            if (obj) {
                obj->SetLocalRotation(c.unit.Owner().LocalRotation());
            }
            break;
        case After::PopupAmount:
            Hooks::Popup(c.inst, &c.unit, amount, NVitalDealType::Buff, true);
            break;
    }
}

// ElecCharge counts in the stack count, so a stacking application of the same row moves the count too; the
// third counted base attack throws the unit's skill hit ahead of it.
void ElecCharge(Ctx& c) {
    if (!Open(c, {kSkill | kDamaging | kRow | kBase})) {
        return;
    }
    c.inst.SetOverlapCount(c.inst.OverlapCount() + 1);
    if (c.inst.OverlapCount() < 3) {
        return;
    }
    c.inst.SetOverlapCount(0);
    const Steps::Hit hit = Strike(c, &c.unit, nullptr, false);
    eng::SceneObject& self = c.unit.Owner();
    eng::SceneObject* obj = Steps::Explosion(c.inst, &c.unit, self.Position(), true,
                                             eng::SaturateCast<int>(hit.Sum()), NApplyType::Enemy, true);
    if (obj) {
        const eng::Quaternion rot = self.Rotation();
        obj->SetRotation(rot);
        obj->SetPosition(self.Position() + (rot * eng::Vectors::Forward) * 2.5f * self.LocalScale().x);
    }
}

// Three consecutive marks on one card explode on it, unless the last explosion of this buff is still there.
void ExplosionMarker(Ctx& c) {
    if (!Open(c, {kDamaging | kSkill | kRow | kBase | kTarget})) {
        return;
    }
    const std::optional<int> card = CardIndexOf(*c.target);
    if (!card) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    if (Floor(inst.m_BuffValue) != *card) {
        inst.m_BuffValue = static_cast<float>(*card);
        inst.m_BuffValue1 = 0.0f;
    }
    inst.m_BuffValue1 = std::floor(inst.m_BuffValue1 + 1.01f);
    inst.SetProcTimeSec(0.0f);
    RetireMarker(inst);
    const int count = Floor(inst.m_BuffValue1);
    Hooks::Popup(inst, c.target, count, inst.GetDealType(), false);
    ShowMarker(inst, *c.target, count);
    if (count < 3) {
        return;
    }
    inst.m_BuffValue = 0.0f;
    inst.m_BuffValue1 = 0.0f;
    const int sum = eng::SaturateCast<int>(Steps::SkillDamageSum(inst, c.caster));
    Steps::ExplosionIfNone(inst, c.caster, PositionOf(c.target), true, sum, NApplyType::Enemy);
}

// Every third base attack strikes the hit unit with the value as the raw amount; what its hooks let through
// explodes on it and drains its mana. The explosion that lands is the one whose skill application goes off,
// and the popup names the mana drained.
void Thunder(Ctx& c) {
    if (!Open(c, {kDamaging | kTarget | kSkill | kBase, Count::R, 3})) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    const int forced = Floor(inst.GetBuffValue());
    const Steps::Hit raw =
        c.caster ? Steps::SkillDamage(inst, *c.caster, c.target, forced, false, nullptr, nullptr)
                 : Steps::Hit{};
    const Steps::Hit hit = Filter(c, *c.target, raw.ad, raw.ap, raw.dealType);
    if (hit.Sum() < 1) {
        return;
    }
    NAbilityBase* ability = c.target->m_Ability.Get();
    if (!ability || !ability->GetDeBuffEnableState(nullptr, true, inst.BuffData(), inst.BySkillInst(), true,
                                                   0, 0, false)) {
        return;
    }
    const int drained = eng::SaturateCast<int>(hit.Sum());
    eng::SceneObject* obj =
        Steps::Explosion(inst, &c.unit, PositionOf(c.target), true, drained, NApplyType::Enemy, false);
    if (ability->GetDeBuffEnableState(nullptr, false, inst.BuffData(), inst.BySkillInst(), true, 0, 0,
                                      false)) {
        Hooks::DrainMana(*c.target, drained);
        Hooks::Popup(inst, c.target, drained, NVitalDealType::DeBuff, false);
    }
    auto* explosion = obj ? obj->GetComponent<NExplosion>() : nullptr;
    if (explosion) {
        explosion->m_EnableApplySkill = false;
    }
}

// ---- projectiles ----

void ReleaseRecord(Ctx& c) {
    if (!Open(c, {kBaseHit | kPermission, Count::R, 5, true, true})) {
        return;
    }
    const std::int64_t sum = Steps::SkillDamageSum(c.inst, &c.unit, nullptr, c.hit.proj, c.hit.exp);
    eng::SceneObject& self = c.unit.Owner();
    eng::SceneObject* shot = NProjectile::SpawnProjectile(
        &c.unit, c.target, c.unit.GetHitPosition(), self.Rotation(), self.LocalScale(), c.inst.BySkillInst(),
        PositionOf(c.target), ShotRow(c.inst), NApplyType::Enemy, true, static_cast<float>(sum),
        c.inst.GetBuffType());
    Chase(shot, c.inst.GetBuffValue());
}

// The fifth counted base attack gives the unit its own active copy and sends a chasing shot to the ally
// nearest the caster. With no ally to send it to, the count stays where it is, so the next counted hit tries
// again.
void SwiftBattle(Ctx& c) {
    if (!Open(c, {kBaseHit | kPermission})) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    inst.m_BuffValue1 = static_cast<float>(Hooks::HalfEven(static_cast<double>(inst.m_BuffValue1) + 1.0));
    if (Hooks::HalfEven(inst.m_BuffValue1) < 5) {
        return;
    }
    NCardManager* side = Steps::SideManager(c.unit);
    if (!side || !c.caster) {
        return;
    }
    NCardManager::PlayerList allies;
    const NCardManager::ObjectList except{eng::Ref<eng::SceneObject>(&c.caster->Owner())};
    side->SearchPlayer(false, false, PositionOf(c.caster), 0.0f, &allies, 0, &except, false);
    Update::UseSkill(inst);
    NAbilityBase* ability = c.unit.m_Ability.Get();
    if (ability && inst.BuffData() && ability->GetBuffEnableState(inst.BuffData().get())) {
        ability->AddBuffInstance(c.caster, nullptr, inst.BuffData(), inst.BySkillInst(), inst.ByItemInst(),
                                 eng::Vector3{0.0f}, true, true);
    }
    NPlayer* first = allies.empty() ? nullptr : allies.front().Get();
    if (!first) {
        return;
    }
    inst.m_BuffValue1 = 0.0f;
    inst.SetProcTimeSec(0.0f);
    eng::Vector3 along = PositionOf(c.caster) - PositionOf(first);
    along.y = 0.0f;
    eng::SceneObject* shot = NProjectile::SpawnProjectile(
        c.caster, first, c.caster->GetHitPosition(), eng::Quaternion::LookRotation(along), eng::Vector3{1.0f},
        inst.BySkillInst(), eng::Vector3{0.0f}, ShotRow(inst), NApplyType::Team, true, 0.0f,
        inst.GetBuffType());
    Chase(shot, inst.GetBuffValue());
}

// ---- extra damage ----

// Target memory of the finishing strikes: only consecutive counted hits on one card add up.
int CountOn(NRealTurnBuffInstance& inst, int card) {
    if (Hooks::HalfEven(inst.m_BuffValue) != card) {
        inst.m_BuffValue = static_cast<float>(card);
        inst.m_BuffValue1 = 0.0f;
    }
    inst.m_BuffValue1 = static_cast<float>(Hooks::HalfEven(static_cast<double>(inst.m_BuffValue1) + 1.0));
    inst.SetProcTimeSec(0.0f);
    return Hooks::HalfEven(inst.m_BuffValue1);
}

// The finishing strikes compute and deal a skill hit of the unit's own, which runs its walks again; this buff
// sits them out meanwhile.
class SitOut {
public:
    explicit SitOut(NBuffInstance& inst) : m_Inst(inst) { m_Inst.SetUpdateSkip(true); }
    ~SitOut() { m_Inst.SetUpdateSkip(false); }
    SitOut(const SitOut&) = delete;
    SitOut& operator=(const SitOut&) = delete;

private:
    NBuffInstance& m_Inst;
};

void DealFinish(const Ctx& c, NPlayer& on, int amount) {
    Steps::Damage(c.inst, on, c.inst.GetDealType(), amount, 0, true, &c.unit);
}

void Protocol(Ctx& c) {
    if (!Open(c, {kDamaging | kTarget, Count::R, 3, false, true})) {
        return;
    }
    const Steps::Hit hit = Strike(c, &c.unit, c.target, false);
    if (hit.Sum() > 0) {
        Steps::Damage(c.inst, *c.target, c.inst.GetDealType(), hit.ad, hit.ap, false, &c.unit);
    }
    const NAbilityBase* ability = c.unit.m_Ability.Get();
    const double hp = ability ? static_cast<double>(ability->Hp()) : 0.0;
    const int heal =
        NWholeNumber::Truncate<int>(std::floor(hp * static_cast<double>(c.inst.GetBuffPersent()) * 0.01));
    Hooks::HealOrRefuse(c.inst, c.unit, heal, {c.caster, false, true, false}, &c.unit);
}

void TargetOfAssassination(Ctx& c) {
    if (!Open(c, {kSkill | kDamaging | kRow | kBase | kTarget})) {
        return;
    }
    const std::optional<int> card = CardIndexOf(*c.target);
    if (!card) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    const int count = CountOn(inst, *card);
    Hooks::Popup(inst, &c.unit, count, NVitalDealType::Buff, false);
    if (count < 3) {
        return;
    }
    inst.m_BuffValue = 0.0f;
    inst.m_BuffValue1 = 0.0f;
    const eng::Ref<NPlayer> target(c.target);
    {
        const SitOut sitOut(inst);
        const Steps::Hit hit = Strike(c, c.caster, c.target, true);
        const Steps::Hit landed = Filter(c, *c.target, hit.ad, hit.ap, hit.dealType);
        if (landed.Sum() > 0) {
            DealFinish(c, *c.target, eng::SaturateCast<int>(landed.Sum()));
        }
    }
    if (Steps::IsPresent(target.Get())) {
        Hooks::Mark(inst, *target.Get(), c.caster, target.Get());
    }
}

void WeakPointAttack(Ctx& c) {
    if (!Open(c, {kDamaging | kTarget})) {
        return;
    }
    const std::optional<int> card = CardIndexOf(*c.target);
    if (!card) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    const int count = CountOn(inst, *card);
    RetireMarker(inst);
    Hooks::Popup(inst, c.target, count, inst.GetDealType(), false);
    if (count < 3) {
        ShowMarker(inst, *c.target, count);
        return;
    }
    inst.m_BuffValue = 0.0f;
    inst.m_BuffValue1 = 0.0f;
    const eng::Ref<NPlayer> target(c.target);
    const SitOut sitOut(inst);
    const Steps::Hit hit = Strike(c, c.caster, c.target, true);
    const Steps::Hit landed = Filter(c, *c.target, eng::SaturateCast<int>(hit.Sum()), 0, hit.dealType);
    std::int64_t amount = landed.Sum();
    if (amount <= 0) {
        return;
    }
    if (inst.GetBuffMax() > 0.0f) {
        amount = UpToMax(inst, amount);
    }
    DealFinish(c, *c.target, eng::SaturateCast<int>(amount));
    if (Steps::IsPresent(target.Get())) {
        Steps::Effect(inst, Steps::EffectPath::End, Steps::ObjectOf(target.Get()), true, false);
    }
}

// The active copy sits on the marked unit: every skill hit it lands hurts itself by a share.
void ReverseBet(Ctx& c) {
    if (!Open(c, {kDamaging | kSkill | kRow | kSkillHit})) {
        return;
    }
    const int share = Hooks::Pct(c.hit.Total(), c.inst.GetBuffPersent());
    const Steps::Hit landed = Filter(c, c.unit, 0, share, NVitalDealType::None);
    if (landed.Sum() < 1) {
        return;
    }
    Steps::Damage(c.inst, c.unit, c.inst.GetDealType(), landed.ad, landed.ap, false, c.caster);
    Hooks::Popup(c.inst, &c.unit, eng::SaturateCast<int>(landed.Sum()), c.inst.GetDealType(), false);
}

// A share of each base attack comes back on the unit, as damage from the unit it hit.
void TheBlackArt(Ctx& c) {
    if (!Open(c, {kBaseHit | kOther | kRow})) {
        return;
    }
    const int forced = Hooks::Pct(c.hit.Total(), c.inst.GetBuffPersent());
    int ad = forced;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    c.unit.GetTotalSkillDamage(c.hit.skillInst, c.target, ad, ap, deal, c.hit.proj, c.hit.exp, forced, false);
    const std::int64_t sum = static_cast<std::int64_t>(ad) + ap;
    if (sum <= 0) {
        return;
    }
    c.unit.TakeDamage(c.inst.GetDealType(), ad, ap, false, c.target, c.hit.skillInst, true);
    Hooks::Popup(c.inst, &c.unit, eng::SaturateCast<int>(sum), c.inst.GetDealType(), false);
}

void Lightsaber(Ctx& c) {
    if (!Open(c, {kBaseHit, Count::R, 3})) {
        return;
    }
    const Steps::Hit hit = Strike(c, c.caster, c.target, true);
    if (hit.Sum() >= 1) {
        Steps::Damage(c.inst, *c.target, c.inst.GetDealType(), hit.ad, hit.ap, false, &c.unit);
    }
}

void DiableStatic(Ctx& c) {
    const NAbilityBase* ability = c.target ? c.target->m_Ability.Get() : nullptr;
    if (!ability || ability->GetMoveEnableState() || !Open(c, {kBaseHit})) {
        return;
    }
    Steps::Damage(c.inst, *c.target, c.inst.GetDealType(), 0,
                  Hooks::Pct(c.hit.Total(), c.inst.GetBuffPersent()), false, c.caster);
}

void Flame(Ctx& c) {
    if (!Open(c, {kCool | kAp | kTarget | kOther | kSkill | kSkillHit, Count::Each, 0, false, true})) {
        return;
    }
    const int amount = UpToMax(c.inst, Hooks::Pct(c.hit.ap, c.inst.GetBuffPersent()));
    if (amount >= 1) {
        Steps::Damage(c.inst, *c.target, NVitalDealType::Static, 0, amount, false, c.caster);
    }
}

// Element-bound strikes: the unit of the kind's element strikes the hit unit for the buff's value as Static;
// the hit unit's hooks only decide whether it lands.
struct ElementStrike {
    NBuffType kind;
    NAttribute element;
    std::uint32_t hitType;  // kBase or kSkillHit
};

constexpr auto kElementStrikes = std::to_array<ElementStrike>({
    {T::AwStaticDmgHeroWater, NAttribute::Water, kBase},
    {T::AwStaticDmgHeroFire, NAttribute::Fire, kBase},
    {T::AwStaticDmgHeroWind, NAttribute::Wind, kBase},
    {T::AwStaticDmgHeroEarth, NAttribute::Earth, kBase},
    {T::AwStaticDmgHeroDark, NAttribute::Dark, kBase},
    {T::AwStaticDmgHeroLight, NAttribute::Light, kBase},
    {T::AwStaticDmgHeroSuper, NAttribute::Super, kBase},
    {T::AwStaticSkillDmgHeroWater, NAttribute::Water, kSkillHit},
    {T::AwStaticSkillDmgHeroFire, NAttribute::Fire, kSkillHit},
    {T::AwStaticSkillDmgHeroWind, NAttribute::Wind, kSkillHit},
    {T::AwStaticSkillDmgHeroEarth, NAttribute::Earth, kSkillHit},
    {T::AwStaticSkillDmgHeroDark, NAttribute::Dark, kSkillHit},
    {T::AwStaticSkillDmgHeroLight, NAttribute::Light, kSkillHit},
    {T::AwStaticSkillDmgHeroSuper, NAttribute::Super, kSkillHit},
});

void StrikeOfElement(Ctx& c, const ElementStrike& e) {
    const NCardInstance* card = c.unit.CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row || row->m_Attribute != e.element ||
        !Open(c, {kDamaging | kTarget | kSkill | kRow | e.hitType})) {
        return;
    }
    const int amount = Floor(c.inst.GetBuffValue());
    if (Filter(c, *c.target, 0, amount, NVitalDealType::None).Sum() >= 1) {
        Steps::Damage(c.inst, *c.target, NVitalDealType::Static, 0, amount, false, c.caster);
    }
}

// ---- heals ----

enum class Part : std::uint8_t { Ad, Ap, Total, TotalUpToMax, AdStacked, HealGiven };
// How a heal is shown: its number; no number and the buff popup with the item prefix after a heal that lands;
// its number and the plain buff popup after it.
enum class Shown : std::uint8_t { Number, ItemPrefixPopup, NumberAndPopup };

struct Steal {
    NBuffType kind;
    std::uint32_t guards;
    Part part;
    Shown shown;
    bool consume;
};

constexpr auto kSteals = std::to_array<Steal>({
    {T::AdSucking, kAd, Part::Ad, Shown::Number, false},
    {T::AdSuckingTime, kAd, Part::Ad, Shown::Number, false},
    {T::ApSucking, kAp, Part::Ap, Shown::Number, false},
    {T::ApSuckingTime, kAp, Part::Ap, Shown::Number, false},
    {T::AdApSuckingTime, kDamaging, Part::Total, Shown::Number, false},
    {T::AdApSucking, kDamaging, Part::Total, Shown::Number, false},
    {T::Devil_AdSucking, kAd, Part::Ad, Shown::ItemPrefixPopup, false},
    {T::Devil_ApSucking, kAp, Part::Ap, Shown::ItemPrefixPopup, false},
    {T::SpiritAbsorption, kDamaging, Part::TotalUpToMax, Shown::Number, true},
    {T::IR_BoostSuck, kAd, Part::AdStacked, Shown::NumberAndPopup, false},
    {T::IH_BoostHeal, kSkill | kHealGiven | kActiveHit, Part::HealGiven, Shown::Number, false},
});

int StealAmount(const Ctx& c, const Steal& s) {
    const float persent = c.inst.GetBuffPersent();
    switch (s.part) {
        case Part::Ad:
            return Hooks::Pct(c.hit.ad, persent);
        case Part::Ap:
            return Hooks::Pct(c.hit.ap, persent);
        case Part::Total:
            return Hooks::Pct(c.hit.Total(), persent);
        case Part::TotalUpToMax:
            return UpToMax(c.inst, Hooks::Pct(c.hit.Total(), persent));
        case Part::AdStacked:
            // Each stack beyond the first steals once more.
            return eng::SaturateCast<int>(Steps::Percent(
                static_cast<std::int64_t>(c.hit.ad) * (static_cast<std::int64_t>(c.inst.OverlapCount()) + 1),
                persent));
        case Part::HealGiven:
            return eng::SaturateCast<int>(
                Steps::Percent(std::llabs(static_cast<long long>(c.hit.Total())), persent));
    }
    return 0;
}

void LifeSteal(Ctx& c, const Steal& s) {
    if ((s.consume && c.inst.ForceDelete()) || !Open(c, {s.guards})) {
        return;
    }
    const int amount = StealAmount(c, s);
    const bool healed = Hooks::HealOrRefuse(
        c.inst, c.unit, amount, {c.caster, false, s.shown != Shown::ItemPrefixPopup, false}, &c.unit);
    if (healed && s.shown != Shown::Number) {
        Hooks::Popup(c.inst, &c.unit, amount, NVitalDealType::Recover, s.shown == Shown::ItemPrefixPopup);
    }
    if (s.consume) {
        Hooks::Consume(c.inst);
    }
}

constexpr std::uint32_t kCountedBase = kSkill | kDamaging | kRow | kBase;

// Every third base attack heals the unit by a share of its AD, told to the caster's after-hit hooks.
void AdHeal(Ctx& c) {
    if (!Open(c, {kCountedBase, Count::F, 3})) {
        return;
    }
    const NAbilityBase* ability = c.unit.m_Ability.Get();
    const int amount =
        ability ? Hooks::PctTrunc(ability->GetTotalAdMax(nullptr), c.inst.GetBuffPersent()) : 0;
    Hooks::HealOrRefuse(c.inst, c.unit, amount, {c.caster, true, true, false}, &c.unit);
}

// Every tenth base attack heals one living ally drawn at random by a share of the unit's AP.
void RandHeal(Ctx& c) {
    if (!Open(c, {kCountedBase, Count::F, 10})) {
        return;
    }
    const NCardManager* side = Steps::SideManager(c.unit);
    const NCardManager::PlayerList allies =
        side ? side->GetEnablePlayerList(nullptr) : NCardManager::PlayerList{};
    if (allies.empty()) {
        return;
    }
    NPlayer* ally =
        allies[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(allies.size())))].Get();
    const NAbilityBase* ability = c.unit.m_Ability.Get();
    if (!ally || !ability) {
        return;
    }
    const int amount = Hooks::Pct(ability->GetTotalApMax(nullptr), c.inst.GetBuffPersent());
    if (Hooks::HealOrRefuse(c.inst, *ally, amount, {&c.unit, false, true, true}, ally)) {
        Update::ActEffect(c.inst, ally, true, false);
    }
}

// ---- mana ----

// Mana moved by a hook stays between 0 and the unit's maximum (NBuffHookSteps::AddMana).
struct ManaMove {
    NBuffType kind;
    Gate gate;
    bool fromManaMax;  // a share of the hit unit's mana maximum up to the buff's max, else floor(the value)
    bool drain;        // the hit unit loses it, else the buff's unit gains it
    NVitalDealType shown;
};

// clang-format off
constexpr auto kManaMoves = std::to_array<ManaMove>({
    // kind                   gate                                                                              from mana max  drain  shown
    {T::IW_SkillAttManaburn, {kTarget | kSkill | kDamaging | kActiveHit | kCool, Count::Each, 0, false, true}, true,          true,  NVitalDealType::DeBuff},
    {T::IS_SkillAttMp,       {kSkill | kDamaging | kActiveHit | kCool, Count::Each, 0, false, true},           false,         false, NVitalDealType::Buff},
    {T::AwManaRecover,       {kSkill | kDamaging | kBase | kCool, Count::R, 10, false, true},                  false,         false, NVitalDealType::DeBuff},
    {T::AwThunder,           {kBaseHit | kCool, Count::R, 5, false, true},                                     false,         true,  NVitalDealType::DeBuff},
});
// clang-format on

void MoveMana(Ctx& c, const ManaMove& m) {
    if (!Open(c, m.gate)) {
        return;
    }
    NPlayer* who = m.drain ? c.target : &c.unit;
    const NAbilityBase* ability = who ? who->m_Ability.Get() : nullptr;
    if (!ability) {
        return;
    }
    const int amount =
        m.fromManaMax
            ? UpToMax(c.inst, Hooks::Pct(ability->GetTotalManaMax(nullptr), c.inst.GetBuffPersent()))
            : Floor(c.inst.GetBuffValue());
    if (m.drain) {
        Hooks::DrainMana(*who, amount);
    } else {
        Hooks::AddMana(*who, amount);
    }
    Hooks::Popup(c.inst, who, amount, m.shown, true);
}

void ManaSteal(Ctx& c) {
    if (!Open(c, {kBaseHit | kOther, Count::R, 10}) || !Steps::IsEnabled(c.target) || !c.target->m_Ability) {
        return;
    }
    const float share = static_cast<float>(c.target->m_Ability->Mana()) * c.inst.GetBuffPersent() * 0.01f;
    const int amount =
        NWholeNumber::Truncate<int>(std::clamp(share, 0.0f, std::max(0.0f, c.inst.GetBuffMax())));
    Hooks::DrainMana(*c.target, amount);
    Hooks::AddMana(c.unit, amount);
    Hooks::Popup(c.inst, &c.unit, amount, c.inst.GetDealType(), false);
}

// A share of each skill hit goes as mana to every living ally within the buff's value of the caster.
void RangeMana(Ctx& c) {
    if (!Open(c, {kDamaging | kSkill | kRow | kSkillHit})) {
        return;
    }
    const int amount = Hooks::Pct(c.hit.Total(), c.inst.GetBuffPersent());
    NCardManager* side = Steps::SideManager(c.unit);
    if (amount < 1 || !side || !c.caster) {
        return;
    }
    NCardManager::PlayerList near;
    side->SearchPlayer(false, false, PositionOf(c.caster), c.inst.GetBuffValue(), &near, 0, nullptr, false);
    for (const eng::Ref<NPlayer>& ref : near) {
        NPlayer* ally = ref.Get();
        if (Steps::IsPresent(ally) && Steps::IsEnabled(ally)) {
            Hooks::AddMana(*ally, amount);
            Hooks::Popup(c.inst, ally, amount, NVitalDealType::Buff, true);
        }
    }
}

// ---- cool-downs ----

struct CoolAdvance {
    NBuffType kind;
    Gate gate;
};

constexpr auto kCoolAdvances = std::to_array<CoolAdvance>({
    {T::FirstAttack, {kCountedBase, Count::R, 5, false, true}},
    {T::IS_RandCool, {kCountedBase, Count::R, 10}},
    {T::AwCooling, {kSkill | kDamaging | kBase | kCool, Count::R, 15, false, true}},
});

// Each cooling skill of the unit gets a share of its whole cool time taken off at once.
void AdvanceCoolDowns(Ctx& c, const CoolAdvance& a) {
    NSkillInven* skills = c.unit.m_SkillInven.Get();
    if (!Open(c, a.gate) || !skills) {
        return;
    }
    if (Hooks::AdvanceCoolDowns(*skills, c.inst.GetBuffPersent() * 0.01f, true)) {
        Hooks::Popup(c.inst, &c.unit, 0, NVitalDealType::Buff, false);
    }
}

// ---- running totals in m_BuffValue, read by the kinds' other behaviour ----

enum class Adds : std::uint8_t { ValueUpToMax, PctTotal, Total };
struct RunningTotal {
    NBuffType kind;
    std::uint32_t guards;
    Adds adds;
};

constexpr std::uint32_t kSkillHitOnly = kSkill | kDamaging | kRow | kSkillHit;

constexpr auto kRunningTotals = std::to_array<RunningTotal>({
    {T::MagicAmp, kSkillHitOnly, Adds::ValueUpToMax},
    {T::IW_MagicStone, kSkillHitOnly, Adds::ValueUpToMax},
    {T::Devil_BloodWell, kSkillHitOnly, Adds::PctTotal},
    // Every event counts, a heal the unit gives lowering the total.
    {T::ForceDoorOpen, 0, Adds::Total},
});

void AddUp(Ctx& c, const RunningTotal& r) {
    if (!Open(c, {r.guards})) {
        return;
    }
    NRealTurnBuffInstance& inst = c.inst;
    const float total = static_cast<float>(c.hit.Total());
    switch (r.adds) {
        case Adds::ValueUpToMax:
            inst.m_BuffValue =
                std::clamp(inst.m_BuffValue + inst.GetBuffValue(), 0.0f, std::max(0.0f, inst.GetBuffMax()));
            return;
        case Adds::PctTotal:
            inst.m_BuffValue += total * inst.GetBuffPersent() * 0.01f;
            return;
        case Adds::Total:
            inst.m_BuffValue += total;
            return;
    }
}

// ---- item theft ----

// An active skill may copy one worn item of the hit unit (never a devil crystal) onto the unit for the rest
// of the battle. The copy goes on a battle copy of the unit's card, as every change of a hero in battle does,
// so the player's collection never gains the item; the unit gains its buffs. The hit unit keeps its item.
void StealEquip(Ctx& c) {
    if (!Open(c, {kTarget | kSkill | kDamaging | kActiveHit | kCool, Count::Each, 0, false, true})) {
        return;
    }
    const NCardInstance* theirs = c.target->CardInst();
    if (!NUtil::TestChance(c.inst.GetBuffPersent() * 0.01f) || !theirs) {
        return;
    }
    std::vector<std::shared_ptr<NItemInstance>> worn;
    for (const std::shared_ptr<NItemInstance>& item : theirs->EquipList()) {
        if (item && !item->IsDevilCrystal()) {
            worn.push_back(item);
        }
    }
    NAbilityBase* ability = c.unit.m_Ability.Get();
    const NCardInstance* ours = c.unit.CardInst();
    if (worn.empty() || !ability || !ours) {
        return;
    }
    const std::shared_ptr<NItemInstance> item =
        worn[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(worn.size())))];
    ability->UnEquipBuff(item.get());
    auto card = std::make_shared<NCardInstance>(*ours);
    card->EquipItem(item, false);
    c.unit.SetCardInst(card);
    std::vector<int> sets;
    ability->AddEquipBuff(card.get(), item, sets);
    const std::string prefix = item->GetItemName() + "-";
    Steps::Banner(c.inst, Steps::ObjectOf(&c.unit), 0, NVitalDealType::Buff, prefix);
    Steps::Banner(c.inst, Steps::ObjectOf(c.target), 0, NVitalDealType::DeBuff, prefix);
}

// ---- the selection ----

template <class Row, std::size_t N>
const Row* Find(const std::array<Row, N>& rows, NBuffType kind) {
    const auto it = std::find_if(rows.begin(), rows.end(), [kind](const Row& r) { return r.kind == kind; });
    return it == rows.end() ? nullptr : &*it;
}

const NAttackerStrikeHooks::Kind* KindOf(NBuffType type) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(),
                                 [type](const NAttackerStrikeHooks::Kind& k) { return k.type == type; });
    return it == kKinds.end() ? nullptr : &*it;
}

bool Acts(Form form, bool active) {
    return form == Form::Both || (form == Form::Active) == active;
}

}  // namespace

std::span<const NAttackerStrikeHooks::Kind> NAttackerStrikeHooks::Kinds() {
    return kKinds;
}

bool NAttackerStrikeHooks::HitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    const NBuffType kind = inst.GetBuffType();
    const Kind* row = KindOf(kind);
    if (!row || !Acts(row->form, inst.BuffActivate())) {
        return false;
    }
    NPlayer* unit = Steps::Carrier(inst);
    // After-hit hooks hand nothing on, so a dry run leaves them with nothing to do.
    if (Hooks::DryRun() || !unit) {
        return true;
    }
    Ctx c{inst, hit, *unit, inst.CastPlayer(), Steps::IsPresent(hit.other) ? hit.other : nullptr};
    switch (kind) {
        case T::SunReflector:
        case T::SteelPile:
        case T::DoubleBlade:
        case T::Punishment:
        case T::ExtremeColumn:
        case T::EntranceToUnderworld:
        case T::Frostbite:
        case T::BallFire:
        case T::ValleyOfWind:
        case T::MaylinUltimate:
        case T::IW_BigWield:
        case T::IA_Rescue:
        case T::IN_SkillAttMeteo:
        case T::AwMeteo:
            Explode(c, *Find(kBlasts, kind));
            break;
        case T::ElecCharge:
            ElecCharge(c);
            break;
        case T::ExplosionMarker:
            ExplosionMarker(c);
            break;
        case T::IW_Thunder:
            Thunder(c);
            break;
        case T::ReleaseRecord:
            ReleaseRecord(c);
            break;
        case T::SwiftBattle:
            SwiftBattle(c);
            break;
        case T::Protocol:
            Protocol(c);
            break;
        case T::TargetOfAssassination:
            TargetOfAssassination(c);
            break;
        case T::WeakPointAttack:
            WeakPointAttack(c);
            break;
        case T::ReverseBet:
            ReverseBet(c);
            break;
        case T::TheBlackArt:
            TheBlackArt(c);
            break;
        case T::Lightsaber:
            Lightsaber(c);
            break;
        case T::IW_DiableStatic:
            DiableStatic(c);
            break;
        case T::IH_Flame:
            Flame(c);
            break;
        case T::AwStaticDmgHeroWater:
        case T::AwStaticDmgHeroFire:
        case T::AwStaticDmgHeroWind:
        case T::AwStaticDmgHeroEarth:
        case T::AwStaticDmgHeroDark:
        case T::AwStaticDmgHeroLight:
        case T::AwStaticDmgHeroSuper:
        case T::AwStaticSkillDmgHeroWater:
        case T::AwStaticSkillDmgHeroFire:
        case T::AwStaticSkillDmgHeroWind:
        case T::AwStaticSkillDmgHeroEarth:
        case T::AwStaticSkillDmgHeroDark:
        case T::AwStaticSkillDmgHeroLight:
        case T::AwStaticSkillDmgHeroSuper:
            StrikeOfElement(c, *Find(kElementStrikes, kind));
            break;
        case T::AdSucking:
        case T::AdSuckingTime:
        case T::ApSucking:
        case T::ApSuckingTime:
        case T::AdApSuckingTime:
        case T::AdApSucking:
        case T::Devil_AdSucking:
        case T::Devil_ApSucking:
        case T::SpiritAbsorption:
        case T::IR_BoostSuck:
        case T::IH_BoostHeal:
            LifeSteal(c, *Find(kSteals, kind));
            break;
        case T::IA_AdHeal:
            AdHeal(c);
            break;
        case T::IH_RandHeal:
            RandHeal(c);
            break;
        case T::IW_SkillAttManaburn:
        case T::IS_SkillAttMp:
        case T::AwManaRecover:
        case T::AwThunder:
            MoveMana(c, *Find(kManaMoves, kind));
            break;
        case T::IS_ManaSteal:
            ManaSteal(c);
            break;
        case T::IR_RangeMana:
            RangeMana(c);
            break;
        case T::FirstAttack:
        case T::IS_RandCool:
        case T::AwCooling:
            AdvanceCoolDowns(c, *Find(kCoolAdvances, kind));
            break;
        case T::MagicAmp:
        case T::IW_MagicStone:
        case T::Devil_BloodWell:
        case T::ForceDoorOpen:
            AddUp(c, *Find(kRunningTotals, kind));
            break;
        case T::IN_SkillStealEquip:
            StealEquip(c);
            break;
        default:
            break;
    }
    return true;
}
