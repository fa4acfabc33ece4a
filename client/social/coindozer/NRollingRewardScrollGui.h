#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NRollingReward.h"

namespace eng {
class GuiSprite;
}

// The list of won slot results not served yet, oldest first.
class NRollingRewardScrollGui : public NAddScrollViewItem {
    ENG_CLASS(NRollingRewardScrollGui, NAddScrollViewItem)
public:
    void Start() override;
};

// One won result: its icon.
class NRollingRewardGui : public eng::Component {
    ENG_CLASS(NRollingRewardGui, eng::Component)
public:
    static constexpr const char* kPath = "Resources/gui/coindozer/NRollingRewardGui";

    eng::Ref<eng::GuiSprite> m_SpIcon;
    NRollingReward m_RollingReward = NRollingReward::Seven;

    NRollingReward RollingReward() const { return m_RollingReward; }
    void SetRollingReward(NRollingReward reward);
};

ENG_OPERATIONS(NRollingRewardScrollGui)
ENG_OPERATIONS(NRollingRewardGui)
