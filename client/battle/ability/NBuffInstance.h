#pragma once

#include "client/battle/ability/NItemBuffType.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
}
class NAbilityBase;
class NItemInstance;
class NPlayer;
class NSkillInstance;
struct NBuffData;
struct NObjectTemplate;
struct NBuffTypeData;
struct NSkillData;

// One buff or debuff carried by one unit: the unit's ability, the caster, the second unit it was given with,
// its row, the skill or item it came from, where it was applied from and its overlap level. The battle's own
// buff kinds derive from it and override its start, end and event hooks; the base hooks are neutral.
class NBuffInstance {
public:
    virtual ~NBuffInstance() = default;

    // Takes the unit, units, row, sources and position of one application and starts the clocks afresh.
    // Overlap level, marks and working values are kept: the unit's scratch instance is initialised again
    // for every buff that begins and ends at once.
    void InitBuffInst(NAbilityBase* abilityBase, NPlayer* castPlayer, NPlayer* tarPlayer,
                      std::shared_ptr<const NBuffData> buffData, std::shared_ptr<NSkillInstance> bySkillData,
                      std::shared_ptr<NItemInstance> byItem, const eng::Vector3& attackPos, bool buffActive);
    // Restarts the clock of a refreshed buff.
    void ResetProcTime();
    // Whether all overlap levels end together (the type row's stack flag); false without a type row.
    bool IsStack() const;

    // The row's time, act time and overlap limit grown by the source item and skill level.
    float GetBuffTime() const;
    float GetBuffActTime() const;
    float GetBuffOverlapCount() const;
    // The id of the buff-type row; 0 without a buff row.
    int GetBuffTypeIndex() const;

    // The row's value and percent grown by the source item and skill level.
    float GetBuffValue() const;
    float GetBuffPersent() const;

    // What this buff does to one stat of its unit: the factor it applies (0 to 10) and the amount it adds.
    // The unit's stat totals fold every carried buff with these two.
    virtual float GetBuffMulRatio(NBuffType buffType) const;
    virtual float GetBuffValue(NBuffType buffType) const;

    // False while this buff stops the unit acting, moving, or being chosen as a target.
    virtual bool GetEnableState() const;
    virtual bool GetMoveEnableState() const;
    virtual bool GetTargetEnableState() const;
    // False while this buff turns the unit against its own side.
    virtual bool GetTeamEnableState() const;

    // The base begin shows the type row's begin effect for as long as the buff lasts; the base end removes
    // it and plays the end effect once. A buff kind that overrides them calls these.
    virtual void BuffBegin();
    virtual void BuffEnd();
    // Whether the base spawns the begin and end effects at all: never outside battles, and not for the buff
    // kinds that place their own.
    virtual bool IsSpawnBegin() const;
    virtual bool IsSpawnEnd() const;
    // Shows or hides the buff's long-lived effects with its unit.
    void ShowBuff(bool show);
    // An effect of the string-table path key (0: none), or of the path, placed on the holder and following
    // the attach object or the unit the buff concerns; none when nothing loads or the path is unsafe.
    eng::SceneObject* SpawnBuffEffect(int pathKey, eng::SceneObject* attachObj, bool autoDestroy);
    eng::SceneObject* SpawnBuffEffect(std::string_view path, eng::SceneObject* attachObj, bool autoDestroy);
    // The begin effect and further long-lived effects.
    eng::Ref<eng::SceneObject> m_InitEffect;
    std::vector<eng::Ref<eng::SceneObject>> m_InitEffectList;
    // Ends the buff unless it has ended since it was last applied.
    void EndBuff();
    bool Ended() const { return m_Ended; }
    // Asked before a re-application of the same buff type; false refuses it.
    virtual bool OnBuffNotify_OverLap() { return true; }
    virtual void OnBuffNotify_OverLapInc() {}
    virtual void OnBuffNotify_OnAddBuff(NBuffInstance* /*newBuffInst*/) {}

    NAbilityBase* Ability() const { return m_Ability.Get(); }
    NPlayer* CastPlayer() const { return m_CastPlayer.Get(); }
    NPlayer* TargetPlayer() const { return m_TargetPlayer.Get(); }
    const std::shared_ptr<const NBuffData>& BuffData() const { return m_BuffData; }
    // The type row of the buff row; null when either is missing.
    std::shared_ptr<const NBuffTypeData> BuffTypeData() const;
    const std::shared_ptr<NSkillInstance>& BySkillInst() const { return m_BySkillInst; }
    // The source skill's row; null without a source skill.
    const NSkillData* BySkillData() const;
    const std::shared_ptr<NItemInstance>& ByItemInst() const { return m_ByItemInst; }
    const eng::Vector3& BuffPos() const { return m_BuffPos; }
    std::uint8_t BuffPhase() const { return m_BuffPhase; }
    int OverlapCount() const { return m_OverlapCount; }
    void SetOverlapCount(int count) { m_OverlapCount = count; }
    float ProcTime() const { return m_ProcTime; }
    void SetProcTime(float seconds) { m_ProcTime = seconds; }
    float ProcTimeSec() const { return m_ProcTimeSec; }
    bool ForceDelete() const { return m_ForceDelete; }
    void SetForceDelete(bool forceDelete) { m_ForceDelete = forceDelete; }
    bool BuffActivate() const { return m_BuffActivate; }
    bool UpdateSkip() const { return m_UpdateSkip; }
    void SetUpdateSkip(bool skip) { m_UpdateSkip = skip; }

    float m_BuffValue = 0.0f;
    float m_BuffValue1 = 0.0f;
    std::int16_t m_ItemAmp = 0;
    NItemBuffType m_ItemBuffType = NItemBuffType::Item_None;
    bool m_HideBuffIcon = false;
    float m_Duration = 0.0f;
    float m_ActDuration = 0.0f;

    // The monster role markers: their strength is not in the buff row but grows with the stage being played,
    // so it is computed here for one asked stat (every stat without a formula gives 0).
    static float GetMobRaidMarker(NBuffType buffType);
    static float GetMobWarriorMarker(NBuffType buffType);
    static float GetMobHunterMarker(NBuffType buffType);
    static float GetMobMageMarker(NBuffType buffType);
    static float GetMobBossMarker(NBuffType buffType);
    static float GetMobMidBossMarker(NBuffType buffType);

    // Buff effect spawning: explosions, projectiles, hit flashes and the icon.
    // Whether the base sets off the type row's start explosion and projectile (same rule as IsSpawnBegin).
    virtual bool IsSpawnExplosion() const;
    virtual bool IsSpawnProjectile() const;
    // An effect of the path key or path at a world position, nothing more done to it.
    eng::SceneObject* SpawnBuffEffect(int pathKey, const eng::Vector3& pos, bool autoDestroy);
    eng::SceneObject* SpawnBuffEffect(std::string_view path, const eng::Vector3& pos, bool autoDestroy);
    // The type row's projectile from the start position, owned by the holder and aimed at the target.
    eng::SceneObject* SpawnProj(const eng::Vector3& startPos, bool reAct, int param, NApplyType applyType);
    // The type row's explosion at the position for the owner, following the attach object or a unit.
    eng::SceneObject* SpawnExplosion(NPlayer* ownerPlayer, const eng::Vector3& pos, bool reAct, int param,
                                     NApplyType applyType, eng::SceneObject* attachObj);
    // The skill's hit flash on the hit unit; always none.
    eng::SceneObject* SpawnFlash(const std::shared_ptr<NSkillInstance>& skillInst, NPlayer* hitPlayer);
    // The causing skill's hit flash on the target's surface facing the holder.
    void CreateSkillFlash(NPlayer* tarPlayer);
    // The icon: the causing skill's, else the causing item's, else none.
    std::shared_ptr<const NObjectTemplate> GetBuffAtlas() const;
    std::string GetBuffSpriteName() const;
    // The explosion and projectile set off at begin.
    eng::Ref<eng::SceneObject> m_InitExplosion;
    eng::Ref<eng::SceneObject> m_InitProj;

private:
    // The growth inputs every scaled row number starts from.
    struct Scaling {
        float randAmp = 0.0f;
        int enhance = 0;
        int amplification = 0;
        int skillLevel = 1;
    };
    Scaling GetScaling() const;
    // One of the row's scaled numbers at this buff's growth; 0 without a row.
    using RowNumber = float (NBuffData::*)(float, int, int, int) const;
    float Scaled(RowNumber number) const;

    eng::Ref<NAbilityBase> m_Ability;
    eng::Ref<NPlayer> m_CastPlayer;
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Vector3 m_BuffPos{0.0f, 0.0f, 0.0f};
    std::uint8_t m_BuffPhase = 0;
    int m_OverlapCount = 0;
    float m_ProcTime = 0.0f;
    float m_ProcTimeSec = 0.0f;
    std::shared_ptr<const NBuffData> m_BuffData;
    std::shared_ptr<NSkillInstance> m_BySkillInst;
    std::shared_ptr<NItemInstance> m_ByItemInst;
    bool m_ForceDelete = false;
    bool m_BuffActivate = false;
    bool m_UpdateSkip = false;
    bool m_Ended = false;
};
