#pragma once

#include "client/gui/NGuiBase.h"

#include <deque>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
}
struct NRewardPvpData;

// The notice of a finished league season's rewards: the reward rows wait in a queue and the first is shown.
class NChallengeRewardNoticeGui : public NGuiBase {
    ENG_CLASS(NChallengeRewardNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NChallengeRewardNoticeGuiPreFab.prefab";

    eng::Ref<eng::GuiLabel> m_TxReward;
    std::deque<std::shared_ptr<const NRewardPvpData>> m_RewardQueue;

    // Queues the rows and shows the first queued one; no rows change nothing.
    void UpdateGui(const std::vector<std::shared_ptr<const NRewardPvpData>>& rows);
    // The next queued row, or the notice closes after the last.
    void OnClick_Next();

    static void RegisterTemplate();

private:
    void ShowFirst();
};

ENG_OPERATIONS(NChallengeRewardNoticeGui, ENG_OP(OnClick_Next))
