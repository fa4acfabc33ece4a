#pragma once

#include "engine/core/Component.h"

// The invasion screen. For now what the account model tells it: the server day changed, so its
// information must be asked again on the next frame.
class NSceneInvadeRootGui : public eng::Component {
    ENG_CLASS(NSceneInvadeRootGui, eng::Component)
public:
    static inline eng::Ref<NSceneInvadeRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void SetRefreshInfo(bool value) { m_RefreshInfo = value; }
    bool m_RefreshInfo = false;
};

ENG_OPERATIONS(NSceneInvadeRootGui)
