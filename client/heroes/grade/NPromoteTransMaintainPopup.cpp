/*
 * Asks whether a promotion should spend tickets to keep the owner's transcendence steps, and
 * passes either choice to a confirmation box. UpdateGui stores the ticket count for display, and
 * the ticket click later compares that stored count with the step read afresh from the promote
 * screen. The sending is left to NPromoteManager, which the box reaches by operation name.
 */
#include "client/heroes/grade/NPromoteTransMaintainPopup.h"

#include "client/base/NUtil.h"
#include "client/data/NItemType.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// The owner's transcendence step, or 0 without the promote screen or its owner.
int OwnerTranscendence() {
    const NScenePromoteRootGui* root = NScenePromoteRootGui::sm_Instance.Get();
    return root && root->m_OwnerCard ? root->m_OwnerCard->m_CardTranscendence() : 0;
}

// The answer is bound to the manager by operation name, so the string has to match an operation of
// NPromoteManager; the other answer gets no action.
void ConfirmPromote(const char* sendOperation) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_HeroEvo_EvoChk_Name"), NUtil::Localize("Message_HeroEvo_EvoChk"),
        NMessageBoxSlots::MakeRecord(NPromoteManager::sm_Instance.Get(), sendOperation), std::nullopt);
}

}  // namespace

void NPromoteTransMaintainPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPromoteTransMaintainPopup>(this);
}

void NPromoteTransMaintainPopup::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPromoteTransMaintainPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer popup may already have registered itself, and its reference must survive this one's
    // destruction.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPromoteTransMaintainPopup::UpdateGui() {
    m_MyTicketCount = NItemInven::Instance().GetNetUseMaterialsCount(NItemType::TranscendenceKeep);
    if (eng::GuiLabel* owned = m_lbTicketCount.Get()) {
        owned->SetText("X " + NUtil::GetMoneyString(std::to_string(m_MyTicketCount)));
    }
    if (eng::GuiLabel* use = m_lbUseTicket.Get()) {
        const int step = OwnerTranscendence();
        use->SetText(step > 0 ? std::to_string(step) : std::string("0"));
    }
}

void NPromoteTransMaintainPopup::OnClick_UseTicket() {
    const int step = OwnerTranscendence();
    if (step <= 0) {
        return;
    }
    // One ticket is needed for each step: with step 3, a count of 3 goes on to the confirmation
    // and a count of 2 opens the notice below.
    if (m_MyTicketCount >= step) {
        ConfirmPromote("SendPacketHeroPromoteByUseTicket");
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_HeroEvo_EvoChk_Name"),
                                  NUtil::Localize("Message_HeroEvo_TranscendMaintain_NeedTicket"), nullptr,
                                  "");
}

void NPromoteTransMaintainPopup::OnClick_NoTicket() {
    ConfirmPromote("SendPacketHeroPromote");
}
