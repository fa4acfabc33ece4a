#pragma once

#include "client/data/NBuffType.h"
#include "client/data/NJobType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class NBuffInstance;
class NCardInstance;
class NItemInstance;
class NPlayer;
class NProjectile;
class NSkillInstance;
struct NBuffData;
struct NSkillData;

// A unit's ability: its stats and the buffs it carries, on the unit's own scene object. The skill texts ask
// it for the caster's damage ratio, the extra skill damage its attack damage and ability power give, and its
// combined buff factors; the unit-stat code derives from it and answers from the unit's hero, items and
// buffs. The base answers for a unit with no stat sources.
class NAbilityBase : public eng::Component {
    ENG_CLASS(NAbilityBase, eng::Component)
public:
    using BuffList = std::vector<std::shared_ptr<NBuffInstance>>;

    // The unit; empty while the stats belong to no unit (a hero screen). The unit's template links it.
    eng::Ref<NPlayer> m_Player;

    // Makes the scratch instance that buffs beginning and ending at once share, as soon as the ability
    // exists: a unit is built and given its standing buffs before its first frame.
    void Awake() override;
    void Start() override;

    // The damage ratio for a hero of that job (around 1).
    virtual float GetStatRatio(NJobType job) const;
    // The extra skill damage from the unit's attack damage or ability power at that skill level.
    virtual int GetTotalSkillAdDamage(int skillLevel, const NSkillData& skill) const;
    virtual int GetTotalSkillApDamage(int skillLevel, const NSkillData& skill) const;
    // The combined factor of the buffs of that type the unit carries, the excluded buff rows left out,
    // starting from initValue; 0 when the unit has no hero.
    virtual float GetBuffValue(NBuffType buffType, std::span<const int> excludedBuffs, float initValue) const;

    // A new, blank buff; the battle's ability makes its own buff kind.
    virtual std::shared_ptr<NBuffInstance> CreateBuffInstance();
    // Applies a buff row to this unit under its type's overlap rule and returns the buff that carries it: a
    // new one at the head of the list, an existing one stacked or refreshed, or the scratch instance for a
    // buff that begins and ends at once. Null for a missing row or type row, a refused overlap, or no
    // instance to use.
    virtual std::shared_ptr<NBuffInstance> AddBuffInstance(NPlayer* castPlayer, NPlayer* tarPlayer,
                                                           std::shared_ptr<const NBuffData> buffData,
                                                           std::shared_ptr<NSkillInstance> bySkill,
                                                           std::shared_ptr<NItemInstance> byItem,
                                                           const eng::Vector3& attackPos, bool buffActive,
                                                           bool buffNoti);
    // The newest buff of that type with that activation flag.
    virtual std::shared_ptr<NBuffInstance> FindBuffInst(NBuffType buffType, bool buffActive) const;
    // Tells every other buff of the unit that a buff was added; the buff whose hook raised it is left out.
    virtual void OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst);

    // Current HP (64-bit) and mana; a forced maximum HP (0 for none).
    std::int64_t Hp() const { return m_Hp; }
    virtual void SetHp(std::int64_t hp);
    int Mana() const { return m_Mana; }
    virtual void SetMana(int mana);
    std::int64_t ForceHpMax() const { return m_ForceHpMax; }
    void SetForceHpMax(std::int64_t hpMax) { m_ForceHpMax = hpMax; }

    // The hero the stats come from: the one last built, else the unit's own.
    const NCardInstance* Card() const;

    // Base values from the hero's rows, amplification and level.
    virtual std::int64_t GetLifeMax() const;
    virtual int GetManaMax() const;
    virtual int GetAdMax() const;
    virtual int GetApMax() const;
    virtual int GetArmorMax() const;
    virtual int GetResistMax() const;
    virtual int GetStrMax() const;
    virtual int GetAgiMax() const;
    virtual int GetIntMax() const;
    virtual int GetStaMax() const;
    virtual float GetSpeedMax() const;
    // The totals with every buff but the excepted ones (null for none).
    virtual std::int64_t GetTotalLifeMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalManaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalAdMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalApMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalArmorMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalResistMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalStrMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalAgiMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalIntMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalStaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetTotalSpeedMax(const BuffList* exceptBuffInst = nullptr) const;
    // The unit's amplification: its row's, weakened for the game's enemies, grown by succession.
    float GetAbilityAmp() const;
    // The effective level: capped level, enhancement and the levels past the cap weighted by grade.
    virtual float GetAbilityLevel() const;

    // Rebuilds the stats from the hero: every buff cleared, then equipment, formation and account buffs,
    // leader, account, guild and costume skills, monster markers and passive self-buffs.
    virtual void BuildAbility(const NCardInstance* CardInst);
    // Builds the stats from another unit's ability.
    virtual void BuildAbility(const NAbilityBase& ability);

    // The buffs of the hero's equipped items.
    void BuildBuffByEquip(const NCardInstance* CardInst);
    // The role marker of a monster of the game's own stages: its buff by its class in the wave (and, for a
    // plain monster, its job); none for the player's own heroes and outside those modes.
    void BuildMonsterMarker();

    // Buff removal: the clear family queues buffs, FlushBuffInst ends them now. A buff is ended once,
    // however often it is queued. Ending a buff may kill units, so callers walk a copy of their unit list.
    void AddRemoveList(const std::shared_ptr<NBuffInstance>& buffInst);
    void ClearBuffInst(const BuffList& buffs);
    void FlushBuffInst();
    void ClearAblilityEff();
    void ClearBuffInstALL();
    void ClearExpireBuffInst();
    void DestroyClearAble();
    void ClearBuffInst(bool exceptClearable);

    // Pending displacement of the unit, applied and cleared by UpdateMove.
    double DeltaX = 0.0;
    double DeltaY = 0.0;
    double DeltaZ = 0.0;
    void UpdateMove();

    // False while a buff of that type disables the unit.
    virtual bool GetEnableState(NBuffType type) const;
    // False while a buff disables the unit's movement.
    virtual bool GetMoveEnableState() const;
    // Whether the unit may be chosen as a target now.
    virtual bool GetTargetEnableState() const;
    // Whether the unit counts for its own side: false while a buff turns it.
    virtual bool GetTeamEnableState() const;

    virtual void ProcessTurn() {}
    virtual void OnBuffNotify_BattleBegin();
    virtual void OnBuffNotify_BattleEnd();

    // The carried buffs, newest first.
    const BuffList& BuffInstList() const { return m_BuffInstList; }
    // Whether the unit's buff effects show; the unit's model hides and shows them with itself.
    bool ShowItemEffObj() const { return m_ShowItemEffObj; }
    void ShowBuff(bool show);
    void SetBuffInstList(BuffList buffs) { m_BuffInstList = std::move(buffs); }

    // Skill delivery, projectiles and explosions.
    // needed by delivery; owned by the enable states behaviour: whether the skill, its debuff and its
    // on-hit reaction may reach the unit (the base lets everything through).
    virtual bool GetApplySkillEnableState(NPlayer* /*castPlayer*/, const NSkillData* /*skillData*/) const {
        return true;
    }
    virtual bool GetDeBuffEnableState(NPlayer* /*attPlayer*/, bool /*active*/,
                                      const std::shared_ptr<const NBuffData>& /*deBuff*/,
                                      const std::shared_ptr<NSkillInstance>& /*deSkillInst*/,
                                      bool /*immUlti*/, int /*adDamage*/, int /*apDamage*/,
                                      bool /*isReflect*/) {
        return true;
    }
    virtual bool GetOnHitEnableState(const NSkillData* /*skillData*/) const { return true; }
    // needed by projectiles; owned by the enable states behaviour: extra hits and reflections.
    virtual int GetHitCountProj(const NSkillData* /*skillData*/) const { return 0; }
    virtual bool GetReflectionProjEnableState() const { return false; }
    virtual bool GetObstacleReflectionProjEnableState(NProjectile* /*proj*/) const { return false; }
    // needed by projectiles; owned by the event forwarding behaviour.
    virtual void OnBuffNotify_OnProjectile(NProjectile* /*proj*/) {}
    // needed by delivery; owned by the buff list behaviour: the newest buff of the skill off and ended.
    virtual void RemoveBuffInstance(const NSkillData* skillData, bool buffActive);
    // needed by delivery; owned by the ability core behaviour.
    virtual bool IsAlive() const { return m_Hp > 0; }
    bool ForceTargetLock() const { return m_ForceTargetLock; }
    void SetForceTargetLock(bool lock) { m_ForceTargetLock = lock; }
    bool m_ForceTargetLock = false;

protected:
    // Whether the stats belong to a unit with a hero.
    bool HasHero() const;
    // An enemy of the game's own stages, whose stats are weakened.
    bool IsWeakenedEnemy() const;
    // The buffs of that type folded into a start value: the product of their factors (never below 0)
    // times the start value plus what they add; the excepted instances and rows are left out, and a unit
    // without a hero gets 0.
    float FoldBuffs(NBuffType buffType, const BuffList* exceptBuffInst, std::span<const int> excludedBuffs,
                    float initValue) const;
    // An integer stat's total: its base with its buffs, truncated toward zero.
    int FoldTotal(NBuffType buffType, const BuffList* exceptBuffInst, int base) const;

    std::shared_ptr<const NCardInstance> m_CardInst;
    BuffList m_BuffInstList;
    // Buffs taken off the list and still to be ended by FlushBuffInst.
    BuffList m_RemoveBuffInstList;
    bool m_ShowItemEffObj = true;
    std::shared_ptr<NBuffInstance> m_BuffTempInst;
    std::int64_t m_Hp = 1;
    int m_Mana = 1;
    std::int64_t m_ForceHpMax = 0;
    // The buff whose event hook is running, so that it does not hear its own event.
    NBuffInstance* m_CurrentBuffInst = nullptr;
};

ENG_OPERATIONS(NAbilityBase)
