// The rune scene as the sample bundle lists it: the manager (no hero model is built here, so the hero tab
// shows no stats); the root screen with its three tab toggles, the item grid, the hero tab (the shown hero,
// the troop's heroes, three troop toggles and the three rune slots), the combine tab (five material slots)
// and the conversion tab (one), each with its result slot, price and button, and the back button.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NRuneCombine.h"
#include "client/items/screens/NRuneConversion.h"
#include "client/items/screens/NRuneHeroEquip.h"
#include "client/items/screens/NRuneManager.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

// Named around the unnamed one: the item scene batched beside it builds its screens with helpers of the same
// names.
namespace rune_scene {
namespace {

// Differs from kRuneTroopGroup so that the tab toggles and the troop toggles form separate groups
// on the same screen.
constexpr int kRuneTabGroup = 23;
constexpr int kRuneTroopGroup = 24;
// UpdateTroopInfo looks up one troop position per card, so five cards show positions 1 to 5.
constexpr int kDeckSlots = 5;
// The constants' Rune_Upgrade_Mat_Max.
constexpr int kCombineMaterials = 5;

// Builds an item slot whose sprite serves both as the icon and, through its collider, as the area
// to press. The returned reference is what the tabs store in their own slot fields.
eng::Ref<NUpdateItemInfo> Slot(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* picture = object->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(80, 80);
    picture->SetCollider(true);
    auto* slot = object->AddComponent<NUpdateItemInfo>();
    slot->SpIcon = eng::Ref<eng::GuiSprite>(picture);
    slot->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", -46.0f));
    // The handler is bound by name, so renaming that operation in NUpdateItemInfo breaks the press
    // without a compile error here.
    object->AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_ItemDetail");
    return eng::Ref<NUpdateItemInfo>(slot);
}

// Unlike Slot, this adds neither a collider nor a button, so the card only displays its hero.
eng::Ref<NUpdateCardInstInfo> Card(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    object->AddComponent<eng::GuiSprite>()->SetDimensions(72, 72);
    auto* card = object->AddComponent<NUpdateCardInstInfo>();
    card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", -44.0f));
    return eng::Ref<NUpdateCardInstInfo>(card);
}

// Builds the item list on the left of the screen and hands it to the root screen. Four cells of
// width 100 make a row 400 wide.
void AddGrid(eng::SceneObject& root, NSceneRuneRootGui& screen) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "ItemInven", -360.0f, 0.0f);
    auto* grid = object->AddComponent<NPanelItemInvenGui>();
    auto* cells = NMessageBoxSlots::AddChild(*object, "Grid", 0.0f, 160.0f)->AddComponent<eng::GuiGrid>();
    cells->SetCellWidth(100.0f);
    cells->SetCellHeight(110.0f);
    cells->SetMaxPerLine(4);
    grid->m_Grid = eng::Ref<eng::GuiGrid>(cells);
    // Looked up when this builder runs, so the slot's template has to be registered before then.
    grid->m_ItemSlotPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    grid->m_txItemCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbItemCount", 260.0f));
    grid->m_PopupFilter =
        eng::Ref<eng::GuiPopupList>(NMessageBoxSlots::AddPopupList(*object, "PopupFilter", -160.0f, 260.0f, 160));
    screen.m_ItemInven = eng::Ref<NPanelItemInvenGui>(grid);
}

// Builds the hero tab and fills the lists that NRuneHeroEquip walks by index. The order of the
// elements therefore carries meaning, while the object names do not affect which rune, troop or
// position is shown.
void AddHeroTab(eng::SceneObject& root, NSceneRuneRootGui& screen) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "NRuneHeroEquip", 360.0f, 0.0f);
    auto* tab = object->AddComponent<NRuneHeroEquip>();
    tab->m_SelectCardInfo = Card(*object, "SelectCard", -200.0f, 180.0f);
    static constexpr const char* kRunes[] = {"RuneAd", "RuneAp", "RuneArmor"};
    // The order has to match kRuneTypes in the hero tab's code, since the index picks the rune
    // type there. The slots land at x -60, 40 and 140.
    for (std::size_t i = 0; i < tab->m_EquipRuneItemInfo.size(); ++i) {
        tab->m_EquipRuneItemInfo[i] =
            Slot(*object, kRunes[i], -60.0f + 100.0f * static_cast<float>(i), 180.0f);
    }
    const eng::Ref<NRuneHeroEquip> held(tab);
    // Counts from 1 because the callback passes a troop number. Troop 2 is stored at index 1, just
    // where OnChange_TroopNo looks for it; the toggles land at x -130, 0 and 130.
    for (int troop = 1; troop <= 3; ++troop) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
            *object, "Troop" + std::to_string(troop), -260.0f + 130.0f * troop, 40.0f, kRuneTroopGroup);
        // Captures a reference and tests it on each call, so a change reported after the tab is
        // gone does nothing.
        toggle->onChange.emplace_back([held, troop] {
            if (NRuneHeroEquip* target = held.Get()) {
                target->OnChange_TroopNo(troop);
            }
        });
        tab->m_PartySelectBtnGroup.emplace_back(toggle);
    }
    for (int i = 0; i < kDeckSlots; ++i) {
        // Pushed in position order: Deck1 at index 0 shows position 1. The cards run from x -240
        // to 200 in steps of 110.
        tab->m_DeckList.push_back(
            Card(*object, "Deck" + std::to_string(i + 1), -240.0f + 110.0f * i, -80.0f));
    }
    screen.m_HeroEquip = eng::Ref<NRuneHeroEquip>(tab);
}

// A combine or conversion tab: its material slots, the result slot, the price and the button.
void AddMaterialTab(NRuneMaterialPanel& tab, int materials, NSceneRuneRootGui& screen,
                    const char* operation) {
    // The tab is already attached to its object, and the parts are added under that. The number of
    // slots made here limits how many chosen runes the panel can draw: five stand at x -240 to
    // 160, a single one at -240.
    eng::SceneObject& object = tab.Owner();
    for (int i = 0; i < materials; ++i) {
        tab.runeMaterials.push_back(
            Slot(object, "Material" + std::to_string(i + 1), -240.0f + 100.0f * i, 120.0f));
    }
    tab.runeRuseltItem = Slot(object, "Result", 0.0f, -40.0f);
    tab.m_TxNeedPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxNeedPrice", -140.0f));
    // The press goes to the root screen and not to the tab, so the operation has to be one of
    // NSceneRuneRootGui.
    NMessageBoxSlots::AddButton(object, "Btn_Start", 0.0f, -220.0f, &screen, operation, "Label_Ok");
}

void RegisterRoot() {
    // Registered under the same path that BuildRuneScene gives the manager as its main screen; the
    // two must stay equal.
    NObjectTemplate::Register(NRuneManager::kRootGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneRuneRootGui>();
        AddGrid(root, *screen);
        AddHeroTab(root, *screen);
        // The hero, combine and conversion tabs all sit at x 360, y 0, so they overlap unless just
        // one of them is active.
        auto* combine =
            NMessageBoxSlots::AddChild(root, "NRuneCombine", 360.0f, 0.0f)->AddComponent<NRuneCombine>();
        AddMaterialTab(*combine, kCombineMaterials, *screen, "OnClick_TryRuneCombine");
        screen->m_Combine = eng::Ref<NRuneCombine>(combine);
        auto* conversion = NMessageBoxSlots::AddChild(root, "NRuneConversion", 360.0f, 0.0f)
                               ->AddComponent<NRuneConversion>();
        AddMaterialTab(*conversion, 1, *screen, "OnClick_TryRuneConversion");
        screen->m_Conversion = eng::Ref<NRuneConversion>(conversion);
        const eng::Ref<NSceneRuneRootGui> held(screen);
        // The index is passed to SelectToggle and is also the toggle's place in m_Toggls, so
        // reordering the tabs means changing both sides. Only toggle 0 starts on.
        for (int i = 0; i < 3; ++i) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Tab" + std::to_string(i),
                                                                 160.0f + 150.0f * i, 280.0f, kRuneTabGroup);
            if (i == 0) {
                toggle->SetStartsActive(true);
            }
            toggle->onChange.emplace_back([held, i] {
                if (NSceneRuneRootGui* target = held.Get()) {
                    target->SelectToggle(i);
                }
            });
            screen->m_Toggls.emplace_back(toggle);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
    });
}

// Sets up what the scene needs besides the root screen's template: the shared UI root and the
// manager. The manager gets the root screen only as a path, not as an object.
void BuildRuneScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NRuneManager")->AddComponent<NRuneManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NRuneManager::kRootGuiPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
}

}  // namespace
}  // namespace rune_scene

// Hands over both builders. The scene's builder refers to the root screen by path alone, so its
// template is registered first.
void NRuneManager::RegisterScene() {
    rune_scene::RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { rune_scene::BuildRuneScene(); });
}
