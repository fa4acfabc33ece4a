#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <string>

struct NRewardDeathTempleData;
namespace eng {
class GuiLabel;
}

// The death temple's season-end notice: the place the player finished the season in and the rubies its
// reward brought (the reward went to the post box).
class NSurvivalRewardNoticeGui : public NGuiBase {
    ENG_CLASS(NSurvivalRewardNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/survival/NSurvivalRewardNoticeGuiPreFab.prefab";
    static inline eng::Ref<NSurvivalRewardNoticeGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_Message;

    void Awake() override;
    void OnDestroy() override;

    // Fills the message with the row's place and its rubies; nothing without the row's reward bundle.
    void UpdateGui(const NRewardDeathTempleData& row);
    // The place text of a row: a top share, one place or a range of places; empty for other kinds.
    static std::string PlaceText(const NRewardDeathTempleData& row);
    const std::shared_ptr<const NRewardDeathTempleData>& Row() const { return m_Row; }

    static void RegisterTemplate();

private:
    std::shared_ptr<const NRewardDeathTempleData> m_Row;
};

ENG_OPERATIONS(NSurvivalRewardNoticeGui)
