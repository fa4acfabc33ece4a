#pragma once

#include "client/battle/NBattleContent.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NNaviBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/client/battle/units/AiFixture.h"

#include <cmath>

namespace rtai {

// A fighting unit's stats with the fatal chance and the move speed the tests choose.
class FightAbility : public aitest::SwitchAbility {
    ENG_CLASS(FightAbility, aitest::SwitchAbility)
public:
    float GetTotalFatalChanceMax(const BuffList* /*except*/) const override { return m_Fatal; }
    float GetTotalSpeedMax(const BuffList* /*except*/) const override { return m_SpeedBase; }
    // A carried buff holds the unit in place while it lasts.
    bool GetMoveEnableState() const override { return Buffs().empty() || !m_BuffsHold; }
    bool m_BuffsHold = false;
    void OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx) override {
        m_PostSkillNotices.emplace_back(skillData ? skillData->m_SkillIndex : 0, skill_idx);
    }
    float m_Fatal = 0.0f;
    std::vector<std::pair<int, int>> m_PostSkillNotices;
};

inline constexpr float kStep = 0.1f;

// The units of the AI tests on a 40 x 40 field with its navigation mesh: each has the battle's animator
// (with "skill_Idx", "damage_Idx", "social_Idx" and "speed"), a mover, a cinema handle and the real-time AI.
// The heroes and skills are those of aitest::AiFixture, every hero of radius 0.5; every skill reaches 1.0
// and plays the animation numbered as its row.
class RealTurnAiFixture : public aitest::AiFixture {
protected:
    void SetUp() override {
        AiFixture::SetUp();
        NObjectTemplate::Register(aitest::kAiUnitPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<FightAbility>();
            auto* skills = root.AddComponent<NSkillInven>();
            NBattleContent::AddUnitParts(root, *unit, *ability, *skills);
        });
        eng::Layers::Define(NBattleContent::kGroundLayer, "Ground");
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        ground->SetLayer(NBattleContent::kGroundLayer);
        ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::testing::PlaneMesh(40, 40));
        auto* floor = ground->AddComponent<eng::BoxCollider>();
        floor->SetSize({40.0f, 1.0f, 40.0f});
        floor->SetCenter({0.0f, -0.5f, 0.0f});
        ASSERT_TRUE(eng::NavMesh::BuildFromScene({"Ground"}));
        // Units of radius 0.5 and height 2: the mover's agent takes the unit's size.
        std::vector<NCardData> heroes{*m_Data->FindCardData(1001), *m_Data->FindCardData(1002)};
        for (NCardData& hero : heroes) {
            hero.m_Radius = 0.5f;
            hero.m_Height = 2.0f;
        }
        SetCardRows(heroes);
        for (int id : {100, 101, 150, 500, 501, 502, 900, 901}) {
            Skill(id).m_AttackRage = 1.0f;
            Skill(id).m_Mecanim0 = id;
        }
        CommitSkills();
    }
    void TearDown() override {
        eng::Layers::ResetNames();
        AiFixture::TearDown();
    }

    // A unit of the hero on that side, looking along the direction, its AI ready (animators gathered, the
    // mover knows the unit).
    NPlayer* Fighter(NTeamFlag team, const eng::Vector3& at, const eng::Vector3& facing = {0, 0, 1},
                     std::uint32_t card = 1001) {
        NPlayer* unit = Spawn(team, at, card);
        unit->Owner().SetRotation(eng::Quaternion::LookRotation(facing));
        unit->m_Ai->m_Navi->BuildAi(unit);
        unit->m_Ai->InitAi();
        return unit;
    }
    // The adventure battle running with the player's hero at the origin looking that way and the enemy hero
    // at 3 along x looking back.
    void StartDuel(const eng::Vector3& mineFacing) {
        StartBattle(NGameMode::Adventure);
        m_Mine = Fighter(NTeamFlag::User, {0, 0, 0}, mineFacing);
        m_Theirs = Fighter(NTeamFlag::Enemy, {3, 0, 0}, {-1, 0, 0});
    }
    static NRealTurnAi& Rt(NPlayer* unit) { return static_cast<NRealTurnAi&>(*unit->m_Ai); }
    static FightAbility& Fight(NPlayer* unit) { return static_cast<FightAbility&>(*unit->m_Ability); }
    // Frames of the fixed step, each followed by one AI update of every listed unit.
    static void Update(std::initializer_list<NPlayer*> units, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            eng::testing::RunFrames(1, kStep);
            for (NPlayer* unit : units) {
                unit->m_Ai->UpdateAi();
            }
        }
    }
    static bool Walking(NPlayer* unit) { return unit->m_Ai->IsNavActive(); }
    static eng::Vector3 Destination(NPlayer* unit) {
        return unit->m_Ai->m_Navi->m_NavMeshAgent->Destination();
    }
    // The direction the unit is turning to look along.
    static eng::Vector3 TurningTo(NPlayer* unit) {
        return unit->m_Ai->m_CalcRotation * eng::Vectors::Forward;
    }

    NPlayer* m_Mine = nullptr;
    NPlayer* m_Theirs = nullptr;
};

}  // namespace rtai

ENG_OPERATIONS(rtai::FightAbility)
