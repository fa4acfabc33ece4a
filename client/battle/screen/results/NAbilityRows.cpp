/*
 * Holds one catalogue of the hero's stat rows and the helpers that build, find and fill their
 * labels. Each entry ties a row to its label name and to functions that turn an ability into base
 * text, bonus text, total text and a number for comparison. The catalogue, the name terms and the
 * label table are all indexed by the row's value, so the order of the entries is part of the
 * contract. Labels are either created by AddLabels or looked up by BindLabels, and both derive the
 * same names from the catalogue. The head line and the main stat mark read the hero's card through
 * the ability's player and do nothing without it.
 */
#include "client/battle/screen/results/NAbilityRows.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <cstdint>
#include <string>

namespace NAbilityRows {
namespace {

using A = NAbilityBase;

std::string Grouped(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}
std::string Plain(float value) {
    return NEncoder::FloatToStr(value);
}
std::string R2(float value) {
    return NUtil::RoundToStr(value, 2);
}
// The third digit serves attack rates, which move in small steps: an interval cut from 0.8 to
// 0.798 seconds lifts the rate from 1.25 to about 1.253, which two digits would hide.
std::string R3(float value) {
    return NUtil::RoundToStr(value, 3);
}
std::string Percent(float value) {
    return R2(value) + "%";
}
// A bonus is shown only when the buffs raise the stat: a lowered stat shows a smaller total, never a minus.
std::string Plus(double bonus, const char* suffix = "") {
    // The test is on the unrounded bonus, and nought gives an empty text as well, so an unbuffed
    // stat shows no "+0".
    return bonus > 0.0 ? "+" + R2(static_cast<float>(bonus)) + suffix : std::string();
}

// Attacks per second of an attack interval; none for an interval that is no time.
float PerSecond(float seconds) {
    // An interval of 0.8 seconds gives 1.25 attacks; the guard keeps a zero interval from dividing
    // and a negative one from giving a negative rate.
    return seconds > 0.0f ? 1.0f / seconds : 0.0f;
}

// The rows whose bonus is the buffs' change of the base value (Get<S>Add applied to Get<S>Max).
#define NABILITY_ROW_BONUS(S)                                                                        \
    [](const A& a) {                                                                                 \
        return Plus(static_cast<double>(a.Get##S##Add(nullptr, a.Get##S##Max())) - a.Get##S##Max()); \
    }
// For stats that are percentages themselves, so the bonus is in points and not relative to the
// base: a chance raised from 20 to 25 counts as 5%, not 25%.
#define NABILITY_ROW_PERCENT_BONUS(S)                                                                     \
    [](const A& a) {                                                                                      \
        return Plus(static_cast<double>(a.Get##S##Add(nullptr, a.Get##S##Max())) - a.Get##S##Max(), "%"); \
    }
// Drain and Strong: the buffs fold into 1 and their excess is already a percentage.
#define NABILITY_ROW_UNIT_BONUS(S) \
    [](const A& a) { return Plus(static_cast<double>(a.Get##S##Add(nullptr, 1.0f)) - 1.0, "%"); }
// Every comparable total is widened to double, so that GainText can subtract integer and
// fractional stats through one function type.
#define NABILITY_ROW_COMPARED(Total) [](const A& a) { return static_cast<double>(a.Total()); }

// With the current value the text reads current/total, and only the total is grouped; the current
// HP stays plain digits.
std::string LifeTotal(const A& a, bool includeCurrent) {
    const std::string total = Grouped(a.GetTotalLifeMax());
    return includeCurrent ? eng::TextFormat::Format("{0}/{1}", std::to_string(a.Hp()), total) : total;
}
std::string ManaTotal(const A& a, bool includeCurrent) {
    const std::string total = Grouped(a.GetTotalManaMax());
    return includeCurrent ? eng::TextFormat::Format("{0}/{1}", std::to_string(a.Mana()), total) : total;
}

// The second argument is the whole buffed value, not the increase: a base of 1.5 that the buffs
// raise to 2 gives a bonus of 0.5.
std::string RegenBonus(float base, float added) {
    return Plus(static_cast<double>(added) - base);
}

// Each entry holds the row, its label name, the base, bonus and total texts, the compared number
// and the digits of a gain. Entries must stand in the order of the Row values, because Of indexes
// the array directly and kNameTerms runs parallel to it; a misplaced entry would show one stat
// under another's name. A new row therefore needs its entry and its term at the same position. The
// functions may be null, as in the cost row, so a caller tests them before use.
const RowDef kCatalogue[kRowCount] = {
    {Row::Life, "TxHP", [](const A& a) { return Grouped(a.GetLifeMax()); },
     [](const A& a) {
         // The difference is taken before the conversion to double, and the base is kept in 64
         // bits so that a large HP value is not cut.
         const std::int64_t base = a.GetLifeMax();
         return Plus(static_cast<double>(a.GetLifeAdd(nullptr, base) - base));
     },
     LifeTotal, NABILITY_ROW_COMPARED(GetTotalLifeMax), 2},
    {Row::Mana, "TxMP", [](const A& a) { return Grouped(a.GetManaMax()); }, NABILITY_ROW_BONUS(Mana),
     ManaTotal, NABILITY_ROW_COMPARED(GetTotalManaMax), 2},
    {Row::Attack, "TxAttack", [](const A& a) { return Grouped(a.GetAdMax()); }, NABILITY_ROW_BONUS(Ad),
     [](const A& a, bool) { return Grouped(a.GetTotalAdMax()); }, NABILITY_ROW_COMPARED(GetTotalAdMax), 2},
    {Row::Defence, "TxDefence", [](const A& a) { return Grouped(a.GetArmorMax()); },
     NABILITY_ROW_BONUS(Armor), [](const A& a, bool) { return Grouped(a.GetTotalArmorMax()); },
     NABILITY_ROW_COMPARED(GetTotalArmorMax), 2},
    {Row::MagicPower, "TxMagicPower", [](const A& a) { return Grouped(a.GetApMax()); },
     NABILITY_ROW_BONUS(Ap), [](const A& a, bool) { return Grouped(a.GetTotalApMax()); },
     NABILITY_ROW_COMPARED(GetTotalApMax), 2},
    {Row::MagicReg, "TxMagicReg", [](const A& a) { return Grouped(a.GetResistMax()); },
     NABILITY_ROW_BONUS(Resist), [](const A& a, bool) { return Grouped(a.GetTotalResistMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistMax), 2},
    // Critical chance is a percentage already; its total carries the "%" as its base does.
    {Row::Critical, "m_TxCritical", [](const A& a) { return Percent(a.GetFatalChanceMax()); },
     NABILITY_ROW_PERCENT_BONUS(FatalChance),
     [](const A& a, bool) { return Percent(a.GetTotalFatalChanceMax()); },
     NABILITY_ROW_COMPARED(GetTotalFatalChanceMax), 2},
    {Row::CriticalDamage, "m_TxCriticalDamage",
     [](const A& a) { return Percent(a.GetFatalDamagePersentMax()); },
     NABILITY_ROW_PERCENT_BONUS(FatalDamagePersent),
     [](const A& a, bool) { return Percent(a.GetTotalFatalDamagePersentMax()); },
     NABILITY_ROW_COMPARED(GetTotalFatalDamagePersentMax), 2},
    {Row::Penetrate, "m_TxPenetrate", [](const A& a) { return Plain(a.GetArmorPassMax()); },
     NABILITY_ROW_BONUS(ArmorPass), [](const A& a, bool) { return Plain(a.GetTotalArmorPassMax()); },
     NABILITY_ROW_COMPARED(GetTotalArmorPassMax), 2},
    {Row::MagicPenetrate, "m_TxMagicPenetrate", [](const A& a) { return Plain(a.GetResistPassMax()); },
     NABILITY_ROW_BONUS(ResistPass), [](const A& a, bool) { return Plain(a.GetTotalResistPassMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistPassMax), 2},
    // Shown as attacks per second: the bonus is the rise of that rate, so a slowing buff shows none (as a
    // lowered stat does) instead of its magnitude as a gain; the table compares the rate, not the interval.
    {Row::AttackSpeed, "TxAttackSpeed", [](const A& a) { return R3(PerSecond(a.GetAttSecMax())); },
     [](const A& a) {
         // An interval buffed from 1 second to 0.8 moves the rate from 1 to 1.25, a rise of 0.25.
         // Subtracting the intervals instead would give -0.2 for this faster attack.
         const double rise =
             static_cast<double>(PerSecond(a.GetTotalAttSecMax())) - PerSecond(a.GetAttSecMax());
         // Written out instead of calling Plus, which rounds to two digits while this row's base
         // and total show three.
         return rise > 0.0 ? "+" + R3(static_cast<float>(rise)) : std::string();
     },
     [](const A& a, bool) { return R3(PerSecond(a.GetTotalAttSecMax())); },
     [](const A& a) { return static_cast<double>(PerSecond(a.GetTotalAttSecMax())); }, 3},
    {Row::Drain, "TxDrain", [](const A& a) { return Percent(a.GetAdSuckingMax()); },
     NABILITY_ROW_UNIT_BONUS(AdSucking), [](const A& a, bool) { return Percent(a.GetTotalAdSuckingMax()); },
     NABILITY_ROW_COMPARED(GetTotalAdSuckingMax), 2},
    {Row::MagicDrain, "TxMagicDrain", [](const A& a) { return Percent(a.GetApSuckingMax()); },
     NABILITY_ROW_UNIT_BONUS(ApSucking), [](const A& a, bool) { return Percent(a.GetTotalApSuckingMax()); },
     NABILITY_ROW_COMPARED(GetTotalApSuckingMax), 2},
    {Row::HpRegen, "TxHpRegen", [](const A& a) { return R2(a.GetRegenLifeMax()); },
     [](const A& a) {
         // The buffs are applied to the base as it is shown, rounded to two digits: 1.237 enters
         // as 1.24, and a flat 0.5 on top gives 1.74 and a bonus of 0.5. The same rounded base
         // must go into both the call and the subtraction, or the rounding error would appear as
         // part of the bonus.
         const float base = NUtil::Round(a.GetRegenLifeMax(), 2);
         return RegenBonus(base, a.GetRegenLifeAdd(nullptr, base));
     },
     [](const A& a, bool) { return R2(a.GetTotalRegenLifeMax()); },
     NABILITY_ROW_COMPARED(GetTotalRegenLifeMax), 2},
    {Row::MpRegen, "TxMpRegen", [](const A& a) { return R2(a.GetRegenManaMax()); },
     [](const A& a) {
         // Rounded first for the same reason as the HP regeneration above.
         const float base = NUtil::Round(a.GetRegenManaMax(), 2);
         return RegenBonus(base, a.GetRegenManaAdd(nullptr, base));
     },
     [](const A& a, bool) { return R2(a.GetTotalRegenManaMax()); },
     NABILITY_ROW_COMPARED(GetTotalRegenManaMax), 2},
    // The cool-down buffs fold into 1 as a fraction, which the total turns into its percentage (times 100):
    // the bonus does the same, so that base and bonus add up to the total.
    {Row::CoolTime, "TxCoolTime", [](const A& a) { return Percent(a.GetCoolingMax()); },
     [](const A& a) {
         // Buffs that fold 1 into 1.15 give (1.15 - 1) * 100, a bonus of 15%.
         return Plus((static_cast<double>(a.GetCoolingAdd(nullptr, 1.0f)) - 1.0) * 100.0, "%");
     },
     [](const A& a, bool) { return Percent(a.GetTotalCoolingMax()); },
     NABILITY_ROW_COMPARED(GetTotalCoolingMax), 2},
    {Row::Strong, "TxStrong", [](const A& a) { return Percent(a.GetStrongMax()); },
     NABILITY_ROW_UNIT_BONUS(Strong), [](const A& a, bool) { return Percent(a.GetTotalStrongMax()); },
     NABILITY_ROW_COMPARED(GetTotalStrongMax), 2},
    {Row::Str, "TxStr", [](const A& a) { return std::to_string(a.GetStrMax()); }, NABILITY_ROW_BONUS(Str),
     [](const A& a, bool) { return std::to_string(a.GetTotalStrMax()); },
     NABILITY_ROW_COMPARED(GetTotalStrMax), 2},
    {Row::Agi, "TxAgi", [](const A& a) { return std::to_string(a.GetAgiMax()); }, NABILITY_ROW_BONUS(Agi),
     [](const A& a, bool) { return std::to_string(a.GetTotalAgiMax()); },
     NABILITY_ROW_COMPARED(GetTotalAgiMax), 2},
    {Row::Int, "TxInt", [](const A& a) { return std::to_string(a.GetIntMax()); }, NABILITY_ROW_BONUS(Int),
     [](const A& a, bool) { return std::to_string(a.GetTotalIntMax()); },
     NABILITY_ROW_COMPARED(GetTotalIntMax), 2},
    {Row::Vit, "TxVit", [](const A& a) { return std::to_string(a.GetStaMax()); }, NABILITY_ROW_BONUS(Sta),
     [](const A& a, bool) { return std::to_string(a.GetTotalStaMax()); },
     NABILITY_ROW_COMPARED(GetTotalStaMax), 2},
    {Row::Speed, "m_TxSpeed", [](const A& a) { return Plain(a.GetSpeedMax()); }, NABILITY_ROW_BONUS(Speed),
     [](const A& a, bool) { return Plain(a.GetTotalSpeedMax()); }, NABILITY_ROW_COMPARED(GetTotalSpeedMax),
     2},
    // The cost row is the template's: no widget writes it.
    {Row::Cost, "m_TxCost", nullptr, nullptr, nullptr, nullptr, 2},
    // The water, fire and wind totals are plain digits, the earth, dark and light totals grouped, as the
    // templates expect (the same text below 1,000).
    {Row::RegistWater, "m_TxRegistWater", [](const A& a) { return Grouped(a.GetResistWaterMax()); },
     NABILITY_ROW_BONUS(ResistWater),
     [](const A& a, bool) { return std::to_string(a.GetTotalResistWaterMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistWaterMax), 2},
    {Row::RegistFire, "m_txRegistFire", [](const A& a) { return Grouped(a.GetResistFireMax()); },
     NABILITY_ROW_BONUS(ResistFire),
     [](const A& a, bool) { return std::to_string(a.GetTotalResistFireMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistFireMax), 2},
    {Row::RegistWind, "m_txRegistWind", [](const A& a) { return Grouped(a.GetResistWindMax()); },
     NABILITY_ROW_BONUS(ResistWind),
     [](const A& a, bool) { return std::to_string(a.GetTotalResistWindMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistWindMax), 2},
    {Row::RegistEarth, "m_txRegistEarth", [](const A& a) { return Grouped(a.GetResistEarthMax()); },
     NABILITY_ROW_BONUS(ResistEarth), [](const A& a, bool) { return Grouped(a.GetTotalResistEarthMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistEarthMax), 2},
    {Row::RegistDark, "m_txRegistDark", [](const A& a) { return Grouped(a.GetResistDarkMax()); },
     NABILITY_ROW_BONUS(ResistDark), [](const A& a, bool) { return Grouped(a.GetTotalResistDarkMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistDarkMax), 2},
    {Row::RegistLight, "m_txRegistLight", [](const A& a) { return Grouped(a.GetResistLightMax()); },
     NABILITY_ROW_BONUS(ResistLight), [](const A& a, bool) { return Grouped(a.GetTotalResistLightMax()); },
     NABILITY_ROW_COMPARED(GetTotalResistLightMax), 2},
    // The base is always nought; the bonus is the fraction the buffs add to an ultimate's ratio, shown as a
    // percentage; the total keeps its decimals (a whole-number text showed a small order as "0%").
    {Row::UltiOrder, "m_txUltiOrder", [](const A&) { return std::string("0%"); },
     [](const A& a) {
         // The buffs start from the base plus one, and that same start is subtracted again, so
         // only their own share remains: from 1 to 1.05 is a bonus of 5%.
         const float start = a.GetUltiOrderMax() + 1.0f;
         return Plus((static_cast<double>(a.GetUltiOrderAdd(nullptr, start)) - start) * 100.0, "%");
     },
     [](const A& a, bool) { return Percent(a.GetTotalUltiOrderMax()); },
     NABILITY_ROW_COMPARED(GetTotalUltiOrderMax), 2},
};

#undef NABILITY_ROW_BONUS
#undef NABILITY_ROW_PERCENT_BONUS
#undef NABILITY_ROW_UNIT_BONUS
#undef NABILITY_ROW_COMPARED

// The term of each row's name, in the catalogue's order; none for the cost row, which no widget writes.
constexpr const char* kNameTerms[kRowCount] = {
    "Label_Stat_HP",          "Label_Stat_Mana",        "Label_Stat_AD",          "Label_Stat_Armor",
    "Label_Stat_AP",          "Label_Stat_Regist",      "Label_Stat_Critical",    "Label_Stat_CriticalDamage",
    "Label_Stat_ArmorPass",   "Label_Stat_MagicPass",   "Label_Stat_AttackSpeed", "Label_Stat_ADDrain",
    "Label_Stat_APDrain",     "Label_Stat_HpRegen",     "Label_Stat_ManaRegen",   "Label_Stat_CoolTime",
    "Label_Stat_Strong",      "Label_Stat_Str",         "Label_Stat_Agi",         "Label_Stat_Int",
    "Label_Stat_Stamina",     "Label_Stat_Speed",       nullptr,                  "Label_Stat_RegistWater",
    "Label_Stat_RegistFire",  "Label_Stat_RegistWind",  "Label_Stat_RegistEarth", "Label_Stat_RegistDardk",
    "Label_Stat_RegistLight", "Label_Stat_UltiOrder",
};

// Null when the ability has no player or the player has no card; both callers then leave their
// widgets as they are.
const NCardInstance* HeroOf(const NAbilityBase& ability) {
    const NPlayer* unit = ability.m_Player.Get();
    return unit ? unit->CardInst() : nullptr;
}

}  // namespace

// The span views a static array, so it may be kept for as long as the program runs.
std::span<const RowDef> Catalogue() {
    return kCatalogue;
}

// The row's value is the index and is not checked, so it must be one of the catalogue's rows.
const RowDef& Of(Row row) {
    return kCatalogue[static_cast<std::size_t>(row)];
}

// Null for the cost row, so test the result before using it as text.
const char* NameTerm(Row row) {
    return kNameTerms[static_cast<std::size_t>(row)];
}

// "TxHP" becomes "TxHPAdd". AddRowLabels creates labels by this name and BindLabels searches for
// it, so a changed suffix also has to be changed in the templates that carry these labels.
std::string AddName(const RowDef& def) {
    return std::string(def.name) + "Add";
}

std::string TotalName(const RowDef& def) {
    return std::string(def.name) + "Total";
}

// Compares the totals of two abilities and gives the rise as text, empty when there is none. A
// total going from 1200 to 1250 is a gain of 50; the reverse order gives an empty text, so the
// order of the arguments matters.
std::string GainText(const RowDef& def, const NAbilityBase& after, const NAbilityBase& before) {
    if (!def.compared) {
        return {};
    }
    // Taken in double precision: the 64-bit HP totals differ exactly past 2^31.
    const double gain = def.compared(after) - def.compared(before);
    // Written as a negated test so that a gain that is not a number also ends here.
    if (!(gain > 0.0)) {
        return {};
    }
    // Narrowed to float only after the subtraction; two large totals narrowed beforehand could
    // lose a small difference between them.
    return "+" + NUtil::RoundToStr(static_cast<float>(gain), def.gainDigits);
}

// Fills the first rows of the table from an existing object tree. A missing object or label leaves
// an empty reference in its slot, so writers must check each one; slots past the given count keep
// what they held.
void BindLabels(const eng::SceneObject& root, LabelTable& labels, std::size_t rows) {
    const auto find = [&root](const std::string& name) {
        eng::SceneObject* object = root.FindChild(name);
        return eng::Ref<eng::GuiLabel>(object ? object->GetComponent<eng::GuiLabel>() : nullptr);
    };
    // The second bound caps a count larger than the catalogue. Index i serves both arrays because
    // an entry's position equals its row's value.
    for (std::size_t i = 0; i < rows && i < kRowCount; ++i) {
        const RowDef& def = kCatalogue[i];
        labels[i] = {find(def.name), find(AddName(def)), find(TotalName(def))};
    }
}

namespace {

// Builds one line of a stat: name, base, bonus and total, all at height y. The name label is not
// entered in the table, since its text comes from the term and not from an ability.
void AddRowLabels(eng::SceneObject& parent, LabelTable& labels, const RowDef& def, float y) {
    // The stat's name heads its line: without it the figures say nothing to the player.
    if (const char* term = NameTerm(def.row)) {
        eng::GuiLabel* name =
            NMessageBoxSlots::AddLabelAt(parent, (std::string(def.name) + "Name").c_str(), -240.0f, y, 160);
        name->Owner().AddComponent<NTermCaption>()->Show(term);
    }
    eng::GuiLabel* base = NMessageBoxSlots::AddLabel(parent, def.name, y);
    eng::GuiLabel* add = NMessageBoxSlots::AddLabel(parent, AddName(def).c_str(), y);
    eng::GuiLabel* total = NMessageBoxSlots::AddLabel(parent, TotalName(def).c_str(), y);
    // The base and the total are moved 120 to either side; the bonus keeps the place AddLabel gave
    // it, and the name starts at -240.
    base->Owner().SetLocalPosition({-120.0f, y, 0.0f});
    total->Owner().SetLocalPosition({120.0f, y, 0.0f});
    // Stored by the row's value and not by its line on screen, so a panel with only a few rows
    // still finds each one at its usual index.
    labels[static_cast<std::size_t>(def.row)] = {eng::Ref<eng::GuiLabel>(base), eng::Ref<eng::GuiLabel>(add),
                                                 eng::Ref<eng::GuiLabel>(total)};
}

}  // namespace

// Lays out the leading rows of the catalogue, 20 apart from 300 downwards: the first at 300, the
// second at 280, the tenth at 120.
void AddLabels(eng::SceneObject& parent, LabelTable& labels, std::size_t rows) {
    for (std::size_t i = 0; i < rows && i < kRowCount; ++i) {
        AddRowLabels(parent, labels, kCatalogue[i], 300.0f - 20.0f * static_cast<float>(i));
    }
}

// Lays out a chosen set in the caller's order, 40 apart from 40 downwards: three rows stand at 40,
// 0 and -40. Table slots of rows outside the set are not touched.
void AddLabels(eng::SceneObject& parent, LabelTable& labels, std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AddRowLabels(parent, labels, Of(rows[i]), 40.0f - 40.0f * static_cast<float>(i));
    }
}

// Each label is optional, and a null one is skipped without affecting the others.
void WriteHead(const NAbilityBase& ability, eng::GuiLabel* name, eng::GuiLabel* level,
               eng::GuiLabel* enhance) {
    const NCardInstance* hero = HeroOf(ability);
    if (!hero) {
        return;
    }
    // A card without data only loses its name here; level and enhancement are still written.
    if (name && hero->CardData()) {
        name->SetText(hero->CardData()->GetCardNameNS());
    }
    const int step = hero->GetCardEnhance();
    if (level) {
        // The bracketed codes colour the text that follows them: level 30 with enhancement 5 reads
        // "Lv.30+5", with the "+5" in green. At enhancement nought the plus part is left out.
        level->SetText(step > 0 ? eng::TextFormat::Format("[FFA300]Lv.{0}[00ff00]+{1}", hero->Level(), step)
                                : eng::TextFormat::Format("[FFA300]Lv.{0}", hero->Level()));
    }
    // At enhancement nought nothing is written, so the label keeps the text it had.
    if (enhance && step > 0) {
        enhance->SetText(eng::TextFormat::Format("[00ff00]+{0}[ffffff]", step));
    }
}

// Moves the one effect object to the marker of the stat that belongs to the hero's job: strength
// for a warrior, intelligence for a mage, agility for a hunter.
void PlaceMainStatMark(const NAbilityBase& ability, eng::SceneObject* pointStr, eng::SceneObject* pointInt,
                       eng::SceneObject* pointAgi, eng::SceneObject* effect) {
    const NCardInstance* hero = HeroOf(ability);
    if (!hero) {
        return;
    }
    eng::SceneObject* marker = nullptr;
    switch (hero->GetJobType()) {
        case NJobType::Warrior:
            marker = pointStr;
            break;
        case NJobType::Mage:
            marker = pointInt;
            break;
        case NJobType::Hunter:
            marker = pointAgi;
            break;
        // Other jobs have no marker, and the effect then keeps its parent, place and active state.
        default:
            break;
    }
    if (!marker || !effect) {
        return;
    }
    effect->SetActive(true);
    effect->SetParent(marker, false);
    // Must follow the change of parent: a local position counts from the parent, so zero now means
    // the marker's own place.
    effect->SetLocalPosition({});
}

}  // namespace NAbilityRows
