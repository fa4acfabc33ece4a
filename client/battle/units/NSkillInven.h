#pragma once

#include "client/data/NSKillInstType.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NPlayer;
class NSkillInstance;
struct NCardData;
struct NSkillData;

// A unit's skill inventory, on the unit's own scene object: which skills the unit has, in which slot and at
// which level, and their cool-downs. It holds the hero's own slot records, so a cool-down started here is
// the one the battle screen and the hero's buffs read. A unit that turns into another hero for a while
// backs its skill set up under its own card index and takes it back when the change ends.
class NSkillInven : public eng::Component {
    ENG_CLASS(NSkillInven, eng::Component)
public:
    using SkillList = std::vector<std::shared_ptr<NSkillInstance>>;

    // One backed-up skill set of a transformed unit; its cool-downs keep running while it waits.
    class NSkillBackupInfo {
    public:
        virtual ~NSkillBackupInfo() = default;
        virtual void Update();

        int m_CardIndex = 0;
        SkillList m_BackActiveSkillInstList;
        std::shared_ptr<NSkillInstance> m_BackLeaderSkillInst;
        std::shared_ptr<NSkillInstance> m_BackUltimateSkillInst;
        std::shared_ptr<NSkillInstance> m_BackPotentialSkillInst;
    };

    // The unit; its template links it (a unit built from a bare object is linked by its first build).
    eng::Ref<NPlayer> m_Player;

    // A fresh skill instance: level 1 in the first active slot, without a skill row.
    static std::shared_ptr<NSkillInstance> CreateSkillInstance();

    void Start() override {}
    // Advances the cool-downs while the battle clock runs.
    void Update() override;

    // Takes the hero's slot records (the records themselves, not copies); every skill but the base attacks
    // starts ready.
    virtual void BuildSkill(const NCardInstance* CardInst);
    // The level the hero's server record keeps for the skill; 1 without a unit, a hero or a row.
    virtual int GetSkillLevel(const NSkillData* skillData) const;
    virtual int GetSkillLevel(int skillIndex) const;
    // The running cool-down's elapsed time and length; 0 for a skill the unit does not have.
    virtual float GetSkillProcTime(const NSkillData* skillData) const;
    virtual float GetSkillCoolTime(const NSkillData* skillData) const;
    float GetSkillProcTime(const NSkillData& skillData) const { return GetSkillProcTime(&skillData); }
    float GetSkillCoolTime(const NSkillData& skillData) const { return GetSkillCoolTime(&skillData); }
    // The unit used the skill: its cool-down for the unit starts (a skill without one changes nothing).
    virtual void OnSkill(const NSkillData* skillData);
    // Every skill but the base attacks ready again.
    virtual void ResetSkillCool();

    // The card row's base and active skills added as new records of that level, or taken out again.
    void AppendSkill(int skillLevel, const NCardData* cardData);
    void ClearSkill(const NCardData* cardData);
    // The record of the skill row, searched base attacks first; none when the unit does not have it.
    std::shared_ptr<NSkillInstance> FindSkillInst(const NSkillData* skillData) const;
    std::shared_ptr<NSkillInstance> FindSkillInst(int skillIndex) const;
    std::shared_ptr<NSkillInstance> FindSkillInst(const NSkillData& skillData) const {
        return FindSkillInst(&skillData);
    }
    // Whether the skill's cool-down still runs (by its times, whatever the cooling flag says).
    bool IsSkillCool(const NSkillData* skillData) const;
    bool IsSkillCool(const NSkillData& skillData) const { return IsSkillCool(&skillData); }
    // What the unit can cast: ultimate, successor, potential, then the active skills; passives left out.
    SkillList GetActiveSkillList() const;
    // The slot of the skill row (by row identity) among the active skills, the ultimate and the successor.
    NSKillInstType FindSkillSlot(const NSkillData* skillData) const;
    NSKillInstType FindSkillSlot(const NSkillData& skillData) const { return FindSkillSlot(&skillData); }

    // Backs up the active skills, leader, ultimate and potential under the card index; restores the newest
    // backup of that index.
    void PushSkillInst(int cardIndex);
    void RestoreSkillInst(int cardIndex);

    const SkillList& BaseSkillInstList() const { return m_BaseSkillInstList; }
    const SkillList& ActiveSkillInstList() const { return m_ActiveSkillInstList; }
    const std::shared_ptr<NSkillInstance>& LeaderSkillInst() const { return m_LeaderSkillInst; }
    const std::shared_ptr<NSkillInstance>& UltimateSkillInst() const { return m_UltimateSkillInst; }
    const std::shared_ptr<NSkillInstance>& PotentialSkillInst() const { return m_PotentialSkillInst; }
    void SetPotentialSkillInst(std::shared_ptr<NSkillInstance> skill) {
        m_PotentialSkillInst = std::move(skill);
    }
    const std::shared_ptr<NSkillInstance>& CrystalSkillInst() const { return m_CrystalSkillInst; }
    void SetCrystalSkillInst(std::shared_ptr<NSkillInstance> skill) { m_CrystalSkillInst = std::move(skill); }
    const std::shared_ptr<NSkillInstance>& SuccessorSkillInst() const { return m_SuccessorSkillInst; }
    void SetSuccessorSkillInst(std::shared_ptr<NSkillInstance> skill) {
        m_SuccessorSkillInst = std::move(skill);
    }
    // None until the first backup.
    const std::optional<std::vector<NSkillBackupInfo>>& SkillBackupInfo() const { return m_SkillBackupInfo; }

private:
    SkillList m_BaseSkillInstList;
    SkillList m_ActiveSkillInstList;
    std::shared_ptr<NSkillInstance> m_LeaderSkillInst;
    std::shared_ptr<NSkillInstance> m_UltimateSkillInst;
    std::shared_ptr<NSkillInstance> m_PotentialSkillInst;
    std::shared_ptr<NSkillInstance> m_CrystalSkillInst;
    std::shared_ptr<NSkillInstance> m_SuccessorSkillInst;
    std::optional<std::vector<NSkillBackupInfo>> m_SkillBackupInfo;
};

ENG_OPERATIONS(NSkillInven)
