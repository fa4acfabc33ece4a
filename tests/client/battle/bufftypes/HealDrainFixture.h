#pragma once

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NProjectileData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bufftypes {

// A unit whose skill hits for a set AD (another against a named target, when set), remembering the forced
// damage it was last asked to add.
class DrainHitter : public NPlayer {
    ENG_CLASS(DrainHitter, NPlayer)
public:
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int forceDamage,
                             bool /*buffCheck*/) override {
        adDamage = tarPlayer && m_HitOnTarget >= 0 ? m_HitOnTarget : m_Hit;
        apDamage = 0;
        vitalDealType = NVitalDealType::AdDamage;
        m_Forced = forceDamage;
    }
    int m_Hit = 0;
    int m_HitOnTarget = -1;
    int m_Forced = -1;
};
ENG_OPERATIONS(DrainHitter)

// The battle's ability with life and mana totals a test sets.
class DrainAbility : public NRealTurnAbility {
    ENG_CLASS(DrainAbility, NRealTurnAbility)
public:
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override { return m_LifeTotal; }
    int GetTotalManaMax(const BuffList* /*except*/) const override { return m_ManaTotal; }
    std::int64_t m_LifeTotal = 1000;
    int m_ManaTotal = 100;
};
ENG_OPERATIONS(DrainAbility)

// The battle field of the heal, damage and drain kinds: units with set life, mana and skill hits, both side
// managers, and a source skill whose projectile is a still shot the tests can count.
class HealDrainTest : public BuffKindTest {
protected:
    static constexpr int kShotRow = 901;
    static constexpr const char* kShotPath = "bundle/test/DrainShot.prefab";

    void SetUp() override {
        BuffKindTest::SetUp();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        NObjectTemplate::Register(kShotPath, "", [](eng::SceneObject& root) {
            root.SetName("DrainShot");
            auto* shot = root.AddComponent<NProjectile>();
            shot->m_StartSpeed = 0.0f;
            shot->m_SpeedMin = 0.0f;
            shot->m_SpeedMax = 0.0f;
            shot->m_LifeTime = 100.0f;
        });
        NProjectileData shot;
        shot.m_ProjectileIndex = kShotRow;
        shot.m_ProjectilePrefab = kShotPath;
        testsupport::SetTableRows(m_Data->m_ProjectileDataLoad, m_Data->m_ProjectileDataMap, {shot},
                                  &NProjectileData::m_ProjectileIndex);
        auto skillRow = std::make_shared<NSkillData>();
        skillRow->m_ProjectileDataId = kShotRow;
        m_Skill = std::make_shared<NSkillInstance>(std::move(skillRow));
        m_Skill->m_SkillLevel = 1;
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemies = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        NDeckManager::sm_Instance = m_Deck;
        NEnemyManager::sm_Instance = m_Enemies;
    }

    // A unit of that side on its side's roster, at full life and mana.
    DrainHitter* Unit(NTeamFlag team, std::int64_t life = 1000, int hit = 0) {
        auto* unit = FighterOf<DrainHitter, DrainAbility>(team);
        auto* ability = static_cast<DrainAbility*>(unit->m_Ability.Get());
        unit->m_Hit = hit;
        ability->m_LifeTotal = life;
        ability->SetHp(life);
        ability->SetMana(ability->m_ManaTotal);
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        NCardManager* side = team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies;
        side->m_PlayerList.push_back(std::move(info));
        return unit;
    }
    // A row of the kind whose banners name the kind ("Buff_Kind", "DeBuff_Kind").
    NBuffTypeData& Kind(int id, NBuffType kind, float persent = 0.0f, float value = 0.0f,
                        float condition = 0.0f) {
        NBuffTypeData& type = Row({.id = id,
                                   .type = kind,
                                   .value = value,
                                   .persent = persent,
                                   .time = 5.0f,
                                   .condition = condition});
        type.m_BuffDescNs = std::string("Buff_") + std::string(eng::EnumName(kind));
        type.m_DeBuffDescNs = std::string("DeBuff_") + std::string(eng::EnumName(kind));
        return type;
    }
    static DrainAbility& Life(NPlayer* unit) { return static_cast<DrainAbility&>(*unit->m_Ability); }

    // The row put on the carrier by the caster's skill.
    std::shared_ptr<NBuffInstance> Cast(NPlayer* carrier, int row, bool active, NPlayer* caster,
                                        NPlayer* target = nullptr) {
        return carrier->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), m_Skill,
                                                   nullptr, eng::Vector3{0.0f}, active, false);
    }

    // The shots fired so far, in the order they were fired.
    static std::vector<NProjectile*> Shots() { return eng::World::Get().FindObjectsOfType<NProjectile>(); }

    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemies = nullptr;
    std::shared_ptr<NSkillInstance> m_Skill;
};

}  // namespace bufftypes
