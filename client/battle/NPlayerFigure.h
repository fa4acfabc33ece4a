#pragma once

class NPlayer;

// A hero's figure on a screen rather than on the field (the reward presentation's, the hero preview's): it
// stands at its full life and mana with a black rim and plays its intro after standing.
struct NPlayerFigure {
    static void ShowAtFull(NPlayer& figure);
};
