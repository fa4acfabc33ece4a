#pragma once

#include "client/guild/NGuildManager.h"

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NGuildLobby;
class NMainCamera;

// The guild scene's own manager: the guild's background requests, the main screen by membership (the
// member's root screen, or the screen of a player without a guild), the camera between the default view and
// the four gates, and the battle, fire and destruction effects at the gates of a guild at war.
class NRtGuildManager : public NGuildManager {
    ENG_CLASS(NRtGuildManager, NGuildManager)
public:
    static inline eng::Ref<NRtGuildManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/guild/sceneGuild_001";
    static void RegisterScene();

    std::string m_InBattlePath;
    eng::Ref<eng::SceneObject> m_StageProb;
    std::string m_NoneGuildMenberGuiPath;
    eng::Ref<NGuildLobby> m_GuildLobby;
    NGuildLobby* GuildLobby() const { return m_GuildLobby.Get(); }
    int m_GuildLobbyIdx = 0;
    float m_UpdateAcc = 0.0f;
    eng::Ref<NMainCamera> m_MainCam;
    // The camera's position and look-at target for the default view and for gates 1 to 4.
    eng::Ref<eng::SceneObject> m_CamDefPos, m_CamDefTar;
    eng::Ref<eng::SceneObject> m_CamGate1Pos, m_CamGate1Tar, m_CamGate2Pos, m_CamGate2Tar, m_CamGate3Pos,
        m_CamGate3Tar, m_CamGate4Pos, m_CamGate4Tar;
    // The 3D castle's gate markers, gate 1 first, that the castle dialog's gate widgets follow.
    std::vector<eng::Ref<eng::SceneObject>> m_GateMarkerList;
    // The effects per gate (gate 1 at index 0).
    std::vector<std::optional<NObjectTemplate>> m_GateBattleTemplates;
    std::vector<std::optional<NObjectTemplate>> m_GateFireTemplates;
    std::vector<std::optional<NObjectTemplate>> m_GateDestroyTemplates;
    // The gates' destruction effects now shown, gate 1 at index 0.
    std::array<eng::Ref<eng::SceneObject>, 4> m_GateDestroyEffList;
    eng::Ref<eng::SceneObject> m_GateBattleEffObj;
    eng::Ref<eng::SceneObject> m_GateFireEffObj;
    // The guild whose gate effects are shown (0 for none) and the gate under attack (GateNone for none): a
    // call for the same pair changes nothing.
    std::uint64_t m_GateEff_GuildSeq = 0;
    NGuildGate m_GateEff_GuildGate = NGuildGate::GateNone;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetMainGui() override;
    using NManagerBase::SetMainGui;
    void OnNotify_SimpleTap(eng::SceneObject* pickedObject) override;
    // The laboratories, guild skills and heroes in training, each as its throttle allows.
    void Request_Infos();
    // The default view (GateNone) or gate 1 to 4; nothing for another value or a missing anchor.
    void SetCameraToGate(NGuildGate gate) override;
    // The effects of the guild's war: battle at the first gate standing, fire there below half its hit
    // points, destruction up to the last fallen gate; none for a guild not known or not at war.
    void SetGateEff(std::uint64_t guildSeq) override;
    void CreateGateBattleEff(NGuildGate gate);
    void CreateGateFireEff(NGuildGate gate);
    void CreateGateDestroyEff(NGuildGate gate);
    void ClearGateDestroyEff();
    void ClearGateBattleEff();
};

ENG_OPERATIONS(NRtGuildManager)
