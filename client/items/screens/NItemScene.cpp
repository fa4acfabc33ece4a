// The item scene as the sample bundle lists it: the manager; the root screen with the six category tabs and
// their new marks, the inventory grid with its filter popup, counter and extension, the troop equipment view
// (three troop toggles, a hero equipment panel per troop slot) and the sale, decomposition and help buttons;
// the grid's item slot, the candidate row, the sale and decomposition panels and the item dialog.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/battle/slots/NItemOptDescGui.h"
#include "client/items/NCompareBuffObjGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NPanelItemSellCountGui.h"
#include "client/items/dialogs/NPanelItemUnEquipPopup.h"
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemDevilCristal.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NRtItemManager.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/items/screens/nItemUnLockGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace {

constexpr int kTabGroup = 21;
constexpr int kTroopGroup = 22;
constexpr int kHeroPanels = 5;

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(parent, name, y));
}

// A slot's lock, hidden until the slot shows it: a hero's slot and the unlock effect over it.
eng::SceneObject* AddLock(eng::SceneObject& object) {
    eng::SceneObject* lock = NMessageBoxSlots::AddChild(object, "Lock", 0.0f, 0.0f);
    lock->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
    lock->SetActive(false);
    return lock;
}

// An item slot that answers a tap, with the item's picture, its name, its count, its selection mark and (for
// a hero's slot) its lock.
NUpdateItemInfo* AddSlot(eng::SceneObject& object, bool withLock, int size) {
    auto* picture = object.AddComponent<eng::GuiSprite>();
    picture->SetDimensions(size, size);
    picture->SetCollider(true);
    auto* slot = object.AddComponent<NUpdateItemInfo>();
    slot->SpIcon = eng::Ref<eng::GuiSprite>(picture);
    slot->m_TxName = Label(object, "TxName", -50.0f);
    // The count of a stack or a reward in its corner: two Raid Keys read "x2", not one key.
    slot->TxCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxCount", 25.0f, 30.0f, 80));
    eng::SceneObject* select = NMessageBoxSlots::AddChild(object, "Select", 0.0f, 0.0f);
    select->SetActive(false);
    slot->m_objSelect = eng::Ref<eng::SceneObject>(select);
    // The enhance factor a material shows on the item enhance screen, or its fit to a potential.
    eng::SceneObject* bonus = NMessageBoxSlots::AddChild(object, "objEnhanceAmp", 0.0f, 30.0f);
    bonus->SetActive(false);
    slot->m_objEnhanceAmp = eng::Ref<eng::SceneObject>(bonus);
    slot->m_lbEnhanceAmp = Label(*bonus, "lbEnhanceAmp", 0.0f);
    if (withLock) {
        slot->m_objLock = eng::Ref<eng::SceneObject>(AddLock(object));
    }
    object.AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_ItemDetail");
    return slot;
}

// The equip and charm effects the equip replies put where the row was tapped.
void RegisterEffects() {
    for (const char* path : {"bundle/shape/effect/sceneEff/fx_equip_item.prefab",
                             "bundle/shape/effect/sceneEff/fx_equip_charm.prefab"}) {
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject&) {});
    }
}

// The ring or necklace slot's unlock effect over the slot: the lock for a moment, then the notice. It is
// built hidden, so that it starts only once the panel has told it whose slot opened.
constexpr const char* kUnLockEffectPath = "Resources/Prefabs/UI/Item/ItemUnLockEffect.prefab";

void RegisterUnLockEffect() {
    NObjectTemplate::Register(kUnLockEffectPath, "UI", [](eng::SceneObject& root) {
        root.SetActive(false);
        auto* effect = root.AddComponent<nItemUnLockGui>();
        effect->m_objLock = eng::Ref<eng::SceneObject>(AddLock(root));
    });
}

void RegisterSlot() {
    NObjectTemplate::Register(NConstants::NUpdateItemInfo_Path, "UI",
                              [](eng::SceneObject& root) { AddSlot(root, false, 90); });
}

// A selection panel beside the grid: no cover over the screen, so the grid's slots stay tappable.
void AddSelectionButtons(eng::SceneObject& root, NItemSelectionGui& panel, const char* sendName,
                         const char* sendOperation) {
    root.AddComponent<eng::GuiWidget>()->SetDimensions(300, 240);
    NMessageBoxSlots::AddButton(root, sendName, 0.0f, -40.0f, &panel, sendOperation, "Label_Ok");
    NMessageBoxSlots::AddButton(root, "Btn_Grade", 0.0f, -100.0f, &panel, "OnClick_SelectGrade",
                                "Label_Grade");
    NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, 100.0f, &panel, "OnClick_Close", "Label_Close");
}

void RegisterPanels() {
    NObjectTemplate::Register(NItemManager::kSellPanelPath, "UI", [](eng::SceneObject& root) {
        root.SetLocalPosition({420.0f, -200.0f, 0.0f});
        auto* panel = root.AddComponent<NItemSellInfoGui>();
        panel->m_lbSellCount = Label(root, "lbSellCount", 60.0f);
        panel->m_lbTotalPrice = Label(root, "lbTotalPrice", 20.0f);
        AddSelectionButtons(root, *panel, "Btn_Sell", "OnClick_StartItemSell");
    });
    NObjectTemplate::Register(NConstants::NItemDecompositionGui_Path, "UI", [](eng::SceneObject& root) {
        root.SetLocalPosition({420.0f, -200.0f, 0.0f});
        auto* panel = root.AddComponent<NItemDecompositionGui>();
        panel->m_item_count = Label(root, "lbDecompositionCount", 60.0f);
        AddSelectionButtons(root, *panel, "Btn_Decomposition", "OnClick_StartItemDecomposition");
    });
}

// A scroll list of lines (its table or grid is the caller's).
eng::SceneObject* AddScrolledList(eng::SceneObject& parent, const char* name, float x, float y, float width,
                                  float height, eng::Ref<eng::GuiScrollView>& scroll) {
    eng::GuiScrollView* list = nullptr;
    eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(parent, name, x, y, width, height, &list);
    scroll = eng::Ref<eng::GuiScrollView>(list);
    return lines;
}

// An item's option lines: a one-column table the slot widget fills from the option line template.
eng::Ref<eng::GuiTable> AddOptionTable(eng::SceneObject& parent, float x, float y, float width, float height,
                                       eng::Ref<eng::GuiScrollView>& scroll) {
    eng::SceneObject* lines = AddScrolledList(parent, "Options", x, y, width, height, scroll);
    auto* table = lines->AddComponent<eng::GuiTable>();
    table->SetColumns(1);
    table->SetHideInactive(true);
    return eng::Ref<eng::GuiTable>(table);
}

// One option line: its mark and its text (the line writes the kind's colour into the text).
void BuildOptionLine(eng::SceneObject& root) {
    // As wide as the comparison's narrower columns.
    root.AddComponent<eng::GuiWidget>()->SetDimensions(320, 40);
    auto* line = root.AddComponent<NItemOptDescGui>();
    eng::SceneObject* mark = NMessageBoxSlots::AddChild(root, "SpMark", -150.0f, 0.0f);
    auto* picture = mark->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(16, 16);
    picture->SetSpriteName("icon_option");
    line->m_SpMark = eng::Ref<eng::GuiSprite>(picture);
    line->m_txItemOptDesc =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxOptDesc", 10.0f, 0.0f, 290));
}

// One stat line of the comparison: the stat's picture (or the generic one), its name, the value before
// and after, and the change.
void BuildCompareLine(eng::SceneObject& root) {
    root.AddComponent<eng::GuiWidget>()->SetDimensions(380, 30);
    auto* line = root.AddComponent<NCompareBuffObjGui>();
    eng::SceneObject* generic = NMessageBoxSlots::AddChild(root, "BuffDefault", -160.0f, 0.0f);
    auto* genericPicture = generic->AddComponent<eng::GuiSprite>();
    genericPicture->SetDimensions(24, 24);
    genericPicture->SetSpriteName("icon_stat");
    line->m_BuffDefault = eng::Ref<eng::SceneObject>(generic);
    eng::SceneObject* own = NMessageBoxSlots::AddChild(root, "BuffIcon", -160.0f, 0.0f);
    auto* ownPicture = own->AddComponent<eng::GuiSprite>();
    ownPicture->SetDimensions(24, 24);
    line->m_BuffIcon = eng::Ref<eng::GuiSprite>(ownPicture);
    struct Column {
        const char* name;
        float x;
        int width;
        eng::Ref<eng::GuiLabel> NCompareBuffObjGui::*part;
    };
    const Column columns[] = {{"lbBuffName", -60.0f, 140, &NCompareBuffObjGui::m_lbBuffName},
                              {"lbBefore", 35.0f, 50, &NCompareBuffObjGui::m_lbBefore},
                              {"lbAfter", 85.0f, 50, &NCompareBuffObjGui::m_lbAfter},
                              {"lbAdjustment", 150.0f, 80, &NCompareBuffObjGui::m_lbAdjustment}};
    for (const Column& column : columns) {
        line->*column.part =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, column.name, column.x, 0.0f, column.width));
    }
}

// One of the item dialog's action buttons, sized to stand four a row in its frame.
eng::GuiButton* ActionButton(eng::GuiButton* button) {
    button->Owner().GetComponent<eng::GuiSprite>()->SetDimensions(130, 50);
    NMessageBoxSlots::FindLabel(button->Owner(), "Label")->SetDimensions(124, 40);
    return button;
}

// The item dialog of its class: the full one, the bare row's, a friend's item's, and the books' (which
// differ by the actions the class allows, not by their parts).
template <class Dialog>
void BuildItemDialog(eng::SceneObject& root) {
    // Over the grid, so the equipment view beside it stays free for the candidate rows of an equip.
    auto* dialog = root.AddComponent<Dialog>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 560, 520);
    root.SetLocalPosition({-340.0f, 0.0f, 0.0f});
    eng::SceneObject* slot = NMessageBoxSlots::AddChild(root, "ItemSlot", -220.0f, 160.0f);
    auto* info = slot->AddComponent<NUpdateItemInfo>();
    info->m_TxName = Label(*slot, "TxName", -50.0f);
    dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(info);
    dialog->m_TxItemName = Label(root, "TxItemName", 200.0f);
    eng::SceneObject* price = NMessageBoxSlots::AddChild(root, "RootSellPrice", 0.0f, 0.0f);
    dialog->m_RootSellPrice = eng::Ref<eng::SceneObject>(price);
    dialog->m_TxItemSell = Label(*price, "TxItemSell", 120.0f);
    dialog->m_ItemDesc = Label(root, "ItemDesc", 60.0f);
    dialog->m_TableOption = AddOptionTable(root, 0.0f, -40.0f, 500.0f, 160.0f, dialog->m_ScrollViewOption);
    dialog->m_OptionTemplate = NObjectTemplate::Find(NConstants::NItemOptDescGui_Path);
    // The slot gets its option table here too: a fill that runs before the dialog's first frame draws it.
    info->m_TableOption = dialog->m_TableOption;
    info->m_ScrollViewOption = dialog->m_ScrollViewOption;
    info->m_PrefabOption = dialog->m_OptionTemplate;
    // The actions the item allows, four a row under the options, centred in the frame (at most eight show
    // at once: two rows inside its bottom edge).
    eng::SceneObject* buttons = NMessageBoxSlots::AddChild(root, "Buttons", 0.0f, -140.0f);
    auto* grid = buttons->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(135.0f);
    grid->SetCellHeight(58.0f);
    grid->SetMaxPerLine(4);
    grid->SetPivot(eng::GuiPivot::Top);
    grid->SetHideInactive(true);
    dialog->m_btnGrid = eng::Ref<eng::GuiGrid>(grid);
    struct Button {
        const char* name;
        const char* operation;
        // None: the dialog writes the caption (equip and unequip, by the item's kind) or the lock's pictures
        // show it.
        const char* term;
        eng::Ref<eng::GuiButton> NPanelItemInfoDlgGui::*part;
    };
    using D = NPanelItemInfoDlgGui;
    const Button rows[] = {
        {"Btn_Equip", "OnClick_Equip", nullptr, &D::m_btnEquip},
        {"Btn_UnEquip", "OnClick_UnEquip", nullptr, &D::m_btnUnEquip},
        {"Btn_Sell", "OnClick_Sell", "Label_Common_Sell", &D::m_btnSell},
        {"Btn_Decomposition", "OnClick_Decomposition", "Label_Decomposition", &D::m_btnDecomposition},
        {"Btn_Enhance", "OnClick_Enhance", "Label_Enhance", &D::m_btnEnhance},
        // Equipment at its top enhance level goes on in the awaken panel: options, amplify, conversion.
        {"Btn_Awaken", "OnClick_Awaken", "Label_Potential_Awake", &D::m_btnAwaken},
        {"Btn_Lock", "OnClick_ItemLock", nullptr, &D::m_btnLock},
        // Shown for an item a recipe makes: what it is made of.
        {"Btn_ItemMakeInfo", "OnClick_ItemMakeInfo", "Label_ItemBook_MakeInfo", &D::m_btnCombine},
        // The stages whose rewards give the item.
        {"Btn_Collect", "OnClick_ItemGetInfo", "Label_ItemBook_GetInfo", &D::m_btnCollect},
    };
    for (const Button& row : rows) {
        // An empty caption term keeps the kit's standard one off the lock and the dialog-written captions.
        dialog->*row.part = eng::Ref<eng::GuiButton>(ActionButton(NMessageBoxSlots::AddButton(
            *buttons, row.name, 0.0f, 0.0f, dialog, row.operation, "Label", row.term ? row.term : "")));
    }
    // The use button of boxes, experience items and tonics (the dialog shows it for those kinds only).
    dialog->m_objItemBoxUse = eng::Ref<eng::SceneObject>(&ActionButton(NMessageBoxSlots::AddButton(
        *buttons, "Btn_ItemUse", 0.0f, 0.0f, dialog, "OnClick_ItemBoxUse", "Label", "Label_Item_Use"))->Owner());
    dialog->m_TxEquipLabel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(dialog->m_btnEquip->Owner(), "Label"));
    dialog->m_TxUnEquipLabel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(dialog->m_btnUnEquip->Owner(), "Label"));
    // The lock shows its state by its two pictures, each with the state's word.
    eng::SceneObject& lock = dialog->m_btnLock->Owner();
    struct LockState {
        const char* name;
        const char* sprite;
        const char* term;
        eng::Ref<eng::GuiSprite> D::*part;
    };
    const LockState states[] = {{"spLock", "icon_Lock", "Label_Common_Lock", &D::m_spLock},
                                {"spUnLock", "icon_UnLock", "Label_Common_UnLock", &D::m_spUnLock}};
    for (const LockState& shown : states) {
        eng::SceneObject* state = NMessageBoxSlots::AddChild(lock, shown.name, 0.0f, 0.0f);
        auto* picture = state->AddComponent<eng::GuiSprite>();
        picture->SetDimensions(40, 40);
        picture->SetSpriteName(shown.sprite);
        eng::GuiLabel* word = NMessageBoxSlots::AddLabelAt(*state, shown.term, 0.0f, 0.0f, 150);
        word->Owner().AddComponent<NTermCaption>()->Show(shown.term);
        state->SetActive(false);
        dialog->*shown.part = eng::Ref<eng::GuiSprite>(picture);
    }
    NMessageBoxSlots::AddButton(root, "Btn_Close", 200.0f, 220.0f, dialog, "OnClick_Close", "Label_Close");
}

// The worn item (left) beside the one it would be swapped for (right), each with its own sale and option
// lines, and between them how each stat would change (the elemental resistances in a list of their own).
void BuildComparisonDialog(eng::SceneObject& root) {
    auto* dialog = root.AddComponent<NPanelItemInfoComparisonDlgGui>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 560);
    using D = NPanelItemInfoComparisonDlgGui;
    struct Side {
        const char* name;
        float x;
        eng::Ref<eng::SceneObject> D::*root;
        eng::Ref<NUpdateItemInfo> D::*slot;
        eng::Ref<eng::GuiLabel> D::*itemName;
        eng::Ref<eng::GuiLabel> D::*price;
        eng::Ref<eng::GuiLabel> D::*desc;
        eng::Ref<eng::GuiTable> D::*options;
        eng::Ref<eng::GuiScrollView> D::*optionScroll;
        std::optional<NObjectTemplate> D::*optionLine;
        const char* sell;
    };
    const Side sides[] = {
        {"Equip", -370.0f, &D::m_EquipRoot, &D::m_UpdateItemInfo_Equip, &D::m_Name_Equip,
         &D::m_SellPrice_Equip, &D::m_Desc_Equip, &D::m_TableOption_Equip, &D::m_ScrollViewOption_Equip,
         &D::m_OptionTemplate_Equip, "OnClick_SellEquip"},
        {"Comp", 370.0f, &D::m_CompRoot, &D::m_UpdateItemInfo_Comp, &D::m_Name_Comp, &D::m_SellPrice_Comp,
         &D::m_Desc_Comp, &D::m_TableOption_Comp, &D::m_ScrollViewOption_Comp, &D::m_OptionTemplate_Comp,
         "OnClick_SellComp"},
    };
    for (const Side& side : sides) {
        eng::SceneObject* column = NMessageBoxSlots::AddChild(root, side.name, side.x, 0.0f);
        dialog->*side.root = eng::Ref<eng::SceneObject>(column);
        eng::SceneObject* slot = NMessageBoxSlots::AddChild(*column, "ItemSlot", 0.0f, 160.0f);
        dialog->*side.slot = eng::Ref<NUpdateItemInfo>(AddSlot(*slot, false, 90));
        dialog->*side.itemName = Label(*column, "TxItemName", 80.0f);
        dialog->*side.price = Label(*column, "TxItemSell", 40.0f);
        dialog->*side.desc = Label(*column, "ItemDesc", -20.0f);
        dialog->*side.options = AddOptionTable(*column, 0.0f, -110.0f, 340.0f, 140.0f, dialog->*side.optionScroll);
        dialog->*side.optionLine = NObjectTemplate::Find(NConstants::NItemOptDescGui_Path);
        NMessageBoxSlots::AddButton(*column, "Btn_Sell", 0.0f, -200.0f, dialog, side.sell,
                                    "Label_Common_Sell");
    }
    struct Stats {
        const char* name;
        float y;
        eng::Ref<eng::GuiGrid> D::*grid;
        eng::Ref<eng::GuiScrollView> D::*scroll;
    };
    const Stats stats[] = {{"CompareStats", 120.0f, &D::m_CompareGrid1, &D::m_CompareScrollView1},
                           {"CompareResists", -100.0f, &D::m_CompareGrid2, &D::m_CompareScrollView2}};
    for (const Stats& list : stats) {
        eng::SceneObject* lines = AddScrolledList(root, list.name, 0.0f, list.y, 380.0f, 200.0f, dialog->*list.scroll);
        auto* grid = lines->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(1);
        grid->SetCellHeight(32.0f);
        dialog->*list.grid = eng::Ref<eng::GuiGrid>(grid);
    }
    dialog->m_BuffDetail = NObjectTemplate::Find(NPanelItemInfoComparisonDlgGui::kCompareLinePath);
    dialog->m_btnEquip = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_Equip", 20.0f, -250.0f, dialog, "OnClick_Equip", "Label_Item_Equip"));
    // The worn item's own actions in a row under its half; their states follow it (`SetButtons`).
    struct LeftAction {
        const char* name;
        const char* term;
        eng::Ref<eng::GuiButton> D::*part;
        void (*act)(D&);
    };
    const LeftAction actions[] = {
        {"Btn_Enhance", "Label_Enhance", &D::m_btnEnhance, [](D& d) { d.Try_Enhance(d.m_Item_Equip); }},
        {"Btn_Awaken", "Label_Potential_Awake", &D::m_btnAwaken, [](D& d) { d.Try_Awaken(d.m_Item_Equip); }},
        {"Btn_UnEquip", "Label_Item_UnEquip", &D::m_btnUnEquip, [](D& d) { d.Try_UnEquip(d.m_Item_Equip); }},
        {"Btn_Collect", "Label_ItemBook_GetInfo", &D::m_btnCollect,
         [](D& d) { d.Try_Collect_Inst(d.m_Item_Equip); }},
    };
    const eng::Ref<D> held(dialog);
    float x = -530.0f;
    for (const LeftAction& action : actions) {
        eng::GuiButton* button = ActionButton(NMessageBoxSlots::AddButton(root, action.name, x, -255.0f, dialog,
                                                                          "", "Label", action.term));
        button->onClick.clear();
        button->onClick.emplace_back([held, act = action.act] {
            if (D* self = held.Get()) {
                act(*self);
            }
        });
        dialog->*action.part = eng::Ref<eng::GuiButton>(button);
        x += 132.0f;
    }
    // The exchange the dialog offers: the compared item onto the hero in place of the worn one (the equip
    // button above follows the left item, which is always worn here, so it never shows).
    NMessageBoxSlots::AddButton(root, "Btn_ItemSwap", 190.0f, -250.0f, dialog, "Onclick_ItemSwap",
                                "Label_Item_Equip");
    NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 250.0f, dialog, "OnClick_Close", "Tag_Close");
}

void RegisterItemDialog() {
    // The lines first: the dialogs' builders look their templates up.
    NObjectTemplate::Register(NConstants::NItemOptDescGui_Path, "UI", BuildOptionLine);
    NObjectTemplate::Register(NPanelItemInfoComparisonDlgGui::kCompareLinePath, "UI", BuildCompareLine);
    NObjectTemplate::Register(NPanelItemInfoComparisonDlgGui::kPath, "UI", BuildComparisonDialog);
    for (const char* path : {NPanelItemInfoDlgGui::kPath, NPanelItemInfoDlgGui::kSimplePath,
                             NPanelItemInfoDlgGui::kFriendPath}) {
        NObjectTemplate::Register(path, "UI", BuildItemDialog<NPanelItemInfoDlgGui>);
    }
    NObjectTemplate::Register(NSimpleItemInfoDlgInBooks::kPath, "UI",
                              BuildItemDialog<NSimpleItemInfoDlgInBooks>);
    NPanelItemSellCountGui::RegisterTemplate();
    NPanelItemUnEquipPopup::RegisterTemplate();
}

// A hero's equipment panel: the hero widget (a tap opens the hero) and the six slots, weapon to necklace.
NItemInvenGui* BuildHeroPanel(eng::SceneObject* object) {
    auto* panel = object->AddComponent<NItemInvenGui>();
    eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(*object, "Card", -250.0f, 0.0f);
    auto* picture = cardObject->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(72, 72);
    picture->SetCollider(true);
    auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
    card->TxName = Label(*cardObject, "TxName", -44.0f);
    cardObject->AddComponent<eng::GuiButton>()->onClick.emplace_back(panel, "OnClick_Hero");
    panel->mCardInfo = eng::Ref<NUpdateCardInstInfo>(card);
    panel->m_lbHeroLevel = Label(*object, "lbHeroLevel", 40.0f);
    panel->m_UnLockEffect = NObjectTemplate::Find(kUnLockEffectPath);
    static constexpr const char* kSlotNames[NItemInvenGui::kEquipTypes] = {"Weapon", "Armor", "Gloves",
                                                                           "Shose",  "Ring",  "Necklace"};
    for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
        eng::SceneObject* slot =
            NMessageBoxSlots::AddChild(*object, kSlotNames[i], -160.0f + 75.0f * static_cast<float>(i), 0.0f);
        panel->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(AddSlot(*slot, true, 70));
    }
    return panel;
}

NItemInvenGui* AddHeroPanel(eng::SceneObject& parent, int index) {
    const float y = 200.0f - 110.0f * static_cast<float>(index);
    return BuildHeroPanel(NMessageBoxSlots::AddChild(parent, "Hero" + std::to_string(index + 1), 0.0f, y));
}

void AddItemView(eng::SceneObject& root, NSceneItemRootGui& screen) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "NPanelItemViewGui", 380.0f, 0.0f);
    auto* view = object->AddComponent<NPanelItemViewGui>();
    const eng::Ref<NPanelItemViewGui> held(view);
    for (int troop = 1; troop <= NPanelItemViewGui::kTroopCount; ++troop) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*object, "Troop" + std::to_string(troop),
                                                             -200.0f + 130.0f * troop, 300.0f, kTroopGroup);
        NMessageBoxSlots::AddTroopCaption(toggle->Owner(), troop);
        toggle->onChange.emplace_back([held, troop] {
            if (NPanelItemViewGui* target = held.Get()) {
                target->OnChange_Troop(troop);
            }
        });
        view->m_Toggles.emplace_back(toggle);
    }
    for (int i = 0; i < kHeroPanels; ++i) {
        NItemInvenGui* panel = AddHeroPanel(*object, i);
        view->m_ItemInvens.emplace_back(panel);
        screen.m_HeroEquipInvenGuis.emplace_back(panel);
    }
}

void AddGrid(eng::SceneObject& root, NSceneItemRootGui& screen) {
    // Below the category tabs, which stand under the top menu.
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "ItemInven", -360.0f, -40.0f);
    NPanelItemInvenGui* grid = NPanelItemInvenGui::AddTemplateParts(*object);
    screen.m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(grid);
    // The sort direction right of Expand: the arrow holds it (the saved one on this screen), the button
    // flips it through the list, which redraws and saves it.
    grid->m_ToggleHighLow =
        eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddHighLowToggle(*object, 260.0f, 260.0f));
    NMessageBoxSlots::AddButton(*object, "Btn_HighLow", 360.0f, 260.0f, grid, "OnToggleHighLow", "Label",
                                "Label_Guild_HighLow");
}

void AddTabs(eng::SceneObject& root, NSceneItemRootGui& screen) {
    eng::SceneObject* row = NMessageBoxSlots::AddChild(root, "Tabs", -360.0f, 280.0f);
    // The tabs share the row's width: the tab of a locked category is hidden and the others widen into its
    // place. The row stays where it starts and its tabs keep their height (a left pivot, not the top-left
    // one that centres the row and grows the cells' height with their width).
    constexpr int kTabWidth = 130;
    constexpr int kTabHeight = 60;
    auto* grid = row->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(static_cast<float>(kTabWidth));
    grid->SetCellHeight(static_cast<float>(kTabHeight));
    grid->SetPivot(eng::GuiPivot::Left);
    screen.m_ResizeGridOnlyWidth = eng::Ref<NResizeGridOnlyWidth>(NResizeGridOnlyWidth::AddTo(
        *grid, kTabWidth * NSceneItemRootGui::kCategoryCount, kTabHeight, NSceneItemRootGui::kCategoryCount));
    const eng::Ref<NSceneItemRootGui> held(&screen);
    // In the order of the categories.
    static constexpr const char* kCaptions[] = {"Label_Item_Category_Gear",      "Label_Item_Category_Accessory",
                                                "Label_Item_Category_Potential", "Label_Item_Category_Charm",
                                                "Label_Item_Category_DevilCristal", "Label_Item_Category_Etc"};
    static_assert(std::size(kCaptions) == NSceneItemRootGui::kCategoryCount);
    for (int i = 0; i < NSceneItemRootGui::kCategoryCount; ++i) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*row, "Tab" + std::to_string(i),
                                                             static_cast<float>(kTabWidth * i), 0.0f, kTabGroup,
                                                             kCaptions[i]);
        toggle->onChange.emplace_back([held, i] {
            if (NSceneItemRootGui* target = held.Get()) {
                target->OnChange_Category(i);
            }
        });
        screen.m_tgCategory.emplace_back(toggle);
        eng::SceneObject* mark = NMessageBoxSlots::AddChild(toggle->Owner(), "New", 50.0f, 25.0f);
        mark->AddComponent<eng::GuiSprite>()->SetDimensions(20, 20);
        screen.m_newItemCategory.emplace_back(mark);
    }
    using C = NSceneItemRootGui::CategoryItem;
    screen.m_TabPotentail = eng::Ref<eng::SceneObject>(screen.GetCategoryTab(static_cast<int>(C::Potential)));
    screen.m_TabCharm = eng::Ref<eng::SceneObject>(screen.GetCategoryTab(static_cast<int>(C::Charm)));
}

void RegisterRoot() {
    NObjectTemplate::Register(NItemManager::kRootGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemRootGui>();
        screen->m_ItemSellPrefab = NObjectTemplate::Find(NItemManager::kSellPanelPath);
        screen->m_ItemEquipPrefab = NObjectTemplate::Find(NItemEquipGui::kPath);
        screen->m_ItemDevilcristalPrefab = NObjectTemplate::Find(NItemDevilCristal::kPath);
        screen->m_ItemSellRewardGui = NObjectTemplate::Find(NConstants::NSellRewardGui_Path);
        AddGrid(root, *screen);
        AddItemView(root, *screen);
        AddTabs(root, *screen);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_ChangeToLobby",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Sell", -500.0f, -320.0f, screen, "OnClick_OpenItemSellDlg",
                                    "Label_Sell");
        NMessageBoxSlots::AddButton(root, "Btn_Decomposition", -340.0f, -320.0f, screen,
                                    "OnClick_OpenDecompositionDlg", "Label_Decomposition");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -180.0f, -320.0f, screen, "OnClick_OpenHelp", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_ItemCombine", -20.0f, -320.0f, screen, "OnClick_ChangeToItemCombine",
                                    "Label", "Label_ItemCombine_Recipes");
    });
}

void BuildItemScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NItemManager")->AddComponent<NRtItemManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NItemManager::kRootGuiPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
}

}  // namespace

void NItemManager::RegisterScene() {
    RegisterEffects();
    RegisterUnLockEffect();
    RegisterSlot();
    NPanelEquipSelectGui::RegisterTemplate();
    NItemDevilCristal::RegisterTemplate();
    RegisterPanels();
    RegisterItemDialog();
    RegisterRoot();
    NObjectTemplate::Register(kHeroEquipPanelPath, "UI",
                              [](eng::SceneObject& root) { BuildHeroPanel(&root); });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildItemScene(); });
}
