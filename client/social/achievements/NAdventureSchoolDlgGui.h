#pragma once

#include "client/gui/NGuiBase.h"

// The adventure-school dialog.
class NAdventureSchoolDlgGui : public NGuiBase {
    ENG_CLASS(NAdventureSchoolDlgGui, NGuiBase)
public:
    static inline eng::Ref<NAdventureSchoolDlgGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NAdventureSchoolDlgGui)
