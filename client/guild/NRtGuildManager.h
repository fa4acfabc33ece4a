#pragma once

#include "client/guild/NGuildManager.h"

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <vector>

// The guild scene's own manager: the guild's background requests and the main screen by membership (the
// member's root screen, or the screen of a player without a guild).
class NRtGuildManager : public NGuildManager {
    ENG_CLASS(NRtGuildManager, NGuildManager)
public:
    static inline eng::Ref<NRtGuildManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/guild/sceneGuild_001";
    static void RegisterScene();

    std::string m_NoneGuildMenberGuiPath;
    int m_GuildLobbyIdx = 0;
    // The gates' destruction effects now shown, gate 1 at index 0 (the castle's effects fill them).
    std::array<eng::Ref<eng::SceneObject>, 4> m_GateDestroyEffList;
    // The 3D castle's gate markers, gate 1 first, that the castle dialog's gate widgets follow.
    std::vector<eng::Ref<eng::SceneObject>> m_GateMarkerList;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetMainGui() override;
    using NManagerBase::SetMainGui;
    void OnNotify_SimpleTap(eng::SceneObject* pickedObject) override;
    // The laboratories, guild skills and heroes in training, each as its throttle allows.
    void Request_Infos();
};

ENG_OPERATIONS(NRtGuildManager)
