#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace testing_gameserver {

// What the stand-in keeps of one account's game modes, beside its wealth in the account record: the
// attempts it has started, campaign progress and the league.
struct ModeState {
    // A started battle: which start issued the key, the stage it is for, and whether a clear spent it.
    struct Attempt {
        std::string startPacket;
        std::uint32_t stageIndex = 0;
        bool spent = false;
    };
    std::map<std::string, Attempt> attempts;
    // Campaign progress: the highest stage cleared and the best stars per stage.
    std::uint32_t adventureDepth = 0;
    std::map<std::uint32_t, std::uint8_t> adventureStars;
    // The league.
    std::uint32_t pvpPoint = 0;
    std::uint32_t pvpWin = 0;
    std::uint32_t pvpLose = 0;
    std::uint32_t pvpSuccessiveWin = 0;
    std::uint32_t pvpSuccessiveLose = 0;
    bool pvpSeasonJoin = false;
};

}  // namespace testing_gameserver
