#pragma once

#include "client/gui/NGuiBase.h"

// The item recommendation dialog; while it is open, item clicks show the book view of the item.
class NRecommandItemDlg : public NGuiBase {
    ENG_CLASS(NRecommandItemDlg, NGuiBase)
public:
    static inline eng::Ref<NRecommandItemDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NRecommandItemDlg)
