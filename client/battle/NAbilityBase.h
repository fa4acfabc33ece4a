#pragma once

#include "client/data/NBuffType.h"
#include "client/data/NJobType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <span>
#include <vector>

class NBuffInstance;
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

    // The carried buffs, newest first.
    const BuffList& BuffInstList() const { return m_BuffInstList; }
    void SetBuffInstList(BuffList buffs) { m_BuffInstList = std::move(buffs); }

protected:
    // Whether the stats belong to a unit with a hero.
    bool HasHero() const;

    BuffList m_BuffInstList;
    std::shared_ptr<NBuffInstance> m_BuffTempInst;
    // The buff whose event hook is running, so that it does not hear its own event.
    NBuffInstance* m_CurrentBuffInst = nullptr;
};

ENG_OPERATIONS(NAbilityBase)
