#pragma once

#include "client/gui/NGuiBase.h"

#include <deque>
#include <memory>
#include <vector>

#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
struct NRewardPvpData;

// The notice of a finished league season's rewards: the reward rows wait in a queue and the first is shown.
class NChallengeRewardNoticeGui : public NGuiBase {
    ENG_CLASS(NChallengeRewardNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NChallengeRewardNoticeGuiPreFab.prefab";

    // The rank text of a rank band or top share.
    eng::Ref<eng::GuiLabel> m_TxReward;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiLabel> m_TireNum;
    // The sentence naming the rank or tier and the rubies and trophies given.
    eng::Ref<eng::GuiLabel> m_Message;
    std::deque<std::shared_ptr<const NRewardPvpData>> m_RewardQueue;

    // The rank text: "{0}" for a single rank, "{0}~{1}" for a band, "{0}%" for a top share.
    static std::string RankText(const NRewardPvpData& row);
    // The sentence of a row; empty for a kind that names nothing.
    static std::string Sentence(const NRewardPvpData& row);

    // Queues the rows and shows the first queued one; no rows change nothing.
    void UpdateGui(const std::vector<std::shared_ptr<const NRewardPvpData>>& rows);
    // The next queued row, or the notice closes after the last.
    void OnClick_Next();

    static void RegisterTemplate();

private:
    void ShowFirst();
};

ENG_OPERATIONS(NChallengeRewardNoticeGui, ENG_OP(OnClick_Next))
