/*
 * Maps a repository name to its enum value, folding unknown names and later enumerators into one
 * None result.
 */
#include "client/data/NChanceTable.h"

NRewardReposit NChanceTable::ToReposit(std::string_view text) {
    std::optional<std::int64_t> value = eng::EnumTableOf<NRewardReposit>().ValueOf(text);
    if (!value || *value > static_cast<std::int64_t>(NRewardReposit::Scales3Inven)) {
        return NRewardReposit::None;
    }
    return static_cast<NRewardReposit>(*value);
}
