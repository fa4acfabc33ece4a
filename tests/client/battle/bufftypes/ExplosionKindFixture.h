#pragma once

#include "client/battle/units/NExplosion.h"
#include "client/data/NExplosionData.h"
#include "client/gui/NAttachParent.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bufftypes {

// A unit whose every skill hit is the AD and AP a test sets; it remembers whom each hit was against and
// whether the buff check was on.
class HitUnit : public NPlayer {
    ENG_CLASS(HitUnit, NPlayer)
public:
    struct Asked {
        NPlayer* target = nullptr;
        bool buffCheck = false;
    };
    int m_HitAd = 100;
    int m_HitAp = 20;
    std::vector<Asked> m_Asked;

    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int /*forceDamage*/,
                             bool buffCheck) override {
        adDamage = m_HitAd;
        apDamage = m_HitAp;
        vitalDealType = NVitalDealType::AdDamage;
        m_Asked.push_back({tarPlayer, buffCheck});
    }
};

// The battle's ability with a total AP a test sets.
class ApAbility : public NRealTurnAbility {
    ENG_CLASS(ApAbility, NRealTurnAbility)
public:
    int m_Ap = 0;
    int GetTotalApMax(const BuffList* /*exceptBuffInst*/) const override { return m_Ap; }
};

// An explosion row whose template stands long and hits nothing (the tests look at how it was placed), and an
// act effect under a string key.
inline void StandingBlastRows(NDataManager& data, int blastRow, int actKey) {
    static constexpr const char* kBlastPath = "bundle/test/KindBlast.prefab";
    static constexpr const char* kActPath = "bundle/test/KindAct.prefab";
    NObjectTemplate::Register(kBlastPath, "", [](eng::SceneObject& root) {
        root.SetName("Blast");
        auto* blast = root.AddComponent<NExplosion>();
        blast->m_LifeTime = 60.0f;
        blast->m_HitMask = 0;
        blast->m_AttachParent = eng::Ref<NAttachParent>(root.AddComponent<NAttachParent>());
    });
    NObjectTemplate::Register(kActPath, "", [](eng::SceneObject& root) { root.SetName("Act"); });
    NExplosionData blast;
    blast.m_ExplosionIndex = blastRow;
    blast.m_ExplosionPrefab = kBlastPath;
    testsupport::SetTableRows(data.m_ExplosionDataLoad, data.m_ExplosionDataMap, {blast},
                              &NExplosionData::m_ExplosionIndex);
    data.m_StringDataMap.Insert(actKey, std::make_shared<std::string>(kActPath));
    data.m_StringDataLoad = true;
}

// The explosions standing now, in the order they were made.
inline std::vector<NExplosion*> StandingBlasts() {
    std::vector<NExplosion*> found;
    eng::World::Get().ForEachObject(
        [&](eng::SceneObject& object) {
            if (auto* blast = object.GetComponent<NExplosion>(); blast && !object.IsDestroying()) {
                found.push_back(blast);
            }
        },
        true);
    return found;
}

// The kind field with an explosion row every kind's type row names, an act effect, and units whose hits
// and AP the tests set.
class ExplosionKindTest : public BuffKindTest {
protected:
    static constexpr int kBlastRow = 951;
    static constexpr int kActKey = 952;

    void SetUp() override {
        BuffKindTest::SetUp();
        StandingBlastRows(*m_Data, kBlastRow, kActKey);
    }

    // A row of the kind whose type row names the explosion and the act effect, with its banner texts.
    NBuffTypeData& Kind(int id, NBuffType kind, float value = 0.0f, float persent = 0.0f) {
        NBuffTypeData& type = Row(
            {.id = id, .type = kind, .value = value, .persent = persent, .time = 10.0f, .actTime = 10.0f});
        type.m_ExpDataId = kBlastRow;
        type.m_ActBuffPath = kActKey;
        type.m_BuffDescNs = "Buff";
        type.m_DeBuffDescNs = "DeBuff";
        return type;
    }

    // Rows 1, 2, ... of the cases' kinds in their order, with the value, in the tables.
    template <class Case, std::size_t N>
    void KindRows(const Case (&cases)[N], float value = 0.0f) {
        int row = 1;
        for (const Case& c : cases) {
            Kind(row++, c.kind, value);
        }
        Commit();
    }

    // A unit of the side at the spot, facing the given yaw.
    HitUnit* Unit(NTeamFlag team, const eng::Vector3& pos = eng::Vector3{0.0f}, float yaw = 0.0f) {
        HitUnit* unit = FighterOf<HitUnit, ApAbility>(team);
        unit->Owner().SetPosition(pos);
        unit->Owner().SetEulerAngles(eng::Vector3{0.0f, yaw, 0.0f});
        return unit;
    }
    static ApAbility& Ap(NPlayer* unit) { return static_cast<ApAbility&>(*unit->m_Ability); }

    // The row added to the unit from the caster, given at the spot.
    std::shared_ptr<NBuffInstance> AddAt(NPlayer* unit, int row, bool active, NPlayer* caster,
                                         const eng::Vector3& pos, NPlayer* target = nullptr) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), nullptr, nullptr,
                                                pos, active, false);
    }

    static std::vector<NExplosion*> Blasts() { return StandingBlasts(); }
    static NExplosion* Kept(const std::shared_ptr<NBuffInstance>& buff) {
        eng::SceneObject* kept = buff->m_InitExplosion.Get();
        return kept ? kept->GetComponent<NExplosion>() : nullptr;
    }
    static eng::SceneObject* Followed(const NExplosion* blast) {
        return blast && blast->m_AttachParent ? blast->m_AttachParent->m_AttachObj.Get() : nullptr;
    }
};

}  // namespace bufftypes

ENG_OPERATIONS(bufftypes::HitUnit)
ENG_OPERATIONS(bufftypes::ApAbility)
