// How a battle buff ends: the kind's own end step undoes what its begin set on the carrier or re-applies its
// row, and then the common end steps retire the start effects, the line and the model-loading task.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using buffs::BuffRow;

// Ends buffs and checks what is left on the carrier, its caster and the units around it. A typical
// test registers and commits rows, adds a buff, overwrites what its begin stored so that the
// expected result is unmistakable, and calls EndBuff. The tests of worn transformations end their
// buffs through an ability rebuild or a flush of the remove list instead, since the list itself is
// under test. SpecialEndTest builds on the same fixture with a table of rules, and HundredHitter
// supplies a fixed hit from which the expected life is worked out.
class BuffEndTest : public bufftypes::BuffKindTest {
protected:
    // A fighter of the user's side wearing one armour piece (item `item`) that carries these buff rows; its
    // ability is not built yet.
    NPlayer* Wearer(int item, std::vector<int> buffs) {
        NItemData piece;
        piece.m_ItemIndex = item;
        piece.m_ItemType = NItemType::Armor;
        piece.m_Buffs = std::move(buffs);
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap,
                                  std::vector<NItemData>{piece}, &NItemData::m_ItemIndex);
        NPlayer* unit = Fighter(NTeamFlag::User);
        // The piece goes on a copy of the unit's card, which replaces the old card once it is
        // complete. The worn buffs do not begin here: the caller has to run BuildPlayerAbility.
        auto card = std::make_shared<NCardInstance>(*unit->CardInst());
        auto info = std::make_shared<NItemInfo>();
        // The item number is added to a base so that pieces of different tests get different
        // sequences: item 62 becomes 502 and item 63 becomes 503.
        info->item_seq = 440 + static_cast<std::uint64_t>(item);
        info->item_index = item;
        // equip_items is optional and must be given a list before anything is pushed into it.
        // BuildEquipItem has to follow the push, because it makes the worn items from these
        // records.
        card->BaseInfo().equip_items.emplace();
        card->BaseInfo().equip_items->push_back(info);
        card->BuildEquipItem();
        unit->SetCardInst(card);
        return unit;
    }

    // The buff rows the unit carries, sorted.
    static std::vector<int> BuffRows(const NPlayer& unit) {
        std::vector<int> rows;
        for (const std::shared_ptr<NBuffInstance>& buff : unit.m_Ability->BuffInstList()) {
            // An entry without a buff or without data becomes row 0 instead of being skipped, so
            // it spoils the comparison. Repeated rows are kept too, which is how a worn buff that
            // began twice is noticed.
            rows.push_back(buff && buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

// A caster whose skill hits for 100.
class HundredHitter : public NPlayer {
    ENG_CLASS(HundredHitter, NPlayer)
public:
    // The arguments are ignored, so the hit is 100 AD and 0 AP for whatever skill, target or buff
    // check is asked. Tests can therefore work out life changes by hand, such as 50 % of a hit
    // being 50.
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
    // id restarts at the same number before each loop and is raised before use, so the cases find
    // rows 11 to 16 in the order in which they were registered.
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
        // The stun pose is set by hand after the begin, so the cases start alike whether or not
        // the begin set it. A release must clear it; the plain AwStun, the plain HuntingTrap and
        // Strength must leave it standing.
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
        // The saved scale is written here rather than taken from the begin, and the carrier is
        // then shrunk to 1.5 x 0.2 = 0.3. A restoring end must give 1.5 and any other must leave
        // 0.3, so an end that simply set 1 would fail either way.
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
    // With the saved scale emptied, the end has nothing to put back and must fall back to 1,
    // starting from the 0.2 set above.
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
    // The value is set after the begin, so the 250 found on the active form can only have been
    // handed over by the end and not read from the row, which names no value.
    plain->m_BuffValue = 250.0f;
    // The plain buff leaves the list before it ends, as its end adds the same row again. What
    // FindBuffInst returns afterwards is then the new, activated instance.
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
        // The maximum is raised above the largest recorded life, so that 5000000001 fits under it.
        carrier->m_Ability->SetForceHpMax(10000000000);
        carrier->m_Ability->SetHp(c.hpNow);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 41, true, carrier);
        ASSERT_TRUE(buff);
        // The recording replaces whatever the begin saved. Floats near 5000000000 are 512 apart,
        // so 5000000001 kept in a float would come back as 5000000000 and miss the expected value
        // by one.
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
        // With 100 of 1000 life there is room for the whole heal, so the expected 300 is not
        // shaped by the maximum.
        carrier->m_Ability->SetForceHpMax(1000);
        carrier->m_Ability->SetHp(100);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 61, false, carrier);
        ASSERT_TRUE(buff);
        buff->m_BuffValue1 = 201.0f;
        if (!standing) {
            // The carrier falls after the buff has begun, so it is the state at the end that
            // decides. The stored amount is the same in both runs and the fallen unit must stay at
            // 100.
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
    // The first case gives 70 - 20 = 50. The second would give -32760 - 100 = -32860, which is
    // below the 16-bit minimum, so it must stop at -32768 and not wrap to a positive number.
    const Case cases[] = {{70, 20, 50}, {-32760, 100, -32768}};
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 71, true, carrier);
    ASSERT_TRUE(buff);
    std::vector<std::shared_ptr<NItemInstance>> items;
    for (const Case& c : cases) {
        auto info = std::make_shared<NItemInfo>();
        info->item_rand_amp = c.atEnd;
        items.push_back(std::make_shared<NItemInstance>(info));
        // Both items are recorded on one buff with the amount that was added to each. The end must
        // use these amounts and not work them out again from the row's 37 percent.
        Real(buff).m_AddedItemAmps.push_back({items.back(), c.added});
    }
    buff->EndBuff();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->BaseInfo().item_rand_amp, cases[i].after) << i;
    }
    // The record is emptied by the end, so the same amounts are not left there to be taken back a
    // second time.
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
        // The unit holds a copy of its card switched to row 4200, as a transformed hero would.
        // Keeping the pointer lets the test check later that the end put a new card on the unit
        // instead of altering this one.
        auto borrowed = std::make_shared<NCardInstance>(*unit->CardInst());
        borrowed->SetCardData(m_Data->FindCardData(4200));
        unit->SetCardInst(borrowed);
        const std::shared_ptr<NBuffInstance> good = Add(unit, 82, false, unit);
        const std::shared_ptr<NBuffInstance> buff = Add(unit, 81, true, unit);
        ASSERT_TRUE(good);
        ASSERT_TRUE(buff);
        // m_BuffValue carries the row the hero was turned into and m_BuffValue1 its own row. Row
        // 9999 is not in the card table, so in that case the end cannot find the way back and 4200
        // stays.
        buff->m_BuffValue = 4200.0f;
        buff->m_BuffValue1 = c.ownRow;
        // The effect is attached by hand so that its disappearance proves that the common end
        // steps ran, also in the case where the hero's own row is missing.
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TigerFx"));
        // The transformation is taken off the list before it ends, which leaves the good buff as
        // the one entry that the end must hand back.
        unit->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
        buff->EndBuff();
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, c.rowAfter);
        EXPECT_EQ(borrowed->CardData()->m_CardIndex, 4200) << "the card held before is never changed";
        EXPECT_FALSE(buff->m_InitEffect) << "the common end ran";
        ASSERT_EQ(unit->m_Ability->BuffInstList().size(), 1u) << "the good buff is back";
        EXPECT_EQ(unit->m_Ability->BuffInstList()[0], good);
    }
}

// Two transformations worn on one piece: a rebuild of the wearer's ability (a piece put on) ends them, and
// each end gives the hero back inside that rebuild, which carries on alone: every worn buff once, the own row.
TEST_F(BuffEndTest, WornTransformationsEndInsideARebuildWithoutRebuildingAgain) {
    // These two rows name no value, unlike the rows with 4200 and 4300 in a later test, so the
    // hero is expected on its own card row after each build.
    Row({.id = 83, .type = NBuffType::ArmorOfGod});
    Row({.id = 84, .type = NBuffType::CollabHeroAUltimate});
    Row({.id = 85, .type = NBuffType::AD});
    Commit();
    NPlayer* unit = Wearer(62, {83, 84, 85});
    // The first build begins the worn buffs on a unit that has none. The second and third find the
    // transformations of the build before and have to end them while they are building, which is
    // where a nested build would double rows.
    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        unit->BuildPlayerAbility();
        EXPECT_EQ(BuffRows(*unit), (std::vector<int>{83, 84, 85})) << "each worn buff once";
        EXPECT_FALSE(unit->m_Ability->IsBuilding());
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard));
        // The comparison is by card instance and not by row. An end inside the build may give the
        // unit a new card, and an ability still reading the former one would hold the right row
        // number on the wrong object.
        EXPECT_EQ(unit->m_Ability->BuiltCard(), unit->CardInst()) << "the ability reads the hero the unit holds";
    }
}

// Worn transformations that run out in the battle: each end rebuilds the wearer's gear, which begins every
// worn buff anew, so the good buffs kept aside over the rebuild come back only where the rebuild did not
// begin them again. Otherwise each end doubled the worn buffs, and the next end doubled them again.
TEST_F(BuffEndTest, WornTransformationsRunningOutLeaveEachWornBuffOnce) {
    Row({.id = 86, .type = NBuffType::ArmorOfGod, .time = 5.0f});
    Row({.id = 87, .type = NBuffType::CollabHeroAUltimate, .time = 5.0f});
    Row({.id = 88, .type = NBuffType::AD});
    Row({.id = 89, .type = NBuffType::AD, .time = 5.0f});
    Commit();
    NPlayer* unit = Wearer(63, {86, 87, 88});
    unit->BuildPlayerAbility();
    // A good buff an ally cast stays through every rebuild, once.
    ASSERT_TRUE(Add(unit, 89, false, Fighter(NTeamFlag::User)));
    // ArmorOfGod runs out a second time, so its last end meets an instance that an earlier rebuild
    // began. Doubling that builds up from one end to the next would show by then.
    for (const NBuffType kind :
         {NBuffType::ArmorOfGod, NBuffType::CollabHeroAUltimate, NBuffType::ArmorOfGod}) {
        SCOPED_TRACE(std::string(eng::EnumName(kind)) + " runs out");
        // The instance is looked up anew in each round because the rebuild begins the worn buffs
        // again; a pointer kept from an earlier round could name one that has already ended.
        const std::shared_ptr<NBuffInstance> ending = unit->m_Ability->FindBuffInst(kind, false);
        ASSERT_TRUE(ending);
        // The buff goes through the remove list and the flush instead of a direct EndBuff, so the
        // end, with its rebuild, runs while the ability is working through its own removals.
        unit->m_Ability->AddRemoveList(ending);
        unit->m_Ability->FlushBuffInst();
        EXPECT_EQ(BuffRows(*unit), (std::vector<int>{86, 87, 88, 89}))
            << "each worn buff once, the ally's buff kept";
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard));
    }
}

// Worn transformations into other heroes begin as the gear is built: each swaps the hero's row and leaves the
// rest to that build (a build of its own began the worn transformation again until the stack ran out). An end
// rebuilds the gear, which turns the hero again.
TEST_F(BuffEndTest, WornTransformationsIntoOtherHeroesBeginInsideTheBuildOnce) {
    Row({.id = 90, .type = NBuffType::ArmorOfGod, .value = 4200.0f, .time = 5.0f});
    Row({.id = 91, .type = NBuffType::CollabHeroAUltimate, .value = 4300.0f, .time = 5.0f});
    Row({.id = 92, .type = NBuffType::AD});
    Commit();
    NCardData god;
    god.m_CardIndex = 4200;
    NCardData guest;
    guest.m_CardIndex = 4300;
    // The hero's own row stays in the table beside the two others, as an ending transformation
    // needs it to turn the hero back before the gear is built again.
    testsupport::SetTableRows(
        m_Data->m_CardDataLoad, m_Data->m_CardDataMap,
        std::vector<NCardData>{*m_Data->FindCardData(static_cast<int>(kCard)), god, guest},
        &NCardData::m_CardIndex);
    NPlayer* unit = Wearer(64, {90, 91, 92});
    unit->BuildPlayerAbility();
    EXPECT_EQ(BuffRows(*unit), (std::vector<int>{90, 91, 92}));
    // The check asks just for a row other than the hero's own. Two transformations are worn at
    // once, and the test leaves open which of the two heroes is shown.
    EXPECT_NE(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard)) << "the hero is turned";
    EXPECT_FALSE(unit->m_Ability->IsBuilding());
    const std::shared_ptr<NBuffInstance> ending = unit->m_Ability->FindBuffInst(NBuffType::ArmorOfGod, false);
    ASSERT_TRUE(ending);
    // Ending one of the two transformations rebuilds the whole gear, so the ended row 90 begins
    // again as well. That is why the expected list is the same before and after the flush.
    unit->m_Ability->AddRemoveList(ending);
    unit->m_Ability->FlushBuffInst();
    EXPECT_EQ(BuffRows(*unit), (std::vector<int>{90, 91, 92})) << "the rebuilt gear begins each once again";
    EXPECT_NE(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard))
        << "and turns the hero again";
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
    // The seconds that count are the charged ones less one, but at least one. Charging 0.5 or 1.5
    // seconds counts as 1 and stores 100, while 3.0 seconds count as 2 and store 200.
    const Case cases[] = {{0.5f, 100.0f}, {1.5f, 100.0f}, {3.0f, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charged);
        NPlayer* carrier = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> charging = Add(carrier, 91, false, caster);
        ASSERT_TRUE(charging);
        // The timer is set by hand in place of frames, as the end reads the time charged from it.
        charging->SetProcTimeSec(c.charged);
        carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{charging});
        charging->EndBuff();
        // The plain form charges and the activated form carries the result, so the amount is
        // looked for on a new instance of the same row. Taking the plain one off the list first
        // keeps the two apart.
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
        // Both units need the high maximum: the target so that it can hold 3000000000 life, and
        // the carrier so that it survives a hit of that size with its loss still measurable.
        for (NPlayer* unit : {carrier, target}) {
            unit->m_Ability->SetForceHpMax(10000000000);
        }
        carrier->m_Ability->SetHp(10000000000);
        target->m_Ability->SetHp(c.targetHp);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 51, false, caster, target);
        ASSERT_TRUE(buff);
        eng::SceneObject* effect = eng::SceneObject::Create("Skein");
        // Index 0 picks the fate under test. The component goes on an object that replaces the
        // buff's start effect, since that is where the end looks for the drawn fate.
        effect->AddComponent<NBuffSkeinOfProphecy>()->m_PickUpIndex = 0;
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(effect);
        buff->EndBuff();
        // In the second case the hit stops at 2147483647 and leaves 7852516353. A hit that wrapped
        // to a negative number would raise the life or leave it at the maximum instead.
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
    // From 500 life, the hit of 100 is cut to 40 and leaves 460, goes through whole under a
    // maximum of 500 and leaves 400, and becomes 0 under a maximum of -5.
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
        // The hit is the carrier's own, so the carrier itself has to be the HundredHitter here,
        // not a separate caster.
        auto* carrier = Fighter<HundredHitter>(NTeamFlag::User);
        carrier->m_Ability->SetForceHpMax(1000);
        carrier->m_Ability->SetHp(500);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, true, carrier);
        ASSERT_TRUE(buff);
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter);
    }
}

// The kinds whose end settles something of their own, one rule a row: what the end does to the carrier, its
// caster or the units beside it, and what it leaves alone. The buffs are carried as their begin left them
// (phase, effect, line, target), so that each row shows its end alone.
class SpecialEndTest : public BuffEndTest {
protected:
    enum Rows : int {
        // The rows after this one count up from 201 in the order listed. They are free labels of
        // this test, unlike the two fate rows, whose numbers are fixed by the end that adds them.
        kBetting = 201,
        kBlastFurnace,
        kKnots,
        kPolymorph,
        kAssassination,
        kLightSword,
        kLineOfLife,
        kSkein,
        kPlain,
        // The rows the third and fourth fates put on the carrier.
        kFateRowA = 31552,
        kFateRowB = 35152,
    };
    static constexpr int kSword = 61;

    void SetUp() override {
        BuffEndTest::SetUp();
        Row({.id = kBetting, .type = NBuffType::Betting, .persent = 50.0f, .time = 5.0f});
        Row({.id = kBlastFurnace, .type = NBuffType::BlastFurnace, .time = 5.0f}).m_DeBuffDescNs = "Bf_Burnt";
        Row({.id = kKnots, .type = NBuffType::KnotsOfFate, .time = 5.0f});
        Row({.id = kPolymorph, .type = NBuffType::Polymorph, .time = 5.0f});
        Row({.id = kAssassination, .type = NBuffType::Assassination, .time = 5.0f});
        Row({.id = kLightSword, .type = NBuffType::LightSword, .time = 5.0f});
        Row({.id = kLineOfLife, .type = NBuffType::LineOfLife, .time = 5.0f});
        Row({.id = kSkein, .type = NBuffType::SkeinOfProphecy, .time = 5.0f});
        Row({.id = kPlain, .type = NBuffType::AD, .time = 5.0f});
        // The end of the second and third fates asks for these rows by number, so they must be in
        // the table under exactly these ids. They use a plain stat kind so that their arrival does
        // not change the carrier's life.
        Row({.id = kFateRowA, .type = NBuffType::AD, .time = 5.0f});
        Row({.id = kFateRowB, .type = NBuffType::AD, .time = 5.0f});
        Commit();
        NItemData sword;
        sword.m_ItemIndex = kSword;
        sword.m_ItemName = "Item_Name_Sword";
        sword.m_ItemType = NItemType::Weapon;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap,
                                  std::vector<NItemData>{sword}, &NItemData::m_ItemIndex);
        // The rules that expect hits and heals compare life before and after an end, so the battle
        // is put under way before any of them runs.
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    }

    template <class Unit = NPlayer>
    Unit* Standing(NTeamFlag team, std::int64_t hp) {
        Unit* unit = Fighter<Unit>(team);
        unit->m_Ability->SetForceHpMax(1000);
        unit->m_Ability->SetHp(hp);
        return unit;
    }
    static std::int64_t Hp(const NPlayer* unit) { return unit->m_Ability->Hp(); }
    // The presentation component the begin would have put on the start effect.
    template <class Presentation>
    static Presentation& OnStartEffect(const std::shared_ptr<NBuffInstance>& buff) {
        // The new object takes the place of whatever effect the buff holds, and the returned
        // reference lets the test set the outcome that the end will read. The call therefore has
        // to come between Carry and EndBuff.
        eng::SceneObject* effect = eng::SceneObject::Create("StartEffect");
        buff->m_InitEffect = eng::Ref<eng::SceneObject>(effect);
        return *effect->AddComponent<Presentation>();
    }
    // The unit fights wearing the sword.
    static std::shared_ptr<NItemInstance> WearSword(NPlayer* unit) {
        // The card is made from a fresh record but keeps the sequence of the unit's present card,
        // so it still counts as the same card with a sword added.
        NetCardInfo record(kCard);
        record.card_seq = unit->CardInst()->Card_Seq();
        auto card = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        auto info = std::make_shared<NItemInfo>();
        info->item_seq = 501;
        info->item_index = static_cast<std::uint32_t>(kSword);
        card->BaseInfo().equip_items.emplace();
        card->BaseInfo().equip_items->push_back(info);
        card->BuildEquipItem();
        unit->SetCardInst(card);
        // The worn item itself is returned so that a buff can be carried as coming from it. at(0)
        // also stops the rule with an exception if the sword was not built, instead of passing on
        // a bad reference.
        return card->EquipList().at(0);
    }
    // This looks at the ability's remove list, not at the ForceDelete mark. The knots are untied
    // by being queued there, while the other rules here that end a neighbour's buff check the
    // mark.
    static bool Queued(const NPlayer* unit, const std::shared_ptr<NBuffInstance>& buff) {
        const NAbilityBase::BuffList& queued = unit->m_Ability->RemoveList();
        return std::find(queued.begin(), queued.end(), buff) != queued.end();
    }
    // The rows are left in list order, unlike BuffRows, because the fate rule also checks that the
    // added row stands in front.
    static std::vector<int> RowsOn(const NPlayer* unit) {
        std::vector<int> rows;
        for (const std::shared_ptr<NBuffInstance>& buff : unit->m_Ability->BuffInstList()) {
            rows.push_back(buff && buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0);
        }
        return rows;
    }
};

TEST_F(SpecialEndTest, EachKindEndsAsItsRuleSays) {
    // These terms supply the texts behind the item's name and the BlastFurnace row's debuff key.
    // They are held in a local for the whole test because the checks run later, in the loop at its
    // end.
    const testsupport::TestTerms terms{{"Item_Name_Sword", "Ember Blade"}, {"Bf_Burnt", "burnt out"}};
    struct Case {
        const char* rule;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Betting: the winner's side is hit with the caster's hit; winner 1 hits the caster for its percent "
         "only, and an undecided duel hits no one",
         [&] {
             struct Outcome {
                 int winner;
                 std::int64_t casterHp;
                 std::int64_t carrierHp;
             };
             // Winner 0 is the undecided duel. Winner 1 costs the caster 50 % of the hit of 100,
             // leaving 950, and winner 2 costs the carrier the full 100, leaving 900.
             for (const Outcome o : {Outcome{0, 1000, 1000}, Outcome{1, 950, 1000}, Outcome{2, 1000, 900}}) {
                 SCOPED_TRACE(o.winner);
                 auto* caster = Standing<HundredHitter>(NTeamFlag::Enemy, 1000);
                 NPlayer* carrier = Standing(NTeamFlag::User, 1000);
                 const auto betting = Carry(carrier, kBetting, false, caster);
                 OnStartEffect<NBuffBakara>(betting).m_Winner = o.winner;
                 betting->EndBuff();
                 EXPECT_EQ(Hp(caster), o.casterHp);
                 EXPECT_EQ(Hp(carrier), o.carrierHp);
             }
         }},
        {"BlastFurnace: the worn item burns out, every buff it gave goes, and the banner names it",
         [&] {
             NPlayer* carrier = Fighter(NTeamFlag::User);
             // WearSword runs while the arguments are evaluated, so the carrier already wears the
             // sword when the buff that names it as its source is added.
             const auto fromSword = Carry(carrier, kPlain, false, carrier, nullptr, WearSword(carrier));
             const auto plain = Carry(carrier, kPlain, false, carrier);
             const auto blast = Carry(carrier, kBlastFurnace, false, carrier);
             // The furnace's own begin may show something, so the banners are cleared after it;
             // the one expected afterwards belongs to the end.
             ClearBanners();
             blast->EndBuff();
             EXPECT_TRUE(fromSword->ForceDelete());
             EXPECT_FALSE(plain->ForceDelete()) << "a buff of no item stays";
             EXPECT_EQ(Banners(), std::vector<std::string>{"Ember Blade-burnt out"});
             // A carrier that wears nothing loses nothing and shows nothing.
             NPlayer* bare = Fighter(NTeamFlag::User);
             const auto kept = Carry(bare, kPlain, false, bare);
             ClearBanners();
             Carry(bare, kBlastFurnace, false, bare)->EndBuff();
             EXPECT_FALSE(kept->ForceDelete());
             EXPECT_TRUE(Banners().empty());
         }},
        {"KnotsOfFate: the plain knot ending unties every unit on its line; an activated knot's end unties "
         "no one",
         [&] {
             NPlayer* caster = Fighter(NTeamFlag::Enemy);
             NPlayer* first = Fighter(NTeamFlag::User);
             NPlayer* second = Fighter(NTeamFlag::User);
             const auto firstKnot = Carry(first, kKnots, true, caster);
             const auto secondKnot = Carry(second, kKnots, true, caster);
             auto* line = eng::SceneObject::Create("Line")->AddComponent<NBuffLine>();
             // The line names the units to untie, and both carry an activated knot of the same
             // caster. The same line is given first to the activated knot and then to the plain
             // one, so the form alone makes the difference.
             line->m_AttachPlayerList = {eng::Ref<NPlayer>(first), eng::Ref<NPlayer>(second)};
             const auto active = Carry(first, kKnots, true, caster);
             Real(active).SetBuffLine(line);
             active->EndBuff();
             EXPECT_FALSE(Queued(first, firstKnot) || Queued(second, secondKnot));
             const auto plain = Carry(first, kKnots, false, caster);
             Real(plain).SetBuffLine(line);
             plain->EndBuff();
             EXPECT_TRUE(Queued(first, firstKnot));
             EXPECT_TRUE(Queued(second, secondKnot));
         }},
        {"Polymorph: a walk stops; only a swapped model (phase 2) goes back, and the phase moves to 3",
         [&] {
             for (const std::uint8_t phase : {std::uint8_t{1}, std::uint8_t{2}}) {
                 SCOPED_TRACE(static_cast<int>(phase));
                 NPlayer* carrier = Fighter(NTeamFlag::User);
                 carrier->m_Ai->SetAiState_Move(eng::Vector3{3.0f, 0.0f, 3.0f});
                 // The unit's model is hidden by hand, as a finished swap would leave it. In phase
                 // 1 no swap has happened, so the end must neither show the model nor move the
                 // phase on.
                 carrier->SetRenderModel(false, false);
                 const auto polymorph = Carry(carrier, kPolymorph, false, carrier);
                 polymorph->SetBuffPhase(phase);
                 polymorph->EndBuff();
                 EXPECT_NE(carrier->m_Ai->AiState(), NAiState::AiState_Move);
                 EXPECT_EQ(polymorph->BuffPhase(), phase == 2 ? 3 : 1);
                 EXPECT_EQ(carrier->RenderModel(), phase == 2) << "the unit's own model shows again";
             }
         }},
        {"Assassination: once it struck (phase 3) the assassin is back where it struck from, its targets "
         "dropped; before that it stays",
         [&] {
             for (const std::uint8_t phase : {std::uint8_t{2}, std::uint8_t{3}}) {
                 SCOPED_TRACE(static_cast<int>(phase));
                 NPlayer* assassin = Fighter(NTeamFlag::User);
                 NPlayer* victim = Fighter(NTeamFlag::Enemy);
                 assassin->SetPosition({8.0f, 0.0f, 8.0f});
                 assassin->m_Ai->AddTargetList(victim);
                 const auto strike = Carry(assassin, kAssassination, false, assassin);
                 // The buff's spot is where the assassin struck from. Phase 3 must move the unit
                 // from (8, 8) back to (1, 2) and empty its targets; phase 2 must leave both as
                 // they were.
                 strike->SetBuffPos({1.0f, 0.0f, 2.0f});
                 strike->SetBuffPhase(phase);
                 strike->EndBuff();
                 const eng::Vector3 at = assassin->Owner().Position();
                 EXPECT_FLOAT_EQ(at.x, phase == 3 ? 1.0f : 8.0f);
                 EXPECT_FLOAT_EQ(at.z, phase == 3 ? 2.0f : 8.0f);
                 EXPECT_EQ(assassin->m_Ai->m_TargetList.empty(), phase == 3);
             }
         }},
        {"LightSword: the unit turns on the buff's target alone; without a target its targets stay",
         [&] {
             NPlayer* unit = Fighter(NTeamFlag::User);
             NPlayer* other = Fighter(NTeamFlag::Enemy);
             NPlayer* marked = Fighter(NTeamFlag::Enemy);
             unit->m_Ai->AddTargetList(other);
             // This first end has no target and must leave the existing one in place. The second
             // names the marked enemy, which has to replace the old target instead of joining it.
             Carry(unit, kLightSword, false, unit)->EndBuff();
             ASSERT_EQ(unit->m_Ai->m_TargetList.size(), 1u);
             EXPECT_EQ(unit->m_Ai->m_TargetList.front().Get(), other);
             Carry(unit, kLightSword, false, unit, marked)->EndBuff();
             ASSERT_EQ(unit->m_Ai->m_TargetList.size(), 1u);
             EXPECT_EQ(unit->m_Ai->m_TargetList.front().Get(), marked);
         }},
        {"LineOfLife: the plain line ending ends the caster's own buff of the row, active or not; an "
         "activated line's end leaves it",
         [&] {
             NPlayer* caster = Fighter(NTeamFlag::User);
             NPlayer* carrier = Fighter(NTeamFlag::User);
             // The caster's own buff is active while the line that ends it is plain, which shows
             // that the end goes by row and not by form. The other buff, active too but of another
             // row, must survive.
             const auto own = Carry(caster, kLineOfLife, true, caster);
             const auto other = Carry(caster, kPlain, true, caster);
             Carry(carrier, kLineOfLife, true, caster)->EndBuff();
             EXPECT_FALSE(own->ForceDelete());
             Carry(carrier, kLineOfLife, false, caster)->EndBuff();
             EXPECT_TRUE(own->ForceDelete());
             EXPECT_FALSE(other->ForceDelete());
         }},
        {"SkeinOfProphecy 1 to 5: the caster's hit heals, a row of its own, the other row, the caster's hit "
         "lands, and past 4 nothing",
         [&] {
             struct Fate {
                 int index;
                 std::int64_t hpAfter;
                 int rowAdded;
             };
             // The carrier starts at 500 of 1000, so the hit of 100 shows in either direction: 600
             // when it heals and 400 when it lands. Index 0 is left out, as the fate of the
             // target's life has its own test.
             const Fate fates[] = {
                 {1, 600, 0}, {2, 500, kFateRowA}, {3, 500, kFateRowB}, {4, 400, 0}, {5, 500, 0}};
             for (const Fate& f : fates) {
                 SCOPED_TRACE(f.index);
                 auto* caster = Standing<HundredHitter>(NTeamFlag::Enemy, 1000);
                 NPlayer* carrier = Standing(NTeamFlag::User, 500);
                 const auto skein = Carry(carrier, kSkein, false, caster);
                 OnStartEffect<NBuffSkeinOfProphecy>(skein).m_PickUpIndex = f.index;
                 skein->EndBuff();
                 EXPECT_EQ(Hp(carrier), f.hpAfter);
                 // EndBuff is called without taking the skein off the list, so its row is still
                 // expected there. A row added by the fate goes in front of it: fate 2 gives
                 // kFateRowA, then kSkein.
                 std::vector<int> rows{kSkein};
                 if (f.rowAdded != 0) {
                     rows.insert(rows.begin(), f.rowAdded);
                 }
                 EXPECT_EQ(RowsOn(carrier), rows);
                 if (f.rowAdded != 0) {
                     const auto added = carrier->m_Ability->BuffInstList().front();
                     // The added buff must keep the skein's caster and start in its plain form;
                     // with the carrier as caster it would count as the carrier's own.
                     EXPECT_EQ(added->CastPlayer(), caster);
                     EXPECT_FALSE(added->BuffActivate());
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The lambdas hold the fixture and the locals by reference, which is valid because they
        // run within the same test body. A failed ASSERT leaves just its own lambda, so the
        // remaining rules are still checked.
        c.check();
    }
}

}  // namespace

ENG_OPERATIONS(HundredHitter)
