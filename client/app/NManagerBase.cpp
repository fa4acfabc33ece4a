/*
 * Runs a scene's GUI and the moves between scenes. On start it plays the scene's music and builds
 * the main GUI; after that, dialogs are loaded from templates, placed under a UI camera and
 * tracked in m_DialogList, whose last entry is the top one. Scene changes first write the target
 * stage to the session, then go through LoadToSceneStage, which starts an asynchronous load if
 * configured and begins the screen fade. ChangeStage turns the stage into a level path, with the
 * lobby's path depending on player and guild progress. The newest manager to wake is the shared
 * instance that static methods consult.
 */
#include "client/gui/NManagerBase.h"

#include "client/app/NAudioManager.h"
#include "client/app/NSceneStageRow.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/gui/NTemplateMissing.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCaptionEffectPath = "Prefabs/UI/Etc/Eff_gui_caption";

eng::SceneObject* FindObject(std::string_view name) {
    return eng::World::Get().Find(name);
}

}  // namespace

// Takes over as the shared instance even if an earlier manager is still alive, which is why
// OnDestroy checks before it resets the reference.
void NManagerBase::Awake() {
    sm_BaseInstance = eng::Ref<NManagerBase>(this);
    m_DialogList.clear();
    eng::GuiCamera::SetGenericEventHandler(&Owner());
}

void NManagerBase::Start() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        eng::Log::Error("NManagerBase::NSession is null.");
    } else if (session->SessionAction() == NSessionAction::SessionAction_ByGui) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    SetMainMusic();
    SetMainGui();
    if (m_TopMenu != NTopMenu::TopMenu_None) {
        SetTopMenuGui(m_TopMenu);
    }
}

void NManagerBase::Update() {
    // Popups are pushed on the first update, once Start has built the main GUI. The flag is set
    // even when there is no popup manager, so this is tried once per manager.
    if (!m_InitPopup) {
        m_InitPopup = true;
        if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
            popups->PushPopup();
        }
    }
    if (m_GlobalClickWaitTime > 0.0f) {
        // Counts down in unscaled time, so a paused game doesn't freeze the wait, and stops at
        // exactly 0.
        m_GlobalClickWaitTime = std::max(0.0f, m_GlobalClickWaitTime - eng::Time::UnscaledDeltaTime());
    }
}

void NManagerBase::OnDestroy() {
    m_LoadTagList.clear();
    m_LoadPathList.clear();
    // Another scene's manager may already have taken over.
    if (sm_BaseInstance.Get() == this) {
        sm_BaseInstance.Reset();
    }
}

// Looks the camera up by name and caches it. The search is repeated when the cached reference is
// empty, and a failed search logs an error and returns null.
eng::SceneObject* NManagerBase::UI_Cam() {
    if (!m_UiCam) {
        m_UiCam = eng::Ref<eng::SceneObject>(FindObject("UI Camera"));
        if (!m_UiCam) {
            eng::Log::Error("not exist UI Camera.");
        }
    }
    return m_UiCam.Get();
}

// Just the first entry of each list is played. An empty list or an empty first entry leaves that
// channel as it is.
void NManagerBase::SetMainMusic() {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (!audio) {
        return;
    }
    if (!m_BgmList.empty() && m_BgmList.front()) {
        audio->PlayMusic(m_BgmList.front());
    }
    if (!m_AmbList.empty() && m_AmbList.front()) {
        audio->PlayAmb(m_AmbList.front(), NAudioManager::kAmbienceChannel, 1.0f, 1.0f);
    }
}

// Replaces the main GUI: the old one is destroyed first, then a prefab takes precedence over a
// path. If neither is set or loading fails, m_MainGui stays empty.
void NManagerBase::SetMainGui() {
    if (eng::SceneObject* old = m_MainGui.Get()) {
        eng::World::Destroy(old);
    }
    m_MainGui.Reset();
    if (m_MainGuiPrefab) {
        m_MainGui = eng::Ref<eng::SceneObject>(SetMainGui(m_MainGuiPrefab));
    } else if (!m_MainGuiPath.empty()) {
        m_MainGui = eng::Ref<eng::SceneObject>(SetMainGui(std::string_view(m_MainGuiPath)));
    }
}

eng::SceneObject* NManagerBase::SetMainGui(std::string_view mainGuiPath) {
    eng::SceneObject* camera = UI_Cam();
    auto loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(mainGuiPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        eng::Log::Error("Gui res cant find " + std::string(mainGuiPath));
        // A missing template is both logged and passed to NTemplateMissing, as in LoadGui, and the
        // caller gets null.
        NTemplateMissing::Tell(mainGuiPath);
        return nullptr;
    }
    return NGuiBase::AddChild(camera, *loaded, false);
}

eng::SceneObject* NManagerBase::SetMainGui(const std::optional<NObjectTemplate>& mainGuiPrefab) {
    if (!mainGuiPrefab) {
        return nullptr;
    }
    return NGuiBase::AddChild(UI_Cam(), *mainGuiPrefab, false);
}

void NManagerBase::SetTopMenuGui(NTopMenu topMenu) {
    sm_OnTopMenuGuiSet.Run(topMenu);
}

// The other PushDialog overloads end here. An object without an NGuiBase is still created and
// returned, but it isn't tracked: it gets no caption effect, sm_OnDialogPushed isn't run for it,
// and PopDialog can't close it.
eng::SceneObject* NManagerBase::PushDialog(eng::SceneObject* parents,
                                           const std::optional<NObjectTemplate>& resObj) {
    if (!resObj) {
        return nullptr;
    }
    // A pushed dialog keeps its template's depth (equal depths go by creation): lifted above every panel, an
    // offer left open would stand over the result screens made after it.
    eng::SceneObject* created = NGuiBase::AddChild(parents, *resObj, false);
    if (!created) {
        return nullptr;
    }
    NGuiBase* gui = created->GetComponent<NGuiBase>();
    if (!gui) {
        return created;
    }
    if (!gui->m_DisableEff) {
        AddCaptionEffect(*gui);
    }
    m_DialogList.emplace_back(gui);
    if (sm_OnDialogPushed) {
        sm_OnDialogPushed(*resObj);
    }
    return created;
}

// Decorates a dialog's caption. It is optional: a missing effect template, m_ClosePos or widget
// just means no effect, with no error logged.
void NManagerBase::AddCaptionEffect(NGuiBase& gui) {
    std::optional<NObjectTemplate> caption = NObjectTemplate::Find(kCaptionEffectPath);
    eng::GuiTweenPosition* closePos = gui.m_ClosePos.Get();
    if (!caption || !closePos) {
        return;
    }
    eng::GuiWidget* widget = closePos->Owner().GetComponent<eng::GuiSprite>();
    if (!widget) {
        widget = closePos->Owner().GetComponent<eng::GuiWidget>();
    }
    if (!widget) {
        return;
    }
    if (eng::SceneObject* effect = caption->Instantiate(&widget->Owner())) {
        // Places the effect 25 units below half the widget's height: a height of 100 gives y = 25.
        effect->SetLocalPosition({0.0f, static_cast<float>(widget->Height()) * 0.5f - 25.0f, 0.0f});
    }
}

eng::SceneObject* NManagerBase::PushDialog(const std::optional<NObjectTemplate>& resObj) {
    if (!resObj) {
        return nullptr;
    }
    // Templates on the GuiPopup layer go under the popup camera. If that camera is missing, the
    // error is logged and the dialog still opens under the normal UI camera.
    if (resObj->layer == "GuiPopup") {
        if (eng::SceneObject* popupCamera = FindObject("UI Camera Popup")) {
            return PushDialog(popupCamera, resObj);
        }
        eng::Log::Error("not exist UI Camera Popup.");
    }
    return PushDialog(UI_Cam(), resObj);
}

eng::SceneObject* NManagerBase::PushDialog(std::string_view resPath, eng::SceneObject* parents,
                                           GameLoad::CachingType cachingType) {
    // An empty path means no dialog and returns quietly, whereas a path that can't be loaded is
    // reported by LoadGui.
    if (resPath.empty()) {
        return nullptr;
    }
    std::optional<NObjectTemplate> loaded = LoadGui(resPath, cachingType);
    return loaded ? PushDialog(parents, loaded) : nullptr;
}

eng::SceneObject* NManagerBase::PushDialog(std::string_view resPath, GameLoad::CachingType cachingType) {
    if (resPath.empty()) {
        return nullptr;
    }
    std::optional<NObjectTemplate> loaded = LoadGui(resPath, cachingType);
    return loaded ? PushDialog(loaded) : nullptr;
}

// Creates GUI that is not a dialog: it never enters m_DialogList, so PopDialog and ExistDialogGui
// don't see it. Without a parent given, it goes under the cached UI camera.
eng::SceneObject* NManagerBase::CreateGui(const std::optional<NObjectTemplate>& resPrefab,
                                          eng::SceneObject* parents, GameLoad::CachingType /*cachingType*/) {
    if (!resPrefab) {
        return nullptr;
    }
    return NGuiBase::AddChild(parents ? parents : m_UiCam.Get(), *resPrefab, false);
}

eng::SceneObject* NManagerBase::CreateGui(std::string_view resPath, eng::SceneObject* parents,
                                          GameLoad::CachingType cachingType) {
    std::optional<NObjectTemplate> loaded = LoadGui(resPath, cachingType);
    return loaded ? CreateGui(loaded, parents, cachingType) : nullptr;
}

// Shared loading step for dialogs and other GUI. Failure is reported here, so callers only need to
// pass on the null result.
std::optional<NObjectTemplate> NManagerBase::LoadGui(std::string_view resPath,
                                                     GameLoad::CachingType cachingType) {
    auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(resPath, true, cachingType);
    if (!loaded) {
        eng::Log::Error("PushDialog::Gui res cant find " + std::string(resPath));
        NTemplateMissing::Tell(resPath);
        return std::nullopt;
    }
    return *loaded;
}

// Closes the top dialog and returns true if there was a live one to close. The entry is not
// removed here; OnDestroyGui does that when the dialog is destroyed. An entry whose dialog is
// already gone is dropped and counts as nothing closed.
bool NManagerBase::PopDialog() {
    if (m_DialogList.empty()) {
        return false;
    }
    if (NGuiBase* top = m_DialogList.back().Get()) {
        top->OnClick_Close();
        return true;
    }
    m_DialogList.pop_back();
    return false;
}

// Removes a dialog that is being destroyed. Its reference may already read as empty, in which case
// comparing pointers can't find it, so one emptied entry is erased first and then a match for
// guiBase. Objects that were never tracked match nothing.
void NManagerBase::OnDestroyGui(NGuiBase* guiBase) {
    auto destroyed =
        std::find_if(m_DialogList.begin(), m_DialogList.end(), [](const auto& gui) { return !gui; });
    if (destroyed != m_DialogList.end()) {
        m_DialogList.erase(destroyed);
    }
    auto found = std::find_if(m_DialogList.begin(), m_DialogList.end(),
                              [guiBase](const auto& gui) { return gui.Get() == guiBase; });
    if (found != m_DialogList.end()) {
        m_DialogList.erase(found);
    }
}

bool NManagerBase::ExistDialogGui() const {
    return !m_DialogList.empty();
}

// Starts the move to the session's target stage, which callers must have set beforehand. An
// asynchronous load is requested before the fade begins; otherwise this method just starts the
// fade. Without a UI camera the fade is skipped.
void NManagerBase::LoadToSceneStage() {
    // Must be set before ChangeStage, which reads it back through CurrentLoadIsAsync.
    m_AsyncLoad = NConstantsCS::USE_ASYNC_SCENE_LOAD;
    if (m_AsyncLoad) {
        if (NSession* session = NSession::sm_Session()) {
            ChangeStage(session->ToSceneStage());
        }
    }
    if (!m_UiCam) {
        m_UiCam = eng::Ref<eng::SceneObject>(FindObject("UI Camera"));
        if (!m_UiCam) {
            eng::Log::Error("LoadScene::not exist UI Camera.");
            return;
        }
    }
    NScreenFadeGui::StartScreenFadeGuiOut("");
}

// Static, so it asks the shared instance; with no manager alive, loads are synchronous.
bool NManagerBase::CurrentLoadIsAsync() {
    NManagerBase* manager = sm_BaseInstance.Get();
    return manager && manager->m_AsyncLoad;
}

// Looks up the stage's row and acts on it. A row with action None returns at once and leaves
// m_LastSceneName unchanged.
void NManagerBase::ChangeStage(NSceneStage sceneStage) {
    const NSceneStageRow& row = NSceneStageRow::Of(sceneStage);
    if (row.action == NSceneStageAction::None) {
        return;
    }
    bool async = CurrentLoadIsAsync();
    std::string requested;
    switch (row.action) {
        case NSceneStageAction::Scene:
            requested = std::string(row.path);
            // A row marked synchronous overrides the asynchronous setting; other rows follow it.
            AssetLoader::LoadLevel(requested, false, row.synchronous ? false : async);
            break;
        // An unknown stage is logged and then sent to the lobby, so the player still ends up in a
        // usable scene.
        case NSceneStageAction::NotExist:
            eng::Log::Error("NManagerBase::ChangeStage::NotExitSceneStage");
            [[fallthrough]];
        case NSceneStageAction::Lobby:
            requested = LobbyPathOf(sceneStage);
            EnterLobby(sceneStage);
            break;
        // Only logs the path. Since requested stays empty, m_LastSceneName is cleared below, and
        // the next lobby entry does a full load.
        case NSceneStageAction::EnterByLoading:
            eng::Log::Info(std::string(row.path));
            break;
        case NSceneStageAction::None:
            break;
    }
    if (NSession* session = NSession::sm_Session()) {
        // Written after the switch because EnterLobby compares the new path with the previous
        // name. Set earlier, the two would always match.
        session->m_LastSceneName = requested;
    }
}

void NManagerBase::ChangeStage(NSceneStage beforeStage, NSceneStage afterStage) {
    // The dialogs go with the screen; their destroy steps find nothing left to remove.
    m_DialogList.clear();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(beforeStage);
        session->SetToSceneStage(afterStage);
    }
    LoadToSceneStage();
}

// Moves to another stage unless it is already the current one. Leaving a battle takes a detour:
// going from Game to Hero stores Hero as the sub stage and makes LobbyLoading the actual target.
void NManagerBase::ChangeSceneNotify(NSceneStage target) {
    NSession* session = NSession::sm_Session();
    if (!session || target == session->CurrentStage()) {
        return;
    }
    session->SetToSceneStage(target);
    NSceneStage current = session->CurrentStage();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // A cut scene takes the detour too, provided a stage instance exists and its try-game state is
    // None. Without an instance the target is loaded directly.
    bool cutSceneOutsideBattle =
        current == NSceneStage::SceneStage_CutScene && stage &&
        stage->TryGameData().m_TryGameState == NTryGameData::NTryGameState::TryGameState_None;
    if (current == NSceneStage::SceneStage_Game || current == NSceneStage::SceneStage_GameView ||
        cutSceneOutsideBattle) {
        // The way out of a battle always passes the lobby loading scene.
        session->SetToSubSceneStage(target);
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
    }
    LoadToSceneStage();
}

// Picks the lobby variant. Clearing chapter 3 on Easy gives 3, otherwise 1. For SceneStage_Lobby,
// membership of a guild overrides this by guild level: 7 gives 2, 8 to 17 give 4, and 18 upwards
// gives 5.
std::string NManagerBase::LobbyPathOf(NSceneStage sceneStage) {
    int variant = 1;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        variant = user->IsClearChapter(3, NLevelOfDifficulty::Easy, NAdvStageDepth::World1) ? 3 : 1;
    }
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (sceneStage == NSceneStage::SceneStage_Lobby && NSession::sm_Session() && guild &&
        guild->ExistGuild()) {
        int level = guild->GuildLevel();
        variant = level < 8 ? 2 : (level < 18 ? 4 : 5);
    }
    return "bundle/scene/inlobby/sceneLobbyLv" + std::to_string(variant);
}

// Skips the load when the same lobby scene was the last one requested and the query confirms it is
// showing; listeners are told of the re-entry instead. If progress has changed the variant, say
// guild level 7 to 8, the paths differ and the new lobby is loaded.
void NManagerBase::EnterLobby(NSceneStage sceneStage) {
    std::string path = LobbyPathOf(sceneStage);
    NSession* session = NSession::sm_Session();
    if (session && session->m_LastSceneName == path && sm_LobbyShownQuery && sm_LobbyShownQuery()) {
        sm_OnLobbyReentered.Run();
        return;
    }
    AssetLoader::LoadLevel(path, false, CurrentLoadIsAsync());
}

void NManagerBase::SetCurrentStage(NSceneStage curStage) {
    if (NSession* session = NSession::sm_Session()) {
        // The old current stage must be saved before it is overwritten. Going from Lobby to Hero
        // leaves Lobby as the to-stage and Hero as current, and Hero is pushed on the session's
        // stage record.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(curStage);
        session->PushSceneStage(curStage);
    }
}

bool NManagerBase::IsScreenFadePresent() {
    return static_cast<bool>(NScreenFadeGui::sm_Instance);
}

// Goes straight to the hero stage, without the same-stage check or the battle detour of
// ChangeSceneNotify.
void NManagerBase::ChangeToHero() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    }
    LoadToSceneStage();
}

// Shows the click effect at the last event position, if one is configured.
void NManagerBase::OnClick() {
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants || !constants->m_GlobalClickEffect) {
        return;
    }
    // Searches directly instead of through UI_Cam, so a click in a scene without a UI camera logs
    // no error.
    eng::SceneObject* camera = m_UiCam ? m_UiCam.Get() : FindObject("UI Camera");
    if (!camera) {
        return;
    }
    eng::SceneObject* effect = NGuiBase::AddChild(camera, *constants->m_GlobalClickEffect, false);
    if (!effect) {
        return;
    }
    eng::Vector2 position = eng::GuiCamera::LastEventPosition();
    auto width = static_cast<float>(eng::Screen::Width());
    auto height = static_cast<float>(eng::Screen::Height());
    eng::Vector3 local;
    if (eng::Camera* uiCamera = camera->GetComponent<eng::Camera>()) {
        // Pixels become a 0 to 1 viewport position, so x = 320 on a 1280 wide screen gives 0.25.
        // Clamping keeps the effect on screen for positions outside it.
        eng::Vector3 viewport(std::clamp(position.x / width, 0.0f, 1.0f),
                              std::clamp(position.y / height, 0.0f, 1.0f), 0.0f);
        effect->SetPosition(uiCamera->ViewportToWorldPoint(viewport));
        // Read back after the world position is set, so that x and y can be rounded to whole units
        // in the parent's space.
        local = effect->LocalPosition();
        local.x = std::nearbyint(local.x);  // the default rounding mode rounds halves to even
        local.y = std::nearbyint(local.y);
    } else {
        // Without a camera component, the position is taken relative to the screen centre: on 1280
        // by 720, a click at (640, 360) gives (0, 0).
        local = eng::Vector3(position.x - width * 0.5f, position.y - height * 0.5f, 0.0f);
    }
    effect->SetLocalPosition(local);
    effect->SetLocalRotation(eng::Quaternion());
    effect->SetLocalScale(eng::Vector3(1.0f));
}
