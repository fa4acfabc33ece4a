#pragma once

#include "client/gui/NGuiBase.h"

class NAchieveObjectGui;

// The lobby's adventure-school popup: the school mission in progress.
class NAdventureSchoolPopup : public NGuiBase {
    ENG_CLASS(NAdventureSchoolPopup, NGuiBase)
public:
    static inline eng::Ref<NAdventureSchoolPopup> sm_Instance;

    // The mission shown.
    eng::Ref<NAchieveObjectGui> m_AdvObject;

    void Awake() override;
    void OnDestroy() override;

    // Looks at the school's missions for the lobby's popup queue and queues nothing: the lobby shows the
    // school through its button.
    static void Push();
    // Redraws the mission shown.
    void UpdateGui();
};

ENG_OPERATIONS(NAdventureSchoolPopup)
