#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <cstdint>

// The costume screen's list: the hero's own look first, then every costume of the hero's group, owned or
// not, with the look the shown hero has selected.
class NCostumeListGui : public NAddScrollViewItem {
    ENG_CLASS(NCostumeListGui, NAddScrollViewItem)
public:
    void UpdateGui(int cardGroup);
    // Selects the slot of that costume (0: the own look) and unselects the others.
    void SelectCostume(std::uint32_t costumeId);
    // The costume of the selected slot; 0 for the own look or when none is selected.
    std::uint32_t SelectedCostume() const;
};

ENG_OPERATIONS(NCostumeListGui)
