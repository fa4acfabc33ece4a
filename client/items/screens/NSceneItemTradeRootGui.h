#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;

// The item trade market's main screen: its page (1 the player's own items) and the own item picked to list.
class NSceneItemTradeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemTradeRootGui, NSceneRootGuiBase)
public:
    static constexpr int kMyItemPage = 1;
    static inline eng::Ref<NSceneItemTradeRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    int GetTabPage() const { return m_TabPage; }
    void SetTabPage(int page) { m_TabPage = page; }
    // The slot's item becomes the one to list; a slot without an item changes nothing.
    void SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo);
    const std::shared_ptr<NItemInstance>& SelectMyItem() const { return m_SelectMyItem; }

private:
    int m_TabPage = 0;
    std::shared_ptr<NItemInstance> m_SelectMyItem;
};

ENG_OPERATIONS(NSceneItemTradeRootGui)
