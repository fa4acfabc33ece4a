#pragma once

#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"

#include <vector>

class NPanelItemInvenGui;

// The item frame of the hero screens: an item grid of the equipment the selected hero may put on, one popup
// filter per equipment type; an item's dialog equips it on the selected hero directly.
class NHeroDetailItemFrameGui : public NGuiBase {
    ENG_CLASS(NHeroDetailItemFrameGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/hero/NHeroDetailItemFrameGui.prefab";
    // The grid's filter types, in popup order.
    static inline const std::vector<GameSort::FilterType> EquipFilter{
        GameSort::FilterType::All,     GameSort::FilterType::Weapon, GameSort::FilterType::Armor,
        GameSort::FilterType::Gloves,  GameSort::FilterType::Shose,  GameSort::FilterType::Ring,
        GameSort::FilterType::Necklace};

    eng::Ref<NPanelItemInvenGui> m_ItemInvenGui;

    // Enhance materials are left out and the grid lists with EquipFilter, charms apart.
    void Start() override;
    // The grid lists again (the item list is fetched first when it is dirty).
    void UpdateGui();
    void Init() {}

    static void RegisterTemplate();
};

ENG_OPERATIONS(NHeroDetailItemFrameGui, ENG_OP(UpdateGui))
