/*
 * Checks friend counts against the limits and returns the first one broken, or OK. The player's
 * own lists are tested before the other player's, so when both are full the player's own limit is
 * reported.
 */
#include "client/model/social/NFriendRules.h"

#include "client/data/NConstantsCS.h"

namespace {

using C = WebResultCode;
using Friend = NConstantsCS::Friend;

bool FriendsFull(const NFriendRules::Counts& counts) {
    // Reaching the maximum already counts as full, since one more friend would exceed it.
    return counts.friends >= Friend::FriendMaxCount;
}

}  // namespace

WebResultCode NFriendRules::Invite(const Counts& mine, const Counts* other) {
    if (FriendsFull(mine)) {
        return C::ERROR_FRIEND_MY_FRIEND_LIST_MAX;
    }
    if (mine.sent >= Friend::RequestMaxCount) {
        return C::ERROR_FRIEND_MY_REQUEST_SEND_LIST_MAX;
    }
    // A null other skips the target's limits, so OK then speaks for the player's own lists alone.
    if (other && FriendsFull(*other)) {
        return C::ERROR_FRIEND_TARGET_FRIEND_LIST_MAX;
    }
    if (other && other->received >= Friend::RequestMaxCount) {
        return C::ERROR_FRIEND_TARGET_REQUEST_RECV_LIST_MAX;
    }
    return C::OK;
}

WebResultCode NFriendRules::Accept(const Counts& mine, const Counts* other) {
    if (FriendsFull(mine)) {
        return C::ERROR_FRIEND_MY_FRIEND_LIST_MAX;
    }
    if (other && FriendsFull(*other)) {
        return C::ERROR_FRIEND_TARGET_FRIEND_LIST_MAX;
    }
    return C::OK;
}
