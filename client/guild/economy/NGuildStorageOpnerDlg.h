#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

// The guild lobby's storage button: Put opens the storage to put items in; Pull, for a holder of the guild's
// gold, picks the member who receives and then opens the storage to hand items out.
class NGuildStorageOpnerDlg : public NGuiBase {
    ENG_CLASS(NGuildStorageOpnerDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NGuildStorageOpnerDlg_Path;
    static inline eng::Ref<NGuildStorageOpnerDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_Put();
    void OnClick_Pull();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildStorageOpnerDlg, ENG_OP(OnClick_Put), ENG_OP(OnClick_Pull))
