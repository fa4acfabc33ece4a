#pragma once

#include "client/net/login/NLoadingBase.h"

// The loading scene on the way into the lobby: the lobby's bundle tags, the deck heroes' models, the lobby's
// main screens and the popups met on arrival; then on to the stage the session holds as its sub-stage.
class NLobbyLoading : public NLoadingBase {
    ENG_CLASS(NLobbyLoading, NLoadingBase)
public:
    static inline eng::Ref<NLobbyLoading> sm_Instance;

    // Release cached resources that the lobby does not use on this lobby loading: the title screen sets it,
    // the lobby loading clears it when it ends, so only the first lobby after login starts clean.
    static bool IsCleanUpUnUsedResource() { return sm_CleanUpUnUsedResource; }
    static void SetIsCleanUpUnUsedResource(bool value) { sm_CleanUpUnUsedResource = value; }

    // The lobby's main screens, preloaded and kept for good.
    static constexpr const char* kLobbyScreens[] = {
        "bundle/gui/hero/NSceneHeroRootGuiV3PreFab.prefab",
        "bundle/gui/hero/NHeroDeckInvenMatGuiPrefab.prefab",
        "bundle/gui/hero/NHeroDeckInvenGuiPrefab.prefab",
        "bundle/gui/lobby/NSceneLobbyRootGuiPreFab.prefab",
        "bundle/gui/adventure/NSceneAdventureRootGuiPreFab.prefab",
        "bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab",
        "bundle/gui/post/NPostBoxPrefab.prefab",
        "bundle/gui/achievement/NPanelAdvSchoolDlgPrefab.prefab",
        "bundle/gui/achievement/NAchievementDlgPrefab.prefab",
    };
    static constexpr const char* kInvadeNotifyPath = "bundle/gui/invade/NPanelInvadeNotifyPopup.prefab";
    static constexpr const char* kLobbyInvadeEffectPath =
        "bundle/shape/effect/sceneEff/fx_bg_lobbylv1.prefab";
    // The attendance board, preloaded while today's check is still to be taken.
    static constexpr const char* kAttendancePath = "bundle/gui/achievement/NAttendanceDlgPrefab.prefab";

    void Start() override;
    void OnDestroy() override;
    bool CleanUpUnUsedResource() override { return IsCleanUpUnUsedResource(); }
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;

private:
    // Defined with the attendance board (client/social/attendance/NLobbyLoadingAttendance.cpp): draws the
    // board's milestone goods, collects their heroes' lobby models and preloads the board when today's check
    // is still to be taken; then, after the deck's models, preloads those heroes' models.
    void RegistAttendanceLoad();
    void PreloadAttendanceHeroes();

    static inline bool sm_CleanUpUnUsedResource = false;
};

ENG_OPERATIONS(NLobbyLoading)
