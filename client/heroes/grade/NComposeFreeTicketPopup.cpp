/*
 * Shows the number of tickets owned and routes two buttons to a confirmation box. The popup sends
 * nothing itself: both boxes carry the same text and give the compose manager the name of a
 * different operation to run once confirmed. The count is read from the inventory on waking and
 * again on start.
 */
#include "client/heroes/grade/NComposeFreeTicketPopup.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

void NComposeFreeTicketPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NComposeFreeTicketPopup>(this);
    UpdateGui();
}

void NComposeFreeTicketPopup::Start() {
    NGuiBase::Start();
    // The template wires the labels after adding the component, so this second pass fills any that
    // were still empty during Awake.
    UpdateGui();
}

void NComposeFreeTicketPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    // When a newer popup has already taken the static reference, the older one's destruction must
    // not clear it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NComposeFreeTicketPopup::UpdateGui() {
    // Stored before the label check, so the member is up to date even in a layout without the
    // count label.
    m_MyTicketCount = NItemInven::Instance().GetNetUseMaterialsCount(NItemType::RebornTicket);
    if (eng::GuiLabel* count = m_lbTicketCount.Get()) {
        count->SetText(
            eng::TextFormat::Format("X {0}", NUtil::GetMoneyString(std::to_string(m_MyTicketCount))));
    }
    if (eng::GuiLabel* use = m_lbUseTicket.Get()) {
        // The price shown is a fixed single ticket and does not depend on the count owned.
        use->SetText("1");
    }
}

// The operation runs on the compose manager, not on this popup, and is found by name, so renaming
// it there means changing the string here.
void NComposeFreeTicketPopup::OnClick_UseTicket() {
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Message_Reborn_Name"), NUtil::Localize("Message_Reborn_Chk"),
        NHeroComposeManager::sm_Instance.Get(), "SendPacketCardComposeByUseTicket", nullptr, "");
}

// Differs from the ticket choice only in the operation named, which is the compose without a
// ticket.
void NComposeFreeTicketPopup::OnClick_NoTicket() {
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Message_Reborn_Name"), NUtil::Localize("Message_Reborn_Chk"),
        NHeroComposeManager::sm_Instance.Get(), "SendPacketCardCompose", nullptr, "");
}

void NComposeFreeTicketPopup::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NComposeFreeTicketPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 600, 360);
        popup->m_lbTicketCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketCount", 60.0f));
        popup->m_lbUseTicket = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbUseTicket", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -150.0f, -120.0f, popup, "OnClick_UseTicket",
                                    "Label_UseTicket");
        NMessageBoxSlots::AddButton(root, "Btn_NoTicket", 150.0f, -120.0f, popup, "OnClick_NoTicket",
                                    "Label_NoTicket");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 150.0f, popup, "OnClick_Close", "Label_Close");
    });
}
