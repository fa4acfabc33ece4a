#pragma once

#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/WebResultCode.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <vector>

// What the adventure, story and quest replies tell the screens and the chat of higher rooms (the world map,
// its chapter change cover, the result dialogs, the quest board): the content fills these at start-up.
struct NAdventureReplyHooks {
    // A stage clear won these rewards.
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnStageRewardsWon;
    // A chapter's star reward was taken.
    static inline eng::Hooks<> OnStarRewardTaken;
    // A star reward's packages, when the summoning presentation does not show them.
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnStarRewardPackagesReceived;
    // A sweep's answer arrived: the player's experience before it.
    static inline eng::Hooks<std::uint64_t> OnSweepReceived;
    // A sweep cleared stages: why it stopped, each run's result and how many runs cleared.
    static inline eng::Hooks<WebResultCode, const std::vector<NetGameResultInfo>&, int> OnSweepCleared;
    // The adventure's map state (depth, stars, charges) changed.
    static inline eng::Hooks<> OnAdventureMapChanged;
    // A chapter's crystal charge changed.
    static inline eng::Hooks<int> OnCrystalChargeChanged;
    // A chapter's state request (adventure or story) ended, answered or not.
    static inline eng::Hooks<> OnChapterInfoEnd;
    // A quest page's list arrived.
    static inline eng::Hooks<int> OnQuestPageReceived;
};
