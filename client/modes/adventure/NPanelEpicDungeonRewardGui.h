#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/wire/NetRewardData.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NResultGameData;
class NUINumberCounter;
namespace eng {
class AudioClip;
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The result panel of a crystal-dungeon battle: the waves got through, the drop gold, the rubies, the items
// and the heroes won, then the button that leaves the battle.
class NPanelEpicDungeonRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelEpicDungeonRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NPanelEpicDungeonRewardGui.prefab";

    eng::Ref<eng::SceneObject> m_GoldRenderObj;
    eng::Ref<eng::SceneObject> m_RubyRenderObj;
    eng::Ref<NUINumberCounter> m_DropGoldCount;
    eng::Ref<NUINumberCounter> m_TxRubyCount;
    eng::Ref<eng::GuiGrid> m_GridReward;
    eng::Ref<eng::GuiScrollView> m_ScrollViewItem;
    eng::Ref<eng::GuiGrid> m_GridItem;
    std::optional<NObjectTemplate> m_ItemPrefab;
    eng::Ref<eng::GuiScrollView> m_ScrollViewCard;
    eng::Ref<eng::GuiGrid> m_GridCard;
    std::optional<NObjectTemplate> m_CardPrefab;
    std::shared_ptr<eng::AudioClip> m_ResultSound;

    void Set_Result() override;
    void Set_EpicDungeonGui();
    // Leaves the battle for the scene it was started from, once the result buttons show.
    void OnClick_RewardNext() override;

    // What the panel shows of a result: the ordinary rewards, then the event rewards, by kind.
    struct EpicRewards {
        std::string title;
        std::vector<NetRewardData> cards;
        std::vector<NetRewardData> rubies;
        std::vector<NetRewardData> items;
        std::int32_t dropGold = 0;
        std::int64_t RubyTotal() const;
    };
    static EpicRewards SplitRewards(const NResultGameData* result);
    // The stack count an item widget shows: the whole count (a widget count cannot go past the int range).
    static int ItemCount(std::uint32_t rewardCount);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelEpicDungeonRewardGui, ENG_OP(OnClick_RewardNext))
