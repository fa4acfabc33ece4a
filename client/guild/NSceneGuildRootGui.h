#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/guild/NGuildTabPanels.h"
#include "client/model/guild/NGuildGate.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NResizeGridOnlyWidth;

// The guild scene's root screen for a member: a row of tabs (lobby, members, castle, dungeon, laboratory,
// shop, ranking), each opening one panel, with their new-content marks; the tab reserved by the screen that
// led here, and the guild screen left for a war battle, a hero's detail or a member's lobby, restored once.
class NSceneGuildRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGuildRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NSceneGuildRootGui.prefab";
    static inline eng::Ref<NSceneGuildRootGui> sm_Instance;
    static void RegisterTemplate();
    // The tab row's height over the screen's centre, and the highest a page under it may reach: a page
    // over the row takes the taps meant for its tabs.
    static constexpr float kTabRowY = 300.0f;
    static constexpr float kPageTop = kTabRowY - 30.0f;

    enum class GuildMenu : std::int32_t {
        GM_LOBBY = 0,
        GM_MEMBER = 1,
        GM_CASTLE = 2,
        GM_DUNGEN = 3,
        GM_LABORATORY = 4,
        GM_SHOP = 5,
        GM_RANK = 6,
        GM_END = 7
    };

    static GuildMenu ToggleReservation() { return m_ToggleReservation; }
    static void SetToggleReservation(GuildMenu menu) { m_ToggleReservation = menu; }
    // The castle dialog turns to the enemy guild's castle (filled by the castle screen).
    static inline eng::Hooks<> sm_OnShowEnemyCastle;

    std::vector<eng::Ref<eng::GuiToggle>> m_GuildToggles;
    eng::Ref<eng::SceneObject> m_NewLobbyObj;
    eng::Ref<eng::SceneObject> m_NewLabObj;
    eng::Ref<eng::GuiLabel> m_NewLabCount;
    eng::Ref<eng::SceneObject> m_NewMemberObj;
    eng::Ref<eng::SceneObject> m_NewCastleObj;
    eng::Ref<NResizeGridOnlyWidth> m_ResizeGrid;
    std::vector<eng::Ref<eng::SceneObject>> m_GuildTabs;
    bool m_LockLastScreen = false;
    GuildMenu m_MenuIndex = GuildMenu::GM_LOBBY;

    NSceneGuildRootGui();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuildNewMark();
    void UpdateToggleReservation();
    void UpdateToggle();
    void OnToggle_Lobby() { OpenTab(GuildMenu::GM_LOBBY); }
    void OnToggle_Member();
    void OnToggle_Castle() { OpenTab(GuildMenu::GM_CASTLE); }
    void OnToggle_Dungeon() { OpenTab(GuildMenu::GM_DUNGEN); }
    void OnToggle_Laboratory() { OpenTab(GuildMenu::GM_LABORATORY); }
    void OnToggle_Shop() { OpenTab(GuildMenu::GM_SHOP); }
    void OnToggle_Rank() { OpenTab(GuildMenu::GM_RANK); }
    void OpenGuildAttackDlg(NGuildGate guildGate);
    void OnClick_ChangeToPreSceneStage();
    // The member news told the newest registration: the member mark lights when it is later than the one
    // the last news told (saved in the settings).
    void UpdateGuildMemberRegTime(eng::DateTime guild_member_reg_time);
    const NGuildTabPanels& Panels() const { return m_Panels; }

private:
    void OpenTab(GuildMenu menu);
    void RestoreLastScreen();
    static inline GuildMenu m_ToggleReservation = GuildMenu::GM_LOBBY;
    NGuildTabPanels m_Panels;
};

ENG_OPERATIONS(NSceneGuildRootGui, ENG_OP(OnToggle_Lobby), ENG_OP(OnToggle_Member), ENG_OP(OnToggle_Castle),
               ENG_OP(OnToggle_Dungeon), ENG_OP(OnToggle_Laboratory), ENG_OP(OnToggle_Shop),
               ENG_OP(OnToggle_Rank), ENG_OP(OnClick_ChangeToPreSceneStage))
