#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_player {

// A tutorial played as a player plays it: what the overlay asks now, read from what it shows, and the
// answer in the player's command language. A talk frame whose page is typed out is tapped on (its next
// button, else the frame), a pointer on a highlighted control is touched, the reward dialog is confirmed;
// a battle hold or a page still typing asks nothing yet. Every walk that meets tutorials (the login walk,
// the campaign's play, a stage run) answers them through this one reading.
class TutorialWalk {
public:
    struct Answer {
        // The transcript's step, named by what it does ("the tutorial 1 talk "...": next").
        std::string note;
        std::vector<std::string> commands;
    };

    // A tutorial's overlay stands and plays.
    static bool Playing();
    // A box on the popup camera (a notice, the store review question) stands over the overlay and takes the
    // touches: the walk that closes it goes first, and a tutorial asks nothing meanwhile.
    static bool BoxOver();
    // What the player does now, or nothing when no tutorial stands or it asks nothing yet.
    static std::optional<Answer> Asked();
    // Whether a lesson playing now plays on a mode's own screen (not the lobby, the adventure map, a battle
    // or the start-up scenes): such a lesson clears there and leaves the player on that screen.
    static bool OnModeScreen();
    // Back from a mode's screen that a lesson has left the player on, as a player goes on from the lobby:
    // the screen's back button ("the tutorial left the player on SCENE: back"); none without one up.
    static std::optional<Answer> BackFromModeScreen();
    // Whether the account has cleared every tutorial row of the pack: "every tutorial cleared (N)", or
    // "tutorials not cleared: A, B, ..." in the table's order.
    static std::string ClearedReport();
};

}  // namespace testing_player
