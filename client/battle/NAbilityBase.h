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

    // Makes the scratch instance that buffs beginning and ending at once share.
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

    // The maxima with every buff but the excepted ones (null for none).
    virtual std::int64_t GetTotalLifeMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalManaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalAdMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalApMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalArmorMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetTotalResistMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetAbilityLevel() const;

    // Rebuilds the stats from the hero: every buff cleared, then equipment, formation and account buffs,
    // leader, account, guild and costume skills, monster markers and passive self-buffs.
    virtual void BuildAbility(const NCardInstance* CardInst);
    // Builds the stats from another unit's ability.
    virtual void BuildAbility(const NAbilityBase& ability);

    // Buff removal. Ending a buff may kill units, so callers walk a copy of their unit list.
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

    virtual void ProcessTurn() {}
    virtual void OnBuffNotify_BattleBegin();
    virtual void OnBuffNotify_BattleEnd();

    // The carried buffs, newest first.
    const BuffList& BuffInstList() const { return m_BuffInstList; }
    void SetBuffInstList(BuffList buffs) { m_BuffInstList = std::move(buffs); }

protected:
    // Whether the stats belong to a unit with a hero.
    bool HasHero() const;

    BuffList m_BuffInstList;
    // Buffs taken off the list and still to be ended by FlushBuffInst.
    BuffList m_RemoveBuffInstList;
    std::shared_ptr<NBuffInstance> m_BuffTempInst;
    std::int64_t m_Hp = 0;
    int m_Mana = 0;
    std::int64_t m_ForceHpMax = 0;
    // The buff whose event hook is running, so that it does not hear its own event.
    NBuffInstance* m_CurrentBuffInst = nullptr;
};

ENG_OPERATIONS(NAbilityBase)
