#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetRewardData.h"

#include <memory>
#include <optional>

struct NItemData;

// The raid result panel's list of the items the last raid clear paid. The list is taken from the raid store
// and emptied there, so that the same rewards are never shown twice.
class NRaidResultRewardGui : public NAddScrollViewItem {
    ENG_CLASS(NRaidResultRewardGui, NAddScrollViewItem)
public:
    std::optional<NObjectTemplate> m_prefabItem;

    void UpdateRewardData();
    // The item row a reward is shown as: the currency's item type for a currency repository, else the
    // item row of its index; null when the table has none.
    static std::shared_ptr<const NItemData> ShownItem(const NetRewardData& reward);
};

ENG_OPERATIONS(NRaidResultRewardGui)
