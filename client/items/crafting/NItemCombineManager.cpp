#include "client/items/crafting/NItemCombineManager.h"

#include "client/app/NSceneStage.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

namespace {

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

void NItemCombineManager::ChangeToPreSceneStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NItemCombineManager::ItemCombine(const std::shared_ptr<const NItemCombineData>& itemCombineData) {
    if (!itemCombineData || !NSession::Existing()) {
        return;
    }
    NOkMessageBox::OpenNotice("Message_ItemCombine_MakeOnMakeScreen");
}

void NItemCombineManager::OnDestroy() {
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
