#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

struct NDiceEventData;

// The dice board's finish-reward popup: its name and the start cell's reward.
class NEventDiceRewardGui : public NGuiBase {
    ENG_CLASS(NEventDiceRewardGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    std::optional<NObjectTemplate> m_ItemInfoPrefab;
    eng::Ref<eng::SceneObject> m_ObjGui;

    void UpdateGui(const NDiceEventData& diceEventData);
};

ENG_OPERATIONS(NEventDiceRewardGui)
