/*
 * Tells whether arriving posts fit the box, and counts a list's posts outside the card group.
 */
#include "client/model/social/NPostRules.h"

#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"

#include <algorithm>

bool NPostRules::HasRoom(std::size_t held, std::size_t arriving) {
    // Testing held first keeps the unsigned subtraction from wrapping; filling the box exactly is
    // refused.
    return held < NConstantsCS::Restriction::PostMaxCnt &&
           arriving < NConstantsCS::Restriction::PostMaxCnt - held;
}

std::size_t NPostRules::OrdinaryPosts(const std::vector<NetPostInfo>& posts) {
    return static_cast<std::size_t>(std::count_if(posts.begin(), posts.end(), [](const NetPostInfo& post) {
        return post.postGroup != static_cast<std::uint8_t>(POST_GROUP::CARD);
    }));
}
