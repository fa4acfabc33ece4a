#pragma once

#include "engine/core/Component.h"

#include <string_view>

// Starts the analytics service of the phone-services pack and receives the second tracker's conversion and
// deep-link answers, which it only logs.
class NIgaworksManager : public eng::Component {
    ENG_CLASS(NIgaworksManager, eng::Component)
public:
    static inline eng::Ref<NIgaworksManager> sm_Instance;
    bool m_bPauseStatus = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override { m_bPauseStatus = paused; }

    // Values separated by ",".
    void HandleDidSaveConversionKey(std::string_view values);
    void HandleDidReceiveDeeplink(std::string_view link);
    void mOnReceiveDeferredLink(std::string_view link);
};

ENG_OPERATIONS(NIgaworksManager, ENG_OP(HandleDidSaveConversionKey), ENG_OP(HandleDidReceiveDeeplink),
               ENG_OP(mOnReceiveDeferredLink))
