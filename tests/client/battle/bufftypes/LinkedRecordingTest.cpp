// The kinds that tie a buff to another unit or buff when it begins (copies for the caster, lines, a buff a
// second buff carries, replaced pairs, moved stacks) and the kinds that record state for later.
#include "tests/client/battle/bufftypes/BuffFamilyFixture.h"

#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using buffs::BuffRow;

// Sets up a carrier and a caster on opposing sides and helpers that place buffs as if they had
// begun earlier. The tests then begin one more buff through Add and look at what it did to those
// already there, to the caster and to the effects.
class LinkedRecordingTest : public bufftypes::BuffFamilyTest {
protected:
    void SetUp() override {
        BuffFamilyTest::SetUp();
        m_Carrier = Fighter(NTeamFlag::User);
        m_Caster = Fighter(NTeamFlag::Enemy);
        // Away from the origin, so a recorded position can be told from an unset one.
        m_Carrier->Owner().SetPosition({3.0f, 0.0f, 4.0f});
    }

    // A buff of the row on the unit as it already stands, begun long ago.
    std::shared_ptr<NBuffInstance> Holding(NPlayer* unit, int row, bool active, NPlayer* caster = nullptr) {
        // Without a caster the unit counts as its own. Such a buff serves as the earlier state
        // that a new one replaces, fills or copies from.
        return Give(unit, row, active, nullptr, nullptr, caster ? caster : unit,
                    std::make_shared<NRealTurnBuffInstance>());
    }

    // Row 1 of the kind that pairs with ArmorOfGod, row 2 the armour.
    void PairRows(NBuffType kind) {
        // The kind gets an activated time too, as it is held in both forms; the armour needs only
        // its plain one. Call this before ArmouredCarrier, which relies on the armour being row 2.
        KindRow({.id = 1, .type = kind, .time = 5.0f, .actTime = 5.0f});
        KindRow({.id = 2, .type = NBuffType::ArmorOfGod, .time = 5.0f});
        Commit();
    }
    // A carrier of the user's side, holding an inactive ArmorOfGod when armoured.
    NPlayer* ArmouredCarrier(bool armoured) {
        NPlayer* carrier = Fighter(NTeamFlag::User);
        if (armoured) {
            Holding(carrier, 2, false);
        }
        return carrier;
    }

    // Stands at (3, 0, 4) and receives the buffs; the tests that loop over cases make their own
    // pair instead.
    NPlayer* m_Carrier = nullptr;
    // On the opposing side, where the copies lent to a caster are looked for.
    NPlayer* m_Caster = nullptr;
};

// Starts with both forms on the carrier and adds a third, plain buff. Both old ones must be gone
// by the time Add returns, and the newcomer turns active only where an ArmorOfGod is held.
TEST_F(LinkedRecordingTest, SpeedSword86ReplacesBothFormsAndAnArmourOfGodActivatesIt) {
    PairRows(NBuffType::SpeedSword86);
    for (const bool armoured : {false, true}) {
        SCOPED_TRACE(armoured ? "with ArmorOfGod" : "without");
        NPlayer* carrier = ArmouredCarrier(armoured);
        const std::shared_ptr<NBuffInstance> plain = Holding(carrier, 1, false);
        const std::shared_ptr<NBuffInstance> active = Holding(carrier, 1, true);
        const std::shared_ptr<NBuffInstance> sword = Add(carrier, 1, false, carrier);
        ASSERT_TRUE(sword);
        EXPECT_TRUE(plain->Ended());
        EXPECT_TRUE(active->Ended());
        // An empty removal list shows that the old swords did not just wait for a later flush.
        EXPECT_TRUE(carrier->m_Ability->RemoveList().empty()) << "removed at once";
        int swords = 0;
        for (const std::shared_ptr<NBuffInstance>& buff : carrier->m_Ability->BuffInstList()) {
            swords += buff->GetBuffType() == NBuffType::SpeedSword86 ? 1 : 0;
        }
        EXPECT_EQ(swords, 1);
        // Add asked for the plain form, so an active buff here is the armour's doing.
        EXPECT_EQ(sword->BuffActivate(), armoured);
    }
}

// Three effects around the carrier, the act effect and the activated form under an ArmourOfGod; start
// effects it had are retired first, and an earlier activated AntiMagic86 goes.
TEST_F(LinkedRecordingTest, AntiMagic86PlacesThreeEffectsAThirdOfATurnApart) {
    PairRows(NBuffType::AntiMagic86);
    for (const bool armoured : {false, true}) {
        SCOPED_TRACE(armoured ? "with ArmorOfGod" : "without");
        NPlayer* carrier = ArmouredCarrier(armoured);
        const std::shared_ptr<NBuffInstance> earlier = Holding(carrier, 1, true);
        // Built by hand because a start effect has to be planted between InitBuffInst and
        // BuffBegin. Add would run both in one go and leave no moment for it.
        auto buff = std::make_shared<NRealTurnBuffInstance>();
        buff->InitBuffInst(carrier->m_Ability.Get(), carrier, nullptr, m_Data->FindBuffData(1), nullptr,
                           nullptr, eng::Vector3{0.0f}, false);
        eng::Ref<eng::SceneObject> stale(eng::SceneObject::Create("Stale start effect"));
        buff->m_InitEffect = stale;
        buff->BuffBegin();
        // A frame passes so that an object destroyed at the frame's end is really gone before the
        // reference is tested.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(stale) << "the start effect it had is retired";
        // Unlike the replaced swords, the earlier buff is marked for deletion and is not required
        // to have ended yet.
        EXPECT_TRUE(earlier->ForceDelete());
        EXPECT_EQ(buff->BuffActivate(), armoured);
        ASSERT_EQ(buff->m_InitEffectList.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const eng::SceneObject* effect = buff->m_InitEffectList[i].Get();
            ASSERT_TRUE(effect);
            EXPECT_EQ(IsActFx(effect), armoured);
            EXPECT_EQ(IsBeginFx(effect), !armoured);
            // The turns expected are 0, 120 and 240 degrees about the vertical. Comparing by the
            // angle between rotations avoids trouble with equal turns written differently.
            const eng::Quaternion yaw =
                eng::Quaternion::AngleAxis(120.0f * static_cast<float>(i), eng::Vectors::Up);
            EXPECT_NEAR(eng::Quaternion::Angle(effect->Rotation(), yaw), 0.0f, 0.1f) << i;
        }
        // The end must empty the effect list too; these three do not hang on m_InitEffect.
        buff->EndBuff();
        EXPECT_TRUE(buff->m_InitEffectList.empty());
    }
}

// The fragments raise the carrier's comet to one below its limit and pass the number added on to
// the caster's activated comet, which stops at the limit itself.
TEST_F(LinkedRecordingTest, StarFragmentsFillTheCometAndHandWhatTheyAddedToTheCaster) {
    struct Case {
        const char* what;
        int limit;
        int held;
        int casterHeld;  // -1: the caster has no active comet
        int heldAfter;
        int casterAfter;
    };
    // Traced: with a limit of 5 and 1 held, the comet goes to 4, so 3 were added and the caster's
    // 0 becomes 3. A caster already at 3 would reach 6 and is held at 5. From 2 the comet still
    // goes to 4, with nobody to hand the 2 to. A limit of 0 changes neither side.
    const Case cases[] = {
        {"five allowed, one held", 5, 1, 0, 4, 3},
        {"never beyond the limit", 5, 1, 3, 4, 5},
        {"the caster without a comet", 5, 2, -1, 4, -1},
        {"a comet that does not stack", 0, 0, 2, 0, 2},
    };
    KindRow({.id = 1, .type = NBuffType::StarFragments, .time = 5.0f});
    // Row 1 is the fragments, so the comets start at row 2; both loops begin counting from 1 for
    // that reason.
    int id = 1;
    for (const Case& c : cases) {
        KindRow({.id = ++id, .type = NBuffType::HalleyComet, .time = 5.0f, .actTime = 5.0f})
            .m_BuffOverlapCount = c.limit;
    }
    Commit();
    id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        NPlayer* carrier = Fighter(NTeamFlag::Enemy);
        NPlayer* caster = Fighter(NTeamFlag::User);
        // The carrier's comet is the plain form and names the caster; the caster's below is the
        // activated form.
        const std::shared_ptr<NBuffInstance> comet = Holding(carrier, id, false, caster);
        comet->SetOverlapCount(c.held);
        const std::shared_ptr<NBuffInstance> casterComet =
            c.casterHeld >= 0 ? Holding(caster, id, true) : nullptr;
        if (casterComet) {
            casterComet->SetOverlapCount(c.casterHeld);
        }
        ASSERT_TRUE(Add(carrier, 1, false, caster, carrier));
        EXPECT_EQ(comet->OverlapCount(), c.heldAfter);
        if (casterComet) {
            EXPECT_EQ(casterComet->OverlapCount(), c.casterAfter);
        }
    }
}

// The book's skill names the row to give, and its value picks the form: above 0.5 the buff comes
// activated, at exactly 0.5 it stays plain. Without a book nothing is given.
TEST_F(LinkedRecordingTest, ReadBookGivesTheRowTheCastersWriteBookCarries) {
    struct Case {
        const char* what;
        bool book;
        float bookValue;
        bool given;
        bool active;
    };
    const Case cases[] = {
        {"a book above one half", true, 0.8f, true, true},
        {"a book of one half or less", true, 0.5f, true, false},
        {"no book", false, 1.0f, false, false},
    };
    KindRow({.id = 1, .type = NBuffType::ReadBook, .time = 5.0f});
    KindRow({.id = 2, .type = NBuffType::WriteBook, .time = 5.0f, .actTime = 5.0f});
    KindRow({.id = 3, .type = NBuffType::Strength, .time = 5.0f, .actTime = 5.0f});
    Commit();
    NSkillData writing;
    // Points at row 3, Strength. The given buff is found through this skill and not through the
    // ReadBook row.
    writing.m_TarBuffDataId = 3;
    auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>(writing));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* carrier = Fighter(NTeamFlag::Enemy);
        NPlayer* caster = Fighter(NTeamFlag::User);
        if (c.book) {
            // The book carries the skill, a position and a value, and each is set apart from its
            // default so the checks below can tell that it was passed on.
            const std::shared_ptr<NBuffInstance> book = Give(caster, 2, true, skill, nullptr, caster);
            book->SetBuffPos({5.0f, 0.0f, 6.0f});
            book->m_BuffValue = c.bookValue;
        }
        ASSERT_TRUE(Add(carrier, 1, false, caster, carrier));
        const NAbilityBase& ability = *carrier->m_Ability;
        const std::shared_ptr<NBuffInstance> given = ability.FindBuffInst(NBuffType::Strength, c.active);
        EXPECT_EQ(static_cast<bool>(given), c.given);
        // The other form must be absent. In the case without a book this and the check above
        // together rule out both forms.
        EXPECT_FALSE(ability.FindBuffInst(NBuffType::Strength, !c.active));
        if (given) {
            EXPECT_EQ(given->CastPlayer(), caster);
            EXPECT_EQ(given->TargetPlayer(), carrier);
            EXPECT_EQ(given->BySkillInst(), skill);
            EXPECT_FLOAT_EQ(given->BuffPos().x, 5.0f);
            EXPECT_FLOAT_EQ(given->BuffPos().z, 6.0f);
        }
    }
}

// Life beyond the 24 bits of a float's fraction comes back to the unit.
TEST_F(LinkedRecordingTest, TimeMachineRecordsLifeAtItsFullWidthForItsEnd) {
    KindRow({.id = 1, .type = NBuffType::TimeMachine, .time = 5.0f, .actTime = 5.0f});
    Commit();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "plain");
        NPlayer* carrier = Fighter(NTeamFlag::User);
        // The maximum is raised first so that the life set next has room below it.
        carrier->m_Ability->SetForceHpMax(10000000000);
        // Floats near five billion are 512 apart, so a record kept as a float would return
        // 5000000000 and lose the last 1. The value also exceeds 32 bits.
        carrier->m_Ability->SetHp(5000000001);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, active, carrier);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Real(buff).m_RecordedHp, active ? 5000000001 : 0);
        // Lowered after the recording, so a restored life differs from one that was never touched.
        carrier->m_Ability->SetHp(100);
        carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
        buff->EndBuff();
        EXPECT_EQ(carrier->m_Ability->Hp(), active ? 5000000001 : 100);
    }
}

// The carrier keeps the plain buff with its begin effect, while the caster receives an activated
// one that still names the carrier as its target.
TEST_F(LinkedRecordingTest, YouthStealLendsItsCasterAnActivatedCopy) {
    KindRow({.id = 1, .type = NBuffType::YouthSteal, .time = 5.0f, .actTime = 5.0f});
    Commit();
    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, m_Caster, m_Carrier);
    ASSERT_TRUE(buff);
    EXPECT_TRUE(IsBeginFx(buff->m_InitEffect.Get()));
    const std::shared_ptr<NBuffInstance> copy =
        m_Caster->m_Ability->FindBuffInst(NBuffType::YouthSteal, true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CastPlayer(), m_Caster);
    EXPECT_EQ(copy->TargetPlayer(), m_Carrier);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"}) << "the copy's banner, over the caster";
    // The activated copy belongs to the caster alone.
    EXPECT_FALSE(m_Carrier->m_Ability->FindBuffInst(NBuffType::YouthSteal, true));
}

// The line object hangs apart from the kept act effect and joins carrier and caster; the caster gets its
// copy. Without a caster nothing is drawn or given.
TEST_F(LinkedRecordingTest, LineOfLifeJoinsCarrierAndCasterAndGivesTheCasterACopy) {
    // Registered for the begin effect's path with a line component, so the object the buff spawns
    // has a line to attach units to.
    NObjectTemplate::Register("bundle/effect/BeginFx.prefab", "",
                              [](eng::SceneObject& object) { object.AddComponent<NBuffLine>(); });
    KindRow({.id = 1, .type = NBuffType::LineOfLife, .time = 5.0f, .actTime = 5.0f});
    Commit();
    for (const bool cast : {true, false}) {
        SCOPED_TRACE(cast ? "with a caster" : "without");
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->Owner().SetPosition({2.0f, 0.0f, 9.0f});
        // Made in both rounds, so that the round without a caster can check that this bystander
        // got no copy.
        NPlayer* caster = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, cast ? caster : nullptr);
        ASSERT_TRUE(buff);
        const NBuffLine* line = Real(buff).BuffLine();
        EXPECT_EQ(static_cast<bool>(caster->m_Ability->FindBuffInst(NBuffType::LineOfLife, true)), cast);
        if (!cast) {
            EXPECT_FALSE(buff->m_InitSpawn);
            EXPECT_FALSE(line);
            continue;
        }
        // Two objects are kept apart: the act effect in m_InitEffect and the line, made from the
        // begin effect, in m_InitSpawn at the carrier's place.
        EXPECT_TRUE(IsActFx(buff->m_InitEffect.Get()));
        ASSERT_TRUE(IsBeginFx(buff->m_InitSpawn.Get()));
        EXPECT_FLOAT_EQ(buff->m_InitSpawn->Position().z, 9.0f);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->m_AttachPlayerList.size(), 2u);
        // The order matters to the check: carrier first, then caster.
        EXPECT_EQ(line->m_AttachPlayerList[0].Get(), carrier);
        EXPECT_EQ(line->m_AttachPlayerList[1].Get(), caster);
    }
}

// The plain form draws the line and says nothing; the activated form brings the act effect and the
// debuff banner.
TEST_F(LinkedRecordingTest, KnotsOfFateTiesItsCasterToALineAndMarksWithItsActivatedCopy) {
    NObjectTemplate::Register("bundle/effect/BeginFx.prefab", "",
                              [](eng::SceneObject& object) { object.AddComponent<NBuffLine>(); });
    KindRow({.id = 1, .type = NBuffType::KnotsOfFate, .time = 5.0f, .actTime = 5.0f});
    Commit();
    const std::shared_ptr<NBuffInstance> plain = Add(m_Carrier, 1, false, m_Caster, m_Carrier);
    ASSERT_TRUE(plain);
    const NBuffLine* line = Real(plain).BuffLine();
    ASSERT_TRUE(line);
    // Only the caster is attached here, where LineOfLife joins both units.
    ASSERT_EQ(line->m_AttachPlayerList.size(), 1u);
    EXPECT_EQ(line->m_AttachPlayerList[0].Get(), m_Caster);
    EXPECT_TRUE(Banners().empty());

    const std::shared_ptr<NBuffInstance> active = Add(m_Carrier, 1, true, m_Caster, m_Carrier);
    ASSERT_TRUE(active);
    EXPECT_TRUE(IsActFx(active->m_InitEffect.Get()));
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
}

// Each case states the complete result of one form: banners, stored value, recorded spot and
// effect.
TEST_F(LinkedRecordingTest, RecordingKindsStoreTheirSpotAndValue) {
    struct Case {
        NBuffType kind;
        bool active;
        std::vector<std::string> banners;
        float value;
        bool spot;  // m_BuffPos is the carrier's position
        bool actEffect;
    };
    // The rows share a value of 40, so 40 marks the kinds that copy it. A plain FireWay starts at
    // 1 instead and records its spot, while PersistentBleeding records its spot in the activated
    // form.
    const Case cases[] = {
        {NBuffType::FireWay, false, {}, 1.0f, true, false},
        {NBuffType::FireWay, true, {"DeBuff"}, 0.0f, false, true},
        {NBuffType::PersistentBleeding, true, {"DeBuff"}, 0.0f, true, true},
        {NBuffType::PersistentBleeding, false, {}, 0.0f, false, false},
        {NBuffType::Bandage, false, {}, 40.0f, false, false},
        {NBuffType::HealingPower, true, {}, 40.0f, false, false},
        {NBuffType::Antikythera, false, {"DeBuff"}, 0.0f, false, false},
        {NBuffType::SpiritOfSalvation, true, {}, 0.0f, false, false},
    };
    int id = 0;
    for (const Case& c : cases) {
        KindRow({.id = ++id, .type = c.kind, .value = 40.0f, .time = 5.0f, .actTime = 5.0f});
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active" : " plain"));
        ClearBanners();
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->Owner().SetPosition({3.0f, 0.0f, 4.0f});
        // The row number advances inside this call, so it must run exactly once per case. No
        // caster is given, so the recorded spot cannot come from one.
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, c.active, nullptr);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Banners(), c.banners);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, c.value);
        // The carrier stands at x = 3, and an unrecorded position stays at 0.
        EXPECT_FLOAT_EQ(buff->BuffPos().x, c.spot ? 3.0f : 0.0f);
        EXPECT_EQ(IsActFx(buff->m_InitEffect.Get()), c.actEffect);
    }
}

}  // namespace
