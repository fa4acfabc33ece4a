/*
 * Plays a cut-scene row step by step. PlayCutScene clears the old scene, starts the base clip and
 * enters a step through SetCutStep; Update then runs the step's clock, which decides which clips
 * start, which text is current and when the next step is due. An end, by running past the last
 * step or by EndCutScene, goes through OnNotify_CutSceneEnd, which cleans up and leads on by
 * session stage, and then ForgetEnded. The current step and text are plain pointers into the row,
 * so the row has to stay alive as long as they are read.
 */
#include "client/tutorial/NCutSceneDirector.h"

#include "client/app/NAudioManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneManager.h"
#include "client/tutorial/cutscene/NCutGuiStepGui.h"
#include "client/tutorial/cutscene/NCutSceneTalkGui.h"
#include "client/tutorial/cutscene/NCutSceneText.h"
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>

namespace {

// Whether a path has not been told of yet; it counts as told from now on.
bool FirstTelling(std::vector<std::string>& told, std::string_view path) {
    if (std::find(told.begin(), told.end(), path) != told.end()) {
        return false;
    }
    told.emplace_back(path);
    return true;
}

// Clip paths come from the cut-scene table: they must stay keys inside the bundles. A pending sync asks
// again every frame, so a refused or missing clip is told once per cut-scene.
eng::SceneObject* InstantiateClip(std::string_view path, std::vector<std::string>& told) {
    // An empty path means no clip is wanted, so it is not logged.
    if (path.empty()) {
        return nullptr;
    }
    if (!NBundlePath::IsSafe(path)) {
        if (FirstTelling(told, path)) {
            eng::Log::Error("NCutSceneDirector - refused path " + std::string(path));
        }
        return nullptr;
    }
    auto res = AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!res) {
        if (FirstTelling(told, path)) {
            eng::Log::Warning("NCutSceneDirector - no clip " + std::string(path));
        }
        return nullptr;
    }
    return res->Instantiate(nullptr);
}

// A path of the string table, checked like a clip path: an id without an entry, or an entry that is not a key
// inside the bundles, gives nothing and one log line.
std::string TablePath(int id, std::string_view what) {
    // Zero or less means the step names no path and stays silent; only an id that should have an
    // entry is logged.
    if (id <= 0) {
        return {};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::string path = data ? data->FindStringDataMap(id) : std::string();
    if (path.empty()) {
        eng::Log::Warning("NCutSceneDirector - no " + std::string(what) + " path for id " +
                          std::to_string(id));
        return {};
    }
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Error("NCutSceneDirector - refused path " + path);
        return {};
    }
    return path;
}

// A controller comes as a template whose animator carries it.
std::shared_ptr<const eng::AnimatorController> LoadController(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto res = AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* holder = res ? res->Instantiate(nullptr) : nullptr;
    if (!holder) {
        eng::Log::Warning("NCutSceneDirector - no controller " + path);
        return nullptr;
    }
    const eng::Animator* animator = holder->GetComponent<eng::Animator>();
    // The shared pointer is taken before the holder is destroyed and keeps the controller alive
    // after it. The holder itself serves only to carry it here.
    std::shared_ptr<const eng::AnimatorController> controller = animator ? animator->Controller() : nullptr;
    eng::World::DestroyImmediate(holder);
    return controller;
}

// Takes the clip's whole object away, not just the component. Null is ignored, so callers can pass
// what a reference gives even when its clip is already gone.
void DestroyClip(eng::CutScene* clip) {
    if (clip) {
        clip->Stop();
        eng::World::Destroy(&clip->Owner());
    }
}

// The base clip's figures wear the scene's player rim colour, each material keeping its own alpha.
void ApplyPlayerRimColor(eng::SceneObject& root) {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    for (eng::Renderer* renderer : root.GetComponentsInChildren<eng::Renderer>(true)) {
        std::shared_ptr<eng::Material> material = renderer->GetMaterial();
        if (material && material->HasProperty("_RimColor")) {
            // Materials without the property are left alone. A scene colour with alpha 1 on a
            // material whose rim alpha is 0.3 gives the scene's red, green and blue with alpha
            // 0.3.
            eng::Color color = manager->m_PlayerRimColor;
            color.a = material->GetColor("_RimColor").a;
            material->SetColor("_RimColor", color);
        }
    }
}

}  // namespace

void NCutSceneDirector::Awake() {
    sm_Instance = eng::Ref<NCutSceneDirector>(this);
}

void NCutSceneDirector::Start() {
    // An id of zero or less means no cut-scene plays by itself; one can still be started through
    // PlayCutScene.
    if (m_StartupCutSceneId <= 0) {
        return;
    }
    if (NDataManager::sm_Instance && NDataManager::sm_LoadedComplete) {
        PlayCutScene(m_StartupCutSceneId, 0);
        return;
    }
    StartTask(StartupCo(), "StartupCo");
}

// Waits frame by frame for the data manager, then runs the table load itself unless it is
// complete. PlayCutScene looks the row up in those tables, so starting earlier could find nothing.
eng::Task NCutSceneDirector::StartupCo() {
    while (!NDataManager::sm_Instance) {
        co_await eng::NextFrame();
    }
    if (!NDataManager::sm_LoadedComplete) {
        co_await NDataManager::sm_Instance->LoadDataCo();
    }
    PlayCutScene(m_StartupCutSceneId, 0);
}

void NCutSceneDirector::OnDestroy() {
    ClearCutSyncList();
    ClearCutScene();
    DestroyVoice();
    // A director created since may hold the static; it is cleared only while it still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// ---- Playing ----

void NCutSceneDirector::PlayCutScene(int cutSceneId, int cutStep) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCutSceneData> row = data ? data->FindCutSceneData(cutSceneId) : nullptr;
    // An id without a row changes nothing: a cut-scene that is already playing goes on.
    if (row) {
        PlayCutScene(std::move(row), cutStep);
    }
}

void NCutSceneDirector::PlayCutScene(std::shared_ptr<const NCutSceneData> cutSceneData, int cutStep) {
    if (!cutSceneData) {
        return;
    }
    // A battle may run accelerated; the cut-scene plays at normal speed, and ResumeBattle sets the
    // battle's speed again.
    NSession::SetTimeScale(1.0f);
    // The row that plays now stays alive until the new one's first step is set: that step still reads the
    // current step, which belongs to it, and a row only the director held would be freed by the clear.
    const std::shared_ptr<const NCutSceneData> previous = m_CutSceneData;
    ClearCutScene();
    // Log lines are held back per cut-scene, so a bad path is told again when the next one plays.
    m_ToldPaths.clear();
    m_CutSceneData = std::move(cutSceneData);
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        gui->ClearGameGui();
        gui->ShowGameGuiGroup(false);
        gui->ShowDeckInfo(false);
        gui->ShowTactical(false);
        // The skill is cancelled only when the toggle was on, together with switching it off.
        if (gui->m_TgTactical && gui->m_TgTactical->Value()) {
            gui->m_TgTactical->Set(false);
            if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
                battle->CancelSkill();
            }
        }
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeckGauge(false);
    }
    // The root screen comes before the first step, because that step may already show a text line
    // on it.
    CreateRootGui();
    if (eng::SceneObject* base = InstantiateClip(m_CutSceneData->m_BaseSyncPath, m_ToldPaths)) {
        ApplyPlayerRimColor(*base);
        if (eng::CutScene* clip = base->GetComponent<eng::CutScene>()) {
            // Set before SetCutStep: the step's syncs search this clip's hierarchy for their
            // figures by name.
            m_BaseSync = eng::Ref<eng::CutScene>(clip);
            clip->Play();
        }
    }
    SetCutStep(cutStep);
    OnNotify_CutSceneStart();
}

void NCutSceneDirector::CreateRootGui() {
    // A root screen that is already there is kept, and an empty path means none is wanted. In a
    // battle the game manager sets the screen, elsewhere the scene's base manager does.
    if (NSceneCutSceneRootGui::sm_Instance || m_CutSceneGuiPath.empty()) {
        return;
    }
    if (!NBundlePath::IsSafe(m_CutSceneGuiPath)) {
        eng::Log::Error("NCutSceneDirector - refused path " + m_CutSceneGuiPath);
        return;
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameGui(m_CutSceneGuiPath);
    } else if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetMainGui(m_CutSceneGuiPath);
    }
}

// Enters a step from its beginning: the clock goes to zero and the clips, talk windows and text of
// the last step go, then audio, screen, clips and texts of the new one start. The screen opens
// before the texts are updated, so a line that starts at 0 already finds it.
void NCutSceneDirector::SetCutStep(int cutStepIdx) {
    // Read before m_CurrentCutStep moves on; OpenStepGui compares it with the new step's screen.
    const int previousGuiPath = m_CurrentCutStep ? m_CurrentCutStep->m_CutGuiPath : 0;
    m_CutStep = cutStepIdx;
    m_CutStepProcTime = 0.0f;
    m_CutSyncInstList.clear();
    ClearCutSyncList();
    ClearCutTalkList();
    // Forgetting the current text lets a step that jumps back to itself show the same line again,
    // since OnNotify_CutSceneText ignores a pointer it already holds.
    OnNotify_CutSceneText(nullptr);
    // This copy keeps the row alive through the end: the clean-up drops m_CutSceneData while
    // m_CurrentCutStep still points into the row, until ForgetEnded.
    const std::shared_ptr<const NCutSceneData> row = m_CutSceneData;
    // Go-to numbers come from the table: one outside the row ends the cut-scene as its last step would.
    if (!row || cutStepIdx < 0 || cutStepIdx >= static_cast<int>(row->m_CutStepList.size())) {
        // With five steps the indexes 0 to 4 play; 5, reached by going on from the last one, lands
        // here, as does a negative one.
        OnNotify_CutSceneEnd();
        ForgetEnded(row);
        return;
    }
    m_CurrentCutStep = &row->m_CutStepList[static_cast<std::size_t>(cutStepIdx)];
    StartStepAudio(*m_CurrentCutStep);
    // A working copy: entries are erased from it as they start, while the table row stays
    // unchanged.
    m_CutSyncInstList = m_CurrentCutStep->m_CutSyncList;
    OpenStepGui(previousGuiPath);
    UpdateCutSyncInstList();
    UpdateCutTexInstList();
}

void NCutSceneDirector::StartStepAudio(const NCutSceneData::NCutStep& step) {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (!audio) {
        return;
    }
    // A step without its own music leaves what plays.
    if (const std::string music = TablePath(step.m_BgmPathId, "music"); !music.empty()) {
        // The numbers 0 for music and 1 for ambience are the ones ResumeBattle stops. The
        // references kept here tell it whether a step started either.
        m_Bgm = eng::Ref<eng::AudioSource>(audio->PlayMusic(music, 0, 1.0f, 1.0f));
    }
    if (const std::string ambience = TablePath(step.m_AmbiencePathId, "ambience"); !ambience.empty()) {
        m_Ambience = eng::Ref<eng::AudioSource>(audio->PlayAmb(ambience, 1, 1.0f, 1.0f));
    }
}

void NCutSceneDirector::OpenStepGui(int previousGuiPath) {
    const int guiPath = m_CurrentCutStep->m_CutGuiPath;
    // A step with the same screen keeps it, text and all but what it shows next.
    if (guiPath <= 0 || guiPath != previousGuiPath) {
        // Going from screen 12 to 12 keeps it, from 12 to 15 closes it and opens the other, and
        // from 12 to 0 only closes it.
        ClearCutGuiStepGui();
    }
    // This also opens the screen again when the step names the same one but its object has gone in
    // the meantime.
    if (!m_CutGuiStepGui && guiPath > 0) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        const std::string path = TablePath(guiPath, "step screen");
        eng::SceneObject* gui =
            manager && !path.empty()
                ? manager->CreateGui(path, nullptr, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
        if (gui) {
            m_CutGuiStepGui = eng::Ref<NCutGuiStepGui>(gui->GetComponent<NCutGuiStepGui>());
        }
    }
    if (NCutGuiStepGui* gui = m_CutGuiStepGui.Get()) {
        // A kept screen is blanked here; the text update that follows in SetCutStep fills in a
        // line that is due.
        gui->SetText("", "", false);
    }
}

void NCutSceneDirector::ClearCutGuiStepGui() {
    if (NCutGuiStepGui* gui = m_CutGuiStepGui.Get()) {
        gui->OnClick_Close();
    }
    // Dropped at once, so OpenStepGui takes the screen as gone without depending on when the close
    // handler removes its object.
    m_CutGuiStepGui.Reset();
}

void NCutSceneDirector::ClearCutTalkList() {
    for (const eng::Ref<NCutSceneTalkGui>& talk : m_CutTalkList) {
        if (talk) {
            // Hidden first, so the window is off the screen whenever the destruction itself takes
            // effect.
            talk->Owner().SetActive(false);
            eng::World::Destroy(&talk->Owner());
        }
    }
    m_CutTalkList.clear();
}

void NCutSceneDirector::ClearCutTextList() {
    OnNotify_CutSceneText(nullptr);
}

void NCutSceneDirector::Update() {
    if (!m_CutSceneData) {
        return;
    }
    if (m_CurrentCutStep && !m_CurrentCutStep->m_WaitStep &&
        m_CutStepProcTime >= m_CurrentCutStep->m_Duration) {
        // The clock is checked before time is added. With a duration of 2.0 and frames of 0.5, the
        // step is updated at 0, 0.5, 1.0 and 1.5 and left in the next frame. Time beyond the
        // duration is not carried over, since SetCutStep starts again at 0.
        GoToFollowingStep();
        // The following step may have ended the cut-scene, and then nothing is left to update.
        if (!m_CutSceneData) {
            return;
        }
    }
    UpdateCutSyncInstList();
    UpdateCutTexInstList();
    m_CutStepProcTime += eng::Time::DeltaTime();
    if (m_CurrentCutStep) {
        // A waiting step stays until the player acts; the last step stops at its end.
        const bool lastStep = m_CutStep == static_cast<int>(m_CutSceneData->m_CutStepList.size()) - 1;
        // Holding the clock at the duration keeps a closing text on screen while the step waits:
        // with a duration of 3, a text from 1 lasting 2 still matches at 3. A duration of zero
        // sets no cap.
        const float cap = m_CurrentCutStep->m_Duration;
        if ((m_CurrentCutStep->m_WaitStep || lastStep) && cap > 0.0f) {
            m_CutStepProcTime = std::min(m_CutStepProcTime, cap);
        }
    }
    // This clock spaces out step skips and runs on across step changes; only SkipCutStep sets it
    // back.
    m_SkipProcTime += eng::Time::DeltaTime();
}

void NCutSceneDirector::GoToFollowingStep() {
    const int gotoStep = m_CurrentCutStep ? m_CurrentCutStep->m_GotoStepId : 0;
    // Go-to numbers in the table count from 1 and zero means none: a go-to of 4 enters index 3,
    // while 0 at index 2 also enters index 3, as the next one.
    SetCutStep(gotoStep >= 1 ? gotoStep - 1 : m_CutStep + 1);
}

// Leaves the step at once, even one that waits, and follows its go-to number. SkipCutStep differs
// here: it takes the next index.
void NCutSceneDirector::SkipCutText() {
    if (!m_CutSceneData) {
        return;
    }
    m_CutStepProcTime = 0.0f;
    GoToFollowingStep();
}

void NCutSceneDirector::SkipCutStep() {
    // A skip is refused within half a second of the last one, so a quick double press does not
    // pass two steps.
    if (m_SkipProcTime < 0.5f) {
        return;
    }
    m_SkipProcTime = 0.0f;
    if (!m_CutSceneData) {
        return;
    }
    for (const eng::Ref<eng::CutScene>& clip : m_CutSyncList) {
        if (clip) {
            // Each running clip is moved to its end before SetCutStep destroys it: one at 1.2 of
            // 3.0 advances by 1.8, one already past its end by 0.
            clip->Advance(std::max(0.0f, clip->Duration() - clip->RunningTime()));
        }
    }
    SetCutStep(m_CutStep + 1);
}

void NCutSceneDirector::SkipResist() {
    if (m_CutSceneData) {
        // Enters the last step rather than ending at once, so that step still plays. A row without
        // steps gives -1, which SetCutStep treats as the end.
        SetCutStep(static_cast<int>(m_CutSceneData->m_CutStepList.size()) - 1);
    }
}

void NCutSceneDirector::EndCutScene() {
    if (!m_CutSceneData) {
        return;
    }
    // Held for the same reason as in SetCutStep: the current step points into this row until
    // ForgetEnded.
    const std::shared_ptr<const NCutSceneData> row = m_CutSceneData;
    OnNotify_CutSceneEnd();
    ForgetEnded(row);
}

void NCutSceneDirector::ForgetEnded(const std::shared_ptr<const NCutSceneData>& ended) {
    // What the end led to may have started the next cut-scene already: that one stays.
    if (!m_CutSceneData || m_CutSceneData == ended) {
        // The step pointer goes together with the row it points into. If another row is playing by
        // now, both already belong to that one and are left as they are.
        m_CurrentCutStep = nullptr;
        m_CutSceneData = nullptr;
    }
}

// ---- Clips ----

void NCutSceneDirector::UpdateCutSyncInstList() {
    if (!m_CurrentCutStep) {
        return;
    }
    const float stepDuration = m_CurrentCutStep->m_Duration;
    for (auto it = m_CutSyncInstList.begin(); it != m_CutSyncInstList.end();) {
        // An entry that is not due stays in the list. The list need not be sorted by start time,
        // since the loop goes on to the entries behind it.
        if (it->m_StartTime > m_CutStepProcTime) {
            ++it;
            continue;
        }
        const SyncStart started = StartSync(*it);
        if (!started.done) {
            // Tried again next frame: its unit may be on the field by then.
            ++it;
            continue;
        }
        eng::CutScene* clip = started.clip;
        // Done without a clip means the entry only swapped a controller, so there is nothing to
        // track or destroy later.
        if (!clip) {
            it = m_CutSyncInstList.erase(it);
            continue;
        }
        // The clip gets the rest of the step plus 0.1, so it does not run out just before the step
        // changes: a start at 2 in a step of 5 gives 3.1. A start beyond the step gives 0.1. The
        // inner maximum keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        clip->SetDuration(std::clamp(stepDuration - it->m_StartTime, 0.0f, std::max(stepDuration, 0.0f)) +
                          0.1f);
        // From here on the clip is the director's to destroy, which ClearCutSyncList does at the
        // next step or the end.
        m_CutSyncList.emplace_back(clip);
        it = m_CutSyncInstList.erase(it);
    }
}

NPlayer* NCutSceneDirector::FindSyncPlayer(const NCutSceneData::NCutSync& sync) const {
    // A name takes precedence while a base clip plays: if no figure in it matches, the card group
    // is not tried.
    if (m_BaseSync && !sync.m_ObjName.empty()) {
        NPlayer* found = nullptr;
        m_BaseSync->Owner().ForEachInHierarchy([&](eng::SceneObject& obj) {
            // The walk visits the whole hierarchy, so the test on found keeps the first match. An
            // object of that name without an NPlayer does not stop the search.
            if (!found && obj.Name() == sync.m_ObjName) {
                found = obj.GetComponent<NPlayer>();
            }
        });
        return found;
    }
    if (sync.m_CardGroup > 0) {
        const NDeckManager* deck = NDeckManager::sm_Instance.Get();
        NPlayer* player = deck ? deck->FindPlayerByCardGroup(sync.m_CardGroup) : nullptr;
        // The player's own deck is asked first; the enemy side counts only when the deck has no
        // such card group.
        if (!player) {
            const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
            player = enemy ? enemy->FindPlayerByCardGroup(sync.m_CardGroup) : nullptr;
        }
        return player;
    }
    return nullptr;
}

// Tries to start one entry and tells three outcomes apart: not done keeps the entry for another
// try, done with a clip hands the clip over for tracking, and done without one drops the entry.
NCutSceneDirector::SyncStart NCutSceneDirector::StartSync(const NCutSceneData::NCutSync& sync) {
    if (NPlayer* player = FindSyncPlayer(sync)) {
        // The figure has no model yet, so neither its animator nor a clip at its scale can be
        // used; the entry is kept for a later frame.
        if (player->ModelObjList().empty() || !player->ModelObjList().front()) {
            return {};
        }
        NCinemaHandle* cine = player->m_CineHandle.Get();
        if (sync.m_MecanimPath > 0 && sync.m_Mecanim > 0) {
            SwapController(*player, sync);
            // The controller swap was all that could be done here, so the entry is finished
            // without a clip.
            if (sync.m_SyncPath.empty() || !cine) {
                return {nullptr, true};
            }
        }
        if (sync.m_SyncPath.empty() || !cine) {
            return {};
        }
        eng::SceneObject* obj =
            cine->PlayCine(sync.m_SyncPath, player->ModelObjList().front()->LocalScale(), 1.0f, true, false);
        eng::CutScene* clip = obj ? obj->GetComponent<eng::CutScene>() : nullptr;
        return {clip, clip != nullptr};
    }
    // Without a player the path is instantiated as a clip of its own rather than played through a
    // figure's handle.
    eng::SceneObject* obj = InstantiateClip(sync.m_SyncPath, m_ToldPaths);
    if (!obj) {
        return {};
    }
    eng::CutScene* clip = obj->GetComponent<eng::CutScene>();
    if (!clip) {
        // Nothing would keep track of an object without a clip, so it is removed before the entry
        // is kept for another try.
        eng::World::Destroy(obj);
        return {};
    }
    clip->Play();
    return {clip, true};
}

void NCutSceneDirector::SwapController(NPlayer& player, const NCutSceneData::NCutSync& sync) {
    std::shared_ptr<const eng::AnimatorController> controller =
        LoadController(TablePath(sync.m_MecanimPath, "controller"));
    if (!controller || !player.m_Ai) {
        return;
    }
    player.m_Ai->SetAnimatorController(controller);
    // The state is set after the swap, so it applies to the new controller.
    player.m_Ai->AniState_Social(sync.m_Mecanim);
    // A player is listed once however many steps swap its controller, so the recovery runs once
    // for it.
    const bool listed = std::any_of(m_RecoverPlayerList.begin(), m_RecoverPlayerList.end(),
                                    [&](const eng::Ref<NPlayer>& held) { return held.Get() == &player; });
    if (!listed) {
        m_RecoverPlayerList.emplace_back(&player);
    }
}

void NCutSceneDirector::RecoverControllers() {
    for (const eng::Ref<NPlayer>& held : m_RecoverPlayerList) {
        NPlayer* player = held.Get();
        // A figure may have been destroyed since its swap, those of the base clip for one; its
        // empty reference is passed over.
        if (player && player->m_Ai) {
            player->m_Ai->RecoverAnimatorController();
        }
    }
    m_RecoverPlayerList.clear();
}

std::size_t NCutSceneDirector::RecoverPlayerCount() const {
    // Counts only players that still exist; references to destroyed ones stay in the list until
    // RecoverControllers empties it.
    return static_cast<std::size_t>(std::count_if(m_RecoverPlayerList.begin(), m_RecoverPlayerList.end(),
                                                  [](const eng::Ref<NPlayer>& held) { return bool(held); }));
}

void NCutSceneDirector::ClearCutSyncList() {
    for (const eng::Ref<eng::CutScene>& clip : m_CutSyncList) {
        DestroyClip(clip.Get());
    }
    m_CutSyncList.clear();
}

// Leaves m_CurrentCutStep as it is, so a caller must hold the row until that pointer is replaced
// or reset.
void NCutSceneDirector::ClearCutScene() {
    m_CutSceneData = nullptr;
    m_CutSyncInstList.clear();
    DestroyClip(m_BaseSync.Get());
    m_BaseSync.Reset();
}

// ---- The end ----

void NCutSceneDirector::OnNotify_CutSceneEnd() {
    // Kept for the checks below: the clean-up forgets the row.
    const std::shared_ptr<const NCutSceneData> ended = m_CutSceneData;
    // All cleaning comes before the leading on: what follows may start the next cut-scene, and
    // cleaning later would take away that one's clips and screen.
    ClearCutSyncList();
    ClearCutTalkList();
    ClearCutTextList();
    ClearCutGuiStepGui();
    ClearCutScene();
    RecoverControllers();
    const NSession* session = NSession::Existing();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    if (stage == NSceneStage::SceneStage_CutScene) {
        // On the cut-scene stage the manager alone decides where to go next, so nothing below
        // runs.
        if (NCutSceneManager* manager = NCutSceneManager::sm_Instance.Get()) {
            manager->ExitCutScene();
        }
        return;
    }
    if (stage == NSceneStage::SceneStage_Game) {
        if (ended) {
            ResumeBattle(*ended);
        }
        return;
    }
    // Reached only outside the cut-scene and battle stages, where the director removes the root
    // screen itself.
    if (NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get()) {
        eng::World::Destroy(&root->Owner());
    }
    // The prologue over, the new player goes on to the nickname as after a skip.
    if (stage == NSceneStage::SceneStage_Regist) {
        if (NRegistManager* regist = NRegistManager::sm_Instance.Get()) {
            regist->OpenUserRegistDlg();
        }
    }
}

void NCutSceneDirector::ResumeBattle(const NCutSceneData& ended) {
    using TryState = NTryGameData::NTryGameState;
    if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
        // Gives back the speed that PlayCutScene had set to 1.
        NSession::SetTimeScale(option->GameAcceleration());
    }
    if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
        const TryState tryState = attempt->TryGameData().m_TryGameState;
        // A cut-scene before the stage only starts the stage, and one after the clear only moves
        // on from it. The deck, music and wave handling below is for the other cases, such as a
        // cut-scene between waves.
        if (tryState == TryState::TryGameState_StartCutScene) {
            attempt->StageStart();
            return;
        }
        if (tryState == TryState::TryGameState_ClearCutScene) {
            if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
                battle->ChangePreStage();
            }
            return;
        }
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeck(true);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->ShowDeck(true);
    }
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return;
    }
    battle->SetSkipCutScene(NGameManager::NSkipCutScene::ResumeGame);
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get(); audio && ended.m_RecoverBgm) {
        // Only what a step started is stopped, and all of this only when the row asks for the
        // battle's music back.
        if (m_Bgm) {
            audio->StopMusic(0, true);
        }
        if (m_Ambience) {
            audio->StopMusic(1, true);
        }
        battle->SetMainMusic();
    }
    // After the cut-scene of a cleared wave the battle goes to its clear state, not on to another
    // wave intro.
    if (battle->GetGameState() == NGameState::NGameState_WaveClearCutScene) {
        battle->SetGameState(NGameState::NGameState_GameClear);
        return;
    }
    if (ended.m_GoGame) {
        // Set before the state changes, so the flag is already there when the wave intro begins.
        battle->SetSkipWaveSpawn(true);
    }
    battle->SetGameState(NGameState::NGameState_IntroWave);
}

// ---- Texts and voices ----

void NCutSceneDirector::UpdateCutTexInstList() {
    const NCutSceneData::NCutText* current = nullptr;
    if (m_CurrentCutStep) {
        for (const NCutSceneData::NCutText& text : m_CurrentCutStep->m_CutTextList) {
            // Both ends of the window count and the first match wins: with one text from 0 to 2
            // and the next from 2 to 4, the first is still current at exactly 2.
            if (text.m_StartTime <= m_CutStepProcTime &&
                m_CutStepProcTime <= text.m_StartTime + text.m_Duration) {
                current = &text;
                break;
            }
        }
    }
    // Called on each update, but a line that is still current returns at once there, so only a
    // change resets the typing or starts a voice.
    OnNotify_CutSceneText(current);
    UpdateCutSceneText();
}

void NCutSceneDirector::OnNotify_CutSceneText(const NCutSceneData::NCutText* curCutText) {
    // Lines are compared by address, not by wording: two entries with the same text count as two
    // lines, and each starts its own voice.
    if (curCutText == m_CurrentCutText) {
        return;
    }
    m_TalkPos = 0;
    m_TalkWordList.clear();
    m_TextAniProcTime = 0.0f;
    m_CurrentCutText = curCutText;
    if (curCutText && curCutText->m_VoicePath > 0) {
        // The first step runs now: a loaded voice sets the flag before the line is handed on.
        StartTask(PlayVoiceCo(curCutText->m_VoicePath), "PlayVoiceCo");
    }
    NCutGuiStepGui* stepGui = m_CutGuiStepGui.Get();
    // An open step screen takes the line instead of the root. When no line is current, the step
    // screen keeps its last one and only the root's text is hidden.
    if (stepGui && curCutText) {
        stepGui->SelectLive3D(curCutText->m_CutGuiStep);
        stepGui->SetText(NUtil::Localize(curCutText->m_Text), NUtil::Localize(curCutText->m_CardNameNs),
                         !m_IsVoice);
        return;
    }
    ShowTextOnRoot(curCutText ? NUtil::Localize(curCutText->m_Text) : std::string());
}

void NCutSceneDirector::ShowTextOnRoot(const std::string& line) {
    NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
    if (!line.empty()) {
        // With an update time above zero, or with no root at all, the line is split and
        // UpdateCutSceneText brings it out word by word. Otherwise it is set whole.
        if (!root || root->m_TalkUpdateTime > 0.0f) {
            m_TalkWordList = NCutSceneText::SplitWords(line);
        } else if (eng::GuiLabel* label = root->m_Text.Get()) {
            label->SetText(line);
        }
    }
    if (root) {
        root->ShowTalkText(!line.empty());
    }
}

void NCutSceneDirector::UpdateCutSceneText() {
    if (m_TalkWordList.empty()) {
        return;
    }
    NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
    const float interval = root ? root->m_TalkUpdateTime : kDefaultTalkUpdateTime;
    // Unscaled time keeps the typing pace the same at any time scale.
    m_TextAniProcTime += eng::Time::UnscaledDeltaTime();
    if (m_TextAniProcTime < interval) {
        return;
    }
    // Starts again from zero, so a long frame brings out one word, not several.
    m_TextAniProcTime = 0.0f;
    if (interval > 0.0f && m_TalkPos < static_cast<int>(m_TalkWordList.size())) {
        ++m_TalkPos;
        if (eng::GuiLabel* label = root ? root->m_Text.Get() : nullptr) {
            label->SetText(NCutSceneText::ShownWords(m_TalkWordList, m_TalkPos));
        }
        if (!m_IsVoice && root) {
            NCutSceneText::PlayTypingSound(root->m_TalkSoundList, Owner().Name());
        }
        // More words wait for the next interval. With three words, the third one falls through to
        // the lines below, so the talk finishes in the same call that shows it.
        if (m_TalkPos < static_cast<int>(m_TalkWordList.size())) {
            return;
        }
    }
    m_TalkWordList.clear();
    OnFinishTalk();
}

eng::Task NCutSceneDirector::PlayVoiceCo(int voiceId) {
    // Only one voice is held at a time: the last line's voice stops before the new one is looked
    // up, even if the new one has no path.
    DestroyVoice();
    const std::string path = NDataManager::sm_Instance ? TablePath(voiceId, "voice") : std::string();
    if (path.empty()) {
        m_IsVoice = false;
        co_return;
    }
    // Assets come back const, but LoadAudioData changes the clip, so the const is cast away.
    auto clip = std::const_pointer_cast<eng::AudioClip>(
        AssetLoader::LoadAsset<eng::AudioClip>(path, true, GameLoad::CachingType::Mortality_LoadStep));
    // A clip that is already loaded reaches no co_await, so the task runs to its end within
    // StartTask and the caller sees m_IsVoice set.
    if (clip && clip->LoadState() != eng::AudioDataLoadState::Loaded) {
        clip->LoadAudioData();
        // A clip still loading after the wait is played as it is.
        float waited = 0.0f;
        // The wait is bounded in unscaled time, so a clip that never finishes loading cannot hold
        // the task for good.
        while (clip->LoadState() != eng::AudioDataLoadState::Loaded && waited < kVoiceLoadWait) {
            co_await eng::NextFrame();
            waited += eng::Time::UnscaledDeltaTime();
        }
    }
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (!clip || !audio) {
        co_return;
    }
    eng::AudioSource* source =
        audio->Play(clip, eng::Vector3(0.0f), 1.0f, "CutVoice-" + std::to_string(voiceId),
                    NAudioManager::AudioKind::oneshot);
    m_Voice = eng::Ref<eng::AudioSource>(source);
    if (source) {
        m_IsVoice = true;
    }
}

void NCutSceneDirector::DestroyVoice() {
    // The voice is played as a one-shot, so its source may be gone by now; the reference is then
    // null and is only reset.
    if (eng::AudioSource* voice = m_Voice.Get()) {
        eng::World::Destroy(&voice->Owner());
    }
    m_Voice.Reset();
}
