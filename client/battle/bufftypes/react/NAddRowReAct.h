#pragma once

struct NReActContext;

// The re-actions that put a row of the firing skill on the unit reached (its self or target row), before or
// after a hit, some then burning or draining the unit's mana.
class NAddRowReAct {
public:
    // False when the kind is not one of these.
    static bool Run(const NReActContext& c);
};
