#pragma once

#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/data/NBuffType.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NExplosion;
class NItemInstance;
class NPlayer;
class NProjectile;
class NSkillInstance;
struct NSkillData;

// The battle's buff: every unit in a battle carries its buffs as this kind. Its begin, end and per-frame
// step are chosen by the buff's kind from the kind table (NBuffKindTable); the shared steps they are made of
// are NBuffSteps.
class NRealTurnBuffInstance : public NBuffInstance {
public:
    // Works out the begin deal type, then runs the begin of the kind's family for the instance's form; that
    // begin ends in its closing (a banner then the base begin, or the base begin alone).
    void BuffBegin(NProjectile* proj = nullptr, NExplosion* exp = nullptr) override;
    // The kind's own end step, if it has one, then the common end: the base end, the line let go and the
    // model-loading task stopped.
    void BuffEnd(NProjectile* proj = nullptr, NExplosion* exp = nullptr) override;
    // The per-frame step of the kind's update family; nothing for a kind without one, or once ended.
    void ProcessUpdate() override;
    // Takes the kind's update step and kind row; a kind without a step skips ProcessUpdate on its frames.
    bool ResolveFrameStep() override;

    // The battle-event hooks: every one first hands on its inputs unchanged, then runs the case of the
    // buff's kind in the hook's family (client/battle/buffhooks). A kind a hook does not name does nothing.
    void OnBuffNotify_TryDamage(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                                int adDamage, int apDamage, NVitalDealType vitalDealType, NProjectile* proj,
                                NExplosion* exp, int& newAdDamage, int& newApDamage,
                                NVitalDealType& newVitalDealType) override;
    void OnBuffNotify_TryOnHitDamage(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                                     int adDamage, int apDamage, NVitalDealType vitalDealType, NProjectile* proj,
                                     NExplosion* exp, int& newAdDamage, int& newApDamage,
                                     NVitalDealType& newVitalDealType) override;
    void OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                const std::shared_ptr<NSkillInstance>& skillInst, NProjectile* proj,
                                NExplosion* exp) override;
    void OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst, NProjectile* proj,
                                  NExplosion* exp) override;
    void OnBuffNotify_Death(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override;
    void OnBuffNotify_Kill(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override;
    void OnBuffNotify_OnProjectile(NProjectile* proj) override;
    void OnBuffNotify_AddLevel(int level, int& newLevel) override;
    // Only the kinds the level hook names add levels; a derived class may answer in its own way.
    bool MayAddLevels() const override;
    // The base's stat answers, unless a derived class answers in its own way.
    bool StatsFromRows() const override;
    void OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx) override;
    void OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx) override;
    void OnBuffNotify_AttributeRatio(bool advantageous, float ratio, float& newRatio) override;
    void OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) override;
    bool OnBuffNotify_OverLap() override;
    void OnBuffNotify_OverLapInc() override;
    void OnBuffNotify_OverLapDec() override;
    void OnBuffNotify_BattleBegin() override;
    void OnBuffNotify_BattleEnd() override {}
    void OnBuffNotify_OnPosition(const eng::Vector3& pos) override;
    // The skill row's first animation for every kind; 0 without a row or animations.
    int OnBuffNotify_SkillMecanim(const NSkillData* skillData) override;

    // The begin of the base alone: the begin effect, start explosion and start projectile its spawn tests
    // allow; nothing for an instance marked for removal.
    void BaseBegin(NProjectile* proj, NExplosion* exp) { NBuffInstance::BuffBegin(proj, exp); }
    // Buff when the caster is on the side of m_TargetPlayer, else DeBuff; set before the kind's begin runs.
    NVitalDealType BeginDealType() const { return m_BeginDealType; }

    // The line presentation of a line-shaped kind.
    NBuffLine* BuffLine() const { return m_BuffLine.Get(); }
    void SetBuffLine(NBuffLine* line) { m_BuffLine = eng::Ref<NBuffLine>(line); }

    // The model-loading task a model-changing kind started on the carrier, stopped at the end.
    eng::TaskHandle m_Coroutine;
    // The random amplification a begin added to each worn item, as added (held at the 16-bit ends), so
    // that the end takes back exactly that.
    struct AddedItemAmp {
        std::weak_ptr<NItemInstance> item;
        // Wide enough for a raise from the lowest to the highest 16-bit value.
        std::int32_t added = 0;
    };
    std::vector<AddedItemAmp> m_AddedItemAmps;
    // The carrier's local scale before a shape-changing begin scaled it; its end puts this back.
    std::optional<eng::Vector3> m_SavedScale;
    // The carrier's hit points a recording kind took at begin, at their full width, for its end to put back.
    std::int64_t m_RecordedHp = 0;
    // Trigger and aura kinds: a copy its original added in renewing itself; only the original renews.
    bool m_RenewalCopy = false;

    // A buff kind's re-action when a hit, projectile or explosion of the attacker reaches the unit hit, and
    // its exit re-action; nothing unless both units exist.
    static void OnReActBuff(NPlayer* attPlayer, NPlayer* onHitPlayer,
                            std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff, float buffParam,
                            const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);
    static void OnReActBuffExit(NPlayer* attPlayer, NPlayer* onHitPlayer,
                                std::shared_ptr<NSkillInstance> skillInst, NBuffType fromBuff,
                                float buffParam, const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);

private:
    eng::Ref<NBuffLine> m_BuffLine;
    NVitalDealType m_BeginDealType = NVitalDealType::DeBuff;
    // Set once the end ran: an instance ended while still listed does nothing more on its frames.
    bool m_EndRun = false;
    // The kind's update step and kind row, taken at each initialisation (null before the first).
    NBuffUpdateFn m_UpdateStep = nullptr;
    const NBuffKindRow* m_KindRow = nullptr;

    // The re-action of the kind: the default skill hit, or the kind's own (client/battle/bufftypes/react).
    static void DoOnReActBuff(NPlayer& attPlayer, NPlayer& onHitPlayer,
                              const std::shared_ptr<NSkillInstance>& skillInst, NBuffType fromBuff,
                              float buffParam, const eng::Vector3& pos, NProjectile* proj, NExplosion* exp);
    static void DoOnReActBuffExit(NPlayer& attPlayer, NPlayer& onHitPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst, NBuffType fromBuff,
                                  float buffParam, const eng::Vector3& pos, NProjectile* proj,
                                  NExplosion* exp);
};
