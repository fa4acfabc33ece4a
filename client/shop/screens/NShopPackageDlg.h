#pragma once

#include "client/gui/NGuiBase.h"

// The shop's package dialog: everything it shows comes from its template; it keeps itself as the open one.
class NShopPackageDlg : public NGuiBase {
    ENG_CLASS(NShopPackageDlg, NGuiBase)
public:
    static inline eng::Ref<NShopPackageDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NShopPackageDlg)
