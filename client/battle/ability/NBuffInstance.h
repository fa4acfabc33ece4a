#pragma once

#include "client/battle/ability/NItemBuffType.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"
#include "client/data/NBuffUse.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
}
class NAbilityBase;
class NAttachParent;
class NExplosion;
class NItemInstance;
class NProjectile;
class NPlayer;
class NProjectile;
class NSkillInstance;
struct NBuffData;
struct NObjectTemplate;
struct NBuffTypeData;
struct NSkillData;

// One buff or debuff carried by one unit: the unit's ability, the caster, the second unit it was given with,
// its row, the skill or item it came from, where it was applied from, its overlap level and its two clocks.
// The battle's own buff kinds derive from it and override its start, end, per-frame and event hooks; the
// base hooks are neutral. The clock, the stat contributions and the enable states are the base's alone.
// Aligned to a cache line, so that the clock's fields below always share one.
class alignas(64) NBuffInstance : public std::enable_shared_from_this<NBuffInstance> {
public:
    // The durations as stored at initialisation; Duration and ActDuration read them shortened.
    float m_Duration = 0.0f;
    float m_ActDuration = 0.0f;

private:
    // With the durations above, what the clock reads of a buff on every frame, declared first so that it
    // shares the object's first cache line with its table pointer: the per-frame pass over every carried
    // buff then touches nothing else for a kind without a per-frame step. The kind and the type row's flags
    // are copies taken at initialisation, the only place the type row changes.
    float m_ProcTime = 0.0f;
    float m_ProcTimeSec = 0.0f;
    int m_OverlapCount = 0;
    NBuffType m_Kind = NBuffType::None;
    NBuffUse m_Use = NBuffUse::None;
    std::uint8_t m_BuffPhase = 0;
    bool m_ForceDelete = false;
    bool m_BuffActivate = false;
    bool m_CleanAble = false;
    bool m_ActCleanAble = false;
    bool m_HardCC = false;
    bool m_StackAble = false;
    // Whether the clock calls ProcessUpdate: true unless the class says at initialisation that the buff's
    // kind has no per-frame step (ResolveFrameStep), so that such a buff pays only its clock on every frame.
    bool m_FrameStep = true;
    // The tick timer's reading below which the clock skips ProcessUpdate (RestStepUntil); below any reading
    // while no step rests.
    float m_StepRestsUntil = -std::numeric_limits<float>::infinity();
    // The carrier's ability, which most per-frame steps ask first: on the next line.
    eng::Ref<NAbilityBase> m_Ability;

public:
    using BuffList = std::vector<std::shared_ptr<NBuffInstance>>;

    virtual ~NBuffInstance() = default;

    // Takes the unit, units, row, sources and position of one application and starts the clocks afresh.
    // Overlap level, marks and working values are kept: a buff that re-acts is initialised again over its
    // own state. A blank instance starts with everything zeroed.
    void InitBuffInst(NAbilityBase* abilityBase, NPlayer* castPlayer, NPlayer* tarPlayer,
                      std::shared_ptr<const NBuffData> buffData, std::shared_ptr<NSkillInstance> bySkillData,
                      std::shared_ptr<NItemInstance> byItem, const eng::Vector3& attackPos, bool buffActive);

    // Once per battle turn; nothing in the base.
    virtual void UpdateTurn() {}
    // The clock, once per battle frame: true while the buff stays. The time runs out on the act duration for
    // an activated buff, else on the duration; an overlap level left takes the expiry instead (one level, or
    // all of a stackable type). The common frame (a timer that has not run out, on a duration no cleanse
    // shortens) is decided here; everything else in RunOut.
    bool UpdateBuff() {
        const float step = FrameTime();
        m_ProcTime += step;
        m_ProcTimeSec += step;
        if (step != 0.0f) {
            NoteShownChange();
        }
        if (m_FrameStep && !(m_ProcTimeSec < m_StepRestsUntil)) {
            ProcessUpdate();
        }
        // A time below the duration decides at one comparison; a duration of 0 or less (no end) or a
        // cleansable form goes the longer way, and so does any case RunOut decides otherwise.
        if (m_BuffActivate) {
            if (!m_ActCleanAble && (m_ProcTime < m_ActDuration || m_ActDuration <= 0.0f)) {
                return !m_ForceDelete;
            }
        } else if (!m_CleanAble && !m_ForceDelete && (m_ProcTime < m_Duration || !(m_Duration > 0.0f))) {
            return true;
        }
        return RunOut();
    }
    // Lets the kind's step rest: the clock does not call ProcessUpdate while the tick timer (ProcTimeSec)
    // reads below the given time, or until the buff changes form, phase or source skill or is initialised
    // again (each of those wakes it). Only for a step that does nothing at all on those frames; infinity
    // rests it until one of those changes. A timer set lower meanwhile needs no care: the step would still
    // do nothing below that time.
    void RestStepUntil(float procTimeSec) { m_StepRestsUntil = procTimeSec; }
    void WakeStep() { m_StepRestsUntil = -std::numeric_limits<float>::infinity(); }
    // The buff kind's own step, after the timers advanced and before the expiry test.
    virtual void ProcessUpdate() {}
    // Called at every initialisation (the only place the kind changes): a class may resolve its kind's step
    // here. False when ProcessUpdate does nothing for the kind, so that the clock stops calling it.
    virtual bool ResolveFrameStep() { return true; }
    // Restarts the clock of a refreshed buff.
    void ResetProcTime();

    // Grows with every change a buff's icon can show, on any unit: a buff listed or taken off, its clock, its
    // stacks, its form and its source skill. It never goes back, so a gauge that read the same value before
    // has nothing of its buffs to redraw. Only the ability and the buff themselves move it.
    // A change only raises a flag, which the next read turns into one step of the count: the clock notes a
    // change for every buff on every frame, and a count raised there would be one long chain of
    // read-and-write through memory across the whole pass.
    static std::uint64_t ShownRevision() {
        if (sm_ShownChanged) {
            sm_ShownChanged = false;
            ++sm_ShownRevision;
        }
        return sm_ShownRevision;
    }
    static void NoteShownChange() { sm_ShownChanged = true; }
    // Moves the carrier's gauge revision (NAbilityBase::GaugeRevision): for every change but the clock's
    // that a gauge of the carrier may draw, here or through its stats. A kind that keeps a value its
    // carrier's stats read (a cached stat) calls it when the value changes.
    void NoteGaugeChange() const;
    // Whether all overlap levels end together (the type row's stack flag); false without a type row.
    bool IsStack() const;

    // The stored durations with the holder's Strong taken off (half its percentage) and its DoubleBlade and
    // Fragility added, for the buffs that can be cleansed; read afresh every time. The setters store as is.
    float Duration() const;
    float ActDuration() const;
    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetActDuration(float seconds) { m_ActDuration = seconds; }

    // The row's time, act time, value, percent, maximum and overlap limit grown by the source item and skill
    // level; the condition as the row holds it; the type row's cool-down.
    float GetBuffTime() const;
    float GetBuffActTime() const;
    float GetBuffValue() const;
    float GetBuffPersent() const;
    float GetBuffMax() const;
    float GetBuffOverlapCount() const;
    float GetBuffCondition() const;
    float GetBuffCool() const;
    // The id of the buff-type row; 0 without a buff row.
    int GetBuffTypeIndex() const;
    // How the buff's numbers are shown and dealt: Buff without a source skill, else by the skill's damage
    // type.
    NVitalDealType GetDealType() const;

    // What this buff does to one stat of its unit: the factor it applies (0 to 10) and the amount it adds.
    // The unit's stat totals fold every carried buff with these two; the fold applies the exceptions first.
    virtual float GetBuffMulRatio(NBuffType buffType) const;
    virtual float GetBuffValue(NBuffType buffType) const;
    // A list holding only this buff, as the fold takes its exceptions; empty for a buff no list owns.
    BuffList GetExceptBuffInst();
    // Whether the two answers above are this class's own, read from the kind's stat rows: a buff whose rows
    // do not name a stat then gives 1 and 0 for it, and the unit's fold passes it by. False for a class that
    // answers in its own way. Fixed for the buff's life.
    virtual bool StatsFromRows() const;
    // The stats the kind's stat rows name (each once or more), for the unit's fold index.
    void AppendAnsweredStats(std::vector<NBuffType>& asked) const;
    // Whether the extra-level hook may answer anything but 0: false lets the unit answer its level event
    // without the walk. True for a class with a hook of its own.
    virtual bool MayAddLevels() const;
    // Names the last initialisation, unique among all buffs' (the row, type row and stat rows change only
    // there); 0 before the first.
    std::uint64_t InitSerial() const { return m_InitSerial; }
    // The latest initialisation of any buff: unchanged means no buff was initialised since it was read.
    static std::uint64_t LastInitSerial() { return sm_LastInitSerial; }

    // False while this buff stops the unit acting, moving, or being chosen as a target.
    virtual bool GetEnableState() const;
    virtual bool GetMoveEnableState() const;
    virtual bool GetTargetEnableState() const;
    // False while this buff turns the unit against its own side.
    virtual bool GetTeamEnableState() const;

    // The base begin shows the type row's begin effect for as long as the buff lasts and sets off its start
    // explosion and projectile; the base end retires them and plays the end effect once. A buff kind that
    // overrides them calls these; the projectile or explosion is the one that delivered the buff, if any.
    virtual void BuffBegin(NProjectile* proj = nullptr, NExplosion* exp = nullptr);
    virtual void BuffEnd(NProjectile* proj = nullptr, NExplosion* exp = nullptr);
    // Whether the base spawns the begin and end effects at all: never outside battles, and not for the buff
    // kinds that place their own.
    virtual bool IsSpawnBegin() const;
    virtual bool IsSpawnEnd() const;
    // Retires the start effects, or one of them: a self-destructing effect is let go at once, another is
    // destroyed.
    void ClearInitEffect();
    void ClearInitEffect(eng::SceneObject* effObj);
    // Shows or hides the buff's long-lived effects with its unit.
    void ShowBuff(bool show);
    // An effect of the string-table path key (0: none), or of the path, placed on the holder and following
    // the attach object or the unit the buff concerns; none when nothing loads or the path is unsafe.
    eng::SceneObject* SpawnBuffEffect(int pathKey, eng::SceneObject* attachObj, bool autoDestroy);
    eng::SceneObject* SpawnBuffEffect(std::string_view path, eng::SceneObject* attachObj, bool autoDestroy);
    // Poses an effect like the unit's body (mirrored with it) and returns the followers on the effect and its
    // direct children, which the caller points at what the effect follows.
    static std::vector<NAttachParent*> PlaceOnUnit(eng::SceneObject& effect, const NPlayer* unit);
    // The begin effect, start explosion, spawned object, start projectile, act effect and further long-lived
    // effects.
    eng::Ref<eng::SceneObject> m_InitEffect;
    eng::Ref<eng::SceneObject> m_InitExplosion;
    eng::Ref<eng::SceneObject> m_InitSpawn;
    eng::Ref<eng::SceneObject> m_InitProj;
    eng::Ref<eng::SceneObject> m_ActEffect;
    std::vector<eng::Ref<eng::SceneObject>> m_InitEffectList;
    // Units the buff kind keeps track of.
    std::vector<eng::Ref<NPlayer>> m_PlayerList;
    // Ends the buff unless it has ended since it was last applied.
    void EndBuff();
    bool Ended() const { return m_Ended; }
    // Asked before a re-application of the same buff type; false refuses it.
    virtual bool OnBuffNotify_OverLap() { return true; }
    virtual void OnBuffNotify_OverLapInc() {}
    virtual void OnBuffNotify_OnAddBuff(NBuffInstance* /*newBuffInst*/) {}

    // Floats a text over a unit: a popup with the same text on the same unit takes the value, else a new one
    // opens above the unit's earlier ones. Nothing while the battle GUI is hidden or the battle is finishing.
    static void OnApplyBuff(std::string_view buffString, eng::SceneObject* attachObj,
                            std::shared_ptr<const NBuffData> buffData, int buffValue,
                            std::string_view postFix);
    // Floats the buff type's name (its debuff name for a DeBuff deal) over a unit, unless the same popup is
    // already shown there.
    static void OnApplyBuff(const NBuffInstance& buffInst, eng::SceneObject* attachObj,
                            std::shared_ptr<const NBuffData> buffData, int buffValue, NVitalDealType dealType,
                            std::string_view postFix);

    NAbilityBase* Ability() const { return m_Ability.Get(); }
    NPlayer* CastPlayer() const { return m_CastPlayer.Get(); }
    NPlayer* TargetPlayer() const { return m_TargetPlayer.Get(); }
    void SetTargetPlayer(NPlayer* player);
    const std::shared_ptr<const NBuffData>& BuffData() const { return m_BuffData; }
    // The type row of the buff row as it was when the buff was applied; null when either is missing. The
    // stat fold asks for it for every buff and stat, so it is held rather than looked up.
    const std::shared_ptr<const NBuffTypeData>& BuffTypeData() const { return m_BuffTypeData; }
    const std::shared_ptr<NSkillInstance>& BySkillInst() const { return m_BySkillInst; }
    void SetBySkillInst(std::shared_ptr<NSkillInstance> skill) {
        m_BySkillInst = std::move(skill);
        WakeStep();
        NoteShownChange();
        NoteGaugeChange();
    }
    // The source skill's row; null without a source skill.
    const NSkillData* BySkillData() const;
    const std::shared_ptr<NItemInstance>& ByItemInst() const { return m_ByItemInst; }
    // The source item's name and "-", the prefix its popups carry; empty without a source item.
    std::string ItemPostfix() const;
    // The source skill kept aside by buff kinds that borrow another buff's skill.
    const std::shared_ptr<NSkillInstance>& BackBySkillInst() const { return m_BackBySkillInst; }
    void SetBackBySkillInst(std::shared_ptr<NSkillInstance> skill) { m_BackBySkillInst = std::move(skill); }
    const eng::Vector3& BuffPos() const { return m_BuffPos; }
    void SetBuffPos(const eng::Vector3& pos) { m_BuffPos = pos; }
    std::uint8_t BuffPhase() const { return m_BuffPhase; }
    void SetBuffPhase(std::uint8_t phase) {
        if (phase != m_BuffPhase) {
            NoteGaugeChange();
        }
        m_BuffPhase = phase;
        WakeStep();
    }
    int OverlapCount() const { return m_OverlapCount; }
    void SetOverlapCount(int count) {
        if (count != m_OverlapCount) {
            NoteGaugeChange();
        }
        m_OverlapCount = count;
        NoteShownChange();
    }
    float ProcTime() const { return m_ProcTime; }
    void SetProcTime(float seconds) {
        m_ProcTime = seconds;
        NoteShownChange();
    }
    float ProcTimeSec() const { return m_ProcTimeSec; }
    void SetProcTimeSec(float seconds) { m_ProcTimeSec = seconds; }
    bool ForceDelete() const { return m_ForceDelete; }
    // A marked buff adds no levels any more (the gauges' level and totals read that).
    void SetForceDelete(bool forceDelete) {
        if (forceDelete != m_ForceDelete) {
            NoteGaugeChange();
        }
        m_ForceDelete = forceDelete;
    }
    bool BuffActivate() const { return m_BuffActivate; }
    // Turns a carried buff into its other form in place (a transformation lends or takes back its
    // companions' forms); its clocks and objects stay.
    void SetBuffActivate(bool active) {
        if (active != m_BuffActivate) {
            NoteGaugeChange();
        }
        m_BuffActivate = active;
        WakeStep();
        NoteShownChange();
    }
    bool UpdateSkip() const { return m_UpdateSkip; }
    void SetUpdateSkip(bool skip) { m_UpdateSkip = skip; }

    float m_BuffValue = 0.0f;
    float m_BuffValue1 = 0.0f;
    std::int16_t m_ItemAmp = 0;
    NItemBuffType m_ItemBuffType = NItemBuffType::Item_None;
    bool m_HideBuffIcon = false;

    // The monster role markers: their strength is not in the buff row but grows with the stage being played,
    // so it is computed here for one asked stat (every stat without a formula gives 0).
    static float GetMobRaidMarker(NBuffType buffType);
    static float GetMobWarriorMarker(NBuffType buffType);
    static float GetMobHunterMarker(NBuffType buffType);
    static float GetMobMageMarker(NBuffType buffType);
    static float GetMobBossMarker(NBuffType buffType);
    static float GetMobMidBossMarker(NBuffType buffType);

    // Battle events and enable states of one buff.
    // The battle-event hooks the unit hands its events on to; neutral here (the damage and ratio hooks pass
    // their inputs through, the level hook adds nothing), the battle's buff kinds override them.
    virtual void OnBuffNotify_TryDamage(NPlayer* /*tarPlayer*/,
                                        const std::shared_ptr<NSkillInstance>& /*skillInst*/, int adDamage,
                                        int apDamage, NVitalDealType vitalDealType, NProjectile* /*proj*/,
                                        NExplosion* /*exp*/, int& newAdDamage, int& newApDamage,
                                        NVitalDealType& newVitalDealType) {
        newAdDamage = adDamage;
        newApDamage = apDamage;
        newVitalDealType = vitalDealType;
    }
    virtual void OnBuffNotify_TryOnHitDamage(NPlayer* /*attPlayer*/,
                                             const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                             int adDamage, int apDamage, NVitalDealType vitalDealType,
                                             NProjectile* /*proj*/, NExplosion* /*exp*/, int& newAdDamage,
                                             int& newApDamage, NVitalDealType& newVitalDealType) {
        newAdDamage = adDamage;
        newApDamage = apDamage;
        newVitalDealType = vitalDealType;
    }
    virtual void OnBuffNotify_HitDamage(int /*adDamage*/, int /*apDamage*/, NPlayer* /*tarPlayer*/,
                                        const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                        NProjectile* /*proj*/, NExplosion* /*exp*/) {}
    virtual void OnBuffNotify_OnHitDamage(int /*adDamage*/, int /*apDamage*/, NPlayer* /*attPlayer*/,
                                          const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                          NProjectile* /*proj*/, NExplosion* /*exp*/) {}
    virtual void OnBuffNotify_Death(NPlayer* /*attPlayer*/,
                                    const std::shared_ptr<NSkillInstance>& /*skillInst*/) {}
    virtual void OnBuffNotify_Kill(NPlayer* /*tarPlayer*/,
                                   const std::shared_ptr<NSkillInstance>& /*skillInst*/) {}
    virtual void OnBuffNotify_OnProjectile(NProjectile* /*proj*/) {}
    virtual void OnBuffNotify_AddLevel(int /*level*/, int& newLevel) { newLevel = 0; }
    virtual void OnBuffNotify_OnSkill(const NSkillData* /*skillData*/, int /*skill_idx*/) {}
    virtual void OnBuffNotify_OnPostSkill(const NSkillData* /*skillData*/, int /*skill_idx*/) {}
    virtual void OnBuffNotify_AttributeRatio(bool /*advantageous*/, float ratio, float& newRatio) {
        newRatio = ratio;
    }
    virtual void OnBuffNotify_OverLapDec() {}
    virtual void OnBuffNotify_BattleBegin() {}
    virtual void OnBuffNotify_BattleEnd() {}
    virtual void OnBuffNotify_OnPosition(const eng::Vector3& /*pos*/) {}
    virtual int OnBuffNotify_SkillMecanim(const NSkillData* /*skillData*/) { return 0; }
    // What this buff allows its unit, by its type, activation, phase and level: to die, turn, take a move
    // order, take a command for the skill, use skills, use its base attack, and receive the skill's on-hit
    // effects. The two reflection answers say whether the buff turns projectiles back.
    virtual bool GetDeathEnableState() const;
    virtual bool GetRotateEnableState() const;
    virtual bool GetMoveCommandEnableState() const;
    virtual bool GetCommandEnableState(const NSkillData* skillData) const;
    virtual bool GetSkillEnableState() const;
    virtual bool GetBaseEnableState() const;
    virtual bool GetObstacleReflectionProjEnableState(NProjectile* proj) const;
    virtual bool GetReflectionProjEnableState() const;
    virtual bool GetOnHitEnableState(const NSkillData* skillData) const;
    // The type row's buff kind; None without a row.
    NBuffType GetBuffType() const { return m_Kind; }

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

private:
    // The expiry test of UpdateBuff for the frames its common case does not decide.
    bool RunOut();
    // The battle's scaled frame time (what NUtil::GameDeltaTime answers), asked of the clock directly: the
    // pass asks it once for every buff.
    static float FrameTime() { return eng::Time::DeltaTime(); }
    // What the stat rows read of the holder, the caster and the source skill.
    class Facts;
    // The stat rows of one own kind, in both stat tables (NBuffInstanceValues.cpp).
    struct StatRows;
    // The stat rows of a kind; none for a kind that no stat table lists.
    static const StatRows* StatRowsOf(NBuffType own);
    // The growth inputs every scaled row number starts from.
    struct Scaling {
        float randAmp = 0.0f;
        int enhance = 0;
        int amplification = 0;
        int skillLevel = 1;
    };
    Scaling GetScaling() const;
    // One of the row's scaled numbers at this buff's growth; 0 without a row.
    using RowNumber = float (NBuffData::*)(const NBuffTypeData*, float, int, int, int) const;
    // The number is a template argument, so that the row's own reading is called directly.
    template <RowNumber Number>
    float Scaled() const;
    // Whether a cleanse could remove the buff in its present form; actTime picks the act time's rule.
    bool Cleansable(bool actTime) const;
    // A stored duration of a buff a cleanse could remove, shortened by its holder's stats.
    float Shortened(float stored) const;
    // Retires one effect object: let go through its self-destruct component, else destroyed.
    static void Retire(const eng::Ref<eng::SceneObject>& effect, bool destroyWhenEnabled);

    eng::Ref<NPlayer> m_CastPlayer;
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Vector3 m_BuffPos{0.0f, 0.0f, 0.0f};
    std::shared_ptr<const NBuffData> m_BuffData;
    std::shared_ptr<const NBuffTypeData> m_BuffTypeData;
    // The stat rows of the type row's kind, linked with the type row: the stat fold asks every buff for every
    // stat.
    const StatRows* m_StatRows = nullptr;
    std::shared_ptr<NSkillInstance> m_BySkillInst;
    std::shared_ptr<NItemInstance> m_ByItemInst;
    std::shared_ptr<NSkillInstance> m_BackBySkillInst;
    bool m_UpdateSkip = false;
    bool m_Ended = false;
    std::uint64_t m_InitSerial = 0;
    static inline std::uint64_t sm_ShownRevision = 0;
    static inline bool sm_ShownChanged = false;
    static inline std::uint64_t sm_LastInitSerial = 0;
};
