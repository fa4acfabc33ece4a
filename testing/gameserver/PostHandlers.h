#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the post families over the account's post box: pages after `lastPostSeq`, takes
// that grant each post once, random lotteries drawn by the server's seeded draws, letters into a friend's
// account, card posts taken into the hero collection or sold. A request naming a post the box does not hold
// (taken before, or never there) is refused whole with ERROR_POST_IS_NOT_EXIST and changes nothing.
class PostHandlers {
public:
    // The gold a hero card post sells for.
    static constexpr std::uint32_t kCardSellGold = 500;

    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
