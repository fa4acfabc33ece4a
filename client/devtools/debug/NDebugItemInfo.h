#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

struct NItemData;

// One row of the item check list: an item row's key, atlas, icon, name and grade.
class NDebugItemInfo : public eng::Component {
    ENG_CLASS(NDebugItemInfo, eng::Component)
public:
    std::shared_ptr<const NItemData> m_ItemData;
    eng::Ref<eng::GuiSprite> m_Icon;
    eng::Ref<eng::GuiLabel> m_txIndex;
    eng::Ref<eng::GuiLabel> m_txAtalsIndex;
    eng::Ref<eng::GuiLabel> m_txNameNs;
    eng::Ref<eng::GuiLabel> m_txGrade;

    void SetData(std::shared_ptr<const NItemData> data);
    void UpdateGui();
};

ENG_OPERATIONS(NDebugItemInfo)
