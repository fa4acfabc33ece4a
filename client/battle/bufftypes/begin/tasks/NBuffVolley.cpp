/*
 * Turns a buff into a timed run of projectiles, carried out by a coroutine started on the
 * carrier's ability. The start methods copy what the run needs into Source and Shot, so the
 * coroutine never goes back to the buff instance. Both coroutines only count an index upward and
 * leave each shot to Fire, whose answer tells them to stop, go on or wait. Units are kept as
 * references that are checked again at each shot, since they may go during a wait.
 */
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <utility>

// Sharing ownership keeps the list alive after the caller lets go, while units the caller adds
// later are still seen. A null list makes Get return null, which ends the volley before its first
// shot.
NBuffVolley::Targets NBuffVolley::Targets::Shared(std::shared_ptr<const PlayerList> list) {
    Targets targets;
    targets.m_List = std::move(list);
    return targets;
}

NBuffVolley::Targets NBuffVolley::Targets::OfAi(NAiBase* ai) {
    Targets targets;
    targets.m_Ai = eng::Ref<NAiBase>(ai);
    return targets;
}

// The shared list wins over the AI's. The pointer is meant for immediate use: the AI may be gone
// after a wait, so callers ask again instead of keeping it.
const NBuffVolley::PlayerList* NBuffVolley::Targets::Get() const {
    if (m_List) {
        return m_List.get();
    }
    const NAiBase* ai = m_Ai.Get();
    return ai ? &ai->m_TargetList : nullptr;
}

eng::Quaternion NBuffVolley::LaunchRotation() {
    // With y fixed at 1, the strongest tilt has x and z both at 0.1, about 8 degrees off vertical.
    // Separate statements keep the order of the two random draws fixed.
    const float x = eng::Random::Range(-0.1f, 0.1f);
    const float z = eng::Random::Range(-0.1f, 0.1f);
    return eng::Quaternion::LookRotation(eng::Normalized(eng::Vector3{x, 1.0f, z}));
}

NBuffVolley::Source NBuffVolley::SourceOf(const NBuffInstance& inst) {
    Source source;
    source.carrier = eng::Ref<NAbilityBase>(inst.Ability());
    source.caster = eng::Ref<NPlayer>(inst.CastPlayer());
    source.skill = inst.BySkillInst();
    source.dealType = inst.GetDealType();
    // A buff without a source skill row hits with its own deal type.
    const NSkillData* skillRow = inst.BySkillData();
    // This type goes with the damage itself, while source.dealType is the one the carrier's hooks
    // are asked with.
    source.hitDealType = skillRow ? skillRow->GetVitalDealType() : source.dealType;
    source.buffType = inst.GetBuffType();
    return source;
}

eng::TaskHandle NBuffVolley::SpawnProjectileVolley(const NBuffInstance& inst, NPlayer* castPlayer,
                                                   const eng::Vector3& spawnPos,
                                                   std::shared_ptr<NSkillInstance> bySkillInst,
                                                   Targets tarList, float buffParam, int damage,
                                                   NApplyType applyType, float waitTime) {
    NAbilityBase* carrier = inst.Ability();
    if (!carrier) {
        return {};
    }
    Shot shot;
    // The firing unit and the projectile's skill come from the arguments and may differ from the
    // buff's own caster and skill, which the hooks and the damage use. proData stays null in this
    // form.
    shot.owner = eng::Ref<NPlayer>(castPlayer);
    shot.spawnPos = spawnPos;
    shot.skill = std::move(bySkillInst);
    shot.buffParam = buffParam;
    shot.applyType = applyType;
    shot.waitTime = waitTime;
    return carrier->StartTask(
        BuffBegin_SpawnProjectileCo(SourceOf(inst), std::move(shot), std::move(tarList), damage),
        "BuffBegin_SpawnProjectileCo");
}

eng::TaskHandle NBuffVolley::SpawnBuffProjectileVolley(const NBuffInstance& inst,
                                                       std::shared_ptr<const NProjectileData> proData,
                                                       Targets tarList, const eng::Vector3& spawnPos,
                                                       float buffParam, NApplyType applyType,
                                                       float waitTime) {
    NAbilityBase* carrier = inst.Ability();
    if (!carrier) {
        return {};
    }
    Source source = SourceOf(inst);
    Shot shot;
    // The owner and skill are copied out of source here because source is moved into the task
    // below.
    shot.owner = source.caster;
    shot.spawnPos = spawnPos;
    shot.skill = source.skill;
    shot.proData = std::move(proData);
    shot.buffParam = buffParam;
    shot.applyType = applyType;
    shot.waitTime = waitTime;
    return carrier->StartTask(
        BuffBegin_SpawnBuffProjectileCo(std::move(source), std::move(shot), std::move(tarList)),
        "BuffBegin_SpawnBuffProjectileCo");
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference to a caller's local would dangle after the first wait.
eng::Task NBuffVolley::BuffBegin_SpawnProjectileCo(Source source, Shot shot, Targets tarList, int damage) {
    const NSkillData* skillRow = shot.skill ? shot.skill->m_SkillData.get() : nullptr;
    if (!skillRow || !skillRow->ProjectileData() || !tarList.Get()) {
        co_return;
    }
    // The carrier's hooks (shields and the like) see the amount once, before anything flies.
    int newAdDamage = 0;
    // The whole amount starts as AP with no AD. The hooks may rewrite both, and the results then
    // serve for every shot; without a carrier they stay as set here.
    int newApDamage = damage;
    NVitalDealType vitalDealtype = source.dealType;
    if (NAbilityBase* carrier = source.carrier.Get()) {
        carrier->OnBuffNotify_TryOnHitDamage(source.caster.Get(), source.skill, 0, damage, source.dealType,
                                             newAdDamage, newApDamage, vitalDealtype);
    }
    // The loop has no bound of its own: Fire answers End once the index reaches the list's current
    // size. An index, unlike an iterator, stays usable when the list grows.
    for (std::size_t i = 0;; ++i) {
        const Step step = Fire(source, shot, tarList, i, newAdDamage, newApDamage);
        if (step == Step::End) {
            co_return;
        }
        if (step == Step::Wait) {
            co_await eng::Seconds(shot.waitTime);
        }
    }
}

eng::Task NBuffVolley::BuffBegin_SpawnBuffProjectileCo(Source source, Shot shot, Targets tarList) {
    if (!shot.proData || !tarList.Get()) {
        co_return;
    }
    for (std::size_t i = 0;; ++i) {
        // Zero amounts fail Fire's test for at least 1, so this form never hurts the carrier.
        const Step step = Fire(source, shot, tarList, i, 0, 0);
        if (step == Step::End) {
            co_return;
        }
        if (step == Step::Wait) {
            co_await eng::Seconds(shot.waitTime);
        }
    }
}

NBuffVolley::Step NBuffVolley::Fire(const Source& source, const Shot& shot, const Targets& tarList,
                                    std::size_t i, int newAdDamage, int newApDamage) {
    // Read afresh: the list may have grown, shrunk or gone since the last shot.
    const PlayerList* list = tarList.Get();
    if (!list || i >= list->size()) {
        return Step::End;
    }
    NAbilityBase* carrier = source.carrier.Get();
    NPlayer* carrierUnit = carrier ? carrier->m_Player.Get() : nullptr;
    // Checked at each shot: a carrier that is no longer enabled, or a firing unit that is gone,
    // ends the whole volley rather than skipping one target.
    if (!carrierUnit || carrierUnit->m_PlayerState != NPlayer::NPlayerState::Enable || !shot.owner) {
        return Step::End;
    }
    NPlayer* target = (*list)[i].Get();
    // An empty entry costs nothing: no projectile, no damage to the carrier and no wait.
    if (!target) {
        return Step::Next;
    }
    NProjectile::SpawnProjectile(shot.owner.Get(), target, shot.spawnPos, LaunchRotation(),
                                 eng::Vector3{1.0f}, shot.skill, eng::Vector3{0.0f}, shot.proData,
                                 shot.applyType, true, shot.buffParam, source.buffType);
    // The sum is taken in 64 bits so that two large ints cannot overflow. AD 0 with AP 50 hits the
    // carrier; 0 and 0 does not.
    if (static_cast<std::int64_t>(newAdDamage) + newApDamage >= 1) {
        carrierUnit->TakeDamage(source.hitDealType, newAdDamage, newApDamage, true, source.caster.Get(),
                                source.skill, true);
    }
    // The last projectile costs no wait, and a wait of 0 does not wait.
    list = tarList.Get();
    return list && i + 1 < list->size() && shot.waitTime > 0.0f ? Step::Wait : Step::Next;
}
