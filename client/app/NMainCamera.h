#pragma once

#include "engine/core/Component.h"
#include "engine/scene3d/Camera.h"

#include <vector>

// The 3D camera controller that screens steer. Every controller registers itself when its object wakes, so
// that the helpers can find the main one and the one currently in use.
class NMainCamera : public eng::Component {
    ENG_CLASS(NMainCamera, eng::Component)
public:
    // Live controllers in registration order; empty before the first wakes and after the last is gone.
    static inline std::vector<eng::Ref<NMainCamera>> sm_GlobalMainCameraList;

    void Awake() override;
    void OnDestroy() override;

    // The engine camera driven, set with the scene.
    eng::Ref<eng::Camera> m_Camera;
};

ENG_OPERATIONS(NMainCamera)
