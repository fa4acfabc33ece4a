#pragma once

#include "client/gui/NManagerBase.h"

#include <string>

namespace eng {
class VideoPlayer;
}

// The logo screen: plays the logo video of the build's publisher, then changes to the patch stage. After
// a restart it first empties the data tables and the bundle state.
class NLogoManager : public NManagerBase {
    ENG_CLASS(NLogoManager, NManagerBase)
public:
    // Set by the session's return to the logo; cleared once acted on.
    static inline bool sm_ClearAll = false;

    eng::Ref<eng::SceneObject> m_VideoCam;
    eng::Ref<eng::VideoPlayer> m_VideoPlayer;
    // -1 created, -2 left without a video, 1 started, 2 seen playing, 3 ended and left.
    int m_Step = -1;
    std::string m_Varento_Path;
    std::string m_Kelvoa_Path;
    std::string m_Tarn_Path;

    void Start() override;
    void Update() override;

private:
    void LeaveForPatch();
};

ENG_OPERATIONS(NLogoManager)
