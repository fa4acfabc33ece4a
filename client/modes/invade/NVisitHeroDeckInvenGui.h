#pragma once

#include "client/heroes/NHeroDeckInvenGui.h"

// The visited player's heroes in the visit hero scene: the hero list's groups, filters and order over the
// visit store's heroes instead of the player's own; the first fill shows its first hero.
class NVisitHeroDeckInvenGui : public NHeroDeckInvenGui {
    ENG_CLASS(NVisitHeroDeckInvenGui, NHeroDeckInvenGui)
public:
    // The next fill is the first.
    bool m_bFirstSort = true;

    void Start() override;
    void UpdateHeroDeckInven() override;
    // The counter counts the visited player's heroes, not the player's own. That player's capacity is not
    // known here, so the maximum and the extend button stay hidden.
    void UpdateHeroCounter() override;
};

ENG_OPERATIONS(NVisitHeroDeckInvenGui)
