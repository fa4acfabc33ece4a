/*
 * Lists the hero table's rows in a grid, grouped by m_CardGroup and sorted by a key and direction
 * that are static and so shared by all lists. UpdateGui collects the groups only when m_Index has
 * changed, but sorts them through SortLines and lays the cards out on each full pass.
 * UpdateExistCard is the lighter path: it leaves rows and order alone and renews the owned marks
 * of the cards on show.
 */
#include "client/items/books/NBookCardListGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

// Without a user instance no row counts as owned.
bool Owned(const NCardData& row) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->IsExistedCardData(static_cast<std::uint32_t>(row.m_CardIndex));
}

}  // namespace

// Rows are sorted inside their lines first, because the second sort ranks a line by its front row.
// With plain numbers as keys and high set, lines {2, 5} and {7, 1} become {5, 2} and {7, 1}, and
// then {7, 1} goes ahead of {5, 2}.
std::vector<std::vector<std::shared_ptr<const NCardData>>> NBookCardListGui::SortLines(
    const std::map<int, std::vector<std::shared_ptr<const NCardData>>>& groups, GameSort::SortType key,
    bool high) {
    using GameSort::SortTool;
    // Each row's key is worked out once, not at every comparison.
    struct Keyed {
        SortTool::CardSortKey key;
        // Points into groups, which must stay unchanged until the rows are copied out at the end.
        // Sorting then moves plain pointers and leaves the reference counts alone.
        const std::shared_ptr<const NCardData>* row;
    };
    struct Line {
        std::vector<Keyed> rows;
    };
    const auto before = [high](const Keyed& a, const Keyed& b) {
        return SortTool::CompareCardKeys(a.key, b.key, high) < 0;
    };
    std::vector<Line> lines;
    lines.reserve(groups.size());
    for (const auto& [group, rows] : groups) {
        Line& line = lines.emplace_back();
        line.rows.reserve(rows.size());
        for (const auto& row : rows) {
            line.rows.push_back({SortTool::CardAbilityKey(row.get(), key), &row});
        }
        std::stable_sort(line.rows.begin(), line.rows.end(), before);
    }
    std::stable_sort(lines.begin(), lines.end(), [&before](const Line& a, const Line& b) {
        // The empty checks keep front() off an empty vector. Groups made by UpdateGui hold at
        // least one row.
        return !a.rows.empty() && !b.rows.empty() && before(a.rows.front(), b.rows.front());
    });
    std::vector<std::vector<std::shared_ptr<const NCardData>>> sorted;
    sorted.reserve(lines.size());
    for (const Line& line : lines) {
        auto& out = sorted.emplace_back();
        out.reserve(line.rows.size());
        for (const Keyed& keyed : line.rows) {
            out.push_back(*keyed.row);
        }
    }
    return sorted;
}

void NBookCardListGui::UpdateGui() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    if (eng::GuiLabel* title = m_txListTitle.Get()) {
        title->SetText(NUtil::Localize(m_Title));
    }
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_CardPrefab) {
        return;
    }
    // m_LastCardIndex starts at -1 and m_Index at 0, so with the defaults the first call collects
    // the groups. Later calls with the same index only sort the kept rows again, which is enough
    // after a change of key or direction.
    if (m_Index != m_LastCardIndex) {
        m_CardGroup.clear();
        for (const auto& [index, row] : data->DATA_CARD_MAP()) {
            if (row) {
                m_CardGroup[row->m_CardGroup].push_back(row);
            }
        }
        m_LastCardIndex = m_Index;
    }
    if (m_CardGroup.empty()) {
        // With no rows at all, the list removes its own object, so nothing after this may touch
        // its members.
        eng::World::Destroy(&Owner());
        return;
    }
    m_SortGroup = SortLines(m_CardGroup, m_SelectAbility, m_IsLow);
    // The grid's cards are used again in order; a new card is made only past them, surplus ones hidden.
    eng::SceneObject& cards = grid->Owner();
    int used = 0;
    for (const auto& line : m_SortGroup) {
        for (const auto& row : line) {
            eng::SceneObject* card = used < cards.ChildCount()
                                         ? cards.GetChild(used)
                                         : NGuiBase::AddChild(&cards, *m_CardPrefab, false);
            if (!card) {
                continue;
            }
            // Counts only cards that exist: a failed AddChild leaves the slot number for the next
            // row.
            ++used;
            card->SetActive(true);
            if (NUpdateCardInstInfo* info = card->GetComponent<NUpdateCardInstInfo>()) {
                info->SetCard_Data(row);
                if (NUserInstance::sm_Instance && NUserInstance::sm_Instance->ExistedCardData) {
                    info->SetExistCard(Owned(*row));
                }
            }
        }
    }
    // These children may still show rows of a longer earlier build. With 12 children and 10 rows,
    // indexes 10 and 11 are switched off.
    for (int i = used; i < cards.ChildCount(); ++i) {
        cards.GetChild(i)->SetActive(false);
    }
    grid->Reposition();
}

void NBookCardListGui::UpdateExistCard() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& cards = grid->Owner();
    for (int i = 0; i < cards.ChildCount(); ++i) {
        NUpdateCardInstInfo* info = cards.GetChild(i)->GetComponent<NUpdateCardInstInfo>();
        // Hidden surplus cards are passed over, since UpdateGui sets their row when it shows them
        // again.
        if (info && info->Card_Data() && cards.GetChild(i)->ActiveSelf()) {
            info->SetExistCard(Owned(*info->Card_Data()));
        }
    }
}
