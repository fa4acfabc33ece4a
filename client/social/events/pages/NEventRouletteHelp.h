#pragma once

#include "client/social/events/pages/NEventTicketHelp.h"

// The roulette event's help: the basic tickets, the tickets still to be charged and the figures per game
// mode.
class NEventRouletteHelp : public NEventTicketHelp {
    ENG_CLASS(NEventRouletteHelp, NEventTicketHelp)
public:
    static inline eng::Ref<NEventRouletteHelp> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventRouletteHelp)
