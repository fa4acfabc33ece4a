#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/net/NFormationType.h"

// The battle-ready panel: the troop the next battle starts with, in its formation. Its hero widgets and
// deck ability line are the template's.
class NPanelGameReadyGui : public NGuiBase {
    ENG_CLASS(NPanelGameReadyGui, NGuiBase)
public:
    static inline eng::Ref<NPanelGameReadyGui> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the troop in use in that formation.
    void UpdateGui(NFormationType formation);
    // Shows the troop in use after a troop change, in its own formation.
    void UpdateChangeTroopNo();
    // Asks for the troop in use and its heroes' details where they are not known yet, and shows it.
    void UpdateTroop();
};

ENG_OPERATIONS(NPanelGameReadyGui)
