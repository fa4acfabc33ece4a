#include "client/shop/screens/NShopProductFrameGui.h"

void NShopProductFrameGui::Start() {
    NAddScrollViewItem::Start();
    ResetPosition();
}
