/*
 * Fills a grid with recipe or material nodes and brings the selected recipe into view. The recipe
 * form of UpdateGui hides the old nodes, sorts a copy by the key held in NItemInven, fills nodes
 * through TakeNode and lays the grid out; only then can UpdateCOC scroll to the selection. The
 * material form uses the same nodes but keeps the given order. The sort scores and the node search
 * are static, so the information dialog uses them as well.
 */
#include "client/items/crafting/NItemCombineListGui.h"

#include "client/data/NBuffData.h"
#include "client/data/NBuffType.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/gui/NScrollCenter.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <optional>

namespace {

using Recipe = std::shared_ptr<const NItemCombineData>;

// A recipe without an item row counts as grade 0, so the comparisons below need no null check of
// their own.
int ResultGrade(const NItemCombineData& recipe) {
    return recipe.m_ItemData ? recipe.m_ItemData->m_ItemGrade : 0;
}

// The type as a number, so recipes can be ordered by the enum's values; 0 stands in when there is
// no item row.
int ResultType(const NItemCombineData& recipe) {
    return recipe.m_ItemData ? static_cast<int>(recipe.m_ItemData->m_ItemType) : 0;
}

// Sort index, then higher grade, then type: the order of recipes no key tells apart. -1, 0, 1.
int ByIndexGradeType(const NItemCombineData& a, const NItemCombineData& b) {
    // A lower index goes first, a higher grade goes first: index 3 beats index 5 at any grade, and
    // at equal index grade 6 beats grade 4.
    if (a.m_SortIndex != b.m_SortIndex) {
        return a.m_SortIndex < b.m_SortIndex ? -1 : 1;
    }
    if (ResultGrade(a) != ResultGrade(b)) {
        return ResultGrade(a) > ResultGrade(b) ? -1 : 1;
    }
    return ResultType(a) == ResultType(b) ? 0 : (ResultType(a) < ResultType(b) ? -1 : 1);
}

int ByType(const NItemCombineData& a, const NItemCombineData& b) {
    return ResultType(a) == ResultType(b) ? 0 : (ResultType(a) < ResultType(b) ? -1 : 1);
}

// One kind of box first; two boxes by sort index, grade and type; the rest by type.
int BoxFirst(const NItemCombineData& a, const NItemCombineData& b, NItemType box) {
    // Compares through ResultType, so a recipe without an item row is safe to pass; it is ordered
    // with the rest as type 0.
    const bool aBox = ResultType(a) == static_cast<int>(box);
    const bool bBox = ResultType(b) == static_cast<int>(box);
    if (aBox != bBox) {
        return aBox ? -1 : 1;
    }
    return aBox ? ByIndexGradeType(a, b) : ByType(a, b);
}

// Maps a sort key to the buff it ranks by. Keys with no buff of their own give nullopt, which
// SortBuffScore turns into a score of 0.
std::optional<NBuffType> SortBuff(MakeItemSort sort) {
    switch (sort) {
        case MakeItemSort::Attack:
            return NBuffType::AD;
        case MakeItemSort::Magic:
            return NBuffType::AP;
        case MakeItemSort::Defence:
            return NBuffType::Armor;
        case MakeItemSort::Regist:
            return NBuffType::Resist;
        case MakeItemSort::Life:
            return NBuffType::Life;
        case MakeItemSort::Mana:
            return NBuffType::Mana;
        case MakeItemSort::Critical:
            return NBuffType::CriticalChance;
        default:
            return std::nullopt;
    }
}

float BuffSum(const NItemCombineData& recipe, NBuffType kind) {
    return NItemCombineListGui::ItemBuffSum(recipe.m_ItemData.get(), kind);
}

}  // namespace

// Adds up the values of one kind of buff: two attack buffs of 10 and 15 give 25, and buffs of
// other kinds add nothing. A missing row, a missing buff list and null entries count as 0.
float NItemCombineListGui::ItemBuffSum(const NItemData* row, NBuffType kind) {
    float sum = 0.0f;
    if (!row) {
        return sum;
    }
    if (const auto buffs = row->m_BuffList()) {
        for (const auto& buff : *buffs) {
            if (buff && buff->GetBuffType() == kind) {
                sum += buff->m_BuffValue;
            }
        }
    }
    return sum;
}

namespace {

int Compare(const NItemCombineData& a, const NItemCombineData& b, MakeItemSort sort) {
    switch (sort) {
        // Here the grade goes before the sort index, the reverse of ByIndexGradeType, so grade 6
        // with index 9 precedes grade 5 with index 1.
        case MakeItemSort::Grade:
            if (ResultGrade(a) != ResultGrade(b)) {
                return ResultGrade(a) > ResultGrade(b) ? -1 : 1;
            }
            if (a.m_SortIndex != b.m_SortIndex) {
                return a.m_SortIndex < b.m_SortIndex ? -1 : 1;
            }
            return ByType(a, b);
        case MakeItemSort::DevilCristal:
            return BoxFirst(a, b, NItemType::DBoxLottery);
        case MakeItemSort::HeroItem:
            return BoxFirst(a, b, NItemType::HBoxLottery);
        default:
            break;
    }
    const float sumA = NItemCombineListGui::SortBuffScore(a, sort);
    const float sumB = NItemCombineListGui::SortBuffScore(b, sort);
    // Exact equality is meant: keys without a buff give 0.0 on both sides, and so do items that
    // lack the buff. Those recipes then fall back to index, grade and type.
    if (sumA == sumB) {
        return ByIndexGradeType(a, b);
    }
    return sumA > sumB ? -1 : 1;
}

}  // namespace

float NItemCombineListGui::SortBuffScore(const NItemCombineData& recipe, MakeItemSort sort) {
    const std::optional<NBuffType> kind = SortBuff(sort);
    return kind ? BuffSum(recipe, *kind) : 0.0f;
}

void NItemCombineListGui::FillNode(NItemCombineObject& node,
                                   const std::shared_ptr<const NItemCombineData>& recipe, bool refresh) {
    node.UpdateGui(recipe, refresh);
}

// Tells whether a recipe matches the grade chosen on the make screen. The match is exact, not "at
// least": a choice that stands for grade 5 rejects grade 6.
bool NItemCombineListGui::PassesGrade(const NItemCombineData& recipe) {
    const NCombineGrade grade = NItemInven::Instance().TryCombineGrade();
    if (grade == NCombineGrade::All) {
        return true;
    }
    const int wanted = CombineGradeItemGrade(grade);
    // The test against 0 matters because recipes without an item row have grade 0 too; without it
    // they would match a choice that stands for no grade.
    return wanted != 0 && ResultGrade(recipe) == wanted;
}

void NItemCombineListGui::SortData(Recipes& datas) {
    const MakeItemSort sort = NItemInven::Instance().TryCombineAbility();
    // Equal recipes keep the table's order, so the list reads the same every time.
    std::stable_sort(datas.begin(), datas.end(), [sort](const Recipe& a, const Recipe& b) {
        // Null entries go to the end. Two nulls compare as equal, and a null is never before a
        // recipe, which keeps the ordering consistent as std::stable_sort requires.
        if (!a || !b) {
            return static_cast<bool>(a) && !b;
        }
        return Compare(*a, *b, sort) < 0;
    });
}

// The grid must exist, since its owner is used without a check; both UpdateGui forms return early
// when there is none.
NItemCombineObject* NItemCombineListGui::TakeNode() {
    eng::GuiGrid* grid = m_Grid.Get();
    eng::SceneObject* node = GetUnActiveChild(grid);
    if (!node) {
        node = m_Object ? m_Object->Instantiate(&grid->Owner()) : nullptr;
        if (!node) {
            // With no template, or when it yields nothing, a bare object with just the component
            // is made, so the list still gets a node to hold the recipe.
            node = eng::SceneObject::Create("NItemCombineObject", &grid->Owner());
            node->AddComponent<NItemCombineObject>();
        }
    }
    // Has to happen before the next call, which looks for an inactive child and would otherwise
    // hand out this node again.
    node->SetActive(true);
    return node->GetComponent<NItemCombineObject>();
}

void NItemCombineListGui::Relayout() {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
}

void NItemCombineListGui::Awake() {
    NGuiBase::Awake();
    if (eng::GuiWidget* widget = Owner().GetComponent<eng::GuiWidget>()) {
        // The callback holds a Ref and not a plain this, and tests it, because the widget may
        // report a change after this component is gone.
        widget->onChange.emplace_back([self = eng::Ref<NItemCombineListGui>(this)] {
            if (self) {
                self->UpdateCOC();
            }
        });
    }
}

// Scrolls the list so that the selected recipe's node is centred. Without a grid, a scroll panel
// or a selection it leaves the view alone.
void NItemCombineListGui::UpdateCOC() {
    eng::GuiGrid* grid = m_Grid.Get();
    eng::GuiScrollView* scroll = m_Scroll.Get();
    eng::GuiPanel* panel = scroll ? scroll->Panel() : nullptr;
    const std::shared_ptr<const NItemCombineData>& selected = NItemInven::Instance().m_SelectCombineData;
    if (!grid || !panel || !selected) {
        return;
    }
    eng::SceneObject& nodes = grid->Owner();
    eng::SceneObject* target = nullptr;
    int shown = 0;
    // The loop ends once the target is found, so shown becomes its place among the visible nodes,
    // counted from 1. Hidden nodes kept for reuse take no place in the layout and are skipped.
    for (int i = 0; i < nodes.ChildCount() && !target; ++i) {
        eng::SceneObject* child = nodes.GetChild(i);
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        ++shown;
        const NItemCombineObject* node = child->GetComponent<NItemCombineObject>();
        // Compares pointers: the node must hold the very recipe object that is selected. An equal
        // copy with the same index does not count.
        if (node && node->combine_data() == selected) {
            target = child;
        }
    }
    if (!target) {
        return;
    }
    // Turns the place into a row: the 7th visible node with 3 per line gives 7 / 3 = 2. Without a
    // limit per line each node counts as one row.
    const int rows = grid->MaxPerLine() > 0 ? shown / grid->MaxPerLine() : shown;
    // Without a cell height every row lies beyond the first half view.
    if (grid->CellHeight() > 0.0f && rows <= static_cast<int>(panel->ViewSize().y / grid->CellHeight() * 0.5f)) {
        return;
    }
    NScrollCenterOn(*scroll, *target);
}

void NItemCombineListGui::UpdateGui(const Recipes* datas, bool refresh) {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    // Hiding all nodes first makes them available to TakeNode; those not needed this time simply
    // stay hidden.
    UnActiveChild(grid);
    if (datas) {
        // The copy protects the caller's list, which is const and may be shown elsewhere in
        // another order.
        Recipes sorted = *datas;
        SortData(sorted);
        FillRecipes(sorted, true, refresh, [this] { return TakeNode(); });
    }
    if (eng::SceneObject* notice = m_objNotice.Get()) {
        // Looks at the list as given, before any filter: a list whose recipes are all filtered out
        // shows neither nodes nor the notice.
        notice->SetActive(!datas || datas->empty());
    }
    Relayout();
    // Must follow Relayout: the nodes need their new places first, and ResetPosition would undo
    // the centring if it ran afterwards.
    if (m_UpdateCOC) {
        UpdateCOC();
    }
}

// Draws materials in the order given, with no sort or grade choice, and touches neither the notice
// nor the selection. A null list leaves the grid empty.
void NItemCombineListGui::UpdateGui(const Materials* matData, NItemType itemType, bool refresh) {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    UnActiveChild(grid);
    if (matData) {
        for (const auto& row : *matData) {
            // A null row is tested before TakeNode, so it does not use up a node.
            if (NItemCombineObject* node = row ? TakeNode() : nullptr) {
                node->UpdateGui(std::shared_ptr<const NItemCombineData::NItemCombineMaterialData>(row),
                                refresh);
                node->UpdateDecompositionButton(itemType);
            }
        }
    }
    Relayout();
}

// The index counts visible nodes only: with the children hidden, A, B, index 0 gives A and index 1
// gives B. A negative index or one past the last visible node gives null.
eng::SceneObject* NItemCombineListGui::GetActiveChild(int index) const {
    const eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || index < 0) {
        return nullptr;
    }
    int shown = 0;
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = grid->Owner().GetChild(i);
        // The count rises only for active children, because && skips the right side for the
        // others. ActiveSelf ignores the parents, so this works while the whole list is hidden.
        if (child->ActiveSelf() && shown++ == index) {
            return child;
        }
    }
    return nullptr;
}

NItemCombineObject* NItemCombineListGui::FindItemCombineObject(int combineId) const {
    return FindItemCombineObject(m_Grid.Get(), combineId);
}

// Static and given its grid, so another screen can search its own nodes. It returns the first
// child, in grid order, whose recipe has that index.
NItemCombineObject* NItemCombineListGui::FindItemCombineObject(const eng::GuiGrid* grid, int combineId) {
    if (!grid) {
        return nullptr;
    }
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        NItemCombineObject* node = grid->Owner().GetChild(i)->GetComponent<NItemCombineObject>();
        // A node that shows a material may hold no recipe, so combine_data is tested before its
        // index is read.
        if (node && node->combine_data() && node->combine_data()->m_ItemCombineIndex == combineId) {
            return node;
        }
    }
    return nullptr;
}
