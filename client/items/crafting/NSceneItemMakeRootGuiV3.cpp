/*
 * Runs the item making screen: it filters the recipes by category, ownership and grade, shows the
 * chosen one as a detail or a tree, sends the combine request and presents what was made. The
 * choice itself lives in NItemInven, shared with the list and the dialogs, while a history of
 * recipe indices lets the player step back. Tab handlers change the choice, then sort the list
 * again and redraw the detail. A send passes the material check, the question about enhanced items
 * and the gold check, then blocks further sends until the presentation of the result has ended.
 */
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NPanelCombineRewardGui.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/NPanelItemCombineCountGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Shows a notice with only an OK button; content is a localization key, not finished text.
void MakeNotice(const char* content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(content), nullptr,
                                  "");
}

// Bounds-checked access that gives null for an index outside the list. The toggle handlers rely on
// it: ToggleIndex answers -1 when no toggle matches, At(list, -1) is null, and the handler then
// changes nothing.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

}  // namespace

// Gives the localization key for a grade. SetPopupList finds a popup entry by its localized text,
// so this must stay the one source of the label both there and in InitPoupList.
const char* NSceneItemMakeRootGuiV3::GradeLabel(NCombineGrade grade) {
    switch (grade) {
        case NCombineGrade::Myth:
            return "Label_Item_Grade_6";
        case NCombineGrade::Legend:
            return "Label_Item_Grade_5";
        case NCombineGrade::Hero:
            return "Label_Item_Grade_4";
        case NCombineGrade::Rare:
            return "Label_Item_Grade_3";
        default:
            return "Item_Type_All";
    }
}

// The history holds recipe indices, not recipes, so the newest one is looked up in the data tables
// each time. Null when the history is empty or the data manager is gone.
std::shared_ptr<const NItemCombineData> NSceneItemMakeRootGuiV3::LastCombineData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (m_History.empty() || !data) {
        return nullptr;
    }
    return data->FindItemCombineDataMap(m_History.back());
}

void NSceneItemMakeRootGuiV3::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemMakeRootGuiV3>(this);
}

// The order matters here: the recipes and the popup are filled before UpdateTab picks the page,
// and the page is set before the list is sorted, because the sort reads all three.
void NSceneItemMakeRootGuiV3::Start() {
    NGuiBase::Start();
    NSession* session = NSession::Existing();
    if (session) {
        session->SetTryItemDetailGuid("", 0);
        // OnDestroy resets the player's choice only while the action is None, so a leftover action
        // is cleared on entry.
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    // Takes one copy of the recipe pointers for the life of the screen; UpdateCombineDataSort
    // walks this list and leaves it unchanged, so a filter can be widened again without reading
    // the data tables.
    Datas.clear();
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, recipe] : data->DATA_ITEMCOMBINE_MAP()) {
            if (recipe) {
                Datas.push_back(recipe);
            }
        }
    }
    CombinedResultRewards.clear();
    Step = DirectStep::None;
    DirectDuration = 0.0f;
    InitPoupList();
    for (const auto& mark : gradeNewMark) {
        if (eng::SceneObject* object = mark.Get()) {
            object->SetActive(false);
        }
    }
    // Only ever hides a tab. The grid is laid out again afterwards, once all the locked tabs are
    // off, so that they leave no gaps.
    const auto hideLocked = [](const eng::Ref<eng::SceneObject>& tab, NPolicyLockContent content) {
        if (eng::SceneObject* object = tab.Get(); object && NUserInstance::IsLockContent(content, false)) {
            object->SetActive(false);
        }
    };
    hideLocked(m_TabPotentail, NPolicyLockContent::Potential);
    hideLocked(m_TabCharm, NPolicyLockContent::Charm);
    hideLocked(m_TabCoreMake, NPolicyLockContent::CoreMake);
    if (eng::GuiGrid* tabs = m_TabGrid.Get()) {
        tabs->Reposition();
    }
    NItemInven& items = NItemInven::Instance();
    // Must come before UpdateTab, which puts the popup on the text of the current grade. The sort
    // treats a popup text of another grade as a new choice and would drop the selection made
    // below.
    items.SetTryCombineGrade(NCombineGrade::All);
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(false);
    }
    UpdateTab();
    // A selection kept from an earlier visit wins; otherwise the first recipe that can be made is
    // shown. With neither, PushHistory receives null and clears the detail.
    std::shared_ptr<const NItemCombineData> shown = items.m_SelectCombineData;
    if (!shown) {
        shown = items.GetFirstCombinePossibleData();
    }
    // PushHistory ignores a recipe that is already on top of the history, so the history is
    // emptied first to make sure the detail is drawn.
    ClearHistory();
    PushHistory(shown);
    UpdateCombineDataSort(true);
    UpdatePossibleCombineCategory();
}

void NSceneItemMakeRootGuiV3::Update() {
    OnProcess_Direct();
}

void NSceneItemMakeRootGuiV3::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another instance may have registered itself in Awake before this one is destroyed; its
    // registration must not be wiped.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSession* session = NSession::Existing();
    // A pending action (the made heroes' lottery) comes back to the same choice.
    if (session && session->SessionAction() == NSessionAction::SessionAction_None) {
        NItemInven& items = NItemInven::Instance();
        items.m_SelectCombineData.reset();
        items.ClearSelectCombineMaterial();
        items.SetTryCombinePage(NCombineCategory::Weapons);
        items.SetTryCombineFilter(NCombineFilter::All);
        items.SetTryCombineGrade(NCombineGrade::All);
    }
}

// Fills the popup with the grades on offer. m_SortName and m_SortGrade run in parallel: the
// position of a text in the first gives its grade in the second.
void NSceneItemMakeRootGuiV3::InitPoupList() {
    eng::GuiPopupList* popup = m_Sort.Get();
    if (!popup) {
        return;
    }
    popup->ClearItems();
    m_SortName.clear();
    m_SortGrade.clear();
    for (NCombineGrade grade : GradeSort) {
        // Only Myth and Legend can be locked out. The skip comes before both vectors and the popup
        // are touched, so the pairs stay aligned: with Myth locked, position 0 of each vector
        // belongs to the next grade offered.
        if ((grade == NCombineGrade::Myth &&
             NUserInstance::IsLockContent(NPolicyLockContent::ItemMyth, true)) ||
            (grade == NCombineGrade::Legend &&
             NUserInstance::IsLockContent(NPolicyLockContent::ItemLegend, true))) {
            continue;
        }
        std::string text = NUtil::Localize(GradeLabel(grade));
        m_SortName.push_back(text);
        m_SortGrade.push_back(grade);
        // The text is moved away here, so it has to be the last use; m_SortName has already taken
        // its copy.
        popup->AddItem(std::move(text));
    }
}

// Brings the page, the toggles and the popup in line with the selected recipe, or with the first
// one that can be made when none is selected. Without a recipe the stored page and filter are
// kept.
void NSceneItemMakeRootGuiV3::UpdateTab() {
    NItemInven& items = NItemInven::Instance();
    std::shared_ptr<const NItemCombineData> recipe = items.m_SelectCombineData;
    if (!recipe) {
        recipe = items.GetFirstCombinePossibleData();
    }
    if (recipe) {
        items.SelectCombineData(recipe);
        items.SetTryCombinePage(CombineCategoryOf(recipe->m_TabGroup));
    }
    // The page is stored before its toggle is switched on, so a change handler run by this finds
    // the index equal to the current page and does not start a new selection. The enum's value
    // doubles as the toggle's index.
    if (eng::GuiToggle* page = At(m_tgCategory, static_cast<int>(items.TryCombinePage()))) {
        page->Set(true);
    }
    if (eng::GuiToggle* filter = At(m_tgFilter, static_cast<int>(items.TryCombineFilter()))) {
        filter->Set(true);
    }
    SetPopupList(items.TryCombinePage());
}

// Does two separate things: it puts the popup on the current grade's text, then stores the first
// sort of the category's list as the sort ability. A category without a list keeps the ability it
// had.
void NSceneItemMakeRootGuiV3::SetPopupList(NCombineCategory category) {
    const NCombineGrade grade = NItemInven::Instance().TryCombineGrade();
    SetSortAbility(NUtil::Localize(GradeLabel(grade)));
    const std::vector<MakeItemSort>* sorts = nullptr;
    switch (category) {
        case NCombineCategory::Weapons:
            sorts = &WeapoinSort;
            break;
        case NCombineCategory::Armors:
            sorts = &AmorSort;
            break;
        case NCombineCategory::Accessory:
            sorts = &AccessoriesSort;
            break;
        case NCombineCategory::Charm:
            sorts = &CharmSort;
            break;
        case NCombineCategory::Potential:
            sorts = &PotentialSort;
            break;
        case NCombineCategory::Etc:
            sorts = &EtcSort;
            break;
        default:
            break;
    }
    if (sorts && !sorts->empty()) {
        SetSortAbility(sorts->front());
    }
}

// This overload works on the popup's text, which is a grade label. A text that is not among the
// entries, such as that of a locked grade, leaves the popup as it is.
void NSceneItemMakeRootGuiV3::SetSortAbility(const std::string& sortAbility) {
    eng::GuiPopupList* popup = m_Sort.Get();
    if (popup &&
        std::find(popup->Items().begin(), popup->Items().end(), sortAbility) != popup->Items().end()) {
        popup->SetValue(sortAbility);
    }
}

void NSceneItemMakeRootGuiV3::SetSortAbility(MakeItemSort sort) {
    NItemInven& items = NItemInven::Instance();
    if (items.TryCombineAbility() != sort) {
        items.SetTryCombineAbility(sort);
    }
}

// Finds which toggle of the group is the engine's current one, so it is meaningful only while a
// toggle's change is being handled. Empty slots are passed over, and -1 means the current toggle
// is not in this group.
int NSceneItemMakeRootGuiV3::ToggleIndex(const std::vector<eng::Ref<eng::GuiToggle>>& toggles) {
    const eng::GuiToggle* current = eng::GuiToggle::Current();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i].Get() && toggles[i].Get() == current) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void NSceneItemMakeRootGuiV3::OnChange_CategoryToggle() {
    OnChange_Category(ToggleIndex(m_tgCategory));
}

void NSceneItemMakeRootGuiV3::OnChage_FilterToggle() {
    OnChage_Filter(ToggleIndex(m_tgFilter));
}

void NSceneItemMakeRootGuiV3::OnChange_GradeToggle() {
    OnChange_Grade(ToggleIndex(m_tgGrade));
}

void NSceneItemMakeRootGuiV3::OnChange_Category(int index) {
    NItemInven& items = NItemInven::Instance();
    const eng::GuiToggle* toggle = At(m_tgCategory, index);
    // The toggle being switched off is ignored through Value, and a repeat of the current page
    // through the index, so that neither throws away the history.
    if (toggle && toggle->Value() && index != static_cast<int>(items.TryCombinePage())) {
        ClearHistory();
        items.SetTryCombinePage(static_cast<NCombineCategory>(index));
        // Has to precede the new sort: the popup must show the stored grade, or the sort would
        // read its old text as a fresh grade choice.
        SetPopupList(items.TryCombinePage());
        ReselectAfterListChange();
    }
    UpdatePossibleCombineCategory();
}

// After a category or grade change the list is sorted again and its selection, when one is left, starts a new
// history; with none the detail is cleared. A selection the new list does not hold (another tab's recipe, or
// one of another grade) is dropped first: the detail and the make button must never act on a recipe the
// player no longer sees.
void NSceneItemMakeRootGuiV3::ReselectAfterListChange() {
    NItemInven& items = NItemInven::Instance();
    if (const auto& selected = items.m_SelectCombineData;
        selected && (CombineCategoryOf(selected->m_TabGroup) != items.TryCombinePage() ||
                     !NItemCombineListGui::PassesGrade(*selected))) {
        items.SelectCombineData(nullptr);
    }
    UpdateCombineDataSort(true);
    if (const auto& selected = items.m_SelectCombineData) {
        // Both callers empty the history before coming here, so this push cannot be taken for a
        // repeat and the detail is always redrawn.
        PushHistory(selected);
    } else {
        UpdateCombineDetail(nullptr, true);
    }
}

void NSceneItemMakeRootGuiV3::OnChange_Grade(int index) {
    NItemInven& items = NItemInven::Instance();
    const eng::GuiToggle* toggle = At(m_tgGrade, index);
    if (toggle && toggle->Value() && index != static_cast<int>(items.TryCombineGrade())) {
        ClearHistory();
        items.SetTryCombineGrade(static_cast<NCombineGrade>(index));
        ReselectAfterListChange();
    }
    UpdatePossibleCombineCategory();
}

// Unlike a category or grade change, a filter change keeps the history and the shown detail; only
// the list is built again.
void NSceneItemMakeRootGuiV3::OnChage_Filter(int index) {
    NItemInven& items = NItemInven::Instance();
    const eng::GuiToggle* toggle = At(m_tgFilter, index);
    if (toggle && toggle->Value() && index != static_cast<int>(items.TryCombineFilter())) {
        items.SetTryCombineFilter(static_cast<NCombineFilter>(index));
        UpdateCombineDataSort(true);
    }
    UpdatePossibleCombineCategory();
}

// Rebuilds the visible list from Datas by page and filter, after taking over a grade newly picked
// in the popup. Grade is not tested here, so the list handed on can still hold recipes of several
// grades.
void NSceneItemMakeRootGuiV3::UpdateCombineDataSort(bool refresh) {
    NItemInven& items = NItemInven::Instance();
    // With a stale inventory only its update is started; the popup's grade and the list are left
    // alone in this call, since the filters below would count materials from old data.
    if (items.Dirty) {
        items.UpdateItemInven();
        return;
    }
    if (const eng::GuiPopupList* popup = m_Sort.Get(); popup && !popup->Value().empty()) {
        // The popup gives back only its text, so the grade is found by position: a text at
        // position 2 of m_SortName means m_SortGrade[2].
        const auto chosen = std::find(m_SortName.begin(), m_SortName.end(), popup->Value());
        if (chosen != m_SortName.end()) {
            const NCombineGrade grade = m_SortGrade[static_cast<std::size_t>(chosen - m_SortName.begin())];
            if (grade != items.TryCombineGrade()) {
                // The selection is dropped before the detail is cleared, because
                // UpdateCombineDetail with null hides the detail but does not touch the selection.
                ClearHistory();
                items.SelectCombineData(nullptr);
                items.SetTryCombineGrade(grade);
                UpdateCombineDetail(nullptr, true);
            }
        }
    }
    const NItemCombineData::Inventory owned(items.Items().begin(), items.Items().end());
    NItemCombineListGui::Recipes kept;
    for (const auto& recipe : Datas) {
        if (!recipe || !recipe->m_ItemData ||
            CombineCategoryOf(recipe->m_TabGroup) != items.TryCombinePage()) {
            continue;
        }
        // A new map for each recipe: materials reserved while checking one must not count as used
        // for the next. If two recipes need the same single item, both can pass.
        std::map<std::uint64_t, int> reserved;
        int gold = 0;
        bool pass = true;
        switch (items.TryCombineFilter()) {
            case NCombineFilter::Possible:
                pass = recipe->CombineCheck_I_G(&owned, &reserved, gold, false);
                break;
            case NCombineFilter::Possesion:
                pass = recipe->CombinePossesion(&owned, &reserved);
                break;
            default:
                break;
        }
        if (pass) {
            kept.push_back(recipe);
        }
    }
    if (NItemCombineListGui* list = m_ListGui.Get()) {
        list->UpdateGui(&kept, refresh);
    }
}

// Switches every category mark off and then on again for the categories found in the possible
// list. Several entries of one category simply light the same mark, and a category without a mark
// is skipped.
void NSceneItemMakeRootGuiV3::UpdatePossibleCombineCategory() {
    for (const auto& mark : m_NewMarks) {
        if (eng::SceneObject* object = mark.Get()) {
            object->SetActive(false);
        }
    }
    for (const NItemInven::NItemCombineNotify& entry : NItemInven::Instance().ItemCombinePossibleList) {
        if (!entry.m_ItemCombine) {
            continue;
        }
        if (eng::SceneObject* mark =
                At(m_NewMarks, static_cast<int>(CombineCategoryOf(entry.m_ItemCombine->m_TabGroup)))) {
            mark->SetActive(true);
        }
    }
}

// Selects the recipe and puts it on top of the history. A repeat of the top entry returns at once
// without a redraw; RefreshLastCombineData is the way to redraw the same recipe. Null adds nothing
// and clears the detail.
void NSceneItemMakeRootGuiV3::PushHistory(std::shared_ptr<const NItemCombineData> combine) {
    if (combine) {
        if (!m_History.empty() && m_History.back() == combine->m_ItemCombineIndex) {
            return;
        }
        NItemInven::Instance().SelectCombineData(combine);
        m_History.push_back(combine->m_ItemCombineIndex);
    }
    UpdateCombineDetail(combine, true);
}

// The top entry is the recipe on show, so it is removed and the one below it is shown. For a
// history of 12, 40, the 40 goes and 12 is selected again by UpdateCombineDetail.
void NSceneItemMakeRootGuiV3::PopHistory() {
    if (!m_History.empty()) {
        m_History.pop_back();
    }
    UpdateCombineDetail(LastCombineData(), true);
}

// With isFirst the recipe begins a new history; otherwise it is stacked on the current one, so the
// back button can return from it.
void NSceneItemMakeRootGuiV3::SetCombineData(std::shared_ptr<const NItemCombineData> combine, bool isFirst) {
    if (isFirst) {
        ClearHistory();
    }
    PushHistory(std::move(combine));
}

// Always stacks on the history. Index 0 stands for no recipe, and an index the data tables do not
// know is ignored, leaving the present detail in place.
void NSceneItemMakeRootGuiV3::SetCombineData(int CombineDataindex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (CombineDataindex == 0 || !data) {
        return;
    }
    std::shared_ptr<const NItemCombineData> recipe = data->FindItemCombineDataMap(CombineDataindex);
    if (recipe) {
        PushHistory(recipe);
    }
}

void NSceneItemMakeRootGuiV3::RefreshLastCombineData() {
    if (std::shared_ptr<const NItemCombineData> last = LastCombineData()) {
        UpdateCombineDetail(last, true);
    }
}

void NSceneItemMakeRootGuiV3::SetTreeView(bool tree_view) {
    isTreeVeiw = !tree_view;
    RefreshLastCombineData();
}

// Redraws everything that depends on the recipe and also makes it the selected one. Null shows the
// no-data object, hides the make button, detail and tree, and sets the price to 0, but leaves the
// selection to the caller.
void NSceneItemMakeRootGuiV3::UpdateCombineDetail(std::shared_ptr<const NItemCombineData> combine,
                                                  bool refresh) {
    int price = 0;
    if (combine) {
        NItemInven& items = NItemInven::Instance();
        items.SelectCombineData(combine);
        const NItemCombineData::Inventory owned(items.Items().begin(), items.Items().end());
        std::map<std::uint64_t, int> reserved;
        combine->CombineCheck_I_G(&owned, &reserved, price, false);
        // Replaces whatever the check wrote into price, so the label shows the recipe's own price
        // for a single make.
        price = combine->m_Price;
    }
    const bool shown = static_cast<bool>(combine);
    if (eng::GuiButton* button = m_CombineButton.Get()) {
        button->Owner().SetActive(shown);
    }
    if (eng::GuiLabel* gold = m_CombineGold.Get()) {
        gold->SetText(NUtil::GetMoneyString(std::to_string(price)));
    }
    if (eng::GuiButton* back = m_PrepButton.Get()) {
        // The history's last entry is the recipe on show, so going back needs at least two.
        back->Owner().SetActive(m_History.size() > 1);
    }
    if (eng::SceneObject* none = m_NoneData.Get()) {
        none->SetActive(!shown);
    }
    if (NItemCombineObject* detail = m_Detail.Get()) {
        // The detail and the tree exclude each other, and only the visible one is updated. Each is
        // made active before it is updated.
        detail->Owner().SetActive(shown && !isTreeVeiw);
        if (shown && !isTreeVeiw) {
            detail->UpdateGui(combine, refresh);
        }
    }
    if (NItemCombineFrame* tree = m_TreeView.Get()) {
        tree->Owner().SetActive(shown && isTreeVeiw);
        if (shown && isTreeVeiw) {
            tree->UpdateItemCombine(combine, refresh);
        }
    }
}

void NSceneItemMakeRootGuiV3::OnClick_PrepStage() {
    if (NItemMakeManager* manager = NItemMakeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

// Splits the make button into two ways. A stackable item with a stack limit of 2 or more asks for
// a count first; anything else is made once. A stackable item with a limit of 1 goes the single
// way.
void NSceneItemMakeRootGuiV3::OnClick_Combine() {
    NItemInven& items = NItemInven::Instance();
    const std::shared_ptr<const NItemCombineData> recipe = items.m_SelectCombineData;
    if (!recipe || !recipe->m_ItemData) {
        return;
    }
    if (recipe->m_ItemData->IsCountItem() && recipe->m_ItemData->m_ItemCountMax >= 2) {
        // Kept beyond the request: Open_ItemCombineResult uses it to choose between the reward
        // panel and the single result dialog.
        IsCountCombine = true;
        int index = 0;
        int gold = 0;
        // The check is wanted only for its answer here. Its materials are discarded, since the
        // real ones are chosen after the count is known.
        std::vector<NetUseMaterial> unused;
        if (!items.CombineCheck(index, unused, gold)) {
            return;
        }
        // When the count panel does not exist yet, the click ends with opening it. When it does,
        // the click goes on to SendCombine1 with the count currently stored.
        if (!NPanelItemCombineCountGui::sm_Instance) {
            if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
                manager->PushDialog(NConstants::NPanelItemCombineCountGui_Path,
                                    GameLoad::CachingType::Mortality_LoadStep);
            }
            return;
        }
    } else {
        IsCountCombine = false;
        items.SelectCombineCnt = 1;
    }
    SendCombine1();
}

// True as soon as one material has enhance or amplification points. With three materials of which
// only the last has 5 enhance points, the player is asked. A material no longer found in the
// inventory does not trigger the question.
bool NSceneItemMakeRootGuiV3::AsksBeforeUse(const std::vector<NetUseMaterial>& materials) {
    const NItemInven& items = NItemInven::Instance();
    return std::any_of(materials.begin(), materials.end(), [&items](const NetUseMaterial& use) {
        const NItemInven::ItemPtr item = items.FindItemInst(use.ItemSeq);
        return item && (item->EnhancePoint() != 0 || item->AmpPoint() != 0);
    });
}

// Sends with the materials the automatic check picks. They are kept in m_LastSelectNetUseMat
// because the question is answered later, when TrySendCombine runs without arguments.
void NSceneItemMakeRootGuiV3::SendCombine1() {
    const NItemInven& items = NItemInven::Instance();
    if (!m_SendDirty || !items.m_SelectCombineData || items.SelectCombineCnt < 1) {
        return;
    }
    int index = 0;
    int gold = 0;
    if (!items.CombineCheck(index, m_LastSelectNetUseMat, gold)) {
        return;
    }
    if (AsksBeforeUse(m_LastSelectNetUseMat)) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("ItemCombine_EnhanceItem_UseMat"),
                                              NMessageBoxSlots::MakeRecord(this, "TrySendCombine"),
                                              std::nullopt);
        return;
    }
    TrySendCombine();
}

void NSceneItemMakeRootGuiV3::SendCombine2() {
    const NItemInven& items = NItemInven::Instance();
    const std::shared_ptr<const NItemCombineData> recipe = items.m_SelectCombineData;
    if (!m_SendDirty || !recipe || items.SelectCombineCnt < 1) {
        return;
    }
    // The count road pays as the automatic choice does: no locked or timed stack, weakest first, and the
    // same question before an enhanced or amplified item is used.
    m_LastSelectNetUseMat.clear();
    if (!items.PickCombineMaterials(*recipe, items.SelectCombineCnt, m_LastSelectNetUseMat)) {
        // A failed pick may have left some materials behind; emptying the list makes
        // TrySendCombine refuse to send a partial set.
        m_LastSelectNetUseMat.clear();
        MakeNotice("Message_HeroEvo_NeedMaterialErr");
        return;
    }
    if (AsksBeforeUse(m_LastSelectNetUseMat)) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("ItemCombine_EnhanceItem_UseMat"),
                                              NMessageBoxSlots::MakeRecord(this, "TrySendCombine"),
                                              std::nullopt);
        return;
    }
    TrySendCombine();
}

// The last step of both ways, and also the callback named for the question and the gold exchange
// dialog. It can therefore run long after the first checks, and tests the send state, recipe,
// materials and count again.
void NSceneItemMakeRootGuiV3::TrySendCombine() {
    const NItemInven& items = NItemInven::Instance();
    const std::shared_ptr<const NItemCombineData> recipe = items.m_SelectCombineData;
    if (!m_SendDirty || !recipe || m_LastSelectNetUseMat.empty() || items.SelectCombineCnt < 1 ||
        recipe->m_ItemCombineIndex < 0) {
        return;
    }
    // The cost covers the whole count, unlike the price label. If gold is short, the exchange
    // dialog is opened with this method as its callback and nothing is sent yet.
    const int cost = recipe->GetGoldCost(items.SelectCombineCnt);
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, cost)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(cost), this, "TrySendCombine", nullptr,
                                           "");
        return;
    }
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // Cleared before the request starts, so a second click cannot send the same materials again.
    // In this class's methods here, OnEnd_Direct sets it back to true.
    m_SendDirty = false;
    // Started on the session, not on this screen, so the request is the session's task.
    session->StartTask(session->Process_ItemCombine2(static_cast<std::uint32_t>(items.SelectCombineCnt),
                                                     static_cast<std::uint32_t>(recipe->m_ItemCombineIndex),
                                                     m_LastSelectNetUseMat));
}

void NSceneItemMakeRootGuiV3::ClearNetUserMat() {
    m_LastSelectNetUseMat.clear();
}

void NSceneItemMakeRootGuiV3::OnStart_Direct(const std::vector<NetRewardData>& rewards) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(true);
    }
    // The rewards are copied before the presentation starts: without a cut-scene Start_Direct goes
    // straight to OnEnd_Direct, which reads them at once.
    CombinedResultRewards = rewards;
    Start_Direct();
}

void NSceneItemMakeRootGuiV3::Start_Direct() {
    eng::CutScene* cut = m_DirectCutscene.Get();
    if (!cut) {
        OnEnd_Direct();
        return;
    }
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(true);
    }
    DirectDuration = cut->Duration();
    cut->Stop();
    cut->Play();
    Step = DirectStep::Start;
}

// Called every frame by Update, but idle unless a presentation has started. It ends the
// presentation when the countdown has run out and the cut-scene has finished as well. A 2 second
// cut at 0.5 seconds a frame reaches 0 on the fourth frame.
void NSceneItemMakeRootGuiV3::OnProcess_Direct() {
    if (Step != DirectStep::Start) {
        return;
    }
    DirectDuration -= eng::Time::DeltaTime();
    // Finished: our cut-scene keeps its end time when it stops by itself, so its state tells it too.
    const eng::CutScene* cut = m_DirectCutscene.Get();
    // A running time of 0 can also mean that the cut-scene has not advanced yet, so this test
    // alone would end it too early; the countdown guards against that.
    const bool finished = !cut || cut->State() != eng::CutSceneState::Playing || cut->RunningTime() == 0.0f;
    if (DirectDuration <= 0.0f && finished) {
        // Leaves Start before the end is handled, so the presentation cannot be ended twice.
        Step = DirectStep::End;
        OnEnd_Direct();
    }
}

void NSceneItemMakeRootGuiV3::OnEnd_Direct() {
    // The result must be opened before the rewards are cleared, because it reads them from the
    // member.
    Open_ItemCombineResult();
    CombinedResultRewards.clear();
    Step = DirectStep::None;
    DirectDuration = 0.0f;
    m_SendDirty = true;
    if (eng::CutScene* cut = m_DirectCutscene.Get()) {
        cut->Stop();
    }
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(false);
    }
}

// Opens the dialog that shows what was made. The presentation flag set in OnStart_Direct has to be
// lowered on every way out: at once when there is nothing to show or no dialog opened, otherwise
// by CheckResultDlgCo.
void NSceneItemMakeRootGuiV3::Open_ItemCombineResult() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (CombinedResultRewards.empty() || !manager) {
        if (manager) {
            manager->SetIsScenePresentation(false);
        }
        return;
    }
    // Takes the first reward that went to the item inventory. It stays null when there is none or
    // the item is not found, and the result dialog is then given null.
    NItemInven::ItemPtr made;
    for (const NetRewardData& reward : CombinedResultRewards) {
        if (reward.RewardReposit == NRewardReposit::ItemInven) {
            made = NItemInven::Instance().FindItemInst(reward.RewardGuid);
            break;
        }
    }
    eng::SceneObject* opened = nullptr;
    // The reward panel serves counted makes and Potential items and receives the whole reward
    // list; the single dialog receives only the one item.
    if (IsCountCombine ||
        (made && made->ItemData() && made->ItemData()->m_ItemType == NItemType::Potential)) {
        opened = manager->PushDialog(NPanelCombineRewardGui::kPrefabPath,
                                     GameLoad::CachingType::Mortality_LoadStep);
        if (NPanelCombineRewardGui* panel =
                opened ? opened->GetComponent<NPanelCombineRewardGui>() : nullptr) {
            panel->SetReward(CombinedResultRewards);
        }
    } else if (m_ResultDlg) {
        opened = manager->PushDialog(m_ResultDlg);
        if (NItemCombineResultDlg* dialog =
                opened ? opened->GetComponent<NItemCombineResultDlg>() : nullptr) {
            dialog->Result(made);
        }
    }
    // Stored before the task starts, since the task watches this reference to learn when the
    // dialog is gone.
    m_ResultObj = eng::Ref<eng::SceneObject>(opened);
    if (!opened) {
        manager->SetIsScenePresentation(false);
        return;
    }
    StartTask(CheckResultDlgCo(), "CheckResultDlgCo");
}

// Checks once a frame whether the dialog still exists and lowers the presentation flag when it
// does not, so the flag covers the result dialog as well as the cut-scene.
eng::Task NSceneItemMakeRootGuiV3::CheckResultDlgCo() {
    while (m_ResultObj.Get()) {
        co_await eng::EndOfFrame{};
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(false);
    }
}

NItemCombineObject* NSceneItemMakeRootGuiV3::FindItemCombineObject(int combineId) const {
    const NItemCombineListGui* list = m_ListGui.Get();
    return list ? list->FindItemCombineObject(combineId) : nullptr;
}

// False without a cut-scene, and false while the result dialog is open after it; the manager's
// presentation flag lasts longer than this.
bool NSceneItemMakeRootGuiV3::IsPresentCut() const {
    const eng::CutScene* cut = m_DirectCutscene.Get();
    return cut && cut->State() == eng::CutSceneState::Playing;
}
