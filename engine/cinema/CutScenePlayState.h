#pragma once

#include "engine/cinema/CutSceneEvent.h"

#include <string>

namespace eng {

// A character track step: the actor's animator plays (or cross-fades to) a state.
class CutScenePlayState : public CutSceneEvent {
public:
    std::string state;
    int layer = -1;
    float crossFade = 0.0f;

    // Plays on from where the state would stand at the running time.
    void Reapply(float runningTime) override { PlayAt(runningTime - FireTime()); }

protected:
    void Fire() override { PlayAt(0.0f); }

private:
    void PlayAt(float elapsed);
};

}  // namespace eng
