// How a battle buff ends: the kind's own end step undoes what its begin set on the carrier or re-applies its
// row, and then the common end steps retire the start effects, the line and the model-loading task.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using buffs::BuffRow;

class BuffEndTest : public bufftypes::BuffKindTest {};

// A caster whose skill hits for 100.
class HundredHitter : public NPlayer {
    ENG_CLASS(HundredHitter, NPlayer)
public:
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* /*tarPlayer*/,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int /*forceDamage*/,
                             bool /*buffCheck*/) override {
        adDamage = 100;
        apDamage = 0;
        vitalDealType = NVitalDealType::AdDamage;
    }
};

TEST_F(BuffEndTest, ReleasesUndoThePoseForTheFormsThatSetIt) {
    struct Case {
        NBuffType kind;
        bool active;
        bool released;
    };
    const Case cases[] = {
        {NBuffType::Stun, false, true},         {NBuffType::Sleep, true, true},
        {NBuffType::AwStun, true, true},        {NBuffType::AwStun, false, false},
        {NBuffType::HuntingTrap, false, false}, {NBuffType::Strength, true, false},
    };
    int id = 10;
    for (const Case& c : cases) {
        Row({.id = ++id, .type = c.kind, .time = 5.0f});
    }
    Commit();
    id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active" : " plain"));
        NPlayer* carrier = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, c.active, carrier);
        ASSERT_TRUE(buff);
        carrier->m_Ai->AniState_Stun(true);
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ai->AniStun(), !c.released);
    }
}

// The shape kinds scale the carrier from its card's own scale: the end puts back the scale the begin saw,
// not a scale of 1.
TEST_F(BuffEndTest, ShapeChangesRestoreTheSavedScale) {
    struct Case {
        NBuffType kind;
        bool active;
        bool restored;
    };
    const Case cases[] = {
        {NBuffType::MakeChild, false, true},
        {NBuffType::MakeChild, true, true},
        {NBuffType::Giant, false, true},
        {NBuffType::Giant, true, false},
    };
    Row({.id = 21, .type = NBuffType::MakeChild, .time = 5.0f});
    Row({.id = 22, .type = NBuffType::Giant, .time = 5.0f});
    Commit();
    const eng::Vector3 cardScale{1.5f, 1.5f, 1.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active" : " plain"));
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->Owner().SetLocalScale(cardScale);
        const std::shared_ptr<NBuffInstance> buff =
            Add(carrier, c.kind == NBuffType::MakeChild ? 21 : 22, c.active, carrier);
        ASSERT_TRUE(buff);
        Real(buff).m_SavedScale = cardScale;
        carrier->Owner().SetLocalScale(cardScale * 0.2f);
        buff->EndBuff();
        const eng::Vector3 expected = c.restored ? cardScale : cardScale * 0.2f;
        EXPECT_FLOAT_EQ(carrier->Owner().LocalScale().x, expected.x);
        EXPECT_FLOAT_EQ(carrier->Owner().LocalScale().z, expected.z);
    }
    // Without a saved scale the carrier returns to its normal size.
    NPlayer* carrier = Fighter(NTeamFlag::User);
    carrier->Owner().SetLocalScale(eng::Vector3{0.2f});
    const std::shared_ptr<NBuffInstance> unsaved = Add(carrier, 21, false, carrier);
    Real(unsaved).m_SavedScale.reset();
    unsaved->EndBuff();
    EXPECT_FLOAT_EQ(carrier->Owner().LocalScale().y, 1.0f);
}

TEST_F(BuffEndTest, AnInactiveSteelWillStartsItsActiveFormWithItsValue) {
    Row({.id = 31, .type = NBuffType::SteelWill, .time = 5.0f});
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> plain = Add(carrier, 31, false, carrier);
    ASSERT_TRUE(plain);
    plain->m_BuffValue = 250.0f;
    carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{plain});
    plain->EndBuff();
    const std::shared_ptr<NBuffInstance> active =
        carrier->m_Ability->FindBuffInst(NBuffType::SteelWill, true);
    ASSERT_TRUE(active);
    EXPECT_FLOAT_EQ(active->m_BuffValue, 250.0f);
    EXPECT_EQ(active->CastPlayer(), carrier);
    // The active form ending starts nothing more.
    carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{active});
    active->EndBuff();
    EXPECT_FALSE(carrier->m_Ability->FindBuffInst(NBuffType::SteelWill, true));
}

TEST_F(BuffEndTest, TimeMachineBringsBackOnlyWhatIsHigher) {
    Row({.id = 41, .type = NBuffType::TimeMachine, .time = 5.0f});
    Commit();
    struct Case {
        std::int64_t hpNow;
        std::int64_t saved;
        std::int64_t hpAfter;
    };
    // Life above 2^24 is kept to the unit: a recording in float would have lost it.
    const Case cases[] = {{500, 300, 500}, {300, 800, 800}, {100, 5000000001, 5000000001}};
    for (const Case& c : cases) {
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->m_Ability->SetForceHpMax(10000000000);
        carrier->m_Ability->SetHp(c.hpNow);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 41, true, carrier);
        ASSERT_TRUE(buff);
        Real(buff).m_RecordedHp = c.saved;
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter) << c.hpNow << " then " << c.saved;
    }
}

TEST_F(BuffEndTest, TransfusionHealsWhatItStoredOnlyWhileTheCarrierStands) {
    Row({.id = 61, .type = NBuffType::Transfusion, .value = 100.0f, .persent = 50.0f, .time = 5.0f});
    Commit();
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing ? "standing" : "fallen");
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->m_Ability->SetForceHpMax(1000);
        carrier->m_Ability->SetHp(100);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 61, false, carrier);
        ASSERT_TRUE(buff);
        buff->m_BuffValue1 = 201.0f;
        if (!standing) {
            carrier->m_PlayerState = NPlayer::NPlayerState::Disable;
        }
        buff->EndBuff();
        // 100 + 201 x 50 % = 200.5, rounded down.
        EXPECT_EQ(carrier->m_Ability->Hp(), standing ? 300 : 100);
    }
}

// The end takes back what the begin added, as added: amplifications end as they were, and a take-back
// past the 16-bit end stops there.
TEST_F(BuffEndTest, SacredEquipmentTakesBackExactlyWhatItAdded) {
    Row({.id = 71, .type = NBuffType::SacredEquipment, .persent = 37.0f, .time = 5.0f});
    Commit();
    struct Case {
        std::int16_t atEnd;  // the amplification when the buff ends
        std::int16_t added;  // what the begin added
        std::int16_t after;
    };
    const Case cases[] = {{70, 20, 50}, {-32760, 100, -32768}};
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 71, true, carrier);
    ASSERT_TRUE(buff);
    std::vector<std::shared_ptr<NItemInstance>> items;
    for (const Case& c : cases) {
        auto info = std::make_shared<NItemInfo>();
        info->item_rand_amp = c.atEnd;
        items.push_back(std::make_shared<NItemInstance>(info));
        Real(buff).m_AddedItemAmps.push_back({items.back(), c.added});
    }
    buff->EndBuff();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->BaseInfo().item_rand_amp, cases[i].after) << i;
    }
    EXPECT_TRUE(Real(buff).m_AddedItemAmps.empty());
}

// A transformed hero gets its own card row back on a battle copy of its card, its good buffs back and its
// common end; without its own row it keeps the borrowed row but is restored all the same.
TEST_F(BuffEndTest, ATransformationEndsBackOnTheHerosOwnRowAndAlwaysRunsTheCommonEnd) {
    Row({.id = 81, .type = NBuffType::SaberTiger, .time = 5.0f});
    Row({.id = 82, .type = NBuffType::AD, .time = 5.0f});
    Commit();
    NCardData tiger;
    tiger.m_CardIndex = 4200;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap,
                              std::vector<NCardData>{*m_Data->FindCardData(static_cast<int>(kCard)), tiger},
                              &NCardData::m_CardIndex);
    struct Case {
        const char* what;
        float ownRow;
        int rowAfter;
    };
    const Case cases[] = {{"own row found", static_cast<float>(kCard), static_cast<int>(kCard)},
                          {"own row missing", 9999.0f, 4200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* unit = Fighter(NTeamFlag::User);
        auto borrowed = std::make_shared<NCardInstance>(*unit->CardInst());
        borrowed->SetCardData(m_Data->FindCardData(4200));
        unit->SetCardInst(borrowed);
        const std::shared_ptr<NBuffInstance> good = Add(unit, 82, false, unit);
        const std::shared_ptr<NBuffInstance> buff = Add(unit, 81, true, unit);
        ASSERT_TRUE(good);
        ASSERT_TRUE(buff);
        buff->m_BuffValue = 4200.0f;
        buff->m_BuffValue1 = c.ownRow;
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TigerFx"));
        unit->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
        buff->EndBuff();
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, c.rowAfter);
        EXPECT_EQ(borrowed->CardData()->m_CardIndex, 4200) << "the card held before is never changed";
        EXPECT_FALSE(buff->m_InitEffect) << "the common end ran";
        ASSERT_EQ(unit->m_Ability->BuffInstList().size(), 1u) << "the good buff is back";
        EXPECT_EQ(unit->m_Ability->BuffInstList()[0], good);
    }
}

TEST_F(BuffEndTest, AnEnergyChargeStoresItsCastersHitForTheSecondsChargedButOneAndAtLeastOne) {
    Row({.id = 91, .type = NBuffType::EnergyCharge, .time = 5.0f});
    Commit();
    auto* caster = eng::SceneObject::Create("Caster")->AddComponent<HundredHitter>();
    caster->SetTeamFlag(NTeamFlag::Enemy);
    struct Case {
        float charged;
        float stored;
    };
    const Case cases[] = {{0.5f, 100.0f}, {1.5f, 100.0f}, {3.0f, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charged);
        NPlayer* carrier = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> charging = Add(carrier, 91, false, caster);
        ASSERT_TRUE(charging);
        charging->SetProcTimeSec(c.charged);
        carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{charging});
        charging->EndBuff();
        const std::shared_ptr<NBuffInstance> stored =
            carrier->m_Ability->FindBuffInst(NBuffType::EnergyCharge, true);
        ASSERT_TRUE(stored);
        EXPECT_FLOAT_EQ(stored->m_BuffValue1, c.stored);
    }
}

// The first fate hits the carrier for the target's whole life; a life past 2^31 is a hit held at the
// largest AP part, never one that wraps negative and heals.
TEST_F(BuffEndTest, TheFateOfTheTargetsLifeHitsForAtMostTheLargestPart) {
    Row({.id = 51, .type = NBuffType::SkeinOfProphecy, .time = 5.0f});
    Commit();
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    struct Case {
        std::int64_t targetHp;
        std::int64_t hit;
    };
    const Case cases[] = {{1200, 1200}, {3000000000, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetHp);
        NPlayer* carrier = Fighter(NTeamFlag::User);
        NPlayer* caster = Fighter(NTeamFlag::Enemy);
        NPlayer* target = Fighter(NTeamFlag::User);
        for (NPlayer* unit : {carrier, target}) {
            unit->m_Ability->SetForceHpMax(10000000000);
        }
        carrier->m_Ability->SetHp(10000000000);
        target->m_Ability->SetHp(c.targetHp);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 51, false, caster, target);
        ASSERT_TRUE(buff);
        eng::SceneObject* effect = eng::SceneObject::Create("Skein");
        effect->AddComponent<NBuffSkeinOfProphecy>()->m_PickUpIndex = 0;
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(effect);
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ability->Hp(), 10000000000 - c.hit);
    }
}

// JordanRiver's parting hit on its carrier is the carrier's own hit held between 0 and the buff's max: a
// max below 0 deals nothing, never a hit of minus the max that heals.
TEST_F(BuffEndTest, JordanRiversPartingHitIsHeldBetweenNothingAndTheMax) {
    struct Case {
        float max;
        std::int64_t hpAfter;
    };
    const Case cases[] = {{40.0f, 460}, {500.0f, 400}, {-5.0f, 500}};
    int id = 100;
    for (const Case& c : cases) {
        Row({.id = ++id, .type = NBuffType::JordanRiver, .persent = 10.0f, .time = 5.0f}).m_BuffMaxValue =
            c.max;
    }
    Commit();
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        auto* carrier = Fighter<HundredHitter>(NTeamFlag::User);
        carrier->m_Ability->SetForceHpMax(1000);
        carrier->m_Ability->SetHp(500);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, true, carrier);
        ASSERT_TRUE(buff);
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter);
    }
}

}  // namespace

ENG_OPERATIONS(HundredHitter)
