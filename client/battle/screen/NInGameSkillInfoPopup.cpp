#include "client/battle/screen/NInGameSkillInfoPopup.h"

#include "engine/core/SceneObject.h"

void NInGameSkillInfoPopup::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NInGameSkillInfoPopup::CloseInGameSkillInfoPopup() {
    if (NInGameSkillInfoPopup* popup = sm_Instance.Get()) {
        popup->Owner().SetActive(false);
    }
}
