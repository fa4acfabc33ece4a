/*
 * Asks the player to agree to giving a birthday before a purchase. Yes closes the dialog and opens
 * NBirthdaySetDlg with the pending product; closing it any other way goes through Decline, which
 * registers a placeholder date and continues the purchase. m_CloseProc separates the two paths and
 * lets the decline run once at most.
 */
#include "client/shop/birthday/NBirthdayAgreementDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/birthday/NBirthdaySetDlg.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/SceneObject.h"

void NBirthdayAgreementDlg::Awake() {
    sm_Instance = eng::Ref<NBirthdayAgreementDlg>(this);
}

void NBirthdayAgreementDlg::Start() {
    NGuiBase::Start();
    NMessageBoxSlots::SetTexts(Owner(), NUtil::Localize("Label_Birthday_Agreement_Title"),
                               NUtil::Localize("Label_Birthday_Agreement_Desc"), nullptr);
}

void NBirthdayAgreementDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NBirthdayAgreementDlg::OnClick_Yes() {
    // Set before closing, or OnClick_Close would treat the agreement as a decline and start the
    // purchase.
    m_CloseProc = true;
    OnClick_Close();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* pushed =
        manager ? manager->PushDialog(NBirthdaySetDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    // The picker takes over the product and sale flag, so the purchase can go on from there. If
    // the dialog could not be pushed, nothing is handed on.
    if (auto* picker = pushed ? pushed->GetComponent<NBirthdaySetDlg>() : nullptr) {
        picker->m_ProdectInst = m_ProdectInst;
        picker->m_SerialSale = m_SerialSale;
    }
}

void NBirthdayAgreementDlg::OnClick_Close() {
    NGuiBase::OnClick_Close();
    if (!m_CloseProc) {
        m_CloseProc = true;  // a second press during the close declines nothing more
        Decline(m_ProdectInst, m_SerialSale);
    }
}

void NBirthdayAgreementDlg::Decline(const std::shared_ptr<NProductInstance>& product, bool serialSale) {
    NSession* session = NSession::sm_Session();
    // Without a session, or for this one publisher, neither the date is registered nor the
    // purchase continued.
    if (!session || session->m_publisher == NSession::Publisher::Tarn) {
        return;
    }
    const eng::DateTime declined(1900, 1, 2);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // The local user gets the date at once, without waiting for the registration task started
        // below.
        user->m_Birthday = declined;
    }
    session->StartTask(session->Process_BirthdayRegister(declined), "Process_BirthdayRegister");
    // Follows the start of the registration without checking its result.
    NPanelProductPurchaseGui::GlobalShopPurchanse(product, serialSale, nullptr);
}

void NBirthdayAgreementDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NBirthdayAgreementDlg>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        NMessageBoxSlots::AddButton(root, "Btn_Yes", -110.0f, -110.0f, dialog, "OnClick_Yes", "Label_Yes");
        // The "No" button shares the close handler, so refusing and closing are the same action.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 110.0f, -110.0f, dialog, "OnClick_Close", "Label_No");
    });
}
