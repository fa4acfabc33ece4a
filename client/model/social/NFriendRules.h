#pragma once

#include "client/wire/WebResultCode.h"

#include <cstddef>

// The friend limits (`NConstantsCS::Friend`), judged alike by the friend screens before a request goes out
// and by the server when it comes in: the screens know the player's own lists only, the server both sides'.
struct NFriendRules {
    // The sizes of one player's lists.
    struct Counts {
        std::size_t friends = 0;
        std::size_t sent = 0;
        std::size_t received = 0;
    };
    // A friend request from `mine` to `other` (null: not known here). OK, or the limit it breaks.
    static WebResultCode Invite(const Counts& mine, const Counts* other);
    // `mine` accepts the request of `other` (null: not known here): both gain a friend.
    static WebResultCode Accept(const Counts& mine, const Counts* other);
};
