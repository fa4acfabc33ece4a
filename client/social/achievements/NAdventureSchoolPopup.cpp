/*
 * Tracks the live popup in a static reference and passes a redraw on to the mission entry it
 * holds, if there is one.
 */
#include "client/social/achievements/NAdventureSchoolPopup.h"

#include "client/social/achievements/NAchieveObjectGui.h"

void NAdventureSchoolPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAdventureSchoolPopup>(this);
}

void NAdventureSchoolPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAdventureSchoolPopup::Push() {}

void NAdventureSchoolPopup::UpdateGui() {
    if (NAchieveObjectGui* mission = m_AdvObject.Get()) {
        mission->UpdateGui();
    }
}
