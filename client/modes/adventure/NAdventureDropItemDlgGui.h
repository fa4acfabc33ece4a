#pragma once

#include "client/gui/NGuiBase.h"

// The adventure stage's drop list: the items its stage may give. Item slots ask whether it is open.
class NAdventureDropItemDlgGui : public NGuiBase {
    ENG_CLASS(NAdventureDropItemDlgGui, NGuiBase)
public:
    static inline eng::Ref<NAdventureDropItemDlgGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NAdventureDropItemDlgGui)
