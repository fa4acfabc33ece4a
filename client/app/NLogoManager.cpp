/*
 * Shows a logo video chosen by the session's publisher, then moves on to the patch stage. Start
 * does any pending data clearing, opens the video and sets m_Step; Update polls the player and
 * advances m_Step from there. Both ways out change m_Step first, so LeaveForPatch runs once.
 */
#include "client/app/NLogoManager.h"

#include "client/base/NVideo.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"

void NLogoManager::Start() {
    NManagerBase::Start();
    if (sm_ClearAll) {
        eng::Log::Info("NLogoManager::ClearAll");
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            data->ClearData();
        }
        AssetLoader::InitBundleSystem();
        sm_ClearAll = false;
    }
    std::optional<NObjectTemplate> video;
    if (NSession* session = NSession::sm_Session()) {
        if (session->m_publisher == NSession::Publisher::Varento) {
            video = NObjectTemplate::Find(m_Varento_Path);
        } else if (session->m_publisher == NSession::Publisher::Kelvoa) {
            video = NObjectTemplate::Find(m_Kelvoa_Path);
        }
    }
    if (video) {
        if (eng::SceneObject* created = PushDialog(video)) {
            m_VideoPlayer =
                eng::Ref<eng::VideoPlayer>(created->GetComponentInChildren<eng::VideoPlayer>(true));
        }
    }
    eng::VideoPlayer* player = m_VideoPlayer.Get();
    // Without a session, a template or a player, m_Step stays at -1 and the first Update leaves
    // for the patch stage.
    if (!player) {
        return;
    }
    NVideo::PlayOnCamera(*player, m_VideoCam.Get());
    m_Step = 1;
}

void NLogoManager::Update() {
    NManagerBase::Update();
    eng::VideoPlayer* player = m_VideoPlayer.Get();
    switch (m_Step) {
        case -1:
            m_Step = -2;
            LeaveForPatch();
            break;
        case 1:
            // Playback may not have begun yet; going straight to step 2 would take that wait for
            // the end of the video.
            if (player && player->IsPlaying()) {
                m_Step = 2;
            }
            break;
        case 2:
            if (player && !player->IsPlaying()) {
                m_Step = 3;
                LeaveForPatch();
            }
            break;
        default:
            break;
    }
}

void NLogoManager::LeaveForPatch() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    }
    LoadToSceneStage();
}
