#pragma once

#include "engine/core/Component.h"

// The battle's pause dialog. So far its class-level instance, which exists exactly while it is open: the
// battle clock and the skill freeze hold while it does.
class NGamePauseDlg : public eng::Component {
    ENG_CLASS(NGamePauseDlg, eng::Component)
public:
    static inline eng::Ref<NGamePauseDlg> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NGamePauseDlg>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }
};

ENG_OPERATIONS(NGamePauseDlg)
