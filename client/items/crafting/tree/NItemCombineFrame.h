#pragma once

#include "client/data/NItemCombineData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <vector>

class NItemCombineMaterialGui;
class NUpdateItemInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiWidget;
class SceneObject;
struct Gesture;
}  // namespace eng

// The recipe tree: the item on top, under it its recipe's materials, under every material made by a
// sub-recipe that recipe's materials, with lines between, the count owned against the count needed on
// every node and the gold still needed under it. A pinch zooms it. The make screen shows one as its tree
// view; the combine screen shows one beside its grid of recipe entries.
class NItemCombineFrame : public eng::Component {
    ENG_CLASS(NItemCombineFrame, eng::Component)
public:
    using MaterialData = NItemCombineData::NItemCombineMaterialData;
    // The material records of one depth of the tree, in the order a depth-first walk meets them.
    struct NMaterialStep {
        std::vector<std::shared_ptr<const MaterialData>> m_MatList;
    };
    // The nodes made for one depth, in the order of that depth's records.
    struct NItemCombineStepInfo {
        std::vector<NItemCombineMaterialGui*> m_MatStepList;
    };
    // Downloaded recipes may loop or nest without end: a walk deeper than this, or back into a recipe on
    // its own path, is logged and cut there.
    static constexpr int kMaxRecipeDepth = 16;

    static inline eng::Ref<NItemCombineFrame> sm_Instance;

    eng::Ref<eng::GuiGrid> m_CombineGrid;
    eng::Ref<NUpdateItemInfo> m_SelectedItemInfo;
    std::optional<NObjectTemplate> m_ItemCombineInfoPreFab;
    std::optional<NObjectTemplate> m_ItemMaterialPreFab;
    std::optional<NObjectTemplate> m_CombineSideLinePrefab;
    float m_ZoomDistMin = 1.0f;
    float m_ZoomDistMax = 2.0f;
    eng::Ref<eng::GuiWidget> m_ItemCombineTable;
    int m_ItemMaterialWidth = 0;
    int m_ItemMaterialGapHeight = 0;
    eng::Ref<eng::GuiLabel> m_NeedGold;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    eng::Ref<eng::SceneObject> m_NoCombineData;
    eng::Vector2 m_BaseSize{0.0f};
    eng::Ref<NItemCombineMaterialGui> m_RootIcm;
    std::vector<NItemCombineStepInfo> m_ItemCombineStepInfoList;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    const std::shared_ptr<const NItemCombineData>& ItemCombineData() const { return m_ItemCombineData; }
    // The make screen's entry: the slot shows the recipe's item, then the tree is rebuilt and scrolled back.
    void UpdateItemCombine(std::shared_ptr<const NItemCombineData> itemCombineData, bool refresh);
    void UpdateItemCombineTableReset(std::shared_ptr<const NItemCombineData> itemCombineData, bool refresh);
    // Builds the tree; nothing for no recipe, nor without refresh for the recipe already shown.
    void UpdateItemCombineTable(std::shared_ptr<const NItemCombineData> itemCombineData, bool refresh);
    // Fills the depth lists from the recipe down; `path` holds the recipes above, for the loop and depth cut.
    static void BuildUpItemMaterialRecur(int nStep, const NItemCombineData* parentCombineData,
                                         const std::shared_ptr<const NItemCombineData>& curCombineData,
                                         std::vector<NMaterialStep>& matSteplist, std::vector<int>& path);
    // The gold the session's selected item still needs after the owned items are used up, through the
    // first recipe of its family.
    void NeedGoldUpdate();
    // The grid of every recipe whose tree holds the session's selected item; the tree shows the item's own.
    void UpdateCombineGrid();
    void UpdateSelectedItemInfo();
    void ClearCombineGrid();
    void ClearCombineTalble();

    void On_TouchStart2Fingers(const eng::Gesture& gesture);
    void On_PinchIn(const eng::Gesture& gesture);
    void On_PinchOut(const eng::Gesture& gesture);
    void On_PinchEnd(const eng::Gesture& gesture);
    // One pinch step on the tree's scale, bounded by the zoom limits.
    void Zoom(float step);

private:
    bool OverTree(const eng::Gesture& gesture) const;
    std::shared_ptr<const NItemCombineData> m_ItemCombineData;
    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NItemCombineFrame, ENG_OP(NeedGoldUpdate), ENG_OP(UpdateCombineGrid),
               ENG_OP(UpdateSelectedItemInfo))
