#pragma once

#include "client/social/events/pages/NEventTicketHelp.h"

// The dice event's help: the basic tickets, the tickets still to be charged and the figures per game mode.
class NEventDiceHelp : public NEventTicketHelp {
    ENG_CLASS(NEventDiceHelp, NEventTicketHelp)
public:
    static inline eng::Ref<NEventDiceHelp> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventDiceHelp)
