#pragma once

#include "client/gui/NManagerBase.h"

// The item scene's manager: records its stage on entry; leaving the scene clears every new mark, the player
// has seen the items.
class NItemManager : public NManagerBase {
    ENG_CLASS(NItemManager, NManagerBase)
public:
    static inline eng::Ref<NItemManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneItem";
    static constexpr const char* kRootGuiPath = "bundle/gui/item/NSceneItemRootGui.prefab";
    static constexpr const char* kSellPanelPath = "bundle/gui/item/NItemSellInfoGui.prefab";
    // One hero's equipment panel on its own, for the charm lesson (the equipment view holds one per slot).
    static constexpr const char* kHeroEquipPanelPath = "bundle/gui/item/NItemInvenHeroPanel.prefab";

    // The scene with its root screen, the grid's slot, the hero equipment panels, the sale and
    // decomposition panels and the item dialog the slots open (NItemScene.cpp).
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeToItemCombine();
    // Opens the item enhancement of the item the session's try guid names.
    void ChangeToItemEnhance();
    void ChangeToRune();
    void ChangeToDevilCrystal();
    void ChangeToDevilCrystalEnhance();
    // A hero card tap: the hero screen on the selected hero.
    void ChangeToDetail();
    // Back to the stage the scene was entered from.
    void ChangeToLobby();
};

ENG_OPERATIONS(NItemManager, ENG_OP(ChangeToItemCombine), ENG_OP(ChangeToItemEnhance), ENG_OP(ChangeToRune),
               ENG_OP(ChangeToDevilCrystal), ENG_OP(ChangeToDevilCrystalEnhance), ENG_OP(ChangeToDetail),
               ENG_OP(ChangeToLobby))
