#include "client/guild/NRtGuildManager.h"

#include "client/app/NClientPaths.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/NSceneNoneGuildRootGui.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NRtGuildManager::Awake() {
    NGuildManager::Awake();
    sm_Instance = eng::Ref<NRtGuildManager>(this);
    m_GateDestroyEffList = {};
}

void NRtGuildManager::Start() {
    NGuildManager::Start();
    m_GuildLobbyIdx = -1;
    NSession* session = NSession::Existing();
    if (session && NCardTroopInven::DirtyFlag()) {
        session->StartTask(session->Process_CardInvenInfo());
    }
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild && guild->ExistGuild()) {
        guild->Request_GuildMyInfoUpdate(false);
        Request_Infos();
    }
    SetCameraToGate(NGuildGate::GateNone);
}

void NRtGuildManager::Update() {
    NGuildManager::Update();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return;
    }
    guild->Request_GuildMyInfoUpdate(false);
    if (guild->ExistGuild()) {
        guild->Request_Guild_AttendenceAndRewardInfo(false);
        guild->Request_GuildMemberNotify();
    }
}

void NRtGuildManager::OnDestroy() {
    NGuildManager::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRtGuildManager::Request_Infos() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild || !guild->ExistGuild()) {
        return;
    }
    guild->Request_GuildLabInfo(false, NGuildLaboratory::Max);
    guild->Request_GuildSkillInfo(false, 0);
    guild->Request_GuildTrainingInfo(false);
}

void NRtGuildManager::SetMainGui() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild && guild->ExistGuild()) {
        NManagerBase::SetMainGui();
        return;
    }
    if (eng::SceneObject* old = m_MainGui.Get()) {
        eng::World::Destroy(old);
    }
    m_MainGui.Reset();
    if (!m_NoneGuildMenberGuiPath.empty()) {
        m_MainGui = eng::Ref<eng::SceneObject>(SetMainGui(std::string_view(m_NoneGuildMenberGuiPath)));
    }
}

void NRtGuildManager::OnNotify_SimpleTap(eng::SceneObject* /*pickedObject*/) {
    SetCameraToGate(NGuildGate::GateNone);
}

void NRtGuildManager::RegisterScene() {
    NSceneGuildRootGui::RegisterTemplate();
    NSceneNoneGuildRootGui::RegisterTemplate();
    NGuildLobbyTemplates::Register();
    NGuildWarTemplates::Register();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NRtGuildManager")->AddComponent<NRtGuildManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneGuildRootGui::kPath;
        manager->m_NoneGuildMenberGuiPath = NSceneNoneGuildRootGui::kPath;
    });
}
