#pragma once

#include "client/app/NSceneStage.h"
#include "client/net/NSessionAction.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <string>
#include <vector>

// The game-server session: one persistent object for the whole run. Besides the requests it keeps where
// the screens are going: the current and target scene stages, the back stack and the last scene path.
class NSession : public eng::Component {
    ENG_CLASS(NSession, eng::Component)
public:
    ENG_ENUM_IN_CLASS(Publisher, std::int32_t, (Varento)(Kelvoa)(Tarn)(Max))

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

    // The hero and the item that the hero and item screens have selected (guids).
    const std::string& SelectCardGuid() const { return m_SelectCardGuid; }
    void SetSelectCardGuid(std::string guid) { m_SelectCardGuid = std::move(guid); }
    std::string m_SelectItemGuid;
    // The equip request for the hero and item; started on the session. The game-server request queue
    // comes with the growth requests: until then the request is logged as not sent and nothing changes.
    eng::Task Process_ItemEquip(std::string cardGuid, std::string itemGuid, bool isClose);

    // The scene path most recently requested by a stage change.
    std::string m_LastSceneName;
    // The publisher of this build, set by the session template.
    Publisher m_publisher = Publisher::Varento;

private:
    static inline eng::Ref<NSession> sm_Instance;
    std::string m_SelectCardGuid;

    NSceneStage m_CurrentStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSceneStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSubSceneStage = NSceneStage::SceneStage_None;
    NSessionAction m_SessionAction = NSessionAction::SessionAction_None;
    std::vector<NSceneStage> m_StageStack;
    eng::TimeSpan m_ServerTimeOffset;
};

ENG_OPERATIONS(NSession)
