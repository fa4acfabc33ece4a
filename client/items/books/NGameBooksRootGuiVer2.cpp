/*
 * Turns the chosen page and job tab into one grid of hero cards. A tab handler stores the choice
 * in static fields and calls UpdateGuiByChange, which empties the grid, has RefreshKinds collect
 * numbers from the page's book data and starts NextTickUpdate to place the cards. m_InitFlag
 * starts true and holds refills back until Start has restored the saved tabs. The relations mode
 * is passed on to NBookRelationModes, and OnDestroy either saves the scroll or clears the stored
 * choice.
 */
#include "client/items/books/NGameBooksRootGuiVer2.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/items/books/NBookCardGroupGui.h"
#include "client/items/books/NBookCardGroupGuiVer2.h"
#include "client/items/books/NBookRelationModes.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/model/items/NCollectionInven.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using JobTab = NGameBooksRootGuiVer2::SortJob;

// Gives null for an index outside the list, -1 included. The sign is tested before the cast to
// size_t, which would turn -1 into a huge index.
template <class T>
T* BookEntry(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

void AppendOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

// A hero's job matches a job tab by the enumerators' names.
bool JobNamed(const NCardData& row, JobTab job) {
    return eng::EnumName(row.m_JobType) == eng::EnumName(job);
}

// The two collection tabs differ from the rest in what their list holds: card indexes, where the
// other tabs hold hero kinds still to be expanded into grades.
bool IsCollectTab(JobTab job) {
    return job == JobTab::Collect_01 || job == JobTab::Collect_02;
}

// The collection key of a collection tab on that page; 0 for none.
int CollectKey(const NBookInfoData& book, JobTab job) {
    // The tab's distance from Collect_01 is its place in m_Collect: Collect_01 gives 0 and
    // Collect_02 gives 1, while King gives a negative number and so the key 0.
    const int position = static_cast<int>(job) - static_cast<int>(JobTab::Collect_01);
    return position >= 0 && position < static_cast<int>(book.m_Collect.size())
               ? book.m_Collect[static_cast<std::size_t>(position)]
               : 0;
}

}  // namespace

void NGameBooksRootGuiVer2::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NGameBooksRootGuiVer2>(this);
}

void NGameBooksRootGuiVer2::Start() {
    NSceneRootGuiBase::Start();
    SetEditorGui();
    if (sm_LastSelected < 0) {
        sm_LastSelected = 0;
    }
    // m_InitFlag is still true, so OnChange_Toggle and OnChange_Job return at once if setting
    // these toggles calls them; the one fill comes from the call further down.
    if (eng::GuiToggle* tab = BookEntry(m_Toggles, sm_LastSelected)) {
        tab->Set(true);
    }
    if (eng::GuiToggle* job = BookEntry(m_Jobs, static_cast<int>(m_LastJob))) {
        job->Set(true);
    }
    if (NUserInstance::IsLockContent(NPolicyLockContent::CollectBook, false)) {
        for (JobTab job : {JobTab::Collect_01, JobTab::Collect_02}) {
            if (eng::GuiToggle* tab = BookEntry(m_Jobs, static_cast<int>(job))) {
                tab->Owner().SetActive(false);
            }
        }
    }
    // Must be cleared before the call, since UpdateGuiByChange returns while it is set.
    m_InitFlag = false;
    UpdateGuiByChange();
    if (NUserInstance::IsLockContent(NPolicyLockContent::HeroRelation, false)) {
        if (eng::SceneObject* button = m_RelationshipBtnObj.Get()) {
            button->SetActive(false);
        }
        if (eng::GuiTweenAlpha* fade = m_AlphaRelationDlgObj.Get()) {
            fade->Owner().SetActive(false);
        }
    }
}

void NGameBooksRootGuiVer2::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // A newer screen may have put itself into sm_Instance in its Awake, and its reference has to
    // survive this one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Set by OnClick_PrepStage. The -1 makes the next Start take page 0, with the King tab and no
    // scroll.
    if (m_ExistBooks) {
        sm_LastSelected = -1;
        sm_LastScrollVertical = 0.0f;
        sm_SortJob = JobTab::King;
        m_LastJob = JobTab::King;
        return;
    }
    NBookRelationModes::SaveScroll(m_UIScrollView, sm_LastScrollVertical);
}

void NGameBooksRootGuiVer2::SetEditorGui() {
    NBookRelationModes::SetEditorGui(*this);
}

void NGameBooksRootGuiVer2::UpdateGuiByChange() {
    eng::GuiGrid* grid = m_UIGrid.Get();
    eng::SceneObject* hideGroup = m_HideGroup.Get();
    if (m_InitFlag || !grid || !hideGroup) {
        return;
    }
    NGuiBase::UnActiveChildAll(hideGroup, &grid->Owner());
    // The lists have to be ready before the task starts, as NextTickUpdate relies on m_Kinds being
    // filled.
    RefreshKinds();
    // A fill still waiting for the end of the frame would add its cards beside the new fill's.
    StopTask("NextTickUpdate");
    StartTask(NextTickUpdate(), "NextTickUpdate");
}

// Fills the lists the current tab needs, one per SortJob value, and leaves the others empty.
// Without a book for the page they all stay empty, and NextTickUpdate then shows m_NotExistHero.
void NGameBooksRootGuiVer2::RefreshKinds() {
    if (!m_Kinds) {
        m_Kinds.emplace();
    }
    auto& kinds = *m_Kinds;
    for (std::vector<int>& list : kinds) {
        list.clear();
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Book ids count from 1 and tabs from 0: tab 0 reads book 1.
    const auto book = data ? data->FindBookInfoData(sm_LastSelected + 1) : nullptr;
    if (!book) {
        return;
    }
    auto list = [&kinds](JobTab job) -> std::vector<int>& { return kinds[static_cast<std::size_t>(job)]; };
    const auto normalOf = [&](JobTab job) {
        for (int kind : book->m_Normal) {
            const std::shared_ptr<const NCardData> row = data->FindCardDataByKind(kind);
            if (row && JobNamed(*row, job)) {
                AppendOnce(list(job), kind);
            }
        }
    };
    // The core page has one list whatever job tab is stored, so the switch is skipped.
    if (IsCoreToggle()) {
        normalOf(JobTab::Core);
        return;
    }
    switch (sm_SortJob) {
        case JobTab::King:
            list(JobTab::King) = book->m_King;
            break;
        case JobTab::Executor:
            list(JobTab::Executor) = book->m_Executor;
            break;
        case JobTab::Epic:
            list(JobTab::Epic) = book->m_Epic;
            break;
        case JobTab::Warrior:
        case JobTab::Mage:
        case JobTab::Hunter:
        case JobTab::Core:
            normalOf(sm_SortJob);
            break;
        case JobTab::Collect_01:
        case JobTab::Collect_02:
            if (const int key = CollectKey(*book, sm_SortJob); key != 0) {
                if (const auto set = data->FindCollectData(key)) {
                    for (int card : set->m_Cards) {
                        AppendOnce(list(sm_SortJob), card);
                    }
                }
            }
            break;
        // Gathers the whole page for a value without a tab of its own, such as Max. A normal hero
        // goes to the first matching job from Warrior onward: a Hunter is tried against Warrior
        // and Mage, lands in Hunter and ends the loop.
        default: {
            list(JobTab::King) = book->m_King;
            list(JobTab::Executor) = book->m_Executor;
            list(JobTab::Epic) = book->m_Epic;
            for (int kind : book->m_Normal) {
                const std::shared_ptr<const NCardData> row = data->FindCardDataByKind(kind);
                if (!row) {
                    continue;
                }
                for (int job = static_cast<int>(JobTab::Warrior); job <= static_cast<int>(JobTab::Collect_02);
                     ++job) {
                    if (JobNamed(*row, static_cast<JobTab>(job))) {
                        AppendOnce(list(static_cast<JobTab>(job)), kind);
                        break;
                    }
                }
            }
            break;
        }
    }
}

eng::Task NGameBooksRootGuiVer2::NextTickUpdate() {
    co_await eng::EndOfFrame{};
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::vector<int> card_indexs;
    const auto& kinds = *m_Kinds;
    // Collection lists already hold card indexes and are taken as they are. Max passes neither
    // test, which leaves the list empty and keeps it from indexing past the nine lists.
    if (IsCollectTab(sm_SortJob)) {
        card_indexs = kinds[static_cast<std::size_t>(sm_SortJob)];
    } else if (static_cast<int>(sm_SortJob) < kLists) {
        const std::vector<int>& numbers =
            kinds[static_cast<std::size_t>(IsCoreToggle() ? JobTab::Core : sm_SortJob)];
        // Each grade row of a kind becomes a card of its own; a card index met twice is placed
        // once.
        for (int kind : numbers) {
            for (const auto& row : NBookCardGroupGui::GradeRows(kind)) {
                AppendOnce(card_indexs, row->m_CardIndex);
            }
        }
    }
    const bool bExistHero = !card_indexs.empty();
    int name_indexing = 0;
    eng::GuiGrid* grid = m_UIGrid.Get();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    for (int index : card_indexs) {
        const auto row = data ? data->FindCardData(index) : nullptr;
        if (!row || !grid) {
            continue;
        }
        eng::SceneObject* card = NGuiBase::GetUnActiveChild(m_HideCard.Get(), m_Child);
        NUpdateCardInstInfo* info = card ? card->GetComponent<NUpdateCardInstInfo>() : nullptr;
        if (!info) {
            continue;
        }
        card->SetParent(&grid->Owner());
        card->SetActive(true);
        info->SetCard_Data(row);
        card->SetName(eng::TextFormat::Format("{0}card", name_indexing++));
        if (user && user->ExistedCardData) {
            info->SetExistCard(user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex)));
        }
    }
    if (eng::SceneObject* button = m_BtnCollectReward.Get()) {
        button->SetActive(IsCollectTab(sm_SortJob));
    }
    if (eng::SceneObject* none = m_NotExistHero.Get()) {
        none->SetActive(!bExistHero);
    }
    // The order matters: the grid places the cards, the view is reset, then the saved scroll is
    // applied. It is zeroed afterwards, so it serves one fill and a later tab change does not
    // inherit it.
    if (grid) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
        NBookRelationModes::RestoreScroll(*view, sm_LastScrollVertical);
        sm_LastScrollVertical = 0.0f;
    }
    if (NResizeGridOnlyWidth* resize = m_ResizeGrid.Get()) {
        resize->OnChangeWidget();
    }
}

void NGameBooksRootGuiVer2::OnChange_Toggle(int index) {
    const eng::GuiToggle* tab = BookEntry(m_Toggles, index);
    if (m_InitFlag || !tab || !tab->Value() || index == sm_LastSelected) {
        return;
    }
    // The relations mode is read up front and applied again after the refill, so changing the page
    // keeps it.
    const eng::GuiToggle* modeToggle =
        m_RelationshipBtnObj ? m_RelationshipBtnObj->GetComponent<eng::GuiToggle>() : nullptr;
    const bool relations = modeToggle && modeToggle->Value();
    sm_LastSelected = index;
    // Assigned before the toggle is set: OnChange_Job then sees its own index and returns, which
    // keeps Core out of m_LastJob and avoids a second fill. Going from Mage to the core page and
    // back thus returns to Mage.
    sm_SortJob = IsCoreToggle() ? JobTab::Core : m_LastJob;
    if (eng::GuiToggle* job = BookEntry(m_Jobs, static_cast<int>(sm_SortJob))) {
        job->Set(true);
    }
    UpdateGuiByChange();
    UpdateRelationship(relations);
}

void NGameBooksRootGuiVer2::OnChange_Job(int index) {
    const eng::GuiToggle* job = BookEntry(m_Jobs, index);
    if (m_InitFlag || !job || !job->Value() || index == static_cast<int>(sm_SortJob)) {
        return;
    }
    sm_SortJob = static_cast<JobTab>(index);
    m_LastJob = sm_SortJob;
    // On the core page the choice is stored in m_LastJob for the next ordinary page, without a
    // refill.
    if (!IsCoreToggle()) {
        UpdateGuiByChange();
    }
}

void NGameBooksRootGuiVer2::OnClick_RewardCollect() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!IsCollectTab(sm_SortJob) || !data) {
        return;
    }
    const auto book = data->FindBookInfoData(sm_LastSelected + 1);
    const int key = book ? CollectKey(*book, sm_SortJob) : 0;
    if (NCollectionInven* collections = NCollectionInven::sm_Instance.Get(); key > 0 && collections) {
        collections->Process_CollectionClear(key);
    }
}

void NGameBooksRootGuiVer2::OnToggle_Relationship(eng::GuiToggle* tg) {
    if (tg) {
        UpdateRelationship(tg->Value());
    }
}

void NGameBooksRootGuiVer2::UpdateRelationship(bool isRelationship) {
    NBookRelationModes::UpdateRelationship(*this, isRelationship);
}

void NGameBooksRootGuiVer2::ShowRelationship(int relationshipIdx) {
    NBookRelationModes::ShowRelationship(*this, relationshipIdx);
}

void NGameBooksRootGuiVer2::ShowAlphaCardDlg(bool show) {
    NBookRelationModes::Fade(m_AlphaCardDlg.Get(), show);
}

void NGameBooksRootGuiVer2::ShowRelationDlgObj(bool show) {
    NBookRelationModes::Fade(m_AlphaRelationDlgObj.Get(), show);
}

void NGameBooksRootGuiVer2::OnClick_PrepStage() {
    // Set before the scene change so that OnDestroy finds it and forgets the stored choice.
    m_ExistBooks = true;
    if (NGameBooksManager* manager = NGameBooksManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NGameBooksRootGuiVer2::OnClick_EditorGroup(int index) {
    if (m_InitFlag) {
        return;
    }
    // Takes the page without comparing it with the current one, so clicking the same page fills
    // the grid again. The job tab is kept.
    sm_LastSelected = index;
    UpdateGuiByChange();
}
