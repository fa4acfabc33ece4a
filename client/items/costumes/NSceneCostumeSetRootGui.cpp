/*
 * Shows a costume set as a row of slots with one costume enlarged and previewed, along with the
 * set's prices and purchase. Start resolves the set from NCostumeSetManager::ProductID into
 * m_CostumeProductdatas, draws it, then selects the first costume. UpdateGui can run again at any
 * time: it rebuilds the slots and prices and keeps the selection. SetSelectIndex passes a new
 * selection to the large slot, the stage's manager and the hero card. Selection is a position in
 * m_CostumeProductdatas, not a product or costume number.
 */
#include "client/items/costumes/NSceneCostumeSetRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Goes from a product to its costume through the costume index in m_Costume. The result may be
// null, so callers check it or pass the null on.
std::shared_ptr<const NCostumeData> CostumeOf(const NProductData& product) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NCostumeData>(data->FindCostumeData(product.m_Costume)) : nullptr;
}

// Formats the amount with GetMoneyString, unlike SetPlain and SetPriceString, which write bare
// digits.
void SetMoney(eng::GuiLabel* label, int value) {
    if (label) {
        label->SetText(NUtil::GetMoneyString(std::to_string(value)));
    }
}

void SetPlain(eng::GuiLabel* label, int value) {
    if (label) {
        label->SetText(std::to_string(value));
    }
}

}  // namespace

void NSceneCostumeSetRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCostumeSetRootGui>(this);
}

void NSceneCostumeSetRootGui::Start() {
    NSceneRootGuiBase::Start();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data) {
        // ProductID is static and keeps its value after the scene closes, so it must be set before
        // each opening. If it matches no product, the set stays null and UpdateGui stops before
        // drawing.
        m_CostumeSetProductData = data->FindProductData(NCostumeSetManager::ProductID);
    }
    // The answer arrives later and redraws the screen, so the draw at the end of Start shows the
    // ownership known so far.
    if (NCostumeInven* costumes = NCostumeInven::sm_Instance.Get()) {
        costumes->Request_CardCostumeList(m_CostumeSetProductData.get());
    }
    if (m_CostumeSetProductData && data) {
        for (int id : m_CostumeSetProductData->m_CostumeSet) {
            std::shared_ptr<const NProductData> product = data->FindProductData(id);
            // Ids without a product are skipped and a product already listed is not added again,
            // so positions can differ from those in m_CostumeSet. With ids 11, 12, 13 and no
            // product for 12, product 13 gets position 1.
            if (product && std::find(m_CostumeProductdatas.begin(), m_CostumeProductdatas.end(), product) ==
                               m_CostumeProductdatas.end()) {
                m_CostumeProductdatas.push_back(std::move(product));
            }
        }
    }
    UpdateGui();
    // The selection starts at -1, so 0 counts as a change and goes through. It follows UpdateGui
    // because the slots have to exist before one can be marked.
    SetSelectIndex(0);
}

void NSceneCostumeSetRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCostumeSetRootGui::UpdateGui() {
    // Counted before the null check, so a call without a set counts as a redraw too.
    ++m_Redraws;
    const NProductData* set = m_CostumeSetProductData.get();
    if (!set) {
        return;
    }
    if (NCostumeInven* costumes = NCostumeInven::sm_Instance.Get()) {
        // The counts and prices read from NCostumeInven below are static values worked out for one
        // set at a time. This has to run first, or they would describe ownership or a set from
        // before.
        costumes->ReprocessSetProductPrice(set);
    }
    eng::GuiGrid* grid = m_UIGrid.Get();
    // Slots are reused: all are switched off here, then taken back one by one, and a new one is
    // made only when no inactive slot is left.
    NGuiBase::UnActiveChild(grid);
    m_NCostumeObjGuis.clear();
    for (const auto& product : m_CostumeProductdatas) {
        const std::shared_ptr<const NCostumeData> costume = CostumeOf(*product);
        if (!grid || !m_Prefab || !costume) {
            continue;
        }
        eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
        if (!object) {
            object = NGuiBase::AddChild(&grid->Owner(), *m_Prefab, false);
        }
        NCostumeObjGui* slot = object ? object->GetComponent<NCostumeObjGui>() : nullptr;
        if (!slot) {
            continue;
        }
        // Activating the slot also takes it out of the inactive ones. Without this the next round
        // would get the same object again and overwrite its costume.
        object->SetActive(true);
        slot->SetCostumeData(costume);
        slot->UpdateCostume();
        m_NCostumeObjGuis.emplace_back(slot);
    }
    if (grid) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
    }
    // The sale rows need a discount rate above 0 and at least two missing costumes. With four
    // costumes in a discounted set, owning two leaves 2 and shows the sale, while owning three
    // leaves 1 and hides it.
    const bool discounted = set->m_SerialSale > 0.0f && NCostumeInven::NotExistCostumeCnt() > 1;
    if (eng::SceneObject* sale = m_SaleObject.Get()) {
        sale->SetActive(discounted);
    }
    if (eng::SceneObject* none = m_NoneSaleObject.Get()) {
        none->SetActive(!discounted);
    }
    if (eng::GuiLabel* name = m_SetName.Get()) {
        name->SetText(set->GetProductNameNS());
    }
    SetPriceString(set->GetJewelPrice(false), m_lbPricePerUnitRuby);
    SetPriceString(set->GetDiamondPrice(false), m_lbPricePerUnitDia);
    SetMoney(m_lbCutPriceRuby.Get(), NCostumeInven::Sale_Price_Ruby());
    SetMoney(m_lbCutPriceDia.Get(), NCostumeInven::Sale_Price_Dia());
    if (eng::GuiLabel* percent = m_lbCutPercent.Get()) {
        // m_SerialSale is a fraction, so 0.2 becomes 20 in the text. It is written even while the
        // sale rows are hidden.
        percent->SetText(eng::TextFormat::Format(NUtil::Localize("Shop_DiscountPercent"), set->m_SerialSale * 100.0f));
    }
    // The deduction is negated to read as an amount taken off: 300 is shown as -300, while 0 stays
    // 0.
    SetPriceString(-NCostumeInven::Deduction_Price_Ruby(), m_lbExistDeductionPriceRuby);
    SetPriceString(-NCostumeInven::Deduction_Price_Dia(), m_lbExistDeductionPriceDia);
    SetPlain(m_lbFinalPriceRuby.Get(), NCostumeInven::Final_Price_Ruby());
    SetPlain(m_lbFinalPriceDia.Get(), NCostumeInven::Final_Price_Dia());
    if (eng::GuiButton* buy = m_BuyButton.Get()) {
        buy->SetIsEnabled(NCostumeInven::NotExistCostumeCnt() > 0);
    }
    // The large slot and the selection mark follow the redraw too: after the set's purchase the shown
    // costume reads owned, with no Buy of its own, and the rebuilt slots keep the selected one marked.
    if (NCostumeObjGui* large = m_SelectCostume.Get()) {
        large->UpdateCostume();
    }
    MarkSelected();
}

void NSceneCostumeSetRootGui::SetPriceString(int price, const std::vector<eng::Ref<eng::GuiLabel>>& lbs) {
    for (const auto& held : lbs) {
        if (eng::GuiLabel* label = held.Get()) {
            label->SetText(std::to_string(price));
        }
    }
}

// Selecting the current position again does nothing, which avoids rebuilding the preview hero. The
// position is stored before the range check: with three costumes, index 3 is remembered, but the
// large slot, preview and card keep what they showed.
void NSceneCostumeSetRootGui::SetSelectIndex(int index) {
    if (index == m_SelectCostumeIndex) {
        return;
    }
    m_SelectCostumeIndex = index;
    // A set without costume products (or a position past them) selects nothing: its first position had
    // been read from an empty list.
    if (index < 0 || index >= static_cast<int>(m_CostumeProductdatas.size())) {
        return;
    }
    const std::shared_ptr<const NCostumeData> costume =
        CostumeOf(*m_CostumeProductdatas[static_cast<std::size_t>(index)]);
    if (NCostumeObjGui* large = m_SelectCostume.Get()) {
        large->SetCostumeData(costume);
        large->UpdateCostume();
    }
    // The manager gets a plain pointer, which the local costume keeps valid for the length of the
    // call.
    if (NCostumeSetManager* manager = NCostumeSetManager::sm_Instance.Get()) {
        manager->SetCostumeData(costume.get());
    }
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        // The costume names its hero by card group: the card is the group's first row, as the purchase
        // dialog names the group (a group's number is no card index).
        NDataManager* data = NDataManager::sm_Instance.Get();
        // A null row is passed on when the costume or the data manager is missing, so the card is
        // set in every case and not skipped.
        card->SetCard_Data(costume && data ? data->FindGroupFirstCard(costume->m_CardGroup) : nullptr);
    }
    MarkSelected();
}

// Visits every slot, not just the new one, because the mark on the previously selected slot has to
// be taken off as well.
void NSceneCostumeSetRootGui::MarkSelected() {
    for (std::size_t i = 0; i < m_NCostumeObjGuis.size(); ++i) {
        if (NCostumeObjGui* slot = m_NCostumeObjGuis[i].Get()) {
            slot->SetSelect(static_cast<int>(i) == m_SelectCostumeIndex);
        }
    }
}

// Turns a touched slot's costume back into its position in the set by comparing costume indexes,
// and the first match wins. A costume outside the set leaves the selection unchanged.
void NSceneCostumeSetRootGui::SetSelectCostumData(const NCostumeData* data) {
    if (!data) {
        return;
    }
    for (std::size_t i = 0; i < m_CostumeProductdatas.size(); ++i) {
        if (m_CostumeProductdatas[i]->m_Costume == data->m_CostumeIndex) {
            SetSelectIndex(static_cast<int>(i));
            return;
        }
    }
}

void NSceneCostumeSetRootGui::OnClick_Purchase() {
    if (!m_CostumeSetProductData) {
        eng::Log::Error("OnClick_Purchase::m_ProductData is null.");
        return;
    }
    // Shows a localised message under the common notice title. It is shared by the branches that
    // refuse the purchase.
    const auto notify = [](const char* term) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(term), nullptr, "");
    };
    // A set that is nearly sold out is bought like one on normal sale. A state not listed here
    // does nothing and shows no message.
    switch (m_CostumeSetProductData->m_SellingState) {
        case NSellingState::Selling:
        case NSellingState::ApproachingSoldOut:
            // The buying limit is checked before the dialog opens, so a player who has reached it
            // sees the reason and no purchase dialog.
            if (NShopInven::Instance().IsBuyLimitReached(*m_CostumeSetProductData)) {
                notify("ERROR_SHOP_MAX_BUY_COUNT");
            } else if (NCostumeObjGui::sm_OpenPurchaseQuery) {
                NCostumeObjGui::sm_OpenPurchaseQuery(NCostumeObjGui::kSetPurchasePath,
                                                     std::make_shared<NProductInstance>(m_CostumeSetProductData));
            }
            break;
        case NSellingState::Ready:
            notify("Message_Shop_Ready");
            break;
        case NSellingState::SoldOut:
            notify("Message_Shop_SoldOut");
            break;
        default:
            break;
    }
}

void NSceneCostumeSetRootGui::OnClick_Back() {
    if (NCostumeSetManager* manager = NCostumeSetManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
