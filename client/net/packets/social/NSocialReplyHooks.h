#pragma once

#include "client/model/shop/InLotteryForm.h"
#include "client/wire/NRollingReward.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class NCardInstance;

// What the social replies tell the lobby and the social screens, which live in higher rooms: the content
// fills these at start-up.
struct NSocialReplyHooks {
    // A reply may have changed what the event pages show (an event reply stored its record; a shop purchase
    // or the shop's information; the achievement list or an achievement's reward): the open event window
    // redraws its pages.
    static inline eng::Hooks<> OnEventInfoChanged;
    // A coin-pusher sync was answered (the store holds the server's counts): the coin-pusher screen redraws.
    static inline eng::Hooks<> OnCoindozerSynced;
    // A coin-pusher spin was answered with its result (the store holds the counts): the slot turns to it.
    static inline eng::Hooks<NRollingReward> OnCoindozerRolled;
    // The days claimed on the seven-day boards changed.
    static inline eng::Hooks<> OnAttendenceCheckListChanged;
    // The account's boards were rebuilt: the event window closes, the due boards are queued again, the
    // package pages and the lobby's marks redraw.
    static inline eng::Hooks<> OnAttendenceUpdated;
    // Today's reward of the board was taken (the model already holds it): the open boards show it.
    static inline eng::Hooks<std::uint32_t> OnAttendenceChecked;
    // A claim of the board failed (the model already dropped a board the server no longer has): the open
    // boards close.
    static inline eng::Hooks<std::uint32_t> OnAttendenceCheckFailed;
    // The bonus of the board was taken.
    static inline eng::Hooks<std::uint32_t> OnAttendenceBonusChecked;
    // A bonus claim failed.
    static inline eng::Hooks<> OnAttendenceBonusFailed;

    // A page of ordinary posts arrived (the store holds it), with the number of posts it listed: the open
    // post box redraws and, for a full page, asks for the next; the lobby's marks redraw.
    static inline eng::Hooks<std::size_t> OnPostListReceived;
    static inline eng::Hooks<> OnPostCardListReceived;
    // Posts were taken (the store forgot them): the box drops their rows, and the rewards are shown (or, with
    // none, why nothing came).
    static inline eng::Hooks<const std::vector<std::uint64_t>&, const std::vector<NetRewardData>&, bool, bool>
        OnPostTaken;
    static inline eng::Hooks<const std::vector<std::uint64_t>&> OnPostRead;
    // A lottery post was opened; `chiose`: a choice dialog's pick.
    static inline eng::Hooks<bool> OnPostLotteryTaken;
    // A lottery post's gain is worth announcing in chat (a hero or an equipment item of at least the
    // broadcast grade): `chosen` for a pick of the choice dialogs (heroes only), `hero` for a hero, and the
    // hero's or item's table index.
    static inline eng::Hooks<bool, bool, std::uint32_t> OnLotteryGainAnnounced;
    static inline eng::Hooks<const std::vector<std::uint64_t>&, const std::vector<NetRewardData>&, bool>
        OnPostCardTaken;
    // Card posts were sold: the sold posts, the gold before and after, the heroes they carried, and whether
    // the box's sell-all goes on.
    static inline eng::Hooks<const std::vector<std::uint64_t>&, std::int64_t, std::int64_t,
                             const std::vector<std::shared_ptr<NCardInstance>>&, bool>
        OnPostCardSold;

    // An achievement claim was answered (the rewards applied, the post list marked): the achievement
    // screens redraw the claimed indexes and, unless the rewards went to the lottery scene (`presented`),
    // the rewards are shown.
    static inline eng::Hooks<const std::vector<std::uint32_t>&, const std::vector<NetRewardData>&, bool, bool,
                             bool>
        OnAchievementRewardTaken;
    // The screen a claim's lottery presentation returns to (the open school, bingo or achievement dialog);
    // None, the origin left as it is, while unset.
    static inline std::function<InLotteryForm()> AchievementLotteryOriginQuery;
};
