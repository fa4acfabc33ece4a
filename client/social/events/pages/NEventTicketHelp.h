#pragma once

#include "client/gui/NGuiBase.h"

#include <array>

namespace eng {
class GuiLabel;
}  // namespace eng

// The help of the ticket games (dice, roulette): the basic tickets, the tickets still to be charged and the
// tickets each game mode gives.
class NEventTicketHelp : public NGuiBase {
    ENG_CLASS(NEventTicketHelp, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_txBasicCount;
    eng::Ref<eng::GuiLabel> m_txChargeCount;
    eng::Ref<eng::GuiLabel> m_txAdventureSize;
    eng::Ref<eng::GuiLabel> m_txPvpSize;
    eng::Ref<eng::GuiLabel> m_txInvadeSize;
    eng::Ref<eng::GuiLabel> m_txRaidSize;
    eng::Ref<eng::GuiLabel> m_txTowerSize;
    eng::Ref<eng::GuiLabel> m_txDayDugeonSize;
    eng::Ref<eng::GuiLabel> m_txRoadTrialSize;

    // The figures per mode in the order the records carry them: adventure, tower, arena, daily dungeon,
    // invasion, road trial, raid.
    using ModeCounts = std::array<int, 7>;

    // "-" for a count below 1, else the count; a missing label is skipped.
    static void SetCount(eng::GuiLabel* label, int count);
    // The basic count, "left/most" of the charge (never below none left) and the modes' figures.
    void ShowCounts(int basic, int most, int charged, const ModeCounts& modes);

protected:
    // The help's frame, its nine labels and its close button.
    static void Build(eng::SceneObject& root, NEventTicketHelp& help);
};

ENG_OPERATIONS(NEventTicketHelp)
