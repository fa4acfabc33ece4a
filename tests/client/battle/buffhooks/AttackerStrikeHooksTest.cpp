// The attacker's strike hooks after a hit: explosions and projectiles, extra damage, heals, mana, cool-downs,
// running totals and item theft, each kind on a table row of its numbers, its hits and what they leave.
#include "client/battle/buffhooks/NAttackerStrikeHooks.h"

#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NExplosionData.h"
#include "client/data/NItemData.h"
#include "client/data/NTargetingType.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace buffhooks {

// The battle's ability with AD and AP totals a test sets besides life and mana.
class StrikeStatAbility : public bufftypes::DrainAbility {
    ENG_CLASS(StrikeStatAbility, bufftypes::DrainAbility)
public:
    // The argument is ignored, so a row gets exactly the total it set, whichever buff list the
    // caller leaves out.
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_AdTotal; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_ApTotal; }
    // Both totals start at 0, so a kind that takes a share of them adds nothing until a test sets
    // them. IA_Rescue with an AP total of 333 at 50 % makes 166.5, cut to 166.
    int m_AdTotal = 0;
    int m_ApTotal = 0;
};
ENG_OPERATIONS(StrikeStatAbility)

namespace {

using K = NBuffType;
using S = NSkillType;
using bufftypes::DrainHitter;

// Shared setup and helpers for the strike tests. The order they need is StrikeRow, then Commit,
// then Carry, then Hit: the row must be in the table before a buff is made from its id, and one
// buff takes all the hits of a case because the counters live on it.
class AttackerStrikeHooksTest : public BuffHookTest {
protected:
    // This id ties the explosion row made in SetUp to the m_ExpDataId that StrikeRow writes, and
    // kBlastPath ties that row to the registered prefab. Change either in one place only and the
    // kinds have no explosion to spawn.
    static constexpr int kBlastRow = 961;
    static constexpr const char* kBlastPath = "bundle/test/StrikeBlast.prefab";
    static constexpr int kStunRow = 960;

    void SetUp() override {
        // The base setup comes first because the table data and row helpers used below belong to
        // it.
        BuffHookTest::SetUp();
        // Long-lived and hitting nothing: the tests read what the hook spawned.
        NObjectTemplate::Register(kBlastPath, "", [](eng::SceneObject& root) {
            root.SetName("StrikeBlast");
            auto* blast = root.AddComponent<NExplosion>();
            blast->m_LifeTime = 60.0f;
            blast->m_HitMask = 0;
        });
        // The stun is given only to the hit unit of a case that asks for it; its long time keeps
        // it standing for the whole case.
        Row({.id = kStunRow, .type = NBuffType::Stun, .time = 100.0f});
        NExplosionData blast;
        blast.m_ExplosionIndex = kBlastRow;
        blast.m_ExplosionPrefab = kBlastPath;
        testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, {blast},
                                  &NExplosionData::m_ExplosionIndex);
    }

    // A row of the kind naming the explosion and the shot, with its max and cool.
    void StrikeRow(int id, NBuffType kind, float persent, float value, float max = 0.0f, float cool = 0.0f) {
        // Each kind gets both the explosion and the shot id, whether it spawns anything or not, so
        // an unwanted spawn shows up in the counts. The row is filled in place through the
        // reference, and callers commit it afterwards.
        NBuffTypeData& type = Kind(id, kind, persent, value);
        type.m_ExpDataId = kBlastRow;
        type.m_ProjDataId = kShotRow;
        type.m_BuffMaxValue = max;
        type.m_BuffCool = cool;
    }
    // The row on the unit as the caster's skill left it, first in its list, without its begin.
    std::shared_ptr<NBuffInstance> Carry(NPlayer* unit, int row, bool active, NPlayer* caster) {
        // Each call makes a new NRealTurnBuffInstance, so no count or running total passes from
        // one case to the next.
        return Give(unit, row, active, m_Skill, nullptr, caster, std::make_shared<NRealTurnBuffInstance>());
    }
    // Calls the family directly, without the buff's own hook, and returns whether the family
    // answered for the kind and form. It only reports a hit: nothing here takes `ad` or `ap` from
    // the target, so life lost afterwards comes from the hook. A negative `ad` stands for a heal.
    static bool Hit(const std::shared_ptr<NBuffInstance>& buff, NPlayer* target, int ad, int ap,
                    const std::shared_ptr<NSkillInstance>& skill) {
        const NBuffHookHit hit{target, skill, nullptr, nullptr, ad, ap};
        return NAttackerStrikeHooks::HitDamage(Real(buff), hit);
    }
    // Lists the explosions that still stand. Callers take the last entry as the newest, so they
    // rely on the order in which the world returns its objects.
    static std::vector<NExplosion*> Blasts() {
        std::vector<NExplosion*> found;
        for (NExplosion* blast : eng::World::Get().FindObjectsOfType<NExplosion>()) {
            // An explosion already marked for destruction is left out, so that the counts hold
            // only live ones.
            if (!blast->Owner().IsDestroying()) {
                found.push_back(blast);
            }
        }
        return found;
    }
    // Keeps the numbers of the popups in their order and drops the texts. A banner without a
    // number of its own comes out as 0, so an expected {0} means one popup was shown, while an
    // empty list means none was.
    std::vector<int> Values() const {
        std::vector<int> values;
        for (const auto& [text, value] : Numbers()) {
            values.push_back(value);
        }
        return values;
    }
    static int Mana(NPlayer* unit) { return unit->m_Ability->Mana(); }
    // An attacker of the player's side whose skill hits for `hit`, with set AD and AP totals, at full life
    // and mana.
    DrainHitter* Attacker(int hit, int adTotal, int apTotal) {
        auto* unit = FighterOf<DrainHitter, StrikeStatAbility>(NTeamFlag::User);
        // The cast holds only because FighterOf was asked for this same ability type on the line
        // above; the two must change together.
        auto& ability = static_cast<StrikeStatAbility&>(*unit->m_Ability);
        // This is what the unit's own skill hits for when a hook makes it strike, apart from the
        // damage passed to Hit.
        unit->m_Hit = hit;
        ability.m_AdTotal = adTotal;
        ability.m_ApTotal = apTotal;
        ability.SetHp(ability.m_LifeTotal);
        ability.SetMana(ability.m_ManaTotal);
        // The unit is entered in the deck's player list so that kinds looking for allies can find
        // it. IH_RandHeal, for one, heals the attacker itself as the only entry. Callers that need
        // a clean side must clear the list before this call, not after it.
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        m_Deck->m_PlayerList.push_back(std::move(record));
        return unit;
    }
};

// One row: the kind, its form and numbers, the hits dealt (count times the same hit), and what they leave.
// The attacker (its own caster) stands at 500 of 1000 life with 50 of 100 mana; its skill strikes for
// `strike`; the hit unit stands at 1000 life with 50 mana.
struct Case {
    const char* what;
    // The kind is also recorded as covered, and the test ends by checking that no kind of the
    // family lacks a row.
    NBuffType kind;
    // Chooses the form in which the buff is carried. ReverseBet, for instance, acts only as the
    // active copy, while SunReflector acts only in the other form.
    bool active = false;
    // A percentage, with the result cut down to a whole number: a hit of 7 at 50 % gives 3.5, so a
    // life steal heals 3 and 500 becomes 503.
    float persent = 0.0f;
    // A fraction is cut off only after the sum: SunReflector's strike of 40 plus 7.9 is 47.9 and
    // leaves 47 on the explosion. As an amount by itself, 12.9 gives 12.
    float value = 0.0f;
    // The upper limit of what the kind deals or gathers. MagicAmp adds 4 three times and stops at
    // 10 instead of 12; IH_Flame takes 50 % of 100 and deals 30 instead of 50. For WeakPointAttack
    // a max of 0 means no limit, so the whole 40 lands.
    float max = 0.0f;
    // All hits go through the same buff, so a kind that acts on its fifth attack needs 5 here, and
    // 4 leaves its counter at 4.
    int count = 1;
    // The amounts the hit reports, not damage that the test deals. Lightsaber's target ends at 960
    // because of the strike of 40, and the reported 100 is never taken off.
    int ad = 100;
    int ap = 0;
    // Base stands for a base attack and Use for an active skill. Many kinds answer only one of
    // them, which the "ignores" rows check. An empty value would pass no skill at all.
    std::optional<S> skill = S::Base;
    // The damage of the attacker's own skill, which the kinds put on their explosions or deal as
    // an extra strike. It differs from `ad` so that a hook using the wrong one of the two fails.
    int strike = 0;
    // Sends the hits at the attacker itself, for the rule that a kind must spare its own unit.
    bool selfHit = false;
    bool dryRun = false;
    bool melee = false;          // the hitting row targets Melee
    bool stunnedTarget = false;  // the hit unit cannot move
    bool healsBlocked = false;   // the attacker refuses heals
    // Used by kinds that take their share from the attacker's totals instead of from the hit:
    // IA_AdHeal at 50 % of 15 makes 7.5 and heals 7, from 500 to 507.
    int adTotal = 0;             // the attacker's AD and AP totals
    int apTotal = 0;
    // expected
    std::int64_t unitHp = 500;
    // Unchanged by default, since reporting a hit costs the target nothing.
    std::int64_t targetHp = 1000;
    // Mana starts at 50 of 100 and stays within 0 and 100, while the popup names the full amount:
    // a gain of 60 ends at 100 and still shows 60.
    int unitMana = 50;
    // A drain of 80 from 50 ends at 0 and shows 80. A value of -3.0e9 is held to the lowest int,
    // and draining that negative amount fills the unit up to 100.
    int targetMana = 50;
    // Counts only the explosions added by this case's hits, not those still standing from earlier
    // cases.
    int blasts = 0;
    // Compared only when an explosion is expected, and then on the newest one.
    int blastParam = 0;
    int shots = 0;
    // Compared in every case, in the order shown, so a row that leaves it empty also states that
    // nothing pops up.
    std::vector<int> popups = {};
    // The hit count left on the buff. It is 0 both when the kind has just acted and started again
    // and when nothing was counted, so the rows that stop short, such as four attacks of five,
    // show that counting happens at all.
    float counter = 0.0f;
    // Compared only when it is not 0, because some kinds keep something else in the same field:
    // the finishing strikes store the card they last counted there.
    float total = 0.0f;
};

// Each row gets its own table entry, a new attacker and target and a new buff, then takes its hits
// and has life, mana, spawns, popups and counters compared. The last loop fails for any kind of
// the family that the table leaves out, so a new kind needs a row here too.
TEST_F(AttackerStrikeHooksTest, EveryKindAnswersTheHitsItsUnitDeals) {
    const Case cases[] = {
        // explosions of the skill's damage, counted
        {.what = "SunReflector, fifth base attack, at the caster with the value added",
         .kind = K::SunReflector,
         .value = 7.9f,
         .count = 5,
         .strike = 40,
         .blasts = 1,
         .blastParam = 47},
        {.what = "SunReflector, four attacks count",
         .kind = K::SunReflector,
         .value = 7.9f,
         .count = 4,
         .strike = 40,
         .counter = 4},
        {.what = "SunReflector ignores skill hits",
         .kind = K::SunReflector,
         .value = 7.9f,
         .count = 5,
         .skill = S::Use,
         .strike = 40},
        {.what = "SteelPile",
         .kind = K::SteelPile,
         .value = 0.05f,
         .count = 5,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "DoubleBlade, second attack",
         .kind = K::DoubleBlade,
         .count = 2,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "Punishment",
         .kind = K::Punishment,
         .count = 3,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "ExtremeColumn",
         .kind = K::ExtremeColumn,
         .count = 3,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "EntranceToUnderworld",
         .kind = K::EntranceToUnderworld,
         .count = 3,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "Frostbite", .kind = K::Frostbite, .count = 5, .strike = 40, .blasts = 1, .blastParam = 40},
        {.what = "BallFire", .kind = K::BallFire, .count = 5, .strike = 40, .blasts = 1, .blastParam = 40},
        {.what = "BallFire on a heal counts nothing",
         .kind = K::BallFire,
         .count = 5,
         .ad = -100,
         .strike = 40},
        // share and stat explosions
        {.what = "ValleyOfWind on a skill hit, 0 for its team",
         .kind = K::ValleyOfWind,
         .value = 2.0f,
         .skill = S::Use,
         .blasts = 1},
        {.what = "MaylinUltimate, the hit total",
         .kind = K::MaylinUltimate,
         .ap = 23,
         .blasts = 1,
         .blastParam = 123},
        {.what = "IW_BigWield, third melee attack, 7 x 50 % gives 3",
         .kind = K::IW_BigWield,
         .persent = 50,
         .count = 3,
         .ad = 7,
         .melee = true,
         .blasts = 1,
         .blastParam = 3},
        {.what = "IW_BigWield not on a ranged attack",
         .kind = K::IW_BigWield,
         .persent = 50,
         .count = 3,
         .ad = 7},
        {.what = "IA_Rescue, tenth attack, a share of AP shown",
         .kind = K::IA_Rescue,
         .persent = 50,
         .count = 10,
         .apTotal = 333,
         .blasts = 1,
         .blastParam = 166,
         .popups = {166}},
        {.what = "IN_SkillAttMeteo, AD and AP totals added before the share",
         .kind = K::IN_SkillAttMeteo,
         .persent = 50,
         .skill = S::Use,
         .adTotal = 7,
         .apTotal = 8,
         .blasts = 1,
         .blastParam = 7},
        {.what = "AwMeteo, tenth attack, the value",
         .kind = K::AwMeteo,
         .value = 12.9f,
         .count = 10,
         .blasts = 1,
         .blastParam = 12},
        {.what = "ElecCharge counts in the stacks, third attack",
         .kind = K::ElecCharge,
         .active = true,
         .count = 3,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40},
        {.what = "ExplosionMarker, three marks on one card",
         .kind = K::ExplosionMarker,
         .count = 3,
         .strike = 40,
         .blasts = 1,
         .blastParam = 40,
         .popups = {1, 2, 3}},
        {.what = "IW_Thunder drains and shows what its strike let through",
         .kind = K::IW_Thunder,
         .value = 30,
         .count = 3,
         .strike = 40,
         .targetMana = 10,
         .blasts = 1,
         .blastParam = 40,
         .popups = {40}},
        // projectiles
        {.what = "ReleaseRecord, fifth attack",
         .kind = K::ReleaseRecord,
         .value = 2,
         .count = 5,
         .strike = 40,
         .shots = 1},
        {.what = "SwiftBattle alone keeps its count",
         .kind = K::SwiftBattle,
         .value = 2,
         .count = 5,
         .strike = 40,
         .blasts = 1,
         .popups = {0},  // the copy it gives itself shows its banner
         .counter = 5},
        // extra damage
        {.what = "Protocol strikes and heals a share of current life",
         .kind = K::Protocol,
         .persent = 10,
         .count = 3,
         .strike = 40,
         .unitHp = 550,
         .targetHp = 960},
        {.what = "TargetOfAssassination, third mark strikes",
         .kind = K::TargetOfAssassination,
         .count = 3,
         .strike = 40,
         .targetHp = 960,
         .blasts = 1,  // the mark it leaves brings its row's explosion and shot
         .shots = 1,
         .popups = {1, 2, 3}},
        {.what = "ReverseBet copy hurts its own unit",
         .kind = K::ReverseBet,
         .active = true,
         .persent = 50,
         .ad = 7,
         .skill = S::Use,
         .unitHp = 497,
         .popups = {3}},
        {.what = "Lightsaber, third attack",
         .kind = K::Lightsaber,
         .count = 3,
         .strike = 40,
         .targetHp = 960},
        {.what = "IW_DiableStatic spares a unit that can move", .kind = K::IW_DiableStatic, .persent = 50},
        {.what = "IW_DiableStatic strikes a unit that cannot",
         .kind = K::IW_DiableStatic,
         .persent = 50,
         .stunnedTarget = true,
         .targetHp = 950},
        {.what = "IH_Flame, a share of AP up to the max, as Static",
         .kind = K::IH_Flame,
         .persent = 50,
         .max = 30,
         .ad = 0,
         .ap = 100,
         .skill = S::Use,
         .targetHp = 970},
        {.what = "IH_Flame never on its own unit",
         .kind = K::IH_Flame,
         .persent = 50,
         .max = 30,
         .ad = 0,
         .ap = 100,
         .skill = S::Use,
         .selfHit = true},
        {.what = "WeakPointAttack without a max deals the whole strike",
         .kind = K::WeakPointAttack,
         .count = 3,
         .strike = 40,
         .targetHp = 960,
         .popups = {1, 2, 3}},
        {.what = "WeakPointAttack, third mark up to the max",
         .kind = K::WeakPointAttack,
         .max = 25,
         .count = 3,
         .strike = 40,
         .targetHp = 975,
         .popups = {1, 2, 3}},
        {.what = "TheBlackArt hurts its own unit",
         .kind = K::TheBlackArt,
         .active = true,
         .persent = 50,
         .strike = 30,
         .unitHp = 470,
         .popups = {30}},
        // element strikes: the attacker's hero is of Water
        {.what = "AwStaticDmgHeroWater", .kind = K::AwStaticDmgHeroWater, .value = 30.7f, .targetHp = 970},
        {.what = "AwStaticDmgHeroWater ignores skill hits",
         .kind = K::AwStaticDmgHeroWater,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticDmgHeroFire", .kind = K::AwStaticDmgHeroFire, .value = 30},
        {.what = "AwStaticDmgHeroWind", .kind = K::AwStaticDmgHeroWind, .value = 30},
        {.what = "AwStaticDmgHeroEarth", .kind = K::AwStaticDmgHeroEarth, .value = 30},
        {.what = "AwStaticDmgHeroDark", .kind = K::AwStaticDmgHeroDark, .value = 30},
        {.what = "AwStaticDmgHeroLight", .kind = K::AwStaticDmgHeroLight, .value = 30},
        {.what = "AwStaticDmgHeroSuper", .kind = K::AwStaticDmgHeroSuper, .value = 30},
        {.what = "AwStaticSkillDmgHeroWater",
         .kind = K::AwStaticSkillDmgHeroWater,
         .value = 30,
         .skill = S::Use,
         .targetHp = 970},
        {.what = "AwStaticSkillDmgHeroWater ignores base attacks",
         .kind = K::AwStaticSkillDmgHeroWater,
         .value = 30},
        {.what = "AwStaticSkillDmgHeroFire",
         .kind = K::AwStaticSkillDmgHeroFire,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticSkillDmgHeroWind",
         .kind = K::AwStaticSkillDmgHeroWind,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticSkillDmgHeroEarth",
         .kind = K::AwStaticSkillDmgHeroEarth,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticSkillDmgHeroDark",
         .kind = K::AwStaticSkillDmgHeroDark,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticSkillDmgHeroLight",
         .kind = K::AwStaticSkillDmgHeroLight,
         .value = 30,
         .skill = S::Use},
        {.what = "AwStaticSkillDmgHeroSuper",
         .kind = K::AwStaticSkillDmgHeroSuper,
         .value = 30,
         .skill = S::Use},
        // life steal: 7 x 50 % gives 3
        {.what = "AdSucking, floor", .kind = K::AdSucking, .persent = 50, .ad = 7, .unitHp = 503},
        {.what = "AdSucking refused shows the amount instead",
         .kind = K::AdSucking,
         .persent = 50,
         .ad = 7,
         .healsBlocked = true,
         .popups = {3}},
        {.what = "AdSucking with AD 0 heals nothing",
         .kind = K::AdSucking,
         .persent = 50,
         .ad = 0,
         .ap = 500},
        {.what = "AdSuckingTime",
         .kind = K::AdSuckingTime,
         .active = true,
         .persent = 50,
         .ad = 7,
         .unitHp = 503},
        {.what = "ApSucking", .kind = K::ApSucking, .persent = 50, .ad = 0, .ap = 500, .unitHp = 750},
        {.what = "ApSuckingTime", .kind = K::ApSuckingTime, .persent = 50, .ad = 0, .ap = 9, .unitHp = 504},
        {.what = "AdApSuckingTime",
         .kind = K::AdApSuckingTime,
         .persent = 50,
         .ad = 7,
         .ap = 4,
         .unitHp = 505},
        {.what = "AdApSucking", .kind = K::AdApSucking, .persent = 50, .ad = 7, .ap = 4, .unitHp = 505},
        {.what = "Devil_AdSucking shows its heal",
         .kind = K::Devil_AdSucking,
         .persent = 50,
         .ad = 7,
         .unitHp = 503,
         .popups = {3}},
        {.what = "Devil_ApSucking",
         .kind = K::Devil_ApSucking,
         .persent = 50,
         .ad = 0,
         .ap = 7,
         .unitHp = 503,
         .popups = {3}},
        {.what = "SpiritAbsorption copy heals once up to the max",
         .kind = K::SpiritAbsorption,
         .active = true,
         .persent = 50,
         .max = 40,
         .count = 2,
         .unitHp = 540},
        {.what = "IR_BoostSuck copy",
         .kind = K::IR_BoostSuck,
         .active = true,
         .persent = 50,
         .ad = 7,
         .unitHp = 503,
         .popups = {3}},
        {.what = "IH_BoostHeal on a heal given with an active skill",
         .kind = K::IH_BoostHeal,
         .persent = 50,
         .ad = -300,
         .skill = S::Use,
         .unitHp = 650},
        {.what = "IH_BoostHeal not on a base heal", .kind = K::IH_BoostHeal, .persent = 50, .ad = -300},
        {.what = "IA_AdHeal, third attack, truncated share of AD",
         .kind = K::IA_AdHeal,
         .persent = 50,
         .count = 3,
         .adTotal = 15,
         .unitHp = 507},
        {.what = "IA_AdHeal, second attack counts",
         .kind = K::IA_AdHeal,
         .persent = 50,
         .count = 2,
         .adTotal = 15,
         .counter = 2},
        {.what = "IH_RandHeal, tenth attack, the only ally",
         .kind = K::IH_RandHeal,
         .persent = 50,
         .count = 10,
         .apTotal = 15,
         .unitHp = 507},
        // mana, held between 0 and the maximum
        {.what = "IW_SkillAttManaburn stops at 0",
         .kind = K::IW_SkillAttManaburn,
         .persent = 80,
         .max = 70,
         .skill = S::Use,
         .targetMana = 0,
         .popups = {70}},
        {.what = "IS_SkillAttMp stops at the maximum",
         .kind = K::IS_SkillAttMp,
         .value = 60,
         .skill = S::Use,
         .unitMana = 100,
         .popups = {60}},
        {.what = "AwManaRecover, tenth attack",
         .kind = K::AwManaRecover,
         .value = 7.9f,
         .count = 10,
         .unitMana = 57,
         .popups = {7}},
        {.what = "AwThunder stops at 0",
         .kind = K::AwThunder,
         .value = 80,
         .count = 5,
         .targetMana = 0,
         .popups = {80}},
        {.what = "AwThunder of a value below the int range gives the hit unit mana up to its maximum",
         .kind = K::AwThunder,
         .value = -3.0e9f,
         .count = 5,
         .targetMana = 100,
         .popups = {std::numeric_limits<int>::min()}},
        {.what = "IS_ManaSteal, tenth attack",
         .kind = K::IS_ManaSteal,
         .persent = 50,
         .max = 100,
         .count = 10,
         .unitMana = 75,
         .targetMana = 25,
         .popups = {25}},
        {.what = "IR_RangeMana to allies near the caster",
         .kind = K::IR_RangeMana,
         .persent = 10,
         .value = 50,
         .skill = S::Use,
         .unitMana = 60,
         .popups = {10}},
        // running totals
        {.what = "MagicAmp up to its max",
         .kind = K::MagicAmp,
         .value = 4,
         .max = 10,
         .count = 3,
         .skill = S::Use,
         .total = 10},
        {.what = "IW_MagicStone copy",
         .kind = K::IW_MagicStone,
         .active = true,
         .value = 4,
         .max = 10,
         .count = 2,
         .skill = S::Use,
         .total = 8},
        {.what = "Devil_BloodWell, a share",
         .kind = K::Devil_BloodWell,
         .persent = 10,
         .count = 3,
         .ad = 7,
         .skill = S::Use,
         .total = 2.1f},
        {.what = "ForceDoorOpen, a heal given lowers it",
         .kind = K::ForceDoorOpen,
         .ad = -200,
         .total = -200},
        {.what = "IN_SkillStealEquip, nothing worn",
         .kind = K::IN_SkillStealEquip,
         .persent = 100,
         .skill = S::Use},
        // cool-downs: the unit has no cooling skill here
        {.what = "FirstAttack with nothing cooling shows nothing",
         .kind = K::FirstAttack,
         .persent = 30,
         .count = 5},
        {.what = "IS_RandCool", .kind = K::IS_RandCool, .persent = 30, .count = 10},
        {.what = "AwCooling", .kind = K::AwCooling, .persent = 30, .count = 15},
        // dry runs: nothing counted, spawned, shown, dealt or moved
        {.what = "dry run: SunReflector",
         .kind = K::SunReflector,
         .value = 7.9f,
         .count = 5,
         .strike = 40,
         .dryRun = true},
        {.what = "dry run: ExplosionMarker",
         .kind = K::ExplosionMarker,
         .count = 3,
         .strike = 40,
         .dryRun = true},
        {.what = "dry run: Lightsaber", .kind = K::Lightsaber, .count = 3, .strike = 40, .dryRun = true},
        {.what = "dry run: AdSucking", .kind = K::AdSucking, .persent = 50, .ad = 7, .dryRun = true},
        {.what = "dry run: AwThunder", .kind = K::AwThunder, .value = 80, .count = 5, .dryRun = true},
        {.what = "dry run: MagicAmp",
         .kind = K::MagicAmp,
         .value = 4,
         .max = 10,
         .count = 3,
         .skill = S::Use,
         .dryRun = true},
    };
    std::set<NBuffType> covered;
    // Raised before each use, so the cases run from 101 upwards and none reads the numbers of the
    // one before.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrikeRow(++id, c.kind, c.persent, c.value, c.max);
        Commit();
        // Popups of the previous case would otherwise be read as results of this one.
        ClearBanners();
        // Both sides are emptied before the new units are made. Otherwise attackers of earlier
        // cases would still count as allies and could take the heal or the mana meant for this
        // one.
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        DrainHitter* unit = Attacker(c.strike, c.adTotal, c.apTotal);
        DrainHitter* target = Unit(NTeamFlag::Enemy);
        // Half life and half mana leave room in both directions; at full life or mana a heal or a
        // gain could not be seen.
        Life(unit).SetHp(500);
        Life(unit).SetMana(50);
        Life(target).SetMana(50);
        // The unit is its own caster, so a kind that acts at or for the caster acts on the
        // attacker.
        const auto buff = Carry(unit, id, c.active, unit);
        std::shared_ptr<NSkillInstance> skill = c.skill ? SkillOf(*c.skill) : nullptr;
        if (c.melee) {
            // The skill's data is copied before its targeting type is changed, so the skill that
            // SkillOf returned keeps its own. A melee row must therefore also have a skill, since
            // its data is read here.
            auto row = std::make_shared<NSkillData>(*skill->m_SkillData);
            row->m_TargetingType = NTargetingType::Melee;
            skill = std::make_shared<NSkillInstance>(std::move(row));
        }
        if (c.stunnedTarget) {
            Give(target, kStunRow);
        }
        if (c.healsBlocked) {
            BlockHeals(unit);
        }
        // Taken after the buff and the stun are in place, so only what the hits spawn is counted.
        // Explosions live for 60 seconds and pile up over the cases, which is why the checks below
        // use differences.
        const std::size_t blastsBefore = Blasts().size();
        const std::size_t shotsBefore = Shots().size();
        {
            // The optional lets the dry run exist only for the rows that want it. It lasts until
            // the end of this block, so it covers all the hits and is over before the results are
            // read.
            std::optional<NDamageDryRun> dry;
            if (c.dryRun) {
                dry.emplace();
            }
            for (int i = 0; i < c.count; ++i) {
                // The answer is expected to be true even when the hit does nothing, as in a dry
                // run or for the wrong skill type: it says the family handles this kind and form,
                // not that the kind acted.
                EXPECT_TRUE(Hit(buff, c.selfHit ? unit : target, c.ad, c.ap, skill));
            }
        }
        covered.insert(c.kind);
        EXPECT_EQ(Life(unit).Hp(), c.unitHp);
        EXPECT_EQ(Life(target).Hp(), c.targetHp);
        EXPECT_EQ(Mana(unit), c.unitMana);
        EXPECT_EQ(Mana(target), c.targetMana);
        const std::vector<NExplosion*> blasts = Blasts();
        // An assertion, because the next check reads the last element. The subtraction is
        // unsigned, so fewer explosions than before would wrap to a huge number and fail as well.
        // A failure here ends the test, and later rows do not run.
        ASSERT_EQ(blasts.size() - blastsBefore, static_cast<std::size_t>(c.blasts));
        if (c.blasts > 0) {
            EXPECT_EQ(blasts.back()->m_BuffParam, c.blastParam);
        }
        EXPECT_EQ(Shots().size() - shotsBefore, static_cast<std::size_t>(c.shots));
        EXPECT_EQ(Values(), c.popups);
        // Exact comparison works because the counter holds small whole numbers.
        EXPECT_EQ(buff->m_BuffValue1, c.counter);
        if (c.total != 0.0f) {
            // Compared with tolerance because shares add up with rounding: Devil_BloodWell gathers
            // 10 % of 7 three times, 0.7 each, for 2.1.
            EXPECT_FLOAT_EQ(buff->m_BuffValue, c.total);
        }
    }
    // Turns a missing row into a failure that names the kind.
    for (const NAttackerStrikeHooks::Kind& kind : NAttackerStrikeHooks::Kinds()) {
        EXPECT_TRUE(covered.contains(kind.type)) << eng::EnumName(kind.type) << " has no row";
    }
}

// The hook answers for the forms its kinds act in and leaves every other form and kind to the marks.
TEST_F(AttackerStrikeHooksTest, AnswersOnlyTheFormsItsKindsActIn) {
    struct FormCase {
        NBuffType kind;
        bool active;
        bool answered;
    };
    // ReverseBet, SpiritAbsorption and IR_BoostSuck must be refused in the passive form, and
    // SunReflector in the active one. ElecCharge is answered in both, and the last two kinds do
    // not belong to the family at all.
    const FormCase cases[] = {
        {K::ReverseBet, false, false},       {K::ReverseBet, true, true},
        {K::SpiritAbsorption, false, false}, {K::SpiritAbsorption, true, true},
        {K::IR_BoostSuck, false, false},     {K::SunReflector, true, false},
        {K::ElecCharge, false, true},        {K::ElecCharge, true, true},
        {K::AdSucking, true, true},          {K::DeathSickle, false, false},
        {K::AwImmRohan, false, false},
    };
    int id = 300;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        // With zero numbers in the row, an empty hit and no skill, nothing is left to test but the
        // answer itself. It must come from the kind and the form alone.
        StrikeRow(++id, c.kind, 0.0f, 0.0f);
        Commit();
        DrainHitter* unit = Unit(NTeamFlag::User);
        DrainHitter* target = Unit(NTeamFlag::Enemy);
        const auto buff = Carry(unit, id, c.active, unit);
        // The form is added to the message because the trace names only the kind, and some kinds
        // appear twice.
        EXPECT_EQ(Hit(buff, target, 0, 0, nullptr), c.answered) << c.active;
    }
}

// The buff's own after-hit hook hands each kind this family names, in its acting form, to the family: the
// hit leaves what the family's own call leaves, and most kinds leave something a hook-less hit would not.
TEST_F(AttackerStrikeHooksTest, TheBuffsOwnHookReachesEveryKindOfTheFamily) {
    using Outcome = std::vector<double>;
    int id = 500;
    int acted = 0;
    for (const NAttackerStrikeHooks::Kind& kind : NAttackerStrikeHooks::Kinds()) {
        SCOPED_TRACE(eng::EnumName(kind.type));
        // Only a kind marked Active is carried as the active copy; the others are carried in the
        // passive form.
        const bool active = kind.form == NAttackerStrikeHooks::Form::Active;
        // None of the three numbers is 0, so a kind working from any of them has something to
        // show.
        StrikeRow(++id, kind.type, 10.0f, 5.0f, 50.0f);
        Commit();
        // 0: no hook, 1: the buff's own hook, 2: the family called directly.
        const auto outcome = [&](int road) {
            // Each road starts from an emptied battle with new units and a new buff. Without that,
            // the second road would add to the counts of the first and the outcomes could not be
            // compared.
            ClearBanners();
            m_Deck->m_PlayerList.clear();
            m_Enemies->m_PlayerList.clear();
            DrainHitter* unit = Attacker(100, 40, 40);
            DrainHitter* target = Unit(NTeamFlag::Enemy);
            Life(unit).SetHp(500);
            Life(unit).SetMana(50);
            Life(target).SetMana(50);
            const auto buff = Carry(unit, id, active, unit);
            const std::shared_ptr<NSkillInstance> skill = SkillOf(S::Base);
            const std::size_t blasts = Blasts().size();
            const std::size_t shots = Shots().size();
            if (road == 1) {
                // The same hit as on the direct road, 100 AD and 0 AP with a base skill, so any
                // difference comes from the way it was passed on.
                buff->OnBuffNotify_HitDamage(100, 0, target, skill, nullptr, nullptr);
            } else if (road == 2) {
                Hit(buff, target, 100, 0, skill);
            }
            // Everything a kind may change goes into one list, so a single comparison covers it.
            // Spawns are given as differences because older ones still stand, and the clock is
            // included for kinds that only restart their cool-down.
            return Outcome{static_cast<double>(Life(unit).Hp()),
                           static_cast<double>(Mana(unit)),
                           static_cast<double>(Life(target).Hp()),
                           static_cast<double>(Mana(target)),
                           static_cast<double>(Blasts().size() - blasts),
                           static_cast<double>(Shots().size() - shots),
                           static_cast<double>(Values().size()),
                           buff->m_BuffValue,
                           buff->m_BuffValue1,
                           static_cast<double>(buff->ProcTimeSec())};
        };
        const Outcome untouched = outcome(0);
        const Outcome direct = outcome(2);
        EXPECT_EQ(outcome(1), direct);
        // Equal outcomes would also result if neither road did anything, so the kinds that really
        // change something are counted.
        acted += direct != untouched ? 1 : 0;
    }
    // Not every kind can act here: a single base hit does nothing for those that want an active
    // skill. More than half is therefore enough.
    EXPECT_GT(acted, static_cast<int>(NAttackerStrikeHooks::Kinds().size()) / 2);
}

// Only consecutive counted hits on one card add up: hits on A, A, B, A count 1, 2, 1, 1 and strike nobody.
TEST_F(AttackerStrikeHooksTest, FinishingStrikeCountsConsecutiveHitsOnOneCard) {
    NCardData water;
    water.m_CardIndex = static_cast<int>(kCard);
    water.m_Attribute = NAttribute::Water;
    NCardData other;
    // A second card, so that the hit units can differ by card and not just as objects.
    other.m_CardIndex = 4200;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap,
                              std::vector<NCardData>{water, other}, &NCardData::m_CardIndex);
    for (const NBuffType kind : {K::TargetOfAssassination, K::WeakPointAttack}) {
        SCOPED_TRACE(eng::EnumName(kind));
        StrikeRow(kind == K::WeakPointAttack ? 402 : 401, kind, 0.0f, 0.0f);
        Commit();
        ClearBanners();
        // The unit's skill strikes for 40, so a strike made by mistake would show as lost life in
        // the checks at the end.
        DrainHitter* unit = Unit(NTeamFlag::User, 1000, 40);
        DrainHitter* a = Unit(NTeamFlag::Enemy);
        DrainHitter* b = Unit(NTeamFlag::Enemy);
        // `b` gets the other card, while `a` keeps the one its unit was made with.
        b->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FindCardRow(4200)));
        ASSERT_TRUE(b->CardInst()->CardData());
        const auto buff = Carry(unit, kind == K::WeakPointAttack ? 402 : 401, false, unit);
        const auto skill = SkillOf(S::Base);
        std::vector<int> counts;
        // The third hit on `a` comes after one on `b`, so it counts as 1 and not as 3. A counter
        // that only added up hits would strike here.
        for (NPlayer* hit : {a, a, b, a}) {
            EXPECT_TRUE(Hit(buff, hit, 100, 0, skill));
            // A popup equal to one still floating over the same unit is not shown twice.
            const std::vector<int> shown = Values();
            counts.insert(counts.end(), shown.begin(), shown.end());
            ClearBanners();
        }
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
        EXPECT_EQ(Life(a).Hp(), 1000);
        EXPECT_EQ(Life(b).Hp(), 1000);
        // The field holds the index of the card as a float. The last hit was on `a`, so it must be
        // that card again.
        EXPECT_EQ(buff->m_BuffValue, static_cast<float>(kCard)) << "the card last counted";
    }
}

// The strike's explosion is the one whose skill application goes off; an older one the buff still holds is
// left alone, and the popup names the mana drained.
TEST_F(AttackerStrikeHooksTest, ThunderActsOnTheExplosionItSpawns) {
    StrikeRow(1, K::IW_Thunder, 0.0f, 30.0f);
    Commit();
    DrainHitter* unit = Unit(NTeamFlag::User, 1000, 40);
    DrainHitter* target = Unit(NTeamFlag::Enemy);
    const auto buff = Carry(unit, 1, false, unit);
    // An explosion made through the buff before any hit, so that the buff already holds one when
    // the third attack spawns its own.
    eng::SceneObject* older =
        NBuffSteps::Explosion(*buff, unit, eng::Vector3{0.0f}, true, 0, NApplyType::Enemy, true);
    ASSERT_TRUE(older);
    const auto skill = SkillOf(S::Base);
    for (int i = 0; i < 3; ++i) {
        Hit(buff, target, 100, 0, skill);
    }
    // Two amounts are kept apart here: 30 is handed to the strike, and the unit's hit lets 40
    // through. The mana drained and the popup follow the 40.
    EXPECT_EQ(unit->m_Forced, 30) << "the value is the raw amount";
    const std::vector<NExplosion*> blasts = Blasts();
    // The older explosion and exactly one new one from three hits; the newest is read with back()
    // below.
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_TRUE(older->GetComponent<NExplosion>()->m_EnableApplySkill);
    EXPECT_FALSE(blasts.back()->m_EnableApplySkill);
    EXPECT_EQ(blasts.back()->m_BuffParam, 40);
    EXPECT_EQ(Mana(target), 60) << "100 less 40";
    EXPECT_EQ(Values(), (std::vector<int>{40}));
}

// A stolen item goes on a battle copy of the thief's card, with its buffs; the hero in the collection never
// wears it, and the robbed unit keeps its own. A devil crystal is never taken.
TEST_F(AttackerStrikeHooksTest, StolenItemGoesOnABattleCopyOfTheCard) {
    constexpr int kSword = 51;
    constexpr int kCrystal = 52;
    NItemData sword;
    sword.m_ItemIndex = kSword;
    sword.m_ItemType = NItemType::Weapon;
    // The buff is how the test sees that a stolen item works: the thief has Ignition only if the
    // item's buffs came along.
    sword.m_Buffs = std::vector<int>{kIgnitionRow};
    NItemData crystal;
    crystal.m_ItemIndex = kCrystal;
    crystal.m_ItemType = NItemType::DevilCrystal;
    // The crystal carries the same buff, so taking it by mistake would also show as Ignition on
    // the thief.
    crystal.m_Buffs = std::vector<int>{kIgnitionRow};
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {crystal, sword},
                              &NItemData::m_ItemIndex);
    // Builds a card instance that wears the given items, or none, from a net record.
    const auto wearing = [](const std::vector<int>& items, std::uint64_t cardSeq) {
        NetCardInfo record(kCard);
        record.card_seq = cardSeq;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        // The list is optional and must exist before items are added, and the test reads it later
        // even when it is empty.
        hero->BaseInfo().equip_items.emplace();
        // Item numbers follow from the card's: card 900 gives its items 9001 and 9002, so they
        // differ from one another.
        std::uint64_t seq = cardSeq * 10;
        for (int index : items) {
            auto info = std::make_shared<NItemInfo>();
            info->item_seq = ++seq;
            info->item_index = static_cast<std::uint32_t>(index);
            hero->BaseInfo().equip_items->push_back(std::move(info));
        }
        // Called last, because it builds the worn items from the records filled in above.
        hero->BuildEquipItem();
        return hero;
    };
    StrikeRow(1, K::IN_SkillStealEquip, 100.0f, 0.0f, 0.0f, 5.0f);
    Commit();
    const auto skill = SkillOf(S::Use);
    struct StealCase {
        const char* what;
        std::vector<int> theirs;
        std::size_t stolen;
    };
    // In the first case the crystal comes before the sword, so a theft that simply took the first
    // item would fail.
    for (const StealCase& c :
         {StealCase{"a sword", {kCrystal, kSword}, 1}, StealCase{"only a crystal", {kCrystal}, 0}}) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        DrainHitter* thief = Unit(NTeamFlag::User);
        DrainHitter* robbed = Unit(NTeamFlag::Enemy);
        // The test keeps its own pointer to this card, so it can still look at it after the thief
        // has been given another.
        const std::shared_ptr<NCardInstance> collection = wearing({}, 800);
        thief->SetCardInst(collection);
        robbed->SetCardInst(wearing(c.theirs, 900));
        const auto buff = Carry(thief, 1, false, thief);
        // Moves the clock up to the row's cool of 5, so that the first hit finds the cool-down
        // over.
        buff->SetProcTimeSec(5.0f);
        EXPECT_TRUE(Hit(buff, robbed, 100, 0, skill));
        EXPECT_EQ(buff->ProcTimeSec(), 0.0f) << "the cool clock starts again either way";
        EXPECT_TRUE(collection->EquipList().empty()) << "the collection's hero wears nothing new";
        EXPECT_TRUE(collection->BaseInfo().equip_items->empty());
        // Read through the unit and not through `collection`: after a theft the unit holds a
        // different card instance, and only that one wears the sword.
        EXPECT_EQ(thief->CardInst()->EquipList().size(), c.stolen);
        EXPECT_EQ(robbed->CardInst()->EquipList().size(), c.theirs.size())
            << "the robbed unit keeps its items";
        EXPECT_EQ(thief->m_Ability->FindBuffInst(NBuffType::Ignition, false) != nullptr, c.stolen == 1)
            << "the stolen item's buff";
        // A theft shows two popups without a number, and no theft shows none.
        EXPECT_EQ(Values(), c.stolen ? (std::vector<int>{0, 0}) : std::vector<int>{});
    }
}

// A third mark explodes only while the buff's last explosion is gone; the count starts again either way.
TEST_F(AttackerStrikeHooksTest, ExplosionMarkerWaitsForItsLastExplosion) {
    StrikeRow(1, K::ExplosionMarker, 0.0f, 0.0f);
    Commit();
    DrainHitter* unit = Unit(NTeamFlag::User, 1000, 40);
    DrainHitter* target = Unit(NTeamFlag::Enemy);
    const auto buff = Carry(unit, 1, false, unit);
    const auto skill = SkillOf(S::Base);
    // One full round of three marks, enough to set off the explosion if the buff is free to spawn
    // one.
    const auto marks = [&] {
        for (int i = 0; i < 3; ++i) {
            Hit(buff, target, 100, 0, skill);
        }
    };
    marks();
    ASSERT_EQ(Blasts().size(), 1u);
    // The buff's own reference to its last explosion; whether it still points to something decides
    // if the next round may explode.
    eng::SceneObject* first = buff->m_InitExplosion.Get();
    ASSERT_TRUE(first);
    marks();
    EXPECT_EQ(Blasts().size(), 1u) << "the first still stands";
    // The blocked round still uses up its three marks. If the count stayed at 3, the next round
    // would not start from nothing.
    EXPECT_EQ(buff->m_BuffValue1, 0.0f);
    // Removed at once instead of waiting out its 60 seconds, so the reference is empty when the
    // next round begins.
    eng::World::DestroyImmediate(first);
    marks();
    EXPECT_EQ(Blasts().size(), 1u);
    EXPECT_NE(buff->m_InitExplosion.Get(), nullptr);
}

// The fifth counted attack sends a shot chasing as often as the value says to the ally nearest the caster,
// and starts the count again; the projectile kind does the same towards the hit unit.
TEST_F(AttackerStrikeHooksTest, ShotsChaseAsOftenAsTheValueSays) {
    for (const NBuffType kind : {K::SwiftBattle, K::ReleaseRecord}) {
        SCOPED_TRACE(eng::EnumName(kind));
        const int id = kind == K::SwiftBattle ? 1 : 2;
        // The chase count is the value cut to a whole number, so 2.6 gives 2 and not 3.
        StrikeRow(id, kind, 0.0f, 2.6f);
        Commit();
        // Units of the previous kind's round must not stand in as the nearest ally.
        m_Deck->m_PlayerList.clear();
        DrainHitter* unit = Unit(NTeamFlag::User, 1000, 40);
        DrainHitter* ally = Unit(NTeamFlag::User);
        // Another unit of the same side, three units away, gives SwiftBattle someone to send its
        // shot to. In the table above it has no ally, sends no shot and keeps its count of 5.
        ally->Owner().SetPosition(eng::Vector3{3.0f, 0.0f, 0.0f});
        DrainHitter* target = Unit(NTeamFlag::Enemy);
        const auto buff = Carry(unit, id, false, unit);
        const auto skill = SkillOf(S::Base);
        const std::size_t before = Shots().size();
        for (int i = 0; i < 5; ++i) {
            Hit(buff, target, 100, 0, skill);
        }
        const std::vector<NProjectile*> shots = Shots();
        // At least one new shot is required before the last one is read.
        ASSERT_GT(shots.size(), before);
        NProjectile* shot = shots.back();
        EXPECT_EQ(shot->AddChaseCnt(), 2);
        EXPECT_EQ(shot->CurChaseCountStep(), 2);
        EXPECT_EQ(buff->m_BuffValue1, 0.0f);
    }
}

// A share of each cooling skill's whole cool time comes off at once, shown once; nothing cooling shows
// nothing.
TEST_F(AttackerStrikeHooksTest, FirstAttackAdvancesEveryCoolingSkill) {
    StrikeRow(1, K::FirstAttack, 30.0f, 0.0f);
    Commit();
    DrainHitter* unit = Unit(NTeamFlag::User);
    DrainHitter* target = Unit(NTeamFlag::Enemy);
    auto* skills = unit->Owner().AddComponent<NSkillInven>();
    // The unit reaches its skills through this pointer, so adding the component alone is not
    // enough.
    unit->m_SkillInven = skills;
    // Makes a skill one second into its cool time, so an advance can be told from a clock that was
    // reset.
    const auto cooling = [](float coolTime) {
        auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
        skill->SetCooling(true);
        skill->SetCoolTime(coolTime);
        skill->SetCoolProcTime(1.0f);
        return skill;
    };
    skills->SetCrystalSkillInst(cooling(10.0f));
    skills->SetSuccessorSkillInst(cooling(20.0f));
    // The same numbers as the crystal skill except for the cooling flag, so the flag alone
    // explains why its clock stays where it is.
    auto idle = cooling(10.0f);
    idle->SetCooling(false);
    skills->SetPotentialSkillInst(idle);
    const auto buff = Carry(unit, 1, false, unit);
    const auto skill = SkillOf(S::Base);
    for (int i = 0; i < 5; ++i) {
        Hit(buff, target, 100, 0, skill);
    }
    // 30 % of 10 seconds is 3, added to the 1 already passed. The share comes from the whole cool
    // time; from the 9 seconds left it would be 2.7.
    EXPECT_FLOAT_EQ(skills->CrystalSkillInst()->CoolProcTime(), 4.0f);
    // 30 % of 20 seconds is 6, which makes 7, so each skill advances by its own cool time.
    EXPECT_FLOAT_EQ(skills->SuccessorSkillInst()->CoolProcTime(), 7.0f);
    EXPECT_FLOAT_EQ(skills->PotentialSkillInst()->CoolProcTime(), 1.0f) << "not cooling";
    // Two skills moved forward, yet there is one popup, and it carries no number.
    EXPECT_EQ(Values(), (std::vector<int>{0}));
}

}  // namespace
}  // namespace buffhooks
