#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NRewardDeathTempleData;
namespace eng {
class GuiLabel;
}

// The death temple's season-end notice: the reward band the player finished the season in, whose reward
// went to the post box.
class NSurvivalRewardNoticeGui : public NGuiBase {
    ENG_CLASS(NSurvivalRewardNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/survival/NSurvivalRewardNoticeGuiPreFab.prefab";
    static inline eng::Ref<NSurvivalRewardNoticeGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxRank;

    void Awake() override;
    void OnDestroy() override;

    // Shows the season's reward band by its ranks.
    void UpdateGui(const NRewardDeathTempleData& row);
    const std::shared_ptr<const NRewardDeathTempleData>& Row() const { return m_Row; }

    static void RegisterTemplate();

private:
    std::shared_ptr<const NRewardDeathTempleData> m_Row;
};

ENG_OPERATIONS(NSurvivalRewardNoticeGui)
