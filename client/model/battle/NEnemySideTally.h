#pragma once

// What a store's battle result needs of the running battle's enemy side: the wave it stands at, the heroes
// of its deck down so far and the heroes in its deck. The battle room answers it; no battle, no tally.
struct NEnemySideTally {
    int m_WaveIndex = 0;
    int m_DeckTotalKill = 0;
    int m_RosterCount = 0;
    // The units the wave put on the field (the field's list drops units that fall).
    int m_WaveUnitCount = 0;
};
