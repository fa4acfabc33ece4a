/*
 * Runs the summon shop screen: it lists the lottery products on sale, opens the purchase or chance
 * dialog for a slot, and leads to mileage, event rewards and the previous stage. A slot is an
 * index into the list SummonProducts builds, and that list is built anew for each refresh and each
 * click. Labels and click handlers therefore agree only while they share that one function and its
 * order. Dialogs for purchase and mileage go through the summon shop manager, and without it those
 * clicks do nothing.
 */
#include "client/shop/summon/NSceneSummonShopRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/summon/NPanelChanceTableDlg.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"
#include "client/shop/summon/NPanelShopMileageRewardHelpDlg.h"
#include "client/shop/summon/NSummonShopManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// Both lottery pages are filtered by this test, so a new summon kind has to be added here to
// appear on the screen.
bool IsSummonKind(NProductKind kind) {
    return kind == NProductKind::Lottery || kind == NProductKind::Lottery_Charm ||
           kind == NProductKind::Lottery_Potential;
}

// The first price a product asks, as "Wealth amount".
std::string PriceText(const NProductData& row) {
    // The order picks the price when there are several: 30 ruby and 500 gold give "Ruby 30". Only
    // these four wealths are read; a product with no positive amount among them gets an empty
    // text.
    const std::pair<WealthType, int> prices[] = {{WealthType::Ruby, row.GetJewelPrice(false)},
                                                 {WealthType::Gold, row.GetGoldPrice(false)},
                                                 {WealthType::Diamond, row.GetDiamondPrice(false)},
                                                 {WealthType::Honor, row.GetHonorPrice(false)}};
    for (const auto& [wealth, amount] : prices) {
        if (amount > 0) {
            return eng::TextFormat::Format("{0} {1:#,0}", eng::EnumToString(wealth), amount);
        }
    }
    return {};
}

// Starts the request that clears the enabled event of this type, sending its event number and an
// empty material list. With no such event or no session the click has no effect.
void ClaimEvent(NEventType type) {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    const NetEventInfo* event = events ? events->GetEnableEvent(type) : nullptr;
    NSession* session = NSession::sm_Session();
    if (!event || !session) {
        return;
    }
    session->StartTask(
        session->Process_GameEventClear(type, static_cast<int>(event->eventNum), 0, std::vector<NetUseMaterial>{}),
        "Process_GameEventClear");
}

}  // namespace

void NSceneSummonShopRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneSummonShopRootGui>(this);
}

void NSceneSummonShopRootGui::Start() {
    NGuiBase::Start();
    UpdateSceneShopRootGui();
}

void NSceneSummonShopRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the reference only if it still points at this screen, so a successor that registered
    // itself in Awake is not lost.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NSceneSummonShopRootGui::PageText(NSalePage page) {
    // The page's caption is its term ("Label_SummonPage_EventLimit"); a page without a name, by its number.
    const std::string name = eng::EnumToString(page);
    // The numbered caption takes the page's value as its argument, so page 7 without a name puts 7
    // into the localized pattern.
    return name.empty() ? eng::TextFormat::Format(NUtil::Localize("Label_SummonPage_Number"),
                                                  static_cast<std::int32_t>(page))
                        : NUtil::Localize("Label_SummonPage_" + name);
}

std::vector<std::shared_ptr<const NProductData>> NSceneSummonShopRootGui::SummonProducts() {
    std::vector<std::shared_ptr<const NProductData>> products;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return products;
    }
    // Card lotteries come before item lotteries, which fixes the slot order: with 2 card and 3
    // item products, slot 2 is the first item product.
    for (NShopPage page : {NShopPage::ShopPage_CardLottery, NShopPage::ShopPage_ItemLottery}) {
        for (const auto& row : data->FindProductDataList(page)) {
            // A row has to be listed, be in the selling state and be a summon kind. Rows that fail
            // are left out rather than kept as gaps, so the later products move up a slot.
            if (row && row->m_ShowList && row->m_SellingState == NSellingState::Selling &&
                IsSummonKind(row->m_productkind)) {
                products.push_back(row);
            }
        }
    }
    return products;
}

// Wraps the row in a new instance and, when the shop inventory holds this product, gives it the
// held base info. A product the inventory does not know still gets an instance, just without that
// info; a null row gives null.
std::shared_ptr<NProductInstance> NSceneSummonShopRootGui::ProductInstance(std::shared_ptr<const NProductData> row) {
    if (!row) {
        return nullptr;
    }
    auto instance = std::make_shared<NProductInstance>(row);
    if (const auto held = NShopInven::Instance().FindProductInst(row->m_ProductIndex)) {
        instance->SetBaseInfo(held->BaseInfo());
    }
    return instance;
}

void NSceneSummonShopRootGui::UpdateSceneShopRootGui() {
    if (eng::GuiLabel* label = m_TxPage.Get()) {
        label->SetText(PageText(sm_SelectSalePage));
    }
    const auto products = SummonProducts();
    // Labels beyond the product list are blanked, so a product that has left the sale does not
    // stay on screen. Products beyond the last label are not shown.
    for (std::size_t i = 0; i < m_TxProducts.size(); ++i) {
        if (eng::GuiLabel* label = m_TxProducts[i].Get()) {
            label->SetText(i < products.size()
                               ? eng::TextFormat::Format("{0} {1}", products[i]->GetProductNameNS(), PriceText(*products[i]))
                               : std::string());
        }
    }
    UpdateMileage();
}

void NSceneSummonShopRootGui::OpenPurchase(std::size_t slot) {
    const auto products = SummonProducts();
    NSummonShopManager* manager = NSummonShopManager::sm_Instance.Get();
    // A button exists for every slot, even one whose label is blank, so a click can name a slot
    // past the end of the list.
    if (slot >= products.size() || !manager) {
        return;
    }
    eng::SceneObject* pushed = manager->PushDialog(manager->m_PurchaseGuiPreFab);
    // The product is handed over after the push, once the dialog's component exists. If the push
    // fails or the prefab lacks the component, nothing is filled in. The false asks for the normal
    // price, not the serial sale.
    if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
        dialog->InitProductPurchaseGui(ProductInstance(products[slot]), false);
    }
}

void NSceneSummonShopRootGui::OpenChanceTable(std::size_t slot) {
    const auto products = SummonProducts();
    // Guards the same case as in OpenPurchase: the button of a blank slot opens nothing.
    if (slot < products.size()) {
        NPanelChanceTableDlg::Open(products[slot]->m_ProductIndex);
    }
}

void NSceneSummonShopRootGui::OnClick_Mileage() {
    if (NSummonShopManager* manager = NSummonShopManager::sm_Instance.Get()) {
        manager->PushDialog(NPanelShopMileageChangeDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneSummonShopRootGui::OnClick_MileageHelp() {
    if (NSummonShopManager* manager = NSummonShopManager::sm_Instance.Get()) {
        manager->PushDialog(NPanelShopMileageRewardHelpDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneSummonShopRootGui::OnClick_EventLimitReward() {
    ClaimEvent(NEventType::LimitCard);
}

void NSceneSummonShopRootGui::OnClick_EventAppointCharmReward() {
    ClaimEvent(NEventType::ShopAppointCharm);
}

// Kept apart from the full refresh, so the balance can be updated without rebuilding the product
// list. A missing user counts as 0.
void NSceneSummonShopRootGui::UpdateMileage() {
    if (eng::GuiLabel* label = m_TxMileage.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        label->SetText(std::to_string(user ? user->Mileage() : 0));
    }
}

void NSceneSummonShopRootGui::OnClick_Back() {
    if (NSummonShopManager* manager = NSummonShopManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneSummonShopRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneSummonShopRootGui>();
        screen->m_TxPage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPage", 280.0f));
        screen->m_TxMileage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxMileage", -280.0f));
        // Below the top menu's counters, as every screen's back button stands.
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_Back", "Tag_Back");
        for (std::size_t i = 0; i < kMaxSlots; ++i) {
            // Rows are 90 apart: i = 0 stands at 160, i = 1 at 70, i = 2 at -20. Raising kMaxSlots
            // moves the last row towards the buttons at -280.
            const float y = 160.0f - 90.0f * static_cast<float>(i);
            // Names count from 1 and slots from 0, so slot 0 has "TxProduct1" and "Btn_Product1".
            // The labels are appended in slot order, which UpdateSceneShopRootGui relies on.
            const std::string number = std::to_string(i + 1);
            screen->m_TxProducts.emplace_back(
                NMessageBoxSlots::AddLabelAt(root, ("TxProduct" + number).c_str(), -120.0f, y, 420));
            // The handler's name is put together from the number, so each slot up to kMaxSlots
            // needs its own OnClick_Product and OnClick_Chance method.
            NMessageBoxSlots::AddButton(root, ("Btn_Product" + number).c_str(), 200.0f, y, screen,
                                        ("OnClick_Product" + number).c_str(), "Tag_Purchase");
            NMessageBoxSlots::AddButton(root, ("Btn_Chance" + number).c_str(), 360.0f, y, screen,
                                        ("OnClick_Chance" + number).c_str(), "Tag_Chance");
        }
        NMessageBoxSlots::AddButton(root, "Btn_Mileage", -400.0f, -280.0f, screen, "OnClick_Mileage", "Tag_Mileage");
        NMessageBoxSlots::AddButton(root, "Btn_MileageHelp", -240.0f, -280.0f, screen, "OnClick_MileageHelp",
                                    "Tag_Help");
        // The two reward buttons share a caption tag and differ in the handler, which selects the
        // event type to claim.
        NMessageBoxSlots::AddButton(root, "Btn_EventLimitReward", 240.0f, -280.0f, screen, "OnClick_EventLimitReward",
                                    "Tag_Reward");
        NMessageBoxSlots::AddButton(root, "Btn_EventAppointCharmReward", 400.0f, -280.0f, screen,
                                    "OnClick_EventAppointCharmReward", "Tag_Reward");
    });
}
