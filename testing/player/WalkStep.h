#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_player {

// A screen walk's next step: named for its stuck end, its quiet time started again, told to the report.
inline void TakeStep(const std::string& text, std::string& lastStep, QuietTime& quiet,
                     const std::function<void(const std::string&)>& report) {
    lastStep = text;
    quiet.Reset();
    if (report) {
        report(text);
    }
}

// A screen walk's commands given to its player, numbered on from the walk's count of lines.
inline void PlayLines(CommandPlayer& player, const std::vector<std::string>& commands, int& lines) {
    for (const std::string& line : commands) {
        player.Add(line, ++lines);
    }
}

}  // namespace testing_player
