#pragma once

#include <memory>

class NCardInstance;
class NCardManager;
class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begin of the kinds that put a fighter on the caster's side (one summon procedure, a finish of each
// kind's own) and of the mirror image that fights its carrier from the other side. The buff remembers the
// new unit in m_TargetPlayer and its object in m_InitSpawn, so that its end removes it.
class NSummonBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

private:
    // Which form summons; the other one does nothing but the base begin (no banner).
    enum class Gate : unsigned char { Plain, Activated, ActivatedPlainCoolsDown };
    // What a kind does to its summon once it stands.
    enum class Finish : unsigned char {
        None,
        ShadowMarker,
        IllusionKnight,
        GodOfWar,
        SummonIfrit,
        ConnectIfrit,
        Gear
    };
    struct Kind;
    static const Kind* Find(int kind);

    // A unit this begin spawned, with the hero it was made from (which the finish may still change).
    struct Summoned {
        NPlayer& unit;
        NCardInstance& card;
    };
    // Spawns the fighter of the buff row's card (or the caster's own) on the caster's side and runs the
    // kind's finish on it; a begin that spawned nothing finishes nothing.
    static void SummonFighter(NRealTurnBuffInstance& inst, Finish finish);
    static void RunFinish(NRealTurnBuffInstance& inst, Finish finish, const Summoned& summoned);
    static void IllusionKnight(NRealTurnBuffInstance& inst, const Summoned& summoned);
    static void GodOfWar(NRealTurnBuffInstance& inst, NPlayer& unit);
    static void SummonIfrit(NRealTurnBuffInstance& inst, NPlayer& unit);
    static void ConnectIfrit(NRealTurnBuffInstance& inst, NPlayer& unit);
    // The caster's equipment and enhance on the summon's hero; the rebuild then makes its stats of them and
    // fills its life and mana.
    static void CopyGear(const NRealTurnBuffInstance& inst, NCardInstance& card);
    static void Rebuild(const Summoned& summoned);

    static void MirrorOfNightmare(NRealTurnBuffInstance& inst);
    // Whether the side already holds a timed unit of the card group (a mirror still standing).
    static bool MirrorStands(const NCardManager& side, int cardGroup);
};
