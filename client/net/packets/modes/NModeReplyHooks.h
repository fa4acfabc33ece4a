#pragma once

#include "client/wire/NetHallOfFameInfo.h"
#include "client/wire/NetPvpHistoryInfo.h"
#include "client/wire/NetRaidDetailInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "client/wire/RaidRankingInfo.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct NRewardDeathTempleData;
struct NRewardPvpData;

// What the game modes' replies tell the screens above the session, run where the reply reaches that step.
struct NModeReplyHooks {

    // A visit's answer arrived for this player; the friend screen keeps whom it visited.
    static inline eng::Hooks<std::uint64_t> OnVisitAnswered;
    // A visited hero's details arrived: the visit hero screen redraws its panels.
    static inline eng::Hooks<> OnVisitHeroDetail;
    // A visit or visited-hero request was refused or lost: the developer console notes it.
    static inline eng::Hooks<> OnVisitRequestFailed;

    // Today's daily dungeon entries: the free start and the starts made.
    static inline eng::Hooks<bool, std::uint8_t> OnDailyDungeonInfo;
    // The towers' information was applied to the store and the player model: the pattern's next change.
    static inline eng::Hooks<eng::DateTime> OnInfinityTowerInfo;

    // The death temple's season reward was taken: its band's row for the notice, then the league record
    // without the uncollected reward.
    static inline eng::Hooks<const NRewardDeathTempleData&> OnSurvivalSeasonRewardNotice;
    static inline eng::Hooks<> OnSurvivalSeasonRewardTaken;
    // The death temple's information or a ranking was stored: the open select screen redraws.
    static inline eng::Hooks<> OnSurvivalInfoChanged;
    // The kept run's reward was collected: the result panel opens over the select screen.
    static inline eng::Hooks<> OnDeathTempleRewardTaken;

    // The raid's bosses on show (list type 1 for the ended ones), a boss's detail and ranking, and a beaten
    // boss's reward taken.
    static inline eng::Hooks<const std::vector<NetRaidInfo>&, int> OnRaidInfoList;
    static inline eng::Hooks<std::uint64_t, const NetRaidDetailInfo&> OnRaidDetailInfo;
    static inline eng::Hooks<std::uint64_t, const std::vector<RaidRankingInfo>&> OnRaidRank;
    static inline eng::Hooks<> OnRaidRewardTaken;

    // The league: the record, the rankings, the league troop (true when a hero went in), the finished
    // season's reward rows, a past season's ranking (or its failure), the match selection (or its failure),
    // an opponent's troop and the battle history.
    static inline eng::Hooks<> OnPvpInfoChanged;
    static inline eng::Hooks<> OnPvpRankingsChanged;
    static inline eng::Hooks<bool> OnPvpDeckChanged;
    static inline eng::Hooks<const std::vector<std::shared_ptr<const NRewardPvpData>>&>
        OnPvpSeasonRewardNotice;
    static inline eng::Hooks<const std::vector<std::optional<NetHallOfFameInfo>>&> OnPvpSeasonRankList;
    static inline eng::Hooks<> OnPvpSeasonRankFailed;
    static inline eng::Hooks<> OnPvpSelectMatchList;
    static inline eng::Hooks<> OnPvpSelectMatchFailed;
    static inline eng::Hooks<> OnPvpRivalInfo;
    static inline eng::Hooks<const std::vector<std::optional<NetPvpHistoryInfo>>&> OnPvpHistoryList;
    // A friendly match's opponent, by user number.
    static inline eng::Hooks<std::uint64_t> OnFriendlyMatchOpponent;

    // A mercenary answer changed the mercenary store: the open mercenary dialog redraws its tab. A friend's
    // mercenary fetched on selection becomes the dialog's hire choice.
    static inline eng::Hooks<> OnMercenaryChanged;
    static inline eng::Hooks<std::uint64_t> OnFriendMercenarySelected;
    // A road-trial answer changed the run: the road-trial screen redraws (scrolling to the gate in hand when
    // true). A gate's opponent arrived: the start dialog opens, or redraws when open.
    static inline eng::Hooks<bool> OnRoadTrialChanged;
    static inline eng::Hooks<> OnRoadTrialOpponent;
    // The registration, the hire and the enhancement were answered: the open dialog drops its lending or hire
    // choice, or sets its levels to add back to 1 (before its redraw). The profits were settled: the
    // settled profit and the gold received.
    static inline eng::Hooks<> OnMercenaryRegistered;
    static inline eng::Hooks<> OnMercenaryHired;
    static inline eng::Hooks<> OnMercenaryEnhanced;
    static inline eng::Hooks<std::uint32_t, std::uint32_t> OnMercenaryProfitsSettled;
    // The invasion information or a found match changed the invasion store: the invasion screen redraws.
    static inline eng::Hooks<> OnInvadeChanged;
    // A match (false) or a revenge target (true) was found: the open start dialog draws it, a match
    // restarting its auto-cancel.
    static inline eng::Hooks<bool> OnInvadeTargetFound;
    // The history was replaced: the open history list redraws.
    static inline eng::Hooks<> OnInvadeHistoryChanged;
    // Ore was gathered: the gather dialog closes and the information panel redraws.
    static inline eng::Hooks<> OnInvadeGathered;
    // The mine was enhanced: the enhance dialog and the information panel redraw.
    static inline eng::Hooks<> OnInvadeMineEnhanced;
    // A tool went into or out of a troop: the tool dialog closes and the invasion screen redraws.
    static inline eng::Hooks<> OnInvadeWeaponPlaced;
    // A tool grew to this level, enchant and evolve: the open tool dialog redraws its selection.
    static inline eng::Hooks<int, int, int> OnInvadeWeaponEnhanced;

    // Whether the match selection panel is open, which empties the offered opponents when it closes; not
    // while unset.
    static inline std::function<bool()> sm_SelectMatchPanelQuery;
    static bool SelectMatchPanelOpen() { return sm_SelectMatchPanelQuery && sm_SelectMatchPanelQuery(); }
};
