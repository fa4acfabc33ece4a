/*
 * Fills one list row from an item row: SetData stores a shared pointer to the data, and UpdateGui
 * copies its fields to whichever labels and icon are linked. Without data the widgets stay as they
 * are.
 */
#include "client/devtools/debug/NDebugItemInfo.h"

#include "client/data/NItemData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NDebugItemInfo::SetData(std::shared_ptr<const NItemData> data) {
    m_ItemData = std::move(data);
    UpdateGui();
}

void NDebugItemInfo::UpdateGui() {
    if (!m_ItemData) {
        return;
    }
    const NItemData& row = *m_ItemData;
    if (eng::GuiLabel* label = m_txIndex.Get()) {
        label->SetText(std::to_string(row.m_ItemIndex));
    }
    if (eng::GuiLabel* label = m_txAtalsIndex.Get()) {
        label->SetText(row.m_IconAtlasPath.value_or(std::string()));
    }
    if (eng::GuiSprite* icon = m_Icon.Get()) {
        // Without a resolved atlas the icon gets an empty atlas name, while the label above still
        // shows the path from the table.
        icon->SetAtlasName(row.GetItemAtlas() ? row.m_IconAtlasPath.value_or(std::string()) : std::string());
        icon->SetSpriteName(row.GetItemSpriteName());
    }
    if (eng::GuiLabel* label = m_txNameNs.Get()) {
        label->SetText(row.GetItemNameNS());
    }
    if (eng::GuiLabel* label = m_txGrade.Get()) {
        label->SetText(row.GetItemGradeNS());
    }
}
