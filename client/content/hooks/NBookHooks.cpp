// The book screens' queries into the adventure map: the where-to-get dialog's move when the map is already
// open, and a stage row's drop list.
#include "client/content/NContentHooks.h"
#include "client/data/NStageData.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "engine/core/SceneObject.h"

namespace {

// Accepts null, so callers can pass an instance pointer without checking whether that dialog is
// open.
void CloseDialog(NGuiBase* dialog) {
    if (dialog) {
        dialog->OnNotify_Close();
    }
}

// The map shows this chapter at this difficulty: the stage's start dialog opens (or takes the stage) in
// place; another chapter or difficulty turns the map there first.
void MoveOnMap(const std::shared_ptr<const NStageData>& stage, NLevelOfDifficulty difficulty, int chapter) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NAdventureManager* map = NAdventureManager::sm_Instance.Get();
    // User, difficulty, world and chapter must all match. If the user last viewed chapter 3 and
    // the stage lies in chapter 5, this is false and the map has to turn. The stage itself must
    // not be null.
    const bool shown = user && user->LastLevelOfDifficulty() == difficulty &&
                       user->LastAdvWorld() == static_cast<int>(NAdvStageDepth::World1) &&
                       user->LastChapter() == chapter;
    if (shown && map) {
        if (stage->m_GameMode == NGameMode::CrystalDungeon) {
            // The other kind of start dialog is closed first, so a crystal dungeon and a normal
            // stage never show their start dialogs together.
            CloseDialog(NStartAdventureGameDlg::sm_Instance.Get());
            if (NStartCrystalDungeonDlg* crystal = NStartCrystalDungeonDlg::sm_Instance.Get()) {
                if (NStageInstance* instance = NStageInstance::sm_Instance.Get()) {
                    // The chapter is stored before the step toggle is set, so whatever the toggle
                    // refreshes already finds the new chapter.
                    instance->SetTryCrystalChapter(chapter);
                }
                crystal->SetToggle_CrystalStep(static_cast<int>(stage->m_LevelOfDifficulty));
            } else {
                map->OpenCrystalDungeonDlg(chapter, 9, static_cast<int>(stage->m_LevelOfDifficulty));
            }
        } else {
            CloseDialog(NStartCrystalDungeonDlg::sm_Instance.Get());
            if (NStartAdventureGameDlg* start = NStartAdventureGameDlg::sm_Instance.Get()) {
                if (NStageInstance* instance = NStageInstance::sm_Instance.Get()) {
                    // The open dialog is reused: the new stage goes into the shared try data
                    // first, and UpdateGui then redraws from it.
                    instance->TryGameData().SetTryStageData(stage);
                }
                start->UpdateGui();
            } else {
                map->OpenStartAdventureGameDlg(chapter, stage->m_Slot);
            }
        }
        return;
    }
    // Also reached when the chapter matches but no map manager exists. Without the adventure root
    // screen the request has no effect.
    if (NSceneAdventureRootGui* root = NSceneAdventureRootGui::sm_Instance.Get()) {
        CloseDialog(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui.Get());
        CloseDialog(NStartAdventureGameDlg::sm_Instance.Get());
        // Set before the chapter change, so the flag is already there when the change runs.
        root->SetMoveFromCollect(true);
        root->ChangeWorldChapter(difficulty, NAdvStageDepth::World1, chapter, stage->m_StageIndex, false);
    }
}

}  // namespace

void NContentHooks::InstallBooks() {
    NCollectDlg::sm_MoveOnMapQuery = MoveOnMap;
    NCollectDlg::sm_FillDropItemQuery = [](eng::SceneObject& dialog,
                                           const std::shared_ptr<const NStageData>& stage) {
        // A dialog without the drop list component is left as it is.
        if (NAdventureDropItemDlgGui* drops = dialog.GetComponent<NAdventureDropItemDlgGui>()) {
            drops->SetDropItem(stage, false);
        }
    };
}
