#pragma once

#include "client/wire/NetEventInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>

namespace eng {
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NRewardData;

// One step of the login-time page: its minutes, its reward, and whether it is taken, counting down, waiting
// behind the current step, or ready to take.
class NEventJoinItem : public eng::Component {
    ENG_CLASS(NEventJoinItem, eng::Component)
public:
    enum class EState : std::int32_t { NONE = 0, TIME_COUNT = 1, GET = 2, REWARD = 3, WAITING = 4 };

    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiButton> m_BtnGet;
    eng::Ref<eng::SceneObject> m_ObjState;
    eng::Ref<eng::GuiLabel> m_TxState;
    eng::Ref<eng::SceneObject> m_ObjArrow;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    int m_Index = 0;
    std::optional<NetEventInfo> m_EventInfo;
    int m_RewardTime = 0;
    EState m_State = EState::NONE;
    // A take is on its way: further clicks wait for its answer.
    bool m_Requesting = false;

    int Index() const { return m_Index; }
    int RewardTime() const { return m_RewardTime; }

    void Init(int index, const NetEventInfo& eventInfo, int rewardTime, int rewardItem);
    void UpdateGui(const NetEventInfo* eventInfo);
    void UpdateState();
    void SetState(EState state);
    void UpdateTime();
    void UpdateReward(const NRewardData* rewardData);
    void SetActiveArrow(bool active);
    void OnClick_Get();

    void Update() override { UpdateTime(); }
};

ENG_OPERATIONS(NEventJoinItem, ENG_OP(OnClick_Get))
