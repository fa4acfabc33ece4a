#pragma once

#include "client/base/NSceneStage.h"
#include "client/gui/NTemplateMissing.h"
#include "client/resources/GameLoad.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
}
class NGuiBase;
struct NCardData;

// The base of every scene's screen manager: the current manager through which everything reaches the
// screen that shows, its dialog stack, main GUI and top menu, the click debounce and effect, and the scene
// changes by stage behind the screen fade.
class NManagerBase : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NManagerBase, eng::Component)
public:
    ENG_ENUM_IN_CLASS(
        NTopMenu, std::int32_t, (TopMenu_None)(TopMenu_AS_G_R_D)(TopMenu_AS_G_R_D_H__OC)(TopMenu_AS_G_R_D_H)(TopMenu_AS_G_R_H)(TopMenu_CS_G_R_D_H)(TopMenu_TS_G_R_D_H)(TopMenu_SS_G_R_D_H)(TopMenu_IS_G_R_D_H)(TopMenu_Daily_G_R_D_H)(TopMenu_GF_G_R_D__C)(TopMenu_G_R_D_H)(TopMenu_AS_G_R_D_DS)(TopMenu_G_R_D_H_DS)(TopMenu_Trial_G_R_D_H)(TopMenu_GuildGold_GF_G_R__C)(TopMenu_AS_R_D_H_DS)(TopMenu_Pvp_G_R_D_T)(TopMenu_AS_R_D_T_DS)(TopMenu_AS_R_H_T_DS)(TopMenu_G_R_D_Seal)(TopMenu_GuildGold_Seal_G_R__C)(TopMenu_R_RS1_RS2_RS3_C))

    // The manager that woke last: the screen that is showing.
    static inline eng::Ref<NManagerBase> sm_BaseInstance;
    // Hears every dialog pushed on a stack, with its template (the run transcript, developer tools).
    static inline std::function<void(const NObjectTemplate&)> sm_OnDialogPushed;
    // A screen template that cannot load, by its path: the player is told by a box, the run's watchers by
    // this (a scripted run fails on it).
    static inline eng::Hooks<const std::string&>& sm_OnTemplateMissing = NTemplateMissing::sm_OnMissing;
    // A screen asks for its top menu in this layout.
    static inline eng::Hooks<NTopMenu> sm_OnTopMenuGuiSet;
    // Whether the lobby screen is up, so that entering the lobby scene it already shows starts it again in
    // place; no lobby when unset.
    static inline std::function<bool()> sm_LobbyShownQuery;
    // The lobby scene that is showing is entered again: its screen starts over.
    static inline eng::Hooks<> sm_OnLobbyReentered;
    // Replies and notices that the screens of the feature rooms redraw from (the base's members run them).
    static inline eng::Hooks<> sm_OnItemListAll;
    static inline eng::Hooks<> sm_OnPvpDeckIn;
    static inline eng::Hooks<> sm_OnItemEquipAsked;
    // Whether hero models are loaded in their battle form; no battle when unset.
    static inline std::function<bool()> sm_IsGameModelQuery;

    eng::Ref<eng::SceneObject> m_UiCam;
    std::vector<std::shared_ptr<eng::AudioClip>> m_BgmList;
    std::vector<std::shared_ptr<eng::AudioClip>> m_AmbList;
    std::string m_MainGuiPath;
    std::optional<NObjectTemplate> m_MainGuiPrefab;
    std::optional<NObjectTemplate> m_SessionPrefab;
    std::string m_SessionPath;
    eng::Color m_SceneRimColor{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Color m_PlayerRimColor{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Ref<eng::SceneObject> m_MainGui;
    eng::Ref<eng::SceneObject> m_TopMenuGui;
    bool m_IsChatNoticeView = true;
    // The dialog stack; the last element is the top.
    std::vector<eng::Ref<NGuiBase>> m_DialogList;
    bool m_AsyncLoad = false;
    NTopMenu m_TopMenu = NTopMenu::TopMenu_None;
    float m_GlobalClickWaitTime = 0.0f;
    bool m_ScenePresentation = false;
    bool m_InitPopup = false;

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The GUI camera object, looked up by the name "UI Camera" when missing.
    eng::SceneObject* UI_Cam();
    virtual bool IsChatNoticeView() const { return m_IsChatNoticeView; }
    virtual void SetIsChatNoticeView(bool view) { m_IsChatNoticeView = view; }
    bool AsyncLoad() const { return m_AsyncLoad; }
    void SetAsyncLoad(bool async) { m_AsyncLoad = async; }
    float GlobalClickWaitTime() const { return m_GlobalClickWaitTime; }
    void SetGlobalClickWaitTime(float seconds) { m_GlobalClickWaitTime = seconds; }
    bool IsScenePresentation() const { return m_ScenePresentation; }
    void SetIsScenePresentation(bool presentation) { m_ScenePresentation = presentation; }

    // Main GUI, top menu, music.
    virtual void SetMainMusic();
    virtual void SetMainGui();
    virtual eng::SceneObject* SetMainGui(std::string_view mainGuiPath);
    virtual eng::SceneObject* SetMainGui(const std::optional<NObjectTemplate>& mainGuiPrefab);
    virtual void SetTopMenuGui(NTopMenu topMenu);

    // The dialog stack.
    virtual eng::SceneObject* PushDialog(eng::SceneObject* parents,
                                         const std::optional<NObjectTemplate>& resObj);
    virtual eng::SceneObject* PushDialog(const std::optional<NObjectTemplate>& resObj);
    virtual eng::SceneObject* PushDialog(std::string_view resPath, eng::SceneObject* parents,
                                         GameLoad::CachingType cachingType);
    virtual eng::SceneObject* PushDialog(std::string_view resPath, GameLoad::CachingType cachingType);
    virtual eng::SceneObject* CreateGui(const std::optional<NObjectTemplate>& resPrefab,
                                        eng::SceneObject* parents, GameLoad::CachingType cachingType);
    virtual eng::SceneObject* CreateGui(std::string_view resPath, eng::SceneObject* parents,
                                        GameLoad::CachingType cachingType);
    virtual bool PopDialog();
    virtual void OnDestroyGui(NGuiBase* guiBase);
    bool ExistDialogGui() const;

    // Scene changes by stage.
    void LoadToSceneStage();
    static void ChangeStage(NSceneStage sceneStage);
    void ChangeStage(NSceneStage beforeStage, NSceneStage afterStage);
    void ChangeSceneNotify(NSceneStage target);
    static void EnterLobby(NSceneStage sceneStage);
    virtual void SetCurrentStage(NSceneStage curStage);
    static bool IsScreenFadePresent();
    virtual void ChangeToHero();

    // Every GUI click reaches the manager as the generic event handler.
    void OnClick() override;

    // The application's quit question (NApplication::AppQuit), for a screen's quit button.
    void QuitApp();
    // Loads the template (cached for this loading step) and makes a copy of it where its template puts it;
    // logs when the path has no template. Ends one frame later.
    eng::Task SpawnObjectCo(std::string spawnPath);

    // Notifications from replies, the camera and the model loading (NManagerBaseHooks.cpp). The base runs
    // their hook lists, by which the feature rooms refresh the panels that exist; screens override the
    // virtual ones.
    virtual void OnProcess_ItemListAll();
    void OnProcess_PvpDeckIn();
    void OnNotifyItemEquip();
    void OnProcess_TroopsFormationChange() {}
    void OnProcess_CardTranscend() {}
    virtual void OnNotify_CameraZoom() {}
    virtual void OnNotify_SimpleTap(eng::SceneObject* /*pickedObject*/) {}
    virtual void OnProcess_CastleTroopList() {}

    // Hero models: loads the hero's (or its costume's) model for the screen's model view, then calls
    // OnEndInstanceAssetLoad, at once when the loader already holds it.
    virtual void StartInstanceAssetModelLoading(const NCardData& cardData, int costumeIdx, bool isSuccessor);
    virtual void OnEndInstanceAssetLoad() {}
    // Runs on the loader's component: loads each path in order, then ends the loading step.
    virtual eng::Task StartInstanceAssetLoading(std::vector<std::string> tagList,
                                                std::vector<std::string> loadPathList);
    // Model paths requested so far and their file names without extension, each listed once.
    std::vector<std::string> m_LoadPathList;
    std::vector<std::string> m_LoadTagList;

    // The scene path a change to that stage loads: the lobby by progress, a guild member's by guild level.
    static std::string LobbyPathOf(NSceneStage sceneStage);

private:
    static bool CurrentLoadIsAsync();
    static std::optional<NObjectTemplate> LoadGui(std::string_view resPath,
                                                  GameLoad::CachingType cachingType);
    void AddCaptionEffect(NGuiBase& gui);
};

ENG_OPERATIONS(NManagerBase, ENG_OP(LoadToSceneStage), ENG_OP(ChangeToHero), ENG_OP(QuitApp),
               ENG_OP(OnNotifyItemEquip))
