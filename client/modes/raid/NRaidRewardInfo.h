#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

struct NItemData;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One reward entry of the raid reward table: the currency's icon, name and amount.
class NRaidRewardInfo : public eng::Component {
    ENG_CLASS(NRaidRewardInfo, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_icon;
    eng::Ref<eng::GuiLabel> m_itemValue;

    void InitInfo(const std::shared_ptr<const NItemData>& item, int nCount);
};

ENG_OPERATIONS(NRaidRewardInfo)
