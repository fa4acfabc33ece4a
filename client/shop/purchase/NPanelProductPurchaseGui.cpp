#include "client/shop/purchase/NPanelProductPurchaseGui.h"

#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/NetPurchaseInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Price {
    WealthType wealth;
    int amount;
};

// The product's prices in the order the balances are checked. A costume set costs what is left to pay for
// its missing costumes, worked out for this very set (the class-wide set price is the last one processed,
// which need not be the set bought).
std::vector<Price> PricesOf(const NProductData& row, bool serialSale) {
    if (!row.m_CostumeSet.empty()) {
        if (NCostumeInven* costumes = NCostumeInven::sm_Instance.Get()) {
            costumes->ReprocessSetProductPrice(&row);
        }
        return {{WealthType::Ruby, NCostumeInven::Final_Price_Ruby()},
                {WealthType::Diamond, NCostumeInven::Final_Price_Dia()}};
    }
    return {{WealthType::Gold, row.GetGoldPrice(serialSale)},
            {WealthType::Ruby, row.GetJewelPrice(serialSale)},
            {WealthType::Honor, row.GetHonorPrice(serialSale)},
            {WealthType::Flag, row.GetFlagPrice(serialSale)},
            {WealthType::DragonScales, row.GetDragonScalesPrice(serialSale)},
            {WealthType::DragonScales2, row.GetDragonScales2Price(serialSale)},
            {WealthType::DragonScales3, row.GetDragonScales3Price(serialSale)},
            {WealthType::Diamond, row.GetDiamondPrice(serialSale)}};
}

// The hero groups of the product's costumes (each component's of a set), once each in order.
std::vector<int> CostumeGroupsOf(const NProductData& row) {
    std::vector<int> groups;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return groups;
    }
    auto add = [&](const NProductData& product) {
        const auto costume = data->FindCostumeData(product.m_Costume);
        if (costume && std::find(groups.begin(), groups.end(), costume->m_CardGroup) == groups.end()) {
            groups.push_back(costume->m_CardGroup);
        }
    };
    if (row.m_CostumeSet.empty()) {
        add(row);
    }
    for (int id : row.m_CostumeSet) {
        if (const auto part = data->FindProductData(id)) {
            add(*part);
        }
    }
    return groups;
}

// The names of the heroes of the groups the player owns no hero of, comma-separated; empty when the player
// can wear every costume of the product.
std::string MissingHeroNames(const NProductData& row) {
    std::string names;
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (int group : CostumeGroupsOf(row)) {
        if (NCardTroopInven::TroopDic().FindCardInstByGroup(group)) {
            continue;
        }
        std::vector<std::shared_ptr<const NCardData>> forms;
        if (data) {
            forms = data->FindCardGroupList(group, true);
        }
        const std::string name = forms.empty() ? std::to_string(group) : forms.front()->GetCardNameNS();
        names += names.empty() ? name : ", " + name;
    }
    return names;
}

}  // namespace

void NPanelProductPurchaseGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelProductPurchaseGui>(this);
}

void NPanelProductPurchaseGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelProductPurchaseGui::InitProductPurchaseGui(std::shared_ptr<NProductInstance> proInst,
                                                      bool serialSale) {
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
    // A costume no hero of the player can wear is not sold.
    if (const std::string missing = MissingHeroNames(*row); !missing.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Error_CostumeSet_NotExistHero") + "\n(" + missing + ")",
                                      nullptr, "");
        return;
    }
    for (const Price& price : PricesOf(*row, serialSale)) {
        if (price.amount < 1) {
            continue;
        }
        if (price.wealth == WealthType::Ruby) {
            // The ruby check opens its own box that offers the shop.
            if (!NUserInstance::CheckWealthBalance(price.wealth, price.amount, 2)) {
                close();
                return;
            }
            continue;
        }
        std::string name;
        std::string error;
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
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_ShopPurchase(std::move(prodectInst), serialSale, std::nullopt, true),
                           "Process_ShopPurchase");
    }
    close();
}

void NPanelProductPurchaseGui::RegisterTemplate() {
    const auto build = [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelProductPurchaseGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 300);
        dialog->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 60.0f));
        dialog->m_TxPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPrice", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Yes", -90.0f, -110.0f, dialog, "OnClick_Yes", "Tag_Confirm");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 90.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    };
    NObjectTemplate::Register(kPath, "UI", build);
    NObjectTemplate::Register(kV2Path, "UI", build);
}
