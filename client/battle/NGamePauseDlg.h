#pragma once

#include "client/gui/NGuiBase.h"

// The battle's pause dialog. So far its class-level instance, which exists exactly while it is open, and
// its close, which a battle ended by force runs first.
class NGamePauseDlg : public NGuiBase {
    ENG_CLASS(NGamePauseDlg, NGuiBase)
public:
    static inline eng::Ref<NGamePauseDlg> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NGamePauseDlg>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
        NGuiBase::OnDestroy();
    }
};

ENG_OPERATIONS(NGamePauseDlg)
