#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>

class NPlayer;

namespace testing_player {

// The units on the battle field as the transcript names them, and the field's points a finger touches.

// An account's hero by its id and sequence ("hero 1006 (seq 5006)"); a unit the battle made (the enemies,
// summons) has only a sequence of the battle's own, so it goes by its monster id and its place: side and
// troop slot ("monster 1101 (enemy slot 4)"), the side alone once the unit has left its side's list.
std::string UnitName(const NPlayer& unit);

// The unit of both sides' rosters (the player's side first; outside a battle, the scene's units in scene
// order) with that name; "hero ID" alone names the account's hero of that id whatever its sequence. Null
// when none is on the field.
NPlayer* FieldUnitNamed(std::string_view name);

// The names of the units standing on the field, in that order, ", " between them ("none" for none).
std::string FieldUnitNames();

// Where a finger touches the field for a target written as in a script: a unit's name (its body's hit point
// as the battle's pick camera shows it) or a point "X,Y" in screen pixels from the bottom left, as the dump's
// rectangles give them. None, with the reason in `problem`, when the scene has no field to touch, no unit
// has the name, or the point lies off the screen.
std::optional<eng::Vector2> FieldPoint(std::string_view target, std::string& problem);

}  // namespace testing_player
