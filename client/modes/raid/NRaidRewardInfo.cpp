/*
 * Fills one reward entry from an item, setting the icon's atlas and sprite and a label of the form
 * "name x 50".
 */
#include "client/modes/raid/NRaidRewardInfo.h"

#include "client/data/NItemData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NRaidRewardInfo::InitInfo(const std::shared_ptr<const NItemData>& item, int nCount) {
    // Without an item the entry keeps what it showed before; a missing icon or label is skipped on
    // its own.
    if (!item) {
        return;
    }
    if (eng::GuiSprite* icon = m_icon.Get()) {
        const std::shared_ptr<const NObjectTemplate> atlas = item->GetItemAtlas();
        icon->SetAtlasName(atlas ? atlas->path : std::string());
        icon->SetSpriteName(item->GetItemSpriteName());
    }
    if (eng::GuiLabel* value = m_itemValue.Get()) {
        value->SetText(item->GetItemNameNS() + " x " + std::to_string(nCount));
    }
}
