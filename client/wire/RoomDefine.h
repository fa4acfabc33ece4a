#pragma once

#include <cstdint>

// The chat-room constants the chat screens read. A channel (counted from 1) lives on the community server
// at index (channel - 1) / MAX_ROOM of the session's list.
struct RoomDefine {
    static constexpr std::uint32_t MAX_ROOM_USER = 200;
    static constexpr std::uint32_t ROOM_INTERVAL = 500;
    static constexpr std::uint32_t MAX_ROOM = 500;
};
