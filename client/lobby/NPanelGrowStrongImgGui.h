#pragma once

#include "client/gui/NGuiBase.h"

// One picture page of the grow-stronger advice.
class NPanelGrowStrongImgGui : public NGuiBase {
    ENG_CLASS(NPanelGrowStrongImgGui, NGuiBase)
public:
    // "bundle/gui/growstrong/KR_GrowStrong_{index}.prefab" on the current manager; nothing without one.
    static void Open(int index);
};

ENG_OPERATIONS(NPanelGrowStrongImgGui)
