#pragma once

#include <memory>

class NCardData;
class NPlayer;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that raise a fallen unit of either side as a timed fighter of the caster's side each time the
// holder's skill is ready: SeparationOfSouls copies the fallen unit and starts over once every fallen unit
// was used; AncientMedusa may raise a fixed hero of its row instead and uses each fallen unit once.
class NRevivalCloneUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

private:
    // The first fallen unit of both rosters this holder has not used yet; null when there is none. With
    // reuse, the list of used units starts over once it holds every fallen unit.
    static NPlayer* NextFallen(NRealTurnBuffInstance& inst, bool reuse);
    // The card row the clone is built on.
    static std::shared_ptr<const NCardData> CloneRow(const NRealTurnBuffInstance& inst,
                                                     const NPlayer& fallen);
    static void Raise(NRealTurnBuffInstance& inst, NPlayer& fallen);
};
