#pragma once

#include "client/data/NItemCombineData.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTable;
}  // namespace eng

// One node of the recipe tree: the material's slot, its owned count against the count needed (redrawn
// every frame, so it follows the inventory without a rebuild), and the lines to its parent and children.
// Its children hang under its table; destroying the root destroys the tree.
class NItemCombineMaterialGui : public eng::Component {
    ENG_CLASS(NItemCombineMaterialGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_ItemCount;
    eng::Ref<eng::GuiSprite> m_UpLink;
    eng::Ref<eng::GuiSprite> m_DnLink;
    eng::Ref<eng::GuiSprite> m_SideLink;
    eng::Ref<eng::GuiSprite> m_SelectMaterial;
    eng::Ref<eng::GuiTable> m_Table;
    using MaterialRecord = NItemCombineData::NItemCombineMaterialData;
    std::shared_ptr<const MaterialRecord> m_ItemCombineMatData;

    void Start() override;
    void Update() override;
    // Places this node's lines and those of every node below it: the side line across the children's
    // positions, the down line shown; hidden for a node without children.
    void UpdateLinkSprite();
    // Selects the node's sub-recipe on the make screen (which ignores 0 and ids without a row).
    void OnClick_SelectItemMaterial();
    // "owned/needed": the owned pieces of the material's family (enhance 0) and the count, at least 1.
    std::string CountText() const;
};

ENG_OPERATIONS(NItemCombineMaterialGui, ENG_OP(OnClick_SelectItemMaterial), ENG_OP(UpdateLinkSprite))
