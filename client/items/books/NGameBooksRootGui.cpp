/*
 * Drives the hero book screen from a page tab, a job filter and an element filter to pooled groups
 * of cards. The chosen place lives in statics; the change handlers compare a control with them,
 * store a real change and then rebuild or refresh. A rebuild has RefreshKinds sort the page's hero
 * numbers into m_Kinds, and UpdateGuiByChange then fills one group per non-empty list. m_InitFlag
 * holds filter changes and rebuilds back until Start has set the controls. Relation chart work and
 * scroll saving go to NBookRelationModes.
 */
#include "client/items/books/NGameBooksRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NPopupListLocalize.h"
#include "client/items/books/NBookCardGroupGui.h"
#include "client/items/books/NBookRelationModes.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/model/NUserInstance.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using SortJob = NGameBooksRootGui::SortJob;
using SortElemental = NGameBooksRootGui::SortElemental;

// Null stands for both an index outside the list and a reference that holds nothing, so callers
// need a single test. Index -1 is a legal argument.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

// A hero matches a category or an element by the enumerators' names, so a job the book has no category
// for (None, Fairy) matches none.
bool JobIs(const NCardData& row, SortJob job) {
    return eng::EnumName(row.m_JobType) == eng::EnumName(job);
}

bool ElementIs(const NCardData& row, SortElemental element) {
    return eng::EnumName(row.m_Attribute) == eng::EnumName(element);
}

std::shared_ptr<const NCardData> KindRow(const NDataManager& data, int kind) {
    return data.FindCardDataByKind(kind);
}

// Keeps the order of first appearance: adding 4, 9, 4 leaves 4, 9.
void AddOnce(std::vector<int>& list, int kind) {
    if (std::find(list.begin(), list.end(), kind) == list.end()) {
        list.push_back(kind);
    }
}

// Positions a drop-down at the item of that index, notifying as a player's choice would.
void ShowChoice(eng::GuiPopupList* popup, int index) {
    if (!popup || index < 0 || index >= static_cast<int>(popup->Items().size())) {
        return;
    }
    const std::string& item = popup->Items()[static_cast<std::size_t>(index)];
    // An empty item is passed over, since ChoiceOf reads an empty value as no choice.
    if (!item.empty()) {
        popup->SetValue(item);
    }
}

// The position of the drop-down's value among its items; -1 for an empty or unknown value.
int ChoiceOf(const eng::GuiPopupList& popup) {
    if (popup.Value().empty()) {
        return -1;
    }
    const auto& items = popup.Items();
    auto found = std::find(items.begin(), items.end(), popup.Value());
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void Localise(const std::vector<eng::Ref<eng::GuiPopupList>>& lists) {
    for (const auto& held : lists) {
        if (eng::GuiPopupList* popup = held.Get()) {
            if (NPopupListLocalize* localise = popup->Owner().GetComponent<NPopupListLocalize>()) {
                localise->Init();
            }
        }
    }
}

}  // namespace

// The keys don't always follow the enumerator: Mage uses the Wizard caption. AllJob and Max fall
// to the default and give an empty string.
std::string NGameBooksRootGui::GetJobString(SortJob type) {
    switch (type) {
        case SortJob::King:
            return NUtil::Localize("Label_Book_Category_King");
        case SortJob::Executor:
            return NUtil::Localize("Label_Book_Category_Executor");
        case SortJob::Warrior:
            return NUtil::Localize("Label_Book_Category_Warrior");
        case SortJob::Mage:
            return NUtil::Localize("Label_Book_Category_Wizard");
        case SortJob::Hunter:
            return NUtil::Localize("Label_Book_Category_Hunter");
        case SortJob::Epic:
            return NUtil::Localize("Label_Book_Category_Epic");
        case SortJob::Core:
            return NUtil::Localize("Label_Book_Category_Core");
        default:
            return {};
    }
}

// Reads the current static filter instead of taking a parameter, so the result changes with
// sm_SortElem.
std::string NGameBooksRootGui::GetElementalString() {
    switch (sm_SortElem) {
        case SortElemental::Fire:
            return NUtil::Localize("Label_Elemental_Fire");
        case SortElemental::Water:
            return NUtil::Localize("Label_Elemental_Water");
        case SortElemental::Wind:
            return NUtil::Localize("Label_Elemental_Wind");
        case SortElemental::Earth:
            return NUtil::Localize("Label_Elemental_Earth");
        case SortElemental::Dark:
            return NUtil::Localize("Label_Elemental_Dark");
        case SortElemental::Light:
            return NUtil::Localize("Label_Elemental_Light");
        case SortElemental::Super:
            return NUtil::Localize("Label_Elemental_Super");
        default:
            return {};
    }
}

void NGameBooksRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NGameBooksRootGui>(this);
}

void NGameBooksRootGui::Start() {
    NSceneRootGuiBase::Start();
    SetEditorGui();
    // -1 means that no page is remembered, as on the first visit or after leaving by the back
    // button. It becomes the first tab.
    if (sm_LastSelected < 0) {
        sm_LastSelected = 0;
    }
    // The controls are set while m_InitFlag is still true. Their change handlers return at once in
    // that state, so setting the tab, the two drop-downs and the grade toggle costs no rebuild;
    // the single one follows after the flag drops.
    InitSortGui();
    if (eng::GuiToggle* tab = At(m_Toggles, sm_LastSelected)) {
        tab->Set(true);
    }
    m_InitFlag = false;
    UpdateGuiByChange();
}

void NGameBooksRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Leaving by the back button forgets page, filters and scroll, so the next visit starts fresh.
    // On any other way out the page and filters stay in their statics, and only the scroll
    // position has to be saved here.
    if (m_ExistBooks) {
        sm_LastSelected = -1;
        sm_LastScrollVertical = 0.0f;
        sm_SortJob = SortJob::AllJob;
        sm_SortElem = SortElemental::AllElemental;
        return;
    }
    NBookRelationModes::SaveScroll(m_UIScrollView, sm_LastScrollVertical);
}

void NGameBooksRootGui::SetEditorGui() {
    NBookRelationModes::SetEditorGui(*this);
}

// Puts the statics into the filter bar of the current page: bar 0 for ordinary pages, bar 1 for
// the core tab. Callers update sm_LastSelected and the filters first, because both the bar and its
// values are read from them.
void NGameBooksRootGui::InitSortGui() {
    const int i = SortGuiIndex();
    // Captions are set up only on the call from Start, and before the choices below, which are
    // picked from the items as they then stand.
    if (m_InitFlag) {
        Localise(m_PopupJob);
        Localise(m_PopupElem);
    }
    // The enumerator's number is used as the item position, so the items must follow the enum
    // order: King is 1 and selects the second item. OnChange_Job and OnChange_Elem turn the
    // position back the same way.
    ShowChoice(At(m_PopupJob, i), static_cast<int>(sm_SortJob));
    ShowChoice(At(m_PopupElem, i), static_cast<int>(sm_SortElem));
    if (eng::GuiToggle* toggle = At(m_ToggleHighLow, i)) {
        toggle->Set(HighLow());
    }
    // Only the bar in use stands: the two share one place, and the other's controls would take its touches.
    for (int bar = 0; bar < static_cast<int>(m_PopupJob.size()); ++bar) {
        if (eng::GuiPopupList* job = At(m_PopupJob, bar); job && job->Owner().Parent()) {
            job->Owner().Parent()->SetActive(bar == i);
        }
    }
}

// Fills one list per SortJob value, from AllJob at 0 to Core at 7, which is why the array has
// eight entries. The lists are emptied before the data manager and the book are looked up, so a
// missing one leaves eight empty lists and no numbers of the previous page.
void NGameBooksRootGui::RefreshKinds() {
    if (!m_Kinds) {
        m_Kinds.emplace();
    }
    std::array<std::vector<int>, 8>& kinds = *m_Kinds;
    for (std::vector<int>& list : kinds) {
        list.clear();
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    // Tabs count from 0 and books from 1: the first tab reads book 1.
    const auto book = data->FindBookInfoData(sm_LastSelected + 1);
    if (!book) {
        return;
    }
    auto list = [&kinds](SortJob job) -> std::vector<int>& { return kinds[static_cast<std::size_t>(job)]; };
    switch (sm_SortJob) {
        case SortJob::King:
            list(SortJob::King) = book->m_King;
            break;
        case SortJob::Executor:
            list(SortJob::Executor) = book->m_Executor;
            break;
        case SortJob::Epic:
            list(SortJob::Epic) = book->m_Epic;
            break;
        case SortJob::Warrior:
        case SortJob::Mage:
        case SortJob::Hunter:
        case SortJob::Core:
            // These four categories have no list of their own in the book. They are picked from
            // the normal heroes by the job in each card row, and a number without a row is left
            // out.
            for (int kind : book->m_Normal) {
                const std::shared_ptr<const NCardData> row = KindRow(*data, kind);
                if (row && JobIs(*row, sm_SortJob)) {
                    AddOnce(list(sm_SortJob), kind);
                }
            }
            break;
        // Without a job filter all categories are filled at once: three copied from the book, the
        // rest sorted out of the normal heroes.
        default: {
            list(SortJob::King) = book->m_King;
            list(SortJob::Executor) = book->m_Executor;
            list(SortJob::Epic) = book->m_Epic;
            // Epic is among these although the book has an epic list too. AddOnce keeps a hero
            // found in both from appearing twice in that category.
            constexpr SortJob kNormalJobs[] = {SortJob::Warrior, SortJob::Mage, SortJob::Hunter,
                                               SortJob::Epic, SortJob::Core};
            for (int kind : book->m_Normal) {
                const std::shared_ptr<const NCardData> row = KindRow(*data, kind);
                if (!row) {
                    continue;
                }
                for (SortJob job : kNormalJobs) {
                    if (JobIs(*row, job)) {
                        AddOnce(list(job), kind);
                        break;
                    }
                }
            }
            break;
        }
    }
    if (sm_SortElem == SortElemental::AllElemental) {
        return;
    }
    // The element filter works on the lists the job filter left. With Fire chosen, a King list of
    // 11 and 12 whose rows are Fire and Water shrinks to 11. Numbers without a card row are
    // dropped as well.
    for (std::vector<int>& numbers : kinds) {
        std::erase_if(numbers, [&](int kind) {
            const std::shared_ptr<const NCardData> row = KindRow(*data, kind);
            return !row || !ElementIs(*row, sm_SortElem);
        });
    }
}

// Empties the table into the pool, computes the lists and takes a group back for each list that
// has heroes. It does nothing before Start has finished, or when the table or the pool object is
// missing.
void NGameBooksRootGui::UpdateGuiByChange() {
    eng::GuiTable* table = m_UITable.Get();
    eng::SceneObject* hideGroup = m_HideGroup.Get();
    if (m_InitFlag || !table || !hideGroup) {
        return;
    }
    // A group going back to its pool gives its cards back first, so no card waits inside a hidden group
    // while the next build makes new ones.
    for (int i = 0; i < table->Owner().ChildCount(); ++i) {
        if (NBookCardGroupGui* group = table->Owner().GetChild(i)->GetComponent<NBookCardGroupGui>()) {
            group->UpdateGui(m_HideCard.Get(), nullptr, std::string());
        }
    }
    NGuiBase::UnActiveChildAll(hideGroup, &table->Owner());
    // This call creates m_Kinds when it is absent, so the dereference in the loop has a value even
    // if no book was found.
    RefreshKinds();
    bool anyHero = false;
    // The index is both the position in m_Kinds and the SortJob handed to the group. Entry 0,
    // AllJob, is never filled and so never gets a group.
    for (int i = 0; i < 8; ++i) {
        const std::vector<int>& numbers = (*m_Kinds)[static_cast<std::size_t>(i)];
        if (numbers.empty()) {
            continue;
        }
        // Set before a group is fetched, so the notice for an empty page depends on the heroes and
        // not on whether the pool could supply a group.
        anyHero = true;
        eng::SceneObject* group = NGuiBase::GetUnActiveChild(hideGroup, m_Child);
        if (!group) {
            continue;
        }
        group->SetActive(true);
        group->SetParent(&table->Owner());
        group->SetName(eng::TextFormat::Format("{0}CardGroup", i));
        if (NBookCardGroupGui* gui = group->GetComponent<NBookCardGroupGui>()) {
            gui->UpdateGui(m_HideCard.Get(), &numbers, static_cast<SortJob>(i));
        }
    }
    if (eng::SceneObject* empty = m_NotExistHero.Get()) {
        empty->SetActive(!anyHero);
    }
    // The layout comes first and the scrolling after it, since the position applies to the newly
    // arranged content.
    table->Reposition();
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
        NBookRelationModes::RestoreScroll(*view, sm_LastScrollVertical);
        // The saved position serves one rebuild. Later ones, after a filter or tab change, pass 0
        // instead of the place kept from the previous visit.
        sm_LastScrollVertical = 0.0f;
    }
}

// A change of grade order leaves the set of heroes alone, so the active groups are updated in
// place and m_Kinds is not recomputed.
void NGameBooksRootGui::UpdateGuiHighLow() {
    if (eng::GuiTable* table = m_UITable.Get()) {
        for (int i = 0; i < table->Owner().ChildCount(); ++i) {
            eng::SceneObject* child = table->Owner().GetChild(i);
            if (NBookCardGroupGui* group =
                    child->ActiveSelf() ? child->GetComponent<NBookCardGroupGui>() : nullptr) {
                group->UpdateGrade();
            }
        }
    }
}

void NGameBooksRootGui::UpdateGuiBySession() {
    // Counted before the guard, so an answer that arrives during the start is included even though
    // no group is updated for it.
    ++m_Redraws;
    eng::GuiTable* table = m_UITable.Get();
    if (m_InitFlag || !table) {
        return;
    }
    for (int i = 0; i < table->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = table->Owner().GetChild(i);
        if (NBookCardGroupGui* group =
                child->ActiveSelf() ? child->GetComponent<NBookCardGroupGui>() : nullptr) {
            group->UpdateChild();
        }
    }
}

void NGameBooksRootGui::OnChange_HighLow() {
    if (m_InitFlag || m_ToggleHighLow.empty()) {
        return;
    }
    const eng::GuiToggle* toggle = At(m_ToggleHighLow, SortGuiIndex());
    // The comparison also stops the echo of InitSortGui, which sets the toggle to the stored
    // value.
    if (toggle && toggle->Value() != HighLow()) {
        SetHighLow(toggle->Value());
        UpdateGuiHighLow();
    }
}

void NGameBooksRootGui::OnChange_Job() {
    if (m_InitFlag) {
        return;
    }
    const eng::GuiPopupList* popup = At(m_PopupJob, SortGuiIndex());
    const int choice = popup ? ChoiceOf(*popup) : -1;
    // A choice equal to the stored filter is ignored. That covers the notification from
    // InitSortGui, which positions the drop-down from the same static; without this test every tab
    // change could rebuild the page more than once. -1 means no usable choice.
    if (choice < 0 || choice == static_cast<int>(sm_SortJob)) {
        return;
    }
    sm_SortJob = static_cast<SortJob>(choice);
    UpdateGuiByChange();
}

void NGameBooksRootGui::OnChange_Elem() {
    if (m_InitFlag) {
        return;
    }
    const eng::GuiPopupList* popup = At(m_PopupElem, SortGuiIndex());
    const int choice = popup ? ChoiceOf(*popup) : -1;
    if (choice < 0 || choice == static_cast<int>(sm_SortElem)) {
        return;
    }
    sm_SortElem = static_cast<SortElemental>(choice);
    UpdateGuiByChange();
}

// Reacts only to a tab that is now on and differs from the current page, so the tab being switched
// off causes nothing.
void NGameBooksRootGui::OnChange_Toggle(int index) {
    const eng::GuiToggle* tab = At(m_Toggles, index);
    if (m_InitFlag || !tab || !tab->Value() || index == sm_LastSelected) {
        return;
    }
    const eng::GuiToggle* modeToggle =
        m_RelationshipBtnObj ? m_RelationshipBtnObj->GetComponent<eng::GuiToggle>() : nullptr;
    bool relations = modeToggle && modeToggle->Value();
    // Has to be read before sm_LastSelected changes, because IsCoreToggle compares against it.
    const bool wasCore = IsCoreToggle();
    sm_LastSelected = index;
    // Entering or leaving the core tab changes the filter bar, so both filters return to all and
    // the relation mode is turned off. Between two ordinary pages the filters and the mode carry
    // over.
    if (wasCore || IsCoreToggle()) {
        sm_SortJob = SortJob::AllJob;
        sm_SortElem = SortElemental::AllElemental;
        relations = false;
    }
    // The order counts: the statics are final by now, so the drop-downs are set to matching values
    // and their handlers find nothing to do. The rebuild then runs once, and the relation mode is
    // applied to the new page.
    InitSortGui();
    UpdateGuiByChange();
    UpdateRelationship(relations);
    if (eng::SceneObject* button = m_RelationshipBtnObj.Get()) {
        button->SetActive(!IsCoreToggle());
    }
}

void NGameBooksRootGui::UpdateRelationship(bool isRelationship) {
    NBookRelationModes::UpdateRelationship(*this, isRelationship);
}

void NGameBooksRootGui::OnToggle_Relationship(eng::GuiToggle* tg) {
    if (tg) {
        UpdateRelationship(tg->Value());
    }
}

void NGameBooksRootGui::ShowAlphaCardDlg(bool show) {
    NBookRelationModes::Fade(m_AlphaCardDlg.Get(), show);
}

void NGameBooksRootGui::ShowRelationDlgObj(bool show) {
    NBookRelationModes::Fade(m_AlphaRelationDlgObj.Get(), show);
}

void NGameBooksRootGui::ShowRelationship(int relationshipIdx) {
    NBookRelationModes::ShowRelationship(*this, relationshipIdx);
}

void NGameBooksRootGui::OnClick_PrepStage() {
    // Set before the stage change, because OnDestroy reads it to decide between forgetting the
    // place and saving it.
    m_ExistBooks = true;
    if (NGameBooksManager* manager = NGameBooksManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

// Unlike OnChange_Toggle, this resets both filters and rebuilds even when the index is already the
// current page, and it leaves the relation mode untouched.
void NGameBooksRootGui::OnClick_EditorGroup(int index) {
    if (m_InitFlag) {
        return;
    }
    sm_LastSelected = index;
    sm_SortJob = SortJob::AllJob;
    sm_SortElem = SortElemental::AllElemental;
    InitSortGui();
    UpdateGuiByChange();
}
