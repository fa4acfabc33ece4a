/*
 * Shows a product with its price and, on Yes, checks the player's balances and starts the purchase
 * request. InitProductPurchaseGui has to run first, since it stores the product and sale flag that
 * OnClick_Yes passes on. GlobalShopPurchanse holds the whole purchase path and takes the dialog as
 * an optional argument, so it also works with none open. The price label and the balance checks
 * read the same ordered price list.
 */
#include "client/shop/summon/NPanelProductPurchaseGui.h"

#include "client/app/NUtil.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/NetPurchaseInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// A wealth and the amount asked in it; an amount below 1 means the product asks nothing in that
// wealth.
struct Price {
    WealthType wealth;
    int amount;
};

// The product's prices in the order the balances are checked.
std::vector<Price> PricesOf(const NProductData& row, bool serialSale) {
    // The order decides two things: which price the label shows and which shortfall is reported
    // first.
    return {{WealthType::Gold, row.GetGoldPrice(serialSale)},
            {WealthType::Ruby, row.GetJewelPrice(serialSale)},
            {WealthType::Honor, row.GetHonorPrice(serialSale)},
            {WealthType::Flag, row.GetFlagPrice(serialSale)},
            {WealthType::DragonScales, row.GetDragonScalesPrice(serialSale)},
            {WealthType::DragonScales2, row.GetDragonScales2Price(serialSale)},
            {WealthType::DragonScales3, row.GetDragonScales3Price(serialSale)},
            {WealthType::Diamond, row.GetDiamondPrice(serialSale)}};
}

}  // namespace

void NPanelProductPurchaseGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelProductPurchaseGui>(this);
}

void NPanelProductPurchaseGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Left alone when another dialog's Awake has already replaced the reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelProductPurchaseGui::InitProductPurchaseGui(std::shared_ptr<NProductInstance> proInst,
                                                      bool serialSale) {
    // Stored before the row is checked, so a product without data also replaces the previous one;
    // Yes then finds no row and does nothing.
    m_ProductInst = std::move(proInst);
    m_SerialSale = serialSale;
    const NProductData* row = m_ProductInst ? m_ProductInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(row->GetProductNameNS());
    }
    if (eng::GuiLabel* label = m_TxPrice.Get()) {
        // Only the first positive price is shown: a product asking 1500 gold and 30 ruby reads
        // "Gold 1,500", though both are checked on purchase.
        for (const Price& price : PricesOf(*row, serialSale)) {
            if (price.amount > 0) {
                label->SetText(eng::TextFormat::Format("{0} {1:#,0}", eng::EnumToString(price.wealth), price.amount));
                break;
            }
        }
    }
}

void NPanelProductPurchaseGui::OnClick_Yes() {
    GlobalShopPurchanse(m_ProductInst, m_SerialSale, this);
}

void NPanelProductPurchaseGui::GlobalShopPurchanse(std::shared_ptr<NProductInstance> prodectInst, bool serialSale,
                                                   NPanelProductPurchaseGui* productPurchaseGui) {
    const NProductData* row = prodectInst ? prodectInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    auto close = [productPurchaseGui] {
        if (productPurchaseGui) {
            productPurchaseGui->OnClick_Close();
        }
    };
    // Every positive price has to pass, and the first shortfall ends the purchase before anything
    // is sent.
    for (const Price& price : PricesOf(*row, serialSale)) {
        if (price.amount < 1) {
            continue;
        }
        if (price.wealth == WealthType::Ruby) {
            // The ruby check opens its own box that offers the shop.
            if (!NUserInstance::CheckWealthBalance(price.wealth, price.amount, 2)) {
                // The dialog gives way to the box the ruby check has opened. A shortfall in
                // another wealth leaves the dialog open under its message.
                close();
                return;
            }
            continue;
        }
        std::string name;
        std::string error;
        // On failure the call's two output strings serve as the message box's caption and text.
        if (!NUserInstance::CheckWealthBalance(price.wealth, price.amount, name, error)) {
            NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
            return;
        }
    }
    if (row->IsCashProduct()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Message_Shop_SoldOut"),
                                      nullptr, "");
        return;
    }
    // The product pointer is moved into the request, so it must not be used below. The dialog
    // closes without waiting for the result, and also when there is no session.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_ShopPurchase(std::move(prodectInst), serialSale, std::nullopt, true),
                           "Process_ShopPurchase");
    }
    close();
}

void NPanelProductPurchaseGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelProductPurchaseGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 300);
        dialog->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 60.0f));
        dialog->m_TxPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPrice", 0.0f));
        // Buttons reach their methods by name, so renaming OnClick_Yes means changing this string
        // too.
        NMessageBoxSlots::AddButton(root, "Btn_Yes", -90.0f, -110.0f, dialog, "OnClick_Yes", "Tag_Confirm");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 90.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
