/*
 * Updates buffs that strip other buffs from their unit, driven by a table from kind to parameters.
 * Update looks up the kind and either clears at once or, for a kind limited to its active form,
 * lets the inactive holder wait for its condition and then add an active copy, whose own updates
 * reach Clear. Clear does nothing until there is something to remove; then it clears, shows the
 * banner and any effect, and may damage the unit. The skill's readiness or the holder's timer
 * decides when another copy may follow.
 */
#include "client/battle/bufftypes/update/NBuffClearingUpdate.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using P = NBuffClearingUpdate;

namespace {

// ParamsOf takes the first entry whose kind matches, so a second entry for the same kind would
// never be read.
struct KindParams {
    NBuffType kind;
    P::Params params;
};

// Holds the defaults of Params. Changing those defaults alters the kinds listed with kJail,
// unlisted kinds that fall back to it, and fields the other entries leave out.
constexpr P::Params kJail{};
// The shields show their banner first and keep one effect however often they clear.
constexpr P::Params kShield{.clears = P::Clears::Debuffs,
                            .effect = P::Effect::KeptAutoDestroy,
                            .effectAfterBanner = true,
                            .banner = P::Banner::ZeroBuff};

// clang-format off
constexpr KindParams kKinds[] = {
    {NBuffType::MagicJail, kJail},
    {NBuffType::Invalidation, kJail},
    {NBuffType::Judgment, kJail},
    {NBuffType::ThunderInvalidate, kJail},
    {NBuffType::StunPunch, kJail},
    {NBuffType::PurgeBufff, {.purgeDamage = true}},
    {NBuffType::WhiteShield, kShield},
    {NBuffType::WordShield, kShield},
    {NBuffType::BreakThrough, {.clears = P::Clears::Debuffs, .form = P::Form::ActiveOnly,
                               .effect = P::Effect::KeptOnCarrier, .holder = P::Holder::SkillReady}},
    {NBuffType::Devil_Purification, {.clears = P::Clears::Debuffs, .form = P::Form::ActiveOnly,
                                     .effect = P::Effect::KeptNoParent, .banner = P::Banner::Stacks,
                                     .itemPostfix = true, .holder = P::Holder::SkillReady}},
    {NBuffType::IN_LastImmunity, {.clears = P::Clears::Debuffs, .form = P::Form::ActiveOnly,
                                  .effect = P::Effect::EveryClearNoParent, .banner = P::Banner::ZeroOwnKind,
                                  .holder = P::Holder::LowLife}},
};
// clang-format on

void SpawnEffect(NRealTurnBuffInstance& inst, P::Effect effect) {
    NPlayer* carrier = Steps::Carrier(inst);
    // The last argument is true for the effects that are kept and false for the one spawned at
    // every clear; the argument before it is true only for KeptAutoDestroy. The NoParent cases
    // pass null in place of the carrier.
    switch (effect) {
        case P::Effect::None:
            break;
        case P::Effect::KeptAutoDestroy:
            Update::ActEffect(inst, carrier, true, true);
            break;
        case P::Effect::KeptOnCarrier:
            Update::ActEffect(inst, carrier, false, true);
            break;
        case P::Effect::KeptNoParent:
            Update::ActEffect(inst, nullptr, false, true);
            break;
        case P::Effect::EveryClearNoParent:
            Update::ActEffect(inst, nullptr, false, false);
            break;
    }
}

void ShowBanner(const NRealTurnBuffInstance& inst, const P::Params& params) {
    switch (params.banner) {
        case P::Banner::ZeroDeBuff:
            Update::Notify(inst, 0, NVitalDealType::DeBuff, params.itemPostfix);
            break;
        case P::Banner::ZeroBuff:
            Update::Notify(inst, 0, NVitalDealType::Buff, params.itemPostfix);
            break;
        case P::Banner::Stacks:
            // This is the one banner with a real number: three stacks show 3, while the other
            // cases pass 0.
            Update::Notify(inst, inst.OverlapCount(), NVitalDealType::Buff, params.itemPostfix);
            break;
        case P::Banner::ZeroOwnKind:
            Update::Notify(inst, 0, inst.GetDealType(), params.itemPostfix);
            break;
    }
}

}  // namespace

NBuffClearingUpdate::Params NBuffClearingUpdate::ParamsOf(int kind) {
    for (const KindParams& entry : kKinds) {
        if (static_cast<int>(entry.kind) == kind) {
            return entry.params;
        }
    }
    // An unlisted kind is treated like the jail kinds rather than skipped, so a kind that needs
    // other settings must have its own entry in the table.
    return kJail;
}

void NBuffClearingUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    const Params params = ParamsOf(static_cast<int>(inst.GetBuffType()));
    // BreakThrough shows both paths: its inactive holder fails this test and goes to
    // SkillReadyHolder, while the active copy added there passes it and clears. Kinds with
    // Form::Any clear in either form.
    if (params.form == Form::Any || inst.BuffActivate()) {
        Clear(inst, params);
        return;
    }
    switch (params.holder) {
        case Holder::SkillReady:
            SkillReadyHolder(inst);
            break;
        case Holder::LowLife:
            LowLifeHolder(inst);
            break;
        // An inactive buff limited to the active form but given no holder rule simply waits and
        // does nothing.
        case Holder::None:
            break;
    }
}

void NBuffClearingUpdate::Clear(NRealTurnBuffInstance& inst, const Params& params) {
    NAbilityBase* ability = inst.Ability();
    if (!ability) {
        return;
    }
    // The test runs every frame, so a buff that arrives while this lasts goes on the next update.
    if (params.clears == Clears::Beneficial) {
        // Testing first keeps the banner, the effect and the purge damage from repeating on each
        // frame in which there is nothing to clear.
        if (!ability->ExistGoodBuff()) {
            return;
        }
        ability->ClearFlagBuffInstGood(&inst);
    } else {
        if (!ability->ExistClearBuff()) {
            return;
        }
        // Here the order is effect, clear, banner; with effectAfterBanner it is clear, banner,
        // effect.
        if (!params.effectAfterBanner) {
            SpawnEffect(inst, params.effect);
        }
        ability->ClearFlagBuffInst(true);
    }
    ShowBanner(inst, params);
    // The Beneficial branch spawns no effect of its own, so an effect for such a kind appears only
    // when effectAfterBanner is set.
    if (params.effectAfterBanner) {
        SpawnEffect(inst, params.effect);
    }
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    // The damage is reached only after a clear, so it is dealt once per clear and not per frame.
    // It is worked out from the caster's total AP; when the caster or its ability is gone, the
    // clear stands without damage.
    if (params.purgeDamage && caster && carrier && caster->m_Ability) {
        const std::int64_t ap =
            Update::PercentOf(inst, static_cast<double>(caster->m_Ability->GetTotalApMax()));
        Steps::Damage(inst, *carrier, NVitalDealType::ApDamage, 0,
                      NWholeNumber::Truncate<int>(static_cast<double>(ap)), true, caster);
    }
}

void NBuffClearingUpdate::SkillReadyHolder(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    const NSkillData* skill = inst.BySkillData();
    // The test for something to clear comes before the skill is used, so the skill is not spent on
    // a unit with nothing to remove.
    if (!carrier || !carrier->m_Ability || !carrier->m_Ai || !skill ||
        !carrier->m_Ability->ExistClearBuff()) {
        return;
    }
    // Only a free skill fires it: a skill the carrier's state blocks (State) does not.
    if (carrier->m_Ai->SkillPermission(*skill, true) != NSkillPermission::SkillPermission_Success) {
        return;
    }
    // The holder clears nothing itself: it uses the skill and puts an active copy on the carrier.
    // Until the skill is free again, the permission test above holds back the next copy.
    Update::UseSkill(inst);
    Update::AddActiveCopy(inst, *carrier, false);
}

void NBuffClearingUpdate::LowLifeHolder(NRealTurnBuffInstance& inst) {
    const NAbilityBase* ability = inst.Ability();
    // A time equal to the cool-down already passes: with a cool-down of 8, 7.9 seconds returns and
    // 8 goes on.
    if (!ability || inst.ProcTimeSec() < inst.GetBuffCool()) {
        return;
    }
    const float lifeMax = static_cast<float>(ability->GetTotalLifeMax());
    // Maximum life is tested first so that the division never meets 0. With a condition of 30, 250
    // of 1000 life gives 0.25 and goes on, while 400 gives 0.4 and returns.
    if (lifeMax <= 0.0f || static_cast<float>(ability->Hp()) / lifeMax > inst.GetBuffCondition() * 0.01f) {
        return;
    }
    // The cool-down restarts whether or not a unit was found.
    inst.SetProcTimeSec(0.0f);
    const NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (!side) {
        return;
    }
    // The carrier's low life triggers the copy, but the unit that receives it is drawn from the
    // whole list and may be another one.
    const NCardManager::PlayerList living = side->GetEnablePlayerList(nullptr);
    if (living.empty()) {
        return;
    }
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound: 3 units must give 0 to 2. The empty test above is needed because a size of 0 has no
    // valid index.
    NPlayer* unit =
        living[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(living.size())))].Get();
    if (!unit || !unit->m_Ability) {
        return;
    }
    Update::AddActiveCopy(inst, *unit, true);
    // The message goes to the unit drawn, not to the carrier, with an amount of 0 and the buff's
    // own deal type.
    NBuffInstance::OnApplyBuff(inst, &unit->m_Ability->Owner(), inst.BuffData(), 0, inst.GetDealType(),
                               std::string());
}
