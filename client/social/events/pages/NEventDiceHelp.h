#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The dice event's help: the basic tickets, the tickets still to be charged and the figures per game mode.
class NEventDiceHelp : public NGuiBase {
    ENG_CLASS(NEventDiceHelp, NGuiBase)
public:
    static inline eng::Ref<NEventDiceHelp> sm_Instance;

    eng::Ref<eng::GuiLabel> m_txBasicCount;
    eng::Ref<eng::GuiLabel> m_txChargeCount;
    eng::Ref<eng::GuiLabel> m_txAdventureSize;
    eng::Ref<eng::GuiLabel> m_txPvpSize;
    eng::Ref<eng::GuiLabel> m_txInvadeSize;
    eng::Ref<eng::GuiLabel> m_txRaidSize;
    eng::Ref<eng::GuiLabel> m_txTowerSize;
    eng::Ref<eng::GuiLabel> m_txDayDugeonSize;
    eng::Ref<eng::GuiLabel> m_txRoadTrialSize;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();
    // "-" for a count below 1, else the count; a missing label is skipped.
    static void SetCount(eng::GuiLabel* label, int count);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventDiceHelp)
