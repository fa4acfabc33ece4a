#include "client/heroes/growth/NSuccessorManager.h"

#include "client/app/NMainCamera.h"
#include "client/app/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"

namespace {

bool TargetAtLastLevel() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    return hero && hero->SuccessorLevel() >= NCardInstance::kMaxCardSuccessorLevel;
}

}  // namespace

void NSuccessorManager::StartEnhancePresent(bool IsLevelUp) {
    if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
        root->DirectStart(IsLevelUp);
    }
    m_IsLevelUp = IsLevelUp;
    m_EffectStartIndex = 0;
    if (IsLevelUp) {
        // The cut-scene is the presentation of a level step; the camera stays where it is.
        ResetStep();
        if (eng::CutScene* last = m_LevelMaxCutScene.Get(); last && TargetAtLastLevel()) {
            last->Play();
        } else if (eng::CutScene* levelUp = m_LevelUpCutScene.Get()) {
            levelUp->Play();
        }
    } else {
        if (NMainCamera* camera = m_MainCam.Get(); camera && m_CamPos1 && m_TargetPlayer) {
            camera->m_AddCameraSpeed = 10.0f;
            MoveCameraToTarget();
        }
        // The materials wait for the camera to arrive; a scene without a camera keeps the same timing.
        StartTask(StartEnhancePresentCo(kPointPresentDelay));
    }
    MarkPresenting();
}

eng::Task NSuccessorManager::StartEnhancePresentCo(float wait) {
    if (wait > 0.0f) {
        co_await eng::Seconds(wait);
    }
    ResetStep();
}

bool NSuccessorManager::IsAddtiveMat(const std::shared_ptr<NCardInstance>& hero) {
    const NSession* session = NSession::sm_Session();
    if (!hero || (session && session->SelectCardGuid() == hero->CardGuid())) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("SUCCESSOR_NEED_CONDITION"), nullptr, "");
        return false;
    }
    return true;
}
