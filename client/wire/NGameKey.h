#pragma once

#include <cstddef>
#include <string>

// The key a battle's start reply issues, which every later request of that battle carries back. A start
// answered OK without one, or with one no server issues, cannot be fought to a result the server takes: the
// reply is unreadable, so the start is refused before the battle and nothing of it is applied.
struct NGameKey {
    static constexpr std::size_t kMaxBytes = 256;

    static bool Check(const std::string& key, std::string& error) {
        if (key.empty()) {
            error = "the start reply has no game_key";
            return false;
        }
        if (key.size() > kMaxBytes) {
            error = "the start reply's game_key is " + std::to_string(key.size()) + " bytes, more than " +
                    std::to_string(kMaxBytes);
            return false;
        }
        return true;
    }
};
