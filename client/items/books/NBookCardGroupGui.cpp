/*
 * Fills a grid with card widgets for a list of hero numbers, then keeps those widgets in step with
 * the grade order and the owned marks. Both UpdateGui overloads end in Fill, which records the
 * sorted numbers in m_Kinds and the widgets in m_Lists. UpdateGrade relies on those two lists: it
 * walks numbers and rows as Fill did and counts along m_Lists. UpdateChild goes over the grid's
 * children instead and touches only the marks.
 */
#include "client/items/books/NBookCardGroupGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Reads the row from the card, so SetCard_Data has to come first. Without a user, ExistedCardData
// or a row, the mark stays as it was.
void MarkOwned(NUpdateCardInstInfo& card) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<const NCardData>& row = card.Card_Data();
    if (user && user->ExistedCardData && row) {
        card.SetExistCard(user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex)));
    }
}

}  // namespace

std::vector<std::shared_ptr<const NCardData>> NBookCardGroupGui::GradeRows(int kind) {
    std::vector<std::shared_ptr<const NCardData>> rows;
    if (const NDataManager* data = NDataManager::sm_Instance.Get()) {
        rows = data->FindCardDatasByKind(kind);
    }
    // Has to come before the sort, whose comparison dereferences both rows unchecked.
    std::erase(rows, nullptr);
    const bool highFirst = NGameBooksRootGui::HighLow();
    // Stable, so forms of one grade keep the table's order: the same page always shows the same cards.
    std::stable_sort(rows.begin(), rows.end(), [highFirst](const auto& a, const auto& b) {
        // Grades 3, 5, 4 come out as 5, 4, 3 when highFirst is set and as 3, 4, 5 otherwise.
        return highFirst ? a->m_InitGrade > b->m_InitGrade : a->m_InitGrade < b->m_InitGrade;
    });
    return rows;
}

void NBookCardGroupGui::UpdateGui(eng::SceneObject* hide_container, const std::vector<int>* card_kinds,
                                  NGameBooksRootGui::SortJob sort_type) {
    std::string title = NGameBooksRootGui::GetJobString(sort_type);
    const std::string element = NGameBooksRootGui::GetElementalString();
    // A job "A" with element "B" gives "A - B"; with no element the title stays "A".
    if (!element.empty()) {
        title = eng::TextFormat::Format("{0} - {1}", title, element);
    }
    UpdateGui(hide_container, card_kinds, title);
}

void NBookCardGroupGui::UpdateGui(eng::SceneObject* hide_container, const std::vector<int>* card_kinds,
                                  const std::string& txtTitle) {
    if (eng::GuiLabel* label = m_TitleLabel.Get()) {
        label->SetText(txtTitle);
    }
    Fill(hide_container, card_kinds);
}

void NBookCardGroupGui::Fill(eng::SceneObject* hide_container, const std::vector<int>* card_kinds) {
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (grid) {
        NGuiBase::UnActiveChildAll(hide_container, &grid->Owner());
    }
    // Emptied ahead of the guard, so that after an early return UpdateGrade has nothing left to
    // walk.
    m_Kinds.clear();
    m_Lists.clear();
    if (!card_kinds || card_kinds->empty() || !grid || !NDataManager::sm_Instance) {
        return;
    }
    m_Kinds = *card_kinds;
    // Sorts the group's own copy, so the caller's list keeps its order. Duplicates are kept: a
    // number listed twice gets its cards twice.
    std::sort(m_Kinds.begin(), m_Kinds.end());
    int count = 0;
    for (int kind : m_Kinds) {
        for (const std::shared_ptr<const NCardData>& row : GradeRows(kind)) {
            eng::SceneObject* object = NGuiBase::GetUnActiveChild(hide_container, m_Child);
            NUpdateCardInstInfo* card = object ? object->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (!card) {
                continue;
            }
            object->SetParent(&grid->Owner());
            object->SetActive(true);
            card->SetCard_Data(row);
            // The count runs on across hero numbers, so names go 0card, 1card and so on through
            // the whole group.
            object->SetName(eng::TextFormat::Format("{0}card", count++));
            MarkOwned(*card);
            m_Lists.emplace_back(card);
        }
    }
    grid->Reposition();
}

// Widgets stay where they are and only their rows change, so the grid needs no new layout. Three
// widgets showing grades 5, 4, 3 show 3, 4, 5 after the order is turned.
void NBookCardGroupGui::UpdateGrade() {
    std::size_t n = 0;
    for (int kind : m_Kinds) {
        for (const std::shared_ptr<const NCardData>& row : GradeRows(kind)) {
            if (n >= m_Lists.size()) {
                return;
            }
            if (NUpdateCardInstInfo* card = m_Lists[n].Get()) {
                card->SetCard_Data(row);
                card->Owner().SetName(eng::TextFormat::Format("card ({0})", static_cast<int>(n)));
                MarkOwned(*card);
            }
            // Advances even when the widget is gone, so the rows after it still land on their own
            // widgets.
            ++n;
        }
    }
}

void NBookCardGroupGui::UpdateChild() {
    if (eng::GuiGrid* grid = m_UIGrid.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            eng::SceneObject* child = grid->Owner().GetChild(i);
            NUpdateCardInstInfo* card =
                child->ActiveSelf() ? child->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (card) {
                MarkOwned(*card);
            }
        }
    }
}
