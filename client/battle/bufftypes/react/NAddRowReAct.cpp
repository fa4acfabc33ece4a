#include "client/battle/bufftypes/react/NAddRowReAct.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/bufftypes/react/NReActSteps.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Steps = NReActSteps;

// How one kind adds its row: which row, where and in which form, whether the unit may refuse it, what is
// done before and after, and whether the new instance takes the parameter as its value.
struct AddRowKind {
    enum class Row : std::uint8_t { Self, Target } row = Row::Self;
    enum class At : std::uint8_t { Zero, Pos, Attacker } at = At::Pos;
    bool active = true;
    bool guarded = true;
    // The guard asked without the source skill.
    bool guardWithoutSkill = false;
    bool value = false;
    // The kinds that hurt first: a skill hit; a skill hit as AP on the other side only, the row added in
    // any case; a skill hit as AP that must deal for the row to be added.
    enum class Before : std::uint8_t { None, SkillHit, AsApOtherSide, AsApMustDeal } before = Before::None;
    // The kinds that hurt after: a skill hit as AP, and the mana burn once it dealt.
    enum class After : std::uint8_t { None, AsAp, AsApThenManaBurn } after = After::None;
    // The whole re-action needs the row (the hurting-first kinds deal without it).
    bool needsRow = true;
};

using Row = AddRowKind::Row;
using At = AddRowKind::At;
using Before = AddRowKind::Before;
using After = AddRowKind::After;

constexpr AddRowKind kGuarded{};
constexpr AddRowKind kGuardedThenAsAp{.after = After::AsAp};
constexpr AddRowKind kGuardedThenManaBurn{.after = After::AsApThenManaBurn};
constexpr AddRowKind kHolderThenAsAp{
    .row = Row::Target, .at = At::Zero, .active = false, .guardWithoutSkill = true, .after = After::AsAp};
constexpr AddRowKind kTargetRow{.row = Row::Target, .at = At::Zero, .guarded = false};
constexpr AddRowKind kTargetRowValued{.row = Row::Target, .at = At::Zero, .guarded = false, .value = true};
constexpr AddRowKind kSelfRowValued{.at = At::Zero, .guarded = false, .value = true};
constexpr AddRowKind kSelfRow{.at = At::Zero, .guarded = false};
constexpr AddRowKind kHitThenSelfRow{.at = At::Zero, .guarded = false, .before = Before::SkillHit};
constexpr AddRowKind kHitThenHolder{
    .row = Row::Target, .at = At::Attacker, .active = false, .guarded = false, .before = Before::SkillHit};
constexpr AddRowKind kOtherSideThenRow{.before = Before::AsApOtherSide, .needsRow = false};
constexpr AddRowKind kDealtThenRow{.before = Before::AsApMustDeal, .needsRow = false};

const AddRowKind* KindOf(NBuffType kind) {
    switch (kind) {
        case NBuffType::SandFog:
        case NBuffType::SpiderWeb:
        case NBuffType::Giant:
        case NBuffType::Assault:
        case NBuffType::ValleyOfWind:
            return &kGuarded;
        case NBuffType::StarNest:
        case NBuffType::HeavySnow:
        case NBuffType::Referee:
        case NBuffType::HuntingTrap:
        case NBuffType::EnergyArrest:
        case NBuffType::JordanRiver:
        case NBuffType::Surge:
        case NBuffType::FireWay:
        case NBuffType::LanternFirebird:
        case NBuffType::LanternDistortion:
        case NBuffType::SunReflector:
        case NBuffType::SteelPile:
        case NBuffType::DoubleBlade:
        case NBuffType::IA_Sunflame:
        case NBuffType::IN_ChainBall:
            return &kGuardedThenAsAp;
        case NBuffType::MagneticArrest:
            return &kGuardedThenManaBurn;
        case NBuffType::FireRing:
        case NBuffType::FreeRun:
            return &kHolderThenAsAp;
        case NBuffType::NebraSkyMoon:
            return &kTargetRowValued;
        case NBuffType::SoulAura:
            return &kTargetRow;
        case NBuffType::DontBully:
            return &kSelfRowValued;
        case NBuffType::GofOfSavior:
        case NBuffType::ThunderHammer:
        case NBuffType::WellofLife:
        case NBuffType::SwiftBattle:
        case NBuffType::CollabHeroDSkill2:
        case NBuffType::IH_SkillPureRange:
        case NBuffType::IR_SkillRangeMana:
            return &kSelfRow;
        case NBuffType::Dragonflame:
        case NBuffType::Frostbite:
        case NBuffType::ChloeSkill3:
        case NBuffType::CollabHeroCUltimate:
            return &kHitThenSelfRow;
        case NBuffType::LightSword:
            return &kHitThenHolder;
        case NBuffType::CallOfIce:
            return &kOtherSideThenRow;
        case NBuffType::Pollen:
            return &kDealtThenRow;
        default:
            return nullptr;
    }
}

// MagneticArrest: a share of the unit's mana burns, the share scaled by the attacker's skill through a
// scratch instance that no unit carries.
void ManaBurn(const NReActContext& c, const std::shared_ptr<const NBuffData>& self) {
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!ability) {
        return;
    }
    const std::shared_ptr<NBuffInstance> scratch = ability->CreateBuffInstance();
    if (!scratch) {
        return;
    }
    scratch->InitBuffInst(c.att.m_Ability.Get(), &c.att, nullptr, self, c.skill, nullptr, eng::Vector3{0.0f},
                          false);
    const int mana = ability->Mana();
    const float burnt = std::floor(static_cast<float>(mana) * scratch->GetBuffPersent() * 0.01f);
    ability->SetMana(NWholeNumber::Truncate<int>(static_cast<double>(mana) - burnt));
}

// ThunderStrike: the row's condition in mana leaves the unit, at most what it has, and the amount shows.
void ManaDrain(const NReActContext& c, const std::shared_ptr<const NBuffData>& self) {
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!ability || ability->Mana() < 1) {
        return;
    }
    const int drain = NWholeNumber::Truncate<int>(std::floor(static_cast<double>(self->m_BuffCondition)));
    const int mana = ability->Mana();
    const int shown = mana > drain ? drain : mana;
    // A negative condition would give mana back: the difference is taken wide and held at the int's end.
    const std::int64_t left = mana > drain ? static_cast<std::int64_t>(mana) - drain : 0;
    ability->SetMana(static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
    const std::shared_ptr<NBuffInstance> shownBuff = ability->CreateBuffInstance();
    if (!shownBuff) {
        return;
    }
    shownBuff->InitBuffInst(ability, &c.att, nullptr, self, c.skill, nullptr, eng::Vector3{0.0f}, false);
    NBuffInstance::OnApplyBuff(*shownBuff, &c.hit.Owner(), self, shown, NVitalDealType::DeBuff, "");
}

void AddRow(const NReActContext& c, const AddRowKind& k) {
    if (!c.skill || (k.needsRow && !c.skill->m_SkillData)) {
        return;
    }
    const std::shared_ptr<const NBuffData> row = k.row == Row::Self ? Steps::SelfRow(c) : Steps::TargetRow(c);
    if (k.needsRow && !row) {
        return;
    }
    switch (k.before) {
        case Before::None:
            break;
        case Before::SkillHit:
            Steps::SkillHit(c);
            break;
        case Before::AsApOtherSide:
            if (!Steps::SameTeam(c.hit, c.att)) {
                Steps::SkillHitAsAp(c);
            }
            break;
        case Before::AsApMustDeal:
            if (Steps::SkillHitAsAp(c) < 1) {
                return;
            }
            break;
    }
    const eng::Vector3 at = k.at == At::Pos        ? c.pos
                            : k.at == At::Attacker ? c.att.Owner().Position()
                                                   : eng::Vector3{0.0f};
    const std::shared_ptr<NBuffInstance> added =
        Steps::AddRow(c, row, at, k.active, k.guarded, k.guardWithoutSkill ? nullptr : c.skill);
    if (added && k.value) {
        added->m_BuffValue = c.param;
    }
    if (k.after != After::None) {
        const int dealt = Steps::SkillHitAsAp(c);
        if (k.after == After::AsApThenManaBurn && dealt >= 1) {
            ManaBurn(c, row);
        }
    }
}

}  // namespace

bool NAddRowReAct::Run(const NReActContext& c) {
    if (c.kind == NBuffType::ThunderStrike) {
        const std::shared_ptr<const NBuffData> self = Steps::SelfRow(c);
        if (c.skill && self) {
            Steps::SkillHit(c);
            ManaDrain(c, self);
        }
        return true;
    }
    const AddRowKind* kind = KindOf(c.kind);
    if (!kind) {
        return false;
    }
    AddRow(c, *kind);
    return true;
}
