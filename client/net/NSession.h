#pragma once

#include "client/app/NSceneStage.h"
#include "client/net/NSessionAction.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game-server session: one persistent object for the whole run. Besides the requests it keeps where
// the screens are going: the current and target scene stages, the back stack and the last scene path.
class NSession : public eng::Component {
    ENG_CLASS(NSession, eng::Component)
public:
    ENG_ENUM_IN_CLASS(Publisher, std::int32_t, (Varento)(Kelvoa)(Tarn)(Max))
    ENG_ENUM_IN_CLASS(SLVServerList, std::int32_t, (DEV)(TEST)(LIVE))

    // The session; when none exists yet and a screen manager exists, it is made from the manager's session
    // template (or its template path). Nothing when neither is possible.
    static NSession* sm_Session();

    // The engine's global time scale: the battle speed, 0 while paused.
    static float TimeScale();

    void Awake() override;
    void OnDestroy() override;

    NSceneStage CurrentStage() const { return m_CurrentStage; }
    void SetCurrentStage(NSceneStage stage) { m_CurrentStage = stage; }
    NSceneStage ToSceneStage() const { return m_ToSceneStage; }
    void SetToSceneStage(NSceneStage stage) { m_ToSceneStage = stage; }
    NSceneStage ToSubSceneStage() const { return m_ToSubSceneStage; }
    void SetToSubSceneStage(NSceneStage stage) { m_ToSubSceneStage = stage; }
    NSessionAction SessionAction() const { return m_SessionAction; }
    void SetSessionAction(NSessionAction action) { m_SessionAction = action; }

    // Drops an earlier occurrence of the stage and everything above it, then puts the stage on top.
    void PushSceneStage(NSceneStage stage);
    // Drops the top (when more than one is held) and takes the one below; None on an empty stack.
    NSceneStage PopSceneStage();
    const std::vector<NSceneStage>& SceneStageStack() const { return m_StageStack; }

    // The server's current time: the device clock moved by the difference the server last reported.
    eng::DateTime GetServerTimeNow() const { return eng::DateTime::Now().Add(m_ServerTimeOffset); }
    // Takes the server's time of this moment, as a reply carries it.
    void SetServerTimeNow(eng::DateTime serverNow) { m_ServerTimeOffset = serverNow - eng::DateTime::Now(); }
    // Wait that many seconds of game time (when above 0), then open a notice or a reward notice with the
    // text; started on the session, so they outlive the screen that asked.
    static eng::Task OpenNoticeCo(std::string txNotice, float waitTime);
    static eng::Task OpenRewardNoticeCo(std::string txNotice, float waitTime);

    // ---- Requests ----

    // One queued request: its name and its fields as texts; the transport writes them out.
    struct Packet {
        std::string name;
        std::vector<std::pair<std::string, std::string>> fields;
        bool screenCover = true;
    };

    // True while any request is queued.
    static bool IsWait2S();
    // Empties the per-area stores of the player's data.
    void Clear();
    // Empties the queue of pending requests.
    void ClearPacket() { m_PacketQueue.clear(); }
    const std::vector<Packet>& PacketQueue() const { return m_PacketQueue; }
    void QueuePacket(Packet packet) { m_PacketQueue.push_back(std::move(packet)); }
    // Sends what the transport can take now; without a transport the queue is left as it is.
    void PumpPacket();

    const std::string& SessoinKey() const { return m_SessionKey; }
    void SetSessoinKey(std::string key) { m_SessionKey = std::move(key); }
    bool IsSessionKeyExpire() const { return m_SessionKeyExpire; }
    void SetSessionKeyExpire() { m_SessionKeyExpire = true; }
    void ResetSessionKeyExpire() { m_SessionKeyExpire = false; }

    // The login request with the user id, queued for the transport; its reply goes on through the title
    // manager. The callback, when given, hears the reply.
    eng::Task Process_UserLogin(std::string socialID, std::function<void()> uiProcessHandler);
    // Queues the logout and pumps the queue until it is empty, its answer came or 5 seconds of real time
    // have passed; then clears the session key and quits. Without a session key it quits at once.
    eng::Task FlushLogoutPacketCo();
    // The logout answer: the application quits.
    void OnLogoutAnswer();

    // The scene path most recently requested by a stage change.
    std::string m_LastSceneName;
    // The publisher of this build, set by the session template.
    Publisher m_publisher = Publisher::Varento;
    // The service-host family this build talks to.
    SLVServerList SLVSelecteServer = SLVServerList::LIVE;

private:
    static inline eng::Ref<NSession> sm_Instance;

    NSceneStage m_CurrentStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSceneStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSubSceneStage = NSceneStage::SceneStage_None;
    NSessionAction m_SessionAction = NSessionAction::SessionAction_None;
    std::vector<NSceneStage> m_StageStack;
    eng::TimeSpan m_ServerTimeOffset;
    std::vector<Packet> m_PacketQueue;
    std::string m_SessionKey;
    bool m_SessionKeyExpire = false;
    bool m_LogoutAnswered = false;
};

ENG_OPERATIONS(NSession)
