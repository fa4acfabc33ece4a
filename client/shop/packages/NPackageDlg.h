#pragma once

#include "client/gui/NGuiBase.h"

// The package-offer dialog. While it is open the standard one-button box gives way to its V4 form, which
// shows above it.
class NPackageDlg : public NGuiBase {
    ENG_CLASS(NPackageDlg, NGuiBase)
public:
    static inline eng::Ref<NPackageDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPackageDlg)
