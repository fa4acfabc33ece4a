#pragma once

#include "client/app/NMainCamera.h"

#include <vector>

class NPlayer;

// The camera of test scenes: at rest it keeps its target centred on the units within its own distance.
class NTestModeCamera : public NMainCamera {
    ENG_CLASS(NTestModeCamera, NMainCamera)
public:
    std::vector<eng::Ref<NPlayer>> playerList;

    void Update_Idle() override;
    // The target moves to the middle of the near units' bounds, raised by 0.3; the position is left alone.
    void DefaultCamera();
};

ENG_OPERATIONS(NTestModeCamera)
