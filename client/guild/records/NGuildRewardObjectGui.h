#pragma once

#include "client/data/NGuildRewardData.h"
#include "engine/core/Component.h"

#include <optional>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One rank band of the contribution or tax reward table: its ranks, its reward, and the member's marks.
class NGuildRewardObjectGui : public eng::Component {
    ENG_CLASS(NGuildRewardObjectGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRewardObjectGui.prefab";

    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_Reward;
    eng::Ref<eng::SceneObject> m_SelectMark;
    eng::Ref<eng::SceneObject> m_Rewarded;

    const std::optional<NGuildRewardData>& RewardData() const { return m_RewardData; }
    // Redraws with nothing selected.
    void SetRewardData(const NGuildRewardData& data);
    void UpdateGui(bool Select, bool Rewarded);

    static void RegisterTemplate();

private:
    std::optional<NGuildRewardData> m_RewardData;
};

ENG_OPERATIONS(NGuildRewardObjectGui)
