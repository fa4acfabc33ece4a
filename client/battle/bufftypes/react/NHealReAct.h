#pragma once

struct NReActContext;

// The re-actions that heal the unit reached by the parameter, fill its mana, or raise the level of an ally
// of the summoner's hero group; some hurt instead when the unit is of the other side.
class NHealReAct {
public:
    // False when the kind is not one of these.
    static bool Run(const NReActContext& c);
};
