#pragma once

#include "engine/core/Component.h"

// The persistent holder the social network's kit reports its start to.
class NFacebookManager : public eng::Component {
    ENG_CLASS(NFacebookManager, eng::Component)
public:
    static inline eng::Ref<NFacebookManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    void OnFaceBookInit();
};

ENG_OPERATIONS(NFacebookManager, ENG_OP(OnFaceBookInit))
