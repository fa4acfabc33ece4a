#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The death temple result's reward list: the items and wealth of the store's last rewards.
class NSurvivalRewardGui : public NAddScrollViewItem {
    ENG_CLASS(NSurvivalRewardGui, NAddScrollViewItem)
public:
    std::optional<NObjectTemplate> m_prefabItem;
    // Heroes get no entry: the answer applied them already.
    std::optional<NObjectTemplate> m_prefabCard;

    // Adds an entry per shown reward of the store's list (the list is not emptied first).
    void UpdateRewardData();
};

ENG_OPERATIONS(NSurvivalRewardGui)
