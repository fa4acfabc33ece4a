#pragma once

#include "client/data/NBuffType.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;

// Which shared behaviour begins a kind. Kinds that differ only in numbers, gates or deal kinds share a
// family and differ by their row's parameters; Generic is the banner over the carrier and the base begin.
// clang-format off
ENG_ENUM(NBuffBeginFamily, std::int32_t,
    (Generic)(BannerValueShieldTimer)(TriggerHolder)(Control)(DamageHealRevive)(AreaExplosion)(Summon)
    (ModelShape)(Presentation)(FurtherExplosion)(FurtherHeal)(SummonedCopies)(FurtherControl)(LinkedRecording)
    (HeroKinds)(ItemEmotionDevil))

// What a kind does on every frame it is carried; None returns at once.
ENG_ENUM(NBuffUpdateFamily, std::int32_t,
    (None)(PeriodicDamage)(DistanceTravelled)(HealMana)(TimedExplosion)(BuffClearing)(ForcedMovement)
    (TriggerAura)(RevivalClone)(MarkerState)(PercentDamageManaDrain)(HealDrainChain)(CleanseTriggerCounter)
    (PushPullExpiry))
// clang-format on

// How a begin ends: one banner over the carrier and then the base begin, or the base begin alone.
enum class NBuffClosing : std::uint8_t { BannerThenBase, BaseOnly };

// The end of a kind: the common end steps alone, or a step of its own before them.
enum class NBuffEndStep : std::uint8_t { Common, Own };

// What a re-act projectile or explosion of the kind does to the unit it reaches: the attacker's skill hit,
// or a re-action of the kind's own.
enum class NBuffReActFamily : std::uint8_t { Default, Own };

// The numbers a family reads for one kind; a family that needs more adds a field with a neutral default.
struct NBuffBeginParams {
    NBuffClosing closing = NBuffClosing::BannerThenBase;
    // The begin does its family's work only on an activated instance; a plain one takes the generic begin.
    bool activatedOnly = false;
};

// One kind's row: the behaviour at each entry point. A kind whose plain and activated forms begin in
// different families names the activated one apart.
struct NBuffKindRow {
    NBuffBeginFamily begin = NBuffBeginFamily::Generic;
    NBuffBeginFamily activeBegin = NBuffBeginFamily::Generic;
    NBuffBeginParams params;
    NBuffEndStep end = NBuffEndStep::Common;
    NBuffUpdateFamily update = NBuffUpdateFamily::None;
    NBuffReActFamily reAct = NBuffReActFamily::Default;
    NBuffReActFamily reActExit = NBuffReActFamily::Default;
};

// A family's begin: the instance, its kind's row, and the projectile and explosion the begin received. It
// ends in its own closing (NBuffSteps::Close).
using NBuffBeginFn = void (*)(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                              NExplosion* exp);

// A family's per-frame step of one carried instance.
using NBuffUpdateFn = void (*)(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

// The kind table: one row per buff kind, indexed by the kind's number.
class NBuffKindTable {
public:
    static constexpr std::size_t kKindCount = static_cast<std::size_t>(NBuffType::Max) + 1;

    // The row of a kind; a number outside the enumeration reads as None's row.
    static const NBuffKindRow& Row(NBuffType kind);
    // The family that begins an instance of the kind in the given form.
    static NBuffBeginFamily BeginFamily(NBuffType kind, bool activated);
    // The begin of a family; a number outside the enumeration answers the generic begin.
    static NBuffBeginFn BeginOf(NBuffBeginFamily family);
    // The per-frame step of an update family; null for None, whose kinds do nothing on their frames.
    static NBuffUpdateFn UpdateOf(NBuffUpdateFamily family);

    static const std::array<NBuffKindRow, kKindCount>& Rows();
};
