/*
 * Runs the adventure map screen, where the player moves between chapters, worlds and difficulties
 * and collects star rewards. The current position lives on the user: ChangeWorldChapter stores it
 * and starts the cover, and the covered half of OnNotify_ChapterChangePresent reads it back,
 * builds the map, places the camera and makes the selectors. The order matters, since the camera
 * and selectors need the map, and the star total counts the selectors. m_SelectedStage and the two
 * move flags carry a requested stage across that change to PlaceCamera, which opens its dialog.
 * RegisterTemplate builds the whole screen in code.
 */
#include "client/modes/adventure/NSceneAdventureRootGui.h"

#include "client/app/NCameraDragGui.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NLobbyGate.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NChapterData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/dialogs/NOkMessageBoxV3.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/modes/adventure/NAdvWorldMap.h"
#include "client/modes/adventure/NAdventureCrystalSelectGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NCrystalChargeGui.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/modes/adventure/NStageSlot.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

constexpr float kOpenDialogWait = 0.6f;

// An empty reference is passed over, so callers can switch optional parts of the screen without
// testing them.
void SetMapPartShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

NUserInstance* User() {
    return NUserInstance::sm_Instance.Get();
}

// The last position as the screen reads it: world and chapter 0 stand for 1.
NAdvStageDepth CurrentWorld() {
    // Read from the user at each call, so code that runs after ChangeWorldChapter has stored a
    // position sees the new one. Without a user, the three readers give World1, chapter 1 and
    // Easy.
    NUserInstance* user = User();
    const int world = user ? user->LastAdvWorld() : 1;
    return static_cast<NAdvStageDepth>(world == 0 ? 1 : world);
}
int CurrentChapter() {
    NUserInstance* user = User();
    const int chapter = user ? user->LastChapter() : 1;
    return chapter == 0 ? 1 : chapter;
}
NLevelOfDifficulty CurrentDifficulty() {
    NUserInstance* user = User();
    return user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
}

// A world locked in its row stays closed to every account but staff (as the server types the account).
bool IsLockedFor(const NWorldData& world) {
    return world.m_LockWorkd && !NLobbyGate::IsStaff();
}

// The transition, when it has no tween to end it, ends its cover or uncover at once.
void EndAtOnceWithoutTweens(NWorldChapterChangePresentGui& transition) {
    // A finished tween is what calls OnNotify_EndOfVisible, so with none set the transition would
    // stay where it is. One tween is enough to leave the ending to it.
    if (!transition.m_TwAlpha && !transition.m_TwPos && !transition.m_TwScale) {
        transition.OnNotify_EndOfVisible();
    }
}

// The repositories whose reward shows as the currency's item: the wealth types and the light keys.
bool IsCurrencyReposit(NRewardReposit reposit) {
    return NRewardData::IsWealthType(reposit) || reposit == NRewardReposit::LightKeyInven;
}

// The reward row of the n-th threshold of the chapter at the difficulty, or null.
const NRewardData* ThresholdReward(int chapter, NLevelOfDifficulty difficulty, int rewardNo) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindChapterData(chapter) : nullptr;
    if (!row) {
        return nullptr;
    }
    const auto& list = NAdventureInven::StarRewardList(*row, difficulty);
    // Reward numbers count from 1 and the list from 0: reward 3 reads entry 2. A number below 1
    // reads the first entry, and one past the end gives null.
    const auto at = static_cast<std::size_t>(std::max(rewardNo - 1, 0));
    if (at >= list.size()) {
        return nullptr;
    }
    const auto reward = data->FindRewardData(list[at].reward_id);
    // The plain pointer carries no ownership; use it at once and do not store it, as the row
    // belongs to the data tables.
    return reward ? &*reward : nullptr;
}

}  // namespace

void NSceneAdventureRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneAdventureRootGui>(this);
}

void NSceneAdventureRootGui::OnDestroy() {
    // The selectors are children of the manager's UI camera, not of this screen, so they would
    // outlive it if they were not destroyed here.
    ClearSlotSelectGuiList();
    // A newer screen may already have taken the instance, and it must keep it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneAdventureRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NWorldChapterChangePresentGui* transition = m_WorldChapterChangePresentGu.Get()) {
        // A binding made by the template is kept; only a transition without one is pointed at this
        // screen.
        if (!transition->m_MapScreen) {
            transition->m_MapScreen = eng::Ref<eng::Component>(this);
        }
        // Hidden before the first position is set below; done later, this would switch off the
        // cover that ChangeWorldChapter has just started.
        transition->Owner().SetActive(false);
    }
    // No marker shows until UpdateLevelOfDifficulty accepts a difficulty and turns on the one that
    // matches.
    for (const auto& marker : m_DiffcultyObjList) {
        SetMapPartShown(marker, false);
    }
    // When this returns true it has already set the chapter and opened the stage dialog, so the
    // usual entry must be skipped or the map would change a second time.
    if (!CheckAdventureGameDlg()) {
        NUserInstance* user = User();
        if (user) {
            // The first read of the position makes the list from the saved settings; a pending move waits
            // for a visit with the list made.
            const bool listMade = user->m_WorldSaveDataList.has_value();
            // The stored values go in as they are, since ChangeWorldChapter itself reads world 0
            // and chapter 0 as 1.
            ChangeWorldChapter(user->LastLevelOfDifficulty(),
                               static_cast<NAdvStageDepth>(user->LastAdvWorld()), user->LastChapter(),
                               user->LastAdvStage(), true);
            if (listMade) {
                HandlePendingMove();
            }
        } else {
            ChangeWorldChapter(NLevelOfDifficulty::Easy, NAdvStageDepth::World1, 1, 1, true);
        }
    }
    UpdateRewardItem();
    if (eng::SceneObject* parent = m_objTimeViewParent.Get(); parent && m_objTimeViewList) {
        NGuiBase::AddChild(parent, *m_objTimeViewList, false);
    }
    // The content locks decide first, and ShowWorldNames after them can only hide more: a world
    // missing from the tables stays hidden even when it is unlocked.
    SetMapPartShown(m_BtnChapter_2, !NUserInstance::IsLockContent(NPolicyLockContent::W2, false));
    SetMapPartShown(m_BtnChapter_3, !NUserInstance::IsLockContent(NPolicyLockContent::W3, false));
    ShowWorldNames();
    // Laid out last, when it is settled which world buttons show.
    if (eng::GuiGrid* grid = m_ChapterGrid.Get()) {
        grid->Reposition();
    }
}

void NSceneAdventureRootGui::ShowWorldNames() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (std::size_t i = 0; i < m_WorldButtons.size(); ++i) {
        eng::SceneObject* button = m_WorldButtons[i].Get();
        eng::GuiLabel* label = button ? button->GetComponentInChildren<eng::GuiLabel>() : nullptr;
        if (!label) {
            continue;
        }
        // World n is the world table's row n; a world the tables do not hold is no place to go.
        const auto world = data ? data->FindWorldDataMap(static_cast<int>(i) + 1) : nullptr;
        label->SetText(world ? world->GetWorldName() : std::string());
        if (!world) {
            SetMapPartShown(m_WorldButtons[i], false);
        }
    }
}

// Carries out at most one move left waiting on the user, with AdvMoveStage before
// CollectMoveStage; if both are set, the second waits for a later visit. The flag is cleared even
// when the row or the manager is absent, so a request that cannot be met does not come back.
void NSceneAdventureRootGui::HandlePendingMove() {
    NUserInstance* user = User();
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    if (!user) {
        return;
    }
    if (user->AdvMoveStage) {
        if (const auto& row = user->AdvMoveStageData; row && manager) {
            if (row->m_GameMode == NGameMode::CrystalDungeon) {
                manager->OpenCrystalDungeonDlg(row->m_Chapter, 9, -1);
            } else if (row->m_GameMode == NGameMode::Adventure) {
                manager->OpenStartAdventureGameDlg(row->m_Chapter, row->m_Slot);
            }
        }
        user->AdvMoveStage = false;
        return;
    }
    if (user->CollectMoveStage) {
        if (const auto& row = user->CollectMoveStageData; row && manager) {
            if (row->m_GameMode == NGameMode::CrystalDungeon) {
                // A collect move opens the dungeon at its row's own difficulty, where the move
                // above names none and passes -1.
                manager->OpenCrystalDungeonDlg(row->m_Chapter, 9, static_cast<int>(row->m_LevelOfDifficulty));
            } else if (row->m_GameMode == NGameMode::Adventure) {
                manager->OpenStartAdventureGameDlg(row->m_Chapter, row->m_Slot);
            }
        }
        // Cleared after the block above, because row there is a reference to this very field.
        user->CollectMoveStageData.reset();
        user->CollectMoveStage = false;
    }
}

// Reopens the stage dialog when the session was left with one of two actions. It needs the stage
// instance, its stage row, the session and the manager; if one is absent or the action is another,
// it returns false and has changed nothing, and Start goes on with the stored position.
bool NSceneAdventureRootGui::CheckAdventureGameDlg() {
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    NSession* session = NSession::Existing();
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    const auto row = stages ? stages->TryGameData().TryStageData() : nullptr;
    if (!stages || !session || !row || !manager) {
        return false;
    }
    const NSessionAction action = session->SessionAction();
    if (action != NSessionAction::SessionAction_NextAdventure &&
        action != NSessionAction::SessionAction_CollectToAdventure) {
        return false;
    }
    NUserInstance* user = User();
    // Chapter and stage come from the stage instance's row, while world and difficulty come from
    // the user's stored position.
    ChangeWorldChapter(CurrentDifficulty(),
                       user ? static_cast<NAdvStageDepth>(user->LastAdvWorld()) : NAdvStageDepth::World1,
                       row->m_Chapter, row->m_StageIndex, false);
    manager->OpenStartAdventureGameDlg(row->m_Chapter, row->m_Slot);
    // The action is used up here, so that the next Start does not open the same dialog again.
    session->SetSessionAction(NSessionAction::SessionAction_None);
    return true;
}

// Chapter 1 is entry 0. A chapter outside the list gives an empty path, which the callers take as
// having no map to load.
std::string NSceneAdventureRootGui::GetChapterPath(int chapter) const {
    const int at = chapter - 1;
    if (at < 0 || at >= static_cast<int>(m_ChapterPathList.size())) {
        return {};
    }
    return m_ChapterPathList[static_cast<std::size_t>(at)];
}

// Stores the new position and then starts the transition. The store must come first, because the
// covered half takes no position as an argument and reads it from the user. Chapter 0 and world
// None count as 1, and skipIn is handed on to the cover.
void NSceneAdventureRootGui::ChangeWorldChapter(NLevelOfDifficulty difficulty, NAdvStageDepth world,
                                                int chapter, int stageIndex, bool skipIn) {
    chapter = chapter == 0 ? 1 : chapter;
    world = world == NAdvStageDepth::None ? NAdvStageDepth::World1 : world;
    NUserInstance* user = User();
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (const auto row = data->FindWorldDataMap(static_cast<int>(world))) {
            // A locked world replaces the whole position, stage and difficulty included, so that
            // no chapter of the locked world is left paired with World1.
            if (IsLockedFor(*row)) {
                world = NAdvStageDepth::World1;
                chapter = 1;
                stageIndex = 1;
                difficulty = NLevelOfDifficulty::Easy;
            }
            // The world shown is the stored one with 0 read as world 1, so a player's first visit preloads
            // too: the chapter is built from the chapter-information reply, after the scene's load has given
            // its bundle back.
            if (user && world == CurrentWorld()) {
                // The world is compared before the setters below run; after them it would be
                // compared with itself, and every change would preload.
                if (const std::string path = GetChapterPath(chapter); !path.empty()) {
                    AssetLoader::LoadAsset<NObjectTemplate>(path, true,
                                                            GameLoad::CachingType::Mortality_LoadStep);
                }
            }
        }
    }
    // PlaceCamera looks for this stage only while one of the move flags is set; otherwise it goes
    // by the player's progress.
    m_SelectedStage = stageIndex;
    if (user) {
        user->SetLastLevelOfDifficulty(difficulty);
        user->SetLastAdvWorld(static_cast<int>(world));
        user->SetLastChapter(chapter);
        // Sent after all three setters, so that the saved data holds the complete new position.
        user->SendWorldSaveData();
    }
    OnNotify_ChapterChangePresent(false, skipIn);
}

// Asks for the chapter and difficulty stored on the user, so it belongs after ChangeWorldChapter
// has stored them. Without a user nothing is requested and the result is false.
bool NSceneAdventureRootGui::RequestChapterChangeInfo() {
    NUserInstance* user = User();
    return user && user->Request_AdventureCrystalInfo(CurrentChapter(), CurrentDifficulty());
}

// Runs twice for each change. With covering false it clears the old selectors, draws the camera
// back and starts the cover; with covering true it builds the new chapter from the stored position
// and starts the uncover.
void NSceneAdventureRootGui::OnNotify_ChapterChangePresent(bool covering, bool skipIn) {
    // Each selector is attached to a slot object of the map that BuildChapterMap destroys, so the
    // selectors go first. Clearing in both halves also keeps MakeSelectors from adding to an old
    // list.
    ClearSlotSelectGuiList();
    NWorldChapterChangePresentGui* transition = m_WorldChapterChangePresentGu.Get();
    if (!covering) {
        NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
        NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
        eng::SceneObject* from = manager ? manager->m_CamFrom.Get() : nullptr;
        // The camera returns to the height and depth of m_CamFrom but keeps its own x, so it draws
        // back from the spot the player was looking at.
        if (camera && from && manager->m_CamTo) {
            const eng::Vector3 at{camera->CamPos().x, from->Position().y, from->Position().z};
            camera->SetCameraMove(at, camera->CamTarPos(), false, 0.0f);
        }
        if (!transition) {
            // Without a transition the chapter builds at once; the answer refreshes it when it comes.
            RequestChapterChangeInfo();
            // The call goes one level deep, since covering true passes this branch by.
            OnNotify_ChapterChangePresent(true, false);
            return;
        }
        transition->SetChapterChangePresent(true, skipIn);
        // Has to follow SetChapterChangePresent, because it ends the cover which that call began.
        EndAtOnceWithoutTweens(*transition);
        return;
    }
    const NAdvStageDepth world = CurrentWorld();
    const NLevelOfDifficulty difficulty = CurrentDifficulty();
    const int chapter = CurrentChapter();
    UpdateWorldInfoGui(world);
    UpdateChapterInfoGui(world, chapter);
    UpdateLevelOfDifficulty(difficulty);
    BuildChapterMap(chapter);
    // The chapter may have no map. Then the map, crystal charge and camera are left alone, but the
    // steps below still run, so the cover is lifted all the same.
    if (NAdvWorldMap* map = m_AdvWorldMap.Get()) {
        map->UpdateAdvWorldMap(world, difficulty);
        ShowCrystalCharge(difficulty == NLevelOfDifficulty::Epic, chapter);
        PlaceCamera(chapter, difficulty);
    }
    if (transition) {
        // Counted from 0, like m_ToPosList in the template: chapter 2 is entry 1.
        transition->m_ToChapter = chapter - 1;
        transition->SetChapterChangePresent(false, false);
        EndAtOnceWithoutTweens(*transition);
    }
    // Selectors attach to the slots of the map just built, and UpdateClearStar adds up stars over
    // the selectors, so neither step can move earlier.
    MakeSelectors();
    UpdateClearStar();
    UpdateEpicSpawn();
    UpdateRewardItem();
    if (NUserInstance* user = User()) {
        user->ProcessTutorial();
    }
}

// Replaces the map object. A chapter without a path returns before anything is touched, and the
// old map stays; with a path, the old map is gone before the load, so a failed load leaves
// m_AdvWorldMap empty.
void NSceneAdventureRootGui::BuildChapterMap(int chapter) {
    const std::string path = GetChapterPath(chapter);
    if (path.empty()) {
        return;
    }
    if (NAdvWorldMap* old = m_AdvWorldMap.Get()) {
        // Destroyed at once, so that the old and the new map do not stand in the scene together.
        eng::World::DestroyImmediate(&old->Owner());
    }
    m_AdvWorldMap.Reset();
    const auto asset =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (eng::SceneObject* made = asset ? asset->Instantiate() : nullptr) {
        m_AdvWorldMap = eng::Ref<NAdvWorldMap>(made->GetComponent<NAdvWorldMap>());
    }
}

// A limit of 0 means no limit on that side. A focus of 12 with limits -5 and 8 becomes 8, while
// with limits -5 and 0 it stays 12. The upper limit is applied last and wins if the two cross.
float NSceneAdventureRootGui::ClampFocusX(float focusX, float dragMinX, float dragMaxX) {
    if (dragMinX != 0.0f) {
        focusX = std::max(focusX, dragMinX);
    }
    if (dragMaxX != 0.0f) {
        focusX = std::min(focusX, dragMaxX);
    }
    return focusX;
}

// Picks the x to look at, opens the dialog of a waiting move, and sends the camera from m_CamFrom
// to m_CamTo at that x. It does nothing unless the map, the camera and both end points exist. A
// slot of -1 stands for the crystal slot throughout.
void NSceneAdventureRootGui::PlaceCamera(int chapter, NLevelOfDifficulty difficulty) {
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    NAdvWorldMap* map = m_AdvWorldMap.Get();
    NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
    eng::SceneObject* from = manager ? manager->m_CamFrom.Get() : nullptr;
    eng::SceneObject* to = manager ? manager->m_CamTo.Get() : nullptr;
    if (!map || !camera || !from || !to) {
        return;
    }
    float focusX = 0.0f;
    const int count = map->StageSlotCount();
    if (count > 0) {
        NUserInstance* user = User();
        const int progress = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
        // With a move waiting, the chosen stage is looked for; otherwise it is the stage after the
        // player's progress, so progress 14 looks for stage index 15.
        const int key = m_MoveToLastStage || m_MoveFromCollect ? m_SelectedStage : progress + 1;
        int slot = -1;
        const NStageSlot* last = map->m_StageSlotList.back().Get();
        // Outside Epic, progress equal to the last listed slot's stage means that the listed
        // stages are done. The search is then skipped and slot stays -1, which turns the camera to
        // the crystal slot.
        if (!(difficulty != NLevelOfDifficulty::Epic && last && last->StageIndex() == progress)) {
            for (const auto& ref : map->m_StageSlotList) {
                if (const NStageSlot* stageSlot = ref.Get(); stageSlot && stageSlot->StageIndex() == key) {
                    slot = stageSlot->StageSlot();
                    break;
                }
            }
        }
        if (slot != -1) {
            const float minX = map->m_X_MinMax.x;
            const float maxX = map->m_X_MinMax.y;
            // Spreads the slots evenly over the map's range: slot 3 of 10 between -20 and 20 gives
            // -20 + 0.3 * 40 = -8. The casts matter, as 3 / 10 in whole numbers would be 0.
            focusX = minX + static_cast<float>(slot) / static_cast<float>(count) * (maxX - minX);
        } else if (const NStageCrystalSlot* crystal = map->m_StageCrystalSlot.Get()) {
            // The crystal slot is not part of the even spread, so its real x is used. Without one
            // the focus stays at 0.
            focusX = crystal->Owner().Position().x;
        }
        // The flag serves one move and is cleared as its dialog task starts; left set, the next
        // chapter change would open a dialog nobody asked for.
        if (m_MoveToLastStage) {
            m_MoveToLastStage = false;
            manager->StartTask(slot == -1
                                   ? manager->OpenCrystalDungeonCo(kOpenDialogWait, chapter, -1)
                                   : manager->OpenStartAdventureGameCo(kOpenDialogWait, chapter, slot));
        } else if (m_MoveFromCollect) {
            m_MoveFromCollect = false;
            if (slot == -1) {
                // The move flag made key the selected stage, so its row tells which difficulty the
                // dungeon opens at; a stage not in the table gives -1.
                NDataManager* data = NDataManager::sm_Instance.Get();
                const auto row = data ? data->FindStageData(key) : nullptr;
                const int diff = row ? static_cast<int>(row->m_LevelOfDifficulty) : -1;
                manager->StartTask(manager->OpenCrystalDungeonCo(kOpenDialogWait, chapter, diff));
            } else {
                manager->StartTask(manager->OpenStartAdventureGameCo(kOpenDialogWait, chapter, slot));
            }
        }
    }
    const eng::Vector3 toPos = to->Position();
    const eng::Vector3 fromPos = from->Position();
    // The point lies one unit past m_CamTo on the line from m_CamFrom. From (0, 10, -20) to (0, 7,
    // -16) the direction is (0, -0.6, 0.8) and the target (0, 6.4, -15.2). Its x is replaced by
    // the focus below.
    const eng::Vector3 target = toPos + eng::Normalized(toPos - fromPos);
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        // Dragging gets the limits of this map, and the focus is clamped to the same ones, so the
        // view does not start where a drag could not reach.
        drag->m_DragMoveMin.x = map->m_X_MinMax.x;
        drag->m_DragMoveMax.x = map->m_X_MinMax.y;
        focusX = ClampFocusX(focusX, drag->m_DragMoveMin.x, drag->m_DragMoveMax.x);
    }
    const eng::Vector3 look{focusX, target.y, target.z};
    // The start place is set and applied before the move is asked for, so that the move begins
    // there and not where the last chapter left the camera. One x serves both places and the look
    // point, so the view does not swing sideways.
    camera->SetCamPos({focusX, fromPos.y, fromPos.z});
    camera->SetCamTarPos(look);
    camera->ApplyCamPosition(0.0f);
    camera->SetCameraMove({focusX, toPos.y, toPos.z}, look, false, 0.0f);
}

// The prefab is dereferenced without a test, so the caller must make sure it holds a value, as
// MakeSelectors does. The new object hangs under the manager's UI camera.
void NSceneAdventureRootGui::AddSelector(const std::optional<NObjectTemplate>& prefab,
                                         eng::SceneObject& slotObject, int chapter, int slot,
                                         int stageIndex) {
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    eng::SceneObject* made = NGuiBase::AddChild(manager ? manager->m_UiCam.Get() : nullptr, *prefab, false);
    if (!made) {
        return;
    }
    if (auto* selector = made->GetComponent<NAdventureSlotSelectGui>()) {
        selector->m_AttachObj = eng::Ref<eng::SceneObject>(&slotObject);
        selector->SetSlotName(chapter, slot, stageIndex);
    }
    // Listed even when it has no selector component, so that ClearSlotSelectGuiList destroys it
    // with the others.
    m_SlotSelectGuiList.emplace_back(made);
}

// Appends to the list, so the list must be cleared beforehand. The crystal selector has to come
// first, because UpdateClearStar skips entry 0 in Epic.
void NSceneAdventureRootGui::MakeSelectors() {
    NAdvWorldMap* map = m_AdvWorldMap.Get();
    if (!map) {
        return;
    }
    if (NStageCrystalSlot* crystal = map->m_StageCrystalSlot.Get(); crystal && m_CrystalSelectGuiPrefab) {
        AddSelector(m_CrystalSelectGuiPrefab, crystal->Owner(), crystal->ChapterIndex(), crystal->StageSlot(),
                    crystal->StageIndex());
    }
    if (!m_SlotSelectGuiPrefab) {
        return;
    }
    for (const auto& ref : map->m_StageSlotList) {
        if (NStageSlot* slot = ref.Get()) {
            AddSelector(m_SlotSelectGuiPrefab, slot->Owner(), slot->ChapterIndex(), slot->StageSlot(),
                        slot->StageIndex());
        }
    }
}

// The charge panel is switched on before it is filled. When the map or its crystal slot is
// missing, the panel is handed a null slot.
void NSceneAdventureRootGui::ShowCrystalCharge(bool shown, int chapter) {
    NCrystalChargeGui* charge = m_CrystalChargeGui.Get();
    if (!charge) {
        return;
    }
    charge->Owner().SetActive(shown);
    if (shown) {
        NAdvWorldMap* map = m_AdvWorldMap.Get();
        charge->UpdateCrystalChargeGui(map ? map->m_StageCrystalSlot.Get() : nullptr, chapter);
    }
}

// Switches the difficulty within the current world and returns whether it was taken. On a refusal
// a notice opens, and the stored difficulty and the markers stay as they were. Without a user the
// conditions are not checked and nothing is stored.
bool NSceneAdventureRootGui::UpdateLevelOfDifficulty(NLevelOfDifficulty difficulty) {
    if (m_DiffcultyObjList.empty()) {
        return false;
    }
    if (NUserInstance* user = User()) {
        const NAdvStageDepth world = CurrentWorld();
        const bool easy = user->IsClearAdventure(world, NLevelOfDifficulty::Easy);
        const char* refusal = nullptr;
        // Epic needs both Easy and Normal cleared in this world and names Easy first when both are
        // missing; Normal needs Easy, and Easy itself is open.
        if (difficulty == NLevelOfDifficulty::Epic) {
            refusal = !easy ? "Message_Adventure_Solve_Easy"
                            : (!user->IsClearAdventure(world, NLevelOfDifficulty::Normal)
                                   ? "Message_Adventure_Solve_Normal"
                                   : nullptr);
        } else if (difficulty == NLevelOfDifficulty::Normal && !easy) {
            refusal = "Message_Adventure_Solve_Easy";
        }
        if (refusal) {
            NOkMessageBox::OpenNotice(refusal);
            return false;
        }
        user->SetLastLevelOfDifficulty(difficulty);
    }
    // Marker i stands for the difficulty with value i, so the list must keep the order of the
    // enum.
    for (std::size_t i = 0; i < m_DiffcultyObjList.size(); ++i) {
        SetMapPartShown(m_DiffcultyObjList[i], static_cast<int>(i) == static_cast<int>(difficulty));
    }
    // Comes after the new difficulty is stored, because the refresh takes it from the user and not
    // from an argument.
    UpdateAdvWorldMap();
    return true;
}

// Refreshes the map and the selectors in place. Nothing is built or destroyed, so it suits a
// change of difficulty within a chapter; another chapter has to go through ChangeWorldChapter.
void NSceneAdventureRootGui::UpdateAdvWorldMap() {
    if (NAdvWorldMap* map = m_AdvWorldMap.Get()) {
        const NLevelOfDifficulty difficulty = CurrentDifficulty();
        map->UpdateAdvWorldMap(CurrentWorld(), difficulty);
        ShowCrystalCharge(difficulty == NLevelOfDifficulty::Epic, CurrentChapter());
    }
    for (const auto& ref : m_SlotSelectGuiList) {
        eng::SceneObject* object = ref.Get();
        if (auto* selector = object ? object->GetComponent<NAdventureSlotSelectGui>() : nullptr) {
            selector->RefreshGui();
        }
    }
    UpdateClearStar();
    UpdateEpicSpawn();
    UpdateRewardItem();
}

// Shows the charge panel at whatever difficulty is stored, unlike UpdateAdvWorldMap, which shows
// it in Epic alone. The chapter is the caller's and need not be the stored one.
void NSceneAdventureRootGui::UpdateCrystalChargePoint(int chapter) {
    NAdvWorldMap* map = m_AdvWorldMap.Get();
    if (!map) {
        return;
    }
    map->UpdateAdvWorldMap(CurrentWorld(), CurrentDifficulty());
    ShowCrystalCharge(true, chapter);
}

// In Epic one selector is taken off for the crystal: 10 selectors give 9 times MAX_CLEAR_STAR. An
// empty list in Epic would give -1 and is raised to 0, and the shown sum is capped at the maximum.
NSceneAdventureRootGui::StarTotal NSceneAdventureRootGui::ClearStarTotal(int sum, int selectorCount,
                                                                         bool epic) {
    StarTotal total;
    total.max = std::max(selectorCount - (epic ? 1 : 0), 0) * NConstantsCS::AdventureDefine::MAX_CLEAR_STAR;
    total.shown = std::min(sum, total.max);
    return total;
}

// Counts stars by walking the selectors, so it must run after MakeSelectors; with an empty list
// the label reads "x 0/0". It then sets the threshold labels and the reward icons.
void NSceneAdventureRootGui::UpdateClearStar() {
    NUserInstance* user = User();
    const NLevelOfDifficulty difficulty = CurrentDifficulty();
    const bool epic = difficulty == NLevelOfDifficulty::Epic;
    const int chapter = CurrentChapter();
    int sum = 0;
    // In Epic the crystal selector (the first) opens the dungeon, which gives no stars.
    for (std::size_t i = epic ? 1 : 0; i < m_SlotSelectGuiList.size(); ++i) {
        eng::SceneObject* object = m_SlotSelectGuiList[i].Get();
        const auto* selector = object ? object->GetComponent<NAdventureSlotSelectGui>() : nullptr;
        if (selector && user) {
            sum += user->GetStageClearStar(selector->StageIndex());
        }
    }
    const StarTotal total = ClearStarTotal(sum, static_cast<int>(m_SlotSelectGuiList.size()), epic);
    if (eng::GuiLabel* label = m_TotalClearStar.Get()) {
        label->SetText(eng::TextFormat::Format("x {0}/{1}", total.shown, total.max));
    }
    if (eng::GuiProgressBar* gauge = m_TotalClearStarGauge.Get()) {
        // A chapter without counted selectors has a maximum of 0, which must not become the
        // divisor.
        const float ratio =
            total.max > 0 ? static_cast<float>(total.shown) / static_cast<float>(total.max) : 0.0f;
        gauge->SetValue(std::clamp(ratio, 0.0f, 1.0f));
    }
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    for (std::size_t j = 0; j < m_NeedStarCounts.size(); ++j) {
        if (eng::GuiLabel* label = m_NeedStarCounts[j].Get()) {
            // GetNeedStarCount takes the threshold from 0, while GetRewardState below counts from
            // 1: label 0 belongs to reward 1.
            const int need =
                adventure ? adventure->GetNeedStarCount(chapter, difficulty, static_cast<int>(j)) : 0;
            label->SetText(std::to_string(need));
        }
    }
    for (int n = 1; n <= NConstantsCS::AdventureDefine::STAR_REWARD_DIVISION_FACTOR; ++n) {
        const auto* icons = RewardIcons(n);
        if (!icons) {
            continue;
        }
        std::string message;
        // Without an inventory each reward falls back to the state that cannot be taken. The
        // message is filled for the click handler's sake and is not used here.
        const auto state = adventure ? adventure->GetRewardState(chapter, difficulty, n, message)
                                     : NAdventureInven::RewardState::ImpossibleTake;
        // Icon k shows when k equals the state's value, so each icon list must follow the order of
        // RewardState.
        for (std::size_t k = 0; k < icons->size(); ++k) {
            SetMapPartShown((*icons)[k], static_cast<int>(k) == static_cast<int>(state));
        }
    }
}

// Rewards 1 to 5 have an icon list; another number gives null, which lets the loop in
// UpdateClearStar pass over thresholds that have no icons.
const std::vector<eng::Ref<eng::SceneObject>>* NSceneAdventureRootGui::RewardIcons(int rewardNo) const {
    switch (rewardNo) {
        case 1:
            return &m_RewardStateIcon01;
        case 2:
            return &m_RewardStateIcon02;
        case 3:
            return &m_RewardStateIcon03;
        case 4:
            return &m_RewardStateIcon04;
        case 5:
            return &m_RewardStateIcon05;
        default:
            return nullptr;
    }
}

// Makes the display item for a reward of the current chapter and difficulty. Null means there is
// nothing to show: the reward cannot be taken now, its row or first entry is missing, or no item
// row matches. Of several entries, the first alone is shown.
std::shared_ptr<NItemInstance> NSceneAdventureRootGui::FindRewardItem(int rewardNo) const {
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!adventure || !data) {
        return nullptr;
    }
    const int chapter = CurrentChapter();
    const NLevelOfDifficulty difficulty = CurrentDifficulty();
    std::string message;
    if (adventure->GetRewardState(chapter, difficulty, rewardNo, message) !=
        NAdventureInven::RewardState::PossibleTake) {
        return nullptr;
    }
    const NRewardData* reward = ThresholdReward(chapter, difficulty, rewardNo);
    if (!reward || reward->m_Rewards.empty() || !reward->m_Rewards.front()) {
        return nullptr;
    }
    const auto& entry = *reward->m_Rewards.front();
    std::shared_ptr<const NItemData> row;
    const NRewardReposit reposit = entry.Reposit();
    if (reposit == NRewardReposit::ItemInven) {
        // An entry of this type names its item directly. Other item entries give a list, and its
        // first row stands for them.
        if (const auto* fixed = dynamic_cast<const NRewardData::NRewardBaseItem*>(&entry)) {
            row = data->FindItemData(fixed->m_RewardItem);
        } else if (const auto rows = entry.GetItems(); !rows.empty()) {
            row = rows.front();
        }
    } else if (IsCurrencyReposit(reposit)) {
        row = NConstants::GetWealthData(reposit);
    }
    if (!row) {
        return nullptr;
    }
    auto item = std::make_shared<NItemInstance>(row);
    // The item carries the entry's minimum count, so the screen does not promise more than the
    // entry is sure to give.
    item->SetItemCount(entry.GetCount(NRewardData::NRewardBase::CountType::Min));
    return item;
}

void NSceneAdventureRootGui::UpdateRewardItem() {
    for (const auto& ref : m_RewardItemList) {
        if (NUpdateItemInfo* widget = ref.Get()) {
            widget->Owner().SetActive(false);
        }
    }
    // Widget j stands for reward j + 1. The chapter and difficulty come from the user, so a new
    // position must be stored before this runs.
    for (std::size_t j = 0; j < m_RewardItemList.size(); ++j) {
        NUpdateItemInfo* widget = m_RewardItemList[j].Get();
        if (!widget) {
            continue;
        }
        // Only a takeable reward shows as an item.
        std::shared_ptr<NItemInstance> item = FindRewardItem(static_cast<int>(j) + 1);
        widget->Owner().SetActive(item != nullptr);
        if (item) {
            widget->SetItem_Inst(std::move(item));
        }
    }
}

void NSceneAdventureRootGui::UpdateEpicSpawn() {
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    const int charge = adventure ? adventure->GetEpicSpawnCharge(CurrentChapter(), CurrentDifficulty()) : 0;
    if (eng::GuiProgressBar* gauge = m_EpicSpawnGauge.Get()) {
        // The charge is a percentage: 45 fills the gauge to 0.45. Above 100 the gauge stays full,
        // while the label below still prints the number as it is.
        gauge->SetValue(std::clamp(static_cast<float>(charge) / 100.0f, 0.0f, 1.0f));
    }
    if (eng::GuiLabel* label = m_EpicSpawnPer.Get()) {
        label->SetText(eng::TextFormat::Format("{0}%", charge));
    }
}

// A world without a row keeps the name already on the label. Focus marker 0 belongs to world 1, so
// at most one marker is lit.
void NSceneAdventureRootGui::UpdateWorldInfoGui(NAdvStageDepth world) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (eng::GuiLabel* label = m_txLandMarkName.Get()) {
        if (const auto row = data ? data->FindWorldDataMap(static_cast<int>(world)) : nullptr) {
            label->SetText(NUtil::Localize(row->m_WorldName));
        }
    }
    for (std::size_t i = 0; i < m_LandMarkFocusList.size(); ++i) {
        SetMapPartShown(m_LandMarkFocusList[i], static_cast<int>(world) == static_cast<int>(i) + 1);
    }
}

void NSceneAdventureRootGui::UpdateChapterInfoGui(NAdvStageDepth world, int chapter) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (eng::GuiLabel* number = m_txChapterNo.Get()) {
        number->SetText(std::to_string(chapter) + ".");
    }
    if (eng::GuiLabel* name = m_txChapterName.Get()) {
        const auto row = data ? data->FindChapterData(chapter) : nullptr;
        name->SetText(row ? NUtil::Localize(row->m_ChapterName) : std::string());
    }
    // The arrows are handled as a pair: if one is not bound, neither is changed.
    if (!m_ScrollObjLeft || !m_ScrollObjRight) {
        return;
    }
    const auto row = data ? data->FindWorldDataMap(static_cast<int>(world)) : nullptr;
    if (!row) {
        SetMapPartShown(m_ScrollObjLeft, false);
        SetMapPartShown(m_ScrollObjRight, false);
        return;
    }
    const auto& chapters = row->m_ChapterList;
    const bool none = chapters.empty();
    // The first and last entries are taken as the lowest and highest chapter, so the list must be
    // in rising order. With chapters 5 to 8, chapter 5 hides the left arrow and shows the right
    // one. An empty list shows both.
    SetMapPartShown(m_ScrollObjLeft,
                    none || (chapters.front() && chapters.front()->m_ChapterIndex < chapter));
    SetMapPartShown(m_ScrollObjRight, none || (chapters.back() && chapter < chapters.back()->m_ChapterIndex));
}

// Returns the first selector with that slot, or null. The next chapter change destroys it, so the
// pointer must not be kept across one.
NAdventureSlotSelectGui* NSceneAdventureRootGui::FindSlotSelectGui(int slot) const {
    for (const auto& ref : m_SlotSelectGuiList) {
        eng::SceneObject* object = ref.Get();
        auto* selector = object ? object->GetComponent<NAdventureSlotSelectGui>() : nullptr;
        if (selector && selector->Slot() == slot) {
            return selector;
        }
    }
    return nullptr;
}

// Tells the crystal selector by its component type and not by its place at the front of the list;
// null when the chapter has none.
NAdventureCrystalSelectGui* NSceneAdventureRootGui::FindCrystalSlotSelectGui() const {
    for (const auto& ref : m_SlotSelectGuiList) {
        eng::SceneObject* object = ref.Get();
        if (auto* selector = object ? object->GetComponent<NAdventureCrystalSelectGui>() : nullptr) {
            return selector;
        }
    }
    return nullptr;
}

// Objects already gone are skipped, and the list ends up empty, so a second call has nothing to
// destroy.
void NSceneAdventureRootGui::ClearSlotSelectGuiList() {
    for (const auto& ref : m_SlotSelectGuiList) {
        if (eng::SceneObject* object = ref.Get()) {
            eng::World::DestroyImmediate(object);
        }
    }
    m_SlotSelectGuiList.clear();
}

// Opens the dialog of a world after three tests, in this order: the lock in the world's row, the
// clearing of the world before it, and whether a dialog path exists. The first two explain
// themselves in a notice, while the last returns silently.
void NSceneAdventureRootGui::OnClick_World(int world) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindWorldDataMap(world) : nullptr;
    if (row && IsLockedFor(*row)) {
        NOkMessageBox::OpenNotice("Message_Common_ComingSoon");
        return;
    }
    NUserInstance* user = User();
    // World 3 asks whether world 2 is cleared; world 1 has nothing before it and is free.
    if (world >= 2 && user && !user->IsClearAdventure(static_cast<NAdvStageDepth>(world - 1))) {
        NOkMessageBox::OpenNotice("Message_Adventure_0002");
        return;
    }
    if (world < 1 || world > static_cast<int>(std::size(kWorldDlgPaths))) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kWorldDlgPaths[world - 1], GameLoad::CachingType::Mortality_LoadStep);
    }
}

// Responds only while the stored world is World1, whose dialog is the first path.
void NSceneAdventureRootGui::OnClick_OpenWorldMap() {
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    if (manager && CurrentWorld() == NAdvStageDepth::World1) {
        manager->PushDialog(kWorldDlgPaths[0], GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneAdventureRootGui::OnClick_MoveChapter(int step) {
    if (const NWorldChapterChangePresentGui* transition = m_WorldChapterChangePresentGu.Get();
        transition && transition->Covering()) {
        // While the screen is covering, the stored position is already the new one but its map is
        // not built yet; a second click would step on from a chapter the player has not seen.
        return;
    }
    const int chapter = CurrentChapter() + step;
    if (chapter < 1) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The world is looked up from the target chapter, so one step past a world's last chapter can
    // lead into the next world.
    const NAdvStageDepth world = data ? data->GetAdvStageDepth(chapter) : NAdvStageDepth::World1;
    const NAdvStageDepth current = CurrentWorld();
    NUserInstance* user = User();
    // Only a step to a higher world needs the current one cleared; going back is free.
    if (static_cast<int>(world) > static_cast<int>(current) && user && !user->IsClearAdventure(current)) {
        NOkMessageBox::OpenNotice("Message_Adventure_0002");
        return;
    }
    // Stage 0 stands for no chosen stage, and the camera then follows the player's progress.
    ChangeWorldChapter(CurrentDifficulty(), world, chapter, 0, false);
}

void NSceneAdventureRootGui::OnClick_WorldChapter(int chapter) {
    // Chapter 0 and the chapter already shown are ignored, so clicking the current one does not
    // rebuild the map. The world stays the stored one.
    if (chapter != 0 && chapter != CurrentChapter()) {
        ChangeWorldChapter(CurrentDifficulty(), CurrentWorld(), chapter, 0, false);
    }
}

void NSceneAdventureRootGui::OnClick_MoveLastStage() {
    NUserInstance* user = User();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto stage = user && data ? data->FindStageData(user->LastAdvStage()) : nullptr;
    if (!stage) {
        NOkMessageBox::OpenNotice("Error_NotExistLastAdvIndex");
        return;
    }
    // Raised before ChangeWorldChapter, because without a transition the map is built and the
    // camera placed inside that very call, and PlaceCamera must find the flag set.
    m_MoveToLastStage = true;
    const bool elsewhere = stage->m_World != CurrentWorld() || stage->m_Chapter != CurrentChapter();
    if (elsewhere) {
        // The start dialog opens from the camera placement once the chapter is built.
        ChangeWorldChapter(stage->m_LevelOfDifficulty, stage->m_World, stage->m_Chapter, stage->m_StageIndex,
                           false);
    }
    // When the chapter stays the same, nothing has stored the stage's difficulty yet, so it is
    // switched here without a rebuild.
    if (CurrentDifficulty() != stage->m_LevelOfDifficulty) {
        UpdateLevelOfDifficulty(stage->m_LevelOfDifficulty);
    }
    if (elsewhere) {
        return;
    }
    // No camera placement follows on this path to use up the flag, so it is dropped here;
    // otherwise the next chapter change would open a dialog.
    m_MoveToLastStage = false;
    int slot = -1;
    if (NAdvWorldMap* map = m_AdvWorldMap.Get()) {
        const NStageCrystalSlot* crystal = map->m_StageCrystalSlot.Get();
        // Outside Epic the crystal's place counts as a stage of its own and can be the one wanted.
        // In Epic it leads to the dungeon, so only the ordinary slots are searched.
        if (CurrentDifficulty() != NLevelOfDifficulty::Epic && crystal &&
            crystal->StageIndex() == stage->m_StageIndex) {
            slot = crystal->StageSlot();
        } else {
            for (const auto& ref : map->m_StageSlotList) {
                if (const NStageSlot* stageSlot = ref.Get();
                    stageSlot && stageSlot->StageIndex() == stage->m_StageIndex) {
                    slot = stageSlot->StageSlot();
                    break;
                }
            }
        }
    }
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenStartAdventureGameDlg(stage->m_Chapter, slot);
    }
}

void NSceneAdventureRootGui::OnClick_OpenAdventureDiffculy() {
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    if (manager && m_AdventureDifficultyPrefab) {
        manager->PushDialog(m_AdventureDifficultyPrefab);
    }
}

void NSceneAdventureRootGui::OnClick_TakeClearStarReward(int rewardNo) {
    NUserInstance* user = User();
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    if (!user || !adventure) {
        return;
    }
    const int chapter = CurrentChapter();
    const NLevelOfDifficulty difficulty = CurrentDifficulty();
    // These start as no item and a count of 1, and GetRewardRepresentative writes to them by
    // reference. The item serves both the notice and the claim.
    std::shared_ptr<const NItemData> item;
    int count = 1;
    NDataManager::GetRewardRepresentative(ThresholdReward(chapter, difficulty, rewardNo), item, count);
    std::string message;
    // GetRewardState also fills the message, so it has to run before the cases that show it.
    switch (adventure->GetRewardState(chapter, difficulty, rewardNo, message)) {
        case NAdventureInven::RewardState::ImpossibleTake:
            // A reward with a representative item shows it beside the reason for the refusal;
            // without one the plain box carries the text alone.
            if (item) {
                auto shown = std::make_shared<NItemInstance>(item);
                shown->SetItemCount(count);
                NOkMessageBoxV3::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, shown,
                                                nullptr, "");
            } else {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
            }
            break;
        case NAdventureInven::RewardState::AlreadyTake:
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
            break;
        case NAdventureInven::RewardState::PossibleTake:
            // The icons and items change when the answer marks the reward taken.
            if (NSession* session = NSession::sm_Session()) {
                session->StartTask(session->Process_AdventureStarReward(chapter, difficulty, rewardNo, item));
            }
            break;
    }
}

void NSceneAdventureRootGui::OnClick_EpicSpawnGauge() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(NWebPage::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    // The address is set on the dialog just pushed. Without a manager or a web page component
    // nothing more happens.
    if (NWebPage* page = dialog ? dialog->GetComponent<NWebPage>() : nullptr) {
        page->SetURL(NGameOptionGui::sm_HelpHost + sm_EpicGaugeHelpPath, true);
    }
}

void NSceneAdventureRootGui::OnClick_ToLobby() {
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->ChangeToLobby();
    }
}

void NSceneAdventureRootGui::OnClick_ChangeToShop() {
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->ChangeToShop();
    }
}

std::string NSceneAdventureRootGui::SampleChapterPath(int chapter) {
    return "bundle/scene/inlobby/adventure/AdvWorldMapChapter" + std::to_string(chapter) + ".prefab";
}

// Builds the screen and binds the fields that the code above reads. Many of them are lists read by
// position, so the order in which parts are added here is part of how the screen works.
void NSceneAdventureRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NSceneAdventureRootGui");
        auto* screen = root.AddComponent<NSceneAdventureRootGui>();
        auto addObject = [&root](const std::string& name, float x, float y) {
            eng::SceneObject* object = eng::SceneObject::Create(name, &root);
            object->SetLocalPosition({x, y, 0.0f});
            return object;
        };
        // The cover: a full-screen layer whose fade ends each cover and uncover.
        eng::SceneObject* cover = addObject("ChapterChange", 0.0f, 0.0f);
        auto* coverWidget = cover->AddComponent<eng::GuiSprite>();
        coverWidget->SetDimensions(1280, 720);
        auto* transition = cover->AddComponent<NWorldChapterChangePresentGui>();
        auto* fade = cover->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        // Kept off so that the fade does not run, and report an end, before a cover has begun.
        fade->SetEnabled(false);
        fade->onFinished.push_back(eng::GuiCallback(transition, "OnNotify_EndOfVisible"));
        transition->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        transition->m_MapScreen = eng::Ref<eng::Component>(screen);
        // One position for each sample chapter, 600 apart: entry 0 is at -300 and entry 1 at 300.
        // Entries are read by chapter - 1.
        for (int c = 0; c < kSampleChapters; ++c) {
            transition->m_ToPosList.push_back({-300.0f + 600.0f * static_cast<float>(c), 0.0f});
        }
        screen->m_WorldChapterChangePresentGu = eng::Ref<NWorldChapterChangePresentGui>(transition);

        eng::SceneObject* charge = addObject("CrystalCharge", 0.0f, 0.0f);
        auto* chargeGui = charge->AddComponent<NCrystalChargeGui>();
        chargeGui->m_SliderCharge = eng::Ref<eng::GuiProgressBar>(
            eng::SceneObject::Create("SliderCharge", charge)->AddComponent<eng::GuiProgressBar>());
        chargeGui->m_txCharge =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*charge, "txCharge", 20.0f));
        chargeGui->m_txEnterTitme =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*charge, "txEnterTitme", -20.0f));
        screen->m_CrystalChargeGui = eng::Ref<NCrystalChargeGui>(chargeGui);

        // Added from chapter 1 upward, because GetChapterPath reads chapter c at entry c - 1.
        for (int c = 1; c <= kSampleChapters; ++c) {
            screen->m_ChapterPathList.push_back(SampleChapterPath(c));
        }
        // Markers are added in the order of the enum, since UpdateLevelOfDifficulty matches a
        // marker's index with the difficulty's value. Max is left out and gets no marker.
        for (NLevelOfDifficulty lod : eng::EnumValues<NLevelOfDifficulty>()) {
            if (lod != NLevelOfDifficulty::Max) {
                screen->m_DiffcultyObjList.emplace_back(
                    addObject("Difficulty_" + eng::EnumToString(lod), -560.0f, 300.0f));
            }
        }
        for (int w = 1; w <= 2; ++w) {
            screen->m_LandMarkFocusList.emplace_back(
                addObject("LandMarkFocus" + std::to_string(w), -560.0f, 250.0f));
        }
        screen->m_txLandMarkName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txLandMarkName", 320.0f));
        screen->m_txChapterNo =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txChapterNo", 290.0f));
        screen->m_txChapterName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txChapterName", 260.0f));
        // Buttons whose number is bound with them.
        auto addNumberButton = [screen](eng::SceneObject& parent, const char* name, float x, float y,
                                        void (NSceneAdventureRootGui::*click)(int), int number) {
            eng::GuiButton* button = NMessageBoxSlots::AddButton(parent, name, x, y, screen, "", name);
            // Cleared so that the call with the number is the one callback left. It holds a Ref
            // and tests it at the click, so it does not rely on the screen still being there.
            button->onClick.clear();
            button->onClick.emplace_back([ref = eng::Ref<NSceneAdventureRootGui>(screen), click, number] {
                if (NSceneAdventureRootGui* self = ref.Get()) {
                    (self->*click)(number);
                }
            });
            return &button->Owner();
        };
        screen->m_ScrollObjLeft = eng::Ref<eng::SceneObject>(addNumberButton(
            root, "ScrollLeft", -600.0f, 0.0f, &NSceneAdventureRootGui::OnClick_MoveChapter, -1));
        screen->m_ScrollObjRight = eng::Ref<eng::SceneObject>(addNumberButton(
            root, "ScrollRight", 600.0f, 0.0f, &NSceneAdventureRootGui::OnClick_MoveChapter, 1));
        screen->m_TotalClearStar =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TotalClearStar", -260.0f));
        screen->m_TotalClearStarGauge = eng::Ref<eng::GuiProgressBar>(
            addObject("TotalClearStarGauge", 0.0f, -280.0f)->AddComponent<eng::GuiProgressBar>());
        std::vector<eng::Ref<eng::SceneObject>>* icons[] = {
            &screen->m_RewardStateIcon01, &screen->m_RewardStateIcon02, &screen->m_RewardStateIcon03,
            &screen->m_RewardStateIcon04, &screen->m_RewardStateIcon05};
        // The order fixes each icon's index, which UpdateClearStar compares with the value of the
        // reward state.
        constexpr const char* kStates[] = {"Impossible", "Possible", "Already"};
        for (int n = 1; n <= 5; ++n) {
            // Five rewards 150 apart, from -300 for the first to 300 for the fifth.
            const float x = -300.0f + 150.0f * static_cast<float>(n - 1);
            // Each reward is its own button, so that the player can take it once its stars are reached.
            const std::string name = "Reward" + std::to_string(n);
            eng::SceneObject* reward = addNumberButton(
                root, name.c_str(), x, -320.0f, &NSceneAdventureRootGui::OnClick_TakeClearStarReward, n);
            // The labels, icon lists and item widgets each gain their entry for reward n in the
            // same pass, so entry n - 1 means the same reward in all of them.
            screen->m_NeedStarCounts.emplace_back(
                NMessageBoxSlots::AddLabel(*reward, "NeedStarCount", 30.0f));
            for (const char* state : kStates) {
                icons[n - 1]->emplace_back(eng::SceneObject::Create(std::string("Icon_") + state, reward));
            }
            eng::SceneObject* item = eng::SceneObject::Create("RewardItem", reward);
            screen->m_RewardItemList.emplace_back(item->AddComponent<NUpdateItemInfo>());
        }
        screen->m_EpicSpawnGauge = eng::Ref<eng::GuiProgressBar>(
            addObject("EpicSpawnGauge", 500.0f, -280.0f)->AddComponent<eng::GuiProgressBar>());
        screen->m_EpicSpawnPer =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "EpicSpawnPer", -300.0f));
        // The code that uses these tests them first: without a template its selectors are not
        // made, or the difficulty dialog does not open.
        screen->m_SlotSelectGuiPrefab = NObjectTemplate::Find(kSlotSelectPath);
        screen->m_CrystalSelectGuiPrefab = NObjectTemplate::Find(kCrystalSelectPath);
        screen->m_AdventureDifficultyPrefab = NObjectTemplate::Find(kDifficultyPath);
        struct Button {
            const char* name;
            const char* operation;
            const char* term;
            float x;
            float y;
        };
        // These handlers take no number and are bound by name. The compiler does not check the
        // names, so renaming a handler means changing its text here too.
        const Button buttons[] = {
            {"Btn_ToLobby", "OnClick_ToLobby", "Label_ToLobby", -600.0f, 320.0f},
            {"Btn_Shop", "OnClick_ChangeToShop", "Label_Shop", 600.0f, 320.0f},
            {"Btn_WorldMap", "OnClick_OpenWorldMap", "Label_WorldMap", -450.0f, 320.0f},
            {"Btn_LastStage", "OnClick_MoveLastStage", "Label_LastStage", 450.0f, -200.0f},
            {"Btn_Difficulty", "OnClick_OpenAdventureDiffculy", "Label_Difficulty", -450.0f, -200.0f},
            {"Btn_EpicSpawn", "OnClick_EpicSpawnGauge", "Label_EpicSpawn", 500.0f, -240.0f},
        };
        for (const Button& b : buttons) {
            NMessageBoxSlots::AddButton(root, b.name, b.x, b.y, screen, b.operation, b.term);
        }
        eng::SceneObject* worlds = addObject("ChapterGrid", 0.0f, 300.0f);
        screen->m_ChapterGrid = eng::Ref<eng::GuiGrid>(worlds->AddComponent<eng::GuiGrid>());
        // Button w lands at entry w - 1, which ShowWorldNames reads back as world w. Buttons 2 and
        // 3 are also kept in fields of their own, because Start shows or hides them by their
        // content locks.
        for (int w = 1; w <= 3; ++w) {
            // Captioned with its world's name when the map starts (the world table is not read yet here).
            const std::string name = "BtnChapter_" + std::to_string(w);
            eng::SceneObject* button =
                addNumberButton(*worlds, name.c_str(), 0.0f, 0.0f, &NSceneAdventureRootGui::OnClick_World, w);
            screen->m_WorldButtons.emplace_back(button);
            if (w == 2) {
                screen->m_BtnChapter_2 = eng::Ref<eng::SceneObject>(button);
            } else if (w == 3) {
                screen->m_BtnChapter_3 = eng::Ref<eng::SceneObject>(button);
            }
        }
    });
}
