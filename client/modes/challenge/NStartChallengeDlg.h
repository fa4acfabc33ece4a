#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/net/wire/NFormationType.h"

// The league start dialog: the league troop in the formation the player picks before a match.
class NStartChallengeDlg : public NGuiBase {
    ENG_CLASS(NStartChallengeDlg, NGuiBase)
public:
    static inline eng::Ref<NStartChallengeDlg> sm_Instance;

    NTroopSlots m_Troop;

    void Awake() override;
    void OnDestroy() override;

    // Shows the league troop in that formation, with the formation's level.
    void UpdateGui(NFormationType formation);
};

ENG_OPERATIONS(NStartChallengeDlg)
