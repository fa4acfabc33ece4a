#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begins of the item-slot kinds (644 to 735), the emotions (756 to 777) and Devil_Ignition (803): most
// arm their per-second timer or show that they are in force, by a table of what each form does; the
// lightning line and the instant mana have short steps of their own.
class NItemEmotionDevilBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
