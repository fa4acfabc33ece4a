// The trade scene: its manager and root screen with the market tab and the own-listings tab, the rows of
// both lists, the item grid the item to sell is picked from, and the scene's four dialogs.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/trade/NItemTradeListGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NItemTradeProductObjectGui.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NItemTradeSearchItemObjectGui.h"
#include "client/items/trade/NMyItemTradeObjectGui.h"
#include "client/items/trade/NMyTradeInfoGui.h"
#include "client/items/trade/NPanelItemTradeProductInfoDlg.h"
#include "client/items/trade/NPanelItemTradeProfitRewardDlg.h"
#include "client/items/trade/NPanelItemTradeRegisterInfoDlg.h"
#include "client/items/trade/NPanelItemTradeSearchSelectDlg.h"
#include "client/items/trade/NPanelMyItemTradeListGui.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// These paths are the keys that tie Register to Find. A row registered under one string and looked
// up under another would not be found, so both sides use the constant.
constexpr const char* kSlotPath = "bundle/gui/itemtrade/NItemTradeSlot.prefab";
constexpr const char* kProductRowPath = "bundle/gui/itemtrade/NItemTradeProductObject.prefab";
constexpr const char* kMyRowPath = "bundle/gui/itemtrade/NMyItemTradeObject.prefab";
constexpr const char* kSearchRowPath = "bundle/gui/itemtrade/NItemTradeSearchItemObject.prefab";
constexpr const char* kSelectGridPath = "bundle/gui/itemtrade/NPanelItemTradeSelect.prefab";

// The position is relative to the parent, so moving a tab or a form moves everything built under
// it. Depth is left at 0.
eng::SceneObject* TradeChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// Takes a height only; labels that share a parent are kept apart by their y values.
eng::Ref<eng::GuiLabel> TradeLabel(eng::SceneObject& parent, const char* name, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(parent, name, y));
}

// An item slot that answers a tap (the trade scene's slot click takes the item for registration).
NUpdateItemInfo* TradeSlot(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = TradeChild(parent, name, x, y);
    auto* picture = object->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(90, 90);
    picture->SetCollider(true);
    auto* slot = object->AddComponent<NUpdateItemInfo>();
    // The handler is named by a string, which the compiler does not check against the method.
    // Renaming OnClick_ItemDetail means changing it here and in the slot template below.
    object->AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_ItemDetail");
    return slot;
}

// The grid a scrolling list lays its rows out on.
void TradeRows(eng::SceneObject& root, NAddScrollViewItem& list, const char* rowPath, float cellHeight) {
    // The grid is a child of the scroll view, and the list component gets a reference to both as
    // well as the row template. NItemTradeListGui hands mChildPrefab to AddItem for each row, so
    // this has to run before the list is first drawn.
    eng::SceneObject* view = TradeChild(root, "Scroll", 0.0f, 0.0f);
    list.mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = TradeChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    // The callers here pass 100, which leaves 10 units between rows whose slots are 90 high.
    grid->SetCellHeight(cellHeight);
    list.mGrid = eng::Ref<eng::GuiGrid>(grid);
    list.mChildPrefab = NObjectTemplate::Find(rowPath);
}

void RegisterTradeRows() {
    // The same parts as TradeSlot builds, but on the template's root instead of a child, because
    // the selection grid uses the whole template as one cell.
    NObjectTemplate::Register(kSlotPath, "UI", [](eng::SceneObject& root) {
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        auto* slot = root.AddComponent<NUpdateItemInfo>();
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_ItemDetail");
    });
    NObjectTemplate::Register(kProductRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NItemTradeProductObjectGui>();
        // The product row depends on this reference for more than the picture: SetTradeProductInfo
        // writes the count and starts the countdown only when the slot is there.
        row->m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(TradeSlot(root, "ItemSlot", -300.0f, 0.0f));
        row->m_Label_TradePrice = TradeLabel(root, "lbPrice", 20.0f);
        row->m_Label_ItemCount = TradeLabel(root, "lbCount", 0.0f);
        row->m_Label_TradeCount = TradeLabel(root, "lbTradeCount", -20.0f);
        // The countdown writes this label once a second. If the reference is unset, the time still
        // runs and the listing still leaves the list when it ends.
        row->m_Label_RemainTime = TradeLabel(root, "lbRemain", -40.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Buy", 300.0f, 0.0f, row, "OnClick_TradeProductBuy",
                                    "Label_ItemTrade_Buy");
    });
    NObjectTemplate::Register(kMyRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NMyItemTradeObjectGui>();
        row->m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(TradeSlot(root, "ItemSlot", -300.0f, 0.0f));
        row->m_Label_TradePrice = TradeLabel(root, "lbPrice", 20.0f);
        row->m_Label_TradeState = TradeLabel(root, "lbState", 0.0f);
        row->m_Label_RemainTime = TradeLabel(root, "lbRemain", -20.0f);
        // The cancel, profit and expire buttons share the place (300, 0), so a row must show no
        // more than one of them at a time; the row keeps a reference to each for that. The handler
        // strings have to match the method names letter by letter, odd spelling included.
        row->m_BtnTradeCancel = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Cancel", 300.0f, 0.0f, row, "OnClick_TradeProductCancle", "Label_ItemTrade_Cancel"));
        row->m_BtnTradeProfit = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Profit", 300.0f, 0.0f, row, "OnClick_TradeProductProfit", "Label_ItemTrade_Profit"));
        row->m_BtnTradeExpire = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Expire", 300.0f, 0.0f, row,
                                        "OnClick_TradeProductGetExpireProduct", "Label_ItemTrade_Expire"));
    });
    NObjectTemplate::Register(kSearchRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NItemTradeSearchItemObjectGui>();
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        row->m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(root.AddComponent<NUpdateItemInfo>());
        // The tap goes to the row, not to the slot's OnClick_ItemDetail as in the other templates,
        // so choosing an item here starts a search for it.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(row, "OnClick_ItemSearch");
    });
    NObjectTemplate::Register(kSelectGridPath, "UI", [](eng::SceneObject& root) {
        auto* grid = root.AddComponent<NPanelItemInvenGui>();
        grid->m_Grid =
            eng::Ref<eng::GuiGrid>(TradeChild(root, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>());
        // kSlotPath is registered at the top of this function, ahead of the builder that looks it
        // up. Keep that order when adding templates.
        grid->m_ItemSlotPrefab = NObjectTemplate::Find(kSlotPath);
        // Only what the item table lets change hands is offered for sale.
        grid->SetFilterTradeDisable(true);
        grid->m_txItemCount = TradeLabel(root, "lbItemCount", 200.0f);
    });
    NObjectTemplate::Register(NPanelMyItemTradeListGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NPanelMyItemTradeListGui>();
        // The list component is passed as the NAddScrollViewItem that TradeRows fills in, so its
        // row template is the own-listing row, not the market row.
        TradeRows(root, *list, kMyRowPath, 100.0f);
        list->m_label_MyTradeRegisterCount = TradeLabel(root, "lbRegisterCount", 200.0f);
    });
}

void RegisterTradeDialogs() {
    // Builds the purchase dialog. The builder makes only the empty frame, slot and labels; the
    // listing arrives later, when NItemTradeManager has pushed the dialog and calls
    // UpdatePanelTradeProductInfoDlg on its component.
    NObjectTemplate::Register(NPanelItemTradeProductInfoDlg::kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelItemTradeProductInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        // The slot component sits on the dialog's root without a button of its own, so it serves
        // to show the item and brings no tap handler with it.
        dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(root.AddComponent<NUpdateItemInfo>());
        dialog->m_Label_ItemPrice = TradeLabel(root, "lbPrice", 40.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Buy", -100.0f, -120.0f, dialog, "OnClick_BuyTradeProduct",
                                    "Label_ItemTrade_Buy");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -120.0f, dialog, "OnNotify_Close",
                                    "Label_Close");
    });
    NObjectTemplate::Register(NPanelItemTradeRegisterInfoDlg::kPath, "GuiPopup", [](eng::SceneObject& root) {
        // PushTradeDialog looks for this component on the pushed object itself, so it belongs on
        // the root. On a child it might not be found, and the dialog would open unfilled.
        auto* dialog = root.AddComponent<NPanelItemTradeRegisterInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        eng::SceneObject* slot = TradeChild(root, "ItemSlot", 0.0f, 120.0f);
        // A plain slot, without the sprite and button TradeSlot adds: the item has been chosen by
        // now, and a tap here must not choose another.
        dialog->m_SelectTradeItemInfo = eng::Ref<NUpdateItemInfo>(slot->AddComponent<NUpdateItemInfo>());
        dialog->m_Label_TradePrice = TradeLabel(root, "lbPrice", 40.0f);
        // The object is called lbFee but feeds m_Label_TradeTex; anyone looking for the label by
        // its field name has to know both.
        dialog->m_Label_TradeTex = TradeLabel(root, "lbFee", 0.0f);
        dialog->m_Label_TradeDuration = TradeLabel(root, "lbDuration", -40.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Register", -100.0f, -120.0f, dialog, "OnClick_TradeRegister",
                                    "Label_ItemTrade_Register");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -120.0f, dialog, "OnNotify_Close",
                                    "Label_Close");
    });
    NObjectTemplate::Register(NPanelItemTradeSearchSelectDlg::kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelItemTradeSearchSelectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 500);
        // This dialog is a scrolling list itself, so TradeRows takes it directly and the found
        // items become its rows.
        TradeRows(root, *dialog, kSearchRowPath, 100.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, dialog, "OnNotify_Close",
                                    "Label_Close");
    });
    NObjectTemplate::Register(NPanelItemTradeProfitRewardDlg::kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelItemTradeProfitRewardDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        // The five lines stand 40 apart, from the old gold at 100 down to the new gold at -60.
        // This order differs from the arguments of OpenItemTradeProfitDlg, where the new gold
        // comes second.
        dialog->txtoldGold = TradeLabel(root, "txtoldGold", 100.0f);
        dialog->txtTradeGold = TradeLabel(root, "txtTradeGold", 60.0f);
        dialog->txtTaxGold = TradeLabel(root, "txtTaxGold", 20.0f);
        dialog->txtObtainGold = TradeLabel(root, "txtObtainGold", -20.0f);
        dialog->txtNewUserGold = TradeLabel(root, "txtNewUserGold", -60.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -140.0f, dialog, "OnNotify_Close", "Label_Ok");
    });
}

void BuildMarketTab(eng::SceneObject& root, NSceneItemTradeRootGui& screen) {
    eng::SceneObject* object = TradeChild(root, "ItemTradeList", 0.0f, -40.0f);
    auto* market = object->AddComponent<NItemTradeListGui>();
    // The root screen gets its reference to the market tab here. When a row's time is up, the row
    // asks the root screen for the redraw, not this list.
    screen.m_ItemTradeList = eng::Ref<NItemTradeListGui>(market);
    // The toggle handlers capture this reference rather than the bare pointer, so they can test
    // whether the list still exists when they run.
    const eng::Ref<NItemTradeListGui> held(market);
    // The categories in the order of NItemTradeCategory's Weapons, Armors, Accessory and Etc.
    static constexpr const char* kCategoryTerms[] = {"Label_Item_Weapon", "Label_Item_Armor",
                                                     "Label_Item_Category_Accessory", "Label_Item_Category_Etc"};
    // The number i is used twice: it picks the caption here and the category in
    // OnClick_FilterItemType, so both tables must keep one order. The tabs stand at x = -450,
    // -320, -190 and -60.
    for (int i = 0; i < 4; ++i) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*object, "Filter" + std::to_string(i),
                                                             -450.0f + 130.0f * i, 260.0f, 11, kCategoryTerms[i]);
        // The handler passes on each change, on or off; OnClick_FilterItemType looks at the toggle
        // itself and ignores one that is off.
        toggle->onChange.emplace_back([held, i] {
            if (NItemTradeListGui* list = held.Get()) {
                list->OnClick_FilterItemType(i);
            }
        });
        // Appended in loop order, because OnClick_FilterItemType finds the toggle by using i as
        // the position in this list.
        market->m_ItemFilterButtonList.emplace_back(toggle);
    }
    auto* popup = NMessageBoxSlots::AddPopupList(*object, "GradePopup", 110.0f, 260.0f, 100);
    // The grade is worked out from an entry's position, not from its text, so the entries must run
    // from 1 to 6 without gaps. An extra entry in front, such as one for all grades, would shift
    // each grade by one.
    for (int grade = 1; grade <= 6; ++grade) {
        popup->AddItem(std::to_string(grade));
    }
    // The value is set before the handler is attached, so this first choice does not run
    // PupUp_ChangeGrade and sends no request.
    popup->SetValue("1");
    popup->onChange.emplace_back(market, "PupUp_ChangeGrade");
    market->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
    eng::SceneObject* priceHolder = TradeChild(*object, "SelectPrice", 300.0f, 260.0f);
    auto* price =
        NMessageBoxSlots::AddToggle(*priceHolder, "Toggle_Price", 0.0f, 0.0f, 0, "Label_ItemTrade_SortPrice");
    price->onChange.emplace_back(market, "OnToggle_Price");
    // OnToggle_Price reads the direction through this reference; without it the sort would keep
    // the direction it had. The time toggle below works the same way.
    market->m_Toggle_Price_HighLow = eng::Ref<eng::GuiToggle>(price);
    market->m_ToggleSelectPrice = eng::Ref<eng::SceneObject>(priceHolder);
    eng::SceneObject* timeHolder = TradeChild(*object, "SelectTime", 430.0f, 260.0f);
    auto* time =
        NMessageBoxSlots::AddToggle(*timeHolder, "Toggle_Time", 0.0f, 0.0f, 0, "Label_ItemTrade_SortTime");
    time->onChange.emplace_back(market, "OnToggle_Time");
    market->m_Toggle_Time_HighLow = eng::Ref<eng::GuiToggle>(time);
    market->m_ToggleSelectTime = eng::Ref<eng::SceneObject>(timeHolder);
    eng::SceneObject* search = TradeChild(*object, "InputSearch", -300.0f, 200.0f);
    // The sprite on the same object gives the text field its 300 by 60 area and its collider.
    auto* area = search->AddComponent<eng::GuiSprite>();
    area->SetDimensions(300, 60);
    area->SetCollider(true);
    auto* input = search->AddComponent<eng::GuiInput>();
    // SearchItemRows finds nothing for a text above this limit, so the field stops the player
    // there rather than letting a long name fail without a word. The lower limit of two characters
    // is checked when the search button is pressed.
    input->SetCharacterLimit(static_cast<int>(NItemTradeRules::kMaxSearchChars));
    market->m_InputItemSearch = eng::Ref<eng::GuiInput>(input);
    NMessageBoxSlots::AddButton(*object, "Btn_Search", -60.0f, 200.0f, market, "OnClick_ItemSearch",
                                "Label_Search");
    // Neither page button is switched off at the ends; OnClick_PrevPage and OnClick_NextPage do
    // nothing on the first and the last page.
    NMessageBoxSlots::AddButton(*object, "Btn_Prev", -150.0f, -260.0f, market, "OnClick_PrevPage",
                                "Label_Prev");
    NMessageBoxSlots::AddButton(*object, "Btn_Next", 150.0f, -260.0f, market, "OnClick_NextPage",
                                "Label_Next");
    market->m_Label_ProductPage = TradeLabel(*object, "lbPage", -260.0f);
    // Gives the market list its scroll view, grid and row template. The row is the one registered
    // under kProductRowPath, whose component UpdateItemProductListGuiBySession expects on each row
    // it adds.
    TradeRows(*object, *market, kProductRowPath, 100.0f);
}

void BuildMyTradeTab(eng::SceneObject& root, NSceneItemTradeRootGui& screen) {
    eng::SceneObject* object = TradeChild(root, "MyTradeInfo", 0.0f, -40.0f);
    auto* mine = object->AddComponent<NMyTradeInfoGui>();
    screen.m_MyTradeInfo = eng::Ref<NMyTradeInfoGui>(mine);
    // The form's parts are children of this object, so their x values count from -420: the cancel
    // button at 90 stands at -330 within the tab.
    eng::SceneObject* form = TradeChild(*object, "Form", -420.0f, 0.0f);
    eng::SceneObject* slot = TradeChild(*form, "SelectItem", 0.0f, 200.0f);
    mine->m_SelectTradeItemInfo = eng::Ref<NUpdateItemInfo>(slot->AddComponent<NUpdateItemInfo>());
    mine->m_label_TradeCount = TradeLabel(*form, "lbTradeCount", 140.0f);
    mine->m_label_TradeTex = TradeLabel(*form, "lbTradeTex", 100.0f);
    mine->m_label_TradeRegisterCost = TradeLabel(*form, "lbRegisterCost", 60.0f);
    eng::SceneObject* price = TradeChild(*form, "InputPrice", 0.0f, 20.0f);
    auto* area = price->AddComponent<eng::GuiSprite>();
    area->SetDimensions(300, 60);
    area->SetCollider(true);
    mine->m_inputItemPrice = eng::Ref<eng::GuiInput>(price->AddComponent<eng::GuiInput>());
    const eng::Ref<NMyTradeInfoGui> held(mine);
    // The captions follow DayOfToggle, where 0 is one day, 1 is three days and 2 is seven. A
    // change of order here would show one duration and mean another.
    static constexpr const char* kDayTerms[] = {"Label_ItemTrade_1Day", "Label_ItemTrade_3Days",
                                                "Label_ItemTrade_7Days"};
    for (int i = 0; i < 3; ++i) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*form, "Day" + std::to_string(i),
                                                             -130.0f + 130.0f * i, -40.0f, 12, kDayTerms[i]);
        toggle->onChange.emplace_back([held, i] {
            NMyTradeInfoGui* pane = held.Get();
            const eng::GuiToggle* changed = eng::GuiToggle::Current();
            // Only the toggle that has just come on sets the duration. Without this test, the one
            // going off could put its own duration back, depending on which of the two reports
            // last.
            if (pane && changed && changed->Value()) {
                pane->OnClick_TradeDuration(i);
            }
        });
        // Written by index, not appended, so m_DurationDayToggles must already have at least three
        // places.
        mine->m_DurationDayToggles[static_cast<std::size_t>(i)] = eng::Ref<eng::GuiToggle>(toggle);
    }
    // Select and register stand on the same spot (-90, -110), so the pane has to show one and hide
    // the other: select while no item is chosen, register once there is one to sell.
    mine->m_ItemSelectBtn = eng::Ref<eng::GuiButton>(
        NMessageBoxSlots::AddButton(*form, "Btn_Select", -90.0f, -110.0f, mine,
                                    "OnClick_OpenItemTradeSelectDlg", "Label_ItemTrade_Select"));
    mine->m_ItemRegisterBtn = eng::Ref<eng::GuiButton>(
        NMessageBoxSlots::AddButton(*form, "Btn_Register", -90.0f, -110.0f, mine, "OnClick_ItemTradeRegister",
                                    "Label_ItemTrade_Register"));
    mine->m_ItemCancelBtn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        *form, "Btn_Cancel", 90.0f, -110.0f, mine, "OnClick_CancelTradeItem", "Label_Cancel"));
    mine->m_ItemTradeInfoGuiFrame = eng::Ref<eng::SceneObject>(TradeChild(*object, "Frame", 200.0f, 0.0f));
    // Both lists are only looked up here and not instantiated, so building the tab creates neither
    // the item grid nor the list of own listings.
    mine->m_PanelItemTradeSelectObj = NObjectTemplate::Find(kSelectGridPath);
    mine->m_PanelMyTradeListObj = NObjectTemplate::Find(NPanelMyItemTradeListGui::kPath);
    // Shown once the own-listings tab is chosen.
    object->SetActive(false);
}

void RegisterTradeRoot() {
    NObjectTemplate::Register(NSceneItemTradeRootGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemTradeRootGui>();
        NMessageBoxSlots::AddButton(root, "Tab_Market", -300.0f, 280.0f, screen, "OnClick_MarketPage",
                                    "Label_ItemTrade_Market");
        NMessageBoxSlots::AddButton(root, "Tab_MyItem", -100.0f, 280.0f, screen, "OnClick_MyItemPage",
                                    "Label_ItemTrade_MyItem");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_ChangePreStage",
                                    "Tag_Back");
        // The two tabs are built at the same place (0, -40). The own-listings tab ends its
        // building inactive, so the market is the one seen first. Each function also stores its
        // component in the screen, which needs both to switch between them.
        BuildMarketTab(root, *screen);
        BuildMyTradeTab(root, *screen);
    });
}

void BuildItemTradeScene() {
    // The result of Find is used without a test, so the template under kUiRootPath must be
    // registered before this scene is loaded; it is not among those registered here.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    // The component exists before the fields below are filled. NItemTradeManager's own Awake reads
    // none of them; code added there must not count on the paths or templates being set.
    auto* manager = eng::SceneObject::Create("NItemTradeManager")->AddComponent<NItemTradeManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // The manager gets a path here, not a template, unlike the dialogs below. It has to be the one
    // RegisterTradeRoot registers under.
    manager->m_MainGuiPath = NSceneItemTradeRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
    // If a lookup gives no template, the field stays empty and PushTradeDialog returns null, so
    // the matching Open call does nothing.
    manager->m_PanelTradeProductInfoDlg = NObjectTemplate::Find(NPanelItemTradeProductInfoDlg::kPath);
    manager->m_PanelTradeRegisterInfoDlg = NObjectTemplate::Find(NPanelItemTradeRegisterInfoDlg::kPath);
    manager->m_PanelItemTradeSearchSelectDlg = NObjectTemplate::Find(NPanelItemTradeSearchSelectDlg::kPath);
    manager->m_PanelItemTradeProfitRewardDlg = NObjectTemplate::Find(NPanelItemTradeProfitRewardDlg::kPath);
}

}  // namespace

void NItemTradeManager::RegisterScene() {
    // The rows come first because the builders of the search dialog and the root screen look them
    // up by path, and the scene builder in turn looks up the dialogs. A new template belongs ahead
    // of whatever finds it.
    RegisterTradeRows();
    RegisterTradeDialogs();
    RegisterTradeRoot();
    // The builder ignores the scene it is given, as its objects are made through
    // SceneObject::Create and the templates.
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildItemTradeScene(); });
}
