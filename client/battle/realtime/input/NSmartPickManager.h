#pragma once

#include "engine/core/Component.h"

// The battle's touch picking: the layers of the ground that downward picking rays and ground tests hit. One
// lives in each battle scene, none outside battles.
class NSmartPickManager : public eng::Component {
    ENG_CLASS(NSmartPickManager, eng::Component)
public:
    static inline eng::Ref<NSmartPickManager> sm_Instance;

    unsigned m_GroundMask = 0;

    void Awake() override { sm_Instance = eng::Ref<NSmartPickManager>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }
};

ENG_OPERATIONS(NSmartPickManager)
