#pragma once

#include "client/data/NBuffType.h"

#include <set>

// The buff kinds begun in the battles since the record was last taken, for a run that lists which kinds its
// battles meet. Off unless a run turns it on; a sorted set that nothing in the battle reads, so that a
// recorded battle plays, replays and digests as an unrecorded one.
class NBuffKindRecord {
public:
    static void SetOn(bool on);
    static bool On();
    // A buff of this kind began on a unit; noted while a battle stands (None and Max are no kinds).
    static void Note(NBuffType kind);
    // The kinds noted since the last take, in kind order; the record starts empty again.
    static std::set<NBuffType> Take();
};
