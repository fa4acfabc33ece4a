#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NItemInstance;
class NItemInvenGui;
class NPanelEquipSelectGui;
class NPanelItemInvenGui;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;

// The hero equipment scene's main screen: the selected hero, its stats and equipment panel, an item grid,
// and the equip candidate row put under the panel's slot for a chosen item.
class NSceneHeroItemRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroItemRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroItemRootGui> sm_Instance;
    // The child the equipment panel is found under.
    static constexpr const char* kItemInvenChild = "HeroItemInven";

    eng::Ref<NUpdateCardInstInfo> m_NUpdateCardInstInfo;
    eng::Ref<NUpdateAbilityInfo> m_NUpdateAbilityInfo;
    eng::Ref<NPanelItemInvenGui> m_NPanelItemInvenGui;
    eng::Ref<NItemInvenGui> m_NItemInvenGui;
    std::vector<eng::Ref<NPanelEquipSelectGui>> m_PanelEquipSelectGuiList;
    std::optional<NObjectTemplate> m_RecommandItemPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_Back();
    void OnClick_OpenRecommendItem();
    void ClearPanelEquipSelectGuiList();
    // The candidate row for the item under the equipment panel's slot of its type, for the shown hero.
    void TryItemEquip(const std::shared_ptr<NItemInstance>& itemInst);
    // The manager's hero on the equipment panel (when it has none yet), the hero widget and the stats.
    void UpdateGui();
};

ENG_OPERATIONS(NSceneHeroItemRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_OpenRecommendItem),
               ENG_OP(ClearPanelEquipSelectGuiList), ENG_OP(UpdateGui))
