// The adventure chapter family of the stand-in: each chapter and difficulty answers its own information
// (progress, the stars of its stages, the rewards taken, the epic charge), and a star reward is granted only
// once and only when the chapter's stars reach its need, filing the contents of its reward row.
#include "client/data/NConstantsCS.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/packets/adventure/WebPacketAdventureCrystalInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureStarReward.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <string>

namespace testing_gameserver {

namespace {

using namespace handler;
using C = WebResultCode;
using Account = AccountStore::Account;
using Cell = std::pair<std::int32_t, std::int32_t>;

// The difficulty comes straight from the request, so it is range-checked before it becomes an
// index. An unknown chapter or difficulty gives null, which AdventureCrystalInfo answers as an
// empty star list rather than as an error.
const std::vector<std::uint32_t>* ChapterStages(const AccountStore& store, const Cell& cell) {
    const ChapterRule* rule = store.FindChapterRule(cell.first);
    if (!rule || cell.second < 0 || cell.second >= static_cast<std::int32_t>(rule->stages.size())) {
        return nullptr;
    }
    return &rule->stages[static_cast<std::size_t>(cell.second)];
}

// A stage without a record counts as 0 stars. The lookup goes through find, so asking about an
// unplayed stage files nothing.
std::uint8_t StageStars(const Account& account, std::uint32_t stage) {
    auto found = account.modes.adventureStars.find(stage);
    return found == account.modes.adventureStars.end() ? std::uint8_t{0} : found->second;
}

// Only reads the account. Every part that has no record falls back to an empty or zero value, so a
// chapter never played still gets a full reply.
std::string AdventureCrystalInfo(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureCrystalInfoRecords::Request>(json);
    const Cell cell{request.chapter_index, static_cast<std::int32_t>(request.difficulty)};
    WebPacket::AdventureCrystalInfoRecords::Response reply;
    // The depth belongs to the whole account: it is the same whichever chapter and difficulty were
    // asked about.
    reply.last_stage_index = static_cast<std::int32_t>(account.modes.adventureDepth);
    // The stars of the chapter's stages in slot order, as the client files them.
    if (const std::vector<std::uint32_t>* stages = ChapterStages(store, cell)) {
        for (std::size_t slot = 0; slot < stages->size(); ++slot) {
            // The comma goes before every slot but the first, so stars 3, 0 and 2 become "3,0,2".
            // Unplayed stages must still write their 0, or the later stars would move to the wrong
            // slot.
            reply.clear_star += (slot ? "," : "") + std::to_string(StageStars(account, (*stages)[slot]));
        }
    }
    // The five flags are copied out, all false when no star reward of this chapter and difficulty
    // was ever taken.
    const auto taken = account.modes.adventureStarRewards.find(cell);
    const std::array<bool, 5> flags =
        taken == account.modes.adventureStarRewards.end() ? std::array<bool, 5>{} : taken->second;
    reply.star_reward1 = flags[0];
    reply.star_reward2 = flags[1];
    reply.star_reward3 = flags[2];
    reply.star_reward4 = flags[3];
    reply.star_reward5 = flags[4];
    // The epic charge is kept by chapter and difficulty, while the two crystal records below are
    // kept by chapter alone, so each difficulty of a chapter reports the same crystal state.
    const auto charge = account.modes.adventureEpicCharge.find(cell);
    reply.epic_monster_charge = charge == account.modes.adventureEpicCharge.end() ? 0 : charge->second;
    // The chapter's crystal dungeon, as its start left it.
    if (auto point = account.modes.crystalCharge.find(cell.first); point != account.modes.crystalCharge.end()) {
        reply.charge_point = point->second;
    }
    if (auto open = account.modes.crystalOpenUntil.find(cell.first); open != account.modes.crystalOpenUntil.end()) {
        reply.last_dungeon_open_time = open->second;
    }
    return Answer(reply);
}

// All refusals come before the first write. A claim that passes sets its flag and then files the
// contents into the account and the reply.
std::string AdventureStarReward(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStarRewardRecords::Request>(json);
    const Cell cell{static_cast<std::int32_t>(request.chapter_index),
                    static_cast<std::int32_t>(request.difficulty)};
    const ChapterRule* rule = store.FindChapterRule(cell.first);
    const int number = request.star_reward_num;
    // The reward number counts from 1 and indexes an array of five flags as number - 1, so
    // anything outside 1 to 5 must stop here. The difficulty indexes the rule's four lists in the
    // same way.
    if (!rule || number < 1 || number > 5 || cell.second < 0 || cell.second >= 4) {
        return Code(C::ERRPR_STAR_REWARD);
    }
    // Looked up without filing a record: a refused claim leaves the chapter's flags as they were.
    const auto held = account.modes.adventureStarRewards.find(cell);
    if (held != account.modes.adventureStarRewards.end() &&
        held->second[static_cast<std::size_t>(number - 1)]) {
        return Code(C::ERROR_ALREADY_STAR_REWARD);
    }
    const auto& needs = rule->starNeeds[static_cast<std::size_t>(cell.second)];
    // A chapter may list fewer than five thresholds: with three needs, number 4 is refused here
    // before it can index past the end.
    if (static_cast<std::size_t>(number) > needs.size()) {
        return Code(C::ERRPR_STAR_REWARD);
    }
    // The stars are summed over the stages of this difficulty only. With needs of 10, 20 and 30
    // and a sum of 20, number 2 is granted and number 3 refused; number 2 does not require number
    // 1 to have been taken.
    int stars = 0;
    for (std::uint32_t stage : rule->stages[static_cast<std::size_t>(cell.second)]) {
        stars += StageStars(account, stage);
    }
    if (stars < needs[static_cast<std::size_t>(number - 1)]) {
        return Code(C::ERRPR_STAR_REWARD);
    }
    // The first claim of a chapter and difficulty creates the record here, its other four flags
    // false.
    account.modes.adventureStarRewards[cell][static_cast<std::size_t>(number - 1)] = true;
    // The contents of the threshold's reward row, each entry reported as the row says it is earned.
    WebPacket::AdventureStarRewardRecords::Response reply;
    const auto& contents = rule->starRewards[static_cast<std::size_t>(cell.second)];
    // A threshold without a contents row is still marked as taken and answers with no packages.
    if (static_cast<std::size_t>(number) <= contents.size()) {
        RewardGrants::Grant(store, account, contents[static_cast<std::size_t>(number - 1)],
                            NRewardWay::None, reply.packages);
    }
    return Answer(reply);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::AdventureTable() {
    static const std::map<std::string, Handler> table = {
        {"AdventureCrystalInfo", AdventureCrystalInfo},
        {"AdventureStarReward", AdventureStarReward},
    };
    return table;
}

// A stage that belongs to no chapter and a chapter never charged both read as 0, and neither
// creates a record.
std::int32_t ModeHandlers::EpicCharge(const AccountStore& store, const Account& account, std::uint32_t stage) {
    const std::optional<Cell> cell = store.ChapterOfStage(stage);
    if (!cell) {
        return 0;
    }
    const auto charge = account.modes.adventureEpicCharge.find(*cell);
    return charge == account.modes.adventureEpicCharge.end() ? 0 : charge->second;
}

std::int32_t ModeHandlers::RaiseEpicCharge(const AccountStore& store, Account& account, std::uint32_t stage) {
    const std::optional<Cell> cell = store.ChapterOfStage(stage);
    if (!cell) {
        return 0;
    }
    using Define = NConstantsCS::AdventureDefine;
    const auto lod = static_cast<NLevelOfDifficulty>(cell->second);
    // Every difficulty other than Easy and Normal takes the epic step, so Hell charges at that
    // rate too.
    const std::int32_t step =
        static_cast<std::int32_t>(lod == NLevelOfDifficulty::Easy     ? Define::EPIC_MONSERT_CHARGE_EASY
                                  : lod == NLevelOfDifficulty::Normal ? Define::EPIC_MONSERT_CHARGE_NORMAL
                                                                      : Define::EPIC_MONSERT_CHARGE_EPIC);
    // A missing charge starts at 0. The sum is capped: 5 short of full with a step of 10 ends
    // exactly at kFullEpicCharge, and raising a full charge leaves it there.
    std::int32_t& charge = account.modes.adventureEpicCharge[*cell];
    charge = std::min(charge + step, kFullEpicCharge);
    return charge;
}

}  // namespace testing_gameserver
