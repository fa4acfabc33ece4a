/*
 * Shows the ticket figures of the running dice event and publishes the open page through
 * sm_Instance.
 */
#include "client/social/events/pages/NEventDiceHelp.h"

#include "client/data/NConstants.h"
#include "client/wire/NetEventInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"

void NEventDiceHelp::Awake() { sm_Instance = eng::Ref<NEventDiceHelp>(this); }

void NEventDiceHelp::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NEventDiceHelp::OnDestroy() {
    // A newer page may have taken over sm_Instance in its Awake; clearing it without this check
    // would drop that page's entry.
    if (sm_Instance.Get() == this) {
        sm_Instance = {};
    }
}

void NEventDiceHelp::UpdateGui() {
    // Without a running dice event the figures stay as they were.
    if (const NetEventInfo* info = NEventPage::RunningEvent(NEventType::DiceGame)) {
        ShowCounts(
            info->Data1, info->Data2, info->UserData7,
            {info->Data3, info->Data4, info->Data5, info->Data6, info->Data7, info->Data8, info->Data9});
    }
}

void NEventDiceHelp::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NEventDiceHelp_Path, "UI", [](eng::SceneObject& root) {
        Build(root, *root.AddComponent<NEventDiceHelp>());
    });
}
