#pragma once

#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "engine/anim/Animator.h"

#include <memory>

namespace bufftypes {

// The field of the control kinds: both side managers with rosters, units with an animator so that their
// animation speed shows, and skills whose poses a buff can strike.
class ControlTest : public BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemies = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        NDeckManager::sm_Instance = m_Deck;
        NEnemyManager::sm_Instance = m_Enemies;
    }

    // A row of the kind whose type row names its banner texts "Buff" and "DeBuff".
    void KindRow(int id, NBuffType kind, float value = 0.0f, float persent = 0.0f, float time = 5.0f) {
        NBuffTypeData& type =
            Row({.id = id, .type = kind, .value = value, .persent = persent, .time = time, .actTime = time});
        type.m_BuffDescNs = "Buff";
        type.m_DeBuffDescNs = "DeBuff";
    }

    // A fighter listed on its side's roster, with an animator so that its animation speed shows.
    NPlayer* Listed(NTeamFlag team, const eng::Vector3& pos = eng::Vector3{0.0f}) {
        NPlayer* unit = Fighter(team);
        unit->SetPosition(pos);
        eng::SceneObject* model = eng::SceneObject::Create("Model");
        model->SetParent(&unit->Owner());
        unit->m_Ai->m_Animators.emplace_back(model->AddComponent<eng::Animator>());
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(record);
        return unit;
    }

    // The skill a buff came from, its poses 7, 8 and 9.
    static std::shared_ptr<NSkillInstance> PosedSkill() {
        auto row = std::make_shared<NSkillData>();
        row->m_Mecanim0 = 7;
        row->m_Mecanim1 = 8;
        row->m_Mecanim2 = 9;
        return std::make_shared<NSkillInstance>(row);
    }

    std::shared_ptr<NBuffInstance> AddFrom(NPlayer* unit, int row, bool active, NPlayer* caster,
                                           NPlayer* target, std::shared_ptr<NSkillInstance> skill) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), std::move(skill),
                                                nullptr, eng::Vector3{0.0f}, active, false);
    }

    static std::shared_ptr<NBuffInstance> Carried(NPlayer* unit, NBuffType kind) {
        for (const std::shared_ptr<NBuffInstance>& buff : unit->m_Ability->BuffInstList()) {
            if (buff->GetBuffType() == kind) {
                return buff;
            }
        }
        return nullptr;
    }

    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemies = nullptr;
};

}  // namespace bufftypes
