/*
 * Connects the temple screen's buttons to the temple manager and to a notice box, and publishes
 * the live screen through sm_Instance from Awake until OnDestroy.
 */
#include "client/modes/temple/NSceneTempleRootGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/temple/NTempleManager.h"

void NSceneTempleRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneTempleRootGui>(this);
}

void NSceneTempleRootGui::Start() {
    NSceneRootGuiBase::Start();
}

void NSceneTempleRootGui::OnDestroy() {
    // Only the registered screen clears the reference, so if a newer one has already taken
    // sm_Instance, destroying the old one leaves it alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneTempleRootGui::OnClick_Back() {
    if (NTempleManager* manager = NTempleManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneTempleRootGui::OnClick_RecoverySpeedUp() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Common_ComingSoon"), nullptr, "");
}

void NSceneTempleRootGui::OnClick_RecoveryAll() {
    OnClick_RecoverySpeedUp();
}
