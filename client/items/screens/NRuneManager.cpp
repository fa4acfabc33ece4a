/*
 * Holds the list of chosen material runes and moves the rune screen between stages. AddMatItem,
 * RemoveMatItem and ClearMatItem change the list and then redraw through RedrawScreen, while the
 * material panels read it back through MatItems. The stage methods write a target into the session
 * and then call LoadToSceneStage.
 */
#include "client/items/screens/NRuneManager.h"

#include "client/base/NSceneStage.h"
#include "client/data/NDataManager.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

// Compares by ItemSeq, so two objects for the same item count as one. Null matches nothing, not
// even another null.
bool SameItem(const std::shared_ptr<NItemInstance>& a, const std::shared_ptr<NItemInstance>& b) {
    return a && b && a->ItemSeq() == b->ItemSeq();
}

}  // namespace

void NRuneManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRuneManager>(this);
}

void NRuneManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_Rune);
        session->SetSelectCardGuid("");
    }
}

void NRuneManager::OnDestroy() {
    // Only the registered manager clears the reference, so one destroyed late does not unregister
    // its successor.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NRuneManager::RedrawScreen() {
    // With no root screen alive the list still changes, and only the drawing is skipped.
    if (NSceneRuneRootGui* root = NSceneRuneRootGui::sm_Instance.Get()) {
        root->UpdateGui();
        root->UpdateItemSelectCheck();
    }
}

bool NRuneManager::ExistMatItem(const std::shared_ptr<NItemInstance>& item) const {
    return std::any_of(m_MaterialItems.begin(), m_MaterialItems.end(),
                       [&](const std::shared_ptr<NItemInstance>& held) { return SameItem(held, item); });
}

void NRuneManager::AddMatItem(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    // A rune already held is not added twice, but the screen is redrawn all the same.
    if (!ExistMatItem(item)) {
        m_MaterialItems.push_back(item);
    }
    RedrawScreen();
}

void NRuneManager::RemoveMatItem(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    std::erase_if(m_MaterialItems,
                  [&](const std::shared_ptr<NItemInstance>& held) { return SameItem(held, item); });
    RedrawScreen();
}

void NRuneManager::ClearMatItem() {
    m_MaterialItems.clear();
    RedrawScreen();
}

// The grade rule is kept here and not in AddMatItem, which tests only for null and duplicates.
// With a grade 3 rune chosen first, another of grade 3 passes and one of grade 4 does not.
bool NRuneManager::IsAddAble(const std::shared_ptr<NItemInstance>& item) const {
    if (!item) {
        return false;
    }
    const auto first =
        std::find_if(m_MaterialItems.begin(), m_MaterialItems.end(),
                     [](const std::shared_ptr<NItemInstance>& held) { return held != nullptr; });
    return first == m_MaterialItems.end() || (*first)->GetItemGrade() == item->GetItemGrade();
}

void NRuneManager::ChangePreStage() {
    // Tested before the stack is popped, so pressing back again during the fade does not use up a
    // further stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NRuneManager::ChangeToLobby() {
    NSession* session = NSession::sm_Session();
    if (session) {
        // An empty stack leaves the lobby as the target rather than no stage at all.
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NRuneManager::EnterToGame() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GameLoading);
    }
    LoadToSceneStage();
}

// The price depends on the grade alone, so any two runes of one grade cost the same.
int NRuneManager::GetRuneUpgradeNeedPrice(const std::shared_ptr<NItemInstance>& rune) {
    return rune ? NDataManager::GetPriceRuneCombine(rune->GetItemGrade()) : 0;
}

int NRuneManager::GetRuneConversionNeedPrice(const std::shared_ptr<NItemInstance>& rune) {
    return rune ? NDataManager::GetPriceRuneConversion(rune->GetItemGrade()) : 0;
}
