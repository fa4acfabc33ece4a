// The stat list and the before/after table: the texts of their stat rows, the head and main-stat mark of the
// hero, and the stat list's timed refresh.
#include "client/battle/screen/results/NAbilityRows.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/detail/NAfterAbilityInfo.h"
#include "client/heroes/grade/NPromoteAbility.h"
#include "engine/core/Time.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/client/heroes/detail/StatAbility.h"

#include <string>

namespace {

using namespace detailtest;
using Row = NAbilityRows::Row;

// The helpers build the widgets and units directly, without a screen, so each test sets the raw
// stats and reads back the label texts.
class AbilityInfoTest : public DetailStageTest {
protected:
    // The time scale is global and would outlive the test that sets it to 0. Restoring it here
    // covers a test that stops early at a failed ASSERT as well.
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        DetailStageTest::TearDown();
    }

    // A unit of the test's own stats, standing for the hero when one is given.
    StatAbility* MakeUnit(const char* name, std::shared_ptr<const NCardInstance> hero = nullptr) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        auto* ability = object->AddComponent<StatAbility>();
        auto* unit = object->AddComponent<NPlayer>();
        // The link is made both ways. The widgets are handed only the ability, so the stat list
        // can reach the hero for its name, level and main stat only through the player set on the
        // next line.
        unit->m_Ability = eng::Ref<NAbilityBase>(ability);
        ability->m_Player = eng::Ref<NPlayer>(unit);
        // Without a hero this sets null, and the list then leaves its head texts blank.
        unit->SetCardInst(std::move(hero));
        return ability;
    }
    static NUpdateAbilityInfo* MakeList() {
        eng::SceneObject* object = eng::SceneObject::Create("AbilityInfo");
        auto* list = object->AddComponent<NUpdateAbilityInfo>();
        // The name label sits on the list's own object while the level and enhance labels are
        // children, so destroying that one object removes them all.
        list->TxName = eng::Ref<eng::GuiLabel>(object->AddComponent<eng::GuiLabel>());
        list->TxLevel = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("TxLevel", object)->AddComponent<eng::GuiLabel>());
        list->TxEnhance = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("TxEnhance", object)->AddComponent<eng::GuiLabel>());
        // Makes the labels of the stat rows and files them in m_RowLabels, where Labels(row) finds
        // them. The heading labels that the first test looks up by name come from this call too.
        NAbilityRows::AddLabels(*object, list->m_RowLabels);
        return list;
    }
    static NAfterAbilityInfo* MakeTable() {
        eng::SceneObject* object = eng::SceneObject::Create("AfterAbilityInfo");
        auto* table = object->AddComponent<NAfterAbilityInfo>();
        // The row count cuts the table short of the full set: the ultimate-order row gets no
        // labels, which the table's test checks.
        NAbilityRows::AddLabels(*object, table->m_RowLabels, NAbilityRows::kAfterRowCount);
        return table;
    }
    // A missing label reads as "(none)" and not as an empty text, so a row that was never built
    // cannot pass where an empty bonus is expected.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }
};

// One stat as the unit has it, and the three texts of its row.
struct StatCase {
    const char* name;
    Stat stat;
    // What the unit is given: the plain stat, then the factor and the addition that buffs bring.
    // For a simple stat they fold to max * ratio + add, so 100 at a ratio of 0.8 gives 80.
    double max;
    double ratio;
    double add;
    Row row;
    // What the row must show: the stat before buffs, the gain from them, and the result. An empty
    // bonus means that there is no gain to show, whether the stat is unchanged or lowered.
    const char* base;
    const char* bonus;
    const char* total;
};

// The figures alone say nothing: each line is headed by its stat's name, and the promote screen's table names
// a stat by the same term as the stat list does.
TEST_F(AbilityInfoTest, EachStatRowIsHeadedByItsStatsName) {
    NUpdateAbilityInfo* list = MakeList();
    for (const NAbilityRows::RowDef& def : NAbilityRows::Catalogue()) {
        SCOPED_TRACE(def.name);
        const char* term = NAbilityRows::NameTerm(def.row);
        // The heading is found by its object name, the catalogue's row name with "Name" added, so
        // a rename in either place breaks this lookup.
        const eng::SceneObject* name = list->Owner().FindChild(std::string(def.name) + "Name");
        // The cost row has neither a term nor a heading object. It must leave the loop here, as
        // the checks below need both.
        if (def.row == Row::Cost) {
            EXPECT_EQ(term, nullptr) << "no widget writes the cost row";
            EXPECT_EQ(name, nullptr);
            continue;
        }
        ASSERT_NE(term, nullptr);
        ASSERT_NE(name, nullptr);
        const auto* caption = name->GetComponent<NTermCaption>();
        ASSERT_NE(caption, nullptr);
        // The caption is compared by its term key, and its text is only required not to be empty,
        // so the check does not depend on the wording or the language.
        EXPECT_EQ(caption->Key(), term);
        ASSERT_NE(name->GetComponent<eng::GuiLabel>(), nullptr);
        EXPECT_FALSE(name->GetComponent<eng::GuiLabel>()->Text().empty());
    }
    // The promote screen picks its rows from the same set. Requiring a term for each one also
    // keeps the cost row, the one without a term, out of that screen.
    for (const NPromoteAbility::StatRow& stat : NPromoteAbility::StatRows()) {
        EXPECT_NE(NAbilityRows::NameTerm(stat.row), nullptr);
    }
}

TEST_F(AbilityInfoTest, EachStatRowShowsItsBaseTheBuffsBonusAndItsTotal) {
    // Attack raised is 1,200 + 25 = 1,225. Attack speed is stored as seconds per attack and shown
    // as a rate: 1 / 0.8 = 1.25, a fifth of which is 0.25, giving 1.5 when quickened and 1 when
    // slowed. Regeneration is rounded to two decimals, so 2.345 reads 2.35 and 3.345 reads 3.35.
    const StatCase cases[] = {
        {"life, grouped", Stat::Life, 1234567, 1, 0, Row::Life, "1,234,567", "", "1,234,567"},
        {"attack raised", Stat::Ad, 1200, 1, 25, Row::Attack, "1,200", "+25", "1,225"},
        {"attack lowered: no minus, a smaller total", Stat::Ad, 100, 0.8, 0, Row::Attack, "100", "", "80"},
        // Critical chance is a percentage already: 5 reads 5%, and the total carries its "%".
        {"critical chance", Stat::FatalChance, 5, 1, 2.5, Row::Critical, "5%", "+2.5%", "7.5%"},
        {"critical damage", Stat::FatalDamagePersent, 150, 1, 0, Row::CriticalDamage, "150%", "", "150%"},
        // Attacks per second of 0.8 s; a buff of -20 quickens by a fifth of the rate, one of +20 slows.
        {"attack speed quickened", Stat::AttSec, 0.8, 1, -20, Row::AttackSpeed, "1.25", "+0.25", "1.5"},
        {"attack speed slowed: no bonus", Stat::AttSec, 0.8, 1, 20, Row::AttackSpeed, "1.25", "", "1"},
        {"physical drain in per cent", Stat::AdSucking, 0, 1, 15, Row::Drain, "0%", "+15%", "15%"},
        {"magic drain in per cent", Stat::ApSucking, 0, 1, 7.5, Row::MagicDrain, "0%", "+7.5%", "7.5%"},
        {"life regeneration", Stat::RegenLife, 2.345, 1, 1, Row::HpRegen, "2.35", "+1", "3.35"},
        // The cool-down fold is a fraction that the total turns into its percentage: so does the bonus.
        {"cool-down", Stat::Cooling, 0, 1.15, 0, Row::CoolTime, "0%", "+15%", "15%"},
        {"Strong in per cent", Stat::Strong, 0, 1, 15, Row::Strong, "0%", "+15%", "15%"},
        {"Strong by ratio", Stat::Strong, 0, 1.15, 0, Row::Strong, "0%", "+0.15%", "0.15%"},
        {"strength", Stat::Str, 120, 1, 30, Row::Str, "120", "+30", "150"},
        {"water resist total ungrouped", Stat::ResistWater, 1500, 1, 0, Row::RegistWater, "1,500", "",
         "1500"},
        {"earth resist total grouped", Stat::ResistEarth, 1500, 1, 0, Row::RegistEarth, "1,500", "", "1,500"},
        // The ultimate order's base is always nought; the total keeps its decimals.
        {"ultimate order", Stat::UltiOrder, 0, 1, 0.25, Row::UltiOrder, "0%", "+25%", "0.25%"},
    };
    // One list serves all the cases, so each redraw must also clear what the last one left. The
    // lowered attack follows the raised one in the same row, and its bonus has to go from "+25"
    // back to empty.
    NUpdateAbilityInfo* list = MakeList();
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        StatAbility* ability = MakeUnit("Unit");
        ability->Set(c.stat, c.max, c.ratio, c.add);
        // On an active list this draws at once, so the texts can be read without running a frame.
        list->SetAbility(ability);
        const NAbilityRows::Labels& labels = list->Labels(c.row);
        EXPECT_EQ(Text(labels.base), c.base);
        EXPECT_EQ(Text(labels.add), c.bonus);
        EXPECT_EQ(Text(labels.total), c.total);
        eng::World::DestroyImmediate(&ability->Owner());
    }
}

TEST_F(AbilityInfoTest, TheListResetsWithoutAUnitAndShowsTheCurrentLifeWhenAsked) {
    NUpdateAbilityInfo* list = MakeList();
    // A null unit is valid input: bases and totals go to "0" and the bonus goes blank.
    list->SetAbility(nullptr);
    EXPECT_EQ(Text(list->Labels(Row::Attack).base), "0");
    EXPECT_EQ(Text(list->Labels(Row::Attack).add), "");
    EXPECT_EQ(Text(list->Labels(Row::Attack).total), "0");
    EXPECT_EQ(Text(list->Labels(Row::Cost).total), "0") << "the cost row is never written";

    StatAbility* ability = MakeUnit("Unit");
    ability->Set(Stat::Life, 1234567);
    ability->SetHp(1000);
    // The flag is set before SetAbility because the draw reads it. It changes only the life total
    // here, to the current 1,000 in front of the maximum.
    list->m_IncludeCurrent = true;
    list->SetAbility(ability);
    EXPECT_EQ(Text(list->Labels(Row::Life).total), "1000/1,234,567") << "the current value is not grouped";
    EXPECT_EQ(Text(list->TxName), "") << "no hero, no head";
    EXPECT_EQ(Text(list->TxLevel), "");
}

TEST_F(AbilityInfoTest, TheHeadShowsLevelAndEnhanceAndTheJobMarksItsMainStat) {
    struct Case {
        const char* name;
        int row;
        int enhance;
        const char* level;
        const char* enhanceText;
        // Doubles as the index into the markers array below, so the order there must match this
        // one. With -1 the array must not be read.
        int marker;  // 0 strength, 1 intelligence, 2 agility, -1 none
    };
    // An enhance of 3 shows twice, as a suffix to the level and in its own label. At 0 both drop
    // it entirely and do not read "+0".
    const Case cases[] = {
        {"a mage at enhance 3", kMage, 3, "[FFA300]Lv.12[00ff00]+3", "[00ff00]+3[ffffff]", 1},
        {"a warrior without enhance", kWarrior, 0, "[FFA300]Lv.12", "", 0},
        {"a core hero", kCore, 0, "[FFA300]Lv.12", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files a record numbered 11 anew for each case, with the case's card row and enhance and
        // a level of 12, so Hero(11) must be fetched after this line.
        File({DetailRecord(11, c.row, 12, c.enhance)});
        NUpdateAbilityInfo* list = MakeList();
        eng::SceneObject* markers[3] = {eng::SceneObject::Create("PointStr"),
                                        eng::SceneObject::Create("PointInt"),
                                        eng::SceneObject::Create("PointAgi")};
        list->m_PointStr = eng::Ref<eng::SceneObject>(markers[0]);
        list->m_PointInt = eng::Ref<eng::SceneObject>(markers[1]);
        list->m_PointAgi = eng::Ref<eng::SceneObject>(markers[2]);
        eng::SceneObject* effect = eng::SceneObject::Create("Effect");
        // The effect starts away from the origin, so the zero position checked below shows that
        // the list recentred it on its new parent and did not just reparent it.
        effect->SetLocalPosition({5.0f, 5.0f, 0.0f});
        list->m_effAbilityPoint = eng::Ref<eng::SceneObject>(effect);
        list->SetAbility(MakeUnit("Unit", Hero(11)));
        // The expected name is read from the hero's card data, so the test does not pin any
        // wording.
        EXPECT_EQ(Text(list->TxName), Hero(11)->CardData()->GetCardNameNS());
        EXPECT_EQ(Text(list->TxLevel), c.level);
        EXPECT_EQ(Text(list->TxEnhance), c.enhanceText);
        // There is one effect for the three stats: it is moved under the marker of the main stat,
        // or switched off for a job that has none.
        EXPECT_EQ(effect->ActiveSelf(), c.marker >= 0);
        if (c.marker >= 0) {
            EXPECT_EQ(effect->Parent(), markers[c.marker]);
            EXPECT_EQ(effect->LocalPosition(), eng::Vector3{});
        }
        eng::World::DestroyImmediate(&list->Owner());
    }
}

// The list follows buffs that come and go once a second of real time, whatever the game speed; an inactive
// list draws nothing until it is active and asked or timed.
TEST_F(AbilityInfoTest, TheListRefreshesOnceASecondOfRealTimeAndOnlyWhileActive) {
    NUpdateAbilityInfo* list = MakeList();
    StatAbility* ability = MakeUnit("Unit");
    ability->Set(Stat::Ad, 100);
    list->SetAbility(ability);
    // The buff is added to the unit already on show, without telling the list, so only the timed
    // refresh can bring it to the label.
    ability->Set(Stat::Ad, 100, 1, 50);
    // A time scale of 0 stops game time, so a timer that counted scaled time would never fire in
    // the frames below.
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(50);
    EXPECT_EQ(Text(list->Labels(Row::Attack).total), "100") << "within the second";
    // The refresh is due somewhere between the 50th and the 65th frame. The margin on both sides
    // keeps the test from depending on the exact frame in which the second runs out.
    eng::testing::RunFrames(15);
    EXPECT_EQ(Text(list->Labels(Row::Attack).total), "150") << "a second of real time, the game paused";

    list->Owner().SetActive(false);
    StatAbility* other = MakeUnit("Other");
    other->Set(Stat::Ad, 700);
    list->SetAbility(other);
    // Activation alone does not redraw. No frame has run since, so the timer has had no chance to
    // either, and the old unit's 150 still stands.
    list->Owner().SetActive(true);
    EXPECT_EQ(Text(list->Labels(Row::Attack).total), "150") << "stored, not drawn";
    // Draws at once, with no frame needed, and from the unit that was stored while the list was
    // inactive.
    list->StartUpdateGuiCo();
    EXPECT_EQ(Text(list->Labels(Row::Attack).total), "700");
}

TEST_F(AbilityInfoTest, TheTableShowsTheGainOverTheBeforeUnitAndNeverALoss) {
    struct Case {
        const char* name;
        Stat stat;
        double before;
        double after;
        Row row;
        const char* base;
        const char* gain;
        const char* total;
    };
    // Base and total both come from the after unit, and the gain is after minus before: 130 - 100
    // = 30. Life gains 3,000,001,000 - 1,000 = 3,000,000,000, more than a signed 32-bit integer
    // holds, and reads "+3E+09". Attack speed compares rates and not seconds: 1 / 0.8 - 1 / 1 =
    // 0.25, while the reverse is negative and leaves the gain empty.
    const Case cases[] = {
        {"attack up", Stat::Ad, 100, 130, Row::Attack, "130", "+30", "130"},
        {"the same: no gain", Stat::Ad, 100, 100, Row::Attack, "100", "", "100"},
        {"attack down: no minus", Stat::Ad, 130, 100, Row::Attack, "100", "", "100"},
        {"life past 2^31", Stat::Life, 1000, 3000001000.0, Row::Life, "3,000,001,000", "+3E+09",
         "3,000,001,000"},
        // The critical total carries its "%" as its base does.
        {"critical chance", Stat::FatalChance, 5, 7.5, Row::Critical, "7.5%", "+2.5", "7.5%"},
        // Faster attacks are a gain of attacks per second; slower ones show none.
        {"attacks quicken", Stat::AttSec, 1, 0.8, Row::AttackSpeed, "1.25", "+0.25", "1.25"},
        {"attacks slow: no gain", Stat::AttSec, 0.8, 1, Row::AttackSpeed, "1", "", "1"},
        {"fire resist total ungrouped", Stat::ResistFire, 1000, 1200, Row::RegistFire, "1,200", "+200",
         "1200"},
        {"light resist total grouped", Stat::ResistLight, 1000, 1200, Row::RegistLight, "1,200", "+200",
         "1,200"},
    };
    NAfterAbilityInfo* table = MakeTable();
    // The text before the call is recorded and compared, so the check assumes nothing about what a
    // new label holds.
    const std::string untouched = Text(table->Labels(Row::Attack).base);
    table->SetAbility(MakeUnit("Unshown"));
    EXPECT_EQ(Text(table->Labels(Row::Attack).base), untouched) << "setting draws nothing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatAbility* before = MakeUnit("Before");
        StatAbility* after = MakeUnit("After");
        before->Set(c.stat, c.before);
        after->Set(c.stat, c.after);
        // The table needs two steps, unlike the list: SetAbility stores the after unit, and
        // UpdateGui takes the before unit and draws. In the other order the table would be drawn
        // with the unit of the previous case.
        table->SetAbility(after);
        table->UpdateGui(before);
        EXPECT_EQ(Text(table->Labels(c.row).base), c.base);
        EXPECT_EQ(Text(table->Labels(c.row).add), c.gain);
        EXPECT_EQ(Text(table->Labels(c.row).total), c.total);
        // Tests the label reference itself and not its text: drawing must cope with a row that has
        // no label.
        EXPECT_FALSE(table->Labels(Row::UltiOrder).base) << "no ultimate-order row";
        eng::World::DestroyImmediate(&before->Owner());
        eng::World::DestroyImmediate(&after->Owner());
    }
    // Both units may be null. The base then falls back to "0" but the total goes blank, where the
    // stat list shows "0" for both.
    table->SetAbility(nullptr);
    table->UpdateGui(nullptr);
    EXPECT_EQ(Text(table->Labels(Row::Attack).base), "0");
    EXPECT_EQ(Text(table->Labels(Row::Attack).total), "");
}

}  // namespace
