#pragma once

// The scene objects of the buff kinds that show a game of their own over the field: the card duel of a
// bet, the drawn fate of a prophecy, the soul line from a target to its caster and the lines that link
// units (the whip's lightning chain, the line of life, the knots of fate). A buff type row names one by its
// begin path; the kinds find their component on the spawned object.
namespace NBuffPresentations {

inline constexpr const char* kBettingPath = "bundle/shape/effect/buff/Buff_Betting.prefab";
inline constexpr const char* kSkeinOfProphecyPath = "bundle/shape/effect/buff/Buff_SkeinOfProphecy.prefab";
inline constexpr const char* kSoulFragmentsPath = "bundle/shape/effect/buff/Buff_SoulFragments.prefab";
// The line kinds' one object: the whip's lightning chain, the line of life and the knots of fate.
inline constexpr const char* kLinePath = "bundle/shape/effect/buff/Buff_Line.prefab";

// The fates a prophecy draws from, one look each: death, a heal, two curses and a blow.
inline constexpr int kFates = 5;

void RegisterTemplates();

}  // namespace NBuffPresentations
