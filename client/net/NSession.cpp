/*
 * Finds or builds the one persistent session object, keeps the back stack of scene stages, opens
 * delayed notices and queues the login and logout requests. Awake, OnDestroy and sm_Session share
 * the static instance reference, which IsWait2S also reads. Login and logout go through
 * QueuePacket into the same queue. Logout then polls that queue frame by frame, and OnLogoutAnswer
 * ends the polling through a flag.
 */
#include "client/net/NSession.h"

#include "client/app/NManagerBase.h"
#include "client/gui/NNotice.h"
#include "client/gui/NRewardNotice.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

NSession* NSession::sm_Session() {
    if (NSession* session = sm_Instance.Get()) {
        return session;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    std::optional<NObjectTemplate> sessionTemplate = manager->m_SessionPrefab;
    // The manager's own template wins; the path is loaded only when there is none. A failed
    // attempt stores nothing, so the next call tries again.
    if (!sessionTemplate && !manager->m_SessionPath.empty()) {
        if (auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(
                manager->m_SessionPath, true, GameLoad::CachingType::Mortality_LoadStep)) {
            sessionTemplate = *loaded;
        }
    }
    if (!sessionTemplate) {
        return nullptr;
    }
    eng::SceneObject* object = sessionTemplate->Instantiate();
    if (!object) {
        return nullptr;
    }
    // The session lives for the whole run, whatever scene made it.
    object->DontDestroyOnLoad();
    NSession* session = object->GetComponent<NSession>();
    if (!session) {
        session = object->AddComponent<NSession>();
    }
    sm_Instance = eng::Ref<NSession>(session);
    return session;
}

float NSession::TimeScale() {
    return eng::Time::TimeScale();
}

void NSession::Awake() {
    sm_Instance = eng::Ref<NSession>(this);
}

void NSession::OnDestroy() {
    // A destroyed duplicate must not clear the reference once another session holds it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSession::PushSceneStage(NSceneStage stage) {
    auto earlier = std::find(m_StageStack.begin(), m_StageStack.end(), stage);
    // With A, B, C held, pushing B erases B and C and ends with A, B. A stage not found gives an
    // empty range, so nothing is erased.
    m_StageStack.erase(earlier, m_StageStack.end());
    m_StageStack.push_back(stage);
}

NSceneStage NSession::PopSceneStage() {
    // With A, B, C held, C is dropped, then B is removed and returned, leaving A; B is back on the
    // stack only once it is pushed again. A single entry is itself returned.
    if (m_StageStack.size() > 1) {
        m_StageStack.pop_back();
    }
    if (m_StageStack.empty()) {
        return NSceneStage::SceneStage_None;
    }
    NSceneStage top = m_StageStack.back();
    m_StageStack.pop_back();
    return top;
}

eng::Task NSession::OpenNoticeCo(std::string txNotice, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NNotice::OpenNotice(txNotice);
}

eng::Task NSession::OpenRewardNoticeCo(std::string txNotice, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NRewardNotice::OpenNotice(txNotice);
}

bool NSession::IsWait2S() {
    // Reads the reference directly, since sm_Session could create a session just to answer this.
    NSession* session = sm_Instance.Get();
    return session && !session->m_PacketQueue.empty();
}

void NSession::Clear() {
    // The player's stores arrive with the login reply; until their subsystems keep them here there is
    // nothing of them to empty.
    eng::Log::Info("NSession::Clear");
}

// The game-server transport comes with the request layer; until then requests wait in the queue.
void NSession::PumpPacket() {}

eng::Task NSession::Process_UserLogin(std::string socialID, std::function<void()> uiProcessHandler) {
    Packet login;
    login.name = "UserLogin";
    login.fields.emplace_back("socialID", std::move(socialID));
    QueuePacket(std::move(login));
    (void)uiProcessHandler;
    co_return;
}

eng::Task NSession::FlushLogoutPacketCo() {
    if (m_SessionKey.empty()) {
        eng::Application::Quit();
        co_return;
    }
    // Reset before queueing: a flag left from an earlier logout would end the wait at once.
    m_LogoutAnswered = false;
    Packet logout;
    logout.name = "Logout";
    logout.screenCover = false;
    QueuePacket(std::move(logout));
    // Unscaled, because with a time scale of 0 the 5-second limit would otherwise never be
    // reached.
    const double started = eng::Time::UnscaledTime();
    while (!m_PacketQueue.empty() && eng::Time::UnscaledTime() - started < 5.0f && !m_LogoutAnswered) {
        PumpPacket();
        co_await eng::NextFrame{};
    }
    m_SessionKey.clear();
    // Bounded: a logout that got no answer in time does not keep the application open.
    if (!m_LogoutAnswered) {
        eng::Log::Warning("FlushLogoutPacketCo: no logout answer, quitting");
        eng::Application::Quit();
    }
}

void NSession::OnLogoutAnswer() {
    m_LogoutAnswered = true;
    eng::Log::Warning("Logout answered, quitting");
    eng::Application::Quit();
}
