#pragma once

#include <vector>

class NCardInstance;

// The bulk selection of heroes by grade, as the grade selection dialog sets it: the ticked grades (grade 1
// first) and the four options that let reinforced, growth-material, core and successor heroes in.
struct NHeroGradeFilter {
    std::vector<bool> bGrades;
    bool bReinforceHero = false;
    bool bUseEnhantHero = false;
    bool bCoreHero = false;
    bool bSuccessor = false;

    // The hero is of a ticked grade, free to go (not the master, not locked, in no troop, not sent to the
    // guild or its training), lets every option that concerns it in, and is no transcendence material.
    bool Matches(const NCardInstance& hero) const;
};
