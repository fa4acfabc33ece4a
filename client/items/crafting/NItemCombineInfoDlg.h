#pragma once

#include "client/data/NItemCombineData.h"
#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NItemCombineObject;
struct NItemData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The make information dialog: what an item is made of, one recipe node per material (a material made by a
// recipe unfolds it), or name and counts in rows without a node template; its make button opens the make
// screen on the recipe.
class NItemCombineInfoDlg : public NGuiBase {
    ENG_CLASS(NItemCombineInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemmake/NPanelItemMakeInfoDlgPreFab.prefab";
    // A material node (the make screen's material list draws the same node).
    static constexpr const char* kNodePath = "bundle/gui/itemmake/NItemCombineMatObject.prefab";
    static inline eng::Ref<NItemCombineInfoDlg> sm_Instance;

    // The item to make.
    std::shared_ptr<const NItemData> ItemData;
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::SceneObject> m_MaterialList;
    // The recipe node template, the grid that holds the nodes and its scroll view.
    std::optional<NObjectTemplate> m_Object;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    // Shown by the list mode when it is given no recipes.
    eng::Ref<eng::SceneObject> m_objNotice;
    // Cleared by the make button, so the selected recipe outlives the dialog for the make screen.
    bool m_bReleseCD = true;

    void Awake() override;
    void OnDestroy() override;

    using Materials = std::vector<std::shared_ptr<NItemCombineData::NItemCombineMaterialData>>;
    virtual void UpdateGui(const Materials& matData, NItemType itemType, bool refresh);
    // The list mode: a set of recipes, sorted by the make screen's sort key and filtered by its grade
    // choice. The notice shows only when no recipes were given, not when the filter leaves none.
    using Recipes = std::vector<std::shared_ptr<const NItemCombineData>>;
    virtual void UpdateGui(const Recipes* datas, bool refresh);
    // The list mode's order (a stable sort); a recipe without an item row ties with every other.
    static void SortData(Recipes* datas);
    // The first node that shows that recipe; none when no node does.
    NItemCombineObject* FindItemCombineObject(int combineId) const;

    // The make screen on the recipe: the category by the item's type, the recipe kept.
    void OnClick_GotoItemMake();

    const Materials& ShownMaterials() const { return m_Materials; }
    NItemType ShownType() const { return m_ItemType; }

    static void RegisterTemplate();

private:
    // A hidden node of the grid again, or a new one from the template; none without either.
    NItemCombineObject* TakeNode();
    void Relayout();
    Materials m_Materials;
    NItemType m_ItemType = NItemType::None;
};

ENG_OPERATIONS(NItemCombineInfoDlg, ENG_OP(OnClick_GotoItemMake))
