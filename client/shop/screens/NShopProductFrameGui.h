#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The shop screen's list frame: the product slots in its grid, scrolled by its scroll view; it starts at the
// top of its list.
class NShopProductFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NShopProductFrameGui, NAddScrollViewItem)
public:
    void Start() override;

    // A product list on the object: the grid of product tiles, one a row, clipped and scrolled vertically.
    static NShopProductFrameGui* AddTo(eng::SceneObject& list);
};

ENG_OPERATIONS(NShopProductFrameGui)
