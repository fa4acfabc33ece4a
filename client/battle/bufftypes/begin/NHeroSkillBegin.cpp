/*
 * Starts one hero-kind buff: it finds the carrier, picks the steps from the buff's kind and from
 * whether the instance is activated, and closes the begin. Handlers that close by themselves
 * return straight out of the switch, while the rest break to the base-only close at the bottom, so
 * each path through Begin closes exactly once. What a handler works out stays on the instance as a
 * buff value, a target player or a list of added item amplifications. The dragon kinds are linked
 * through that target: CallDragon stores the summoned unit there, and the command, rescue and
 * growth kinds find it again through SummonedDragon.
 */
#include "client/battle/bufftypes/begin/NHeroSkillBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Steps = NBuffSteps;
using Path = NBuffSteps::EffectPath;

// Hit sums handed to explosions as their integer parameter.
int ToParam(std::int64_t amount) {
    // The sum is 64-bit and the parameter is an int, so a sum of 3,000,000,000 is held at the
    // largest int instead of wrapping to a negative hit.
    return eng::SaturateCast<int>(amount);
}

// A handler that ends with this must make Begin return afterwards; falling through to the tail of
// Begin would close the buff a second time.
void CloseWithBanner(NRealTurnBuffInstance& inst, int value, NVitalDealType dealType,
                     const std::string& postfix, NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, NBuffClosing::BannerThenBase, value, dealType, postfix, proj, exp);
}

// The value, deal type and postfix are blanks here because this closing shows no banner.
void CloseBaseOnly(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
}

// The kept begin effect on the carrier's object, as the activated forms of the guest heroes' kinds show it.
void BeginEffectOnCarrier(NRealTurnBuffInstance& inst) {
    Steps::Effect(inst, Path::Begin, Steps::CarrierObject(inst), false, true);
}

// ---- freezes and fears ----

void Freeze(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    Steps::Halt(carrier);
    // Only the freezes set the animation speed to 0; Fear halts the carrier but leaves its speed
    // alone. Nothing in this begin sets the speed back.
    Steps::AnimationSpeed(carrier, 0.0f);
    Steps::Effect(inst, Path::Begin, Steps::CarrierUnitObject(inst), false, true);
    CloseWithBanner(inst, 0, inst.BeginDealType(), std::string(), proj, exp);
}

void Fear(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    // The first flight starts two seconds in.
    inst.SetProcTimeSec(2.0f);
    Steps::Halt(carrier);
    Steps::Effect(inst, Path::Act, Steps::CarrierObject(inst), false, true);
    CloseWithBanner(inst, 0, inst.BeginDealType(), inst.ItemPostfix(), proj, exp);
}

// ---- items and values ----

// Each worn item's rolled amplification rises by the percent, held at the 16-bit ends; what was really
// added is recorded so that the end takes back exactly that. The worn items are the battle hero's own
// copies (a copy of a hero copies its item records), so the collection's items never change.
void SacredEquipment(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    // A carrier without a card skips the raise, but the effect and the banner still follow.
    if (const NCardInstance* card = carrier.CardInst()) {
        // The fraction is dropped once, before the loop, so 12.9 percent raises each item by 12.
        const auto raise = NWholeNumber::Truncate<std::uint16_t>(inst.GetBuffPersent());
        for (const std::shared_ptr<NItemInstance>& item : card->EquipList()) {
            if (!item) {
                continue;
            }
            std::int16_t& amp = item->BaseInfo().item_rand_amp;
            // Taken as a copy because amp is a reference and changes on the next line.
            const std::int16_t before = amp;
            // The sum is made in 64 bits before it is held. With an amplification of 32760 and a
            // raise of 20 the sum is 32780, the item ends at 32767, and the recorded gain is 7
            // rather than 20.
            amp = eng::SaturateCast<std::int16_t>(static_cast<std::int64_t>(amp) + raise);
            inst.m_AddedItemAmps.push_back({item, static_cast<std::int32_t>(amp) - before});
        }
    }
    Steps::Effect(inst, Path::Act, Steps::CarrierObject(inst), false, true);
    CloseWithBanner(inst, inst.OverlapCount(), NVitalDealType::Buff, inst.ItemPostfix(), proj, exp);
}

// Prepares the life restored per second in m_BuffValue1. With a maximum life of 10000, 40 percent
// and an act time of 4 seconds, the rate is 10000 * 40 * 0.01 / 4 = 1000; a buff maximum of 600
// would hold it at 600. The revive count is cleared first, so that happens even when the rate
// can't be worked out.
void TransmigrationOfSouls(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    carrier.m_ReviveCount = 0;
    const float actTime = inst.GetBuffActTime();
    const NAbilityBase* ability = carrier.m_Ability.Get();
    // The act time is the divisor below, so zero or less has to leave here.
    if (actTime <= 0.0f || !ability) {
        return;
    }
    const float perSecond =
        static_cast<float>(ability->GetTotalLifeMax()) * inst.GetBuffPersent() * 0.01f / actTime;
    // A maximum below 0 holds the restore at 0 rather than turning it into a drain.
    const float most = std::max(0.0f, inst.GetBuffMax());
    // std::clamp lets a NaN through because its comparisons are all false, hence the separate
    // test. It also needs its upper bound to be no lower than its lower one, which the max with 0
    // above guarantees.
    inst.m_BuffValue1 = std::isnan(perSecond) ? 0.0f : std::clamp(perSecond, 0.0f, most);
}

// Stores the carrier's total AP maximum as the buff's value, and only then notes the gauge change.
// Begin calls this for the plain and the activated form alike.
void BloodContract(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (const NAbilityBase* ability = carrier.m_Ability.Get()) {
        inst.m_BuffValue = static_cast<float>(ability->GetTotalApMax());
        inst.NoteGaugeChange();
    }
}

// The gauge's level label counts the powder's levels on top of the card's and the buffs' own.
void MysteriousPowder(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    // Shown before the gauge and ability are looked up, so the effect doesn't depend on either
    // being there.
    Steps::Effect(inst, Path::Act, Steps::CarrierObject(inst), false, true);
    NVitalGauge* gauge = Steps::GaugeOf(Steps::SideManager(carrier), carrier);
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!gauge || !ability) {
        return;
    }
    // Floor comes before the cast so that fractions go down on both sides of zero: 2.7 gives 2 and
    // -1.5 gives -2, where a bare truncation would give -1.
    const int own = NWholeNumber::Truncate<int>(std::floor(inst.GetBuffValue()));
    gauge->UpdateLevel(
        eng::SaturateCast<int>(static_cast<std::int64_t>(ability->OnBuffNotify_AddLevel()) + own));
}

// Heals a percentage of the carrier's current hit points, not of the maximum, and takes that
// percentage from the buff's condition field. At 5000 hit points and a condition of 20 the heal is
// 1000.
void SwiftBattle(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    Steps::Effect(inst, Path::Act, Steps::CarrierObject(inst), false, true);
    const NAbilityBase* ability = carrier.m_Ability.Get();
    const std::int64_t hp = ability ? ability->Hp() : 0;
    const int amount = eng::SaturateCast<int>(Steps::Percent(hp, inst.GetBuffCondition()));
    // The banner belongs to a heal that went through; a blocked one still closes the buff, but
    // without a banner. Either way the close happens here, so Begin returns after this call.
    if (Steps::HealUnlessBlocked(inst, carrier, amount, inst.CastPlayer())) {
        CloseWithBanner(inst, inst.OverlapCount(), NVitalDealType::Buff, inst.ItemPostfix(), proj, exp);
        return;
    }
    CloseBaseOnly(inst, proj, exp);
}

// ---- blasts and chained rows ----

void ChloeBlast(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    // Without a caster there is no damage to work out; the return skips the blast, and Begin still
    // closes the buff.
    NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        return;
    }
    const std::int64_t damage = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
    eng::SceneObject* blast = Steps::Explosion(inst, caster, inst.BuffPos(), true, ToParam(damage),
                                               NApplyType::Enemy, true, Steps::CarrierObject(inst));
    // The blast may not have been made. When it was, it is turned along the line from the carrier
    // to the middle of the opposing side.
    if (blast) {
        NHeroSkillBegin::FaceFromCarrier(*blast, carrier, NHeroSkillBegin::OpposingCentre(carrier));
    }
}

void ChloeFollowUp(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    const std::shared_ptr<const NBuffData> chained = Steps::ChainedRow(inst);
    // The chained row is added only if it exists and the debuff test lets it through. The banners
    // below show in either case.
    if (chained && Steps::DebuffTest(inst, carrier, true, chained)) {
        Steps::AddBuff(inst, carrier, chained, &carrier, carrier.Owner().Position(), false, true);
    }
    // Two banners come out of this begin: this one as a buff, and the one of the closing call as a
    // debuff, both with the stack count.
    Steps::BannerOverCarrier(inst, inst.OverlapCount(), NVitalDealType::Buff, inst.ItemPostfix());
    CloseWithBanner(inst, inst.OverlapCount(), NVitalDealType::DeBuff, inst.ItemPostfix(), proj, exp);
}

// The die: one face of the effect's object list shows.
void Interview(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    // The roll is stored before the effect is made, so it stands even if the effect or its face
    // list is missing.
    inst.m_BuffValue = static_cast<float>(eng::Random::Range(1, 8));
    if (eng::SceneObject* die = Steps::Effect(inst, Path::Begin, Steps::CarrierObject(inst), false, true)) {
        if (const NGameObjList* faces = die->GetComponent<NGameObjList>()) {
            // Rolls count from 1 and the list from 0, so a roll of 3 shows entry 2.
            const int shown = NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue - 1.0f);
            for (std::size_t i = 0; i < faces->m_GameObjs.size(); ++i) {
                if (eng::SceneObject* face = faces->m_GameObjs[i].Get()) {
                    // Switches the other faces off as well as the rolled one on. An entry whose
                    // object is gone is skipped but keeps its place, so the later faces don't
                    // shift.
                    face->SetActive(static_cast<int>(i) == shown);
                }
            }
        }
    }
    CloseWithBanner(inst, inst.OverlapCount(), NVitalDealType::Buff, inst.ItemPostfix(), proj, exp);
}

// Puts the chained row on the carrier, using the caster's position. Unlike ChloeFollowUp there is
// no debuff test and no banner, and both forms run it.
void Rps(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NPlayer* caster = inst.CastPlayer();
    const std::shared_ptr<const NBuffData> chained = Steps::ChainedRow(inst);
    if (caster && chained) {
        Steps::AddBuff(inst, carrier, chained, &carrier, caster->Owner().Position(), false, true);
    }
}

// The caster takes a share of the carrier's ultimate as an activated copy of this buff.
void PowerTheft(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    const NSkillInven* skills = carrier.m_SkillInven.Get();
    const std::shared_ptr<NSkillInstance> ultimate = skills ? skills->UltimateSkillInst() : nullptr;
    if (!caster || !ultimate) {
        return;
    }
    // The copy is made from this buff's own row but activated, and an activated copy that reaches
    // Begin takes the effect-only branch, so it doesn't steal in turn. The caster pointer must not
    // be used after this call, because adding a buff can remove that unit.
    const std::shared_ptr<NBuffInstance> stolen =
        Steps::AddBuff(inst, *caster, inst.BuffData(), &carrier, caster->Owner().Position(), true, true);
    // Stays 0 if the copy was not added, and the banner then shows 0.
    std::int64_t amount = 0;
    if (stolen) {
        int ad = 0;
        int ap = 0;
        NVitalDealType dealType = NVitalDealType::None;
        // Fills ad and ap by reference. If they come back as 600 and 400 and the buff's percent is
        // 30, the stolen amount is 300.
        carrier.GetTotalSkillDamage(ultimate, nullptr, ad, ap, dealType, proj, exp, 0, true);
        amount = Steps::Percent(static_cast<std::int64_t>(ad) + ap, inst.GetBuffPersent());
        stolen->m_BuffValue = static_cast<float>(amount);
    }
    // The banner floats over the thief, which a hook of the added copy may have taken from the field.
    if (NPlayer* thief = inst.CastPlayer()) {
        Steps::Banner(inst, Steps::ObjectOf(thief), eng::SaturateCast<int>(amount), NVitalDealType::Buff,
                      inst.ItemPostfix());
    }
}

// The damage comes from the caster, but the place comes from the carrier: the blast lands in the
// middle of the side opposing the carrier.
void GuestUltimateBlast(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    const eng::Vector3 point = NHeroSkillBegin::OpposingCentre(carrier);
    NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        return;
    }
    const std::int64_t damage = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
    Steps::Explosion(inst, caster, point, true, ToParam(damage), NApplyType::Enemy, true,
                     Steps::CarrierObject(inst));
}

// Here the blast is centred on the caster and applies to the team, where GuestUltimateBlast
// applies to enemies.
void GuestTeamBlast(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        return;
    }
    const std::int64_t damage = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
    eng::SceneObject* blast =
        Steps::Explosion(inst, caster, caster->Owner().Position(), true, ToParam(damage), NApplyType::Team,
                         true, Steps::CarrierObject(inst));
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // The blast is resized only when the buff type asks for it; the buff value is then the scale
    // on all three axes, replacing the old scale rather than multiplying it.
    if (blast && type && type->m_ExpScale) {
        blast->SetLocalScale(eng::Vector3{inst.GetBuffValue()});
    }
}

// ---- the dragon ----

// The dragon fights beside its summoner: a copy of the summoner's hero on a card row of the buff's, under
// a battle sequence number of its own (drawn from the battle's reserved range, never a real hero's), with
// no gauge, out of the player's hands and the turn queue, and under the summoner's buffs.
void CallDragon(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    const NCardInstance* casterCard = caster ? caster->CardInst() : nullptr;
    // A target that is already set means this buff has its dragon, so a repeated begin doesn't
    // summon a second one. The summoner also needs a card with a non-zero sequence number.
    if (!casterCard || casterCard->CardSeq() == 0 || inst.TargetPlayer() || !NGameManager::sm_GameManager) {
        return;
    }
    NCardManager* side = Steps::SideManager(*caster);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardData* casterRow = casterCard->CardData().get();
    if (!side || !data || !casterRow || !inst.BuffData()) {
        return;
    }
    // The card rows for the grades follow each other, starting at the buff row's value for grade
    // 1. With a value of 500 and an initial grade of 3 the dragon's row is 502.
    const int index = NWholeNumber::RoundHalfEven<int>(static_cast<double>(inst.BuffData()->m_BuffValue) +
                                                       (static_cast<double>(casterRow->m_InitGrade) - 1.0));
    const std::shared_ptr<const NCardData> dragonRow(data->FindCardData(index));
    if (!dragonRow) {
        return;
    }
    // The changes below are made on a copy, so the summoner's own card keeps its sequence number,
    // row and skills. The new row is set before the skills are built, so that they are built on a
    // card that already has it.
    auto card = std::make_shared<NCardInstance>(*casterCard);
    card->BaseInfo().card_seq = NCardManager::NewBattleSeq();
    card->SetCardData(dragonRow);
    card->BuildSkillInstance();
    const TroopType troopType = NCardTroopInven::SelectedTroopType();
    // The card is moved into the call and must not be used after it. Side, team flag and troop
    // number are the summoner's.
    const NCardManager::RecordPtr record = side->SpawnPlayer(
        std::move(card), false, true, caster->GetTeamFlag(), troopType, casterCard->GetTroopNo(troopType));
    if (!record) {
        return;
    }
    record->m_ShowVitalGauge = false;
    NPlayer* dragon = record->m_Player.Get();
    // This is the link SummonedDragon follows and the mark that stops a second summon.
    inst.SetTargetPlayer(dragon);
    if (!dragon) {
        return;
    }
    dragon->m_OwnerPlayer = eng::Ref<NPlayer>(caster);
    // The dragon stands 1.2 units to the summoner's right; for a summoner with XNeg the x part
    // changes sign, so an offset of 1.2 becomes -1.2.
    eng::Vector3 offset = caster->Owner().Right() * 1.2f;
    if (caster->XNeg()) {
        offset.x = -offset.x;
    }
    dragon->SetPosition(caster->Owner().Position() + offset);
    if (NAiBase* ai = dragon->m_Ai.Get()) {
        ai->SetLockControl(true);
        // The turn queue ratio exists only on the real-turn AI, so another kind of AI gets the
        // control lock alone.
        if (auto* realTurn = dynamic_cast<NRealTurnAi*>(ai)) {
            realTurn->SetTurnQueueProcRatio(0.0f);
        }
    }
    NAbilityBase* ability = dragon->m_Ability.Get();
    NAbilityBase* casterAbility = caster->m_Ability.Get();
    if (ability) {
        ability->SetForceTargetLock(true);
        if (casterAbility) {
            ability->ShareBuffList(*casterAbility);
        }
    }
}

// A command to the dragon: attack this buff's target, with its base skill (0) or a critical (1).
void CallDragonSignal(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NPlayer* dragon = NHeroSkillBegin::SummonedDragon(carrier);
    NAiBase* ai = dragon ? dragon->m_Ai.Get() : nullptr;
    if (!ai) {
        return;
    }
    NPlayer* target = inst.TargetPlayer();
    ai->SetTacticalTarget(target);
    // The old targets go first, so the list holds this buff's target alone, or nothing when the
    // buff has no target.
    ai->m_TargetList.clear();
    if (target) {
        ai->AddTargetList(target);
    }
    // The earlier reservation and state are cleared before the new order is reserved, so that the
    // order is not mixed with what the dragon was doing.
    ai->ReserveCancel();
    ai->SetAiState_None();
    // Without a row the order is -1, which matches neither branch: the dragon is cleared and
    // retargeted but gets no new skill.
    const int order = inst.BuffData() ? NWholeNumber::RoundHalfEven<int>(inst.BuffData()->m_BuffValue) : -1;
    if (order == 0) {
        ai->SetReserveBaseSkill(true, true, false);
    } else if (order == 1) {
        ai->SetReserveBaseSkill(true, false, true);
    }
}

void SaveColleague(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* dragon = NHeroSkillBegin::SummonedDragon(carrier);
    const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    if (!casterAbility || !dragon) {
        return;
    }
    // The share is a percentage of the caster's total AP maximum on top of the flat buff value:
    // 200 plus 30 percent of 1000 gives 500.
    const float share = static_cast<float>(casterAbility->GetTotalApMax()) * inst.GetBuffPersent() * 0.01f;
    int amount = NWholeNumber::Truncate<int>(std::floor(inst.GetBuffValue() + share));
    // A result such as 0.4 floors to 0 and is raised to 1, so the explosion isn't given an amount
    // of 0.
    if (amount == 0) {
        amount = 1;
    }
    Steps::Explosion(inst, caster, inst.BuffPos(), true, amount, NApplyType::Team, true, &dragon->Owner());
}

void MaylinUltimate(NPlayer& carrier) {
    if (NPlayer* dragon = NHeroSkillBegin::SummonedDragon(carrier)) {
        // The growth is added to the present scale, so 1 becomes 2.5, and another begin would add
        // 1.5 again.
        dragon->Owner().SetLocalScale(dragon->Owner().LocalScale() + eng::Vector3{1.5f});
    }
}

// The radius has to be read before the target is cleared below. A radius of 0.5 gives a value of
// 0.6; without a target the buff value stays as it was.
void LinaSkill3(NRealTurnBuffInstance& inst) {
    if (const NPlayer* target = inst.TargetPlayer()) {
        inst.m_BuffValue = target->GetRadius() + 0.1f;
    }
    inst.SetTargetPlayer(nullptr);
}

}  // namespace

eng::Vector3 NHeroSkillBegin::OpposingCentre(const NPlayer& carrier) {
    const NCardManager* opposing = Steps::OpposingSideManager(carrier);
    if (!opposing) {
        return carrier.Owner().Position() + carrier.Owner().Forward();
    }
    eng::Vector3 sum{0.0f};
    int count = 0;
    // Empty references are left out of both the sum and the count. Units at x 2 and x 6 give a
    // centre at x 4.
    for (const eng::Ref<NPlayer>& unit : opposing->GetEnablePlayerList(nullptr)) {
        if (unit) {
            sum += unit->Owner().Position();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : eng::Vector3{0.0f};
}

void NHeroSkillBegin::FaceFromCarrier(eng::SceneObject& object, const NPlayer& carrier,
                                      const eng::Vector3& point) {
    // The direction runs from the carrier, not from the object, so an object placed elsewhere
    // turns parallel to the line from carrier to point.
    eng::Vector3 direction = point - carrier.Owner().Position();
    direction.y = 0.0f;
    if (direction.x == 0.0f && direction.z == 0.0f) {
        return;
    }
    object.SetRotation(eng::Quaternion::LookRotation(direction));
}

NPlayer* NHeroSkillBegin::SummonedDragon(const NPlayer& carrier) {
    const NAbilityBase* ability = carrier.m_Ability.Get();
    if (!ability) {
        return nullptr;
    }
    std::shared_ptr<NBuffInstance> call = ability->FindBuffInst(NBuffType::CallDragon, false);
    // A plain call that has lost its target, or never had one, doesn't end the search; the
    // activated one is tried next.
    if (!call || !call->TargetPlayer()) {
        call = ability->FindBuffInst(NBuffType::CallDragon, true);
    }
    return call ? call->TargetPlayer() : nullptr;
}

void NHeroSkillBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                            NExplosion* exp) {
    // The handlers take the carrier by reference, so a missing one is dealt with before the
    // switch.
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    const bool active = inst.BuffActivate();
    switch (inst.GetBuffType()) {
        case NBuffType::GraceOfIce:
        case NBuffType::ColdFrost:
        case NBuffType::IS_NorthGlacier:
            if (active) {
                Freeze(inst, *carrier, proj, exp);
                return;
            }
            // The plain form of these kinds has no steps of its own and goes to the base-only
            // close, as do the other guarded kinds below.
            break;
        case NBuffType::ShoutOfOppression:
        case NBuffType::IA_Fear:
            if (active) {
                Fear(inst, *carrier, proj, exp);
                return;
            }
            break;
        case NBuffType::SacredEquipment:
            if (active) {
                SacredEquipment(inst, *carrier, proj, exp);
                return;
            }
            break;
        case NBuffType::TransmigrationOfSouls:
            if (active) {
                TransmigrationOfSouls(inst, *carrier);
            }
            break;
        case NBuffType::BloodContract:
            BloodContract(inst, *carrier);
            break;
        case NBuffType::MysteriousPowder:
            if (active) {
                MysteriousPowder(inst, *carrier);
            }
            break;
        case NBuffType::SwiftBattle:
            if (active) {
                SwiftBattle(inst, *carrier, proj, exp);
                return;
            }
            break;
        // The two forms do different work: the activated one follows up with the chained row and
        // closes itself, the plain one makes the blast and leaves the close to the tail.
        case NBuffType::ChloeSkill3:
            if (active) {
                ChloeFollowUp(inst, *carrier, proj, exp);
                return;
            }
            ChloeBlast(inst, *carrier, proj, exp);
            break;
        case NBuffType::Interview:
            if (active) {
                Interview(inst, proj, exp);
                return;
            }
            break;
        case NBuffType::RPS:
            Rps(inst, *carrier);
            break;
        case NBuffType::CollabHeroCSkill2:
            if (active) {
                BeginEffectOnCarrier(inst);
            } else {
                PowerTheft(inst, *carrier, proj, exp);
            }
            break;
        case NBuffType::CollabHeroCUltimate:
            if (active) {
                BeginEffectOnCarrier(inst);
            } else {
                GuestUltimateBlast(inst, *carrier, proj, exp);
            }
            break;
        case NBuffType::CollabHeroDSkill2:
            if (active) {
                BeginEffectOnCarrier(inst);
            } else {
                GuestTeamBlast(inst, proj, exp);
            }
            break;
        case NBuffType::CallDragon:
            // Only the plain form summons. SummonedDragon looks for both forms, so a dragon held
            // by an activated instance is still found.
            if (!active) {
                CallDragon(inst);
            }
            break;
        case NBuffType::CallDragonSignal:
            CallDragonSignal(inst, *carrier);
            break;
        case NBuffType::SaveColleague:
            SaveColleague(inst, *carrier);
            break;
        case NBuffType::MaylinUltimate:
            if (!active) {
                MaylinUltimate(*carrier);
            }
            break;
        case NBuffType::LinaSkill3:
            LinaSkill3(inst);
            break;
        default:
            break;
    }
    // Reached by the kinds that broke out of the switch and by kinds it doesn't list. A new
    // handler that closes by itself must return before this line.
    CloseBaseOnly(inst, proj, exp);
}
