#include "client/social/events/pages/NEventDiceHelp.h"

#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/wire/NetEventInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NEventDiceHelp::Awake() { sm_Instance = eng::Ref<NEventDiceHelp>(this); }

void NEventDiceHelp::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NEventDiceHelp::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = {};
    }
}

void NEventDiceHelp::SetCount(eng::GuiLabel* label, int count) {
    if (label) {
        label->SetText(count < 1 ? std::string("-") : std::to_string(count));
    }
}

void NEventDiceHelp::UpdateGui() {
    const NetEventInfo* info = NEventPage::RunningEvent(NEventType::DiceGame);
    if (!info) {
        return;
    }
    SetCount(m_txBasicCount.Get(), info->Data1);
    if (eng::GuiLabel* label = m_txChargeCount.Get()) {
        label->SetText(
            eng::TextFormat::Format("{0}/{1}", std::max(info->Data2 - info->UserData7, 0), info->Data2));
    }
    SetCount(m_txAdventureSize.Get(), info->Data3);
    SetCount(m_txTowerSize.Get(), info->Data4);
    SetCount(m_txPvpSize.Get(), info->Data5);
    SetCount(m_txDayDugeonSize.Get(), info->Data6);
    SetCount(m_txInvadeSize.Get(), info->Data7);
    SetCount(m_txRoadTrialSize.Get(), info->Data8);
    SetCount(m_txRaidSize.Get(), info->Data9);
}

void NEventDiceHelp::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NEventDiceHelp_Path, "UI", [](eng::SceneObject& root) {
        auto* help = root.AddComponent<NEventDiceHelp>();
        NMessageBoxSlots::BuildFrame(root, *help, 500, 600);
        eng::Ref<eng::GuiLabel>* labels[] = {&help->m_txBasicCount,    &help->m_txChargeCount,
                                             &help->m_txAdventureSize, &help->m_txTowerSize,
                                             &help->m_txPvpSize,       &help->m_txDayDugeonSize,
                                             &help->m_txInvadeSize,    &help->m_txRoadTrialSize,
                                             &help->m_txRaidSize};
        const char* names[] = {"txBasicCount", "txChargeCount", "txAdventureSize",  "txTowerSize",
                               "txPvpSize",    "txDayDugeonSize", "txInvadeSize", "txRoadTrialSize",
                               "txRaidSize"};
        for (int i = 0; i < 9; ++i) {
            *labels[i] = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, names[i], 200.0f - 50.0f * i));
        }
    });
}
