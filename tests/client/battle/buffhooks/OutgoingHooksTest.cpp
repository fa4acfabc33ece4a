// The attacker's outgoing hook over every kind it names: raises and cuts, critical hits, misses, charges,
// fresh hits, strikes, explosions, echoes, spread buffs and the blood drink, live and in a dry run.
#include "client/base/NUtil.h"
#include "client/battle/ability/presentation/NBuffEffect.h"
#include "client/battle/buffhooks/NOutgoingHooks.h"
#include "client/battle/units/NExplosion.h"
#include "client/data/NExplosionData.h"
#include "client/data/NTargetingType.h"
#include "engine/core/Random.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {

// The battle's ability with the attack totals, critical bonus and mobility a test sets.
class OutgoingAbility : public bufftypes::DrainAbility {
    ENG_CLASS(OutgoingAbility, bufftypes::DrainAbility)
public:
    // The totals ignore the buff list to be left out and return plain fields, so the buffs on the
    // unit do not move them. A share of 10 % of AD is 20 in each row that uses it.
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Ap; }
    // Critical bonus in percent. At 100 a critical hit doubles, so 100 AD becomes 200, and an echo
    // of a critical 150 is figured from 75 once the bonus is taken out.
    float GetTotalFatalDamagePersentMax(const BuffList* /*except*/) const override { return m_Critical; }
    // False makes the unit count as immobile. The CurseOfBinding and AwDisable rows raise the hit
    // only against such a target.
    bool GetMoveEnableState() const override { return m_Moves; }
    int m_Ad = 200;
    int m_Ap = 100;
    float m_Critical = 100.0f;
    bool m_Moves = true;
};

ENG_OPERATIONS(OutgoingAbility)

namespace {

using Pair = std::pair<std::string, int>;

// None gives the walk a null skill. Base and Use become the skill type of the row that HitSkill
// builds, and many kinds answer to just one of the two.
enum class SkillOfHit : std::uint8_t { None, Base, Use };
// The projectile that carries the hit: none, one the skill launched, or an echo a buff launched.
enum class Shot : std::uint8_t { None, Original, Echo };

// The hit as the walk hands it to the buff.
struct Hit {
    int ad = 100;
    int ap = 0;
    // The deal type goes in with the amounts, so a row can start from a hit that is already
    // critical. CriticalAttack then leaves both the figures and itself untouched.
    NVitalDealType deal = NVitalDealType::AdDamage;
    SkillOfHit skill = SkillOfHit::Base;
    NDamageType damage = NDamageType::Ad;
    NTargetingType targeting = NTargetingType::Melee;
    Shot shot = Shot::None;
    // False passes a null target to the walk. The two fighters still exist, so the checks on the
    // target's life and buffs go on working.
    bool target = true;
};

// The field around the hit: the attacker's hero element and life, the target's life and mobility.
struct OutgoingHooksField {
    // Given to the one card that both heroes share. An element raise applies when it matches: 100
    // AD under a 10 % Water raise gives 110, while a Fire raise on this hero leaves 100.
    NAttribute hero = NAttribute::Water;
    bool immobile = false;
    // Sets the target's total and its current life together. OvercomingWeight at 10 % against
    // 2,000 pays for the 1,000 above the attacker's own total, that is 100, and nothing against
    // 1,000.
    std::int64_t targetLife = 1000;
    // Sets only the current life, while the total stays 1,000. SwordEnergyRelease at 600 therefore
    // sees 400 lost and adds 10 % of it, 40, to AP.
    std::int64_t unitHp = 1000;
    int mana = 100;
    bool healsBlocked = false;
    bool enemyCaster = false;
    int fragments = -1;       // stacks of an active SoulFragments buff on the attacker; none below 0
    bool effect = false;      // the buff keeps an effect object naming its launch object
    bool selfRow = false;     // the hitting skill's self buff row is the buff's row
    bool ultimate = false;    // the hitting skill is the caster's ultimate
    bool facingAway = false;  // the target faces the attacker (a strike from the front)
};

// What the walk handed on.
struct Out {
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    bool operator==(const Out&) const = default;
};

// GoogleTest prints the two sides of a failed comparison through this operator, so a broken row
// shows its amounts and deal type by name.
std::ostream& operator<<(std::ostream& os, const Out& out) {
    return os << "{" << out.ad << ", " << out.ap << ", " << eng::EnumName(out.deal) << "}";
}

// Stands for "unchanged" in the float expectations. Zero cannot do that, because several rows
// expect a value to fall to 0. NaN is unequal to itself, so it has to be tested with std::isnan
// and not with ==.
constexpr float kSame = std::numeric_limits<float>::quiet_NaN();

// One row of the table: the buff, the state it is put in, the hit, the field and the expected
// outcome. The rows use designated initializers, so the type must stay an aggregate and a row must
// name its fields in the order declared here.
struct OutgoingHooksCase {
    const char* what;
    NBuffType kind;
    // Tells the carrier form of a buff (false) from its active copy (true). Many kinds act in one
    // form only: the Water raise works as a carrier and leaves the hit at 100 when active.
    bool active = false;
    // A percentage, taken from the hit or from a stat depending on the kind. Fractions are
    // dropped: 50 % of 7 is 3, so a raise gives 10 and a cut gives 4.
    float persent = 0.0f;
    // A flat amount, set only by the SoulCrack rows: 7 for each fragment.
    float value = 0.0f;
    // Read according to the kind: PressureCharge fills its gauge by it, 30 a hit, while
    // SunReflector takes it as its chance to miss in percent.
    float condition = 0.0f;
    // Upper limit of the bonus. UltimateHp at 10 % of a 2,000 life target would add 200, but a
    // limit of 50 leaves 100 + 50 = 150.
    float max = 0.0f;
    // The wait between two effects, compared with the cool clock. With a cool of 2, AwDisable acts
    // at a clock of 3 and sets it back to 0, but does nothing at 1.
    float cool = 0.0f;
    // Stacks beyond the first, so a count of 2 pays three times. ThrowStrength at 10 % on 7 AD
    // adds 7 x 0.3 = 2.1, cut to 2, for 9; dropping the fraction per stack would add nothing.
    int stacks = 0;
    // Some kinds act in a single phase. Assassination strikes in phase 3 and lets the hit through
    // unchanged in phase 2.
    std::uint8_t phase = 1;
    // The amount the buff has stored, a gauge, a bonus or a level by kind. Rounding differs too:
    // BlackBrush turns 2.5 into 2 and the guest hero 3.5 into 4, half to even, while Irritation
    // drops the fraction of 30.7.
    float working = 0.0f;   // m_BuffValue
    // A second stored figure, which AwImmRohan uses as its hit counter: 1 becomes 2, and 4 reaches
    // the fifth hit, which launches the echo and starts again from 0.
    float working1 = 0.0f;  // m_BuffValue1
    // Left at 1 with a cool of 0 in rows that are not about waiting, so that the cool does not
    // hold the buff back.
    float clock = 1.0f;     // the cool clock
    Hit hit{};
    OutgoingHooksField field{};
    // What the walk hands on and what the buff did.
    Out out{};
    // Whether the buff marks itself for deletion by acting. SoulCrack does so even without
    // fragments to spend, and AbsAdVein even when its share is below 1.
    bool consumed = false;
    // The complete list of popups, each a name and a number, in order. An empty list is itself an
    // expectation: the row must show none.
    std::vector<Pair> popups{};
    float workingAfter = kSame;
    float working1After = kSame;
    float clockAfter = kSame;
    // Expected life of the target after a strike made apart from the hit. AbsAdVein takes 10 % of
    // 200 AD, 20, from 1,000 and leaves 980, while the hit itself passes on at 100.
    std::int64_t targetHp = -1;  // below 0: as the field had it
    // Expected life of the attacker. BloodDrink heals 10 % of 200 AD, so 500 becomes 520; under a
    // heal block it stays 500 and the 20 appears in a popup.
    std::int64_t unitHp = -1;    // below 0: as the field had it
    // Sickle gives back 10 on a critical hit, but 95 goes no higher than the unit's total of 100.
    // The popup still shows the full 10.
    int mana = -1;               // below 0: as the field had it
    int spawns = 0;              // explosions and projectiles of the kind
    // Blasts carry the fresh hit of 50, except NewBlood with 10 % of 100 AP, 10. Echoes carry a
    // share of the hit: 20 % of 100 is 20, and for a critical 150 it is 20 % of 75, 15.
    float param = 0.0f;          // the amount the last of them carries
    // A full PressureCharge or a spirit carrier puts an active copy on its own unit and stays
    // there itself, so the buff under test is left out of this count.
    int unitCopies = 0;          // further buffs of the kind on the attacker
    int targetBuffs = 0;         // buffs of the kind on the target
    // Expected stack count of the buff under test. IR_StealAp goes from 0 to 1 while it also puts
    // a buff of its kind on the target.
    int stacksAfter = -1;        // below 0: unchanged
    int phaseAfter = -1;         // below 0: unchanged
    bool bound = false;          // the target became the buff's bound unit
    // What a dry run hands on, where it differs from the live walk (a chance that is not drawn).
    std::optional<Out> dry{};
};

using P = Out;
// Short names for the two deal types that the rows use most.
constexpr NVitalDealType kAd = NVitalDealType::AdDamage;
constexpr NVitalDealType kCrit = NVitalDealType::CriticalDamage;

// Carries the prefabs, the units and the single-case runner that the tests share. The two table
// tests send the same rows through Run, once live and once dry.
class OutgoingHooksTest : public BuffHookTest {
protected:
    static constexpr int kBlastRow = 951;
    static constexpr int kActKey = 952;
    // Index given to every skill that HitSkill builds. The hit becomes the ultimate only when Run
    // also writes this number into the attacker's AI.
    static constexpr int kUltimate = 77;

    // The base set-up has to come first, because the rows below are added to the data object that
    // the fixture holds.
    void SetUp() override {
        BuffHookTest::SetUp();
        NObjectTemplate::Register("bundle/test/OutgoingBlast.prefab", "", [](eng::SceneObject& root) {
            root.SetName("Blast");
            auto* blast = root.AddComponent<NExplosion>();
            // A long life and an empty hit mask leave the blast standing until it is counted and
            // keep it from striking anyone, so the life checks see the buff's own work alone.
            blast->m_LifeTime = 60.0f;
            blast->m_HitMask = 0;
        });
        // The act effect needs nothing but an object to create, so this prefab is a bare named
        // root.
        NObjectTemplate::Register("bundle/test/OutgoingAct.prefab", "",
                                  [](eng::SceneObject& root) { root.SetName("Act"); });
        NExplosionData blast;
        blast.m_ExplosionIndex = kBlastRow;
        // The explosion row finds its prefab by this path, which must match the registered one
        // letter for letter.
        blast.m_ExplosionPrefab = "bundle/test/OutgoingBlast.prefab";
        testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, {blast},
                                  &NExplosionData::m_ExplosionIndex);
        // Effect paths are held in buff rows as keys into the string table. KindRow writes this
        // key, and the lookup leads to the bare prefab above.
        m_Data->m_StringDataMap.Insert(kActKey,
                                       std::make_shared<std::string>("bundle/test/OutgoingAct.prefab"));
        // Marks the string table as loaded, as SetTableRows is given the load flag of the other
        // tables.
        m_Data->m_StringDataLoad = true;
    }

    // A unit of the side on its roster, at full life and mana, whose fresh skill hits are 50 AD.
    bufftypes::DrainHitter* Fighter(NTeamFlag team, std::int64_t life = 1000) {
        auto* unit = FighterOf<bufftypes::DrainHitter, OutgoingAbility>(team);
        // The amount behind every fresh hit: SoulSprint passes on 100 + 50 = 150, and a GodOfAngry
        // blast carries 50.
        unit->m_Hit = 50;
        // The total goes first, so that a target of 2,000 life is not filled above the total it
        // has at that moment.
        Stats(unit).m_LifeTotal = life;
        Stats(unit).SetHp(life);
        Stats(unit).SetMana(Stats(unit).m_ManaTotal);
        // The roster entry refers to the same unit. User units go to the deck and others to the
        // enemy list, and the cast gives both branches one pointer type.
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(info);
        return unit;
    }
    // The cast is unchecked, so it holds only for units whose ability is an OutgoingAbility, as
    // those made by Fighter are.
    static OutgoingAbility& Stats(NPlayer* unit) { return static_cast<OutgoingAbility&>(*unit->m_Ability); }

    // The row of the case's kind with its act effect.
    void KindRow(int id, const OutgoingHooksCase& c) {
        // Kind hands back the row itself, and the remaining fields are written through that
        // reference before Commit. A kind that needs one more field should get it in between as
        // well.
        NBuffTypeData& type = Kind(id, c.kind, c.persent, c.value, c.condition);
        type.m_BuffMaxValue = c.max;
        type.m_BuffCool = c.cool;
        type.m_ActBuffPath = kActKey;
        // Only the kinds that launch them name an explosion or a shot: the begins of the buffs other kinds
        // apply would set them off.
        constexpr NBuffType kBlasting[] = {NBuffType::GodOfAngry,   NBuffType::ThunderStrike,
                                           NBuffType::MoonSkyDance, NBuffType::NewBlood,
                                           NBuffType::DragonShape,  NBuffType::ThunderHammer};
        // A kind added to the table whose row expects a blast must also be listed above, or its
        // row names no explosion to set off.
        if (std::find(std::begin(kBlasting), std::end(kBlasting), c.kind) != std::end(kBlasting)) {
            type.m_ExpDataId = kBlastRow;
        }
        // The full gauge of BladeCharge fires a projectile and not an explosion, so it needs a
        // shot row instead.
        if (c.kind == NBuffType::BladeCharge) {
            type.m_ProjDataId = kShotRow;
        }
        Commit();
    }
    // The heroes of both units are of that element.
    void HeroElement(NAttribute element) {
        // A single card, the one both units use, fills the table. Run calls this for every case,
        // so the element of one row does not carry over into the next.
        NCardData card;
        card.m_CardIndex = static_cast<int>(kCard);
        card.m_Attribute = element;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                                  &NCardData::m_CardIndex);
    }
    // The hitting skill, its row shaped by the case.
    static std::shared_ptr<NSkillInstance> HitSkill(const OutgoingHooksCase& c, int id) {
        // A hit without a skill is passed on as a null skill instance.
        if (c.hit.skill == SkillOfHit::None) {
            return nullptr;
        }
        // Each call builds a row of its own, so shaping it for one case cannot alter the skill of
        // another.
        auto row = std::make_shared<NSkillData>();
        row->m_SkillIndex = kUltimate;
        row->m_SkillType = c.hit.skill == SkillOfHit::Base ? NSkillType::Base : NSkillType::Use;
        row->m_DamageType = c.hit.damage;
        // Echo kinds look at the targeting as well as at the projectile: their rows use Projectile
        // or ProjectileSpot, and with the Melee default no echo is expected.
        row->m_TargetingType = c.hit.targeting;
        // An echo needs a shot to launch, and this names the one it uses. It is set for melee
        // skills too, where the targeting keeps it idle.
        row->m_ProjectileDataId = kShotRow;
        // Links the skill to the buff under test by row number. LightSword depends on the match:
        // it moves to phase 2 and binds the target.
        row->m_SelfBuffDataId = c.field.selfRow ? id : 0;
        // The row is finished before it is moved in, because the instance then shows it as const.
        auto skill = std::make_shared<NSkillInstance>(std::move(row));
        skill->m_SkillLevel = 1;
        return skill;
    }
    // The attacker's walk with the projectile that carries the hit.
    static Parts Walk(NPlayer* attacker, NPlayer* target, const Hit& hit,
                      const std::shared_ptr<NSkillInstance>& skill, NProjectile* proj) {
        Parts out;
        // Calls the ability's notification and not the hook itself, so every buff on the attacker
        // gets its turn, the fragments included. The results come back through the last out
        // arguments. Of the hit only the two amounts and the deal type are read here.
        attacker->m_Ability->OnBuffNotify_TryDamage(target, skill, hit.ad, hit.ap, hit.deal, proj, nullptr,
                                                    out.ad, out.ap, out.deal, false);
        return out;
    }
    // Explosions and projectiles a buff of the kind set off, and the amount the last carries.
    static std::pair<int, float> SpawnsOf(NBuffType kind) {
        int count = 0;
        float param = 0.0f;
        // Counts over the whole world, so spawns of earlier rows of the same kind can be among
        // them. Callers compare counts before and after. The amount is that of the last match,
        // projectiles after explosions, so it is meaningful for one new spawn.
        for (NExplosion* blast : eng::World::Get().FindObjectsOfType<NExplosion>()) {
            // An object on its way to destruction can still be listed, so it is passed over.
            if (blast->m_BuffType == kind && !blast->Owner().IsDestroying()) {
                ++count;
                param = static_cast<float>(blast->m_BuffParam);
            }
        }
        for (NProjectile* shot : Shots()) {
            if (shot->m_BuffType == kind && !shot->Owner().IsDestroying()) {
                ++count;
                param = shot->m_BuffParam;
            }
        }
        return {count, param};
    }
    // Buffs of the kind on the unit besides the one given.
    static int BuffsOf(NPlayer* unit, NBuffType kind, const NBuffInstance* besides = nullptr) {
        const auto& list = unit->m_Ability->BuffInstList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& buff) {
            // Empty entries in the list are skipped, and the given buff is told apart by identity,
            // so a second buff made from the same row still counts.
            return buff && buff.get() != besides && buff->GetBuffType() == kind;
        }));
    }

    // The case on a field of its own: row `id`, a fresh attacker and target, the buff and the hit. Checks
    // what the walk handed on and what the buff did; a dry run checks that nothing was done.
    void Run(const OutgoingHooksCase& c, int id, bool dryRun) {
        // Puts the row's text and the mode into every failure message below, since all rows share
        // the same checks.
        SCOPED_TRACE(std::string(c.what) + (dryRun ? " (dry run)" : ""));
        KindRow(id, c);
        HeroElement(c.field.hero);
        // Popups of the previous row go now, so that the later comparison with the full list sees
        // this row's alone.
        ClearBanners();
        NPlayer* attacker = Fighter(NTeamFlag::User);
        NPlayer* target = Fighter(NTeamFlag::Enemy, c.field.targetLife);
        Stats(target).m_Moves = !c.field.immobile;
        // Lowers life and mana after Fighter has filled them. The totals stay, which gives heals
        // and mana gains room to show.
        Stats(attacker).SetHp(c.field.unitHp);
        Stats(attacker).SetMana(c.field.mana);
        if (c.field.facingAway) {
            // Half a turn about the vertical axis changes which side is struck. Without it the
            // strike lands from behind and Assassination gives 250 with its prefix; with it, 200
            // and no prefix.
            target->Owner().SetEulerAngles(eng::Vector3{0.0f, 180.0f, 0.0f});
        }
        if (c.field.ultimate) {
            attacker->m_Ai->m_UltimateSkillIndex = kUltimate;
        }
        if (c.field.healsBlocked) {
            BlockHeals(attacker);
        }
        std::shared_ptr<NBuffInstance> fragments;
        // Zero is a valid stack count, so only a negative number means that the attacker has no
        // such buff.
        if (c.field.fragments >= 0) {
            // The offset keeps this second row clear of the case rows, which count up from 101 in
            // the live test and from 1001 in the dry one.
            Kind(id + 5000, NBuffType::SoulFragments);
            Commit();
            fragments = Give(attacker, id + 5000, true, nullptr, nullptr, attacker,
                             std::make_shared<NRealTurnBuffInstance>());
            // Two stacks beyond the first make three fragments, so SoulCrack at 7 adds 3 x 7 = 21
            // AP.
            fragments->SetOverlapCount(c.field.fragments);
        }
        // An applying skill without a projectile of its own, so that the begins of the buffs a case applies
        // launch nothing.
        auto applying = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
        applying->m_SkillLevel = 1;
        // With enemyCaster set the target is the caster. PrismLight makes the unit miss only then;
        // cast by an ally it leaves the hit at 100.
        auto buff = Give(attacker, id, c.active, applying, nullptr, c.field.enemyCaster ? target : attacker,
                         std::make_shared<NRealTurnBuffInstance>());
        // Stacks, phase, stored values and clock are written after Give, so whatever the begin of
        // the buff put there is replaced by the figures of the row.
        buff->SetOverlapCount(c.stacks);
        buff->SetBuffPhase(c.phase);
        buff->m_BuffValue = c.working;
        buff->m_BuffValue1 = c.working1;
        buff->SetProcTimeSec(c.clock);
        // The Rohan, IN_Spirit and IN_AttSpirit echo rows ask for this: the buff holds an effect,
        // and the effect names the object that launches. AwImmRohan and HsienSkill3 echo without
        // it.
        if (c.field.effect) {
            eng::SceneObject* launcher = eng::SceneObject::Create("Launcher");
            launcher->SetPosition(eng::Vector3{0.0f, 2.0f, 0.0f});
            auto* effect = eng::SceneObject::Create("Effect")->AddComponent<NBuffEffect>();
            effect->m_BuffObj = eng::Ref<eng::SceneObject>(launcher);
            buff->m_InitEffect = eng::Ref<eng::SceneObject>(&effect->Owner());
        }
        NProjectile* proj = nullptr;
        // Without a shot the walk gets a null projectile, as for a melee hit. An Echo differs from
        // an Original only in the flag set below.
        if (c.hit.shot != Shot::None) {
            proj = eng::SceneObject::Create("Carrier")->AddComponent<NProjectile>();
            proj->SetIsOriginal(c.hit.shot == Shot::Original);
            proj->SetTarget(target);
        }
        // Taken after the buff has begun and just before the hit, so only what the hit sets off is
        // counted.
        const auto spawnsBefore = SpawnsOf(c.kind).first;
        const auto skill = HitSkill(c, id);

        Parts out;
        if (dryRun) {
            // The dry run lasts as long as this object, so it needs a name: a temporary would be
            // gone before the walk starts. It ends with the block, ahead of the checks.
            const NDamageDryRun dry;
            out = Walk(attacker, c.hit.target ? target : nullptr, c.hit, skill, proj);
        } else {
            out = Walk(attacker, c.hit.target ? target : nullptr, c.hit, skill, proj);
        }

        const auto [spawns, param] = SpawnsOf(c.kind);
        const bool live = !dryRun;
        // Both modes must pass on the same figures unless the row gives a dry result. Blind at 100
        // % passes on 0 live, but 100 AD and 5 AP in a dry run, where the chance is not drawn.
        EXPECT_EQ((Out{out.ad, out.ap, out.deal}), dryRun && c.dry ? *c.dry : c.out);
        // Being used up shows as a mark on the buff. The shared pointer held here keeps it
        // readable for the checks that follow.
        EXPECT_EQ(buff->ForceDelete(), live && c.consumed);
        EXPECT_EQ(Numbers(), live ? c.popups : std::vector<Pair>{});
        // The floats are compared exactly, so a row needs values that its arithmetic reaches
        // without rounding error. In a dry run the starting value must still be there.
        EXPECT_EQ(buff->m_BuffValue, live && !std::isnan(c.workingAfter) ? c.workingAfter : c.working);
        EXPECT_EQ(buff->m_BuffValue1, live && !std::isnan(c.working1After) ? c.working1After : c.working1);
        EXPECT_EQ(buff->ProcTimeSec(), live && !std::isnan(c.clockAfter) ? c.clockAfter : c.clock);
        EXPECT_EQ(buff->OverlapCount(), live && c.stacksAfter >= 0 ? c.stacksAfter : c.stacks);
        EXPECT_EQ(buff->BuffPhase(), live && c.phaseAfter >= 0 ? c.phaseAfter : c.phase);
        // The buff has no bound unit to begin with, so null is expected unless the row says that
        // the hit binds the target.
        EXPECT_EQ(buff->TargetPlayer(), live && c.bound ? target : nullptr);
        EXPECT_EQ(Stats(target).Hp(), live && c.targetHp >= 0 ? c.targetHp : c.field.targetLife);
        EXPECT_EQ(Stats(attacker).Hp(), live && c.unitHp >= 0 ? c.unitHp : c.field.unitHp);
        EXPECT_EQ(Stats(attacker).Mana(), live && c.mana >= 0 ? c.mana : c.field.mana);
        // Only the difference counts. ThunderHammer's active copy expects 0 although the row
        // before it set off a blast of the same kind.
        EXPECT_EQ(spawns - spawnsBefore, live ? c.spawns : 0);
        // With no new spawn the amount could come from an earlier row, so it is compared only when
        // one is expected.
        if (live && c.spawns > 0) {
            EXPECT_EQ(param, c.param);
        }
        EXPECT_EQ(BuffsOf(attacker, c.kind, buff.get()), live ? c.unitCopies : 0);
        EXPECT_EQ(BuffsOf(target, c.kind), live ? c.targetBuffs : 0);
        // Any live row that gives fragments must spend them; a dry run must leave them. SoulCrack
        // is the one kind in the table that has them, and another kind would need an expectation
        // of its own here.
        if (fragments) {
            EXPECT_EQ(fragments->ForceDelete(), live);
        }
    }
};

// Every kind of the hook, by its row numbers, form, stacks and clocks, on a hit of 100 AD by a base attack
// unless a row says otherwise. The attacker has 200 AD, 100 AP, a critical bonus of 100 %, 1,000 life and
// 100 mana in all; its fresh skill hits are 50 AD.
const OutgoingHooksCase kOutgoingHooksCases[] = {
    // ---- raises and cuts by arithmetic ----
    {.what = "Water hero raises both parts",
     .kind = NBuffType::AwDmgIncHeroWater,
     .persent = 10,
     .hit = {.ap = 50},
     .out = {110, 55, kAd}},
    {.what = "Fire hero",
     .kind = NBuffType::AwDmgIncHeroFire,
     .persent = 10,
     .field = {.hero = NAttribute::Fire},
     .out = {110, 0, kAd}},
    {.what = "Wind hero",
     .kind = NBuffType::AwDmgIncHeroWind,
     .persent = 10,
     .field = {.hero = NAttribute::Wind},
     .out = {110, 0, kAd}},
    {.what = "Earth hero",
     .kind = NBuffType::AwDmgIncHeroEarth,
     .persent = 10,
     .field = {.hero = NAttribute::Earth},
     .out = {110, 0, kAd}},
    {.what = "Dark hero",
     .kind = NBuffType::AwDmgIncHeroDark,
     .persent = 10,
     .field = {.hero = NAttribute::Dark},
     .out = {110, 0, kAd}},
    {.what = "Light hero",
     .kind = NBuffType::AwDmgIncHeroLight,
     .persent = 10,
     .field = {.hero = NAttribute::Light},
     .out = {110, 0, kAd}},
    {.what = "Super hero",
     .kind = NBuffType::AwDmgIncHeroSuper,
     .persent = 10,
     .field = {.hero = NAttribute::Super},
     .out = {110, 0, kAd}},
    {.what = "a Fire raise on a Water hero",
     .kind = NBuffType::AwDmgIncHeroFire,
     .persent = 10,
     .out = {100, 0, kAd}},
    {.what = "the element raise is the carrier's",
     .kind = NBuffType::AwDmgIncHeroWater,
     .active = true,
     .persent = 10,
     .out = {100, 0, kAd}},
    {.what = "AP alone reaches the raise",
     .kind = NBuffType::AwOnSkillAddDmg,
     .active = true,
     .persent = 100,
     .hit = {.ad = 0, .ap = 5},
     .out = {0, 10, kAd}},
    {.what = "7 x 50 % gives 3",
     .kind = NBuffType::HidingArrow,
     .active = true,
     .persent = 50,
     .hit = {.ad = 7},
     .out = {10, 0, kAd}},
    {.what = "HidingArrow leaves skills alone",
     .kind = NBuffType::HidingArrow,
     .active = true,
     .persent = 50,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd}},
    {.what = "CurseOfBinding on a bound target",
     .kind = NBuffType::CurseOfBinding,
     .persent = 20,
     .field = {.immobile = true},
     .out = {120, 0, kAd}},
    {.what = "CurseOfBinding on a moving target",
     .kind = NBuffType::CurseOfBinding,
     .persent = 20,
     .out = {100, 0, kAd}},
    {.what = "AwDisable passes its cool",
     .kind = NBuffType::AwDisable,
     .persent = 20,
     .cool = 2,
     .clock = 3,
     .field = {.immobile = true},
     .out = {120, 0, kAd},
     .popups = {{"DeBuff_AwDisable", 0}},
     .clockAfter = 0},
    {.what = "AwDisable within its cool",
     .kind = NBuffType::AwDisable,
     .persent = 20,
     .cool = 2,
     .clock = 1,
     .field = {.immobile = true},
     .out = {100, 0, kAd}},
    {.what = "ThrowStrength by stacks before the floor",
     .kind = NBuffType::ThrowStrength,
     .active = true,
     .persent = 10,
     .stacks = 2,
     .hit = {.ad = 7},
     .out = {9, 0, kAd}},
    {.what = "IR_BoostAd raises AP alone, held by its max",
     .kind = NBuffType::IR_BoostAd,
     .persent = 50,
     .max = 5,
     .hit = {.ad = 0, .ap = 50},
     .out = {0, 55, kAd}},
    {.what = "IR_ApBoost raises only AP on skills",
     .kind = NBuffType::IR_ApBoost,
     .active = true,
     .persent = 10,
     .hit = {.ap = 30, .skill = SkillOfHit::Use},
     .out = {100, 33, kAd}},
    {.what = "raise truncated",
     .kind = NBuffType::HitAdDamageIncBuff,
     .persent = 50,
     .hit = {.ad = 7},
     .out = {10, 0, kAd}},
    {.what = "cut truncated",
     .kind = NBuffType::HitAdDamageDecBuff,
     .persent = 50,
     .hit = {.ad = 7},
     .out = {4, 0, kAd}},
    {.what = "a cut above 100 % stops at 0 AD",
     .kind = NBuffType::HitAdDamageDecBuff,
     .persent = 150,
     .hit = {.ad = 10, .ap = 3},
     .out = {0, 3, kAd}},
    {.what = "AP raise truncated",
     .kind = NBuffType::HitApDamageIncBuff,
     .persent = 50,
     .hit = {.ap = 7},
     .out = {100, 10, kAd}},
    {.what = "a cut above 100 % stops at 0 AP",
     .kind = NBuffType::HitApDamageDecBuff,
     .persent = 200,
     .hit = {.ap = 9},
     .out = {100, 0, kAd}},
    {.what = "road trial team at level 1",
     .kind = NBuffType::RoadTrial_Team,
     .working = 1,
     .out = {199, 0, kAd}},
    {.what = "road trial team at level 10",
     .kind = NBuffType::RoadTrial_Team,
     .working = 10,
     .out = {100, 0, kAd}},
    {.what = "road trial team at level 0 is held at 99",
     .kind = NBuffType::RoadTrial_Team,
     .working = 0,
     .out = {199, 0, kAd}},
    {.what = "road trial enemy at level 1",
     .kind = NBuffType::RoadTrial_Enemy,
     .working = 1,
     .hit = {.ap = 50},
     .out = {1, 1, kAd}},
    // ---- bonuses from stats and stored amounts ----
    {.what = "RichVein adds a share of AD to AP",
     .kind = NBuffType::IH_RichVein,
     .active = true,
     .persent = 10,
     .out = {100, 20, kAd},
     .consumed = true},
    {.what = "UltimateHp held by its max",
     .kind = NBuffType::IH_UltimateHp,
     .persent = 10,
     .max = 50,
     .field = {.targetLife = 2000},
     .out = {150, 0, kAd}},
    {.what = "OvercomingWeight into AP without AD",
     .kind = NBuffType::OvercomingWeight,
     .persent = 10,
     .max = 500,
     .hit = {.ad = 0, .ap = 100},
     .field = {.targetLife = 2000},
     .out = {0, 200, kAd}},
    {.what = "OvercomingWeight against a lighter target",
     .kind = NBuffType::OvercomingWeight,
     .persent = 10,
     .max = 500,
     .field = {.targetLife = 1000},
     .out = {100, 0, kAd}},
    {.what = "SwordEnergyRelease on the ultimate",
     .kind = NBuffType::SwordEnergyRelease,
     .persent = 10,
     .hit = {.skill = SkillOfHit::Use},
     .field = {.unitHp = 600, .ultimate = true},
     .out = {100, 40, kAd}},
    {.what = "SwordEnergyRelease on another skill",
     .kind = NBuffType::SwordEnergyRelease,
     .persent = 10,
     .hit = {.skill = SkillOfHit::Use},
     .field = {.unitHp = 600},
     .out = {100, 0, kAd}},
    {.what = "SoulCrack spends the fragments",
     .kind = NBuffType::SoulCrack,
     .value = 7,
     .field = {.fragments = 2},
     .out = {100, 21, kAd},
     .consumed = true},
    {.what = "SoulCrack without fragments",
     .kind = NBuffType::SoulCrack,
     .value = 7,
     .out = {100, 0, kAd},
     .consumed = true},
    {.what = "BlackBrush half to even",
     .kind = NBuffType::BlackBrush,
     .working = 2.5f,
     .out = {102, 0, kAd},
     .workingAfter = 0},
    {.what = "Irritation floors its amount",
     .kind = NBuffType::Irritation,
     .active = true,
     .working = 30.7f,
     .out = {130, 0, kAd},
     .consumed = true},
    {.what = "guest hero's stored amount half to even",
     .kind = NBuffType::CollabHeroCSkill2,
     .active = true,
     .working = 3.5f,
     .hit = {.skill = SkillOfHit::Use},
     .out = {104, 0, kAd}},
    {.what = "ImmuneAD cancels an Ad skill",
     .kind = NBuffType::ImmuneAD,
     .hit = {.ap = 5},
     .out = {0, 0, kAd}},
    {.what = "ImmuneAP cancels an Ap skill",
     .kind = NBuffType::ImmuneAP,
     .hit = {.ap = 5, .damage = NDamageType::Ap},
     .out = {0, 0, kAd}},
    {.what = "ImmuneAP lets a Static skill pass",
     .kind = NBuffType::ImmuneAP,
     .hit = {.damage = NDamageType::Static},
     .out = {100, 0, kAd}},
    // ---- critical hits ----
    {.what = "CriticalAttack",
     .kind = NBuffType::CriticalAttack,
     .hit = {.skill = SkillOfHit::Use},
     .out = {200, 0, kCrit},
     .consumed = true},
    {.what = "CriticalAttack on a critical hit stays",
     .kind = NBuffType::CriticalAttack,
     .hit = {.deal = kCrit, .skill = SkillOfHit::Use},
     .out = {100, 0, kCrit}},
    {.what = "CriticalAttack ignores an echo",
     .kind = NBuffType::CriticalAttack,
     .hit = {.targeting = NTargetingType::Projectile, .shot = Shot::Echo},
     .out = {100, 0, kAd}},
    {.what = "CriticalSelfTime stays",
     .kind = NBuffType::CriticalSelfTime,
     .hit = {.ap = 10},
     .out = {200, 10, kCrit}},
    {.what = "VitalPointStab: critical, then the percent",
     .kind = NBuffType::VitalPointStab,
     .active = true,
     .persent = 50,
     .out = {300, 0, kCrit},
     .consumed = true},
    {.what = "Assassination from behind, its prefix from the fallback terms",
     .kind = NBuffType::Assassination,
     .persent = 50,
     .phase = 3,
     .out = {250, 0, kCrit},
     .popups = {{"암살-Buff_Assassination", 0}}},
    {.what = "Assassination from the front",
     .kind = NBuffType::Assassination,
     .persent = 50,
     .phase = 3,
     .field = {.facingAway = true},
     .out = {200, 0, kCrit},
     .popups = {{"Buff_Assassination", 0}}},
    {.what = "Assassination out of its phase",
     .kind = NBuffType::Assassination,
     .persent = 50,
     .phase = 2,
     .out = {100, 0, kAd}},
    {.what = "Sickle's mana held at the unit's mana",
     .kind = NBuffType::IH_Sickle,
     .persent = 10,
     .hit = {.deal = kCrit},
     .field = {.mana = 95},
     .out = {100, 0, kCrit},
     .popups = {{"Buff_IH_Sickle", 10}},
     .mana = 100},
    {.what = "Sickle on a plain hit",
     .kind = NBuffType::IH_Sickle,
     .persent = 10,
     .field = {.mana = 50},
     .out = {100, 0, kAd}},
    // ---- misses ----
    {.what = "Blind misses a base attack",
     .kind = NBuffType::Blind,
     .persent = 100,
     .hit = {.ap = 5},
     .out = {0, 0, kAd},
     .popups = {{"Buff_Blind", 0}},
     .dry = P{100, 5, kAd}},
    {.what = "Blind never a skill",
     .kind = NBuffType::Blind,
     .persent = 100,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd}},
    {.what = "IS_SkillAttBlind",
     .kind = NBuffType::IS_SkillAttBlind,
     .active = true,
     .persent = 100,
     .out = {0, 0, kAd},
     .popups = {{"Buff_IS_SkillAttBlind", 0}},
     .dry = P{100, 0, kAd}},
    {.what = "PrismLight of an enemy",
     .kind = NBuffType::PrismLight,
     .persent = 100,
     .field = {.enemyCaster = true},
     .out = {0, 0, kAd},
     .popups = {{"Buff_PrismLight", 0}},
     .dry = P{100, 0, kAd}},
    {.what = "PrismLight of an ally", .kind = NBuffType::PrismLight, .persent = 100, .out = {100, 0, kAd}},
    {.what = "SunReflector by its condition",
     .kind = NBuffType::SunReflector,
     .active = true,
     .condition = 100,
     .out = {0, 0, kAd},
     .popups = {{"Buff_SunReflector", 0}},
     .dry = P{100, 0, kAd}},
    {.what = "Pollen",
     .kind = NBuffType::Pollen,
     .active = true,
     .persent = 100,
     .out = {0, 0, kAd},
     .popups = {{"Buff_Pollen", 0}},
     .dry = P{100, 0, kAd}},
    {.what = "Dazzling without a draw",
     .kind = NBuffType::Dazzling,
     .out = {0, 0, kAd},
     .popups = {{"Buff_Dazzling", 0}}},
    {.what = "HideCritical goes with a base attack",
     .kind = NBuffType::HideCritical,
     .out = {100, 0, kAd},
     .consumed = true},
    {.what = "LightSword binds the target",
     .kind = NBuffType::LightSword,
     .hit = {.skill = SkillOfHit::Use, .shot = Shot::Original},
     .field = {.selfRow = true},
     .out = {100, 0, kAd},
     .phaseAfter = 2,
     .bound = true},
    // ---- charges ----
    {.what = "PressureCharge fills",
     .kind = NBuffType::PressureCharge,
     .condition = 30,
     .out = {100, 0, kAd},
     .popups = {{"Buff_PressureCharge", 30}},
     .workingAfter = 30},
    {.what = "PressureCharge full activates",
     .kind = NBuffType::PressureCharge,
     .condition = 30,
     .working = 90,
     .out = {100, 0, kAd},
     .popups = {{"DeBuff_PressureCharge", 0}},
     .workingAfter = 0,
     .unitCopies = 1},
    {.what = "BladeCharge skill hits fill by the percent",
     .kind = NBuffType::BladeCharge,
     .persent = 15,
     .condition = 30,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"Buff_BladeCharge", 15}},
     .workingAfter = 15},
    {.what = "BladeCharge full fires",
     .kind = NBuffType::BladeCharge,
     .condition = 30,
     .working = 90,
     .out = {100, 0, kAd},
     .workingAfter = 0,
     .spawns = 1,
     .param = 50},
    // ---- fresh hits ----
    {.what = "guest hero adds a fresh hit", .kind = NBuffType::CollabHeroBSkill2, .out = {150, 0, kAd}},
    {.what = "guest hero's active copy adds once",
     .kind = NBuffType::CollabHeroCSkill1,
     .active = true,
     .hit = {.skill = SkillOfHit::Use},
     .out = {150, 0, kAd},
     .consumed = true},
    {.what = "SoulSprint takes the buff's deal type",
     .kind = NBuffType::SoulSprint,
     .out = {150, 0, NVitalDealType::Buff}},
    {.what = "CloseEvade",
     .kind = NBuffType::CloseEvade,
     .active = true,
     .out = {150, 0, kAd},
     .consumed = true},
    {.what = "SteelWill adds what it stored",
     .kind = NBuffType::SteelWill,
     .active = true,
     .working = 10.9f,
     .out = {160, 0, kAd},
     .consumed = true},
    // ---- strikes ----
    {.what = "AbsAdVein strikes a share of AD",
     .kind = NBuffType::IH_AbsAdVein,
     .active = true,
     .persent = 10,
     .out = {100, 0, kAd},
     .consumed = true,
     .targetHp = 980},
    {.what = "AbsAdVein below 1 still goes",
     .kind = NBuffType::IH_AbsAdVein,
     .active = true,
     .persent = 0.1f,
     .out = {100, 0, kAd},
     .consumed = true},
    {.what = "ForceDoorOpen strikes what it stored",
     .kind = NBuffType::ForceDoorOpen,
     .active = true,
     .working = 30.5f,
     .out = {100, 0, kAd},
     .consumed = true,
     .targetHp = 970},
    // ---- explosions ----
    {.what = "GodOfAngry", .kind = NBuffType::GodOfAngry, .out = {100, 0, kAd}, .spawns = 1, .param = 50},
    {.what = "ThunderStrike",
     .kind = NBuffType::ThunderStrike,
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 50},
    {.what = "MoonSkyDance needs no target",
     .kind = NBuffType::MoonSkyDance,
     .hit = {.target = false},
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 50},
    {.what = "NewBlood of a share of AP",
     .kind = NBuffType::NewBlood,
     .persent = 10,
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 10},
    {.what = "DragonShape", .kind = NBuffType::DragonShape, .out = {100, 0, kAd}, .spawns = 1, .param = 50},
    {.what = "ThunderHammer",
     .kind = NBuffType::ThunderHammer,
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 50},
    {.what = "ThunderHammer's active copy",
     .kind = NBuffType::ThunderHammer,
     .active = true,
     .out = {100, 0, kAd}},
    // ---- echoes ----
    {.what = "Rohan echoes a share",
     .kind = NBuffType::Rohan,
     .persent = 20,
     .hit = {.targeting = NTargetingType::Projectile, .shot = Shot::Original},
     .field = {.effect = true},
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 20},
    {.what = "an echo of a critical hit without the bonus",
     .kind = NBuffType::IN_Spirit,
     .active = true,
     .persent = 20,
     .hit = {.ad = 150, .deal = kCrit, .targeting = NTargetingType::ProjectileSpot, .shot = Shot::Original},
     .field = {.effect = true},
     .out = {150, 0, kCrit},
     .spawns = 1,
     .param = 15},
    {.what = "a spirit carrier activates on a skill's hit",
     .kind = NBuffType::IN_AttSpirit,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"Buff_IN_AttSpirit", 0}},
     .unitCopies = 1},
    {.what = "IN_AttSpirit echoes",
     .kind = NBuffType::IN_AttSpirit,
     .active = true,
     .persent = 20,
     .hit = {.targeting = NTargetingType::Projectile, .shot = Shot::Original},
     .field = {.effect = true},
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 20},
    {.what = "AwImmRohan on its fifth counted hit",
     .kind = NBuffType::AwImmRohan,
     .persent = 20,
     .working1 = 4,
     .hit = {.targeting = NTargetingType::Projectile, .shot = Shot::Original},
     .out = {100, 0, kAd},
     .working1After = 0,
     .clockAfter = 0,
     .spawns = 1,
     .param = 20},
    {.what = "AwImmRohan counts",
     .kind = NBuffType::AwImmRohan,
     .persent = 20,
     .working1 = 1,
     .hit = {.targeting = NTargetingType::Projectile, .shot = Shot::Original},
     .out = {100, 0, kAd},
     .working1After = 2},
    {.what = "HsienSkill3 echoes any skill",
     .kind = NBuffType::HsienSkill3,
     .persent = 20,
     .hit = {.skill = SkillOfHit::Use,
             .damage = NDamageType::Ap,
             .targeting = NTargetingType::Projectile,
             .shot = Shot::Original},
     .out = {100, 0, kAd},
     .spawns = 1,
     .param = 20},
    // ---- spread buffs ----
    {.what = "IR_StealAp takes the target's stacks",
     .kind = NBuffType::IR_StealAp,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"DeBuff_IR_StealAp", 0}},
     .targetBuffs = 1,
     .stacksAfter = 1},
    {.what = "IR_BoostSuck",
     .kind = NBuffType::IR_BoostSuck,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"Buff_IR_BoostSuck", 0}},
     .unitCopies = 1},
    {.what = "IW_DarkAx",
     .kind = NBuffType::IW_DarkAx,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"Buff_IW_DarkAx", 0}},
     .targetBuffs = 1},
    {.what = "IW_KingSord past its cool",
     .kind = NBuffType::IW_KingSord,
     .cool = 1,
     .clock = 2,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"DeBuff_IW_KingSord", 0}},
     .clockAfter = 0,
     .targetBuffs = 1},
    {.what = "Devil_Accelerate",
     .kind = NBuffType::Devil_Accelerate,
     .hit = {.skill = SkillOfHit::Use},
     .out = {100, 0, kAd},
     .popups = {{"Buff_Devil_Accelerate", 1}},
     .unitCopies = 1},
    {.what = "spreads wait for a skill", .kind = NBuffType::IW_DarkAx, .out = {100, 0, kAd}},
    // ---- the blood drink ----
    {.what = "BloodDrink heals a share of AD",
     .kind = NBuffType::BloodDrink,
     .persent = 10,
     .field = {.unitHp = 500},
     .out = {100, 0, kAd},
     .unitHp = 520},
    {.what = "BloodDrink under a heal block",
     .kind = NBuffType::BloodDrink,
     .persent = 10,
     .field = {.unitHp = 500, .healsBlocked = true},
     .out = {100, 0, kAd},
     .popups = {{"No healing", 20}},
     .unitHp = 500},
};

TEST_F(OutgoingHooksTest, EveryKindRewritesTheHitAndActsAsItsRowSays) {
    std::set<NBuffType> covered;
    int id = 100;
    for (const OutgoingHooksCase& c : kOutgoingHooksCases) {
        // A new row number and two new fighters for each case keep the rows independent, so they
        // can be reordered or added to freely.
        Run(c, ++id, false);
        covered.insert(c.kind);
    }
    // Asks the hook for its own list of kinds, so a kind added there without a row in the table
    // fails here by name. EXPECT goes on after a failure and lists every uncovered kind in one
    // run.
    for (const NBuffType kind : NOutgoingHooks::TryDamageKinds()) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind) << " has no row";
    }
}

TEST_F(OutgoingHooksTest, ADryRunHandsTheFiguresOnAndChangesNothing) {
    // Starts well above the numbers of the live test, so the two sets of rows do not overlap.
    int id = 1000;
    for (const OutgoingHooksCase& c : kOutgoingHooksCases) {
        // Run turns every expected change off for a dry run: no popup, no spawn, no used buff, and
        // life, mana, stacks and clocks as they were set.
        Run(c, ++id, true);
    }
}

// The prefix of a strike from behind is the term's text, so each language shows its own.
TEST_F(OutgoingHooksTest, AssassinationPrefixIsATerm) {
    // Supplies the term for this test and must live until the popups are read. The table row has
    // no such object and so expects the fallback text.
    const testsupport::TestTerms terms{{NOutgoingHooks::kAssassinationPrefixTerm, "Backstab-"}};
    Kind(1, NBuffType::Assassination, 50.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::User);
    NPlayer* target = Fighter(NTeamFlag::Enemy);
    auto buff =
        Give(attacker, 1, false, m_Skill, nullptr, attacker, std::make_shared<NRealTurnBuffInstance>());
    // Phase 3 is the one in which the buff strikes; in another phase there would be no popup to
    // compare.
    buff->SetBuffPhase(3);
    // Neither unit has been turned, so this is the strike from behind, the case that gets the
    // prefix.
    TryDamage(attacker, target, 100, 0, kAd, SkillOf(NSkillType::Base));
    // The prefix stands directly before the buff's popup name, with nothing put in between, so a
    // term has to bring its own separator.
    EXPECT_EQ(Numbers(), (std::vector<Pair>{{"Backstab-Buff_Assassination", 0}}));
}

// A charge of 30 fills on every base attack and fires on the fourth (30, 60, 90, 120), then starts again; a
// hit of the unit's potential skill does not fill it.
TEST_F(OutgoingHooksTest, ChargeFiresOnTheFourthBaseAttackAndStartsAgain) {
    Kind(1, NBuffType::PressureCharge, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::User);
    NPlayer* target = Fighter(NTeamFlag::Enemy);
    auto buff =
        Give(attacker, 1, false, m_Skill, nullptr, attacker, std::make_shared<NRealTurnBuffInstance>());
    const auto base = SkillOf(NSkillType::Base);
    // The stored value after each of five hits. The fourth would make 120 but leaves 0, so nothing
    // above a full gauge is kept and the fifth begins again at 30.
    const float filled[] = {30.0f, 60.0f, 90.0f, 0.0f, 30.0f};
    for (const float expected : filled) {
        // On the fifth pass the active copy is on the attacker too, and the carrier must still
        // fill by a single 30.
        TryDamage(attacker, target, 100, 0, kAd, base);
        EXPECT_EQ(buff->m_BuffValue, expected);
    }
    // The carrier is left out, so the one buff counted is the copy from the fourth hit. The fifth
    // hit must not add another.
    EXPECT_EQ(BuffsOf(attacker, NBuffType::PressureCharge, buff.get()), 1)
        << "one active copy from the full gauge";
}

// Two echo buffs on one unit give one echo per skill projectile: the first marks it, the second finds it
// marked; the echo itself is never echoed.
TEST_F(OutgoingHooksTest, OneEchoPerSkillProjectile) {
    Kind(1, NBuffType::HsienSkill3, 20.0f);
    // A second row of the same kind gives the unit two separate buffs, either of which would echo
    // the shot by itself.
    Kind(2, NBuffType::HsienSkill3, 20.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::User);
    NPlayer* target = Fighter(NTeamFlag::Enemy);
    Give(attacker, 1, false, m_Skill, nullptr, attacker, std::make_shared<NRealTurnBuffInstance>());
    Give(attacker, 2, false, m_Skill, nullptr, attacker, std::make_shared<NRealTurnBuffInstance>());
    auto skill = SkillOf(NSkillType::Use);
    // The instance shows its row as const, hence the cast. Projectile targeting and a shot to
    // launch are both needed, or neither buff would have anything to echo.
    const_cast<NSkillData&>(*skill->m_SkillData).m_TargetingType = NTargetingType::Projectile;
    const_cast<NSkillData&>(*skill->m_SkillData).m_ProjectileDataId = kShotRow;
    // The original flag is left at its default, and the test relies on a new projectile counting
    // as one that the skill launched.
    auto* proj = eng::SceneObject::Create("Carrier")->AddComponent<NProjectile>();
    proj->SetTarget(target);
    // Supplies only the plain 100 AD. Its skill and shot fields are not read by Walk, which takes
    // the skill and the projectile as arguments.
    const Hit hit{};
    Walk(attacker, target, hit, skill, proj);
    // The mark left by the first buff is what stops the second, so it is checked apart from the
    // number of echoes.
    EXPECT_TRUE(proj->IsDuplicated());
    EXPECT_EQ(SpawnsOf(NBuffType::HsienSkill3).first, 1);
    std::vector<NProjectile*> echoes;
    for (NProjectile* shot : Shots()) {
        if (shot->m_BuffType == NBuffType::HsienSkill3) {
            echoes.push_back(shot);
        }
    }
    // ASSERT and not EXPECT, because the lines below read the first element and must not run on an
    // empty list.
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_FALSE(echoes[0]->IsOriginal());
    EXPECT_EQ(echoes[0]->Target(), target);
    // The echo now carries the hit, with both buffs still on the unit. The count staying at 1
    // shows that its flag alone ends the chain.
    Walk(attacker, target, hit, skill, echoes[0]);
    EXPECT_EQ(SpawnsOf(NBuffType::HsienSkill3).first, 1) << "an echo is not echoed";
}

// The misses draw from the battle's seeded generator: the same seed misses the same hits.
TEST_F(OutgoingHooksTest, MissesFollowTheSeededChance) {
    Kind(1, NBuffType::Blind, 50.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::User);
    NPlayer* target = Fighter(NTeamFlag::Enemy);
    Give(attacker, 1, false, m_Skill, nullptr, attacker, std::make_shared<NRealTurnBuffInstance>());
    const auto base = SkillOf(NSkillType::Base);
    // The first pass records what the generator gives from this seed, before any hit is made.
    eng::Random::InitState(2024);
    std::vector<bool> expected;
    for (int i = 0; i < 32; ++i) {
        // The chance is a fraction here and a percentage in the buff row: 0.5 and 50 are the same
        // chance.
        expected.push_back(NUtil::TestChance(0.5f));
    }
    // Goes back to the start of the same sequence. The lists can match only if each hit draws
    // exactly once; any extra draw during a hit would shift all later results.
    eng::Random::InitState(2024);
    std::vector<bool> missed;
    for (int i = 0; i < 32; ++i) {
        // Blind is the only buff on the attacker, so an AD of 0 can only be a miss.
        missed.push_back(TryDamage(attacker, target, 100, 0, kAd, base).ad == 0);
        // Clears the popup of a miss, so that they do not pile up over the 32 hits.
        ClearBanners();
    }
    EXPECT_EQ(missed, expected);
    // Both outcomes must occur. Without these two checks, equal lists of nothing but hits or
    // nothing but misses would pass as well.
    EXPECT_NE(std::count(missed.begin(), missed.end(), true), 0);
    EXPECT_NE(std::count(missed.begin(), missed.end(), false), 0);
}

}  // namespace
}  // namespace buffhooks
