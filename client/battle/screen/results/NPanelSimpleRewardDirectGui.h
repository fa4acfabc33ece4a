#pragma once

#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The simple form of the reward presentation: the gold and ruby totals at once, the items and heroes
// added to two lists a moment apart, no "next" control, then the result buttons.
class NPanelSimpleRewardDirectGui : public NGameRewardDirectGui {
    ENG_CLASS(NPanelSimpleRewardDirectGui, NGameRewardDirectGui)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelSimpleRewardDirectGui.prefab";
    static constexpr float kEntrySeconds = 0.3f;

    eng::Ref<eng::GuiGrid> m_GridCard;
    std::optional<NObjectTemplate> m_CardPrefab;
    eng::Ref<eng::GuiGrid> m_GridItem;
    std::optional<NObjectTemplate> m_ItemPrefab;
    eng::Ref<eng::GuiGrid> m_GridReward;
    eng::Ref<NUINumberCounter> m_DropGoldCount;
    eng::Ref<eng::SceneObject> m_ClearGoldRenderObj;
    eng::Ref<NUINumberCounter> m_ClearGoldCount;

    eng::Task ShowRewardCard(NResultGameData* result) override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelSimpleRewardDirectGui)
