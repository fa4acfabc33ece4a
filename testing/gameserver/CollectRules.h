#pragma once

#include "client/data/NCollect.h"
#include "client/data/NJobType.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetCardInfo.h"
#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_gameserver {

class CardGroups;

// What the stand-in knows of the collect table: each set's kind, the heroes and job counts it asks for and
// its reward. The server judges a take by these rows and the account, never by what the client says.
class CollectRules {
public:
    struct Rule {
        NCollect type = NCollect::None;
        std::vector<std::uint32_t> cards;
        std::map<NJobType, std::uint32_t> jobs;
        std::uint32_t rewardId = 0;
        // The reward row's entries, filed as posts when the set is taken.
        std::vector<StageReward> rewards{};
    };

    // The rows of a collect table file; none when the file does not read. A missing file gives no rows.
    static std::optional<CollectRules> ReadTable(const std::string& path, std::string& error);

    void Add(std::uint32_t key, Rule rule) { m_Rules[key] = std::move(rule); }
    // Resolves each set's reward id to the reward table's entries; an id the table lacks gives none.
    void AttachRewards(const std::map<std::uint32_t, std::vector<StageReward>>& rows);
    const Rule* Find(std::uint32_t key) const;

    // Whether the account has gathered the set now: every hero of a collect set in its library, or every
    // hero and job count of a troop set in that base troop (jobs by the hero table). A set that asks for no
    // hero of the library is never complete.
    static bool Complete(const Rule& rule, const std::vector<NetCardInfo>& heroes,
                         const std::set<std::uint32_t>& library, NTroopsNo troop, const CardGroups& groups);

    // Adds the heroes to the library: the library keeps every hero kind ever owned.
    static void NoteLibrary(const std::vector<NetCardInfo>& heroes, std::set<std::uint32_t>& library);

private:
    std::map<std::uint32_t, Rule> m_Rules;
};

}  // namespace testing_gameserver
