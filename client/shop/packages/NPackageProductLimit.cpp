/*
 * Carries one buy row from its event to the purchase. UpdateGui turns the event number into a
 * product for the purchase panel and sets the button. A click goes through AskThenBuy, which may
 * put a question first, and then to OnPackagePurchase, which checks the balances and picks the
 * server, the guest box or the store. These steps share the panel's product, so a row whose event
 * names nothing on sale has nothing to buy.
 */
#include "client/shop/packages/NPackageProductLimit.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NEventType.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPackageProductLimit::Init(const NetEventInfo* eventInfo) {
    // Copies the event, so the caller's object need not outlive the call. Null empties the row's
    // event and skips the redraw.
    m_EventInfo = eventInfo ? std::optional<NetEventInfo>(*eventInfo) : std::nullopt;
    if (m_EventInfo) {
        UpdateGui();
    }
}

std::shared_ptr<NProductInstance> NPackageProductLimit::FindProduct(int productIndex) {
    NDataManager* manager = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> row = manager ? manager->FindProductData(productIndex) : nullptr;
    // A missing row, one not on sale and one carrying a different index all give null, which
    // callers take as no product.
    if (!row || row->m_SellingState == NSellingState::None || row->m_ProductIndex != productIndex) {
        return nullptr;
    }
    return std::make_shared<NProductInstance>(std::move(row));
}

void NPackageProductLimit::UpdateGui() {
    if (!m_EventInfo) {
        return;
    }
    // The event number serves as the product index: event number 1205 looks up product 1205 and
    // that product's store price.
    const int index = static_cast<int>(m_EventInfo->eventNum);
    InitProductPurchaseGui(FindProduct(index), false);
    if (Product()) {
        if (eng::GuiLabel* cash = m_txCash.Get()) {
            cash->SetText(NShopInven::Instance().GetCashPrice(index));
        }
    }
    // Each limited product is bought once.
    const auto held = NShopInven::Instance().FindProductInst(index);
    // No purchase record and a record with BuyCount 0 both leave the button on; a BuyCount of 1
    // turns it off.
    const bool canBuy = !held || held->BaseInfo().BuyCount == 0;
    if (eng::GuiButton* buy = m_BtnBuy.Get()) {
        NGuiBase::SwitchButton(*buy, canBuy);
    }
}

void NPackageProductLimit::OnClick_Buy() {
    AskThenBuy(false);
}

void NPackageProductLimit::OnClick_CRMBuy() {
    AskThenBuy(true);
}

// Asks first when the product saves mileage and the player's grade has already reached MaxMileage;
// otherwise the purchase goes ahead at once. Without a user instance the question is skipped.
void NPackageProductLimit::AskThenBuy(bool isCRM) {
    const std::shared_ptr<NProductInstance>& product = Product();
    if (!product) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (product->IsSaveMileage() && user &&
        NShopInven::GetMileageGrade(user->Mileage()) >= NShopInven::MaxMileage) {
        // The box calls back by operation name and passes no argument, so the origin of the click
        // is kept here until the yes arrives.
        m_ConfirmedIsCRM = isCRM;
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Shop_Full_MileagePoint"), this,
                                      "OnPackagePurchaseConfirmed", nullptr, "");
        return;
    }
    OnPackagePurchase(isCRM);
}

void NPackageProductLimit::OnPackagePurchaseConfirmed() {
    OnPackagePurchase(m_ConfirmedIsCRM);
}

void NPackageProductLimit::OnPackagePurchase(bool isCRM) {
    // A copy, unlike the reference in AskThenBuy: it keeps the product alive to the end of the
    // method even if the panel is given another one.
    const std::shared_ptr<NProductInstance> product = Product();
    if (!product || !product->ProductData()) {
        return;
    }
    std::string name;
    std::string error;
    std::int64_t shortage = 0;
    // Captures by reference, so it shows the texts filled in by whichever check has just failed.
    const auto refuse = [&] { NOkMessageBox::OpenMessageBox(name, error, nullptr, ""); };
    // Each currency is checked only if the product costs some of it: at 0 gold and 50 honor only
    // the honor check runs. The first shortage ends the purchase, so a player short of two
    // currencies hears of one.
    if (const int gold = product->GetGoldPrice(true);
        gold > 0 && !NUserInstance::CheckWealthBalance(WealthType::Gold, gold, name, error)) {
        refuse();
        return;
    }
    // The ruby check opens its own shortage box, which offers the shop.
    if (const int ruby = product->GetJewelPrice(false);
        ruby > 0 && !NUserInstance::CheckWealthBalance(WealthType::Ruby, ruby, name, error, shortage, 2)) {
        return;
    }
    // Honor is refused like gold, with the box opened here, because this check is not given the
    // shortage arguments of the ruby one.
    if (const int honor = product->GetHonorPrice(false);
        honor > 0 && !NUserInstance::CheckWealthBalance(WealthType::Honor, honor, name, error)) {
        refuse();
        return;
    }
    const int index = product->ProductData()->m_ProductIndex;
    if (!NShopInven::Instance().FindCashProductInfo(index)) {
        const NEventInven* events = NEventInven::sm_Instance.Get();
        const bool serialSale =
            events && events->IsRemainTimeEvent(NEventType::ShopRepurchaseDiscount, index);
        if (NSession* session = NSession::sm_Session()) {
            // The purchase is only started here; the code goes on to the popup without waiting for
            // the server's answer.
            session->StartTask(session->Process_ShopPurchase(product, serialSale, std::nullopt, true),
                               "Process_ShopPurchase");
        }
    } else if (NUserInstance::IsGuestLogin()) {
        // The warning counts as an answer to the click, so the popup still closes below when the
        // click came from there.
        NMessageBoxGuestCash::OpenMessagGuestCash(index);
    } else if (!NInAppBillingManager::RequestPurchase(index)) {
        // The store request did not start, so the popup stays open and the player can try again.
        return;
    }
    if (isCRM) {
        if (NPackageDlg* popup = NPackageDlg::sm_Instance.Get()) {
            // Goes through the dialog's normal close, which also moves on to the next waiting
            // offer.
            popup->OnClick_Close();
        }
    }
}

void NPackageProductLimit::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NPackageProductLimit>();
        row->m_txProductName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txProductName", -200.0f, 0.0f, 300));
        row->m_txCash =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txCash", 60.0f, 0.0f, 160));
        // Bound to the popup form of the click, so a purchase from a row built here also closes
        // the popup.
        row->m_BtnBuy = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Buy", 240.0f, 0.0f, row, "OnClick_CRMBuy", "Label_Buy"));
    });
}
