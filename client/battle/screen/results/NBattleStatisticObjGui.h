#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

class NPlayerStateInfo;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// One row of the battle statistics: the hero, the figure's name, its bar and its number.
class NBattleStatisticObjGui : public eng::Component {
    ENG_CLASS(NBattleStatisticObjGui, eng::Component)
public:
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiLabel> m_TxStatisticType;
    eng::Ref<eng::GuiSlider> m_Slder;
    eng::Ref<eng::GuiLabel> m_TxValue;

    const std::shared_ptr<NPlayerStateInfo>& PlayerStateInfo() const { return m_PlayerStateInfo; }
    // Also redraws the row.
    void SetPlayerStateInfo(std::shared_ptr<NPlayerStateInfo> record);
    void UpdateBattleStatisticObjGui();

private:
    std::shared_ptr<NPlayerStateInfo> m_PlayerStateInfo;
};

ENG_OPERATIONS(NBattleStatisticObjGui, ENG_OP(UpdateBattleStatisticObjGui))
