#pragma once

#include "client/modes/adventure/NMapSlotSelectGui.h"

namespace eng {
class SceneObject;
}  // namespace eng

// The widget over one stage slot of the adventure map: the chapter and slot in the difficulty's colour,
// the clear stars of a cleared stage, and a tap that opens the stage's start dialog.
class NAdventureSlotSelectGui : public NMapSlotSelectGui {
    ENG_CLASS(NAdventureSlotSelectGui, NMapSlotSelectGui)
public:
    void RefreshGui() override;
    void OnClick_SelectSlot();

    // The widget's look: a touch area that runs the click operation, the label and three star sprites.
    static void BuildTemplate(eng::SceneObject& root, NAdventureSlotSelectGui& selector,
                              const char* clickOperation);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NAdventureSlotSelectGui, ENG_OP(OnClick_SelectSlot))
