#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;

// The hero list beside the deck of the hero screens. Its rows come with the hero screens.
class NHeroDeckInvenGui : public NGuiBase {
    ENG_CLASS(NHeroDeckInvenGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDeckInvenGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    virtual void UpdateHeroDeckInvenBySession(bool bRefresh);

    // Troop changes.
    // Refreshes the entry of one hero; needed by the troop change reply; owned by the hero list behaviour.
    void UpdateHeroDeckInven(const std::shared_ptr<NCardInstance>& cardInst);
};

ENG_OPERATIONS(NHeroDeckInvenGui)
