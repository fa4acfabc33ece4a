#include "client/social/events/pages/NEventTicketHelp.h"

#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NEventTicketHelp::SetCount(eng::GuiLabel* label, int count) {
    if (label) {
        label->SetText(count < 1 ? std::string("-") : std::to_string(count));
    }
}

void NEventTicketHelp::ShowCounts(int basic, int most, int charged, const ModeCounts& modes) {
    SetCount(m_txBasicCount.Get(), basic);
    if (eng::GuiLabel* label = m_txChargeCount.Get()) {
        label->SetText(eng::TextFormat::Format("{0}/{1}", std::max(most - charged, 0), most));
    }
    eng::GuiLabel* labels[] = {m_txAdventureSize.Get(), m_txTowerSize.Get(),  m_txPvpSize.Get(),
                               m_txDayDugeonSize.Get(), m_txInvadeSize.Get(), m_txRoadTrialSize.Get(),
                               m_txRaidSize.Get()};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        SetCount(labels[i], modes[i]);
    }
}

void NEventTicketHelp::Build(eng::SceneObject& root, NEventTicketHelp& help) {
    NMessageBoxSlots::BuildFrame(root, help, 500, 600);
    eng::Ref<eng::GuiLabel>* labels[] = {
        &help.m_txBasicCount, &help.m_txChargeCount,   &help.m_txAdventureSize,
        &help.m_txTowerSize,  &help.m_txPvpSize,       &help.m_txDayDugeonSize,
        &help.m_txInvadeSize, &help.m_txRoadTrialSize, &help.m_txRaidSize};
    const char* names[] = {"txBasicCount",    "txChargeCount", "txAdventureSize", "txTowerSize", "txPvpSize",
                           "txDayDugeonSize", "txInvadeSize",  "txRoadTrialSize", "txRaidSize"};
    for (int i = 0; i < 9; ++i) {
        *labels[i] = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, names[i], 200.0f - 50.0f * i));
    }
    NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, &help, "OnClick_Close", "Tag_Close");
}
