/*
 * Shows one offered product and starts its purchase. The setters only store what they are given
 * and raise a flag; the next Update redraws, so several writes in one frame cost one redraw. A
 * click on buy reads the product held at that moment and picks the server purchase, the guest
 * warning or the store. On destruction the toggle's value goes to the package store, which needs
 * the offer to have been set by then.
 */
#include "client/shop/packages/NPackageCrmGui.h"

#include "client/base/NUtil.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NEventType.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "client/shop/screens/NPriceGroupGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

void NPackageCrmGui::SetCRMProductData(std::shared_ptr<const NCRMProductData> data) {
    m_CRMProductData = std::move(data);
    m_NeedUpdate = true;
}

void NPackageCrmGui::SetCRMProductDetail(std::shared_ptr<const NCRMProductData::NCRMProductDetail> detail) {
    m_CRMProductDetail = std::move(detail);
    m_NeedUpdate = true;
}

void NPackageCrmGui::SetProductInst(std::shared_ptr<NProductInstance> product) {
    m_ProductInst = std::move(product);
    m_NeedUpdate = true;
}

void NPackageCrmGui::Start() {
    // Closing without touching the toggle hides the offer for today.
    if (eng::GuiToggle* toggle = m_ToggleNotViewToDay.Get()) {
        toggle->Set(true);
    }
}

void NPackageCrmGui::Update() {
    if (m_NeedUpdate) {
        // Cleared before the redraw, so a setter called while drawing asks for another redraw in
        // the next frame instead of being lost.
        m_NeedUpdate = false;
        UpdateGui();
    }
}

void NPackageCrmGui::OnDestroy() {
    const eng::GuiToggle* toggle = m_ToggleNotViewToDay.Get();
    // Without the offer there is nothing to mark, and without the toggle no answer to record. The
    // detail may be null and is passed on as such.
    if (m_ForceClose || !toggle || !m_CRMProductData) {
        return;
    }
    NShopPackageInven::Instance().WriteWatchTodayMarks(*m_CRMProductData, m_CRMProductDetail.get(),
                                                       toggle->Value());
}

// Also called straight from the dialog after a purchase, without the flag. With no product the
// name is emptied and the price group is handed null, so nothing of an earlier product's name
// stays on screen.
void NPackageCrmGui::UpdateGui() {
    if (eng::GuiLabel* name = m_ProductName.Get()) {
        const NProductData* row = m_ProductInst ? m_ProductInst->ProductData().get() : nullptr;
        name->SetText(row ? row->GetProductNameNS() : std::string());
    }
    if (NPriceGroupGui* prices = m_PriceGroup.Get()) {
        prices->SetProductInstance(m_ProductInst);
    }
}

void NPackageCrmGui::OnClick_Buy() {
    if (!m_ProductInst || !m_ProductInst->ProductData()) {
        return;
    }
    const int index = m_ProductInst->ProductData()->m_ProductIndex;
    // The cash product table decides the road: an index it does not know is bought through the
    // server.
    if (!NShopInven::Instance().FindCashProductInfo(index)) {
        // No balance check here: the server judges the price.
        const NEventInven* events = NEventInven::sm_Instance.Get();
        // Without the event inventory the purchase counts as an ordinary one.
        const bool serialSale =
            events && events->IsRemainTimeEvent(NEventType::ShopRepurchaseDiscount, index);
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_ShopPurchase(m_ProductInst, serialSale, std::nullopt, true),
                               "Process_ShopPurchase");
        }
        return;
    }
    if (NUserInstance::IsGuestLogin()) {
        NMessageBoxGuestCash::OpenMessagGuestCash(index);
        // Takes the same way as the close button: the offer leaves the stack and the next one
        // follows, or the sold-out check picks another entry.
        if (NPackageDlg* popup = NPackageDlg::sm_Instance.Get()) {
            popup->OnClick_Close();
        }
        return;
    }
    NInAppBillingManager::RequestPurchase(index);
}

void NPackageCrmGui::OnClick_Policy() {
    if (NShopInven::IsPolicyGui()) {
        NShopInven::OpenWebPagePolicy();
    }
}

// Takes the widget by reference so that a derived widget's template can fill the same base fields.
// The button reaches OnClick_Buy by its name, which therefore has to stay listed among the class's
// operations.
void NPackageCrmGui::BuildParts(eng::SceneObject& root, NPackageCrmGui& widget) {
    widget.m_ProductName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txProductName", 200.0f));
    widget.m_PriceGroup = eng::Ref<NPriceGroupGui>(NPriceGroupGui::AddTo(root, "PriceGroup", 0.0f, -120.0f));
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Toggle_NotViewToday", -300.0f, -220.0f, 0);
    widget.m_ToggleNotViewToDay = eng::Ref<eng::GuiToggle>(toggle);
    NMessageBoxSlots::AddLabelAt(toggle->Owner(), "txNotViewToday", 160.0f, 0.0f, 260)
        ->SetText(NUtil::Localize("Label_Package_NotViewToday"));
    NMessageBoxSlots::AddButton(root, "Btn_Buy", 200.0f, -220.0f, &widget, "OnClick_Buy", "Label_Buy");
}

void NPackageCrmGui::RegisterTemplate() {
    NObjectTemplate::Register(
        kPath, "UI", [](eng::SceneObject& root) { BuildParts(root, *root.AddComponent<NPackageCrmGui>()); });
}
