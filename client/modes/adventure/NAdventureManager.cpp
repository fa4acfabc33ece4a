/*
 * Runs the adventure map scene: it records the scene in the session's history, moves on to other
 * screens and decides whether a stage's dialog may open. Screen changes go through ChangeTo, which
 * leaves the target in the session and then loads it. The dialog openers find the stage at the
 * player's difficulty, test it against the player's progress and store the choice in
 * NStageInstance before they push the dialog. RegisterScene has to run before the scene is loaded,
 * since it registers the map's templates and the builder that creates this manager.
 */
#include "client/modes/adventure/NAdventureManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NClientPaths.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NStageProgress.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdvWorldMap.h"
#include "client/modes/adventure/NAdventureCrystalSelectGui.h"
#include "client/modes/adventure/NAdventureDifficulty.h"
#include "client/modes/adventure/NAdventureWorldMapDlg.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/net/session/NPopupManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/TextFormat.h"

namespace {
// The stage of that chapter and slot at the player's current difficulty.
std::shared_ptr<const NStageData> FindStage(int chapter, int slot) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Both openers answer a null result with the same notice, whether the data manager or the
    // stage was not found.
    if (!data) {
        return nullptr;
    }
    const NLevelOfDifficulty lod = user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
    return data->FindStageData(chapter, slot, lod);
}

}  // namespace

void NAdventureManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NAdventureManager>(this);
}

void NAdventureManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // The order matters: the stage being left is read from the current stage, which the next
        // call overwrites.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Aventure);
        session->PushSceneStage(NSceneStage::SceneStage_Aventure);
    }
    NManagerBase::Start();
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->PushPopup();
    }
    // Entering the map sets normal speed again, whatever scale the scene before it left.
    NSession::SetTimeScale(1.0f);
}

void NAdventureManager::Update() {
    NManagerBase::Update();
}

void NAdventureManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Only the registered manager clears the reference, so a newer one that has already passed
    // Awake keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// LoadToSceneStage takes no argument: the target reaches it through the session, so it must be
// stored first.
void NAdventureManager::ChangeTo(NSceneStage stage) {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

void NAdventureManager::ChangeToLobby() {
    // Tested before the pop, because a second tap during the fade would take another entry off the
    // history and change the target.
    if (IsScreenFadePresent()) {
        return;
    }
    // Stays the lobby without a session or when the popped entry is the battle; a popped shop
    // entry, for example, becomes the target instead.
    NSceneStage target = NSceneStage::SceneStage_Lobby;
    if (NSession* session = NSession::Existing()) {
        const NSceneStage previous = session->PopSceneStage();
        // After a battle the way back is the lobby, not the battle.
        if (previous != NSceneStage::SceneStage_Game) {
            target = previous;
        }
    }
    ChangeTo(target);
}

void NAdventureManager::ChangeToShop() {
    ChangeTo(NSceneStage::SceneStage_Shop);
}
void NAdventureManager::ChangeToHero() {
    ChangeTo(NSceneStage::SceneStage_Hero);
}
void NAdventureManager::ChangeToItem() {
    ChangeTo(NSceneStage::SceneStage_Item);
}
void NAdventureManager::ChangeToItemMake() {
    ChangeTo(NSceneStage::SceneStage_ItemMake);
}
void NAdventureManager::ChangeToRune() {
    ChangeTo(NSceneStage::SceneStage_Rune);
}
void NAdventureManager::ChangeToTemple() {
    ChangeTo(NSceneStage::SceneStage_Temple);
}
void NAdventureManager::ChangeToDetail() {
    ChangeTo(NSceneStage::SceneStage_BooksDetail);
}
void NAdventureManager::ChangeToInfiniteSelect() {
    ChangeTo(NSceneStage::SceneStage_InfiniteSelect);
}
// Leads to the same screen as ChangeToInfiniteSelect.
void NAdventureManager::ChangeToInfinity() {
    ChangeTo(NSceneStage::SceneStage_InfiniteSelect);
}
void NAdventureManager::ChangeToSurvivalSelect() {
    ChangeTo(NSceneStage::SceneStage_Survival);
}

bool NAdventureManager::IsPlayableStage(int stageIndex) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user the progress is 0, which leaves only stages up to index 1 playable. With a
    // progress of 12, stage 13 may be played and 14 may not.
    const int progress = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
    return NStageProgress::IsPlayableStage(stageIndex, progress);
}

void NAdventureManager::OpenStartAdventureGameDlg(int chpater, int slot) {
    // One start dialog at a time: a tap while it is open must not replace the tried stage under
    // it.
    if (NStartAdventureGameDlg::sm_Instance) {
        return;
    }
    std::shared_ptr<const NStageData> stage = FindStage(chpater, slot);
    if (!stage) {
        NOkMessageBox::OpenNotice("Message_Adventure_0001");
        return;
    }
    if (IsPlayableStage(stage->m_StageIndex)) {
        // Stored before the push, so the tried stage is in place when the dialog starts; the
        // endless-battle set-up reads its stage from here too.
        if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
            attempt->TryGameData().SetTryStageData(stage);
        }
        if (m_StartAdventureGamePrefab) {
            PushDialog(m_StartAdventureGamePrefab);
        }
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A refused slot 10 stays silent while AdvMoveStage is set; in other refusals the player gets
    // the notice below.
    if (slot == 10 && user && user->AdvMoveStage) {
        return;
    }
    NOkMessageBox::OpenNotice("Message_Adventure_0003");
}

void NAdventureManager::OpenCrystalDungeonDlg(int chpater, int slot, int difficulty) {
    std::shared_ptr<const NStageData> stage = FindStage(chpater, slot);
    if (!stage) {
        NOkMessageBox::OpenNotice("Message_Adventure_0001");
        return;
    }
    // The query is tested before it is called, since calling an empty std::function throws. With
    // no query set, only the player's progress decides.
    if (IsPlayableStage(stage->m_StageIndex) || (sm_TutorialOpenQuery && sm_TutorialOpenQuery())) {
        if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
            // Only the chapter is stored here, not the stage: the stage found above serves as the
            // gate.
            attempt->SetTryCrystalChapter(chpater);
        }
        if (!m_CrystalDungeonGuiPrefab) {
            return;
        }
        // PushDialog's result may be null, and the step is then not set although the chapter has
        // been stored.
        eng::SceneObject* object = PushDialog(m_CrystalDungeonGuiPrefab);
        // The preselected step is the toggle that starts on, set before the dialog's first frame.
        if (auto* dialog = object ? object->GetComponent<NStartCrystalDungeonDlg>() : nullptr) {
            dialog->Change_CrystalStep(difficulty);
        }
        return;
    }
    NOkMessageBox::OpenMessageBox(
        NUtil::Localize("Message_EpicDungeon_ConditionErr_Name"),
        eng::TextFormat::Format(NUtil::Localize("Message_EpicDungeon_ConditionErr"), chpater), nullptr, "");
}

// A wait of zero or less skips the pause. The arguments are plain values kept by the task, so they
// outlast the caller, and whether the stage may be played is judged after the wait.
eng::Task NAdventureManager::OpenStartAdventureGameCo(float waitTime, int chapter, int slotId) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // The task ends with its manager, so reaching here means the manager still exists.
    OpenStartAdventureGameDlg(chapter, slotId);
}

eng::Task NAdventureManager::OpenCrystalDungeonCo(float waitTime, int chapter, int diff) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // The crystal dungeon is always gated by slot 9 of its chapter; a diff of -1 is passed on and
    // preselects nothing.
    OpenCrystalDungeonDlg(chapter, 9, diff);
}

void NAdventureManager::RegisterScene() {
    NSceneAdventureRootGui::RegisterTemplate();
    NAdventureSlotSelectGui::RegisterTemplate();
    NAdventureCrystalSelectGui::RegisterTemplate();
    NAdventureDifficulty::RegisterTemplate();
    NAdventureWorldMapDlg::RegisterTemplates();
    // Chapters count from 1 and the last one is included.
    for (int chapter = 1; chapter <= NSceneAdventureRootGui::kSampleChapters; ++chapter) {
        NAdvWorldMap::RegisterChapterTemplate(NSceneAdventureRootGui::SampleChapterPath(chapter), chapter);
    }
    eng::SceneManager::Register(std::string(kScenePath), [](eng::Scene&) {
        // This body runs when the scene is built, not at registration, so the template of the UI
        // root must be registered by then: the result is dereferenced without a test.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NAdventureManager");
        auto* manager = object->AddComponent<NAdventureManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneAdventureRootGui::kPath;
        // Neither this template nor the start dialog's below is registered in this method; if one
        // is not found, its opener pushes nothing.
        manager->m_CrystalDungeonGuiPrefab = NObjectTemplate::Find(NStartCrystalDungeonDlg::kPath);
        // The camera looks down on the chapter map from the first marker while the map changes and from
        // the second once the chapter opens; drags pan it along the map.
        manager->m_MainCamera = eng::Ref<NMainCamera>(NMainCamera::CreateMapCamera());
        // Both markers are children of the manager's object, so they go with it. From the first to
        // the second the height falls from 22 to 10 and the depth moves from -24 to -12.
        eng::SceneObject* from = eng::SceneObject::Create("CamFrom", object);
        from->SetLocalPosition({0.0f, 22.0f, -24.0f});
        eng::SceneObject* to = eng::SceneObject::Create("CamTo", object);
        to->SetLocalPosition({0.0f, 10.0f, -12.0f});
        manager->m_CamFrom = eng::Ref<eng::SceneObject>(from);
        manager->m_CamTo = eng::Ref<eng::SceneObject>(to);
        manager->m_StartAdventureGamePrefab = NObjectTemplate::Find(NStartAdventureGameDlg::kPath);
    });
}
