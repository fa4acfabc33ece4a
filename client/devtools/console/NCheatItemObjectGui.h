#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

struct NItemData;

// One row of the console's item browser: an item table row's icon, name and key.
class NCheatItemObjectGui : public eng::Component {
    ENG_CLASS(NCheatItemObjectGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NCheatItemObjectGui.prefab";

    eng::Ref<eng::GuiLabel> mTxItemName;
    eng::Ref<eng::GuiLabel> mTxItemKey;
    eng::Ref<eng::GuiSprite> mSpItemIcon;

    const std::shared_ptr<const NItemData>& ITEM_DATA() const { return mItemData; }
    // Setting the row redraws it.
    void SetITEM_DATA(std::shared_ptr<const NItemData> data);
    // Empty texts and no icon without a row.
    void UpdateItemData();

    static void RegisterTemplate();

private:
    std::shared_ptr<const NItemData> mItemData;
};

ENG_OPERATIONS(NCheatItemObjectGui)
