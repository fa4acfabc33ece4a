#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

class NUpdateItemInfo;
struct NItemData;

// One search result: an item row; its click searches the market for that item.
class NItemTradeSearchItemObjectGui : public eng::Component {
    ENG_CLASS(NItemTradeSearchItemObjectGui, eng::Component)
public:
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    std::shared_ptr<const NItemData> m_ItemData;

    void SetItemData(std::shared_ptr<const NItemData> itemData);
    void OnClick_ItemSearch();
};

ENG_OPERATIONS(NItemTradeSearchItemObjectGui, ENG_OP(OnClick_ItemSearch))
