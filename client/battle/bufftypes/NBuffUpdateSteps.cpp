/*
 * Holds the small shared actions that a buff's per-frame update is put together from: timing,
 * damage, healing, skill use, target search and effects. Nearly all of them work on the buff
 * instance passed in and keep no state of their own; what must last between frames, such as the
 * tick timer, the walked distance and the kept effect, lives on that instance. A typical update
 * first asks a timing or readiness step, then computes or adjusts a hit, and finally deals, heals
 * or notifies through NBuffSteps. Units, abilities and managers are looked up on each call and
 * tested before use, because they can be absent while the buff still runs.
 */
#include "client/battle/bufftypes/NBuffUpdateSteps.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NSkillData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Steps = NBuffSteps;

bool NBuffUpdateSteps::TickDue(const NBuffInstance& inst, float seconds) {
    return inst.ProcTimeSec() >= seconds;
}

// Returns the opposite sense of TickDue, so a caller leaves its update on true and carries on in
// the same frame on false. The timer is not restarted here; Tick still has to do that.
bool NBuffUpdateSteps::RestUntilTick(NBuffInstance& inst, float seconds) {
    if (TickDue(inst, seconds)) {
        return false;
    }
    inst.RestStepUntil(seconds);
    return true;
}

void NBuffUpdateSteps::RestUntilChange(NBuffInstance& inst) {
    // No elapsed time can reach infinity, so the passing of time alone does not end this rest.
    inst.RestStepUntil(std::numeric_limits<float>::infinity());
}

bool NBuffUpdateSteps::RestWithoutSkillOrActive(NBuffInstance& inst) {
    // Only a buff with a source skill and still in its plain form goes on; the two other cases
    // share one rest.
    if (inst.BySkillInst() && !inst.BuffActivate()) {
        return false;
    }
    RestUntilChange(inst);
    return true;
}

bool NBuffUpdateSteps::Tick(NBuffInstance& inst, float seconds) {
    if (!TickDue(inst, seconds)) {
        return false;
    }
    // Restarting at zero makes the real interval slightly longer than asked: a one-second tick
    // noticed at 1.03 loses the 0.03 instead of carrying it over.
    inst.SetProcTimeSec(0.0f);
    return true;
}

std::int64_t NBuffUpdateSteps::PercentOf(const NBuffInstance& inst, double stat) {
    return PercentOf(stat, inst.GetBuffPersent());
}

// A stat of 250 at 15 percent gives 37.5 and returns 37. Rounding goes towards the lower number,
// so a negative share of -37.5 becomes -38.
std::int64_t NBuffUpdateSteps::PercentOf(double stat, float persent) {
    // Single precision, as the stats are read: 64-bit hit points go through float first.
    const float share = std::floor(static_cast<float>(stat) * persent * 0.01f);
    // Infinity and NaN have no integer value, and converting them would be undefined, so they
    // count as no share.
    if (!std::isfinite(share)) {
        return 0;
    }
    // Kept just under the 64-bit limit of about 9.223e18, since a float above that limit cannot be
    // converted to the integer type.
    constexpr float kLargest = 9.2e18f;
    return static_cast<std::int64_t>(std::clamp(share, -kLargest, kLargest));
}

NBuffUpdateSteps::Hit NBuffUpdateSteps::CasterSkillDamage(const NBuffInstance& inst, NPlayer* target,
                                                          int forcedDamage, bool buffCheck) {
    NPlayer* caster = inst.CastPlayer();
    // The caster can be on its way out while its buff lives on; its stats are then no longer read
    // and the hit stays empty.
    if (!caster || caster->Owner().IsDestroying()) {
        return {};
    }
    return Steps::SkillDamage(inst, *caster, target, forcedDamage, buffCheck, nullptr, nullptr);
}

bool NBuffUpdateSteps::AdjustAsBuffHit(const NBuffInstance& inst, Hit& hit) {
    NAbilityBase* ability = inst.Ability();
    // On this early exit the hit keeps its old values, so callers must go by the returned false
    // and not by the numbers.
    if (!ability || hit.Sum() <= 0) {
        return false;
    }
    // The hook gets the original amounts and writes its answers to these copies, which start out
    // equal; a hook that changes nothing therefore leaves the hit as it was. For example, 30 AD
    // and 20 AP cut to 15 and 0 is still dealt, while 0 and 0 returns false.
    int ad = hit.ad;
    int ap = hit.ap;
    NVitalDealType kind = NVitalDealType::Buff;
    ability->OnBuffNotify_TryOnHitDamage(inst.CastPlayer(), ability->ItemSkillAp(), hit.ad, hit.ap,
                                         NVitalDealType::Buff, ad, ap, kind);
    hit.ad = ad;
    hit.ap = ap;
    hit.dealType = kind;
    return hit.Sum() > 0;
}

void NBuffUpdateSteps::Deal(const NBuffInstance& inst, NVitalDealType kind, int ad, int ap) {
    if (NPlayer* carrier = Steps::Carrier(inst)) {
        Steps::Damage(inst, *carrier, kind, ad, ap, true, inst.CastPlayer());
    }
}

NVitalDealType NBuffUpdateSteps::SkillKind(const NBuffInstance& inst) {
    const NSkillData* skill = inst.BySkillData();
    return skill ? skill->GetVitalDealType() : NVitalDealType::Max;
}

bool NBuffUpdateSteps::Heal(const NBuffInstance& inst, int amount) {
    NPlayer* carrier = Steps::Carrier(inst);
    // False covers both a missing carrier and a refused heal; the caller cannot tell them apart.
    return carrier && Steps::HealUnlessBlocked(inst, *carrier, amount, inst.CastPlayer());
}

void NBuffUpdateSteps::HealWithoutCheck(const NBuffInstance& inst, int amount) {
    if (NPlayer* carrier = Steps::Carrier(inst)) {
        Steps::Heal(inst, *carrier, amount, inst.CastPlayer());
    }
}

void NBuffUpdateSteps::Notify(const NBuffInstance& inst, int value, NVitalDealType kind, bool itemPostfix) {
    NBuffInstance::OnApplyBuff(inst, Steps::CarrierObject(inst), inst.BuffData(), value, kind,
                               itemPostfix ? inst.ItemPostfix() : std::string());
}

bool NBuffUpdateSteps::DistanceTravelled(NBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return false;
    }
    // The stored position moves on every call, even when no full unit is reached, so each stretch
    // is counted once. Frames of 0.6 and 0.6 add up to 1.2: the second returns true, and the extra
    // 0.2 is dropped. One jump of 5 units also gives a single true.
    const eng::Vector3 now = carrier->Owner().Position();
    inst.m_BuffValue += eng::Distance(inst.BuffPos(), now);
    inst.SetBuffPos(now);
    if (inst.m_BuffValue < 1.0f) {
        return false;
    }
    inst.m_BuffValue = 0.0f;
    return true;
}

bool NBuffUpdateSteps::SkillReady(const NBuffInstance& inst, bool reserve) {
    // The buff's own skill first: the carrier is two references away.
    const NSkillData* skill = inst.BySkillData();
    NPlayer* carrier = skill ? Steps::Carrier(inst) : nullptr;
    if (!carrier || !carrier->m_Ai) {
        return false;
    }
    const NSkillPermission answer = carrier->m_Ai->SkillPermission(*skill, reserve);
    // Every other answer, and a missing skill row, carrier or AI, counts as not ready.
    return answer == NSkillPermission::SkillPermission_Success ||
           answer == NSkillPermission::SkillPermission_State;
}

// Asks for no permission itself, so a caller that cares calls SkillReady first, as
// GiveToRandomAlly does.
void NBuffUpdateSteps::UseSkill(const NBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (carrier && carrier->m_SkillInven && inst.BySkillData()) {
        carrier->m_SkillInven->OnSkill(inst.BySkillData());
    }
}

std::shared_ptr<NBuffInstance> NBuffUpdateSteps::AddActiveCopy(const NBuffInstance& inst, NPlayer& unit,
                                                               bool unitAsTarget) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability || !inst.BuffData()) {
        return nullptr;
    }
    // The copy is added through the unit's own ability even when no target is named, so
    // unitAsTarget changes only the recorded target, not who receives the buff.
    return ability->AddBuffInstance(inst.CastPlayer(), unitAsTarget ? &unit : nullptr, inst.BuffData(),
                                    inst.BySkillInst(), inst.ByItemInst(), eng::Vector3{0.0f}, true, true);
}

void NBuffUpdateSteps::Displace(const NBuffInstance& inst, const eng::Vector3& step) {
    if (NAbilityBase* ability = inst.Ability()) {
        // Added rather than assigned, so that a push from another buff in the same frame is not
        // lost.
        ability->DeltaX += step.x;
        ability->DeltaY += step.y;
        ability->DeltaZ += step.z;
    }
}

eng::Vector3 NBuffUpdateSteps::FrameStep(const eng::Vector3& direction, float speed) {
    // With a direction of length 1, speed 6 and a frame of 0.02 seconds, the step is 0.12 units; a
    // longer direction scales it up.
    return direction * (speed * eng::Time::DeltaTime());
}

NCardManager* NBuffUpdateSteps::CasterSide(const NBuffInstance& inst) {
    const NPlayer* caster = inst.CastPlayer();
    return caster ? Steps::SideManager(*caster) : nullptr;
}

NCardManager* NBuffUpdateSteps::CasterOppositeSide(const NBuffInstance& inst) {
    const NPlayer* caster = inst.CastPlayer();
    return caster ? Steps::OpposingSideManager(*caster) : nullptr;
}

std::vector<eng::Ref<NPlayer>> NBuffUpdateSteps::UnitsInRadius(const NBuffInstance& inst, NCardManager* side,
                                                               const eng::Vector3& centre, float radius,
                                                               bool excludeCaster) {
    NCardManager::PlayerList found;
    if (!side) {
        return found;
    }
    // Declared outside the condition because the search receives its address. If exclusion is
    // asked for but there is no caster, the list is passed empty and leaves nobody out.
    NCardManager::ObjectList except;
    if (NPlayer* caster = inst.CastPlayer(); excludeCaster && caster) {
        except.emplace_back(&caster->Owner());
    }
    side->SearchPlayer(false, false, centre, radius, &found, 0, excludeCaster ? &except : nullptr, false);
    return found;
}

eng::SceneObject* NBuffUpdateSteps::ActEffect(NBuffInstance& inst, NPlayer* on, bool autoDestroy, bool keep) {
    if (keep && inst.m_ActEffect) {
        return inst.m_ActEffect.Get();
    }
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (!type) {
        return nullptr;
    }
    eng::SceneObject* effect =
        inst.SpawnBuffEffect(type->m_ActBuffPath, on ? &on->Owner() : nullptr, autoDestroy);
    // Without keep, each call spawns a new effect and m_ActEffect is left alone, so an effect kept
    // earlier is not replaced.
    if (keep) {
        inst.m_ActEffect = eng::Ref<eng::SceneObject>(effect);
    }
    return effect;
}

eng::SceneObject* NBuffUpdateSteps::Explode(NBuffInstance& inst, const eng::Vector3& at, int damage,
                                            eng::SceneObject* attach) {
    return Steps::Explosion(inst, inst.CastPlayer(), at, true, damage, NApplyType::Enemy, false, attach);
}

// ---- added by the periodic damage and distance-travelled updates ----
void NBuffUpdateSteps::AdjustHitAlways(const NBuffInstance& inst, Hit& hit,
                                       const std::shared_ptr<NSkillInstance>& skill, NVitalDealType kind) {
    // Unlike AdjustAsBuffHit, a hit of 0 and 0 also reaches the hooks, which may raise it. Without
    // an ability the hit stays untouched, and the given kind is not written to it either.
    NAbilityBase* ability = inst.Ability();
    if (!ability) {
        return;
    }
    int ad = hit.ad;
    int ap = hit.ap;
    NVitalDealType newKind = kind;
    ability->OnBuffNotify_TryOnHitDamage(inst.CastPlayer(), skill, hit.ad, hit.ap, kind, ad, ap, newKind);
    hit = {ad, ap, newKind};
}

// ---- heal and mana, heal and drain families ----

void NBuffUpdateSteps::GiveToRandomAlly(NBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (!side || !SkillReady(inst)) {
        return;
    }
    const NCardManager::PlayerList allies = side->GetEnablePlayerList(nullptr);
    // Must come before the draw, as an empty list has no valid index.
    if (allies.empty()) {
        return;
    }
    // Indexing straight with the result relies on the upper bound being excluded: three allies
    // give 0, 1 or 2.
    NPlayer* chosen =
        allies[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(allies.size())))].Get();
    if (!chosen) {
        return;
    }
    // The skill is used before the chosen unit is asked whether it takes the buff, so a refusal
    // still spends it and no second unit is drawn.
    UseSkill(inst);
    if (chosen->m_Ability && chosen->m_Ability->GetBuffEnableState(inst.BuffData().get())) {
        AddActiveCopy(inst, *chosen);
    }
}

std::vector<eng::Ref<NPlayer>> NBuffUpdateSteps::UnitsInRadiusExcept(NCardManager* side,
                                                                     const eng::Vector3& centre, float radius,
                                                                     const NPlayer* except) {
    NCardManager::PlayerList found;
    if (!side) {
        return found;
    }
    NCardManager::ObjectList left;
    if (except) {
        left.emplace_back(&except->Owner());
    }
    side->SearchPlayer(false, false, centre, radius, &found, 0, except ? &left : nullptr, false);
    return found;
}
