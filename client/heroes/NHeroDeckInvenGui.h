#pragma once

#include "client/gui/NGuiBase.h"

// The hero list beside the deck of the hero screens. Its rows come with the hero screens.
class NHeroDeckInvenGui : public NGuiBase {
    ENG_CLASS(NHeroDeckInvenGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDeckInvenGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    virtual void UpdateHeroDeckInvenBySession(bool bRefresh);
};

ENG_OPERATIONS(NHeroDeckInvenGui)
