#pragma once

#include "client/wire/NetPostInfo.h"

#include <cstddef>
#include <vector>

// The post box's room (`NConstantsCS::Restriction::PostMaxCnt`), judged alike by the screens that preview a
// reward into the box and by the server that refuses it (`ERROR_POST_MAX`). The box counts its ordinary posts
// (gifts, stamina, honour, lotteries and letters); hero-card posts are held and listed apart.
struct NPostRules {
    // Whether a box holding `held` ordinary posts is still below its capacity once `arriving` more came (0:
    // whether it is below its capacity now).
    static bool HasRoom(std::size_t held, std::size_t arriving);
    // The ordinary posts of a post list, the count `HasRoom` is given.
    static std::size_t OrdinaryPosts(const std::vector<NetPostInfo>& posts);
};
