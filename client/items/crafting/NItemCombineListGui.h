#pragma once

#include "client/data/NBuffType.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/model/items/NCombineEnums.h"

#include <memory>
#include <optional>
#include <vector>

class NItemCombineObject;
struct NItemData;
namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// A scrolling grid of recipe nodes: the make screen's recipe list (grade filter, active recipes, sort) or
// the material rows of one recipe. Nodes are pooled: a listing hides them all and reuses hidden ones.
class NItemCombineListGui : public NGuiBase {
    ENG_CLASS(NItemCombineListGui, NGuiBase)
public:
    using Recipes = std::vector<std::shared_ptr<const NItemCombineData>>;
    using Materials = std::vector<std::shared_ptr<NItemCombineData::NItemCombineMaterialData>>;

    // The node template; without one, nodes are plain node objects.
    std::optional<NObjectTemplate> m_Object;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_objNotice;
    // After a recipe listing, scroll to the selected recipe's node (the make tutorial switches it off).
    bool m_UpdateCOC = true;

    // Hooks a width-fitting widget on the list, if any, so that a change of its size scrolls again.
    void Awake() override;

    // The recipe list; none given shows the notice (a list filtered down to nothing shows none).
    void UpdateGui(const Recipes* datas, bool refresh);
    // One node per material row; a lottery box's materials offer decomposition.
    void UpdateGui(const Materials* matData, NItemType itemType, bool refresh);
    // Sorts by the make screen's sort key (NItemInven::TryCombineAbility).
    static void SortData(Recipes& datas);
    // Scrolls the selected recipe's node to the view's origin unless it already lies in the first half view.
    void UpdateCOC();
    // The index-th shown node, or none.
    eng::SceneObject* GetActiveChild(int index) const;
    NItemCombineObject* FindItemCombineObject(int combineId) const;
    // The first node of a grid that shows that recipe; none when no node does.
    static NItemCombineObject* FindItemCombineObject(const eng::GuiGrid* grid, int combineId);

    // Fills nodes taken one by one with the recipes that have an item row and pass the grade choice (and are
    // active, when asked), in the given order.
    template <class Take>
    static void FillRecipes(const Recipes& sorted, bool activeOnly, bool refresh, Take&& take);
    // Whether the grade choice lists a result of that item grade.
    static bool PassesGrade(const NItemCombineData& recipe);
    static void FillNode(NItemCombineObject& node, const std::shared_ptr<const NItemCombineData>& recipe,
                         bool refresh);
    // The sum of the result row's buffs of the stat a sort key names (each buff once); 0 for a key that
    // names no stat or a recipe without an item row.
    static float SortBuffScore(const NItemCombineData& recipe, MakeItemSort sort);
    // The sum of an item row's buffs of that kind; 0 for no row.
    static float ItemBuffSum(const NItemData* row, NBuffType kind);

private:
    NItemCombineObject* TakeNode();
    void Relayout();
};

template <class Take>
void NItemCombineListGui::FillRecipes(const Recipes& sorted, bool activeOnly, bool refresh, Take&& take) {
    for (const auto& recipe : sorted) {
        if (!recipe || !recipe->m_ItemData || !PassesGrade(*recipe) || (activeOnly && !recipe->m_Activity)) {
            continue;
        }
        if (NItemCombineObject* node = take()) {
            FillNode(*node, recipe, refresh);
        }
    }
}

ENG_OPERATIONS(NItemCombineListGui, ENG_OP(UpdateCOC))
