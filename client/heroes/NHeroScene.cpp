// The hero scene: its manager, the camera and its anchors, five deck models, the four formation layouts of
// five stand positions each, the detail hero's place, the slot widgets' templates and the spawn effects; the
// root screen with its mode title, buttons, hero list and deck panel, the detail info pane with its troop-in
// button and the troop-in marker.
#include "client/base/NAutoDestroy.h"
#include "client/app/NCameraDragGui.h"
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NRtDeckPickManager.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NConstants.h"
#include "client/gui/NGuiDragDropItem.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NNumberToNumber.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/NHeroDeckEditDlg.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/heroes/NPanelHeroCamp.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPanelLeaderDlg.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragDropRoot.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <array>
#include <string>

namespace {

constexpr int kDeckSlots = 5;
constexpr float kEffectSeconds = 1.0f;
constexpr const char* kInfoPath = "bundle/gui/hero/NHeroDetailInfoGui.prefab";
constexpr const char* kAbilityPath = "bundle/gui/hero/NHeroDetailAbilityGui.prefab";
constexpr const char* kListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
// The hero screen's own list, with the bar the other screens' lists leave out.
constexpr const char* kHeroScreenListPath = "bundle/gui/hero/NHeroDeckInvenGuiV3.prefab";
constexpr const char* kCardPath = "bundle/gui/hero/NHeroDeckCard.prefab";
constexpr const char* kMarkerPath = "bundle/gui/hero/NHeroTroopInGui.prefab";
constexpr const char* kLobbyRootPath = "bundle/gui/hero/NSceneHeroRootGuiV3PreFab.prefab";
constexpr const char* kLobbyMaterialListPath = "bundle/gui/hero/NHeroDeckInvenMatGuiPrefab.prefab";
constexpr const char* kLobbyListPath = "bundle/gui/hero/NHeroDeckInvenGuiPrefab.prefab";
constexpr int kTroopGroup = 45;
// The intro cut-scene's length: the camera frames the shown troop's formation once it has ended.
constexpr float kIntroSeconds = 0.5f;

// Stand positions of slots 1 to 5 per formation, front row first: 3-2, 2-3, 4-1, 1-4.
using Layout = std::array<eng::Vector3, kDeckSlots>;
constexpr std::array<Layout, 4> kLayouts = {{
    {{{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}}},
    {{{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}}},
    {{{-3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}}},
    {{{0.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 2.0f}}},
}};

eng::SceneObject* Child(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// The sale and decomposition panels stand beside the list without a cover, so that the list's cards stay
// open to the taps that pick heroes.
eng::GuiButton* AddTermButton(eng::SceneObject& parent, const char* name, float x, float y,
                              eng::Component* target, const char* operation, const char* term) {
    eng::GuiButton* button = NMessageBoxSlots::AddButton(parent, name, x, y, target, operation, "Label");
    NMessageBoxSlots::ShowButtonTerm(*button, term);
    return button;
}

void RegisterPanels() {
    NObjectTemplate::Register(NHeroSellInfoGui::kPrefabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NHeroSellInfoGui");
        root.SetLocalPosition({-560.0f, 150.0f, 0.0f});
        auto* panel = root.AddComponent<NHeroSellInfoGui>();
        panel->m_sell_HeroMsg =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxSellMsg", 120.0f));
        panel->m_sell_HeroMsg->SetText(NUtil::Localize("Label_Hero_Batch_Select_Sell"));
        panel->m_sell_count = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxSellCount", 80.0f));
        eng::GuiLabel* gold = NMessageBoxSlots::AddLabel(root, "TxSellGold", 40.0f);
        auto* rolling = gold->Owner().AddComponent<NNumberToNumber>();
        rolling->m_Label = eng::Ref<eng::GuiLabel>(gold);
        rolling->m_CountDuration = 0.5f;
        panel->m_sell_gold = eng::Ref<NNumberToNumber>(rolling);
        AddTermButton(root, "Btn_SelectGrade", -130.0f, -30.0f, panel, "OnClick_SelectGrade",
                      "Label_Hero_Grade_Select");
        AddTermButton(root, "Btn_Sell", 0.0f, -30.0f, panel, "OnClick_StartHeroSell", "Label_Common_Sell");
        AddTermButton(root, "Btn_Close", 130.0f, -30.0f, panel, "OnClick_Close", "Label_Close");
    });
    NObjectTemplate::Register(NHeroDecompositionGui::kPrefabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NHeroDecompositionGui");
        root.SetLocalPosition({-560.0f, 150.0f, 0.0f});
        auto* panel = root.AddComponent<NHeroDecompositionGui>();
        NMessageBoxSlots::AddLabel(root, "TxDecompositionMsg", 120.0f)
            ->SetText(NUtil::Localize("Label_Hero_Batch_Select_Decomposition"));
        panel->m_lbDecompositionCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDecompositionCount", 80.0f));
        AddTermButton(root, "Btn_SelectGrade", -130.0f, -30.0f, panel, "OnClick_SelectGrade",
                      "Label_Hero_Grade_Select");
        AddTermButton(root, "Btn_Decomposition", 0.0f, -30.0f, panel, "OnClick_StartHeroDecomposition",
                      "Label_Hero_Decomposition");
        AddTermButton(root, "Btn_Close", 130.0f, -30.0f, panel, "OnClick_Close", "Label_Close");
    });
}

// The hero list: two columns of cards with the sort choice and the sale and decomposition buttons.
void BuildHeroList(eng::SceneObject& root) {
    auto* list = root.AddComponent<NHeroDeckInvenGui>();
    // Two columns down the screen's right side, inside its edge.
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", &root);
    gridObject->SetLocalPosition({-160.0f, 220.0f, 0.0f});
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    grid->SetMaxPerLine(2);
    grid->SetCellWidth(160.0f);
    grid->SetCellHeight(130.0f);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(kCardPath);
    // The sort choice: a new value (the first sort the screen offers, the saved one) rebuilds the list.
    auto* sort = NMessageBoxSlots::AddPopupList(root, "PopupSort", -240.0f, -300.0f, 160);
    eng::GuiLabel* chosen = NMessageBoxSlots::AddLabel(sort->Owner(), "Label", 0.0f);
    chosen->SetDimensions(150, 40);
    sort->SetLabel(chosen);
    sort->onChange.emplace_back(list, "UpdateGui");
    list->m_PopupSort = eng::Ref<eng::GuiPopupList>(sort);
    // The list's own sale and decomposition panels, opened by its two buttons.
    list->m_HeroSellPrefab = NObjectTemplate::Find(NHeroSellInfoGui::kPrefabPath);
    list->m_HeroDecompositionPrefab = NObjectTemplate::Find(NHeroDecompositionGui::kPrefabPath);
    AddTermButton(root, "Btn_Sell", -560.0f, -300.0f, list, "OnClick_OnpenHeroSellDlg",
                  "Label_Common_Sell");
    AddTermButton(root, "Btn_Decomposition", -400.0f, -300.0f, list, "OnClick_OpenDecompositionDlg",
                  "Label_Hero_Decomposition");
}

// The hero screen's list: the same list with its bar in a column beside the grid's top, clear of its cards
// and of the troop's slots below: the sort choice, whose choices open downwards over the column, the count,
// and two buttons 50 high. No direction toggle: without one the list keeps the lowest first, as every
// screen's list does.
void BuildHeroScreenList(eng::SceneObject& root) {
    root.SetName("NHeroDeckInvenGui");
    BuildHeroList(root);
    auto* list = root.GetComponent<NHeroDeckInvenGui>();
    list->m_PopupSort->Owner().SetLocalPosition({-320.0f, 255.0f, 0.0f});
    // The heroes owned against the storage's size.
    list->m_txHeroCounter =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxHeroCounter", -360.0f, 210.0f, 70));
    list->m_txHeroCounterMax =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxHeroCounterMax", -290.0f, 210.0f, 70));
    list->m_lbEmptyMessage =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbEmptyMessage", -80.0f, 150.0f, 300));
    const auto barButton = [list, &root](const char* name, float y, const char* operation,
                                         const char* labelName, const char* term) {
        eng::GuiButton* button =
            NMessageBoxSlots::AddButton(root, name, -320.0f, y, list, operation, labelName, term);
        // Under the sort choice's open choices (one deeper than the choice), which take the touch first.
        auto* sprite = button->Owner().GetComponent<eng::GuiSprite>();
        sprite->SetDimensions(160, 50);
        sprite->SetDepth(0);
        return button;
    };
    // Duplicate folding: the button's caption says what a tap does, one of its two labels at a time.
    eng::GuiButton* overlap =
        barButton("Btn_Overlap", 165.0f, "OnClick_CardOverlap", "OverlapOff", "Label_Hero_Overlap_Off");
    list->m_UICardOverlapCloseObj = eng::Ref<eng::SceneObject>(overlap->Owner().FindChild("OverlapOff"));
    eng::GuiLabel* unfold = NMessageBoxSlots::AddLabelAt(overlap->Owner(), "OverlapOn", 0.0f, 0.0f, 150);
    unfold->Owner().AddComponent<NTermCaption>()->Show("Label_Hero_Overlap_On");
    list->m_UICardOverlapOpenObj = eng::Ref<eng::SceneObject>(&unfold->Owner());
    list->m_BtnExtend = eng::Ref<eng::GuiButton>(
        barButton("Btn_Extend", 115.0f, "OnClick_TryExtend", "Label", "Extend"));
}

void RegisterCards() {
    // The family's owned heroes side by side, as cards of the hero list.
    NObjectTemplate::Register(NConstants::NPanelHeroOverlapDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelHeroOverlapDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 420);
        NAddScrollViewItem::AddTemplateParts(root, *dialog, 760.0f, 300.0f, 160.0f, 130.0f, 4,
                                             NObjectTemplate::Find(kCardPath));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 360.0f, 190.0f, dialog, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kCardPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Card");
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        // The card's picture takes the touch: a tap on it is the card's tap.
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(150, 120);
        picture->SetCollider(true);
        // ... and shows the hero's portrait, which is all a card shows where its name is hidden.
        card->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(card, "OnClick_Pic");
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 0.0f));
        // The growth bonus badge a material hero wears on the growth stages (its enhance or experience
        // factor, or its worth to a potential); hidden elsewhere.
        eng::SceneObject* bonus = NMessageBoxSlots::AddChild(root, "objEnhanceAmp", 0.0f, 40.0f);
        bonus->SetActive(false);
        card->m_objEnhanceAmp = eng::Ref<eng::SceneObject>(bonus);
        card->m_lbEnhanceAmp =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*bonus, "lbEnhanceAmp", 0.0f));
        // A sideways drag lifts a copy of the card, carrying its hero to a deck slot; the card stays in
        // its list, which an up or down drag still scrolls.
        auto* drag = root.AddComponent<NGuiDragDropItem>();
        drag->SetCloneOnDrag(true);
        drag->SetCloneTemplate(kCardPath);
        drag->SetRestriction(eng::GuiDragDropItem::Restriction::Horizontal);
    });
    // One hero's deck edit: its card and name, and the troop's in, out and leader buttons.
    NObjectTemplate::Register(NSceneHeroV3RootGui::kDeckEditDlgPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NHeroDeckEditDlg");
        auto* dialog = root.AddComponent<NHeroDeckEditDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        dialog->m_wgInfoBase = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "InfoBase", 0.0f, 90.0f));
        dialog->m_objInfoPrefab = NObjectTemplate::Find(kCardPath);
        dialog->m_HeroName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "HeroName", -20.0f));
        const auto button = [&](const char* name, float x, const char* operation, const char* term) {
            eng::GuiButton* made = NMessageBoxSlots::AddButton(root, name, x, -130.0f, dialog, operation, term);
            return eng::Ref<eng::GuiSprite>(made->Owner().GetComponent<eng::GuiSprite>());
        };
        dialog->m_BtnDeckIn = button("Btn_DeckIn", -180.0f, "OnClick_DeckIn", "Label_TroopIn");
        dialog->m_BtnDeckMove = button("Btn_DeckMove", -180.0f, "OnClick_DeckIn", "Label_TroopIn");
        dialog->m_BtnDeckOut = button("Btn_DeckOut", 0.0f, "OnClick_DeckOut", "Label_TroopOut");
        button("Btn_Reader", 180.0f, "OnClick_Reader", "Label_Leader");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kListPath, "UI", BuildHeroList);
    NObjectTemplate::Register(kHeroScreenListPath, "UI", BuildHeroScreenList);
    // The lobby loading keeps the hero list for good under its own name, and the list that picks heroes as
    // materials, which offers the material sorts.
    NObjectTemplate::Register(kLobbyListPath, "UI", BuildHeroList);
    NObjectTemplate::Register(kLobbyMaterialListPath, "UI", [](eng::SceneObject& root) {
        BuildHeroList(root);
        root.GetComponent<NHeroDeckInvenGui>()->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
    });
    NObjectTemplate::Register(kMarkerPath, "UI", [](eng::SceneObject& root) {
        root.SetName("TroopIn");
        auto* marker = root.AddComponent<NHeroTroopInGui>();
        marker->m_AttachX = true;
        marker->m_AttachY = true;
        NMessageBoxSlots::AddButton(root, "Btn_TroopIn", 0.0f, 0.0f, marker, "OnClick_TroopIn",
                                    "Label_TroopIn");
    });
    NObjectTemplate::Register(kInfoPath, "UI", [](eng::SceneObject& root) {
        auto* pane = root.AddComponent<NHeroDetailInfoGui>();
        pane->m_DetailInfoObj = eng::Ref<eng::SceneObject>(Child(root, "Content", 0.0f, 0.0f));
        pane->m_labelLock =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*pane->m_DetailInfoObj, "TxLock", 60.0f));
        // In one place: a hero of the edited troop is offered the way out, any other the way in. The troop's
        // hero also has the swap to another slot (the way in again, whose markers place it elsewhere), with
        // the troop shortcuts left of the hero list's columns.
        pane->m_btnTroopIn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            *pane->m_DetailInfoObj, "Btn_TroopIn", 0.0f, -60.0f, pane, "OnClick_TroopIn", "Label_TroopIn"));
        pane->m_btnTroopOut = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_TroopOut", 0.0f, -60.0f, pane,
                                        "OnClick_TroopOut", "Label_TroopOut"));
        pane->m_btnSwap = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_Swap", -240.0f, -130.0f, pane,
                                        "OnClick_TroopIn", "Label_TroopSwap"));
        // The level-up shortcut: the growth menu shows its own level-up button only where it shows no
        // successor button.
        pane->m_BtnsLevelUp.emplace_back(NMessageBoxSlots::AddButton(
            *pane->m_DetailInfoObj, "Btn_LevelUp", 0.0f, -130.0f, pane, "OnClick_LevelUp", "Label_LevelUp"));
        // The pane's own buttons: the hero's emotions and the leader choice.
        eng::SceneObject* buttons = Child(root, "BtnFrame", 0.0f, -200.0f);
        pane->m_BtnFrameObj = eng::Ref<eng::SceneObject>(buttons);
        NMessageBoxSlots::AddButton(*buttons, "Btn_Emotion", -90.0f, 0.0f, pane, "OnClick_Emotion",
                                    "Label_Emotion");
        NMessageBoxSlots::AddButton(*buttons, "Btn_Leader", 90.0f, 0.0f, pane, "OnClick_Leader", "Label_Leader");
        // The troop shortcuts, left of the hero list's columns: the deck edit of the hero's troop, and the
        // list of every troop the hero stands in, which frees it from all of them.
        NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_DeckEdit", -240.0f, 10.0f, pane,
                                    "OnClick_DeckEdit", "Label_DeckEdit");
        NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_TroopOutAll", -240.0f, -60.0f, pane,
                                    "OnClick_TroopOutAll", "Label_TroopOutAll");
        // Opens and closes the hero's stat list beside the pane.
        NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_DetailAbility", 0.0f, 130.0f, pane,
                                    "OnClick_DetailAbility", "Label_Ability");
        // A hero held for a period: its time left, and the button that lifts the limit, which is the period's
        // mark (both shown only for such a hero).
        eng::GuiButton* unlock =
            NMessageBoxSlots::AddButton(*pane->m_DetailInfoObj, "Btn_PeriodUnLock", -240.0f, 130.0f, pane,
                                        "OnClick_PeriodUnLock", "Label", "Label_Hero_PeriodUnLock");
        pane->m_spPeriod = eng::Ref<eng::GuiSprite>(unlock->Owner().GetComponent<eng::GuiSprite>());
        pane->m_lbPeriodTime = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*pane->m_DetailInfoObj, "TxPeriodTime", -240.0f, 80.0f, 160));
    });
    // The detail hero's stat list: its name and level over every stat row, on a frame the screen fits to the
    // height of the pane's place.
    NObjectTemplate::Register(kAbilityPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(360, 720);
        NUpdateAbilityInfo::AddEveryRow(root);
    });
}

// The deck panel: a toggle per troop number and a card per slot of the shown troop.
NHeroDeckInfoGui* AddDeckPanel(eng::SceneObject& root) {
    eng::SceneObject* object = Child(root, "NHeroDeckInfoGui", 0.0f, -220.0f);
    auto* deck = object->AddComponent<NHeroDeckInfoGui>();
    eng::SceneObject* cards = Child(*object, "Cards", 0.0f, 0.0f);
    for (int slot = 1; slot <= kDeckSlots; ++slot) {
        eng::SceneObject* card = NGuiBase::AddChild(cards, *NObjectTemplate::Find(kCardPath), false);
        card->SetName("Slot" + std::to_string(slot));
        card->SetLocalPosition({-400.0f + 160.0f * slot, 0.0f, 0.0f});
    }
    deck->m_CampDeckList = {eng::Ref<eng::SceneObject>(cards)};
    for (int troop = 1; troop <= 3; ++troop) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*object, "TgTroop" + std::to_string(troop),
                                                             -260.0f + 130.0f * troop, 80.0f, kTroopGroup);
        NMessageBoxSlots::AddTroopCaption(toggle->Owner(), troop);
        toggle->onChange.emplace_back([deck = eng::Ref<NHeroDeckInfoGui>(deck), troop] {
            if (NHeroDeckInfoGui* self = deck.Get()) {
                self->OnChange_TroopNo(troop);
            }
        });
        deck->m_PartySelectBtnGroup.emplace_back(toggle);
    }
    // The troop edit mode, left of the troop numbers: while it is on, a hero's detail opens the troop's edit
    // dialog instead.
    eng::GuiToggle* edit =
        NMessageBoxSlots::AddToggle(*object, "Tg_TroopEdit", -290.0f, 80.0f, 0, "Label_DeckEdit");
    edit->onChange.emplace_back(deck, "OnToggle_TroopEdit");
    deck->m_tgTroopEdit = eng::Ref<eng::GuiToggle>(edit);
    deck->m_HeroTroopInGuiPath = kMarkerPath;
    return deck;
}

void BuildRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneHeroV3RootGui>();
    // A dragged card moves under this empty object, above the lists, and leaves it when dropped.
    Child(root, "DragDropRoot", 0.0f, 0.0f)->AddComponent<eng::GuiDragDropRoot>();
    screen->m_txModeName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "ModeName", 300.0f));
    screen->m_HeroCampType =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CampType", 260.0f));
    screen->m_HeroCampLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CampLevel", 230.0f));
    screen->m_HeroDeckInfoGui = eng::Ref<NHeroDeckInfoGui>(AddDeckPanel(root));
    screen->m_DetailModeCollider =
        eng::Ref<eng::SceneObject>(Child(root, "DetailModeCollider", 0.0f, 0.0f));
    screen->m_HeroDetailInfoParent = eng::Ref<eng::SceneObject>(Child(root, "DetailInfo", 380.0f, 0.0f));
    screen->m_HeroDetailMenuParent = eng::Ref<eng::SceneObject>(Child(root, "DetailMenu", -380.0f, 0.0f));
    screen->m_HeroDetailAbilityParent =
        eng::Ref<eng::SceneObject>(Child(root, "DetailAbility", 380.0f, 0.0f));
    screen->m_HeroDeckInvenParent = eng::Ref<eng::SceneObject>(Child(root, "HeroInven", 480.0f, 0.0f));
    screen->m_wgtHeroInvenOn = eng::Ref<eng::SceneObject>(Child(root, "HeroInvenOn", 480.0f, 0.0f));
    screen->m_wgtHeroInvenOff = eng::Ref<eng::SceneObject>(Child(root, "HeroInvenOff", 760.0f, 0.0f));
    screen->m_HeroDetailInfoGuiPrefab = NObjectTemplate::Find(kInfoPath);
    screen->m_HeroDetailAbilityGuiPrefab = NObjectTemplate::Find(kAbilityPath);
    screen->m_HeroDetailMenuGuiPrefab = NObjectTemplate::Find(NHeroDetailMenuGui::kPrefabPath);
    screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(kHeroScreenListPath);
    screen->m_HeroDetailItemFrameGuiPrefab = NObjectTemplate::Find(NHeroDetailItemFrameGui::kPath);
    eng::GuiToggle* list = NMessageBoxSlots::AddToggle(root, "TgHeroInven", 560.0f, 300.0f, 0, "Label_Hero_List");
    list->onChange.emplace_back(screen, "OnChange_HeroInven");
    screen->m_TgHeroInven = eng::Ref<eng::GuiToggle>(list);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "ChangeToLobby", "Tag_Back");
    screen->m_BattleTest = eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(root, "Btn_BattleView", -560.0f, -300.0f, screen,
                                     "OnClick_GameView_troop", "Label_BattleView")
             ->Owner());
    screen->m_SkillMacro = eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(root, "Btn_SkillMacro", -400.0f, -300.0f, screen,
                                     "OnClick_SkillMacro", "Label_SkillMacro")
             ->Owner());
    NMessageBoxSlots::AddButton(root, "Btn_AutoTroop", -240.0f, -300.0f, screen, "OnClick_AutoTroop",
                                "Label_AutoTroop");
    // The formation dialog of the shown troop.
    screen->m_HeroCampPrefab = NObjectTemplate::Find(NConstants::NPanelHeroCamp_Path);
    AddTermButton(root, "Btn_Camp", 400.0f, 300.0f, screen, "OnClick_OpenCampSelectDlg", "Camp");
    screen->m_OpenForum = eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(root, "Btn_Forum", 240.0f, -300.0f, screen, "OnClick_OpenForum",
                                     "Label_Forum")
             ->Owner());
    screen->m_Costume = eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(root, "Btn_Costume", 400.0f, -300.0f, screen, "OnClick_Costume",
                                     "Label_Costume")
             ->Owner());
    // The selected hero's showcase, beside its costumes; enabled for a hero whose row has one.
    screen->m_BtnShowcase = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_Showcase", 560.0f, -300.0f, screen, "OnClick_Showcase", "Label_Showcase"));
    // Right of the growth menu's second column, which would take its touch in the detail view.
    screen->m_btnPreHero = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_PreHero", -130.0f, 0.0f, screen, "OnClick_PrepHero", "Label_Pre"));
    screen->m_btnNextHero = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_NextHero", 300.0f, 0.0f, screen, "OnClick_NextHero", "Label_Next"));
    screen->m_btnHeroLock = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_Lock", 240.0f, 300.0f, screen, "OnClick_HeroLock", "Label_HeroLock_Lock"));
}

void RegisterRoot() {
    NObjectTemplate::Register(NRtHeroManager::kRootGuiPath, "UI", BuildRoot);
    // The lobby loading keeps the hero screen for good under its own name.
    NObjectTemplate::Register(kLobbyRootPath, "UI", BuildRoot);
}

void RegisterEffect(const char* path) {
    NObjectTemplate::Register(path, "Default", [](eng::SceneObject& root) {
        root.AddComponent<NAutoDestroy>()->m_LifeTime = kEffectSeconds;
    });
}

}  // namespace

void NRtHeroManager::BuildScene(const std::function<NRtHeroManager*(eng::SceneObject&)>& addManager,
                                const std::function<NRtDeckPickManager*(eng::SceneObject&)>& addPicker) {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroManager");
    NRtHeroManager* manager = addManager(*object);
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NRtHeroManager::kRootGuiPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    manager->m_SpawnEffPath = NRtHeroManager::kSpawnEffPath;
    manager->m_UnSpawnEffPath = NRtHeroManager::kUnSpawnEffPath;
    manager->m_RandLevelDlgPath = NRandomLevelResultDlg::kPath;
    manager->m_PlayerHeadUpCampGuiPrefab = NObjectTemplate::Find(NPlayerHeadUpGui::kPath);
    manager->m_PlayerSelectGuiPrefab = NObjectTemplate::Find(NRtHeroManager::kPlayerSelectGuiPath);

    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 6.0f, -12.0f});
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    // The framing keeps a margin of the view free, so that the outer heroes stay clear of the hero list
    // down the screen's right side.
    manager->m_MainCamera->m_ScreenSafeArea = 20.0f;
    camera->AddComponent<NCameraDragGui>();
    // The deck's picker: a tap on a hero model opens that hero's detail.
    eng::SceneObject* pickerObject = eng::SceneObject::Create("NRtDeckPickManager");
    NRtDeckPickManager* picker =
        addPicker ? addPicker(*pickerObject) : pickerObject->AddComponent<NRtDeckPickManager>();
    picker->m_PickCamera = eng::Ref<eng::Camera>(eye);
    picker->m_ColliderLayers = 1u << static_cast<unsigned>(eng::Layers::Default);
    eng::SceneObject* camPos = eng::SceneObject::Create("CamPosDetail", object);
    camPos->SetLocalPosition({0.0f, 1.6f, -8.0f});
    // The look-at stands on the ground amid the formation, so that the heroes stand in the screen's middle,
    // above the deck panel's cards and troop toggles.
    eng::SceneObject* camTar = eng::SceneObject::Create("CamTarDetail", object);
    camTar->SetLocalPosition({0.0f, 0.0f, 1.0f});
    manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(camPos);
    manager->m_CamTarDetail = eng::Ref<eng::SceneObject>(camTar);
    auto* intro = eng::SceneObject::Create("PresentCutScene", object)->AddComponent<eng::CutScene>();
    intro->SetDuration(kIntroSeconds);
    manager->m_PresentCutScene = eng::Ref<eng::CutScene>(intro);
    // The camera looks at the formation from the start: the intro framing then only draws it nearer along
    // its line of sight, and its look-at, first placed ahead of it, travels along that same line.
    camera->LookAt(camTar->Position());
    manager->m_MainCamMax = {20.0f, 8.0f};
    manager->m_CamTarOffset = {0.0f, 0.2f, 0.0f};
    eng::SceneObject* detail = eng::SceneObject::Create("PlayerDetail", object);
    detail->SetLocalPosition({0.0f, 0.0f, -3.0f});
    manager->m_PlayerDetailObj = eng::Ref<eng::SceneObject>(detail);

    eng::SceneObject* deck = eng::SceneObject::Create("Deck", object);
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        eng::SceneObject* place = eng::SceneObject::Create("Hero" + std::to_string(slot + 1), deck);
        place->AddComponent<NAbilityBase>();
        // The touch box of a standing hero's body, which the deck's picker casts its ray at: a shown hero
        // sizes it to its own radius and height (NPlayer::SetColliderSize).
        place->AddComponent<eng::BoxCollider>();
        manager->m_PlayerList.emplace_back(place->AddComponent<NPlayer>());
    }
    eng::SceneObject* camps = eng::SceneObject::Create("CampGroup", object);
    manager->m_CampGroupObj = eng::Ref<eng::SceneObject>(camps);
    for (std::size_t formation = 0; formation < kLayouts.size(); ++formation) {
        eng::SceneObject* layout = eng::SceneObject::Create("Camp" + std::to_string(formation + 1), camps);
        auto* positions = layout->AddComponent<NGameObjList>();
        for (int slot = 0; slot < kDeckSlots; ++slot) {
            eng::SceneObject* stand = eng::SceneObject::Create("Slot" + std::to_string(slot + 1), layout);
            stand->SetLocalPosition(kLayouts[formation][static_cast<std::size_t>(slot)]);
            positions->m_GameObjs.emplace_back(stand);
        }
        layout->SetActive(false);
        manager->m_CampTypeList.emplace_back(layout);
    }
}

void NRtHeroManager::RegisterScene() {
    NPeriodCardUnLockPopup::RegisterTemplate();
    NPanelHeroCampEnhance::RegisterTemplate();
    NPanelHeroCamp::RegisterTemplate();
    NPanelAutoDeckDlg::RegisterTemplates();
    NPanelLeaderDlg::RegisterTemplate();
    NRandomLevelResultDlg::RegisterTemplate();
    NRecommandItemDlg::RegisterTemplate();
    RegisterPanels();
    RegisterCards();
    NHeroDetailMenuGui::RegisterTemplate();
    RegisterRoot();
    NObjectTemplate::Register(kPlayerSelectGuiPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NPlayerSelectGui");
        auto* target = root.AddComponent<NPlayerSelectGui>();
        // It stands where its hero or empty slot shows on the screen.
        target->m_AttachX = true;
        target->m_AttachY = true;
        // The slot's frame over the hero takes the touch: a dragged hero drops on it, and a tap opens the
        // hero standing there.
        auto* frame = root.AddComponent<eng::GuiSprite>();
        frame->SetSpriteName("frame_select");
        frame->SetDimensions(80, 100);
        frame->SetCollider(true);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(target, "OnClick_SelectPlayer");
        // The hero standing there is dragged as a card to another slot; the frame itself stays.
        root.AddComponent<NGuiDragDropItem>()->m_DragItemPrefab = kCardPath;
    });
    RegisterEffect(kSpawnEffPath);
    RegisterEffect(kUnSpawnEffPath);
    eng::SceneManager::Register(std::string(kScenePath), [](eng::Scene&) {
        BuildScene([](eng::SceneObject& object) { return object.AddComponent<NRtHeroManager>(); });
    });
}
