#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/guild/NGuildTabPanels.h"

#include <vector>

namespace eng {
class GuiToggle;
}

// The guild scene's root screen for a player without a guild: join, ranking, founding and sent requests,
// one panel per tab.
class NSceneNoneGuildRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneNoneGuildRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NSceneNoneGuildRootGui.prefab";
    static inline eng::Ref<NSceneNoneGuildRootGui> sm_Instance;
    static void RegisterTemplate();

    NSceneNoneGuildRootGui();

    // 0 join, 1 ranking, 2 founding, 3 sent requests.
    std::vector<eng::Ref<eng::GuiToggle>> m_GuildToggles;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_PreStage();
    void OnToggle_GuildJoin() { OnToggle(0); }
    void OnToggle_GuildRank() { OnToggle(1); }
    void OnToggle_GuildCreate() { OnToggle(2); }
    void OnToggle_GuildRequest() { OnToggle(3); }
    const NGuildTabPanels& Panels() const { return m_Panels; }

private:
    void OnToggle(std::size_t index);
    NGuildTabPanels m_Panels;
};

ENG_OPERATIONS(NSceneNoneGuildRootGui, ENG_OP(OnClick_PreStage), ENG_OP(OnToggle_GuildJoin),
               ENG_OP(OnToggle_GuildRank), ENG_OP(OnToggle_GuildCreate), ENG_OP(OnToggle_GuildRequest))
