/*
 * Loads the collect table into rules keyed by id and judges whether an account fulfils one.
 * ReadTable fills the rules with reward ids only, and AttachRewards must run afterwards to give
 * them their reward entries. Complete then tests a rule against the library that NoteLibrary
 * builds up, or against the heroes placed in one base troop.
 */
#include "testing/gameserver/CollectRules.h"

#include "engine/text/EnumTable.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

// The positive, distinct numbers of a comma list, in order, as the client's loader keeps them.
std::vector<std::uint32_t> Cards(std::string_view list) {
    std::vector<std::uint32_t> cards;
    // Each pass takes the text before the first comma and drops it from the view; "12,0,5,12"
    // gives 12 and 5. The last piece has no comma, so the view becomes empty and the loop ends.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::uint32_t card =
            eng::NumberText::ParseUInt32(std::string(list.substr(0, comma))).value_or(0);
        if (card > 0 && std::find(cards.begin(), cards.end(), card) == cards.end()) {
            cards.push_back(card);
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return cards;
}

}  // namespace

std::optional<CollectRules> CollectRules::ReadTable(const std::string& path, std::string& error) {
    CollectRules rules;
    const bool read = table::ForEachRow(path, error, [&rules](eng::XmlTable::Node row) {
        const std::uint32_t key = table::Number(row, "id");
        if (key == 0) {
            return;
        }
        Rule rule;
        const eng::XmlTable::Node type = row.Child("type");
        // A missing or unknown type becomes None, which Complete answers with false, so such a row
        // is kept but cannot be fulfilled.
        rule.type = (type ? eng::EnumParse<NCollect>(type.Text()) : std::nullopt).value_or(NCollect::None);
        rule.rewardId = table::Number(row, "rewardId");
        if (const eng::XmlTable::Node cards = row.Child("card")) {
            rule.cards = Cards(cards.Text());
        }
        for (eng::XmlTable::Node cell : row) {
            if (cell.Name() != "job") {
                continue;
            }
            const eng::XmlTable::Node jobType = cell.Child("type");
            const NJobType job =
                (jobType ? eng::EnumParse<NJobType>(jobType.Text()) : std::nullopt).value_or(NJobType::None);
            const std::uint32_t count = table::Number(cell, "count");
            if (job != NJobType::None && count > 0) {
                // Counts for the same job add up: cells asking for 1 and 2 of one job require 3.
                rule.jobs[job] += count;
            }
        }
        rules.Add(key, std::move(rule));
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

// The pointer refers into the rule map and is null for an unknown key.
const CollectRules::Rule* CollectRules::Find(std::uint32_t key) const {
    auto found = m_Rules.find(key);
    return found == m_Rules.end() ? nullptr : &found->second;
}

// Replaces the entries instead of appending, so a second call does not double them.
void CollectRules::AttachRewards(const std::map<std::uint32_t, std::vector<StageReward>>& rows) {
    for (auto& [key, rule] : m_Rules) {
        auto found = rows.find(rule.rewardId);
        rule.rewards = found == rows.end() ? std::vector<StageReward>{} : found->second;
    }
}

bool CollectRules::Complete(const Rule& rule, const std::vector<NetCardInfo>& heroes,
                            const std::set<std::uint32_t>& library, NTroopsNo troop,
                            const CardGroups& groups) {
    switch (rule.type) {
        case NCollect::Collect:
        case NCollect::Collect_Book:
            // The emptiness check is needed because all_of is true for an empty list.
            return !rule.cards.empty() &&
                   std::all_of(rule.cards.begin(), rule.cards.end(),
                               [&](std::uint32_t card) { return library.contains(card); });
        case NCollect::TroopIn: {
            if (troop <= NTroopsNo::TroopsNo_None || troop >= NTroopsNo::TroopsNo_Max) {
                return false;
            }
            std::vector<std::uint32_t> placed;
            for (const NetCardInfo& hero : heroes) {
                // Slot position 0 means the hero is not placed in this troop.
                if (hero.GetDeckSlotPos(TroopType::Troop_Base, troop) != 0) {
                    placed.push_back(hero.card_index);
                }
            }
            const bool cards = std::all_of(rule.cards.begin(), rule.cards.end(), [&](std::uint32_t card) {
                return std::find(placed.begin(), placed.end(), card) != placed.end();
            });
            return cards && std::all_of(rule.jobs.begin(), rule.jobs.end(), [&](const auto& job) {
                       // A placed hero named by the card list counts towards its job as well. A
                       // hero without a row has job None, which ReadTable never stores as a
                       // requirement.
                       const auto ofJob = std::count_if(
                           placed.begin(), placed.end(),
                           [&](std::uint32_t card) { return groups.TraitsOf(card).job == job.first; });
                       return static_cast<std::uint32_t>(ofJob) >= job.second;
                   });
        }
        default:
            return false;
    }
}

// Only inserts, so a hero the account no longer holds still counts for collect sets, and repeats
// change nothing.
void CollectRules::NoteLibrary(const std::vector<NetCardInfo>& heroes, std::set<std::uint32_t>& library) {
    for (const NetCardInfo& hero : heroes) {
        library.insert(hero.card_index);
    }
}

}  // namespace testing_gameserver
