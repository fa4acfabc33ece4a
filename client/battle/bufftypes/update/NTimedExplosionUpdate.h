#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that keep producing attacks while they last: bombardments around a point (CallForBombing),
// storm clouds and charges around their carrier (ThunderCloud, PressureCharge), the item sun over its
// caster (IA_Sunflame), the sun that fires at marked enemies (NebraSkySun), the snake-haired volley
// (SnakeHair) and the nest that keeps renewing itself (WormNest).
class NTimedExplosionUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

private:
    static void CallForBombing(NRealTurnBuffInstance& inst);
    static void ScatteredExplosion(NRealTurnBuffInstance& inst, float interval, float spread);
    static void Sunflame(NRealTurnBuffInstance& inst);
    static void WormNest(NRealTurnBuffInstance& inst);
    static void NebraSkySun(NRealTurnBuffInstance& inst);
    static void SnakeHair(NRealTurnBuffInstance& inst);
};
