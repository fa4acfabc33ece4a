#pragma once

#include "client/base/NSceneStage.h"
#include "client/gui/NGuiBase.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"

// The grow-stronger advice the result buttons open after a battle: shortcuts from the battle to the growth
// screens, returning to the mode's own screen afterwards, and the picture pages.
class NPanelGrowStrongGui : public NGuiBase {
    ENG_CLASS(NPanelGrowStrongGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/growstrong/NPanelGrowStrongGuiPrefab.prefab";

    // Its template, under kPath.
    static void RegisterTemplate();

    void OnClick_Hero() { GoFromBattle(NSceneStage::SceneStage_Hero, false); }
    void OnClick_ItemInven() { GoFromBattle(NSceneStage::SceneStage_Item, false); }
    void OnClick_ItemCombine() { GoFromBattle(NSceneStage::SceneStage_ItemMake, false); }
    // The summon shop's page to open is the summon screen's, which is not in this client yet.
    void OnClick_GoSummonShop() { GoSummonShop(NSceneSummonShopRootGui::NSalePage::HighHero); }
    void OnClick_GoSummonShop_Potential() { GoSummonShop(NSceneSummonShopRootGui::NSalePage::Potential); }
    void OnClick_GoSummonShop_Charm() { GoSummonShop(NSceneSummonShopRootGui::NSalePage::Charm); }
    // The summon shop, opened on that sale page.
    void GoSummonShop(NSceneSummonShopRootGui::NSalePage page);
    void OnClick_Adventure();
    void OnClick_OpenImgPanel(int index);

private:
    // Nothing outside a battle; else the battle's manager changes scene, and going back from the target
    // returns to the mode's own screen (the lobby for the adventure map).
    void GoFromBattle(NSceneStage target, bool backToLobby);
};

ENG_OPERATIONS(NPanelGrowStrongGui, ENG_OP(OnClick_Hero), ENG_OP(OnClick_ItemInven),
               ENG_OP(OnClick_ItemCombine), ENG_OP(OnClick_GoSummonShop),
               ENG_OP(OnClick_GoSummonShop_Potential), ENG_OP(OnClick_GoSummonShop_Charm),
               ENG_OP(OnClick_Adventure))
