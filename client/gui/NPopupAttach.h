#pragma once

#include "engine/core/Component.h"

// The marker the entry popup queue puts on each popup it opens, so that it can wait until the popup is gone.
class NPopupAttach : public eng::Component {
    ENG_CLASS(NPopupAttach, eng::Component)
public:
    // The marker that woke last; cleared when any marker is destroyed.
    static inline eng::Ref<NPopupAttach> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NPopupAttach>(this); }
    void OnDestroy() override { sm_Instance.Reset(); }
};

ENG_OPERATIONS(NPopupAttach)
