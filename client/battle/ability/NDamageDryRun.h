#pragma once

// While a dry run is open, the damage road computes figures only: the buff hooks it passes must neither
// consume charges or stacks, nor spawn, nor show anything. The tactical mode's damage preview runs this way
// so that looking at a skill never changes the battle.
class NDamageDryRun {
public:
    NDamageDryRun() { ++sm_Depth; }
    ~NDamageDryRun() { --sm_Depth; }
    NDamageDryRun(const NDamageDryRun&) = delete;
    NDamageDryRun& operator=(const NDamageDryRun&) = delete;

    static bool Active() { return sm_Depth > 0; }

private:
    static inline int sm_Depth = 0;
};
