#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <cstdint>
#include <memory>

class NItemInstance;
class NItemTradeListGui;
class NMyTradeInfoGui;
class NUpdateItemInfo;

// The trade scene's root screen: the market tab (0) and the own-listings tab (1), and the callbacks by which
// the trade replies and the trade dialogs redraw its panels.
class NSceneItemTradeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemTradeRootGui, NSceneRootGuiBase)
public:
    static constexpr int kMarketPage = 0;
    static constexpr int kMyItemPage = 1;
    static constexpr const char* kPath = "bundle/gui/itemtrade/NSceneItemTradeRootGui.prefab";
    static inline eng::Ref<NSceneItemTradeRootGui> sm_Instance;

    eng::Ref<NItemTradeListGui> m_ItemTradeList;
    eng::Ref<NMyTradeInfoGui> m_MyTradeInfo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetTabPage() const { return m_TabPage; }
    void SetTabPage(int page) { m_TabPage = page; }
    void UpdateSceneItemTradeRootGui();
    void OnChangeToggle_TradePage(int tradePage);
    void OnClick_MarketPage() { OnChangeToggle_TradePage(kMarketPage); }
    void OnClick_MyItemPage() { OnChangeToggle_TradePage(kMyItemPage); }
    void OnClick_ChangePreStage();

    void UpdateItemProductListGuiBySession();
    void UpdateMyTradeInfo();
    // The slot's item becomes the one to list; a slot without an item changes nothing.
    void SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo);
    const std::shared_ptr<NItemInstance>& SelectMyItem() const { return m_SelectMyItem; }
    void ResetSelectMyItemTradeInfo();
    void UpdateMyItemTradeInvenGuiBySession();
    // Searches the market for one item and closes the search results.
    void SendPacket_TradeSearchItemList(std::uint32_t itemIndex);

private:
    int m_TabPage = kMarketPage;
    std::shared_ptr<NItemInstance> m_SelectMyItem;
};

ENG_OPERATIONS(NSceneItemTradeRootGui, ENG_OP(UpdateSceneItemTradeRootGui), ENG_OP(OnClick_MarketPage),
               ENG_OP(OnClick_MyItemPage), ENG_OP(OnClick_ChangePreStage))
