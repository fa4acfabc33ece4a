/*
 * Takes one applied buff from setup through expiry to clean-up. InitBuffInst has to run first: it
 * caches the type row's flags and stores the scaled durations, which RunOut then compares with the
 * clock on the frames the inline UpdateBuff does not settle itself. BuffBegin keeps references to
 * what it spawns so that BuffEnd can retire it, and EndBuff lets that end run once per
 * initialisation. The scaled row readings share GetScaling, which turns the source item and skill
 * into growth inputs.
 */
#include "client/battle/ability/NBuffInstance.h"

#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NBuffUse.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

void NBuffInstance::InitBuffInst(NAbilityBase* abilityBase, NPlayer* castPlayer, NPlayer* tarPlayer,
                                 std::shared_ptr<const NBuffData> buffData,
                                 std::shared_ptr<NSkillInstance> bySkillData,
                                 std::shared_ptr<NItemInstance> byItem, const eng::Vector3& attackPos,
                                 bool buffActive) {
    m_Ability = abilityBase;
    m_CastPlayer = castPlayer;
    m_TargetPlayer = tarPlayer;
    m_BuffPos = attackPos;
    m_BuffData = std::move(buffData);
    // The parameter was moved from on the line before, so the row has to be read through the
    // member. The stat rows, kind and flags below all derive from this one type row, and a missing
    // row leaves them null, None or false.
    m_BuffTypeData = m_BuffData ? std::shared_ptr<const NBuffTypeData>(m_BuffData->BuffTypeData()) : nullptr;
    m_StatRows = m_BuffTypeData ? StatRowsOf(m_BuffTypeData->m_BuffType) : nullptr;
    const NBuffTypeData* type = m_BuffTypeData.get();
    m_Kind = type ? type->m_BuffType : NBuffType::None;
    m_Use = type ? type->m_BuffUse : NBuffUse::None;
    m_CleanAble = type && type->m_CleanAble;
    m_ActCleanAble = type && type->m_ActCleanAble;
    m_HardCC = type && type->m_HardCC;
    m_StackAble = type && type->m_StackAble;
    // An override runs here with the new type row in place, but with the sources, phase and form
    // still as they were before this call.
    m_FrameStep = ResolveFrameStep();
    WakeStep();
    m_InitSerial = ++sm_LastInitSerial;
    m_BySkillInst = std::move(bySkillData);
    m_ByItemInst = std::move(byItem);
    m_ProcTime = 0.0f;
    // The tick timer starts one second ahead of the main one, so a step that waits for a reading
    // of 1 is due on the first frame instead of a second later.
    m_ProcTimeSec = 1.0f;
    m_BuffPhase = 1;
    m_BuffActivate = buffActive;
    m_Ended = false;
    // Read after the sources are stored, because both readings scale with the item and the skill
    // level. m_ItemAmp and m_ItemBuffType feed them too, so values set after this call do not
    // reach the stored durations. Without a buff row the previous durations stay.
    if (m_BuffData) {
        m_ActDuration = GetBuffActTime();
        m_Duration = GetBuffTime();
    }
    NoteShownChange();
    NoteGaugeChange();
}

void NBuffInstance::NoteGaugeChange() const {
    if (NAbilityBase* carrier = m_Ability.Get()) {
        carrier->NoteBuffGaugeChange();
    }
}

// Rewinds both timers to their starting values but leaves the stored durations and overlap count
// alone. The carrier's gauge revision is not moved, since it does not follow clock changes.
void NBuffInstance::ResetProcTime() {
    m_ProcTime = 0.0f;
    m_ProcTimeSec = 1.0f;
    NoteShownChange();
}

bool NBuffInstance::IsStack() const {
    return m_StackAble;
}

void NBuffInstance::SetTargetPlayer(NPlayer* player) {
    m_TargetPlayer = player;
}

const NSkillData* NBuffInstance::BySkillData() const {
    return m_BySkillInst ? m_BySkillInst->m_SkillData.get() : nullptr;
}

// Durations ---------------------------------------------------------------------------------------------

// Only what a cleanse could remove is shortened; a hard control effect counts for the act's whole duration,
// not for its act time. The row's flags (held by the instance, all false without a type row) are asked here,
// where the clock inlines them: most buffs stop there, on every frame, without the call.
bool NBuffInstance::Cleansable(bool actTime) const {
    return m_BuffActivate ? m_ActCleanAble || (!actTime && m_HardCC) : m_CleanAble;
}

// For an activated hard-control buff without the act-clean flag this reading is shortened, while
// ActDuration, which RunOut uses in that form, stays whole.
float NBuffInstance::Duration() const {
    return Cleansable(false) ? Shortened(m_Duration) : m_Duration;
}

float NBuffInstance::ActDuration() const {
    return Cleansable(true) ? Shortened(m_ActDuration) : m_ActDuration;
}

float NBuffInstance::Shortened(float stored) const {
    const NAbilityBase* ability = m_Ability.Get();
    // These two kinds keep their stored time whatever the holder's stats are, as does a buff
    // without a carrier.
    if (!ability || m_Kind == NBuffType::Airbone || m_Kind == NBuffType::ForceJail) {
        return stored;
    }
    const float strong = ability->GetTotalStrongMax();
    // Half the Strong percentage comes off; a negative Strong never lengthens the buff, and a row with a
    // negative time stays at 0 rather than clamping over an empty range.
    const float shortened = std::max(0.0f, std::min(stored - stored * (strong * 0.01f * 0.5f), stored));
    const float extra = ability->GetBuffValue(NBuffType::DoubleBlade, {}, 0.0f) +
                        ability->GetBuffValue(NBuffType::Fragility, {}, 0.0f);
    // The lengthening applies to the already shortened time and is not clamped, so it can pass the
    // stored value. With 10 seconds stored, Strong 40 takes off 20 percent and leaves 8; an extra
    // of 25 then gives 8 + 2 = 10, and an extra of 50 gives 12.
    return extra > 0.0f ? shortened + shortened * extra * 0.01f : shortened;
}

// Clock -------------------------------------------------------------------------------------------------

bool NBuffInstance::RunOut() {
    if (m_BuffActivate) {
        const float act = ActDuration();
        // An act duration of 0 or less means no time limit. Before the limit a deletion mark ends
        // an activated buff at once, even with overlap levels left.
        if (act <= 0.0f || m_ProcTime < act) {
            return !m_ForceDelete;
        }
        if (m_OverlapCount < 1) {
            m_ForceDelete = true;
            return false;
        }
    } else {
        const float duration = Duration();
        // Here the deletion mark counts as an expiry, so a remaining overlap level can absorb it
        // below and clear the mark.
        const bool runOut = (duration > 0.0f && m_ProcTime >= duration) || m_ForceDelete;
        if (!runOut) {
            return true;
        }
        if (m_OverlapCount < 1) {
            // This ending is only returned; the mark stays unset, unlike in the activated branch
            // above.
            if (m_Use == NBuffUse::Duration || (m_Use == NBuffUse::Phase && m_BuffPhase == 1)) {
                return false;
            }
            // Permanent, untimed and later-phase buffs outlive their time and end only when forced.
            return !m_ForceDelete;
        }
    }
    // One overlap level takes the expiry: all of them for a stackable type.
    if (IsStack()) {
        m_OverlapCount = 0;
        m_ForceDelete = true;
    } else {
        // Each level buys one more full run of the time: with a 5 second duration and a count of
        // 2, the expiries at 5 and 10 seconds lower the count to 1 and 0, and the one at 15
        // seconds ends the buff. The tick timer runs on through this.
        --m_OverlapCount;
        m_ProcTime = 0.0f;
        m_ForceDelete = false;
    }
    NoteShownChange();
    NoteGaugeChange();
    // The hook runs after the count, clock and mark are updated, and the mark is read again
    // afterwards, so an override can still change the outcome through SetForceDelete.
    OnBuffNotify_OverLapDec();
    return !m_ForceDelete;
}

// Start and end -----------------------------------------------------------------------------------------

void NBuffInstance::BuffBegin(NProjectile* /*proj*/, NExplosion* /*exp*/) {
    if (m_ForceDelete) {
        return;
    }
    const auto& type = BuffTypeData();
    if (!type) {
        return;
    }
    // The guard keeps a second begin from stacking another effect on one that is still held. It is
    // spawned without auto-destroy, because ClearInitEffect is what takes it away.
    if (!m_InitEffect && IsSpawnBegin()) {
        m_InitEffect = eng::Ref<eng::SceneObject>(SpawnBuffEffect(type->m_BeginBuffPath, nullptr, false));
    }
    NPlayer* holder = m_Ability ? m_Ability->m_Player.Get() : nullptr;
    if (type->m_ExpDataId != 0 && type->ExpData() && !m_InitExplosion && IsSpawnExplosion()) {
        const eng::Vector3 pos = holder ? holder->Owner().Position() : eng::Vector3{0.0f};
        m_InitExplosion =
            eng::Ref<eng::SceneObject>(SpawnExplosion(holder, pos, false, 0, NApplyType::None, nullptr));
    }
    // No guard on m_InitProj here: each begin launches a projectile, and the reference follows the
    // newest one. Without a holder it starts from the origin.
    if (type->m_ProjDataId != 0 && type->ProjData() && IsSpawnProjectile()) {
        const eng::Vector3 from = holder ? holder->GetHitPosition() : eng::Vector3{0.0f};
        m_InitProj = eng::Ref<eng::SceneObject>(SpawnProj(from, false, 0, NApplyType::None));
    }
}

void NBuffInstance::Retire(const eng::Ref<eng::SceneObject>& effect, bool destroyWhenEnabled) {
    eng::SceneObject* object = effect.Get();
    if (!object) {
        return;
    }
    auto* destruct = object->GetComponent<NcAutoDestruct>();
    // An enabled component is already counting down. With destroyWhenEnabled such an effect is
    // destroyed outright; otherwise its remaining lifetime is cut to zero below.
    if (!destruct || (destroyWhenEnabled && destruct->Enabled())) {
        eng::World::Destroy(object);
        return;
    }
    destruct->m_fLifeTime = 0.0f;
    destruct->SetEnabled(true);
}

void NBuffInstance::ClearInitEffect() {
    Retire(m_InitEffect, false);
    m_InitEffect.Reset();
    for (const eng::Ref<eng::SceneObject>& effect : m_InitEffectList) {
        Retire(effect, true);
    }
    m_InitEffectList.clear();
}

void NBuffInstance::ClearInitEffect(eng::SceneObject* effObj) {
    if (!effObj) {
        return;
    }
    if (m_InitEffect.Get() == effObj) {
        Retire(m_InitEffect, true);
        m_InitEffect.Reset();
    }
    const auto listed =
        std::find_if(m_InitEffectList.begin(), m_InitEffectList.end(),
                     [effObj](const eng::Ref<eng::SceneObject>& e) { return e.Get() == effObj; });
    if (listed != m_InitEffectList.end()) {
        // Retire takes the reference from the list entry itself, so it has to come before the
        // erase.
        Retire(*listed, true);
        m_InitEffectList.erase(listed);
    }
}

void NBuffInstance::BuffEnd(NProjectile* /*proj*/, NExplosion* /*exp*/) {
    ClearInitEffect();
    const auto& type = BuffTypeData();
    // Without the type row's expire flag the start explosion is left to outlive the buff, whereas
    // the start projectile below is retired either way.
    if (type && type->m_ExpExpire && m_InitExplosion) {
        Retire(m_InitExplosion, false);
        m_InitExplosion.Reset();
    }
    if (m_InitProj) {
        Retire(m_InitProj, false);
        m_InitProj.Reset();
    }
    if (eng::SceneObject* spawned = m_InitSpawn.Get()) {
        // A summoned unit fades out and removes itself; any other spawned object goes at once.
        if (auto* unit = spawned->GetComponent<NPlayer>()) {
            unit->SetFadeModel(true, 0.3f, true);
        } else {
            eng::World::Destroy(spawned);
        }
        m_InitSpawn.Reset();
    }
    // Spawned with auto-destroy, since nothing keeps a reference to the end effect that could
    // retire it later.
    if (type && IsSpawnEnd() && type->m_EndBuffPath >= 1) {
        SpawnBuffEffect(type->m_EndBuffPath, nullptr, true);
    }
}

void NBuffInstance::EndBuff() {
    if (m_Ended) {
        return;
    }
    // Set before the virtual BuffEnd, so that an EndBuff call made from inside an override returns
    // at once. InitBuffInst clears the flag, which lets a re-applied buff end again.
    m_Ended = true;
    BuffEnd();
}

// Row readings ------------------------------------------------------------------------------------------

int NBuffInstance::GetBuffTypeIndex() const {
    // The type row cached at creation: the incoming-damage walk asks every buff for it on every hit.
    return m_BuffTypeData ? m_BuffTypeData->m_BuffTypeIndex : 0;
}

NBuffInstance::Scaling NBuffInstance::GetScaling() const {
    Scaling s;
    if (m_ByItemInst) {
        // The item's rolled amplification, and the buff's own points in hundredths.
        s.randAmp = m_ByItemInst->GetRandAmp() + static_cast<float>(m_ItemAmp) * 0.01f;
        if (m_ItemBuffType == NItemBuffType::Item_Normal) {
            s.enhance = m_ByItemInst->GetItemEnhance();
        } else if (m_ItemBuffType == NItemBuffType::Item_Amp) {
            s.amplification = m_ByItemInst->GetItemAmplify();
        }
    }
    if (m_BySkillInst) {
        s.skillLevel = m_BySkillInst->SkillLevel();
    }
    return s;
}

// NBuffData also has readings without the type row argument, as NBuffCompare uses them. The
// RowNumber type picks the overload that takes it, so the cached type row is passed instead of
// being looked up again.
template <NBuffInstance::RowNumber Number>
float NBuffInstance::Scaled() const {
    if (!m_BuffData) {
        return 0.0f;
    }
    const Scaling s = GetScaling();
    return ((*m_BuffData).*Number)(m_BuffTypeData.get(), s.randAmp, s.enhance, s.amplification, s.skillLevel);
}

float NBuffInstance::GetBuffTime() const {
    return Scaled<&NBuffData::GetBuffTime>();
}

float NBuffInstance::GetBuffActTime() const {
    return Scaled<&NBuffData::GetBuffActTime>();
}

float NBuffInstance::GetBuffValue() const {
    return Scaled<&NBuffData::GetBuffValue>();
}

float NBuffInstance::GetBuffPersent() const {
    return Scaled<&NBuffData::GetBuffPersent>();
}

float NBuffInstance::GetBuffMax() const {
    return Scaled<&NBuffData::GetBuffMax>();
}

float NBuffInstance::GetBuffOverlapCount() const {
    return Scaled<&NBuffData::GetBuffOverlapCount>();
}

float NBuffInstance::GetBuffCool() const {
    return Scaled<&NBuffData::GetBuffCool>();
}

float NBuffInstance::GetBuffCondition() const {
    return m_BuffData ? m_BuffData->m_BuffCondition : 0.0f;
}

std::string NBuffInstance::ItemPostfix() const {
    return m_ByItemInst ? m_ByItemInst->GetItemName() + "-" : std::string();
}

NVitalDealType NBuffInstance::GetDealType() const {
    const NSkillData* skill = BySkillData();
    if (!skill) {
        return NVitalDealType::Buff;
    }
    using D = NDamageType;
    using V = NVitalDealType;
    static constexpr std::array<std::pair<D, V>, 10> kDeals{{{D::Ad, V::AdDamage},
                                                             {D::Ap, V::ApDamage},
                                                             {D::Fire, V::FireDamage},
                                                             {D::Water, V::WaterDamage},
                                                             {D::Wind, V::WindDamage},
                                                             {D::Earth, V::EarthDamage},
                                                             {D::Dark, V::DarkDamage},
                                                             {D::Light, V::LightDamage},
                                                             {D::Super, V::SuperDamage},
                                                             {D::Static, V::Static}}};
    // A damage type missing from the table falls through to Buff, the same answer as for a buff
    // without a source skill.
    for (const auto& [damage, deal] : kDeals) {
        if (damage == skill->m_DamageType) {
            return deal;
        }
    }
    return NVitalDealType::Buff;
}

NBuffInstance::BuffList NBuffInstance::GetExceptBuffInst() {
    BuffList list;
    // Locking the weak pointer gives null for a buff that no shared_ptr owns, where
    // shared_from_this would throw. The returned list shares ownership, so the buff lives at least
    // as long as the list.
    if (std::shared_ptr<NBuffInstance> self = weak_from_this().lock()) {
        list.push_back(std::move(self));
    }
    return list;
}
