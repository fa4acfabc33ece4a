#pragma once

#include <string>

namespace testing_player {

// Auto battle as a player switches it on: by the battle screen's toggle, as its sprite shows it. The play
// switches it on in each stage it starts; the login walk in a battle the start-up plays before the lobby.
struct AutoBattle {
    // The step told and the tap that switches it on: "auto battle on" and the toggle's tap, "auto battle is
    // on" and no tap when it is on already; both empty when the screen offers neither.
    struct Answer {
        std::string note;
        std::string command;
    };
    // A battle screen stands in a running battle.
    static bool Offered();
    static Answer Switch();
};

}  // namespace testing_player
