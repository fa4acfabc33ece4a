#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

class NUpdateItemInfo;
struct NItemData;
namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The rewards of a combination, merged into one entry per item: one large item view for a single entry, a
// scrolling list of item rows for more. Filled on the frame after its rewards are set.
class NPanelCombineRewardGui : public NGuiBase {
    ENG_CLASS(NPanelCombineRewardGui, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/itemmake/NPanelCombineRewardGui.prefab";

    struct RewardItemDataInfo {
        std::uint32_t itemIndex = 0;
        std::uint32_t itemCount = 0;
        std::uint32_t itemExclusive = 0;
    };

    static inline eng::Ref<NPanelCombineRewardGui> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_SingleInfo;
    eng::Ref<eng::SceneObject> m_ScrollGroup;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_Child;
    bool m_Update = false;
    std::vector<NetRewardData> m_Rewards;

    // Stores the rewards; the panel refreshes on its next frame.
    void SetReward(std::vector<NetRewardData> rewards);
    // Shown rewards in order of first appearance; count items of the same id add up.
    std::vector<RewardItemDataInfo> ConvertReward() const;
    void UpdateGui();
    void AddGui(const NItemData* item_data, std::uint32_t count);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // A pooled row with an item view, or a new one from the row template; active. Null when none is made.
    eng::SceneObject* TakeRow();
    static void ShowInRow(eng::SceneObject& row, const std::shared_ptr<const NItemData>& data,
                          std::uint32_t count, std::uint32_t exclusive);
};

ENG_OPERATIONS(NPanelCombineRewardGui, ENG_OP(UpdateGui))
