#pragma once

#include "client/app/NMainCamera.h"

// The camera controller of the screens whose 3D view the player turns, moves and zooms: it keeps the
// distance and angles current, applies zoom requests, turns drag angles into an orbit around the look-at
// point that coasts to a stop within the yaw and pitch limits, and glides the pan offset.
class NCameraSystem : public NMainCamera {
    ENG_CLASS(NCameraSystem, NMainCamera)
public:
    void UpdatePan() override;
    void UpdateAutoDistancePan() override;
    void Update_Zoom() override;
    void UpdateDistRotate() override;
    void UpdateCameraDrag() override;

private:
    // Places the camera on the line through the look-at point at the eased distance, along a rotation.
    void PlaceOnViewLine(const eng::Quaternion& rotation);
};

ENG_OPERATIONS(NCameraSystem)
