/*
 * Offers to put one hero into the invasion troops, take it out or look at its details.
 * InitInvadeTroop has to run first: it stores the hero the buttons work on and shows either the in
 * or the out button. Placing is passed to the scene's root gui and removal to the session, while
 * the detail view is prepared in the session before the invade manager changes over.
 */
#include "client/modes/invade/NPanelInvadeTroopDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"

#include <string>

void NPanelInvadeTroopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelInvadeTroopDlg>(this);
}

void NPanelInvadeTroopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may already have taken sm_Instance, and its entry must survive the end of
    // this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelInvadeTroopDlg::InitInvadeTroop(std::shared_ptr<NCardInstance> hero) {
    // A null hero changes nothing: the previous hero and buttons stay.
    if (!hero) {
        return;
    }
    m_CardInst = std::move(hero);
    if (m_CardInfoPrefab && m_CardInfoParent.Get()) {
        NInvadeGuiParts::ShowCardIn(m_CardInfoParent, m_CardInfo, m_CardInfoPrefab, m_CardInst);
    }
    // Slot position 0 means the hero is not in the invasion troops: 0 shows the in button, 3 the
    // out button.
    const bool placed = m_CardInst->GetDeckSlotPos(TroopType::Troop_Invade) != 0;
    NInvadeGuiParts::Show(m_BtnTroopInObj, !placed);
    NInvadeGuiParts::Show(m_BtnTroopOutObj, placed);
}

void NPanelInvadeTroopDlg::OnClick_TroopIn() {
    // A hero whose period has ended is refused and the dialog stays open. Only placing is checked,
    // so such a hero can still be taken out.
    if (m_CardInst && m_CardInst->GetPeriodEndCheck()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Period_MSG_CantParticipate"), nullptr, "");
        return;
    }
    if (NSceneInvadeRootGui* screen = NSceneInvadeRootGui::sm_Instance.Get()) {
        // This dialog sends no change itself; the placing goes on in the screen.
        screen->UpdateInvadeTroopIn(false);
    }
    OnClick_Close();
}

void NPanelInvadeTroopDlg::OnClick_TroopOut() {
    NSession* session = NSession::Existing();
    if (session && m_CardInst) {
        // The hero's present troop number goes with position 0, the same value InitInvadeTroop
        // reads as not placed.
        session->StartTask(session->Process_TroopsCardChange(m_CardInst, TroopType::Troop_Invade,
                                                             m_CardInst->GetTroopNo(TroopType::Troop_Invade), 0,
                                                             true),
                           "Process_TroopsCardChange");
    }
    OnClick_Close();
}

void NPanelInvadeTroopDlg::OnClick_HeroDetail() {
    NSession* session = NSession::Existing();
    if (m_CardInst && session) {
        // The chosen hero and the action are set before ChangeToDetail, so they are in place when
        // the change begins.
        session->SetSelectCardGuid(std::to_string(m_CardInst->CardSeq()));
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        if (NInvadeManager* manager = NInvadeManager::sm_Instance.Get()) {
            manager->ChangeToDetail();
        }
        // The reservation is static, so it can be made without a live root gui.
        NSceneInvadeRootGui::SetModeReservation(NSceneInvadeRootGui::eMode::Troop);
    }
    OnClick_Close();
}

void NPanelInvadeTroopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelInvadeTroopDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 420);
        dialog->m_CardInfoParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "CardInfo", 0.0f, 80.0f));
        dialog->m_BtnTroopInObj =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_TroopIn", -140.0f, -140.0f,
                                                                    dialog, "OnClick_TroopIn", "Label")
                                            ->Owner());
        // Both troop buttons share one spot, which works because InitInvadeTroop shows just one of
        // them.
        dialog->m_BtnTroopOutObj = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_TroopOut", -140.0f, -140.0f, dialog, "OnClick_TroopOut",
                                         "Label", "Label_TroopOut")
                 ->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_HeroDetail", 40.0f, -140.0f, dialog, "OnClick_HeroDetail",
                                    "Label", "Label_HeroDetail");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 180.0f, -140.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
