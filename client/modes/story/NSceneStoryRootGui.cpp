/*
 * Runs the story map screen: it picks a chapter, builds that chapter's map and places a selector
 * for each slot on it. A choice passes from the chapter toggle to ChangeStoryChapter, which saves
 * the position in NUserInstance and then calls OnNotify_ChapterChangePresent. With a transition
 * present that method runs twice: first to start the cover, then, called back with covering set,
 * to swap the map behind it. The second pass reads the position back from the user, so it has to
 * be saved before the first. Map, camera and selectors follow in that order because the later
 * steps read the map's slots.
 */
#include "client/modes/story/NSceneStoryRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NStoryInven.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/story/NStorySlot.h"
#include "client/modes/story/NStorySlotSelectGui.h"
#include "client/modes/story/NStoryWorldMap.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

namespace {

constexpr const char* kNotify = "Label_Common_Notify";

// A saved world of 0 stands for none yet and becomes the first story world.
int StoryWorld(NUserInstance& user) {
    const int world = user.LastStoryWorld();
    return world == 0 ? static_cast<int>(NAdvStageDepth::WorldStory1) : world;
}

// Judged for the user's saved difficulty and world, so a chapter cleared on one difficulty does
// not open the next chapter on another. Without a user nothing counts as cleared.
bool ChapterCleared(NUserInstance* user, int chapter) {
    return user &&
           user->IsClearChapter(chapter, static_cast<NLevelOfDifficulty>(user->LastStoryLevelOfDifficulty()),
                                static_cast<NAdvStageDepth>(StoryWorld(*user)));
}

void Refuse(const char* caption, const char* text) {
    // An empty caption is passed on as an empty string instead of being looked up as a text key.
    NOkMessageBox::OpenMessageBox(caption[0] ? NUtil::Localize(caption) : std::string(),
                                  NUtil::Localize(text), nullptr, "");
}

}  // namespace

void NSceneStoryRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneStoryRootGui>(this);
}

void NSceneStoryRootGui::OnDestroy() {
    // The selectors are created under the manager's UI camera, not under this screen, so they are
    // destroyed here explicitly.
    ClearSlotSelectGuiList();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneStoryRootGui::Start() {
    NSceneRootGuiBase::Start();
    // A cover already under way (a chapter chosen before the first frame) keeps its transition shown.
    if (NWorldChapterChangePresentGui* present = Transition(); present && !present->Covering()) {
        present->Owner().SetActive(false);
    }
    // All markers start hidden; UpdateLevelOfDifficulty shows the one that matches when the
    // chapter is built.
    for (const auto& marker : m_DiffcultyObjList) {
        if (eng::SceneObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
    // When this has already started a chapter change, selecting the saved chapter as well would
    // start a second one.
    if (CheckStoryGameDlg()) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    SelectChapterToggle(user ? user->LastStoryChapter() : 1);
}

// Handles the return from a stage: if the session's pending action leads back to the adventure,
// the map opens on the chapter and stage of the current stage row. It returns false, changing
// nothing, when a needed object is missing or another action is pending, and Start then falls back
// to the saved chapter.
bool NSceneStoryRootGui::CheckStoryGameDlg() {
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    NSession* session = NSession::Existing();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const auto row = stages ? stages->TryGameData().TryStageData() : nullptr;
    if (!row || !NStoryManager::sm_Instance.Get() || !session || !user) {
        return false;
    }
    const NSessionAction action = session->SessionAction();
    if (action != NSessionAction::SessionAction_NextAdventure &&
        action != NSessionAction::SessionAction_CollectToAdventure) {
        return false;
    }
    ChangeStoryChapter(user->LastStoryLevelOfDifficulty(), user->LastStoryWorld(), row->m_Chapter,
                       row->m_StageIndex, false);
    // The action is used up here; left in place, the next Start would jump to this stage again.
    session->SetSessionAction(NSessionAction::SessionAction_None);
    return true;
}

void NSceneStoryRootGui::SelectChapterToggle(int chapter) {
    // Chapters count from 1 and toggles from 0. A saved chapter of 0 is treated like chapter 1,
    // and one beyond the toggles is ignored.
    const int index = std::max(chapter - 1, 0);
    if (index >= static_cast<int>(m_TgChapterList.size())) {
        return;
    }
    if (eng::GuiToggle* toggle = m_TgChapterList[static_cast<std::size_t>(index)].Get()) {
        if (toggle->Value()) {
            // Already on: no change is reported, so the chapter is selected here.
            OnToggle_SelectChapter(toggle);
        } else {
            // The selection follows from the change the toggle reports, so calling the handler
            // here as well would handle it twice.
            toggle->Set(true);
        }
    }
}

void NSceneStoryRootGui::OnToggle_SelectChapterCurrent() {
    OnToggle_SelectChapter(eng::GuiToggle::Current());
}

void NSceneStoryRootGui::OnToggle_SelectChapter(eng::GuiToggle* toggle) {
    // When one toggle takes over from another, the one switching off may report too; that report
    // is dropped here.
    if (!toggle || !toggle->Value()) {
        return;
    }
    auto found = std::find_if(m_TgChapterList.begin(), m_TgChapterList.end(),
                              [toggle](const eng::Ref<eng::GuiToggle>& t) { return t.Get() == toggle; });
    if (found == m_TgChapterList.end()) {
        return;
    }
    const int chapter = static_cast<int>(found - m_TgChapterList.begin()) + 1;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A chapter opens once the one before it is all cleared.
    if (chapter > 1 && !ChapterCleared(user, chapter - 1)) {
        int open = 1;
        // Finds the furthest chapter the player may open. If chapter 5 is tapped with 4 and 3 not
        // cleared but 2 cleared, the loop stops at c = 2 and opens 3. It begins at chapter - 2
        // because chapter - 1 has just failed the test. With none cleared, chapter 1 remains.
        for (int c = chapter - 2; c >= 1; --c) {
            if (ChapterCleared(user, c)) {
                open = c + 1;
                break;
            }
        }
        Refuse("", "Message_BeforeChapterAllClear");
        // Leads back into OnToggle_SelectChapter for the fallback chapter. That ends there,
        // because the fallback is either chapter 1 or one whose predecessor is cleared.
        SelectChapterToggle(open);
        return;
    }
    // Choosing the chapter already shown does not rebuild the map. After a refusal this also
    // leaves the current map standing if the fallback is the chapter on screen.
    if (chapter != m_SelectedChapter && user) {
        ChangeStoryChapter(user->LastStoryLevelOfDifficulty(), user->LastStoryWorld(), chapter,
                           user->LastStoryStage(), false);
    }
}

// The difficulty argument is not used; the build reads the user's saved difficulty instead. A
// world or chapter of 0 is replaced by the first one.
void NSceneStoryRootGui::ChangeStoryChapter(int /*difficulty*/, int world, int chapter, int stage,
                                            bool skipIn) {
    chapter = chapter == 0 ? 1 : chapter;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // World and chapter must be stored before the notification at the end, because the build
        // takes them from the user and not from these arguments.
        user->SetLastStoryWorld(world == 0 ? static_cast<int>(NAdvStageDepth::WorldStory1) : world);
        user->SetLastStoryChapter(chapter);
        m_SelectedChapter = chapter;
        m_SelectedStage = stage;
        user->SendStorySaveData();
    } else {
        m_SelectedChapter = chapter;
        m_SelectedStage = stage;
    }
    const int at = chapter - 1;
    if (at >= 0 && at < static_cast<int>(m_ChapterPathList.size()) &&
        !m_ChapterPathList[static_cast<std::size_t>(at)].empty()) {
        // The loaded asset is not kept here. BuildChapterMap loads again when it makes the map, by
        // the path that the world's chapter row leads to.
        AssetLoader::LoadAsset<NObjectTemplate>(m_ChapterPathList[static_cast<std::size_t>(at)], true,
                                                GameLoad::CachingType::Mortality_LoadStep);
    }
    OnNotify_ChapterChangePresent(false, skipIn);
}

void NSceneStoryRootGui::OnNotify_ChapterChangePresent(bool covering, bool skipIn) {
    // Done in both passes, and before BuildChapterMap destroys the map whose slots the selectors
    // are attached to.
    ClearSlotSelectGuiList();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NWorldChapterChangePresentGui* present = Transition();
    if (!covering) {
        if (present) {
            // Once covered, the transition asks the chapter's record and calls back when it may be built.
            present->SetChapterChangePresent(true, skipIn);
            return;
        }
        // Nothing covers the map: the record is asked for the next visit and the chapter builds now.
        RequestChapterChangeInfo();
    }
    const int world = user ? StoryWorld(*user) : static_cast<int>(NAdvStageDepth::WorldStory1);
    const int difficulty = user ? user->LastStoryLevelOfDifficulty() : 0;
    int chapter = user ? user->LastStoryChapter() : 1;
    chapter = chapter == 0 ? 1 : chapter;
    UpdateLevelOfDifficulty(difficulty);
    // The old map may survive this call, be replaced, or be gone with nothing in its place, so the
    // map is fetched and tested again afterwards.
    BuildChapterMap(world, chapter);
    if (NStoryWorldMap* map = m_StoryWorldMap.Get()) {
        map->UpdateStoryWorldMap(world, difficulty);
        AimCamera();
    }
    if (present) {
        // The transition counts chapters from 0: chapter 3 is passed as 2. The cover is lifted
        // after the map is built and the camera aimed, so the swap is not seen.
        present->m_ToChapter = chapter - 1;
        present->SetChapterChangePresent(false, false);
    }
    MakeSlotSelectors();
}

// False when there is no story store, otherwise whatever the store answers to the request.
bool NSceneStoryRootGui::RequestChapterChangeInfo() {
    NStoryInven* story = NStoryInven::sm_Instance.Get();
    return story && story->Request_AdventureStoryInfo();
}

// Each access also points the transition back at this screen, so the link is in place before a
// cover starts. Code here should go through this method and not through the field.
NWorldChapterChangePresentGui* NSceneStoryRootGui::Transition() {
    NWorldChapterChangePresentGui* present = m_WorldChapterChangePresentGu.Get();
    if (present && present->m_MapScreen.Get() != this) {
        present->m_MapScreen = eng::Ref<eng::Component>(this);
    }
    return present;
}

void NSceneStoryRootGui::BuildChapterMap(int world, int chapter) {
    const int at = chapter - 1;
    if (m_ChapterPathList.empty() || at < 0 || at >= static_cast<int>(m_ChapterPathList.size())) {
        // Beyond the list the previous map stays and is refreshed for the new position.
        return;
    }
    if (NStoryWorldMap* old = m_StoryWorldMap.Get()) {
        eng::World::DestroyImmediate(&old->Owner());
    }
    // From here on, a missing row, path, asset or component leaves the screen without a map;
    // AimCamera and MakeSlotSelectors test for that.
    m_StoryWorldMap.Reset();
    std::string path;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (const auto worldRow = data ? data->FindWorldDataMap(world) : nullptr) {
        if (at < static_cast<int>(worldRow->m_ChapterList.size())) {
            const auto& chapterRow = worldRow->m_ChapterList[static_cast<std::size_t>(at)];
            // The chapter's place in the world and its place in the path list can differ. If the
            // second entry of the world's list has m_Chapter 5, the path at index 4 is used. A
            // missing row gives -1 and so no path.
            const int entry = chapterRow ? chapterRow->m_Chapter - 1 : -1;
            if (entry >= 0 && entry < static_cast<int>(m_ChapterPathList.size())) {
                path = m_ChapterPathList[static_cast<std::size_t>(entry)];
            }
        }
    }
    if (path.empty()) {
        return;
    }
    const auto asset =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (eng::SceneObject* made = asset ? asset->Instantiate() : nullptr) {
        m_StoryWorldMap = eng::Ref<NStoryWorldMap>(made->GetComponent<NStoryWorldMap>());
    }
}

void NSceneStoryRootGui::AimCamera() {
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    NStoryWorldMap* map = m_StoryWorldMap.Get();
    if (!manager || !manager->m_MainCamera || !map) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Either the stage selected with the chapter or the one after the user's story depth: a depth
    // of 6 aims at stage 7, and without a user it is stage 1.
    const int target =
        m_MoveToLastStage ? m_SelectedStage : (user ? user->GetStageDepth(NStageDepth::Story) : 0) + 1;
    eng::Vector3 focus{0.0f};
    const NStorySlot* first = nullptr;
    const NStorySlot* aimed = nullptr;
    for (const auto& ref : map->m_StorySlotList) {
        const NStorySlot* slot = ref.Get();
        if (!slot) {
            continue;
        }
        first = first ? first : slot;
        if (!aimed && slot->StageIndex() == target) {
            aimed = slot;
        }
    }
    // If no slot on this map has the target stage, as when it belongs to another chapter, the
    // first slot is used. A map without slots leaves the focus at the origin.
    if (const NStorySlot* chosen = aimed ? aimed : first) {
        focus = chosen->Owner().Position();
    }
    // The map opens on the stage to play, as the chapter map does: a move would glide there from where the
    // scene's camera began, over the middle slot, for the map's first frames.
    manager->CameraZoomInAtOnce(focus);
}

void NSceneStoryRootGui::MakeSlotSelectors() {
    NStoryWorldMap* map = m_StoryWorldMap.Get();
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    if (!map || !m_SlotSelectGuiPrefab) {
        return;
    }
    for (const auto& ref : map->m_StorySlotList) {
        NStorySlot* slot = ref.Get();
        if (!slot) {
            continue;
        }
        eng::SceneObject* made =
            NGuiBase::AddChild(manager ? manager->m_UiCam.Get() : nullptr, *m_SlotSelectGuiPrefab, false);
        if (!made) {
            continue;
        }
        if (NStorySlotSelectGui* selector = made->GetComponent<NStorySlotSelectGui>()) {
            selector->m_AttachObj = eng::Ref<eng::SceneObject>(&slot->Owner());
            selector->SetSlotName(slot->ChapterIndex(), slot->StageSlot(), slot->StageIndex());
        }
        // Kept even when the object has no selector component, so that ClearSlotSelectGuiList
        // destroys it too.
        m_SlotSelectGuiList.emplace_back(made);
    }
}

// Checks whether the difficulty is open in the current world, then saves it and shows its marker.
// Easy needs nothing, Normal needs Easy cleared, and Epic needs both. Epic tests Easy first, so
// the message names the earliest step still missing. An empty marker list ends the method before
// any check or saving.
bool NSceneStoryRootGui::UpdateLevelOfDifficulty(int difficulty) {
    if (m_DiffcultyObjList.empty()) {
        return false;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user) {
        const auto world = static_cast<NAdvStageDepth>(StoryWorld(*user));
        const auto asked = static_cast<NLevelOfDifficulty>(difficulty);
        if (asked == NLevelOfDifficulty::Epic && !user->IsClearAdventure(world, NLevelOfDifficulty::Easy)) {
            Refuse(kNotify, "Message_Adventure_Solve_Easy");
            return false;
        }
        if (asked == NLevelOfDifficulty::Epic && !user->IsClearAdventure(world, NLevelOfDifficulty::Normal)) {
            Refuse(kNotify, "Message_Adventure_Solve_Normal");
            return false;
        }
        if (asked == NLevelOfDifficulty::Normal && !user->IsClearAdventure(world, NLevelOfDifficulty::Easy)) {
            Refuse(kNotify, "Message_Adventure_Solve_Easy");
            return false;
        }
        user->SetLastStoryLevelOfDifficulty(difficulty);
    }
    for (std::size_t i = 0; i < m_DiffcultyObjList.size(); ++i) {
        if (eng::SceneObject* marker = m_DiffcultyObjList[i].Get()) {
            // Markers are ordered by difficulty value, so the index is compared directly and
            // exactly one can match.
            marker->SetActive(static_cast<int>(i) == difficulty);
        }
    }
    return true;
}

// Searches the live selectors by their own slot number, not by list position, since slots without
// a selector leave no gap in the list. Null when none matches.
NStorySlotSelectGui* NSceneStoryRootGui::FindSlotSelectGui(int slot) const {
    for (const auto& ref : m_SlotSelectGuiList) {
        eng::SceneObject* object = ref.Get();
        NStorySlotSelectGui* selector = object ? object->GetComponent<NStorySlotSelectGui>() : nullptr;
        if (selector && selector->Slot() == slot) {
            return selector;
        }
    }
    return nullptr;
}

void NSceneStoryRootGui::ClearSlotSelectGuiList() {
    for (const auto& ref : m_SlotSelectGuiList) {
        // An entry may already have lost its object; it is skipped and dropped with the rest, so
        // repeated calls do no harm.
        if (eng::SceneObject* object = ref.Get()) {
            eng::World::DestroyImmediate(object);
        }
    }
    m_SlotSelectGuiList.clear();
}

void NSceneStoryRootGui::OnToggle_Zoom() {
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    if (eng::GuiToggle* zoom = m_TgZoom.Get(); zoom && manager) {
        manager->CameraZoomInOut(zoom->Value());
    }
}

void NSceneStoryRootGui::OnClick_ChangePreStage() {
    if (NStoryManager* manager = NStoryManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneStoryRootGui::OnClick_OpenStoryDiffculy() {
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    if (manager && m_StoryDifficultyPrefab) {
        manager->PushDialog(m_StoryDifficultyPrefab);
    }
}
