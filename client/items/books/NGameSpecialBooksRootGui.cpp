/*
 * Shows the special book pages as tabs and fills a card grid for the chosen one. Start builds the
 * tabs and does the first fill; after that each tab change goes through OnChange_Toggle to
 * UpdateGuiByChange, which reads the selected page from static state. That state, page and scroll
 * offset, lets a rebuilt screen resume where it was, and OnDestroy decides whether to keep or
 * forget it. Cards are recycled through a hidden holder, not created anew for each page.
 */
#include "client/items/books/NGameSpecialBooksRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpecialBookInfoData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/gui/NToggle.h"
#include "client/items/books/NBookCardGroupGui.h"
#include "client/items/books/NBookRelationModes.h"
#include "client/items/books/NSpecialBooksManager.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NGameSpecialBooksRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NGameSpecialBooksRootGui>(this);
}

void NGameSpecialBooksRootGui::Start() {
    NSceneRootGuiBase::Start();
    // No remembered page, as on a first visit or after leaving by the back button, means the first
    // tab.
    if (sm_LastSelected < 0) {
        sm_LastSelected = 0;
    }
    BuildTabs();
    // The remembered index may lie beyond the tabs built this time, and a slot may be empty, so
    // both are checked.
    if (m_Toggles && sm_LastSelected < static_cast<int>(m_Toggles->size())) {
        if (eng::GuiToggle* tab = (*m_Toggles)[static_cast<std::size_t>(sm_LastSelected)].Get()) {
            tab->Set(true);
        }
    }
    // Until here the flag made OnChange_Toggle ignore the event that Set(true) can raise. It must
    // be cleared before the call below, which would otherwise return at once, and the grid is thus
    // filled once.
    m_InitFlag = false;
    UpdateGuiByChange();
}

void NGameSpecialBooksRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Cleared only while it still points here, so a newer screen that has already registered
    // itself keeps its entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    if (m_ExistBooks) {
        sm_LastSelected = -1;
        sm_LastScrollVertical = 0.0f;
        return;
    }
    NBookRelationModes::SaveScroll(m_UIScrollView, sm_LastScrollVertical);
}

// Runs once, as an existing m_Toggles stops it. Table keys count from 1 and tabs from 0, so key 3
// becomes index 2.
void NGameSpecialBooksRootGui::BuildTabs() {
    eng::GuiGrid* grid = m_GridToggles.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid || m_Toggles || !data) {
        return;
    }
    const int count = data->GetSpecialBookInfoDataCnt();
    // Sized up front so that a key without a row leaves an empty slot and later tabs keep their
    // index. A negative count is taken as 0.
    m_Toggles.emplace(static_cast<std::size_t>(std::max(count, 0)));
    const eng::Ref<NGameSpecialBooksRootGui> self(this);
    for (int key = 1; key <= count; ++key) {
        const std::shared_ptr<const NSpecialBookInfoData> row = data->FindSpecialBookInfoData(key);
        eng::SceneObject* tab =
            row && m_GridChildObj ? NGuiBase::AddChild(&grid->Owner(), *m_GridChildObj, false) : nullptr;
        // A null row also gives a null tab, so below this check the row can be read.
        if (!tab) {
            continue;
        }
        tab->SetActive(true);
        const int index = key - 1;
        if (eng::GuiToggle* toggle = tab->GetComponent<eng::GuiToggle>()) {
            toggle->onChange.emplace_back([self, index] {
                if (NGameSpecialBooksRootGui* screen = self.Get()) {
                    screen->OnChange_Toggle(index);
                }
            });
            (*m_Toggles)[static_cast<std::size_t>(index)] = eng::Ref<eng::GuiToggle>(toggle);
        }
        if (NToggle* named = tab->GetComponent<NToggle>()) {
            named->SetName(NUtil::Localize(row->titleNS), index);
        }
    }
    grid->Reposition();
}

void NGameSpecialBooksRootGui::OnChange_Toggle(int index) {
    if (m_InitFlag || !m_Toggles || index < 0 || index >= static_cast<int>(m_Toggles->size())) {
        return;
    }
    const eng::GuiToggle* tab = (*m_Toggles)[static_cast<std::size_t>(index)].Get();
    // An event from a tab switching off, or from the page already shown, changes nothing.
    if (!tab || !tab->Value() || index == sm_LastSelected) {
        return;
    }
    sm_LastSelected = index;
    UpdateGuiByChange();
}

void NGameSpecialBooksRootGui::UpdateGuiByChange() {
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (m_InitFlag || !grid || !m_HideGroup) {
        return;
    }
    // The old cards are put away first so that the loop can take them again. If the page is not
    // found, the grid therefore stays empty.
    NGuiBase::UnActiveChildAll(m_HideGroup.Get(), &grid->Owner());
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NSpecialBookInfoData> page =
        data ? data->FindSpecialBookInfoData(sm_LastSelected + 1) : nullptr;
    if (!page) {
        return;
    }
    m_CardLists = page->m_Special;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    int count = 0;
    for (int kind : m_CardLists) {
        for (const std::shared_ptr<const NCardData>& row : NBookCardGroupGui::GradeRows(kind)) {
            eng::SceneObject* object = NGuiBase::GetUnActiveChild(m_HideCard.Get(), m_Child);
            NUpdateCardInstInfo* card = object ? object->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (!card) {
                continue;
            }
            object->SetParent(&grid->Owner());
            object->SetActive(true);
            card->SetCard_Data(row);
            // The number advances only for cards really placed, so names run 0card, 1card and so
            // on without gaps.
            object->SetName(eng::TextFormat::Format("{0}card", count++));
            if (user && user->ExistedCardData) {
                card->SetExistCard(user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex)));
            }
        }
    }
    grid->Reposition();
    // Follows Reposition, since the view has to be reset against the new layout. The saved offset
    // is zeroed after use, so it serves the first fill and not later page changes.
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
        NBookRelationModes::RestoreScroll(*view, sm_LastScrollVertical);
        sm_LastScrollVertical = 0.0f;
    }
    if (NResizeGridOnlyWidth* resize = m_ResizeGrid.Get()) {
        resize->OnChangeWidget();
    }
}

void NGameSpecialBooksRootGui::OnClick_PrepStage() {
    // Must be set before the stage change, because OnDestroy reads it to tell the back button from
    // other ways out.
    m_ExistBooks = true;
    if (NSpecialBooksManager* manager = NSpecialBooksManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
