#pragma once

#include "client/gui/NGuiBase.h"

// The post box's hero choice dialog. Hero cards read whether it is open (the tutorial's recommended mark).
class NPostHeroChoiceGui : public NGuiBase {
    ENG_CLASS(NPostHeroChoiceGui, NGuiBase)
public:
    static inline eng::Ref<NPostHeroChoiceGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPostHeroChoiceGui)
