#pragma once

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/model/NSkillInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/core/Random.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/support/BattleAttempt.h"

#include <string>
#include <utility>
#include <vector>

namespace aitest {

// A unit's stats with switches for what its buffs would decide: whether it may act, use skills or attack.
class SwitchAbility : public team::StatAbility {
    ENG_CLASS(SwitchAbility, team::StatAbility)
public:
    bool GetEnableState(NBuffType /*type*/) const override { return m_Enabled; }
    bool GetSkillEnableState() const override { return m_SkillEnabled; }
    bool GetBaseEnableState() const override { return m_BaseEnabled; }
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Ap; }
    int GetTotalArmorMax(const BuffList* /*except*/) const override { return m_Armor; }
    float GetTotalAttSecMax(const BuffList* /*except*/) const override { return m_AttSec; }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return 1000; }
    float GetSpeedMax() const override { return m_SpeedBase; }
    float GetTotalSightRate(const BuffList* /*except*/) const override { return m_SightRate; }
    float GetTotalSearchRange(const BuffList* /*except*/) const override { return m_SearchRange; }
    void OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx) override {
        m_SkillNotices.emplace_back(skillData ? skillData->m_SkillIndex : 0, skill_idx);
    }

    bool m_Enabled = true;
    bool m_SkillEnabled = true;
    bool m_BaseEnabled = true;
    int m_Ad = 0;
    int m_Ap = 0;
    int m_Armor = 0;
    float m_AttSec = 1.0f;
    float m_SpeedBase = 300.0f;
    float m_SightRate = 1.0f;
    float m_SearchRange = 0.0f;
    // The skills its buffs heard of: the row's index and the index passed with it.
    std::vector<std::pair<int, int>> m_SkillNotices;
};

ENG_OPERATIONS(SwitchAbility)

// A battle manager that remembers what was put in its turn queue and runs no frame of its own.
class QueueBattle : public NGameManager {
    ENG_CLASS(QueueBattle, NGameManager)
public:
    void Update() override {}
    void AddTurnQueue(NPlayer* queuePlayer, const NSkillData* skillData) override {
        m_Queue.emplace_back(queuePlayer, skillData ? skillData->m_SkillIndex : 0);
    }
    std::vector<std::pair<NPlayer*, int>> m_Queue;
};

ENG_OPERATIONS(QueueBattle)

// Sides that only hold their rosters.
class IdleDeck : public NDeckManager {
    ENG_CLASS(IdleDeck, NDeckManager)
public:
    void Update() override {}
};
ENG_OPERATIONS(IdleDeck)

class IdleEnemies : public NEnemyManager {
    ENG_CLASS(IdleEnemies, NEnemyManager)
public:
    void Update() override {}
};
ENG_OPERATIONS(IdleEnemies)

inline constexpr const char* kAiUnitPath = "Resources/Test/AiUnit";

// Hero 1001 of group 41 (grade 5) has the base skills 100 and 101, the critical skill 150, the active
// skills 500 and 501 and the ultimate 900; hero 1002 (group 42, grade 3) has only the ultimate 901 and
// the active skill 502. Every skill is a close-range enemy skill unless a test changes its row.
class AiFixture : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        eng::Random::InitState(2024);
        NObjectTemplate::Register(kAiUnitPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<SwitchAbility>();
            auto* skills = root.AddComponent<NSkillInven>();
            auto* ai = root.AddComponent<NBattleBehaviourAi>();
            unit->m_Ability = ability;
            unit->m_SkillInven = skills;
            unit->m_Ai = ai;
            ability->m_Player = unit;
            ai->m_Player = unit;
        });
        NCardData hero;
        hero.m_CardIndex = 1001;
        hero.m_CardGroup = 41;
        hero.m_InitGrade = 5;
        hero.m_BaseSkillDataId0 = 100;
        hero.m_BaseSkillDataId1 = 101;
        hero.m_CriticalSkillDataId = 150;
        hero.m_ActiveSkillDataId0 = 500;
        hero.m_ActiveSkillDataId1 = 501;
        hero.m_UltimateSkillDataId = 900;
        NCardData low;
        low.m_CardIndex = 1002;
        low.m_CardGroup = 42;
        low.m_InitGrade = 3;
        low.m_ActiveSkillDataId0 = 502;
        low.m_UltimateSkillDataId = 901;
        SetCardRows({hero, low});
        m_Skills.clear();
        for (int id : {100, 101, 150}) {
            Skill(id).m_SkillType = NSkillType::Base;
        }
        for (int id : {500, 501, 502, 900, 901}) {
            Skill(id).m_SkillPriority = id >= 900 ? 3 : 1;
        }
        CommitSkills();
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<IdleDeck>();
        m_Enemy = eng::SceneObject::Create("Enemy")->AddComponent<IdleEnemies>();
    }

    // The row of that skill as the tables will hold it (a close enemy skill by default); CommitSkills
    // stores every row made so far.
    NSkillData& Skill(int id) {
        for (NSkillData& row : m_Skills) {
            if (row.m_SkillIndex == id) {
                return row;
            }
        }
        NSkillData& row = m_Skills.emplace_back();
        row.m_SkillIndex = id;
        row.m_ApplyType = NApplyType::Enemy;
        row.m_TargetingType = NTargetingType::Melee;
        row.m_AutoSkillFlag = NAutoSkillFlag::AS_Close;
        return row;
    }
    void CommitSkills() { SetSkillRows(m_Skills); }
    std::shared_ptr<const NSkillData> Row(int id) const { return m_Data->FindSkillData(id); }
    // The unit's record of the skill starts a cool-down of that length, as if just used.
    static void StartCoolDown(NPlayer* unit, const NSkillData& skill, float seconds) {
        const std::shared_ptr<NSkillInstance> record = unit->m_SkillInven->FindSkillInst(skill);
        ASSERT_NE(record, nullptr) << "the unit has no record of skill " << skill.m_SkillIndex;
        record->m_Cooling = true;
        record->m_CoolTime = seconds;
        record->m_CoolProcTime = 0.0f;
    }

    // A unit of that hero on that side at the point, alive with that HP out of 1000.
    NPlayer* Spawn(NTeamFlag team, const eng::Vector3& at, std::uint32_t card = 1001,
                   std::int64_t hp = 1000) {
        NPlayer* unit = NObjectTemplate::Find(kAiUnitPath)->Instantiate()->GetComponent<NPlayer>();
        unit->SetCardInst(team::Hero(++m_Seq, card));
        unit->SetTeamFlag(team);
        unit->Owner().SetPosition(at);
        unit->m_SkillInven->BuildSkill(unit->CardInst());
        unit->m_Ability->SetForceHpMax(1000);
        unit->m_Ability->SetHp(hp);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        (team == NTeamFlag::Enemy ? static_cast<NCardManager*>(m_Enemy) : m_Deck)
            ->m_PlayerList.push_back(record);
        return unit;
    }
    // A battle manager of that mode, its fight running.
    QueueBattle* StartBattle(NGameMode mode) {
        testsupport::SetTriedMode(mode);
        if (!m_Battle) {
            m_Battle = eng::SceneObject::Create("Battle")->AddComponent<QueueBattle>();
        }
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        return m_Battle;
    }
    static NBattleBehaviourAi& Ai(NPlayer* unit) { return static_cast<NBattleBehaviourAi&>(*unit->m_Ai); }
    static SwitchAbility& Abl(NPlayer* unit) { return static_cast<SwitchAbility&>(*unit->m_Ability); }

    std::vector<NSkillData> m_Skills;
    IdleDeck* m_Deck = nullptr;
    IdleEnemies* m_Enemy = nullptr;
    QueueBattle* m_Battle = nullptr;
    std::uint64_t m_Seq = 0;
};

}  // namespace aitest
