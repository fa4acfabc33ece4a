#pragma once

#include "client/gui/NGuiBase.h"

// The guild storage screen: whether the player deposits items or takes stored ones out.
class NGuildStorageDlg : public NGuiBase {
    ENG_CLASS(NGuildStorageDlg, NGuiBase)
public:
    static inline eng::Ref<NGuildStorageDlg> sm_Instance;

    static constexpr int kModeDeposit = 0;
    static constexpr int kModeTakeOut = 1;
    int m_Mode = kModeDeposit;

    void Awake() override;
    void OnDestroy() override;

    int GetMode() const { return m_Mode; }
};

ENG_OPERATIONS(NGuildStorageDlg)
