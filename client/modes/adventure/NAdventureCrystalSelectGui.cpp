/*
 * Turns a tap on the crystal slot's widget into one of two dialog requests on the adventure
 * manager, chosen by the user's last difficulty. The template hands the handler's name to the
 * shared slot builder.
 */
#include "client/modes/adventure/NAdventureCrystalSelectGui.h"

#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NAdventureCrystalSelectGui::OnClick_SelectCrystal() {
    eng::SceneObject* attached = m_AttachObj.Get();
    NStageCrystalSlot* crystal = attached ? attached->GetComponent<NStageCrystalSlot>() : nullptr;
    NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
    // Without an attached crystal slot or a manager the tap does nothing. A missing user is no
    // obstacle: it falls through to the stage start dialog.
    if (!crystal || !manager) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->LastLevelOfDifficulty() == NLevelOfDifficulty::Epic) {
        manager->OpenCrystalDungeonDlg(crystal->ChapterIndex(), 9, -1);
        return;
    }
    manager->OpenStartAdventureGameDlg(crystal->ChapterIndex(), crystal->StageSlot());
}

void NAdventureCrystalSelectGui::RegisterTemplate() {
    NObjectTemplate::Register(NSceneAdventureRootGui::kCrystalSelectPath, "UI", [](eng::SceneObject& root) {
        BuildTemplate(root, *root.AddComponent<NAdventureCrystalSelectGui>(), "OnClick_SelectCrystal");
    });
}
