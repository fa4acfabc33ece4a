#pragma once

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
struct NStageData;

// A tower floor's reward: the stage's representative reward as a hero card or an item slot, and the
// completed mark of a cleared floor.
class NInfiniteRewardBlock : public eng::Component {
    ENG_CLASS(NInfiniteRewardBlock, eng::Component)
public:
    // The template's reward icon and name; the block does not write them.
    eng::Ref<eng::GuiSprite> m_RewardIcon;
    eng::Ref<eng::GuiLabel> m_RewardName;
    eng::Ref<eng::SceneObject> m_CompleteFlag;
    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    std::shared_ptr<const NStageData> m_StageData;
    bool m_Clear = false;

    // The item slot's name style for the reward's item type.
    static NUpdateItemInfo::NamePrintType NameTypeOf(NItemType type);
    // Shows the stage's reward at the end of the frame; clear shows the completed mark.
    void SetStageData(std::shared_ptr<const NStageData> data, bool clear);

private:
    eng::Task UpdateGuiCo();
};

ENG_OPERATIONS(NInfiniteRewardBlock)
