/*
 * Fills a confirmation widget with a product's name and display model as soon as the product is
 * set. When the product or its data row is null, whatever was shown before stays.
 */
#include "client/shop/screens/NProductConfirmGui.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NProductInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NProductConfirmGui::SetProdectInst(std::shared_ptr<NProductInstance> productInst) {
    m_ProdectInst = std::move(productInst);
    UpdateGui();
}

void NProductConfirmGui::UpdateGui() {
    const NProductData* row = m_ProdectInst ? m_ProdectInst->ProductData().get() : nullptr;
    if (!row) {
        return;
    }
    if (eng::GuiLabel* name = m_txItemName.Get()) {
        name->SetText(row->GetProductNameNS());
    }
    eng::SceneObject* container = m_PrefabContainer.Get();
    // The container stays empty while there is no manager or the product has no prefab path, so a
    // later call tries again to make the model.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The model of the first product set stays: the container is filled once.
    if (container && container->ChildCount() == 0 && manager && !row->m_ProductPrefabPath.empty()) {
        manager->CreateGui(row->m_ProductPrefabPath, container, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NProductConfirmGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* widget = root.AddComponent<NProductConfirmGui>();
        widget->m_txItemName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxItemName", 0.0f, 60.0f, 240));
        widget->m_txGiveCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGiveCount", 0.0f, -60.0f, 240));
        // Nothing else may be put under this object: UpdateGui takes an empty container as the
        // sign that no model was made yet.
        widget->m_PrefabContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "PrefabContainer", 0.0f, 0.0f));
    });
}
