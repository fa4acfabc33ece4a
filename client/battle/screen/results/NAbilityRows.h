#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

class NAbilityBase;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The thirty stat rows that the stat list (NUpdateAbilityInfo) and the before/after table (NAfterAbilityInfo)
// show, in their order, with their label names and texts: one catalogue, so that the two widgets never
// differ in a row they share. The before/after table leaves out the last row, the ultimate order.
namespace NAbilityRows {

enum class Row : int {
    Life,
    Mana,
    Attack,
    Defence,
    MagicPower,
    MagicReg,
    Critical,
    CriticalDamage,
    Penetrate,
    MagicPenetrate,
    AttackSpeed,
    Drain,
    MagicDrain,
    HpRegen,
    MpRegen,
    CoolTime,
    Strong,
    Str,
    Agi,
    Int,
    Vit,
    Speed,
    Cost,
    RegistWater,
    RegistFire,
    RegistWind,
    RegistEarth,
    RegistDark,
    RegistLight,
    UltiOrder,
};
inline constexpr std::size_t kRowCount = 30;
// The rows of the before/after table: all but the ultimate order.
inline constexpr std::size_t kAfterRowCount = kRowCount - 1;

// A row's three labels: base, bonus (or gain) and total; each may be absent.
struct Labels {
    eng::Ref<eng::GuiLabel> base;
    eng::Ref<eng::GuiLabel> add;
    eng::Ref<eng::GuiLabel> total;
};
using LabelTable = std::array<Labels, kRowCount>;

struct RowDef {
    Row row;
    // The base label's name; the bonus and total labels add "Add" and "Total".
    const char* name;
    // Null for the cost row, which no widget writes.
    std::string (*base)(const NAbilityBase& ability);
    // The stat list's bonus: what the unit's buffs add; empty when they add nothing.
    std::string (*bonus)(const NAbilityBase& ability);
    // With includeCurrent the life and mana totals show the current value first.
    std::string (*total)(const NAbilityBase& ability, bool includeCurrent);
    // What the before/after table compares for the gain, and the decimals it shows the gain with.
    double (*compared)(const NAbilityBase& ability);
    int gainDigits;
};

std::span<const RowDef> Catalogue();
const RowDef& Of(Row row);
// The term of the row's name ("Label_Stat_HP"); null for the cost row. The stat tables of the promote screen
// name their rows by it too.
const char* NameTerm(Row row);
std::string AddName(const RowDef& def);
std::string TotalName(const RowDef& def);

// The gain cell of the before/after table: "+" and the difference when after exceeds before, else empty.
std::string GainText(const RowDef& def, const NAbilityBase& after, const NAbilityBase& before);

// Fills the table from the labels named as the catalogue names them among root's descendants (the first
// `rows` rows); a missing label stays empty.
void BindLabels(const eng::SceneObject& root, LabelTable& labels, std::size_t rows = kRowCount);
// Makes the three labels of each of the first `rows` rows under parent, one line a row, and binds them: the
// sample templates' stat tables.
void AddLabels(eng::SceneObject& parent, LabelTable& labels, std::size_t rows = kRowCount);
// The same for the listed rows only (a small stat panel).
void AddLabels(eng::SceneObject& parent, LabelTable& labels, std::span<const Row> rows);

// The head texts of a unit's hero: name, level ("[FFA300]Lv.{0}", the enhance step in green behind it) and
// enhance step; left as they are for a unit without a hero.
void WriteHead(const NAbilityBase& ability, eng::GuiLabel* name, eng::GuiLabel* level,
               eng::GuiLabel* enhance);
// Shows the main-stat effect on the marker of the hero's job (strength, intelligence or agility); none for
// the other jobs or a unit without a hero.
void PlaceMainStatMark(const NAbilityBase& ability, eng::SceneObject* pointStr, eng::SceneObject* pointInt,
                       eng::SceneObject* pointAgi, eng::SceneObject* effect);

}  // namespace NAbilityRows
