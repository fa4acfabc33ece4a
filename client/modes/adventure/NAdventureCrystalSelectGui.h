#pragma once

#include "client/modes/adventure/NAdventureSlotSelectGui.h"

// The widget over a chapter map's crystal slot: in Epic its tap opens the chapter's crystal dungeon, in the
// other difficulties the slot is an ordinary stage and its tap opens that stage's start dialog.
class NAdventureCrystalSelectGui : public NAdventureSlotSelectGui {
    ENG_CLASS(NAdventureCrystalSelectGui, NAdventureSlotSelectGui)
public:
    void OnClick_SelectCrystal();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NAdventureCrystalSelectGui, ENG_OP(OnClick_SelectCrystal))
