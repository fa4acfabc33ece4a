// The story map, the adventure map and the battle that the stage map tutorial elements drive.
#include "client/battle/NGameManager.h"
#include "client/content/NContentHooks.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryInfomationDlg.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/story/NStorySlotSelectGui.h"
#include "client/tutorial/elements/NTutoStageMapLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiProgressBar.h"

namespace {

// The result says whether the story screen exists, not whether something was hidden: an empty list
// still answers true.
bool HideStoryDifficulty() {
    NSceneStoryRootGui* story = NSceneStoryRootGui::sm_Instance.Get();
    if (!story) {
        return false;
    }
    for (const auto& object : story->m_DiffcultyObjList) {
        // List entries can be null, so each is tested before it is switched off.
        if (eng::SceneObject* difficulty = object.Get()) {
            difficulty->SetActive(false);
        }
    }
    return true;
}

// The slot comes back as a plain component, which SelectStorySlot takes and casts back to its
// widget type.
eng::Component* StorySlot(int slot) {
    NSceneStoryRootGui* story = NSceneStoryRootGui::sm_Instance.Get();
    return story ? story->FindSlotSelectGui(slot) : nullptr;
}

bool SelectStorySlot(eng::Component* slot) {
    // A dynamic_cast of null gives null, so a missing slot and a component of another kind both
    // end in false without a click.
    auto* widget = dynamic_cast<NStorySlotSelectGui*>(slot);
    if (!widget) {
        return false;
    }
    widget->OnClick_SelectSlot();
    return true;
}

bool HideStoryInfo() {
    NStoryInfomationDlg* info = NStoryInfomationDlg::sm_Instance.Get();
    if (!info) {
        return false;
    }
    // This deactivates the object that owns the dialog and runs no close handler of the dialog.
    info->Owner().SetActive(false);
    return true;
}

bool StoryToPreStage() {
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    if (!manager) {
        return false;
    }
    manager->ChangePreStage();
    return true;
}

eng::SceneObject* ClearStarGauge() {
    NSceneAdventureRootGui* adventure = NSceneAdventureRootGui::sm_Instance.Get();
    // Either the adventure screen or its gauge may be missing; both cases end as a null gauge, and
    // so as a null result.
    eng::GuiProgressBar* gauge = adventure ? adventure->m_TotalClearStarGauge.Get() : nullptr;
    return gauge ? &gauge->Owner() : nullptr;
}

bool BattleToModeMap() {
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (!game) {
        return false;
    }
    // The stage handed over is the one the game manager itself reports, so the caller has no
    // destination to choose.
    game->ChangeSceneNotify(game->GetSceneStage());
    return true;
}

}  // namespace

void NContentHooks::InstallTutorialStageMap() {
    // Clear comes ahead of the assignments so that it cannot undo the links set below.
    NTutoStageMapLinks::Clear();
    NTutoStageMapLinks::sm_HideStoryDifficulty = HideStoryDifficulty;
    NTutoStageMapLinks::sm_StorySlot = StorySlot;
    NTutoStageMapLinks::sm_SelectStorySlot = SelectStorySlot;
    NTutoStageMapLinks::sm_HideStoryInfo = HideStoryInfo;
    NTutoStageMapLinks::sm_StoryToPreStage = StoryToPreStage;
    NTutoStageMapLinks::sm_ClearStarGauge = ClearStarGauge;
    NTutoStageMapLinks::sm_BattleToModeMap = BattleToModeMap;
}
