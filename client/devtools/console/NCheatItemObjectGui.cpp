/*
 * Draws one item in a browser row: SetITEM_DATA stores the item and UpdateItemData rewrites the
 * name, key and icon from it. RegisterTemplate builds the row's objects and fills in the
 * references that the drawing uses.
 */
#include "client/devtools/console/NCheatItemObjectGui.h"

#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NCheatItemObjectGui::SetITEM_DATA(std::shared_ptr<const NItemData> data) {
    mItemData = std::move(data);
    UpdateItemData();
}

void NCheatItemObjectGui::UpdateItemData() {
    // These start empty and are written out with or without an item, so a reused row cannot keep
    // the name or icon of its last one.
    std::string name;
    std::string key;
    std::string atlasName;
    std::string spriteName;
    if (mItemData) {
        name = mItemData->GetItemNameNS();
        key = std::to_string(mItemData->m_ItemIndex);
        // The icon's atlas only when its template loads: a missing atlas leaves the sprite without one.
        if (mItemData->GetItemAtlas()) {
            atlasName = mItemData->m_IconAtlasPath.value_or(std::string());
        }
        spriteName = mItemData->m_IconSpriteName;
    }
    // Each widget is checked by itself, so a row that lacks one still draws the others.
    if (eng::GuiLabel* label = mTxItemName.Get()) {
        label->SetText(name);
    }
    if (eng::GuiLabel* label = mTxItemKey.Get()) {
        label->SetText(key);
    }
    if (eng::GuiSprite* icon = mSpItemIcon.Get()) {
        icon->SetAtlasName(atlasName);
        icon->SetSpriteName(spriteName);
    }
}

void NCheatItemObjectGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NCheatItemObjectGui>();
        auto* area = root.AddComponent<eng::GuiSprite>();
        // The root's sprite gives the row its size and collider. The drag component added below
        // has no scroll view yet; the browser sets it when it creates a row.
        area->SetDimensions(560, 56);
        area->SetCollider(true);
        root.AddComponent<eng::GuiDragScrollView>();
        eng::SceneObject* icon = NMessageBoxSlots::AddChild(root, "SpItemIcon", -240.0f, 0.0f);
        auto* sprite = icon->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(48, 48);
        row->mSpItemIcon = eng::Ref<eng::GuiSprite>(sprite);
        row->mTxItemName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxItemName", -40.0f, 0.0f, 300));
        row->mTxItemKey =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxItemKey", 200.0f, 0.0f, 120));
    });
}
