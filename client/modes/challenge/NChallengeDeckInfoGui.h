#pragma once

#include "client/heroes/NHeroDeckInfoGui.h"

// The hero deck information panel bound to the league troop.
class NChallengeDeckInfoGui : public NHeroDeckInfoGui {
    ENG_CLASS(NChallengeDeckInfoGui, NHeroDeckInfoGui)
public:
    TroopType GetTroopType() const override { return TroopType::Troop_Pvp; }
};

ENG_OPERATIONS(NChallengeDeckInfoGui)
