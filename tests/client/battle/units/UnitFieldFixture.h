#pragma once

#include "client/battle/NBattleContent.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <vector>

namespace unitfield {

// The skills of hero 1001 in these tests: a base attack that cools down for 2 s (501), the critical attack
// (506), active skills 502 to 505 and 507 (10 s, 5% off per level above 1, 100 mana), the ultimate 503
// (20 s) and the leader skill 508. Its base attacks come every second.
enum SkillRow : int {
    kBase = 501,
    kActive = 502,
    kUltimate = 503,
    kActive2 = 504,
    kActive3 = 505,
    kCritical = 506,
    kActive5 = 507,
    kLeader = 508,
    kActive4 = 509,
};

inline NSkillData Skill(int index, NSkillType type, float coolTime, float coolFactor = 0.0f,
                        int spendMp = 0) {
    NSkillData row;
    row.m_SkillIndex = index;
    row.m_SkillType = type;
    row.m_CoolTime = coolTime;
    row.m_CoolFactor = coolFactor;
    row.m_SpendMp = spendMp;
    return row;
}

inline void SetSkillRows(NDataManager& data) {
    testsupport::SetUnitRows(data);
    testsupport::SetTableRows(
        data.m_SkillDataLoad, data.m_SkillDataMap,
        {Skill(kBase, NSkillType::Base, 2.0f), Skill(kActive, NSkillType::Use, 10.0f, 5.0f, 100),
         Skill(kUltimate, NSkillType::Use, 20.0f), Skill(kActive2, NSkillType::Use, 10.0f),
         Skill(kActive3, NSkillType::Use, 10.0f), Skill(kCritical, NSkillType::Base, 0.0f),
         Skill(kActive5, NSkillType::Use, 10.0f), Skill(kLeader, NSkillType::Passive, 0.0f),
         Skill(kActive4, NSkillType::Use, 10.0f)},
        &NSkillData::m_SkillIndex);
    NCardData card = *data.FindCardData(1001);
    card.m_BaseSkillDataId0 = kBase;
    card.m_CriticalSkillDataId = kCritical;
    card.m_ActiveSkillDataId0 = kActive;
    card.m_ActiveSkillDataId1 = kActive2;
    card.m_ActiveSkillDataId2 = kActive3;
    card.m_ActiveSkillDataId3 = kActive4;
    card.m_ActiveSkillDataId4 = kActive5;
    card.m_UltimateSkillDataId = kUltimate;
    card.m_LeaderSkillDataId = kLeader;
    testsupport::SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, {card}, &NCardData::m_CardIndex);
    NAbilityData stats = *data.FindAbilityData(11);
    stats.m_InitAttackSec = 1.0f;
    testsupport::SetTableRows(data.m_AbilityDataLoad, data.m_AbilityDataMap, {stats},
                              &NAbilityData::m_AbilityIndex);
}

// A 20 x 20 field with its ground collider and navigation mesh, the unit template, and hero 1001 with its
// skills.
class UnitFieldTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        NBattleContent::Register();
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        ground->SetLayer(NBattleContent::kGroundLayer);
        ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::testing::PlaneMesh(20, 20));
        auto* floor = ground->AddComponent<eng::BoxCollider>();
        floor->SetSize({20.0f, 1.0f, 20.0f});
        floor->SetCenter({0.0f, -0.5f, 0.0f});
        ASSERT_TRUE(eng::NavMesh::BuildFromScene({"Ground"}));
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        SetSkillRows(*m_Data);
    }
    void TearDown() override {
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }

    // A unit from the battle's unit template, built from the hero (a fresh hero 1001 by default) and standing
    // at the point.
    static NPlayer* MakeUnit(const eng::Vector3& at, NTeamFlag team = NTeamFlag::User,
                             std::shared_ptr<NCardInstance> hero = nullptr) {
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        object->SetPosition(at);
        NPlayer* unit = object->GetComponent<NPlayer>();
        unit->SetTeamFlag(team);
        // The sample heroes have no model of their own: the unit gets a bare one.
        NObjectTemplate::Register("Resources/Test/FieldUnitModel.prefab", "", [](eng::SceneObject&) {});
        auto model = std::make_shared<const NObjectTemplate>(
            *NObjectTemplate::Find("Resources/Test/FieldUnitModel.prefab"));
        unit->BuildPlayer(hero ? std::move(hero) : std::make_shared<NCardInstance>(1001),
                          team == NTeamFlag::Enemy, model, false);
        return unit;
    }

    NDataManager* m_Data = nullptr;
};

}  // namespace unitfield
