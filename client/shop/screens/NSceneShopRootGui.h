#pragma once

#include "client/data/NShopPage.h"
#include "client/gui/NGuiBase.h"

// The shop scene's root screen while the shop is shown.
class NSceneShopRootGui : public NGuiBase {
    ENG_CLASS(NSceneShopRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneShopRootGui> sm_Instance;

    // The page whose tab the screen shows.
    NShopPage m_ShopPage = NShopPage::ShopPage_None;

    void Awake() override;
    void OnDestroy() override;

    // Shows the tab of the shop's page to try.
    void UpdateTabPage();
    // Pushes the item table dialog on the current manager.
    void OnClick_ShowItemTable();
    static constexpr const char* kItemTablePath = "bundle/gui/etc/NPanelItemTableDlg.prefab";
};

ENG_OPERATIONS(NSceneShopRootGui, ENG_OP(UpdateTabPage), ENG_OP(OnClick_ShowItemTable))
