#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The in-battle skill info popup, shown while a skill icon is held. So far its one instance and its close.
class NInGameSkillInfoPopup : public eng::Component {
    ENG_CLASS(NInGameSkillInfoPopup, eng::Component)
public:
    static inline eng::Ref<NInGameSkillInfoPopup> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NInGameSkillInfoPopup>(this); }
    void OnDestroy() override;

    // Closes the open popup, if there is one.
    static void CloseInGameSkillInfoPopup();
};

ENG_OPERATIONS(NInGameSkillInfoPopup)
