/*
 * Shows an inventory grid beside a hero, limited to what EquipFilter lets through and without
 * enhancement materials. RegisterTemplate builds and wires the grid, Start sets its filters once,
 * and UpdateGui redraws it on demand. Without a wired grid, both methods do nothing beyond the
 * base call.
 */
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"

#include "client/data/NItemType.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

void NHeroDetailItemFrameGui::Start() {
    NGuiBase::Start();
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        // The excluded type is set before the filter, so it is already in place when the filter is
        // applied.
        grid->SetExceptItemType(NItemType::MaterialEnhance);
        grid->SetFilter(EquipFilter, false);
    }
}

void NHeroDetailItemFrameGui::UpdateGui() {
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        grid->UpdateItemInven();
    }
}

void NHeroDetailItemFrameGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* frame = root.AddComponent<NHeroDetailItemFrameGui>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(440, 600);
        eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "ItemInven", 0.0f, 0.0f);
        frame->m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(NPanelItemInvenGui::AddTemplateParts(*object));
    });
}
