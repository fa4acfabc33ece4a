/*
 * Sets up a running battle in which tests can cast skills and watch projectiles and explosions
 * reach units. SetUp registers builder functions as object templates and fills the data tables
 * with rows that point to them, so a row number leads to a prefab path and from there to a
 * builder. The arrow and blast builders read the fixture's setup structs when they run, which is
 * how a test shapes what gets spawned. Skills are added, then committed to the table, then
 * instanced. Units deal a fixed damage and record their hits, so a test can read the outcome from
 * the caster, from the HP or from the objects still alive.
 */
#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NExplosionAreaSerch.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NExplosionData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NProjectileData.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/TeamFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace delivery {

constexpr int kPlayerLayer = 9;
constexpr int kEnemyLayer = 11;
constexpr int kObstacleLayer = 13;
// Bits 9, 11 and 13, so 512 + 2048 + 8192 = 10752. Both sides are in it, so the mask alone does
// not tell friend from foe. Layer 0, the default of a blast, is outside it.
constexpr unsigned kUnitMask = (1u << kPlayerLayer) | (1u << kEnemyLayer) | (1u << kObstacleLayer);

// A unit whose every skill hit deals its fixed attack damage, and that remembers the hits it dealt.
class StrikePlayer : public NPlayer {
    ENG_CLASS(StrikePlayer, NPlayer)
public:
    // Read at every hit, so a test can change it between hits.
    int m_HitAd = 100;
    // The two lists grow together: the same index in both describes the same hit.
    std::vector<std::string> m_Hits;
    // Raw pointers that do not keep the explosions alive. Once an explosion is destroyed its entry
    // may be compared but not followed.
    std::vector<NExplosion*> m_HitExplosions;

    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* exp, int /*forceDamage*/,
                             bool /*buffCheck*/) override {
        // All three results are set here, whatever the skill row says, so the expected damage does
        // not depend on skill data.
        adDamage = m_HitAd;
        apDamage = 0;
        vitalDealType = NVitalDealType::AdDamage;
        // The entry is made when the damage is asked for, on the unit that deals it. A null target
        // is listed as "self".
        m_Hits.push_back(tarPlayer ? tarPlayer->Owner().Name() : std::string("self"));
        m_HitExplosions.push_back(exp);
    }
};

// An ability that can be told to reflect projectiles: each question is counted, and answered from a script
// of answers (the last one repeats).
class ReflectAbility : public team::StatAbility {
    ENG_CLASS(ReflectAbility, team::StatAbility)
public:
    // Must hold at least one answer: the index is capped at size() - 1, which would wrap around
    // for an empty list.
    std::vector<bool> m_Reflects{false};
    mutable int m_ReflectAsked = 0;
    bool GetReflectionProjEnableState() const override {
        // With the answers {true, false} the first question gets true, and the second and all
        // later ones get false.
        const std::size_t at =
            std::min<std::size_t>(static_cast<std::size_t>(m_ReflectAsked), m_Reflects.size() - 1);
        ++m_ReflectAsked;
        return m_Reflects[at];
    }
    // Gives the last scripted answer and is not counted, so it neither uses up an answer nor
    // changes m_ReflectAsked.
    bool GetObstacleReflectionProjEnableState(NProjectile* /*proj*/) const override {
        return m_Reflects.back();
    }
};

// The paths are the keys under which SetUp registers the templates; the table rows and MakeUnit
// use the same constants, so they cannot drift apart.
inline constexpr const char* kUnitPath = "Resources/Test/DeliveryUnit";
inline constexpr const char* kArrowPath = "bundle/test/Arrow.prefab";
inline constexpr const char* kBlastPath = "bundle/test/Blast.prefab";
inline constexpr const char* kFlashPath = "bundle/test/Flash.prefab";
constexpr int kArrowRow = 801;
constexpr int kBlastRow = 901;
constexpr int kFlashRow = 902;
// Where the skill cinematics of the tests play: an event's world position is this plus its local one.
constexpr eng::Vector3 kCinePos{10.0f, 0.0f, 0.0f};

// A unit object as the battle builds it, its hit box a trigger of 1 x 2 x 1 standing on its position.
inline void BuildUnit(eng::SceneObject& root) {
    auto* unit = root.AddComponent<StrikePlayer>();
    auto* ability = root.AddComponent<ReflectAbility>();
    auto* skills = root.AddComponent<NSkillInven>();
    auto* ai = root.AddComponent<NAiBase>();
    auto* box = root.AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1.0f, 2.0f, 1.0f});
    // Raising the centre by half the height puts the box from y 0 to y 2, with the unit's position
    // at the middle of its base.
    box->SetCenter({0.0f, 1.0f, 0.0f});
    // The components are linked by hand, in both directions for the ability and the AI, since they
    // are added here one by one.
    unit->m_Ability = ability;
    unit->m_SkillInven = skills;
    unit->m_Ai = ai;
    ability->m_Player = unit;
    ai->m_Player = unit;
}

// What an explosion or projectile template holds; tests change it before spawning.
struct BlastSetup {
    // By default the collider scale goes from 2 to 2, so the area keeps its size.
    float lifeTime = 1.0f;
    float destroyTime = 0.0f;
    int hitCount = 0;
    float delay = 0.0f;
    float duration = 0.0f;
    bool repeat = false;
    int repeatCount = 0;
    eng::Vector3 scaleFrom{2.0f, 2.0f, 2.0f};
    eng::Vector3 scaleTo{2.0f, 2.0f, 2.0f};
    float scaleDuration = 0.0f;
    int layer = 0;
    unsigned attachMask = 0;
};
struct ArrowSetup {
    // The default speed lies inside the limits of 0 to 100 that BuildArrow sets.
    int hitCount = 1;
    float speed = 10.0f;
    bool chase = false;
    float heading = 720.0f;
    float lifeTime = 3.0f;
    float destroyTime = 0.0f;
    bool returnChase = false;
    int chaseCount = 0;
    float chaseRange = 0.0f;
};

// A battle in its fight with both sides, units of the delivery template, and skill, projectile and explosion
// rows whose templates the tests shape.
class DeliveryTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        m_Skills.clear();
        m_Blast = BlastSetup{};
        m_Arrow = ArrowSetup{};
        // A fixed seed makes random draws repeat from run to run.
        eng::Random::InitState(24);
        eng::Layers::Define(kPlayerLayer, "Player");
        eng::Layers::Define(kEnemyLayer, "EnemyPlayer");
        eng::Layers::Define(kObstacleLayer, "Obstacle");
        // Set before any unit is made, as it matches the 1000 HP that MakeUnit gives. It is static
        // and outlives the test, so TearDown puts it back to 0.
        team::StatAbility::sm_LifeMax = 1000;
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NObjectTemplate::Register(kUnitPath, "", BuildUnit);
        // The builder holds the fixture and reads m_Arrow when it runs, not now. It must not run
        // once the fixture is gone.
        NObjectTemplate::Register(kArrowPath, "", [this](eng::SceneObject& root) { BuildArrow(root); });
        NObjectTemplate::Register(kBlastPath, "",
                                  [this](eng::SceneObject& root) { BuildBlast(root, m_Blast); });
        NObjectTemplate::Register(kFlashPath, "", [](eng::SceneObject& root) {
            // The flash takes the default setup, so changes to m_Blast do not reach it. The name
            // is set afterwards because BuildBlast has just called the object "Blast".
            BuildBlast(root, BlastSetup{});
            root.SetName("Flash");
        });
        NProjectileData arrow;
        arrow.m_ProjectileIndex = kArrowRow;
        arrow.m_ProjectilePrefab = kArrowPath;
        testsupport::SetTableRows(m_Data->m_ProjectileDataLoad, m_Data->m_ProjectileDataMap, {arrow},
                                  &NProjectileData::m_ProjectileIndex);
        std::vector<NExplosionData> blasts(2);
        blasts[0].m_ExplosionIndex = kBlastRow;
        blasts[0].m_ExplosionPrefab = kBlastPath;
        blasts[1].m_ExplosionIndex = kFlashRow;
        blasts[1].m_ExplosionPrefab = kFlashPath;
        testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, std::move(blasts),
                                  &NExplosionData::m_ExplosionIndex);
        m_Battle = MakeBattleWithSides(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
        m_Config = eng::SceneObject::Create("CineConfig")->AddComponent<NCineConfig>();
        m_Config->m_SpawnRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SpawnRoot"));
    }
    void TearDown() override {
        team::StatAbility::sm_LifeMax = 0;
        // The log capture starts after the base SetUp and ends before the base TearDown, so it is
        // nested inside the base fixture's lifetime.
        m_Log.reset();
        BattleTest::TearDown();
    }

    void BuildArrow(eng::SceneObject& root) {
        root.SetName("Arrow");
        auto* arrow = root.AddComponent<NProjectile>();
        arrow->m_HitCount = m_Arrow.hitCount;
        arrow->m_StartSpeed = m_Arrow.speed;
        arrow->m_SpeedMin = 0.0f;
        arrow->m_SpeedMax = 100.0f;
        arrow->m_HitMask = kUnitMask;
        arrow->m_Chase = m_Arrow.chase;
        arrow->m_HeadingDegree = m_Arrow.heading;
        arrow->m_LifeTime = m_Arrow.lifeTime;
        arrow->m_DestroyTime = m_Arrow.destroyTime;
        arrow->m_ReturnChase = m_Arrow.returnChase;
        arrow->m_ChaseCount = m_Arrow.chaseCount;
        arrow->m_ChaseRange = m_Arrow.chaseRange;
    }
    // Static, with the setup passed in, so that the blast and the flash can share it with
    // different values.
    static void BuildBlast(eng::SceneObject& root, const BlastSetup& setup) {
        root.SetName("Blast");
        root.SetLayer(setup.layer);
        auto* blast = root.AddComponent<NExplosion>();
        blast->m_LifeTime = setup.lifeTime;
        blast->m_DestroyTime = setup.destroyTime;
        blast->m_HitCount = setup.hitCount;
        blast->m_HitMask = kUnitMask;
        blast->m_AttachMask = setup.attachMask;
        auto* sphere = root.AddComponent<eng::SphereCollider>();
        sphere->SetIsTrigger(true);
        auto* area = root.AddComponent<NExplosionAreaSerch>();
        // The area needs both links: the explosion it searches for and the sphere whose size it
        // scales.
        area->m_Explosion = eng::Ref<NExplosion>(blast);
        area->m_SphereCollider = eng::Ref<eng::SphereCollider>(sphere);
        area->m_CollideDelay = setup.delay;
        area->m_CollideDuration = setup.duration;
        area->m_CollideRepeat = setup.repeat;
        area->m_CollideRepeatCount = setup.repeatCount;
        area->m_ColliderScaleFrom = setup.scaleFrom;
        area->m_ColliderScaleTo = setup.scaleTo;
        area->m_ColliderScaleDuration = setup.scaleDuration;
    }

    // A unit of the side at the spot, facing +z, with full HP, listed by its side.
    StrikePlayer* MakeUnit(const std::string& name, NTeamFlag team, const eng::Vector3& pos) {
        eng::SceneObject* object = NObjectTemplate::Find(kUnitPath)->Instantiate();
        object->SetName(name);
        // Any team other than User gets the enemy layer, and below it also joins the enemy's list.
        object->SetLayer(team == NTeamFlag::User ? kPlayerLayer : kEnemyLayer);
        object->SetPosition(pos);
        auto* unit = object->GetComponent<StrikePlayer>();
        unit->SetTeamFlag(team);
        unit->m_Ability->SetHp(1000);
        // The unit joins its side's list through this record. The lists belong to the sides made
        // in SetUp, so units can be made only after it.
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemy)
            ->m_PlayerList.push_back(record);
        return unit;
    }
    // The cast is unchecked and holds only for units built by BuildUnit.
    static ReflectAbility& Ability(NPlayer* unit) { return static_cast<ReflectAbility&>(*unit->m_Ability); }
    static std::int64_t Hp(const NPlayer* unit) { return unit->m_Ability->Hp(); }

    // A skill row that delivers by the targeting type; its projectile and explosion rows by flag.
    NSkillData& AddSkill(int id, NTargetingType targeting, NApplyType apply = NApplyType::Enemy) {
        // The returned reference points into m_Skills, and the next AddSkill may move the rows.
        // Finish one row before adding another.
        NSkillData& skill = m_Skills.emplace_back();
        skill.m_SkillIndex = id;
        skill.m_TargetingType = targeting;
        skill.m_ApplyType = apply;
        return skill;
    }
    // The rows take effect: the table holds every skill added so far.
    void CommitSkills() {
        // The whole list is handed over each time, not just the new rows. Call it after the rows
        // are filled in and before Instance looks one up.
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, m_Skills,
                                  &NSkillData::m_SkillIndex);
    }
    std::shared_ptr<NSkillInstance> Instance(int skillId) {
        return std::make_shared<NSkillInstance>(
            std::shared_ptr<const NSkillData>(m_Data->FindSkillData(skillId)));
    }
    // A cinematic of the skill with one event of type E at the local pose under it.
    template <class E>
    E* MakeEvent(int skillId, const eng::Vector3& localPos = eng::Vector3{0.0f},
                 const eng::Vector3& spot = {}) {
        eng::SceneObject* cineObject = eng::SceneObject::Create("Cine");
        // With the cinematic at (10, 0, 0), an event at the local position (0, 0, 3) stands at
        // (10, 0, 3). The spot is handed over separately and moves neither object.
        cineObject->SetPosition(kCinePos);
        auto* cine = cineObject->AddComponent<eng::CutScene>();
        cine->SetSkillIndex(skillId);
        cine->SetUserDataVec1(spot);
        eng::SceneObject* eventObject = eng::SceneObject::Create("Event", cineObject);
        eventObject->SetLocalPosition(localPos);
        return eventObject->AddComponent<E>();
    }
    static void Target(NPlayer* caster, std::vector<NPlayer*> targets) {
        // Replaces the earlier targets and keeps the given order; an empty list leaves the caster
        // without a target.
        caster->m_Ai->m_TargetList.clear();
        for (NPlayer* target : targets) {
            caster->m_Ai->m_TargetList.emplace_back(target);
        }
    }
    // The live objects of that name.
    static std::vector<eng::SceneObject*> Spawned(const std::string& name) {
        std::vector<eng::SceneObject*> found;
        eng::World::Get().ForEachObject(
            [&](eng::SceneObject& object) {
                // An object already marked for destruction can still be visited, so it is left
                // out. Names decide the match, so a unit given the name "Arrow" would be counted
                // with the arrows.
                if (object.Name() == name && !object.IsDestroying()) {
                    found.push_back(&object);
                }
            },
            true);
        return found;
    }

    std::unique_ptr<eng::testing::LogCapture> m_Log;
    NDataManager* m_Data = nullptr;
    NGameManager* m_Battle = nullptr;
    NCineConfig* m_Config = nullptr;
    std::vector<NSkillData> m_Skills;
    BlastSetup m_Blast;
    ArrowSetup m_Arrow;
};

}  // namespace delivery

// Used at global scope, after the namespace has closed, hence the full names.
ENG_OPERATIONS(delivery::StrikePlayer)
ENG_OPERATIONS(delivery::ReflectAbility)
