#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The league battle's clear panel: the end of its animation removes it and moves the battle to its reward.
class NPanelChallengeClearGui : public eng::Component {
    ENG_CLASS(NPanelChallengeClearGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeClearGuiPreFab.prefab";

    void DestroySelf();
};

ENG_OPERATIONS(NPanelChallengeClearGui, ENG_OP(DestroySelf))
