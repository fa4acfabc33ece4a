#pragma once

#include "client/modes/adventure/NMapSlotSelectGui.h"

// The widget over a story stage slot: the chapter and slot in the difficulty's colour, the clear stars of
// the held record, and the tap that opens the stage's story.
class NStorySlotSelectGui : public NMapSlotSelectGui {
    ENG_CLASS(NStorySlotSelectGui, NMapSlotSelectGui)
public:
    static constexpr const char* kInfomationDlgPath = "bundle/gui/story/NStoryInfomationDlg";

    void RefreshGui() override;
    void OnClick_SelectSlot();
};

ENG_OPERATIONS(NStorySlotSelectGui, ENG_OP(OnClick_SelectSlot))
