#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

struct NetEventInfo;

// One place where the exchange event's items are collected: how many it gives and a way there.
class NEventCollectionPlace : public eng::Component {
    ENG_CLASS(NEventCollectionPlace, eng::Component)
public:
    int m_index = 0;
    int m_rewardCount = 0;
    eng::Ref<eng::GuiSprite> m_SpIcon;
    eng::Ref<eng::GuiLabel> m_TxCount;
    eng::Ref<eng::GuiLabel> m_TxPlaceName;

    void Init(int index, const NetEventInfo& eventInfo, int rewardCount);
    void UpdateGui(const NetEventInfo& eventInfo);
    void OnClick_Shotcut();
};

ENG_OPERATIONS(NEventCollectionPlace, ENG_OP(OnClick_Shotcut))
