/*
 * Builds one toggle per package of the running PurchaseStep event and shows one package at a time.
 * The event record gives the last package bought, and the order of m_ProductList decides which one
 * follows it. Init loads that list and makes the toggles, then UpdateGui reads the record again
 * and opens the step after the last purchase. A toggle click only changes the step being viewed,
 * through UpdateStep, which writes m_Step. Buying acts on m_Step and is allowed only when it is
 * the next step in the chain.
 */
#include "client/social/events/pages/NEventChargeStep.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NEventChargeStep::Start() {
    Init();
    NShopInven::UpdatePolicyGui(m_TxPolicy.Get());
}

void NEventChargeStep::Init() {
    m_LastStep = 0;
    m_EventInfo = RunningEvent(NEventType::PurchaseStep);
    if (!m_EventInfo) {
        return;
    }
    m_StepToggleList.clear();
    eng::GuiGrid* grid = m_GridToggle.Get();
    if (grid && m_StepTogglePrefab) {
        // The event's number is the product group to look for. No result becomes an empty list, so
        // the index helpers below can work on it without a separate check.
        m_ProductList = NShopInven::FindProductListByNeedGroup(static_cast<int>(m_EventInfo->eventNum),
                                                               NShopPage::ShopPage_None)
                            .value_or(std::vector<std::shared_ptr<const NProductData>>{});
        for (std::size_t i = 0; i < m_ProductList.size(); ++i) {
            eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *m_StepTogglePrefab, false);
            if (!made) {
                continue;
            }
            made->SetName("StepToggle[" + std::to_string(i + 1) + "]");
            made->SetActive(true);
            if (auto* toggle = made->GetComponent<eng::GuiToggle>()) {
                toggle->onChange.clear();
                // The callback holds a Ref and looks the page up on each change, so a toggle that
                // outlives the page does nothing. The index is copied into it, because the loop
                // variable is gone by the time of a click.
                toggle->onChange.emplace_back(
                    [self = eng::Ref<NEventChargeStep>(this), index = static_cast<int>(i)] {
                        if (NEventChargeStep* page = self.Get()) {
                            page->OnClick_Step(index);
                        }
                    });
                m_StepToggleList.emplace_back(toggle);
            }
        }
        grid->Reposition();
    }
    UpdateGui();
}

void NEventChargeStep::UpdateGui() {
    // The record is looked up anew on each redraw, so a purchase that changed UserData1 moves the
    // page on.
    m_EventInfo = RunningEvent(NEventType::PurchaseStep);
    if (!m_EventInfo) {
        return;
    }
    m_LastStep = m_EventInfo->UserData1;
    // The step after the last purchase is shown. With nothing bought the lookup gives -1, so step
    // 0 opens; with the first package bought, step 1 opens. Once the last of four is bought the
    // sum is 4, which the clamp below brings back to page 3.
    int shown = GetStepToIndex(m_LastStep) + 1;
    if (shown >= static_cast<int>(m_StepPageList.size())) {
        shown = static_cast<int>(m_StepPageList.size()) - 1;
    }
    ShowStepPage(shown);
    for (std::size_t i = 0; i < m_StepToggleList.size(); ++i) {
        eng::GuiToggle* toggle = m_StepToggleList[i].Get();
        if (!toggle) {
            continue;
        }
        eng::SceneObject& object = toggle->Owner();
        if (eng::SceneObject* step = object.FindChild("txStep")) {
            if (auto* label = step->GetComponent<eng::GuiLabel>()) {
                label->SetText(eng::TextFormat::Format(NUtil::Localize("Event_ChargeStep_Step"), i + 1));
            }
        }
        // The line leads to the next toggle, so the last one hides it.
        if (eng::SceneObject* line = object.FindChild("spLine"); line && i + 1 == m_StepToggleList.size()) {
            line->SetActive(false);
        }
        toggle->Set(static_cast<int>(i) == shown);
    }
    UpdateStep(shown);
}

void NEventChargeStep::ShowStepPage(int index) {
    for (std::size_t i = 0; i < m_StepPageList.size(); ++i) {
        if (eng::SceneObject* page = m_StepPageList[i].Get()) {
            page->SetActive(static_cast<int>(i) == index);
        }
    }
}

void NEventChargeStep::UpdateStep(int stepIndex) {
    // The package in view is recorded first, since the lookup, the button, the price and a later
    // OnClick_Buy all work from m_Step. An index outside the list gives -1, for which FindProduct
    // returns nothing.
    m_Step = GetIndexToStep(stepIndex);
    for (const eng::Ref<eng::GuiLabel>& name : m_TxNameList) {
        if (eng::GuiLabel* label = name.Get()) {
            label->SetText(
                eng::TextFormat::Format(NUtil::Localize("Event_ChargeStep_PrimiumPackage"), stepIndex + 1));
        }
    }
    const std::shared_ptr<NProductInstance> product = FindProduct(m_Step);
    if (!product) {
        return;
    }
    if (eng::SceneObject* container = m_PrefabContainer.Get()) {
        // The former package's object is destroyed before the new one is made, so the container
        // holds one at a time. The reference is reset as well, which leaves it empty when there is
        // no manager or the product has no prefab path.
        if (eng::SceneObject* old = m_ObjProduct.Get()) {
            eng::World::Destroy(old);
        }
        m_ObjProduct.Reset();
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        const std::string& path = product->ProductData()->m_ProductPrefabPath;
        if (manager && !path.empty()) {
            m_ObjProduct = eng::Ref<eng::SceneObject>(
                manager->CreateGui(path, container, GameLoad::CachingType::Mortality_LoadStep));
        }
    }
    if (eng::GuiButton* buy = m_BtnBuy.Get()) {
        // With a chain of 101, 102, 103 and 101 bought last, only 102 enables the button. After
        // 103 the next step is -1, which no product reaching this line can equal, so the button
        // stays off.
        buy->SetIsEnabled(m_Step == GetNextStep(m_LastStep));
    }
    if (eng::GuiLabel* price = m_TxPrice.Get()) {
        price->SetText(NShopInven::Instance().GetCashPrice(m_Step));
    }
}

std::shared_ptr<NProductInstance> NEventChargeStep::FindProduct(int productIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> row =
        data && productIndex > 0 ? std::shared_ptr<const NProductData>(data->FindProductData(productIndex))
                                 : nullptr;
    // The row must be on sale and must carry the index that was asked for; a row with a different
    // index counts as not found.
    if (!row || row->m_SellingState != NSellingState::Selling || row->m_ProductIndex != productIndex) {
        return nullptr;
    }
    return std::make_shared<NProductInstance>(std::move(row));
}

int NEventChargeStep::GetStepToIndex(int step) const {
    for (std::size_t i = 0; i < m_ProductList.size(); ++i) {
        if (m_ProductList[i] && m_ProductList[i]->m_ProductIndex == step) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int NEventChargeStep::GetIndexToStep(int index) const {
    return index >= 0 && index < static_cast<int>(m_ProductList.size()) &&
                   m_ProductList[static_cast<std::size_t>(index)]
               ? m_ProductList[static_cast<std::size_t>(index)]->m_ProductIndex
               : -1;
}

// For the chain 101, 102, 103: 0 gives 101, 101 gives 102 and 103 gives -1. A nonzero step that is
// not in the list also gives -1, so an unknown last purchase opens no package for sale.
int NEventChargeStep::GetNextStep(int step) const {
    const int index = GetStepToIndex(step);
    if (index >= 0 && index + 1 < static_cast<int>(m_ProductList.size())) {
        return GetIndexToStep(index + 1);
    }
    return step == 0 && !m_ProductList.empty() ? GetIndexToStep(0) : -1;
}

void NEventChargeStep::OnClick_Step(int index) {
    if (index < 0 || index >= static_cast<int>(m_StepToggleList.size())) {
        return;
    }
    eng::GuiToggle* toggle = m_StepToggleList[static_cast<std::size_t>(index)].Get();
    // A change that switches a toggle off ends here; only the toggle now on may choose the page.
    if (!toggle || !toggle->Value()) {
        return;
    }
    ShowStepPage(index);
    UpdateStep(index);
}

void NEventChargeStep::OnClick_Buy() {
    const std::shared_ptr<NProductInstance> product = FindProduct(m_Step);
    // The conditions are tested again at the click rather than left to the button's state. The
    // product test matters on its own: with no valid step in view m_Step is -1, which would equal
    // the -1 that GetNextStep returns at the end of the chain.
    if (!product || m_Step != GetNextStep(m_LastStep)) {
        return;
    }
    // A guest gets the message box for this package instead, and the purchase request below is not
    // sent from here.
    if (NUserInstance::IsGuestLogin()) {
        NMessageBoxGuestCash::OpenMessagGuestCash(m_Step);
        return;
    }
    // The store road takes over; its purchase reply brings the event's record, and the window's redraw
    // moves this page to the next step.
    NInAppBillingManager::RequestPurchase(m_Step);
}

void NEventChargeStep::OnClick_Policy() {
    NWebPage::OpenWebPagePolicy();
}

namespace {

constexpr const char* kStepTogglePath = "Resources/gui/event/NEventChargeStepToggle";

}  // namespace

// The toggle has a template of its own, which the page's builder finds by path. If it is not
// registered when a page is built, m_StepTogglePrefab stays empty and Init makes no toggles and
// loads no products. The child names "txStep" and "spLine" must match those UpdateGui searches
// for.
void NEventChargeStep::RegisterTemplates() {
    NObjectTemplate::Register(kStepTogglePath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(120, 50);
        root.AddComponent<eng::GuiToggle>()->SetGroup(34);
        NMessageBoxSlots::AddLabelAt(root, "txStep", 0.0f, 0.0f, 100);
        NMessageBoxSlots::AddChild(root, "spLine", 70.0f, 0.0f)->AddComponent<eng::GuiSprite>();
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventChargeStep>();
        eng::SceneObject* grid = NMessageBoxSlots::AddChild(root, "GridToggle", -300.0f, 220.0f);
        auto* layout = grid->AddComponent<eng::GuiGrid>();
        layout->SetArrangement(eng::GuiGrid::Arrangement::Horizontal);
        page->m_GridToggle = eng::Ref<eng::GuiGrid>(layout);
        page->m_StepTogglePrefab = NObjectTemplate::Find(kStepTogglePath);
        for (int i = 0; i < kStepPages; ++i) {
            eng::SceneObject* step =
                NMessageBoxSlots::AddChild(root, "StepPage[" + std::to_string(i + 1) + "]", 0.0f, 0.0f);
            // One page and one name label are added per pass, so both lists keep step order;
            // ShowStepPage relies on the position in the first.
            page->m_StepPageList.emplace_back(step);
            page->m_TxNameList.emplace_back(NMessageBoxSlots::AddLabel(*step, "TxName", 150.0f));
        }
        page->m_PrefabContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Product", 0.0f, 0.0f));
        page->m_TxPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPrice", -150.0f));
        page->m_BtnBuy = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Buy", 0.0f, -200.0f, page, "OnClick_Buy", "Label_Buy"));
        eng::GuiButton* policy = NMessageBoxSlots::AddButton(root, "Btn_Policy", 0.0f, -250.0f, page,
                                                             "OnClick_Policy", "Label_Policy");
        // The label is the one made with the button, found again by name so that Start can pass it
        // to UpdatePolicyGui.
        page->m_TxPolicy =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(policy->Owner(), "Label_Policy"));
    });
}
