#pragma once

#include "client/model/social/tsChatData.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <string>

// What the chat connections tell the chat store and screens, which live in a higher room: the content fills
// these at start-up.
struct NChatHooks {
    // A line arrived (or was made for the player); `simpleChatLimit` asks the short popup to cut its text.
    static inline eng::Hooks<const tsChatData&, bool> OnChat;
    static inline eng::Hooks<const std::string& /*notice*/, std::int32_t /*interval*/,
                             const std::string& /*popup*/, const std::string& /*page*/>
        OnNotice;
    // The community server put the player in this channel.
    static inline eng::Hooks<std::int64_t> OnChangeChannel;
    // The guild server answered an expulsion of the player with OK.
    static inline eng::Hooks<> OnDeportation;
};
