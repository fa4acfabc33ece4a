#include "client/battle/buffhooks/NAttackerMarkHooks.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <algorithm>
#include <string>

namespace buffhooks {
namespace {

// Who carries what a case put down, and who it names.
enum On : unsigned { kNobody = 0, kOnTarget = 1, kOnSelf = 2, kOnAlly = 4 };
enum class Names : std::uint8_t { None, Unit, Caster, Target };

// The attacker (the buff's unit) hits an enemy; its buff was cast by an ally, so that the buff's caster and
// its unit can be told apart.
class AttackerMarkHooksTest : public BuffHookTest {
protected:
    static constexpr int kCarrierRow = 100;
    static constexpr int kOtherRow = 200;
    static constexpr int kApplyingSkill = 77;
    static constexpr eng::Vector3 kAttackerAt{2.0f, 0.0f, 0.0f};
    static constexpr eng::Vector3 kTargetAt{0.0f, 0.0f, 4.0f};

    void SetUp() override {
        BuffHookTest::SetUp();
        auto row = std::make_shared<NSkillData>();
        row->m_SkillIndex = kApplyingSkill;
        row->m_SkillType = NSkillType::Use;
        row->m_CoolTime = 10.0f;
        m_Applying = std::make_shared<NSkillInstance>(row);
        m_Applying->m_SkillLevel = 1;
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap,
                                  std::vector<NSkillData>{*row}, &NSkillData::m_SkillIndex);
    }

    // The carrier's row of the kind (its value names the other row), the other row, and a fresh field.
    void Field(NBuffType kind, float persent = 100.0f, float cool = 0.0f, float max = 1.0e6f,
               bool lone = false) {
        m_Types.clear();
        m_Rows.clear();
        NBuffTypeData& type = Kind(kCarrierRow, kind, persent, static_cast<float>(kOtherRow));
        type.m_BuffCool = cool;
        type.m_BuffMaxValue = max;
        Kind(kOtherRow, NBuffType::Strength);
        Commit();
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        ClearBanners();
        m_Attacker = Unit(NTeamFlag::User);
        m_Ally = Unit(NTeamFlag::User);
        m_Target = Unit(NTeamFlag::Enemy);
        m_Attacker->Owner().SetPosition(kAttackerAt);
        m_Target->Owner().SetPosition(kTargetAt);
        if (lone) {
            m_Deck->m_PlayerList.erase(m_Deck->m_PlayerList.begin() + 1);
        }
    }
    // The buff on the attacker, cast by the ally with the applying skill, without its begin.
    std::shared_ptr<NBuffInstance> Carry(bool active) {
        return Give(m_Attacker, kCarrierRow, active, m_Applying, nullptr, m_Ally,
                    std::make_shared<NRealTurnBuffInstance>());
    }
    // One hit of the attacker through its after-hit walk.
    void Hit(NPlayer* target, int ad, int ap, const std::shared_ptr<NSkillInstance>& skill) {
        m_Attacker->m_Ability->OnBuffNotify_HitDamage(ad, ap, target, skill);
    }
    // The hook of one buff asked directly, as the walk would ask it.
    static bool Ask(const std::shared_ptr<NBuffInstance>& buff, NPlayer* target, int ad, int ap,
                    const std::shared_ptr<NSkillInstance>& skill) {
        const NBuffHookHit hit{target, skill, nullptr, nullptr, ad, ap};
        return NAttackerMarkHooks::HitDamage(Real(buff), hit);
    }
    // What a case put on the unit: an instance of the row other than the carrier.
    static std::shared_ptr<NBuffInstance> Landed(NPlayer* unit, int row, const NBuffInstance* carrier) {
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            if (buff && buff.get() != carrier && buff->BuffData() && buff->BuffData()->m_BuffIndex == row) {
                return buff;
            }
        }
        return nullptr;
    }
    NPlayer* Named(Names who) const {
        switch (who) {
            case Names::Unit:
                return m_Attacker;
            case Names::Caster:
                return m_Ally;
            case Names::Target:
                return m_Target;
            case Names::None:
                break;
        }
        return nullptr;
    }
    // The attacker's skills, the applying skill among them, so that using it starts its cool-down.
    NSkillInven& SkillsOfAttacker() {
        auto* skills = m_Attacker->Owner().AddComponent<NSkillInven>();
        skills->m_Player = m_Attacker;
        m_Attacker->m_SkillInven = skills;
        NCardData card;
        card.m_BaseSkillDataId0 = kApplyingSkill;
        skills->AppendSkill(1, &card);
        return *skills;
    }

    std::shared_ptr<NSkillInstance> m_Applying;
    NPlayer* m_Attacker = nullptr;
    NPlayer* m_Ally = nullptr;
    NPlayer* m_Target = nullptr;
};

// Every kind and form of the family: the hit that puts its row down (after the counter's threshold), who
// carries it, and whom it names as caster and bound unit. A dry run of the same hit is served and changes
// nothing; the hits before the threshold put nothing down.
TEST_F(AttackerMarkHooksTest, EveryKindPutsItsRowDownOnTheCountedHit) {
    using enum NBuffType;
    using T = NSkillType;
    struct Case {
        NBuffType kind;
        bool active;
        int hits;  // the row lands on this hit; 0: the family does not serve the form
        T skill;
        unsigned on;
        Names x;
        Names b;
        bool other = false;  // the row named by the value lands, not the kind's own
        int ad = 100;
        int ap = 0;
        NDamageType damage = NDamageType::Ad;
        bool lone = false;  // the attacker is the only unit of its side
    };
    constexpr Names U = Names::Unit, C = Names::Caster, H = Names::Target, N = Names::None;
    const Case cases[] = {
        // base-attack marks
        {DeathSickle, false, 5, T::Base, kOnTarget, C, H},
        {GraceOfIce, false, 5, T::Base, kOnTarget, C, H},
        {GrenadeFragments, false, 1, T::Base, kOnTarget, U, H},
        {DeepSolitude, false, 1, T::Base, kOnTarget, U, H},
        {Spectrum, false, 1, T::Base, kOnTarget, U, H},
        {ShortOut, false, 1, T::Base, kOnTarget, U, H},
        {SharpCrack, false, 1, T::Base, kOnTarget, U, H},
        {ChainOfRedemption, false, 1, T::Base, kOnTarget, U, H},
        {Allergy, false, 3, T::Base, kOnTarget, U, H},
        {BlackFlame, false, 3, T::Base, kOnTarget, U, H},
        {PersistentBleeding, false, 3, T::Base, kOnTarget, U, H},
        {LowTemperature, false, 3, T::Base, kOnTarget, U, H},
        {HighHaemostasis, false, 3, T::Base, kOnTarget, U, H},
        {WriteOnceMore, false, 1, T::Base, kOnTarget, U, H},
        {Interview, false, 1, T::Base, kOnTarget, U, H},
        {MakingAshes, false, 5, T::Use, kOnTarget, U, H},
        {IW_RedIgnition, false, 3, T::Base, kOnTarget, C, H},
        {IW_WeakExposure, false, 5, T::Base, kOnTarget, C, H},
        {IH_DeepBleed, false, 5, T::Base, kOnTarget, C, H},
        {IW_MindControl, false, 10, T::Base, kOnTarget, C, U},
        {IA_Fear, false, 6, T::Base, kOnTarget, C, U},
        {IR_ArmorRegiDn, false, 5, T::Base, kOnTarget, C, U},
        {ProvocationBase, false, 1, T::Base, kOnTarget, U, H},
        {Devil_Injury, false, 1, T::Base, kOnTarget, U, H},
        {ReverseBet, false, 3, T::Base, kOnTarget, U, H},
        {ReverseBet, true, 0, T::Base, kNobody, N, N},
        {AwStun, false, 10, T::Base, kOnTarget, U, H},
        {AwSilence, false, 10, T::Base, kOnTarget, U, H},
        {ColdFrost, false, 6, T::Base, kOnTarget, C, H},
        {IS_NorthGlacier, false, 6, T::Base, kOnTarget, C, H},
        // skill-hit marks and their own kinds
        {Deacon, false, 1, T::Use, kOnTarget, U, H},
        {BurningWick, false, 1, T::Passive, kOnTarget, U, H},
        {IW_Roa, false, 1, T::Use, kOnTarget, U, H},
        {IW_SkillSilence, false, 1, T::Use, kOnTarget, U, H},
        {IH_SkillAttStun, false, 1, T::Use, kOnTarget, U, H},
        {IS_SkillAttBlind, false, 1, T::Use, kOnTarget, U, H},
        {IS_SkillAttKnock, false, 1, T::Use, kOnTarget, U, H},
        {IR_LifeWellBaseAtt, false, 1, T::Use, kOnTarget, U, H},
        {IN_SkillAttSpeedDn, false, 1, T::Use, kOnTarget, U, H},
        {HighnoteOfThrill, false, 1, T::Base, kOnTarget, U, H},
        {Devil_Ignition, false, 1, T::Use, kOnTarget, U, H},
        {Devil_Shock, false, 1, T::Use, kOnTarget, U, H},
        {IW_BoostAtt, false, 1, T::Use, kOnTarget, U, H, false, -100},
        // no unit raised here: the copy's begin unbinds it
        {IR_SkillAttZombie, false, 1, T::Use, kOnTarget, U, N},
        {ShoutOfOppression, false, 1, T::Base, kOnTarget, C, U},
        // marks with the other row
        {CollabHeroBSkill2, false, 1, T::Base, kOnTarget, C, H, true},
        {LightShield, false, 1, T::Base, kOnTarget, U, H, true},
        {LightShield, true, 1, T::Base, kOnTarget, U, H, true},
        {SoulSprint, false, 1, T::Base, kOnTarget, U, H, true},
        {SoulSprint, true, 1, T::Base, kOnTarget, U, H, true},
        {HorrorKnight, false, 1, T::Use, kOnTarget, U, H, true},
        {HoldingBreath, true, 1, T::Base, kOnTarget, C, H, true},
        {HailArrow, true, 1, T::Base, kOnTarget, C, H, true},
        {GeneralParalysis, true, 1, T::Base, kOnTarget, C, H, true},
        {IronBullet, true, 1, T::Base, kOnTarget, C, H, true},
        // self-activations
        {StormFencing, false, 1, T::Use, kOnSelf, U, N},
        {ThrowStrength, false, 1, T::Base, kOnSelf, U, N},
        {AncientProtection, false, 1, T::Base, kOnSelf, U, N},
        {AstuteAttack, false, 1, T::Use, kOnSelf, U, N},
        {RuneKnowledge, false, 1, T::Use, kOnSelf, U, N},
        {StormCurtain, false, 1, T::Base, kOnSelf, U, N},
        {IW_Anger, false, 1, T::Use, kOnSelf, U, H},
        {HidingArrow, false, 5, T::Base, kOnSelf, C, H},
        {Moonlight, false, 5, T::Base, kOnSelf, C, H},
        {VitalPointStab, false, 3, T::Base, kOnSelf, C, H},
        {ShockTekken, false, 3, T::Base, kOnSelf, C, H},
        {CallForBombing, false, 15, T::Base, kOnSelf, C, H},
        {SpiritAbsorption, false, 9, T::Base, kOnSelf, C, H},
        {SpiritAbsorption, true, 0, T::Base, kNobody, N, N},
        {HailArrow, false, 5, T::Base, kOnSelf, C, H},
        {GeneralParalysis, false, 5, T::Base, kOnSelf, C, H},
        {IronBullet, false, 5, T::Base, kOnSelf, C, H},
        {HoldingBreath, false, 5, T::Base, kOnSelf, C, H},
        {IW_SkillThunder, false, 3, T::Use, kOnSelf, C, H},
        {IR_PenetrateShot, false, 9, T::Base, kOnSelf, C, H},
        {IW_AccAttSpeed, false, 3, T::Base, kOnSelf, C, U},
        {IS_Hermes, false, 3, T::Base, kOnSelf, C, U},
        {IN_AttSpirit, false, 5, T::Base, kOnSelf, C, U},
        {IS_Pure, false, 10, T::Base, kOnSelf, C, U},
        {IH_AbsAdVein, false, 10, T::Base, kOnSelf, C, U},
        {IW_IgnoreBase, false, 6, T::Base, kOnSelf, C, U},
        {Devil_Rune, false, 1, T::Base, kOnSelf, C, N},
        // shields and ally buffs
        {IW_BloodShield, false, 1, T::Base, kOnSelf, U, N},
        {IW_AngelShield, false, 1, T::Use, kOnSelf, U, N, false, 0, 100, NDamageType::Ap},
        {IW_HpShield, false, 6, T::Base, kOnSelf, C, N},
        {OvercomingSituation, false, 10, T::Base, kOnSelf | kOnAlly, C, U},
        {IN_RandShield, false, 7, T::Base, kOnSelf, C, U, false, 100, 0, NDamageType::Ad, true},
        {IH_RageShield, false, 10, T::Base, kOnSelf | kOnAlly, C, N},
    };
    // Where the row is put down when not at zero: at the attacker, or at the hit unit.
    const std::pair<NBuffType, bool> atAttacker[] = {
        {ReverseBet, false},         {AwStun, false},
        {AwSilence, false},          {IS_SkillAttKnock, false},
        {IR_LifeWellBaseAtt, false}, {IN_SkillAttSpeedDn, false},
        {HighnoteOfThrill, false},   {CollabHeroBSkill2, false},
        {LightShield, false},        {LightShield, true},
        {SoulSprint, false},         {SoulSprint, true},
        {HoldingBreath, true},       {StormFencing, false},
    };
    const std::pair<NBuffType, bool> atTarget[] = {
        {IH_DeepBleed, false}, {Devil_Shock, false},      {VitalPointStab, false},
        {ShockTekken, false},  {CallForBombing, false},   {SpiritAbsorption, false},
        {HailArrow, false},    {GeneralParalysis, false}, {IronBullet, false},
    };
    const auto placed = [&](NBuffType kind, bool active) {
        const std::pair<NBuffType, bool> key{kind, active};
        if (std::find(std::begin(atAttacker), std::end(atAttacker), key) != std::end(atAttacker)) {
            return kAttackerAt;
        }
        if (std::find(std::begin(atTarget), std::end(atTarget), key) != std::end(atTarget)) {
            return kTargetAt;
        }
        return eng::Vector3{0.0f};
    };
    for (const NAttackerMarkHooks::Served& served : NAttackerMarkHooks::Kinds()) {
        const bool listed = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
            return c.kind == served.kind && c.hits > 0 &&
                   (served.form == NAttackerMarkHooks::Form::Either ||
                    c.active == (served.form == NAttackerMarkHooks::Form::Active));
        });
        EXPECT_TRUE(listed) << eng::EnumName(served.kind) << " has no case";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active copy" : " passive carrier"));
        Field(c.kind, 100.0f, 0.0f, 1.0e6f, c.lone);
        const auto carrier = Carry(c.active);
        const auto skill = SkillOf(c.skill, 1, c.damage);
        const int row = c.other ? kOtherRow : kCarrierRow;
        const auto nothingLanded = [&] {
            return !Landed(m_Target, row, carrier.get()) && !Landed(m_Attacker, row, carrier.get()) &&
                   !Landed(m_Ally, row, carrier.get());
        };
        {
            NDamageDryRun dryRun;
            EXPECT_EQ(Ask(carrier, m_Target, c.ad, c.ap, skill), c.hits > 0);
        }
        EXPECT_TRUE(nothingLanded()) << "a dry run puts nothing down";
        EXPECT_EQ(carrier->m_BuffValue1, 0.0f) << "a dry run counts nothing";
        EXPECT_TRUE(Numbers().empty()) << "a dry run shows nothing";
        if (c.hits == 0) {
            EXPECT_FALSE(Ask(carrier, m_Target, c.ad, c.ap, skill));
            continue;
        }
        for (int hit = 1; hit < c.hits; ++hit) {
            Hit(m_Target, c.ad, c.ap, skill);
        }
        EXPECT_TRUE(nothingLanded()) << "nothing before the threshold";
        Hit(m_Target, c.ad, c.ap, skill);
        for (const auto& [unit, flag] :
             {std::pair{m_Target, kOnTarget}, {m_Attacker, kOnSelf}, {m_Ally, kOnAlly}}) {
            const auto landed = Landed(unit, row, carrier.get());
            ASSERT_EQ(landed != nullptr, (c.on & flag) != 0) << "on unit " << flag;
            if (landed) {
                EXPECT_EQ(landed->CastPlayer(), Named(c.x));
                EXPECT_EQ(landed->TargetPlayer(), Named(c.b));
                // Some begins place their own instance; a position of the family's own is checked.
                if (const eng::Vector3 at = placed(c.kind, c.active); at != eng::Vector3{0.0f}) {
                    EXPECT_EQ(landed->BuffPos(), at);
                }
            }
        }
        EXPECT_EQ(carrier->m_BuffValue1, 0.0f) << "a counter starts again once it fired";
    }
}

// The counters count the buff's own qualifying hits, whichever unit they hit: no kind of the family keeps
// a memory of its last target. The floor counter's kinds show the count on the hit unit at every hit.
TEST_F(AttackerMarkHooksTest, CountersCountHitsWhateverUnitTheyHit) {
    struct Case {
        NBuffType kind;
        std::vector<int> counts;  // the counter after each hit on A, A, B, A
        std::vector<int> shown;   // the numbers shown
    };
    const Case cases[] = {
        {NBuffType::IA_Fear, {1, 2, 3, 4}, {}},
        // the third hit activates it; its active copy's begin shows its banner
        {NBuffType::IS_Hermes, {1, 2, 0, 1}, {0}},
        {NBuffType::IS_NorthGlacier, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)));
        Field(c.kind);
        NPlayer* other = Unit(NTeamFlag::Enemy);
        const auto carrier = Carry(false);
        const auto skill = SkillOf(NSkillType::Base);
        std::vector<int> counts;
        for (NPlayer* hit : {m_Target, m_Target, other, m_Target}) {
            Hit(hit, 100, 0, skill);
            counts.push_back(static_cast<int>(carrier->m_BuffValue1));
        }
        EXPECT_EQ(counts, c.counts);
        std::vector<int> shown;
        for (const auto& [text, value] : Numbers()) {
            shown.push_back(value);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// The frost count marks at the sixth counted hit, also when the hits went to different units, and starts
// its count and its first working value again.
TEST_F(AttackerMarkHooksTest, TheFrostCountMarksTheSixthHitUnit) {
    Field(NBuffType::ColdFrost);
    NPlayer* other = Unit(NTeamFlag::Enemy);
    const auto carrier = Carry(false);
    carrier->m_BuffValue = 7.0f;
    const auto skill = SkillOf(NSkillType::Base);
    for (NPlayer* hit : {m_Target, other, m_Target, other, m_Target}) {
        Hit(hit, 100, 0, skill);
    }
    EXPECT_FALSE(Landed(other, kCarrierRow, carrier.get()));
    Hit(other, 100, 0, skill);
    EXPECT_TRUE(Landed(other, kCarrierRow, carrier.get()));
    EXPECT_FALSE(Landed(m_Target, kCarrierRow, carrier.get()));
    EXPECT_EQ(carrier->m_BuffValue, 0.0f);
    EXPECT_EQ(carrier->m_BuffValue1, 0.0f);
    EXPECT_EQ(carrier->ProcTimeSec(), 0.0f);
}

// The applying skill's readiness gates the count and its cool-down is the proc's: once a mark fired, hits
// made while the skill cools are not counted.
TEST_F(AttackerMarkHooksTest, TheApplyingSkillsCoolDownIsTheProcsCoolDown) {
    Field(NBuffType::Allergy);
    NSkillInven& skills = SkillsOfAttacker();
    const auto carrier = Carry(false);
    carrier->SetProcTimeSec(5.0f);
    const auto skill = SkillOf(NSkillType::Base);
    Hit(m_Target, 100, 0, skill);
    Hit(m_Target, 100, 0, skill);
    EXPECT_FALSE(skills.IsSkillCool(m_Applying->m_SkillData.get()));
    Hit(m_Target, 100, 0, skill);
    EXPECT_TRUE(Landed(m_Target, kCarrierRow, carrier.get()));
    EXPECT_TRUE(skills.IsSkillCool(m_Applying->m_SkillData.get())) << "the mark restarts the applying skill";
    EXPECT_EQ(carrier->ProcTimeSec(), 0.0f);
    Hit(m_Target, 100, 0, skill);
    Hit(m_Target, 100, 0, skill);
    EXPECT_EQ(carrier->m_BuffValue1, 0.0f) << "hits while the skill cools are not counted";
}

// Hits a case does not count: nothing is counted, put down or shown.
TEST_F(AttackerMarkHooksTest, HitsThatDoNotQualifyAreNotCounted) {
    using T = NSkillType;
    struct Case {
        const char* what;
        NBuffType kind;
        T skill;
        int ad;
        int ap;
        NDamageType damage = NDamageType::Ad;
        bool onItself = false;
        float persent = 100.0f;
        float cool = 0.0f;
        int counted = 0;  // the counter afterwards
    };
    const Case cases[] = {
        {"a heal is no damaging hit", NBuffType::GrenadeFragments, T::Base, -100, 0},
        {"a base-attack mark ignores skill hits", NBuffType::IW_RedIgnition, T::Use, 100, 0},
        {"a skill-hit mark ignores base attacks", NBuffType::Deacon, T::Base, 100, 0},
        {"an active-skill mark ignores passive skills", NBuffType::IS_SkillAttBlind, T::Passive, 100, 0},
        {"hits on itself are not counted", NBuffType::IW_MindControl, T::Base, 100, 0, NDamageType::Ad, true},
        {"a cool test that fails", NBuffType::IW_SkillSilence, T::Use, 100, 0, NDamageType::Ad, false, 100.0f,
         3.0f},
        {"hits below the cool are not counted", NBuffType::AwStun, T::Base, 100, 0, NDamageType::Ad, false,
         100.0f, 3.0f},
        {"a chance of 0", NBuffType::ShoutOfOppression, T::Base, 100, 0, NDamageType::Ad, false, 0.0f},
        {"the boost reacts to heals only", NBuffType::IW_BoostAtt, T::Use, 100, 0},
        {"the boost ignores base-attack heals", NBuffType::IW_BoostAtt, T::Base, -100, 0},
        {"the blood shield takes physical hits only", NBuffType::IW_BloodShield, T::Base, 100, 100,
         NDamageType::Ap},
        {"the angel shield ignores physical hits", NBuffType::IW_AngelShield, T::Base, 100, 100,
         NDamageType::Ad},
        {"the angel shield ignores static hits", NBuffType::IW_AngelShield, T::Base, 0, 100,
         NDamageType::Static},
        {"a static hit does not count", NBuffType::IH_AbsAdVein, T::Base, 100, 0, NDamageType::Static},
        {"active-skill hits count without damage", NBuffType::IW_SkillThunder, T::Use, 0, 0, NDamageType::Ad,
         false, 100.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field(c.kind, c.persent, c.cool);
        const auto carrier = Carry(false);
        carrier->SetProcTimeSec(1.0f);
        const auto skill = SkillOf(c.skill, 1, c.damage);
        NPlayer* target = c.onItself ? m_Attacker : m_Target;
        EXPECT_TRUE(Ask(carrier, target, c.ad, c.ap, skill));
        EXPECT_EQ(carrier->m_BuffValue1, static_cast<float>(c.counted));
        for (NPlayer* unit : {m_Target, m_Attacker, m_Ally}) {
            EXPECT_FALSE(Landed(unit, kCarrierRow, carrier.get()));
        }
        EXPECT_TRUE(Numbers().empty());
    }
}

// A strike first: the caster's skill hit lands on the hit unit; a row id that names no row puts nothing
// down but the strike still lands; a caster whose hit is 0 deals nothing.
TEST_F(AttackerMarkHooksTest, StrikesLandWhetherOrNotTheOtherRowExists) {
    struct Case {
        NBuffType kind;
        bool active;
        NSkillType skill;
        int casterHit;
        bool rowExists;
        std::int64_t life;  // the hit unit's life afterwards
        bool landed;
    };
    const Case cases[] = {
        {NBuffType::HoldingBreath, true, NSkillType::Base, 40, true, 960, true},
        {NBuffType::HoldingBreath, true, NSkillType::Base, 40, false, 960, false},
        {NBuffType::HailArrow, true, NSkillType::Base, 40, true, 960, true},
        {NBuffType::IronBullet, true, NSkillType::Base, 0, true, 1000, true},
        {NBuffType::HorrorKnight, false, NSkillType::Use, 40, false, 960, false},
        {NBuffType::ShoutOfOppression, false, NSkillType::Base, 40, true, 960, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.rowExists ? "" : ", no other row"));
        Field(c.kind);
        if (!c.rowExists) {
            m_Rows.pop_back();
            m_Types.pop_back();
            Commit();
        }
        static_cast<bufftypes::DrainHitter*>(m_Ally)->m_Hit = c.casterHit;
        const auto carrier = Carry(c.active);
        Hit(m_Target, 100, 0, SkillOf(c.skill));
        EXPECT_EQ(m_Target->m_Ability->Hp(), c.life);
        const int row = c.kind == NBuffType::ShoutOfOppression ? kCarrierRow : kOtherRow;
        EXPECT_EQ(Landed(m_Target, row, carrier.get()) != nullptr, c.landed);
    }
}

// A soul sprint ends a hit unit with a limited life at once, whether or not its row lands.
TEST_F(AttackerMarkHooksTest, ASoulSprintEndsAUnitWithALimitedLife) {
    struct Case {
        const char* what;
        bool destroyOnDeath;
        float lifeTime;
        bool rowExists;
        bool ends;
    };
    const Case cases[] = {
        {"a summon with life time left", true, 5.0f, true, true},
        {"the same without the other row", true, 5.0f, false, true},
        {"a summon whose life time is spent", true, 0.0f, true, false},
        {"a hero", false, 5.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field(NBuffType::SoulSprint);
        if (!c.rowExists) {
            m_Rows.pop_back();
            m_Types.pop_back();
            Commit();
        }
        m_Target->m_DestroyOnDeath = c.destroyOnDeath;
        m_Target->SetLifeTime(c.lifeTime);
        Carry(false);
        Hit(m_Target, 100, 0, SkillOf(NSkillType::Base));
        EXPECT_EQ(m_Target->m_Ability->Hp() == 0, c.ends);
        EXPECT_EQ(m_Target->m_PlayerState == NPlayer::NPlayerState::Disable, c.ends);
    }
}

// The shields write the amount the active copy carries: a share of each hit's part added up to the max, or
// a share of a life.
TEST_F(AttackerMarkHooksTest, ShieldsFillTheActiveCopyUpToTheMax) {
    struct Case {
        NBuffType kind;
        int ad;
        int ap;
        NDamageType damage;
        int hits;
        std::vector<float> shields;  // the attacker's copy after each firing hit, then the ally's
    };
    const Case cases[] = {
        {NBuffType::IW_BloodShield, 1000, 0, NDamageType::Ad, 3, {200.0f, 400.0f, 500.0f}},
        {NBuffType::IW_AngelShield, 0, 7, NDamageType::Fire, 1, {1.0f}},
        {NBuffType::IW_HpShield, 100, 0, NDamageType::Ad, 6, {200.0f}},
        {NBuffType::IH_RageShield, 100, 0, NDamageType::Ad, 10, {200.0f, 400.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)));
        Field(c.kind, 20.0f, 0.0f, 500.0f);
        m_Types.front().m_BuffOverlapCount = 1;
        Commit();
        Life(m_Ally).m_LifeTotal = 2000;
        const auto carrier = Carry(false);
        const auto skill = SkillOf(NSkillType::Base, 1, c.damage);
        std::vector<float> shields;
        for (int hit = 0; hit < c.hits; ++hit) {
            Hit(m_Target, c.ad, c.ap, skill);
            if (const auto copy = Landed(m_Attacker, kCarrierRow, carrier.get());
                copy && c.kind != NBuffType::IH_RageShield) {
                shields.push_back(copy->m_BuffValue);
            }
        }
        if (c.kind == NBuffType::IH_RageShield) {
            for (NPlayer* unit : {m_Attacker, m_Ally}) {
                const auto copy = Landed(unit, kCarrierRow, carrier.get());
                shields.push_back(copy ? copy->m_BuffValue : -1.0f);
            }
        }
        EXPECT_EQ(shields, c.shields);
    }
}

// The zombie mark raises a unit for the attacker's side halfway between the two, with the hit's share as
// life and mana; a share of 0 does not leave it standing at 0 HP.
TEST_F(AttackerMarkHooksTest, TheRaisedZombieStartsWithTheHitsShareAndFallsAtNone) {
    struct Case {
        float persent;
        std::int64_t life;
        bool standing;
    };
    const Case cases[] = {
        {30.0f, 300, true},
        {0.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.persent);
        Field(NBuffType::IR_SkillAttZombie, c.persent);
        // A row value of 0: the raised unit is of the attacker's own hero.
        m_Rows.front().m_BuffValue = 0.0f;
        Commit();
        SummonField();
        SummonCards({CardRow(static_cast<int>(kCard), 41)});
        m_Attacker->Owner().SetPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
        m_Target->Owner().SetPosition(eng::Vector3{4.0f, 0.0f, 2.0f});
        const auto carrier = Carry(false);
        Hit(m_Target, 1000, 0, SkillOf(NSkillType::Use));
        const auto zombie = Landed(m_Target, kCarrierRow, carrier.get());
        ASSERT_TRUE(zombie);
        EXPECT_EQ(zombie->BuffPos(), (eng::Vector3{2.0f, 0.0f, 1.0f}));
        NPlayer* raised = zombie->TargetPlayer();
        ASSERT_TRUE(raised);
        ASSERT_NE(raised, m_Target);
        EXPECT_EQ(raised->m_Ability->Hp(), c.life);
        const int manaMax = raised->m_Ability->GetTotalManaMax(nullptr);
        EXPECT_EQ(raised->m_Ability->Mana(), std::min<int>(static_cast<int>(c.life), manaMax));
        EXPECT_EQ(raised->m_PlayerState == NPlayer::NPlayerState::Enable, c.standing);
        EXPECT_EQ(m_Target->m_Ability->Hp(), 1000) << "the hit unit keeps its life";
    }
}

// The devil shock puts down an instance of the attacker's that starts at one, and restarts the cool clock.
TEST_F(AttackerMarkHooksTest, TheDevilShockStartsItsMarkAtOne) {
    const auto skill = SkillOf(NSkillType::Use);
    Field(NBuffType::Devil_Shock);
    const auto carrier = Carry(false);
    carrier->SetProcTimeSec(4.0f);
    Hit(m_Target, 100, 0, skill);
    const auto shock = Landed(m_Target, kCarrierRow, carrier.get());
    ASSERT_TRUE(shock);
    EXPECT_EQ(shock->m_BuffValue1, 1.0f);
    EXPECT_EQ(shock->CastPlayer(), m_Attacker);
    EXPECT_EQ(carrier->ProcTimeSec(), 0.0f);
}

// A case whose caster has gone puts nothing down in the caster's name.
TEST_F(AttackerMarkHooksTest, WithoutItsCasterACasePutsNothingDown) {
    struct Case {
        NBuffType kind;
        bool active;
        int row;
    };
    const Case cases[] = {
        {NBuffType::Devil_Rune, false, kCarrierRow},
        {NBuffType::IW_RedIgnition, false, kCarrierRow},
        {NBuffType::CollabHeroBSkill2, false, kOtherRow},
        {NBuffType::HailArrow, true, kOtherRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)));
        Field(c.kind);
        const auto carrier = Carry(c.active);
        eng::World::DestroyImmediate(&m_Ally->Owner());
        ASSERT_EQ(carrier->CastPlayer(), nullptr);
        const auto skill = SkillOf(NSkillType::Base);
        for (int hit = 0; hit < 3; ++hit) {
            Hit(m_Target, 100, 0, skill);
        }
        EXPECT_FALSE(Landed(m_Target, c.row, carrier.get()));
        EXPECT_FALSE(Landed(m_Attacker, c.row, carrier.get()));
    }
}

}  // namespace
}  // namespace buffhooks
