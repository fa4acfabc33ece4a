/*
 * Turns the arena screen's buttons into scene changes or dialogs. Start first checks the arena
 * troop: an empty one leads through a message box to the deck scene, any other opens the
 * game-ready panel. Scene changes go through NArenaManager, and without a live manager those
 * clicks do nothing.
 */
#include "client/modes/arena/NSceneArenaRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/arena/NArenaManager.h"

void NSceneArenaRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneArenaRootGui>(this);
}

void NSceneArenaRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneArenaRootGui::OnClick_PreStage() {
    if (NArenaManager* manager = NArenaManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneArenaRootGui::OnClick_StartArena() {
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_Arena)) {
        // The box calls back by operation name, so the text must match the ENG_OPERATIONS entry in
        // the header.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("NeedToSetArenaDeck"), this, "OnNotifyNoDeckArenaGame");
        return;
    }
    // Both titles are static fields of the panel, so they are set before it is pushed and keep
    // their values until something sets them again.
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Arena_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Arena_Mode");
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneArenaRootGui::OnNotifyNoDeckArenaGame() {
    if (NArenaManager* manager = NArenaManager::sm_Instance.Get()) {
        manager->ChangeToArenaDeck();
    }
}

// Shares the message box's handler, so both ways to the deck scene stay the same.
void NSceneArenaRootGui::OnClick_ChangeSurvivalDeck() {
    OnNotifyNoDeckArenaGame();
}

void NSceneArenaRootGui::StartArenaGame() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartArenaGame();
    }
}
