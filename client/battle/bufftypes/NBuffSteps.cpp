/*
 * Implements the steps a buff's begin is assembled from: finding the carrier and its managers,
 * working out damage and heals, spawning effects, explosions and units, and closing with a banner
 * and the base begin. The functions are static and keep their results on the instance passed in,
 * in fields such as m_InitEffect, m_InitExplosion and m_InitSpawn, so a later step or the kind's
 * end can find them. The one piece of state outside the instances is g_SummonBuilds, which Summon
 * and BuildSummonGear share to stop summons from nesting. A begin does its own work first and then
 * calls one of the Close forms, which runs the base begin.
 */
#include "client/battle/bufftypes/NBuffSteps.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

#include <cmath>
#include <limits>

// ---- vocabulary ----

NPlayer* NBuffSteps::Carrier(const NBuffInstance& inst) {
    const NAbilityBase* ability = inst.Ability();
    return ability ? ability->m_Player.Get() : nullptr;
}

eng::SceneObject* NBuffSteps::CarrierObject(const NBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    return ability ? &ability->Owner() : nullptr;
}

// This is the unit's own object, while CarrierObject gives the object of its ability. Banners go
// over the latter, so the two must not be swapped.
eng::SceneObject* NBuffSteps::CarrierUnitObject(const NBuffInstance& inst) {
    NPlayer* carrier = Carrier(inst);
    return carrier ? &carrier->Owner() : nullptr;
}

bool NBuffSteps::IsEnabled(const NPlayer* unit) {
    return unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable;
}

// Only the User flag selects the deck manager; every other flag, None included, selects the enemy
// manager.
NCardManager* NBuffSteps::SideManager(const NPlayer& unit) {
    if (unit.GetTeamFlag() == NTeamFlag::User) {
        return NDeckManager::sm_Instance.Get();
    }
    return NEnemyManager::sm_Instance.Get();
}

NCardManager* NBuffSteps::OpposingSideManager(const NPlayer& unit) {
    if (unit.GetTeamFlag() == NTeamFlag::User) {
        return NEnemyManager::sm_Instance.Get();
    }
    return NDeckManager::sm_Instance.Get();
}

std::shared_ptr<const NBuffData> NBuffSteps::ChainedRow(const NBuffInstance& inst) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData>& row = inst.BuffData();
    if (!data || !row) {
        return nullptr;
    }
    // The row's value serves here as the number of another buff row, not as an amount: 2.5 looks
    // up row 2 and 3.5 looks up row 4.
    return data->FindBuffData(NWholeNumber::RoundHalfEven<int>(row->m_BuffValue));
}

std::int64_t NBuffSteps::Percent(std::int64_t amount, float persent) {
    // With amount 250 and persent 15 the share is 37.5 and the result 37; with -250 the floor goes
    // away from zero and gives -38. Float holds whole numbers exactly only up to 16,777,216, so
    // larger amounts may be off by some units before the percentage is taken.
    const float share = static_cast<float>(amount) * persent * 0.01f;
    return NWholeNumber::Truncate<std::int64_t>(std::floor(share));
}

NVitalDealType NBuffSteps::BeginDealType(const NPlayer* caster, const NPlayer* target) {
    if (caster && target && caster->GetTeamFlag() == target->GetTeamFlag()) {
        return NVitalDealType::Buff;
    }
    return NVitalDealType::DeBuff;
}

// ---- recurring steps ----

void NBuffSteps::Banner(const NBuffInstance& inst, eng::SceneObject* obj, int value, NVitalDealType dealType,
                        const std::string& postfix) {
    if (!obj) {
        return;
    }
    NBuffInstance::OnApplyBuff(inst, obj, inst.BuffData(), value, dealType, postfix);
}

void NBuffSteps::BannerOverCarrier(const NBuffInstance& inst, int value, NVitalDealType dealType,
                                   const std::string& postfix) {
    Banner(inst, CarrierObject(inst), value, dealType, postfix);
}

void NBuffSteps::CoolDown(NBuffInstance& inst) {
    inst.SetProcTimeSec(inst.GetBuffCool());
}

bool NBuffSteps::PhaseStep(NBuffInstance& inst) {
    // Only phase 1 passes, so a buff still at phase 0 also gets false and keeps its phase. The
    // phase moves before the caller does its once-only work, so if that work comes back here for
    // the same instance it finds phase 2 and is not repeated.
    if (inst.BuffPhase() != 1) {
        return false;
    }
    inst.SetBuffPhase(2);
    return true;
}

void NBuffSteps::Halt(NPlayer& unit) {
    NAiBase* ai = unit.m_Ai.Get();
    if (!ai) {
        return;
    }
    // A running skill sync is stopped before the AI state is cleared; a unit without an AI is left
    // as it is.
    if (ai->IsSkillSync()) {
        ai->SyncStop();
    }
    ai->SetAiState_None();
}

void NBuffSteps::StunPose(NPlayer& unit, bool stun) {
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->AniState_Stun(stun);
    }
}

void NBuffSteps::AnimationSpeed(NPlayer& unit, float scale) {
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->SetAniSacle(scale);
    }
}

eng::SceneObject* NBuffSteps::Effect(NBuffInstance& inst, EffectPath path, eng::SceneObject* attach,
                                     bool autoDestroy, bool keep) {
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // This test comes before the one for a kept effect, so without a type row the answer is null
    // even when m_InitEffect is set.
    if (!type) {
        return nullptr;
    }
    if (keep && inst.m_InitEffect) {
        return inst.m_InitEffect.Get();
    }
    int key = type->m_BeginBuffPath;
    if (path == EffectPath::Act) {
        key = type->m_ActBuffPath;
    } else if (path == EffectPath::End) {
        key = type->m_EndBuffPath;
    }
    eng::SceneObject* effect = inst.SpawnBuffEffect(key, attach, autoDestroy);
    // Whatever the spawn returned is stored, null included. With keep off, m_InitEffect is neither
    // read nor written, so each call spawns another effect.
    if (keep) {
        inst.m_InitEffect = eng::Ref<eng::SceneObject>(effect);
    }
    return effect;
}

eng::SceneObject* NBuffSteps::Explosion(NBuffInstance& inst, NPlayer* owner, const eng::Vector3& pos,
                                        bool reAct, int param, NApplyType applyType, bool keep,
                                        eng::SceneObject* attach) {
    eng::SceneObject* explosion = inst.SpawnExplosion(owner, pos, reAct, param, applyType, attach);
    // Keeping replaces the reference to an earlier explosion without ending that explosion.
    // ExplosionIfNone avoids the replacement by looking at m_InitExplosion first.
    if (keep) {
        inst.m_InitExplosion = eng::Ref<eng::SceneObject>(explosion);
    }
    return explosion;
}

eng::SceneObject* NBuffSteps::ExplosionIfNone(NBuffInstance& inst, NPlayer* owner, const eng::Vector3& pos,
                                              bool reAct, int param, NApplyType applyType,
                                              eng::SceneObject* attach) {
    if (eng::SceneObject* kept = inst.m_InitExplosion.Get()) {
        return kept;
    }
    // The keep argument is fixed to true so that the next call finds this explosion and returns it
    // instead of spawning a second one.
    return Explosion(inst, owner, pos, reAct, param, applyType, true, attach);
}

NBuffSteps::Hit NBuffSteps::SkillDamage(const NBuffInstance& inst, NPlayer& unit, NPlayer* target,
                                        int forcedDamage, bool buffCheck, NProjectile* proj,
                                        NExplosion* exp) {
    Hit hit;
    unit.GetTotalSkillDamage(inst.BySkillInst(), target, hit.ad, hit.ap, hit.dealType, proj, exp,
                             forcedDamage, buffCheck);
    return hit;
}

std::int64_t NBuffSteps::SkillDamageSum(const NBuffInstance& inst, NPlayer* unit, NPlayer* target,
                                        NProjectile* proj, NExplosion* exp) {
    // Sum adds in 64 bits, so an AD and an AP of 2,000,000,000 each give 4,000,000,000 where int
    // would overflow. Callers that narrow the result to int must handle that range themselves.
    return unit ? SkillDamage(inst, *unit, target, 0, true, proj, exp).Sum() : 0;
}

void NBuffSteps::Damage(const NBuffInstance& inst, NPlayer& unit, NVitalDealType dealType, int ad, int ap,
                        bool notify, NPlayer* attacker) {
    unit.TakeDamage(dealType, ad, ap, notify, attacker, inst.BySkillInst(), true);
}

void NBuffSteps::Heal(const NBuffInstance& inst, NPlayer& unit, int amount, NPlayer* attacker) {
    // Negating the lowest int would overflow; a heal that large is the largest heal.
    const int ad = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
    // The whole heal travels in the AD part with AP at 0: a heal of 120 is sent as -120. The sign
    // is turned here, so callers pass the amount as a positive number.
    Damage(inst, unit, NVitalDealType::Recover, ad, 0, true, attacker);
}

void NBuffSteps::BlockedHealBanner(const NBuffInstance& inst, NPlayer& unit, int value) {
    // Over the unit's ability object, where every banner of the unit is shown.
    eng::SceneObject* obj = unit.m_Ability ? &unit.m_Ability->Owner() : nullptr;
    NBuffInstance::OnApplyBuff(NUtil::Localize("Bf_NotRecover"), obj, inst.BuffData(), value, "");
}

bool NBuffSteps::HealUnlessBlocked(const NBuffInstance& inst, NPlayer& unit, int amount, NPlayer* attacker) {
    NAbilityBase* ability = unit.m_Ability.Get();
    // A unit without an ability object counts as refused. The test gets the positive amount; Heal
    // negates it afterwards.
    if (ability && ability->GetRecoverEnableState(amount)) {
        Heal(inst, unit, amount, attacker);
        return true;
    }
    BlockedHealBanner(inst, unit, amount);
    return false;
}

std::shared_ptr<NBuffInstance> NBuffSteps::AddBuff(const NBuffInstance& inst, NPlayer& unit,
                                                   std::shared_ptr<const NBuffData> row, NPlayer* target,
                                                   const eng::Vector3& pos, bool active, bool notify,
                                                   bool hidden) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability || !row) {
        return nullptr;
    }
    // Caster, source skill and source item are taken from the buff that adds this one, so the new
    // buff is credited to the same source. Summon relies on this, as it reads the item and the
    // caster from the instance.
    std::shared_ptr<NBuffInstance> added =
        ability->AddBuffInstance(inst.CastPlayer(), target, std::move(row), inst.BySkillInst(),
                                 inst.ByItemInst(), pos, active, notify);
    // The icon flag can only be set once the instance exists, so it is written after the add, and
    // a null result is passed on to the caller.
    if (added && hidden) {
        added->m_HideBuffIcon = true;
    }
    return added;
}

bool NBuffSteps::DebuffTest(const NBuffInstance& inst, NPlayer& unit, bool active,
                            const std::shared_ptr<const NBuffData>& row) {
    NAbilityBase* ability = unit.m_Ability.Get();
    // A missing ability or row gives the same false as a refusal. Nothing is added here; a caller
    // that gets true still has to call AddBuff.
    if (!ability || !row) {
        return false;
    }
    return ability->GetDeBuffEnableState(inst.CastPlayer(), active, row, inst.BySkillInst(), true, 0, 0,
                                         false);
}

namespace {

// How many summons are being spawned or having their gear built (NBuffSteps::BuildSummonGear).
int g_SummonBuilds = 0;

// Raises g_SummonBuilds for the length of a scope and lowers it on every way out, early returns
// included. A count rather than a flag lets scopes nest: when an inner one ends the count falls
// from 2 to 1 and Summon still refuses. Copying is deleted because a copy would lower the count
// without having raised it. The count is a plain int, so these scopes must stay on one thread.
struct SummonBuild {
    SummonBuild() { ++g_SummonBuilds; }
    ~SummonBuild() { --g_SummonBuilds; }
    SummonBuild(const SummonBuild&) = delete;
    SummonBuild& operator=(const SummonBuild&) = delete;
};

}  // namespace

NPlayer* NBuffSteps::Summon(NBuffInstance& inst, NCardManager& manager, std::shared_ptr<NCardInstance> card,
                            float lifeTime, const eng::Vector3& pos, const eng::Quaternion& rot) {
    const NPlayer* caster = inst.CastPlayer();
    SummonSpec spec;
    // Without a caster the unit is put on the Enemy side.
    spec.side = caster ? caster->GetTeamFlag() : NTeamFlag::Enemy;
    spec.lifeTime = lifeTime;
    spec.pos = pos;
    spec.rot = rot;
    spec.lockSkillAttack = true;
    spec.lockUltimate = true;
    return Summon(inst, manager, std::move(card), spec);
}

// ---- closings ----

void NBuffSteps::Close(NRealTurnBuffInstance& inst, NBuffClosing closing, int value, NVitalDealType dealType,
                       const std::string& postfix, NProjectile* proj, NExplosion* exp) {
    if (closing == NBuffClosing::BannerThenBase) {
        BannerOverCarrier(inst, value, dealType, postfix);
    }
    // Runs for both closings, so a begin that called Close twice would run the base begin twice.
    inst.BaseBegin(proj, exp);
}

// The row is unused but stays in the signature, which has to match NBuffBeginFn.
void NBuffSteps::GenericBegin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                              NExplosion* exp) {
    Close(inst, NBuffClosing::BannerThenBase, 0, inst.BeginDealType(), std::string(), proj, exp);
}

// ---- banner deal types (banner, trigger-holder and linked families) ----

NVitalDealType NBuffSteps::DealTypeOf(const NRealTurnBuffInstance& inst, BannerDeal deal) {
    switch (deal) {
        case BannerDeal::Buff:
            return NVitalDealType::Buff;
        case BannerDeal::DeBuff:
            return NVitalDealType::DeBuff;
        case BannerDeal::Source:
            return inst.GetDealType();
        // None still yields the begin deal type, because this function only picks a type. Whether
        // a banner is shown at all is for the caller to decide.
        case BannerDeal::None:
        case BannerDeal::Begin:
            break;
    }
    return inst.BeginDealType();
}

// ---- added by the damage, heal and drain begins ----

void NBuffSteps::Close(NRealTurnBuffInstance& inst, const Closing& closing, NProjectile* proj,
                       NExplosion* exp) {
    // A default Closing has banner off, so it maps to BaseOnly and its value and deal type go
    // unused.
    Close(inst, closing.banner ? NBuffClosing::BannerThenBase : NBuffClosing::BaseOnly, closing.value,
          closing.dealType, std::string(), proj, exp);
}

// ---- shape and effect-list steps (model and shape family, presentation family) ----

float NBuffSteps::CardScale(const NPlayer& unit) {
    const NCardInstance* card = unit.CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return row ? NPlayer::RowScale(*row) : 1.0f;
}

void NBuffSteps::ScaleCarrier(NRealTurnBuffInstance& inst, NPlayer& carrier, float scale) {
    // Saved on the first change only. A carrier at scale 1 that is set to 2 and then to 3 keeps 1
    // as its saved scale; saving each time would leave 2, and the end would restore the wrong
    // size. The new scale is absolute and is not multiplied by the old one.
    if (!inst.m_SavedScale) {
        inst.m_SavedScale = carrier.Owner().LocalScale();
    }
    carrier.Owner().SetLocalScale(eng::Vector3{scale});
}

eng::SceneObject* NBuffSteps::EffectIntoList(NBuffInstance& inst, EffectPath path,
                                             const eng::Quaternion& rot) {
    // Keep is off, so every call adds one more effect. Auto-destroy is off as well, which leaves
    // the list in m_InitEffectList as the handle for removing them later.
    eng::SceneObject* effect = Effect(inst, path, nullptr, false, false);
    if (effect) {
        effect->SetRotation(rot);
        inst.m_InitEffectList.emplace_back(effect);
    }
    return effect;
}

// ---- summoning ----

NPlayer* NBuffSteps::Summon(NBuffInstance& inst, NCardManager& manager, std::shared_ptr<NCardInstance> card,
                            const SummonSpec& spec) {
    // Refused before anything is spawned: a count above 0 means this call came from inside another
    // summon's spawn or gear build.
    if (!card || g_SummonBuilds > 0) {
        return nullptr;
    }
    // A summon wears its summoner's gear but calls nothing from it, at any later rebuild either (a worn
    // transformation's end): each copy would call copies of its own.
    const NPlayer* caster = inst.CastPlayer();
    // Here a set m_OwnerPlayer marks the caster as a summon itself. Both conditions are needed: a
    // buff from a summon's skill has no item and may still summon, and so may an item buff cast by
    // a unit without an owner.
    if (inst.ByItemInst() && caster && caster->m_OwnerPlayer) {
        return nullptr;
    }
    const NSession* session = NSession::Existing();
    const TroopType troopType = session ? session->GetStageTroopType() : TroopType::None;
    NCardManager::RecordPtr record;
    {
        // A begin that runs inside SpawnPlayer and reaches Summon finds the count at 1 and gets
        // null. The count is needed there because the new unit's m_OwnerPlayer is not set until
        // the spawn has returned, so the owner test above cannot recognise it yet.
        const SummonBuild building;
        record = manager.SpawnPlayer(std::move(card), false, true, spec.side, troopType,
                                     NCardTroopInven::GetTroopsNo(troopType));
    }
    NPlayer* unit = record ? record->m_Player.Get() : nullptr;
    if (!unit) {
        return nullptr;
    }
    unit->m_DestroyOnDeath = true;
    // From here on the owner test at the top of this function applies to the unit, which covers
    // gear rebuilt after the count has dropped back to 0.
    unit->m_OwnerPlayer = eng::Ref<NPlayer>(inst.CastPlayer());
    unit->SetLifeTime(spec.lifeTime);
    if (NAiBase* ai = unit->m_Ai.Get()) {
        ai->SetLockSkillAttack(spec.lockSkillAttack);
        ai->SetLockUltimate(spec.lockUltimate);
    }
    // The rotation belongs to the position: without a position spec.rot is ignored too, and the
    // unit stays as it was spawned.
    if (spec.pos) {
        unit->SetPosition(*spec.pos);
        unit->Owner().SetRotation(spec.rot);
    }
    manager.CreateDeckGauge(true, record.get());
    // Both the target and m_InitSpawn are replaced at each summon, so a buff that puts down
    // several units ends up naming the last one and must note the others itself.
    inst.SetTargetPlayer(unit);
    inst.m_InitSpawn = eng::Ref<eng::SceneObject>(&unit->Owner());
    return unit;
}

std::shared_ptr<NCardInstance> NBuffSteps::SummonCard(std::shared_ptr<const NCardData> row) {
    if (!row) {
        return nullptr;
    }
    auto card = std::make_shared<NCardInstance>(std::move(row));
    card->SetCard_Seq(NCardManager::NewBattleSeq());
    return card;
}

std::shared_ptr<NCardInstance> NBuffSteps::SummonCopy(const NCardInstance& card) {
    auto copy = std::make_shared<NCardInstance>(card);
    // The copy starts with the source's sequence number and must get a new one. With the old
    // number, a lookup such as the one in GaugeOf could return the source's record in place of the
    // summon's.
    copy->SetCard_Seq(NCardManager::NewBattleSeq());
    return copy;
}

int NBuffSteps::SummonLevel(int level, float persent) {
    // Level 45 at 50 percent gives 22.5 and so 22; level 47 gives 23.5 and so 24. There is no
    // lower limit: level 1 at 40 percent gives 0.
    return NWholeNumber::RoundHalfEven<int>(static_cast<float>(level) * persent * 0.01f);
}

void NBuffSteps::CopyEquipment(NCardInstance& to, const NCardInstance& from) {
    // Empty slots are skipped, and each item gets a new NItemInfo, so the two heroes do not share
    // one record. Items already on the target are not cleared first. The items are only put on
    // here; BuildSummonGear builds them.
    for (const std::shared_ptr<NItemInstance>& item : from.EquipList()) {
        if (item) {
            to.EquipItem(std::make_shared<NItemInfo>(item->BaseInfo()));
        }
    }
}

void NBuffSteps::BuildSummonGear(NCardInstance& card, NPlayer& unit) {
    // Declared before both calls so that the count covers the items and the abilities alike; a
    // buff begun by either cannot summon.
    const SummonBuild building;
    card.BuildEquipItem();
    unit.BuildPlayerAbility();
}

NTeamFlag NBuffSteps::OpposingSide(const NPlayer& unit) {
    return unit.GetTeamFlag() == NTeamFlag::User ? NTeamFlag::Enemy : NTeamFlag::User;
}

bool NBuffSteps::SameCardGroup(const NPlayer& a, const NPlayer& b) {
    const NCardData* rowA = a.CardInst() ? a.CardInst()->CardData().get() : nullptr;
    const NCardData* rowB = b.CardInst() ? b.CardInst()->CardData().get() : nullptr;
    // A missing card or row makes the answer false, even when both arguments are the same unit.
    return rowA && rowB && rowA->m_CardGroup == rowB->m_CardGroup;
}

// ---- added by the percentage damage and re-action families ----
bool NBuffSteps::IsPresent(const NPlayer* unit) {
    // Unlike IsEnabled this ignores the player state, so a fallen unit counts as present until its
    // object is being destroyed.
    return unit && !unit->Owner().IsDestroying();
}

// ---- a unit's object and gauge ----

eng::SceneObject* NBuffSteps::ObjectOf(NPlayer* unit) {
    if (!unit) {
        return nullptr;
    }
    return unit->m_Ability ? &unit->m_Ability->Owner() : &unit->Owner();
}

NVitalGauge* NBuffSteps::GaugeOf(const NCardManager* side, const NPlayer& unit) {
    const NCardInstance* card = unit.CardInst();
    // The record is found by the card's sequence number, which is why every summon needs a number
    // of its own. The side passed in must be the one that holds the unit's record.
    NPlayerStateInfo* record = side && card ? side->FindPlayerStateInfo(card->CardSeq()) : nullptr;
    return record ? record->m_VitalGauge.Get() : nullptr;
}

// ---- added by the marker and state updates: shared with the transformation end ----
bool NBuffSteps::RebindToModel(NPlayer& unit, int cardIndex) {
    eng::SceneObject* model = unit.FindModel(cardIndex);
    // Leaves before the gauge or the ground plan is touched, so a caller can simply try again on a
    // later frame. Once the model is there the answer is true, even if the unit has no gauge or no
    // ground plan.
    if (!model) {
        return false;
    }
    if (NVitalGauge* gauge = GaugeOf(SideManager(unit), unit)) {
        gauge->SetAttachNode(nullptr);
    }
    if (NGroundPlanInfo* plan = unit.GroundPlanInfo()) {
        plan->m_AttachNode = eng::Ref<eng::SceneObject>(NUtil::FindGameObjectInChild(model, "Bip001", false));
        plan->SetRender(true);
    }
    return true;
}
