/*
 * While idle, the camera retargets itself on the units around its current target. The squared
 * camera distance is the cut-off, so only units nearer to the target than the camera enter the box
 * whose centre becomes the next target.
 */
#include "client/devtools/debug/NTestModeCamera.h"

#include "client/battle/units/NPlayer.h"

#include <algorithm>

void NTestModeCamera::Update_Idle() {
    DefaultCamera();
}

void NTestModeCamera::DefaultCamera() {
    const eng::Vector3 target = CamTarPos();
    const eng::Vector3 toCamera = CamPos() - target;
    const float reach = glm::dot(toCamera, toCamera);
    bool any = false;
    eng::Vector3 low(0.0f);
    eng::Vector3 high(0.0f);
    for (const eng::Ref<NPlayer>& unit : playerList) {
        const NPlayer* player = unit.Get();
        if (!player) {
            continue;
        }
        const eng::Vector3 at = player->Owner().Position();
        const eng::Vector3 offset = at - target;
        // Both sides are squared, so no root is taken; a unit exactly at the camera's distance is
        // left out.
        if (glm::dot(offset, offset) >= reach) {
            continue;
        }
        // The first unit kept seeds both corners, because starting from the zero vectors would
        // stretch the box to the origin.
        low = any ? glm::min(low, at) : at;
        high = any ? glm::max(high, at) : at;
        any = true;
    }
    if (!any) {
        return;
    }
    const eng::Vector3 centre = (low + high) * 0.5f;
    SetCamTarPos({centre.x, centre.y + 0.3f, centre.z});
}
