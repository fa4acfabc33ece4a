#pragma once

#include "client/wire/NGameResult.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NBattleSide : std::int32_t;
class NResultGameData;
class NetProxyBase;
struct NStageData;
struct NetGameResult;

// The reply steps that every game-mode request family shares, written once: wealth write-back, reward
// application, the result record's reset, the battle hand-over and the way out of a stranded battle.
struct NModeReply {
    // After the wealth counters of a reply were stored: the top menu redraws them.
    static void WealthWriteBack();
    // A reply's reward list into the player model.
    static void ApplyRewards(const std::vector<NetRewardData>& rewards);
    // The result record reset, with its success flag; none without the stage instance.
    static NResultGameData* ResetResult(bool success);
    // A won (or, in the league modes, finished) battle moves to its clear state after the wait; without a
    // battle the player goes to the lobby, unless a scene is loading.
    static void HandOverClear(float waitTime);
    // A lost battle moves to its fail state at once, when the battle still runs.
    static void HandOverFail();
    // The fail handler of the clear families: a refused or lost clear would leave the battle waiting for
    // an answer that never comes, so once the result-code box is closed the player goes to the lobby.
    static std::function<void()> LeaveBattleOnFail();
    // A won battle's OK answer must carry its result record, and the other members named, which the clear
    // handler applies: without them it is an unreadable reply and nothing of it is applied.
    static void RequireWonResult(NetProxyBase& packet, NGameResult gameResult,
                                 std::vector<std::string_view> more = {});
    // The selected troop's heroes split into those still standing (a hero without a unit on the field
    // counts as standing) and the fallen, by card sequence number. Both stay empty without the player's side.
    static void TroopPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>& deaths);
    // The player side's units split the same way, unit by unit; deaths may be null.
    static void UnitPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>* deaths);
    // The heroes of a side's units that still have hit points, in roster order; empty without the side.
    static std::vector<std::uint64_t> LivingHeroes(NBattleSide side);

    // The attempt's stage index and key, as the clear and wave requests send them back; 0 and empty
    // without an attempt.
    static std::uint32_t TriedStageIndex();
    static std::string TriedGameKey();
    // A clear request's outcome block: the result, the attempt's key, the battle's play time and, when
    // asked, the tried stage.
    static void FillResult(NetGameResult& result, NGameResult gameResult, bool withStage);
    // A clear request's kill counters (all kills, and those of troop class 7), from the battle when it runs.
    template <class Request>
    static void FillKills(Request& request) {
        request.monster_kill = KillCount(false);
        request.boss_monster_kill = KillCount(true);
    }
    static std::uint16_t KillCount(bool bossesOnly);
    // The crystals after a start; holding enough again restarts the charge clock at the server time.
    static void StoreCrystals(std::int32_t crystals);
    // The heroes still standing, as the result screens read them.
    static void RecordLives(const std::vector<std::uint64_t>& lives);
    // A clear answer's hero record gives the collection's hero its new experience (which sets its level);
    // the experience gained, 0 for a record without a hero of the collection.
    static std::int64_t TakeHeroExperience(const NetCardInfo& record);
    // A first clear that completes the world of its stage at its difficulty: the lobby's notice of that
    // world (none on Hell).
    static void NotifyWorldClear(const NStageData& row);
    // The reply's own result block, kept alive with the reply that holds it.
    template <class Packet>
    static std::shared_ptr<const NetGameResultInfo> Share(const std::shared_ptr<Packet>& packet,
                                                          const std::optional<NetGameResultInfo>& result) {
        return result ? std::shared_ptr<const NetGameResultInfo>(packet, &*result) : nullptr;
    }

    // The standard clear answer: the result record is reset with its success flag; a loss moves the battle to
    // its fail state and gives false; a clear records the experience before the rewards (when asked), keeps
    // the result block and files its rewards, and gives true. The caller hands the battle over.
    template <class Packet>
    static bool ApplyClear(const std::shared_ptr<Packet>& packet,
                           const std::optional<NetGameResultInfo>& info, NGameResult gameResult,
                           bool recordExp) {
        return ApplyClear(Share(packet, info), gameResult, recordExp);
    }
    static bool ApplyClear(std::shared_ptr<const NetGameResultInfo> info, NGameResult gameResult,
                           bool recordExp);

private:
    static eng::Task LeaveBattleCo();
};
