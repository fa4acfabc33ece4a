/*
 * Runs the begin step that matches the buff's kind, then hands every kind, known or not, to the
 * same closing call. The two ghost kinds share one spawn routine and differ in where the copy's
 * hit points come from and in whether the carrier pays for them. The random kind builds a fresh
 * card instead, because its level is scaled and its gear is carried over separately. A step that
 * returns early, even after marking the buff for deletion, still reaches the closing call.
 */
#include "client/battle/bufftypes/begin/NSummonedCopyBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

void NSummonedCopyBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                               NExplosion* exp) {
    NBuffClosing closing = NBuffClosing::BaseOnly;
    switch (inst.GetBuffType()) {
        case NBuffType::SoulHarvest:
            SoulHarvest(inst);
            break;
        case NBuffType::MentalExtracting:
            // The activated form is the one its copy carries.
            if (!inst.BuffActivate()) {
                MentalExtracting(inst);
            }
            break;
        case NBuffType::SummonRand:
            SummonRand(inst);
            break;
        case NBuffType::PurgeBufff:
            // False means the carrier was no timed summon and was left alone, so the banner shows
            // only for a purge that took effect.
            if (PurgeBufff(inst)) {
                closing = NBuffClosing::BannerThenBase;
            }
            break;
        default:
            break;
    }
    NBuffSteps::Close(inst, closing, 0, NVitalDealType::Buff, std::string(), proj, exp);
}

NPlayer* NSummonedCopyBegin::GhostCopy(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NCardManager* side = NBuffSteps::OpposingSideManager(carrier);
    const NCardInstance* card = carrier.CardInst();
    if (!side || !card) {
        return nullptr;
    }
    NBuffSteps::SummonSpec spec;
    spec.side = NBuffSteps::OpposingSide(carrier);
    spec.lifeTime = inst.GetBuffTime();
    spec.lockUltimate = true;
    // The copy stands 1.3 units along the caster's facing: a caster at x 10 looking along +x asks
    // for x 11.3, which AttachNavGround may still adjust. Without a caster the spec keeps its
    // default position and rotation.
    if (const NPlayer* caster = inst.CastPlayer()) {
        const eng::SceneObject& at = caster->Owner();
        spec.pos = caster->AttachNavGround(at.Position() + at.Forward() * 1.3f);
        spec.rot = at.Rotation();
    }
    NPlayer* copy = NBuffSteps::Summon(inst, *side, NBuffSteps::SummonCopy(*card), spec);
    if (!copy) {
        return nullptr;
    }
    copy->SetSkipRecoverShader(true);
    copy->SetFadeShader();
    copy->SetRimColor(eng::Color::Blue(), false);
    return copy;
}

void NSummonedCopyBegin::SoulHarvest(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    // A carrier of the caster's own card group is never harvested; the buff is marked for deletion
    // instead.
    if (!carrier || !caster || NBuffSteps::SameCardGroup(*caster, *carrier)) {
        inst.SetForceDelete(true);
        return;
    }
    NPlayer* copy = GhostCopy(inst, *carrier);
    // The carrier loses life only when a copy with an ability stands to receive it.
    if (!copy || !carrier->m_Ability || !copy->m_Ability) {
        return;
    }
    // The hit points move from the carrier to its copy: never negative, never above the buff's max.
    const auto max = NWholeNumber::Truncate<std::int64_t>(inst.GetBuffMax());
    // The outer max comes last, so a negative buff max yields 0. If the percent gives 600 and the
    // max is 500, 500 moves.
    const std::int64_t hp = std::max<std::int64_t>(
        0, std::min(NBuffSteps::Percent(carrier->m_Ability->Hp(), inst.GetBuffPersent()), max));
    // The amount was fixed before the damage below, so the share is measured on the carrier's life
    // before the loss.
    copy->m_Ability->SetHp(hp);
    NBuffSteps::Damage(inst, *carrier, inst.GetDealType(), 0,
                       NWholeNumber::Truncate<int>(static_cast<double>(hp)), true, caster);
    NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Begin, &copy->Owner(), false, true);
}

void NSummonedCopyBegin::MentalExtracting(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    if (NPlayer* copy = carrier ? GhostCopy(inst, *carrier) : nullptr) {
        // The copy's life is a share of the carrier's maximum; the carrier loses nothing.
        if (copy->m_Ability && carrier->m_Ability) {
            // Floor and truncation differ only for a negative max, which the clamp turns into 0
            // anyway.
            const auto max = NWholeNumber::Truncate<std::int64_t>(std::floor(inst.GetBuffMax()));
            copy->m_Ability->SetHp(std::max<std::int64_t>(
                0, std::min(NBuffSteps::Percent(carrier->m_Ability->GetTotalLifeMax(), inst.GetBuffPersent()),
                            max)));
        }
        // The copy gets this buff's own row in the activated form. Begin does no summoning for
        // that form, so the copy does not spawn another copy in turn.
        NBuffSteps::AddBuff(inst, *copy, inst.BuffData(), carrier, eng::Vector3{0.0f}, true, false);
    }
    // Plays on the carrier even when no copy was spawned, unlike SoulHarvest, whose effect hangs
    // on the copy.
    NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Begin, NBuffSteps::CarrierUnitObject(inst), false, true);
}

void NSummonedCopyBegin::SummonRand(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? NBuffSteps::SideManager(*caster) : nullptr;
    NCardManager* source = caster ? NBuffSteps::OpposingSideManager(*caster) : nullptr;
    if (!side || !source) {
        return;
    }
    const NPlayer* carrier = NBuffSteps::Carrier(inst);
    const NCardInstance* carrierCard = carrier ? carrier->CardInst() : nullptr;
    // The random pick is told to leave out the carrier's card group; 0 is passed when there is no
    // carrier, card or card data.
    const int exceptGroup = carrierCard && carrierCard->CardData() ? carrierCard->CardData()->m_CardGroup : 0;
    const NPlayer* from = source->GetPlayerRand(exceptGroup);
    const NCardInstance* fromCard = from ? from->CardInst() : nullptr;
    std::shared_ptr<NCardInstance> card = fromCard ? NBuffSteps::SummonCard(fromCard->CardData()) : nullptr;
    if (!card) {
        return;
    }
    // The new card comes from the card row alone, so level and enhance are set by hand before the
    // unit is made from it. Only the level is scaled by the buff's percent.
    card->SetLevel(NBuffSteps::SummonLevel(fromCard->Level(), inst.GetBuffPersent()));
    card->SetEnchance(fromCard->GetCardEnhance());
    NBuffSteps::SummonSpec spec;
    spec.side = caster->GetTeamFlag();
    spec.lifeTime = inst.GetBuffTime();
    spec.pos = caster->AttachNavGround(inst.BuffPos());
    spec.rot = caster->Owner().Rotation();
    NPlayer* unit = NBuffSteps::Summon(inst, *side, card, spec);
    if (!unit) {
        return;
    }
    NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Begin, &unit->Owner(), false, true);
    // Gear has to wait until here because building it needs the unit as well as the card. A source
    // without equipment skips both calls.
    if (!fromCard->EquipList().empty()) {
        NBuffSteps::CopyEquipment(*card, *fromCard);
        NBuffSteps::BuildSummonGear(*card, *unit);
    }
}

bool NSummonedCopyBegin::PurgeBufff(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    // Both conditions mark a timed summon: it is destroyed on death and has life time left. A
    // regular unit fails here and stays untouched.
    if (!carrier || !carrier->m_DestroyOnDeath || carrier->LifeTime() <= 0.0f) {
        return false;
    }
    if (NAbilityBase* ability = carrier->m_Ability.Get()) {
        ability->SetHp(0);
    }
    // Set even when the unit has no ability, so the carrier is disabled whether or not its hit
    // points could be cleared.
    carrier->SetPlayerState(NPlayer::NPlayerState::Disable);
    inst.SetForceDelete(true);
    return true;
}
