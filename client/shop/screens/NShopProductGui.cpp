#include "client/shop/screens/NShopProductGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/NetCashProductInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/purchase/ProductRules.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopManager.h"
#include "client/shop/summon/NSummonShopManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace slot_view {
namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}

// The first price that applies, as the slot shows it ("Gold 1,000"); the cash price without any.
std::string PriceText(const NProductData& row) {
    const std::pair<WealthType, int> prices[] = {
        {WealthType::Gold, row.GetGoldPrice(true)},
        {WealthType::Ruby, row.GetJewelPrice(true)},
        {WealthType::Honor, row.GetHonorPrice(true)},
        {WealthType::Trophy, row.GetTrophyPrice(true)},
        {WealthType::Diamond, row.GetDiamondPrice(true)},
        {WealthType::Flag, row.GetFlagPrice(true)},
        {WealthType::DragonScales, row.GetDragonScalesPrice(true)},
        {WealthType::DragonScales2, row.GetDragonScales2Price(true)},
        {WealthType::DragonScales3, row.GetDragonScales3Price(true)}};
    const int ruby = row.GetJewelPrice(true);
    const int diamond = row.GetDiamondPrice(true);
    if (row.GetGoldPrice(true) < 1 && ruby > 0 && diamond > 0) {
        return eng::TextFormat::Format("Ruby {0:#,0} Diamond {1:#,0}", ruby, diamond);
    }
    for (const auto& [wealth, amount] : prices) {
        if (amount > 0) {
            return eng::TextFormat::Format("{0} {1:#,0}", eng::EnumToString(wealth), amount);
        }
    }
    return NShopInven::Instance().GetCashPrice(row.m_ProductIndex);
}

}  // namespace
}  // namespace slot_view

const NProductData* NShopProductGui::Row() const {
    if (m_ProductData) {
        return m_ProductData.get();
    }
    return m_ProductInst ? m_ProductInst->ProductData().get() : nullptr;
}

void NShopProductGui::Clear() {
    m_ProductInst.reset();
    m_ProductData.reset();
}

void NShopProductGui::UpdateProduct(std::shared_ptr<NProductInstance> productInst) {
    m_ProductInst = std::move(productInst);
    UpdateProduct(m_ProductInst ? m_ProductInst->ProductData() : nullptr);
}

void NShopProductGui::UpdateProduct(std::shared_ptr<const NProductData> prodData) {
    m_ProductData = std::move(prodData);
    const NProductData* row = m_ProductData.get();
    if (!row) {
        return;
    }
    slot_view::Show(m_SoldoutBase, false);
    slot_view::Show(m_SelWaitBase, false);
    slot_view::Show(m_BuyBase, !row->m_CostumeSet.empty());
    slot_view::Write(m_txPrice, row->m_CostumeSet.empty() ? slot_view::PriceText(*row) : std::string());
    slot_view::Write(m_txProductName, row->GetProductNameNS());
    slot_view::Write(m_txProductDesc, row->GetProductDescNS());
    const NShopInven& shop = NShopInven::Instance();
    const NetCashProductInfo* record = shop.FindCashProductInfo(row->m_ProductIndex);
    const std::shared_ptr<NProductInstance> heldInst = shop.FindProductInst(row->m_ProductIndex);
    const NetShopInfo* held = heldInst ? &heldInst->BaseInfo() : nullptr;
    const int bought = held ? held->BuyCount : 0;
    std::string limit;
    bool soldOut = false;
    if (record) {
        const int most = static_cast<int>(record->sell_restrict_cnt);
        limit = row->m_ProductType == NProductType::Cash
                    ? product_rules::RestrictText(record->sell_restrict, held ? most - bought : most, most)
                    : product_rules::LimitTypeText(row->m_ProductType, row->m_maxBuy, row->m_maxBuy);
        soldOut = held && record->sell_restrict != 0 && most - bought < 1;
    } else {
        limit = product_rules::LimitTypeText(row->m_ProductType, row->m_maxBuy - bought, row->m_maxBuy);
        soldOut = held && row->m_maxBuy > 0 && row->m_maxBuy - bought < 1;
    }
    slot_view::Write(m_txBuyCondition, limit);
    if (soldOut) {
        slot_view::Write(m_txPrice, "");
        slot_view::Show(m_SoldoutBase, true);
        slot_view::Write(m_txSoldout, NUtil::Localize("Label_Shop_SoldOut"));
    }
}

void NShopProductGui::Update() {
    UpdateTimer();
}

void NShopProductGui::UpdateTimer() {
    const NProductData* row = Row();
    if (!row || !Owner().ActiveInHierarchy()) {
        return;
    }
    slot_view::Write(m_txBuyTimer, "");
    const NetCashProductInfo* record = NShopInven::Instance().FindCashProductInfo(row->m_ProductIndex);
    if (!record) {
        return;
    }
    const eng::DateTime now = product_rules::Now();
    if (!product_rules::InShowWindow(*record, now)) {
        // Past its show window the product leaves the list.
        if (NSceneShopRootGui* shop = NSceneShopRootGui::sm_Instance.Get()) {
            shop->UpdateSceneShopRootGui();
        }
        return;
    }
    if (product_rules::InSaleWindow(*record, now)) {
        if (record->product_type == 5) {
            slot_view::Write(m_txBuyTimer, NUtil::GetTimeString(record->end_date - now));
        }
        return;
    }
    slot_view::Write(m_txPrice, "");
    const bool waiting = product_rules::IsSaleWaiting(*record, now);
    if (waiting) {
        slot_view::Write(m_txBuyTimer, NUtil::GetTimeString(record->start_date - now));
    } else {
        slot_view::Write(m_txSoldout, NUtil::Localize("Label_Shop_SoldOut"));
    }
    slot_view::Show(m_SelWaitBase, waiting);
    slot_view::Show(m_SoldoutBase, !waiting);
}

void NShopProductGui::OnClick_Purchase() {
    const NProductData* row = Row();
    if (!row) {
        eng::Log::Error("OnClick_Purchase::m_ProductData is null.");
        return;
    }
    if (const std::string message = NShopInven::Instance().GetBuyProductErrorMessage(row); !message.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
        return;
    }
    if (!row->m_CostumeSet.empty()) {
        if (sm_OpenCostumeSetQuery) {
            sm_OpenCostumeSetQuery(row->m_ProductIndex);
        }
        return;
    }
    auto product = m_ProductInst ? m_ProductInst : std::make_shared<NProductInstance>(m_ProductData);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    eng::SceneObject* pushed = nullptr;
    if (stage == NSceneStage::SceneStage_SummonShop && NSummonShopManager::sm_Instance) {
        pushed = manager->PushDialog(NSummonShopManager::sm_Instance->m_PurchaseGuiPreFab);
    } else if (stage == NSceneStage::SceneStage_Shop && NShopManager::sm_Instance) {
        pushed = manager->PushDialog(NShopManager::sm_Instance->m_PurchaseGuiPreFab);
    } else if (stage == NSceneStage::SceneStage_Guild && manager) {
        pushed =
            manager->PushDialog(NPanelProductPurchaseGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
        dialog->InitProductPurchaseGui(std::move(product), true);
    }
}

void NShopProductGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* slot = root.AddComponent<NShopProductGui>();
        slot->m_txProductName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", -300.0f, 20.0f, 300));
        slot->m_txProductDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDesc", -300.0f, -20.0f, 300));
        slot->m_txPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxPrice", 0.0f, 0.0f, 220));
        slot->m_txBuyCondition =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxBuyCondition", 180.0f, 20.0f, 160));
        slot->m_txBuyTimer =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxBuyTimer", 180.0f, -20.0f, 160));
        eng::SceneObject* soldOut = NMessageBoxSlots::AddChild(root, "SoldoutBase", 0.0f, 0.0f);
        slot->m_txSoldout =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*soldOut, "TxSoldout", 0.0f, 0.0f, 200));
        soldOut->SetActive(false);
        slot->m_SoldoutBase = eng::Ref<eng::SceneObject>(soldOut);
        eng::SceneObject* waiting = NMessageBoxSlots::AddChild(root, "SelWaitBase", 0.0f, 0.0f);
        waiting->SetActive(false);
        slot->m_SelWaitBase = eng::Ref<eng::SceneObject>(waiting);
        eng::SceneObject* buy = NMessageBoxSlots::AddChild(root, "BuyBase", 0.0f, 0.0f);
        buy->SetActive(false);
        slot->m_BuyBase = eng::Ref<eng::SceneObject>(buy);
        NMessageBoxSlots::AddButton(root, "Btn_Purchase", 360.0f, 0.0f, slot, "OnClick_Purchase",
                                    "Tag_Purchase");
    });
}
