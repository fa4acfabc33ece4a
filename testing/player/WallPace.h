#pragma once

namespace testing_player {

// An unseeded run's frames while a request is out: each lasts its step of the wall clock at least (the HTTP
// client moved on meanwhile, the frame ending early once the last reply is in), so that the game's waits on
// the network (the service-info query's 3 s, a request's own wait, a download's) count a player's seconds
// rather than the headless clock's, which runs several times faster than the wall, and a client that waits
// sleeps instead of spinning a core. Between requests frames run as fast as their work. A seeded run keeps to
// lock-step (LockStep) and takes none of this.
class WallPace {
public:
    // `step`: the run's fixed step, in seconds.
    static void Install(float step);
    static void Remove();
};

}  // namespace testing_player
