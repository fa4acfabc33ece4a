// The registration scene's prolog plays through a cut-scene director of that scene, and the back key reaches
// the cut-scene's root screen.
#include "client/app/NApplication.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NRegistManager.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"

void NContentHooks::InstallCutScenes() {
    NRegistManager::sm_PlayPrologQuery = [](int cutSceneId) {
        if (cutSceneId <= 0) {
            return false;
        }
        if (!NCutSceneDirector::sm_Instance) {
            NCutSceneContent::AddDirector();
        }
        NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get();
        director->PlayCutScene(cutSceneId, 0);
        return director->IsPlaying();
    };
    NApplication::sm_CutSceneBackKeyQuery = [] {
        NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
        if (!root || NTutorialManagerGui::IsPlaying()) {
            return false;
        }
        if (NMessageBoxYesNo* yesNo = NMessageBoxYesNo::sm_Instance.Get()) {
            yesNo->OnClick_No();
            return true;
        }
        // Before registration the player has no nickname yet: the prolog only skips to its last step.
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (!user || user->m_NickName().empty()) {
            root->OnClick_SkipResist();
        } else {
            root->OnClick_EndCut();
        }
        return true;
    };
}
