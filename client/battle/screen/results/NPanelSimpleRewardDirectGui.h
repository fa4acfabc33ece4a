#pragma once

#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiScrollView;
}

// The simple form of the reward presentation: the gold and ruby totals at once, the items and heroes
// added to two lists a moment apart, no "next" control, then the result buttons.
class NPanelSimpleRewardDirectGui : public NGameRewardDirectGui {
    ENG_CLASS(NPanelSimpleRewardDirectGui, NGameRewardDirectGui)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelSimpleRewardDirectGui.prefab";
    static constexpr float kEntrySeconds = 0.3f;
    // The entries every reward or hero list of the client draws: an item slot, a hero card, each named.
    static constexpr const char* kItemEntryPath = "Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab";
    static constexpr const char* kCardEntryPath = "Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab";

    eng::Ref<eng::GuiScrollView> m_ScrollViewCard;
    eng::Ref<eng::GuiGrid> m_GridCard;
    std::optional<NObjectTemplate> m_CardPrefab;
    eng::Ref<eng::GuiScrollView> m_ScrollViewItem;
    eng::Ref<eng::GuiGrid> m_GridItem;
    std::optional<NObjectTemplate> m_ItemPrefab;
    eng::Ref<eng::GuiGrid> m_GridReward;
    eng::Ref<NUINumberCounter> m_DropGoldCount;
    eng::Ref<eng::SceneObject> m_ClearGoldRenderObj;
    eng::Ref<NUINumberCounter> m_ClearGoldCount;

    eng::Task ShowRewardCard(NResultGameData* result) override;

    static void RegisterTemplate();
    // One reward item's entry: its picture, count and name (the entry template's parts, for lists of other
    // screens that show rewards the same way).
    static void BuildItemEntry(eng::SceneObject& root);

    // Shared with the mode panels that list their rewards the same way: a new entry pops in from
    // `fromScale` times its size over the pause between entries and drags its own list; a list is a
    // clipped horizontal scroll view at height y, `width` wide, holding its grid of entry-wide cells.
    static void PopIn(eng::SceneObject& entry, eng::GuiScrollView* scrollView, float fromScale);
    static void AddRewardList(eng::SceneObject& root, const char* name, float y,
                              eng::Ref<eng::GuiScrollView>& scroll, eng::Ref<eng::GuiGrid>& grid,
                              float width = 800.0f);
};

ENG_OPERATIONS(NPanelSimpleRewardDirectGui)
