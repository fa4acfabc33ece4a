/*
 * Draws one costume slot with its picture, name, buffs, prices and sale state, and answers its
 * taps. m_CostumeData steers it: a slot without one stands for the hero's own look, with id 0.
 * UpdateCostume draws from that row, so the row must be set first, while UpdateByCardData clears
 * it. A tap goes to the costume list, which calls SetSelect on its slots, and the selected one has
 * the manager preview its look. A second template uses the same class but sends its tap to the
 * costume set screen.
 */
#include "client/items/costumes/NCostumeObjGui.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/costumes/NCostumeListGui.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

// Draws the own look, which cannot be bought: the buff lines are emptied and the button and state
// label hidden. Without card data the picture stays as it was, but the rest is still set.
void NCostumeObjGui::UpdateByCardData(const NCardData* cardData) {
    m_CostumeData.reset();
    if (eng::GuiSprite* picture = m_SpCardPic.Get(); picture && cardData) {
        picture->SetSpriteName(cardData->GetCardSpriteName(false));
    }
    if (eng::GuiLabel* name = m_TxCostumeName.Get()) {
        name->SetText(NUtil::Localize("COSTUME_Current"));
    }
    for (const auto& line : m_TxBuffList) {
        if (eng::GuiLabel* label = line.Get()) {
            label->SetText("");
        }
    }
    if (eng::SceneObject* buy = m_btnBuy.Get()) {
        buy->SetActive(false);
    }
    if (eng::GuiLabel* state = m_lbState.Get()) {
        state->Owner().SetActive(false);
    }
}

void NCostumeObjGui::UpdateCostume() {
    // A slot of the own look returns here and keeps what UpdateByCardData drew.
    if (!m_CostumeData) {
        return;
    }
    if (eng::GuiSprite* picture = m_SpCardPic.Get()) {
        picture->SetSpriteName(m_CostumeData->GetSpriteName());
    }
    if (eng::GuiLabel* name = m_TxCostumeName.Get()) {
        name->SetText(NUtil::Localize(m_CostumeData->m_CostumeName));
    }
    // A costume with more buffs than the slot has lines shows the first ones.
    const auto buffs = m_CostumeData->BuffList();
    // The smaller count bounds both lists: three buffs on two lines give 2, one buff gives 1.
    const std::size_t shown = std::min(buffs.size(), m_TxBuffList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (eng::GuiLabel* label = m_TxBuffList[i].Get()) {
            // A null buff keeps its line but shows empty text, so the buffs after it do not move
            // up.
            label->SetText(buffs[i] ? buffs[i]->GetBuffTypeDesc(0, 0, 0, 1) : std::string());
        }
    }
    const NCostumeInven* store = NCostumeInven::sm_Instance.Get();
    // Without a costume inventory the costume counts as not owned.
    const bool owned = store && store->ExistCostume(m_CostumeData.get());
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NProductData> product =
        data ? std::shared_ptr<const NProductData>(data->FindProductData(m_CostumeData->m_ProductId))
             : nullptr;
    const NSellingState sale = NShopInven::Instance().GetBuyProductState(product.get());
    // A costume close to selling out can still be bought, so two states count as on sale.
    const bool onSale = sale == NSellingState::Selling || sale == NSellingState::ApproachingSoldOut;
    if (eng::SceneObject* buy = m_btnBuy.Get()) {
        // The button's condition is the exact opposite of the state label's below, so one of the
        // two is shown and the other hidden. An owned costume still on sale hides the button and
        // shows the label.
        buy->SetActive(!owned && onSale);
    }
    if (eng::GuiLabel* ruby = m_PriceRuby.Get()) {
        // A costume without a product shows a price of 0.
        ruby->SetText(NUtil::GetMoneyString(std::to_string(product ? product->GetJewelPrice(false) : 0)));
    }
    if (eng::GuiLabel* dia = m_PriceDia.Get()) {
        dia->SetText(NUtil::GetMoneyString(std::to_string(product ? product->GetDiamondPrice(false) : 0)));
    }
    if (eng::GuiLabel* state = m_lbState.Get()) {
        state->Owner().SetActive(owned || !onSale);
        std::string text;
        // Ownership is tested first, so an owned costume reads as purchased even when it is sold
        // out. One that is on sale and not owned gets an empty text, on a label that was just
        // hidden.
        if (owned) {
            text = NUtil::Localize("Label_Purchase_Complete");
        } else if (sale == NSellingState::None || sale == NSellingState::SoldOut) {
            text = NUtil::Localize("Label_Shop_SoldOut");
        } else if (sale == NSellingState::Ready) {
            text = NUtil::Localize("Label_Shop_Ready");
        }
        state->SetText(text);
    }
}

void NCostumeObjGui::OnClick_Buy() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NProductData> product =
        data && m_CostumeData ? std::shared_ptr<const NProductData>(data->FindProductData(m_CostumeData->m_ProductId))
                              : nullptr;
    // A slot of the own look ends here as well, since it has no product to look up.
    if (!product) {
        eng::Log::Error("OnClick_Buy::costum_product is null.");
        return;
    }
    // The shop is asked again at the tap, because the button shows the state of the last
    // UpdateCostume. An empty message means there is no objection; any other text is shown and
    // ends the purchase.
    if (const std::string message = NShopInven::Instance().GetBuyProductErrorMessage(product.get());
        !message.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
        return;
    }
    // The slot does not open the purchase query itself but calls this hook with a new product
    // instance; while no hook is set, the tap does nothing.
    if (sm_OpenPurchaseQuery) {
        sm_OpenPurchaseQuery(kPurchasePath, std::make_shared<NProductInstance>(product));
    }
}

// The active state of the mark is the selection itself; IsSelected reads it back and no other flag
// is kept.
void NCostumeObjGui::SetSelect(bool select) {
    if (eng::GuiSprite* mark = m_SpSelect.Get()) {
        mark->Owner().SetActive(select);
    }
    // Only selecting starts a preview. When the list goes through all slots, those being
    // unselected do not rebuild the model.
    if (NCostumeManager* manager = NCostumeManager::sm_Instance.Get(); select && manager) {
        manager->PreviewCostume(m_CostumeData ? static_cast<std::uint32_t>(m_CostumeData->m_CostumeIndex) : 0);
    }
}

bool NCostumeObjGui::IsSelected() const {
    const eng::GuiSprite* mark = m_SpSelect.Get();
    // A slot without a mark sprite never counts as selected.
    return mark && mark->Owner().ActiveSelf();
}

void NCostumeObjGui::OnClick_Select() {
    const NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get();
    if (NCostumeListGui* list = root ? root->m_CostumeListGui.Get() : nullptr) {
        // The tap goes through the list and not straight to SetSelect, so the slot selected before
        // loses its mark.
        list->SelectCostume(m_CostumeData ? static_cast<std::uint32_t>(m_CostumeData->m_CostumeIndex) : 0);
    }
}

void NCostumeObjGui::OnClick_SelectSet() {
    if (NSceneCostumeSetRootGui* set = NSceneCostumeSetRootGui::sm_Instance.Get()) {
        // The set screen gets a plain pointer, null for a slot without a costume; it does not keep
        // the row alive by itself.
        set->SetSelectCostumData(m_CostumeData.get());
    }
}

void NCostumeObjGui::RegisterTemplate() {
    // Both templates share this builder and differ only in the method a tap calls, given by name,
    // so renaming either method means changing its string below.
    const auto build = [](eng::SceneObject& root, const char* select) {
        auto* slot = root.AddComponent<NCostumeObjGui>();
        slot->m_SpCardPic = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Picture", &root)->AddComponent<eng::GuiSprite>());
        slot->m_TxCostumeName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Name", 60.0f));
        // The number of labels made here limits how many buffs UpdateCostume can show; they stand
        // at heights 0 and -20.
        for (int i = 0; i < 2; ++i) {
            slot->m_TxBuffList.emplace_back(NMessageBoxSlots::AddLabel(root, i == 0 ? "Buff_0" : "Buff_1",
                                                                       -20.0f * static_cast<float>(i)));
        }
        slot->m_SpSelect = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Select", &root)->AddComponent<eng::GuiSprite>());
        // Hidden from the start, so a new slot does not read as selected.
        slot->m_SpSelect->Owner().SetActive(false);
        auto* touch = root.AddComponent<eng::GuiSprite>();
        touch->SetDimensions(200, 120);
        touch->SetCollider(true);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, select);
        slot->m_lbState = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "State", -60.0f));
        eng::SceneObject* buy = eng::SceneObject::Create("Buy", &root);
        slot->m_btnBuy = eng::Ref<eng::SceneObject>(buy);
        // The prices are children of the button object, so they disappear with it when the costume
        // cannot be bought.
        slot->m_PriceRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*buy, "Ruby", 0.0f));
        slot->m_PriceDia = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*buy, "Diamond", -20.0f));
        buy->SetLocalPosition({60.0f, -40.0f, 0.0f});
        auto* buyTouch = buy->AddComponent<eng::GuiSprite>();
        buyTouch->SetDimensions(80, 40);
        // Measured from the centres, the buy area spans 20 to 100 across and -60 to -20 down,
        // wholly inside the slot's own 200 by 120. The depth raises it above that area, so a tap
        // there buys and does not select.
        buyTouch->SetDepth(1);
        buyTouch->SetCollider(true);
        buy->AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_Buy");
    };
    // The builder is captured by value because the registered functions outlive this call.
    NObjectTemplate::Register(kPath, "UI", [build](eng::SceneObject& root) { build(root, "OnClick_Select"); });
    NObjectTemplate::Register(kSetSlotPath, "UI", [build](eng::SceneObject& root) { build(root, "OnClick_SelectSet"); });
}
