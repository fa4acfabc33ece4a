#pragma once

#include "client/data/NBuffType.h"

#include <cstdint>
#include <span>

class NPlayer;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that move their carrier without its will: pulls toward a point or the caster, sideways pushes,
// the orbit, dashes to a target, the teleport behind it, launches into the air, fear wandering and the
// blink. Every move is a step added to the carrier's displacement for the frame (so pushes add up); only the
// orbit, the teleport, the blink and the top of a lift set a position.
class NForcedMovementUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

    // ---- the steps the push, pull and expiry kinds move with too ----
    // Which form of the buff moves: both, the activated one only, or only while its phase is the first.
    enum class Gate : std::uint8_t { Always, ActiveOnly, FirstPhase };
    // What a straight move is measured against, and where it stops.
    enum class From : std::uint8_t { BuffPos, Caster };
    enum class Stop : std::uint8_t {
        None,
        // No step once the point is within one frame's step.
        WithinStep,
        // The pull ends at twice the carrier's radius and 0.1 from the caster, the last step shortened.
        NearCaster,
        // Within the caster's radius the buff has arrived and ends (phase 3).
        EndInCasterRadius,
    };
    // One kind's straight move: toward the point or away from it, at a speed (below 0: the row's value), the
    // direction flattened before normalising or after, and what a missing or fallen caster does (0: nothing
    // this frame; else the buff ends in that phase).
    struct Straight {
        Gate gate;
        From from;
        bool away;
        float speed;
        bool flatFirst;
        Stop stop;
        std::uint8_t lostCasterPhase;
    };
    static void MoveStraight(NRealTurnBuffInstance& inst, const Straight& move);
    // A family's table of straight moves by kind, and the row of a kind in it (none when not listed).
    struct StraightKind {
        NBuffType kind;
        Straight move;
    };
    static const Straight* FindStraight(std::span<const StraightKind> rows, NBuffType kind);

    // A dash of the carrier toward a target: true once the carrier is within the reach (the distance is
    // measured from the carrier, which is the unit that moves), else one step at the speed is added.
    // flatFirst flattens the direction before normalising it.
    static bool Dash(NRealTurnBuffInstance& inst, const NPlayer& target, float reach, float speed,
                     bool flatFirst);
};
