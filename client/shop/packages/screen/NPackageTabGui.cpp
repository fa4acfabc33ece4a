/*
 * Fills one tab of the package shop's column and builds the template it is cloned from. SetData
 * stores the product, writes its name and ends in UpdateGui, which the screen also calls later on
 * its own, so the mark can change without the name being written again.
 */
#include "client/shop/packages/screen/NPackageTabGui.h"

#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

void NPackageTabGui::SetData(std::shared_ptr<const NProductData> productData) {
    m_ProductData = std::move(productData);
    if (eng::GuiLabel* name = m_TxName.Get(); name && m_ProductData) {
        name->SetText(m_ProductData->GetProductNameNS());
    }
    // Cleared first because UpdateGui leaves the mark untouched when there is no product; a null
    // product would otherwise keep the mark of the one before it.
    SetNewMark(false);
    UpdateGui();
}

void NPackageTabGui::SetNewMark(bool active) {
    if (eng::SceneObject* mark = m_ObjNewMark.Get()) {
        mark->SetActive(active);
    }
}

void NPackageTabGui::UpdateGui() {
    // Safe to reach before SetData: a tab without a product keeps its mark as it stands.
    if (m_ProductData) {
        SetNewMark(NShopPackageInven::IsNotifyArchivePackage(*m_ProductData));
    }
}

void NPackageTabGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* tab = root.AddComponent<NPackageTabGui>();
        auto* box = root.AddComponent<eng::GuiSprite>();
        box->SetDimensions(220, 70);
        box->SetCollider(true);
        auto* toggle = root.AddComponent<eng::GuiToggle>();
        // One group: switching a tab on switches the others off.
        toggle->SetGroup(84);
        tab->m_Toggle = eng::Ref<eng::GuiToggle>(toggle);
        tab->m_TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, 0.0f, 200));
        eng::SceneObject* mark = NMessageBoxSlots::AddChild(root, "ObjNewMark", 90.0f, 25.0f);
        mark->AddComponent<eng::GuiSprite>()->SetSpriteName("new");
        tab->m_ObjNewMark = eng::Ref<eng::SceneObject>(mark);
    });
}
