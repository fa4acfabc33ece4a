// The notice store pushes its toasts above its room and asks the battle screen whether its GUI is hidden;
// the notice board and the one-notice popup reach the lobby (the promotion page, the hero and make screens).
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/content/NContentHooks.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/social/NLobbyNotifyManagerGui.h"
#include "client/social/notices/NNotifyObjGui.h"
#include "engine/core/SceneObject.h"

void NContentHooks::InstallNotices() {
    NNotifyInven::sm_InitNotifyObj = [](eng::SceneObject& object, const NNotifyInven::NNotifyInfo& info,
                                        int ordering) -> NGuiBase* {
        NNotifyObjGui* toast = object.GetComponent<NNotifyObjGui>();
        if (toast) {
            toast->InitNotify(info.m_NotifyType, info.m_String, ordering);
        }
        return toast;
    };
    NNoticeBoardInven::sm_PushPromotionPage = [] {
        if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
            lobby->PushDialog(NNoticeBoardInven::kPromotionPagePath,
                              GameLoad::CachingType::Mortality_LoadStep);
        }
    };
    NLobbyNotifyManagerGui::sm_ChangeToHero = [] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            lobby->ChangeToHero();
        }
    };
    NLobbyNotifyManagerGui::sm_ChangeToItemMake = [] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            lobby->ChangeToItemMake();
        }
    };
    NNotifyInven::sm_GameGuiHiddenQuery = [] {
        const NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
        return root && !root->ShowGameGui();
    };
}
