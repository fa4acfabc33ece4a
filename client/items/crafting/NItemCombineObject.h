#pragma once

#include "client/data/NItemCombineData.h"
#include "client/data/NItemType.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>

struct NItemData;
class NItemCombineListGui;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

// One node of a recipe view: the slot of a recipe's result or of a material, a material's chosen against
// needed count, the makeable mark, and the child list of the node's own materials. A material made by a
// sub-recipe draws that sub-recipe with its materials, so the view nests.
class NItemCombineObject : public eng::Component {
    ENG_CLASS(NItemCombineObject, eng::Component)
public:
    using MaterialData = NItemCombineData::NItemCombineMaterialData;

    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<eng::SceneObject> m_PossibleIcon;
    eng::Ref<eng::GuiLabel> m_ItemNameNeedCount;
    eng::Ref<eng::GuiButton> m_CombineRefreshButton;
    eng::Ref<eng::SceneObject> m_CollectButton;
    eng::Ref<eng::SceneObject> m_DecomPositionButton;
    eng::Ref<NItemCombineListGui> m_ChildListGui;
    eng::Ref<eng::GuiLabel> m_ItemDesc;
    eng::Ref<eng::SceneObject> m_objSelect;
    std::map<std::uint64_t, int> m_MatItmeList;
    // Counts the redraws of the material count.
    int m_RedrawCount = 0;

    const std::shared_ptr<const NItemCombineData>& combine_data() const { return m_CombineData; }
    const std::shared_ptr<const NItemData>& item_data() const { return m_ItemData; }
    const std::shared_ptr<const MaterialData>& MatData() const { return m_matData; }
    bool isPossible() const { return m_bPossible; }
    void SetMatList(const std::map<std::uint64_t, int>& items);

    void Update() override;

    // A recipe node: its result in the slot, the makeable mark and its materials in the child list.
    void UpdateGui(std::shared_ptr<const NItemCombineData> combine, bool refresh);
    // A material node: its sub-recipe (drawn as a recipe node) or its item, and its count.
    void UpdateGui(std::shared_ptr<const MaterialData> matData, bool refresh);
    void UpdateGui(std::shared_ptr<const NItemData> item);
    // Redraws the material count alone.
    virtual void UpdateGui();
    void UpdateDecompositionButton(NItemType type);

    // Shows the node's recipe on the make screen, anew or appended to its history.
    void OnClick_Show();
    void OnClick_ShowMat();
    // Opens the material picker for the slot's item when some is owned (a plain stone has none).
    void Onclick_UseMaterialCheck();
    // The item dialog of the slot's row, the make information dialog closed.
    void OnClick_ShowItemInfo();
    // The where-to-get dialog of the node's row, or its refusal.
    void OnClick_TryCollect();
    // Asks, then the item scene on the tab that decomposes the node's item.
    void OnClick_Decomposition();
    void GoDecompostion();

    // The material count text: chosen (at most needed) over needed, and the held count when any is held.
    static std::string MaterialCountText(int chosen, int needed, int total);

private:
    std::shared_ptr<const NItemCombineData> m_CombineData;
    std::shared_ptr<const NItemData> m_ItemData;
    std::shared_ptr<const MaterialData> m_matData;
    bool m_bPossible = false;
};

ENG_OPERATIONS(NItemCombineObject, ENG_OP(OnClick_Show), ENG_OP(OnClick_ShowMat),
               ENG_OP(Onclick_UseMaterialCheck), ENG_OP(OnClick_ShowItemInfo), ENG_OP(OnClick_TryCollect),
               ENG_OP(OnClick_Decomposition), ENG_OP(GoDecompostion))
