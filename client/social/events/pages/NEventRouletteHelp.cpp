/*
 * Fills the ticket help window from the running roulette record, using the layout and the count
 * display it inherits. The figures are written once at start and again on a call to UpdateGui;
 * without a running event they stay untouched.
 */
#include "client/social/events/pages/NEventRouletteHelp.h"

#include "client/data/NConstants.h"
#include "client/wire/NetEventInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"

void NEventRouletteHelp::Awake() {
    sm_Instance = eng::Ref<NEventRouletteHelp>(this);
}

void NEventRouletteHelp::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NEventRouletteHelp::OnDestroy() {
    // The shared reference is cleared only by its current holder, so an old window destroyed late
    // does not unregister a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance = {};
    }
}

void NEventRouletteHelp::UpdateGui() {
    if (const NetEventInfo* info = NEventPage::RunningEvent(NEventType::RouletteGame)) {
        ShowCounts(info->Data1, info->Data15, info->UserData5,
                   {info->Data16, info->Data17, info->Data18, info->Data19, info->Data20, info->Data21,
                    info->Data22});
    }
}

void NEventRouletteHelp::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NEventRouletteHelp_Path, "UI", [](eng::SceneObject& root) {
        Build(root, *root.AddComponent<NEventRouletteHelp>());
    });
}
