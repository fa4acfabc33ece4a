/*
 * Carries the player from the older combine scene to other screens and reacts to item results
 * there. Each scene change stores the target stage in the session, if one exists, and then asks
 * the base manager to load, so the order of these two calls matters. Awake publishes the instance
 * and OnDestroy withdraws it, which lets other code reach the manager in between. Making an item
 * here ends in a notice, while the result dialog opens only when a result is handed in from
 * elsewhere.
 */
#include "client/items/crafting/NItemCombineManager.h"

#include "client/base/NConfigManager.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

// The load call takes no stage, so the stage has to be in the session before it runs. Without a
// session the load is still requested.
void LoadStage(NManagerBase& manager, NSceneStage stage) {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(stage);
    }
    manager.LoadToSceneStage();
}

}  // namespace

void NItemCombineManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemCombineManager>(this);
}

void NItemCombineManager::Start() {
    NManagerBase::Start();
    // With no session the scene still starts, but no current stage is recorded.
    if (NSession::Existing()) {
        SetCurrentStage(NSceneStage::SceneStage_ItemCombine);
    }
}

void NItemCombineManager::OnProcess_ItemListAll() {
    NManagerBase::OnProcess_ItemListAll();
    if (NItemCombineFrame* tree = NItemCombineFrame::sm_Instance.Get()) {
        tree->NeedGoldUpdate();
    }
}

void NItemCombineManager::ChangeToDevilCrystalEnhance() {
    LoadStage(*this, NSceneStage::SceneStage_DevilCrystalEnhance);
}

void NItemCombineManager::ChangeToItemCombinePresent() {
    LoadStage(*this, NSceneStage::SceneStage_ItemCombinePresent);
}

void NItemCombineManager::EnterToGame() {
    LoadStage(*this, NSceneStage::SceneStage_GameLoading);
}

// The fade check comes before the pop because popping uses up a stack entry: a second press during
// the fade would otherwise go back two stages instead of one.
void NItemCombineManager::ChangeToPreSceneStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

// A null recipe or a missing session ends the call without the notice.
void NItemCombineManager::ItemCombine(const std::shared_ptr<const NItemCombineData>& itemCombineData) {
    if (!itemCombineData || !NSession::Existing()) {
        return;
    }
    NOkMessageBox::OpenNotice("Message_ItemCombine_MakeOnMakeScreen");
}

void NItemCombineManager::OnDestroy() {
    // Clears the reference only if it still points here, so a newer manager that registered itself
    // in Awake before this one was destroyed stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemCombineManager::ChangeToItemEnhance() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemEnhance);
    }
    LoadToSceneStage();
}

void NItemCombineManager::ChangeToAventure(int chapter, int slot) {
    eng::Log::Info("ChangeToAventure");
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    // The stage to try is stored before the troop check, so it stays set even when an empty troop
    // keeps the player here.
    if (data && user && stages) {
        if (auto row = data->FindStageData(chapter, slot, user->LastLevelOfDifficulty())) {
            stages->TryGameData().SetTryStageData(std::move(row));
        }
    }
    // A stored deck of 0 counts as no choice yet: troop 1 is then used and written back, so later
    // reads find 1.
    int troop = NConfigManager::LastDeck();
    if (troop == 0) {
        NConfigManager::SetLastDeck(1);
        troop = 1;
    }
    // This check has to come before the session is touched, since the early return must leave
    // stage and action as they were.
    if (NCardTroopInven::TroopDic().Empty(static_cast<NTroopsNo>(troop))) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("NeedToSetDeck"), nullptr, "");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Aventure);
        session->SetSessionAction(NSessionAction::SessionAction_CollectToAdventure);
    }
    LoadToSceneStage();
}

void NItemCombineManager::OnProcess_ItemCombine(std::shared_ptr<NItemInstance> itemInst) {
    if (!m_ResultDlg) {
        return;
    }
    // The push can yield nothing, or an object without the dialog component; in both cases the
    // item is dropped without a display.
    eng::SceneObject* pushed = PushDialog(m_ResultDlg);
    if (NItemCombineResultDlg* result = pushed ? pushed->GetComponent<NItemCombineResultDlg>() : nullptr) {
        result->StartTask(result->ResultCo(std::move(itemInst)));
    }
}

// Grade 5 gives 5698, for example, while grade 3 falls to the default and gives 0, which callers
// must treat as no recipe.
int NItemCombineManager::CharmCombineIndex(int grade) {
    switch (grade) {
        case 6:
            return COMBINE_CHARM_INDEX_6;
        case 5:
            return COMBINE_CHARM_INDEX_5;
        case 4:
            return COMBINE_CHARM_INDEX_4;
        default:
            return 0;
    }
}
