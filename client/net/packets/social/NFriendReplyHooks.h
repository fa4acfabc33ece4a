#pragma once

#include "client/model/social/FriendListType.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <string>

struct NFriendInstance;

// What the friend replies tell the screens of higher rooms beyond the friend store's own list hooks: the
// content fills these at start-up.
struct NFriendReplyHooks {
    // A friend request went out to that player: the visit screen and the guild member frame follow.
    static inline eng::Hooks<const std::string&> OnInviteSent;
    // A request was accepted: the friend screen's marks redraw and its game-friend list refreshes its time.
    static inline eng::Hooks<> OnInviteAccepted;
    // One entry of a list changed (an honour sent): the friend screen redraws its row.
    static inline eng::Hooks<FriendListType, const std::shared_ptr<NFriendInstance>&> OnFriendInfoChanged;
    // Honour went out at the server's time: the visit screen counts the day from it.
    static inline eng::Hooks<const eng::DateTime&> OnHonorSent;
};
