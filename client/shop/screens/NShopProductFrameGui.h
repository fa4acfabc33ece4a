#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The shop screen's list frame: the product slots in its grid, scrolled by its scroll view; it starts at the
// top of its list.
class NShopProductFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NShopProductFrameGui, NAddScrollViewItem)
public:
    void Start() override;
};

ENG_OPERATIONS(NShopProductFrameGui)
