/*
 * Guides three lessons on the real controls of the item screens: wearing an item, looking at a
 * devil crystal and opening a recipe. A control is looked up once, kept in a reference and
 * followed by Update. DoNextTutoElement clicks that kept reference and does not search itself, so
 * the lookup must have succeeded before a touch can do anything. Where the pointer carries a slot
 * or recipe row of its own, that is a display copy, and the click goes to the screen's widget.
 */
#include "client/tutorial/elements/NTutoEleItemScreen.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/gui/NNotice.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleHeroSupport.h"
#include "client/tutorial/elements/NTutoEleItemSupport.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <cmath>

namespace {

// The inventory slot showing the item that the given slot shows, or null.
NUpdateItemInfo* InventorySlotOfShown(const NUpdateItemInfo* shown) {
    // Matches by ItemGuid and not by item row, so among several items of the same kind the slot of
    // this very one is found.
    NPanelItemInvenGui* panel = NPanelItemInvenGui::sm_Instance.Get();
    const NItemInstance* item = shown ? shown->Item_Inst().get() : nullptr;
    return panel && item ? panel->FindItemInfo(item->ItemGuid()) : nullptr;
}

// The panel's grid scrolls inside a scroll view of the panel's own.
eng::GuiScrollView* ItemPanelScrollView(const NPanelItemInvenGui& panel) {
    // Searches upwards from the grid. Without a grid the result is null, and the caller then
    // leaves the scroll position alone.
    const eng::GuiGrid* grid = panel.m_Grid.Get();
    return grid ? grid->Owner().GetComponentInParent<eng::GuiScrollView>(true) : nullptr;
}

}  // namespace

// --- NTutoEle_Item30 --------------------------------------------------------------------------------------

bool NTutoEle_Item30::AlreadyWorn() const {
    // Looks at the first base troop only: the same hero wearing the item in another troop does not
    // count. Empty places in the array are skipped by the null test, and group and material must
    // match on one and the same hero.
    const auto troop =
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    return std::any_of(troop.begin(), troop.end(), [this](const auto& hero) {
        return hero && hero->CardData() && hero->CardData()->m_CardGroup == m_CardGroup &&
               hero->GetEquipItemByMaterial(m_ItemMaterial);
    });
}

void NTutoEle_Item30::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    // Pressed on entry to the element whose next clears the tutorial.
    if (GetTutorElementIndex() == 3) {
        NTutoLobbyLinks::Press(NTutoLobbyLinks::Touch::SchoolClose);
    }
}

void NTutoEle_Item30::Update() {
    switch (GetTutorElementIndex()) {
        case 0: {
            // Tested before the pointer is set up, and followed by a return: the jump begins
            // another element, so the rest of this case no longer applies.
            if (AlreadyWorn()) {
                tutoele::JumpToLast(*this);
                return;
            }
            // The search repeats on each update until the panel exists and lists an item of the
            // material; after that the kept slot is used.
            if (!m_UpdateItemInfo) {
                NPanelItemInvenGui* panel = NPanelItemInvenGui::sm_Instance.Get();
                if (NUpdateItemInfo* found =
                        panel ? panel->FindItemInfoByMaterial(m_ItemMaterial) : nullptr) {
                    m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(found);
                    // The pointer's slot only shows the item; its own touches lead nowhere.
                    if (NUpdateItemInfo* copy = tutoele::PointerItemSlot(*this)) {
                        copy->SetItem_Inst(found->Item_Inst());
                    }
                }
            }
            // Outside the search, so the pointer follows the slot on later updates as well.
            if (NUpdateItemInfo* widget = m_UpdateItemInfo.Get()) {
                PointAt(&widget->Owner());
            }
            break;
        }
        case 2: {
            if (!m_EquipSelectGui) {
                NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get();
                if (!view) {
                    return;
                }
                // The row must match in both hero and item. With m_CardGroup 7 and m_ItemMaterial
                // 3, a row for group 7 that offers an item of material 5 is passed over. Rows
                // without a hero, an item or their table rows are skipped.
                for (const auto& choice : view->PanelEquipSelectGuiList()) {
                    const NPanelEquipSelectGui* row = choice.Get();
                    const NCardInstance* hero = row ? row->CardInst().get() : nullptr;
                    const NItemInstance* item = row ? row->ItemInst().get() : nullptr;
                    if (hero && hero->CardData() && hero->CardData()->m_CardGroup == m_CardGroup && item &&
                        item->ItemData() && item->ItemData()->m_MaterialKey == m_ItemMaterial) {
                        m_EquipSelectGui = choice;
                        break;
                    }
                }
            }
            if (NPanelEquipSelectGui* choice = m_EquipSelectGui.Get()) {
                PointAt(&choice->Owner());
            }
            break;
        }
        default:
            break;
    }
}

// Elements 0 and 2 return false until Update has found their control, because no touch was made.
// Element 1 returns true with or without an open dialog.
bool NTutoEle_Item30::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 0:
            if (NUpdateItemInfo* widget = m_UpdateItemInfo.Get()) {
                // Opens the details whose equip button element 1 presses, so the two elements
                // depend on this order.
                widget->OnClick_ItemDetail();
                return true;
            }
            return false;
        case 1:
            if (NPanelItemInfoDlgGui* dialog = tutoele::OpenItemInfoDlg()) {
                dialog->OnClick_Equip();
            }
            return true;
        case 2:
            if (NPanelEquipSelectGui* choice = m_EquipSelectGui.Get()) {
                choice->OnClick_EquipSelectGui();
                NNotice::OpenNotice(NUtil::Localize("Tag_Item_Equip"));
                return true;
            }
            return false;
        case 3:
            if (NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get()) {
                // Only hides the item screen; the change to the lobby is asked for in
                // OnFinishTutorial.
                root->Owner().SetActive(false);
            }
            NTutorialManagerGui::RewardOrClear();
            return true;
        default:
            return true;
    }
}

void NTutoEle_Item30::OnFinishTutorial() {
    if (NItemManager* manager = NItemManager::sm_Instance.Get()) {
        manager->ChangeToLobby();
    }
}

// --- NTutoEle_Devil ---------------------------------------------------------------------------------------

float NTutoEle_Devil::ScrollValueFor(float x, float w) {
    // With w = 1000, a widget at x = 60 is inside the margin and gives 60 / 1000 = 0.06, while one
    // at x = 520 gives (520 - 120) / 1000 = 0.4. The caller must make sure that w is not zero.
    const float offset = std::fabs(x);
    return offset < kScrollMargin ? offset / w : std::fabs(x - kScrollMargin) / w;
}

void NTutoEle_Devil::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    // The base's element, not the hero lesson's first pick: this lesson picks by the panel's order.
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    // Only the first element needs a crystal picked; the later ones rely on the base class.
    if (GetTutorElementIndex() != 0) {
        return;
    }
    NUpdateItemInfo* slot = tutoele::PointerItemSlot(*this);
    // Here m_UpdateItemInfo holds the pointer's own slot, unlike in NTutoEle_Item30, where the
    // member of that name holds the inventory's slot. The inventory's slot is m_InvenItem in this
    // class.
    m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(slot);
    auto crystals = NItemInven::Instance().FindItemInstListByType(NItemType::DevilCrystal);
    // ItemSort is a three-way comparison, so a result below zero means that a comes first. The
    // stable sort leaves crystals that compare equal in the order the inventory returned them.
    std::stable_sort(crystals.begin(), crystals.end(), [](const auto& a, const auto& b) {
        return NPanelItemInvenGui::ItemSort(a.get(), b.get()) < 0;
    });
    // With no crystal in the inventory, m_ItemInst keeps its former value, and that is what the
    // slot receives below.
    if (!crystals.empty()) {
        m_ItemInst = crystals.front();
    }
    if (slot) {
        // The pointer's slot only shows the crystal; the inventory's own slot is the one touched.
        slot->SetItem_Inst(m_ItemInst);
    }
}

void NTutoEle_Devil::Update() {
    if (GetTutorElementIndex() != 0) {
        return;
    }
    // Finds the slot through the item on the pointer's slot, so BeginTutoElement must have set
    // that first. The search repeats until the panel lists the item.
    if (!m_InvenItem) {
        m_InvenItem = eng::Ref<NUpdateItemInfo>(InventorySlotOfShown(m_UpdateItemInfo.Get()));
    }
    NUpdateItemInfo* widget = m_InvenItem.Get();
    if (!widget) {
        return;
    }
    NPanelItemInvenGui* panel = NPanelItemInvenGui::sm_Instance.Get();
    eng::GuiScrollView* view = panel ? ItemPanelScrollView(*panel) : nullptr;
    eng::GuiProgressBar* bar = view ? view->HorizontalScrollBar() : nullptr;
    const float w = view ? view->ContentBounds().Size().x : 0.0f;
    // An empty list has no width to scroll across.
    if (bar && w > 0.0f) {
        // Set again on each update of element 0, so the list is brought back to the crystal if the
        // player drags it away.
        bar->SetValue(ScrollValueFor(widget->Owner().LocalPosition().x, w));
    }
    // Placed after the scroll value is set; if the list settles later, the next update corrects
    // the position.
    if (NUpdateItemInfo* slot = m_UpdateItemInfo.Get()) {
        tutoele::PlaceAt(&slot->Owner(), &widget->Owner());
    }
}

// --- NTutoEle_ItemCombine ---------------------------------------------------------------------------------

void NTutoEle_ItemCombine::Start() {
    NTutoElementGui::Start();
    m_ItemCombineId = 0;
}

void NTutoEle_ItemCombine::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    NSceneItemMakeRootGuiV3* screen = NSceneItemMakeRootGuiV3::sm_Instance.Get();
    switch (GetTutorElementIndex()) {
        case 0:
            if (screen) {
                // Puts the screen into a known state, first category and sorted by grade, before
                // element 1 takes the first row of the list.
                if (!screen->m_tgCategory.empty() && screen->m_tgCategory[0]) {
                    screen->m_tgCategory[0]->Set(true);
                }
                screen->SetSortAbility(MakeItemSort::Grade);
                if (NItemCombineListGui* list = screen->m_ListGui.Get()) {
                    list->m_UpdateCOC = false;
                }
            }
            break;
        case 1: {
            NItemCombineListGui* list = screen ? screen->m_ListGui.Get() : nullptr;
            // Takes the first active row, so rows that are switched off are not counted.
            eng::SceneObject* first = list ? list->GetActiveChild(0) : nullptr;
            if (auto* row = first ? first->GetComponent<NItemCombineObject>() : nullptr) {
                m_ItemCombineObjectGui = eng::Ref<NItemCombineObject>(row);
            }
            eng::SceneObject* pointer = m_BtnNextObj.Get();
            m_BtnCombineObjectGui = eng::Ref<NItemCombineObject>(
                pointer ? pointer->GetComponentInChildren<NItemCombineObject>(true) : nullptr);
            NItemCombineObject* row = m_ItemCombineObjectGui.Get();
            // The pointer's row is drawn from the recipe of the real row, so both must exist;
            // otherwise the pointer keeps what it showed.
            if (NItemCombineObject* copy = m_BtnCombineObjectGui.Get(); copy && row) {
                copy->UpdateGui(row->combine_data(), false);
            }
            break;
        }
        default:
            break;
    }
}

void NTutoEle_ItemCombine::Update() {
    if (GetTutorElementIndex() != 1) {
        return;
    }
    // The row was chosen in BeginTutoElement; this only keeps the pointer on it.
    if (NItemCombineObject* row = m_ItemCombineObjectGui.Get()) {
        PointAt(&row->Owner());
    }
}

// Only elements 1 and 4 act. The result is true throughout, also when no recipe row was found to
// open.
bool NTutoEle_ItemCombine::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 1:
            if (NItemCombineObject* row = m_ItemCombineObjectGui.Get()) {
                row->OnClick_Show();
            }
            break;
        case 4:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    return true;
}
