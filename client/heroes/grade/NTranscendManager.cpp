/*
 * Runs the transcend stage from button to request. Transcend checks the material, the level and
 * the stones and opens a confirmation, which calls SendPacketHeroTranscend by name; that step
 * checks the gold and starts the session's request. The hero, the material and the costs are read
 * from NSceneTranscendRootGui at each step rather than kept here. The stage stack and
 * m_SelectCardInstList live in the session, where the presentation stage picks them up.
 */
#include "client/heroes/grade/NTranscendManager.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/grade/NSceneTranscendRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"

#include <algorithm>

namespace {

void RefuseTranscend(std::string_view caption, std::string_view content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(content), nullptr, "");
}

}  // namespace

void NTranscendManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTranscendManager>(this);
}

void NTranscendManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        // The stage being left must be recorded before the next line overwrites the current one.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Transcend);
        session->PushSceneStage(NSceneStage::SceneStage_Transcend);
        // Drops any material left from before; SendPacketHeroTranscend fills the list again.
        session->m_SelectCardInstList.clear();
    }
}

void NTranscendManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTranscendManager::ChangeToPreSceneStage() {
    // Tested before the pop: a second call during the fade would otherwise take another stage off
    // the stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

// Nothing is popped here, so this stage stays on the stack below the presentation, which pushes
// itself when it starts.
void NTranscendManager::ChangeToTranscendPresent() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_TranscendPresent);
    }
    LoadToSceneStage();
}

std::int64_t NTranscendManager::OwnedStones() {
    std::int64_t owned = 0;
    for (const auto& stack : NItemInven::Instance().FindItemInstListByType(NItemType::TranscendenceStone)) {
        // A negative count adds nothing instead of lowering the total: stacks of 5, -1 and 3 give
        // 8. The 64-bit sum leaves room for many large stacks.
        owned += std::max(stack->ItemCount(), 0);
    }
    return owned;
}

// Looks up the same item type as OwnedStones, so what the check counted is what the payment draws
// on.
std::vector<NetUseMaterial> NTranscendManager::TakeStones(int need) {
    if (need <= 0) {
        return {};
    }
    return NItemInven::TakeFromSmallest(
        NItemInven::Instance().FindItemInstListByType(NItemType::TranscendenceStone), need);
}

// The first failed check decides the message and ends the call. Gold is left to the sending step,
// which can offer an exchange for it.
void NTranscendManager::Transcend() {
    NSceneTranscendRootGui* root = NSceneTranscendRootGui::sm_Instance.Get();
    const NUpdateCardInstInfo* material = root ? root->m_MaterialCard.Get() : nullptr;
    // A non-null material implies a non-null root, so root may be dereferenced after the first
    // test.
    if (!material || !material->Card_Inst() || !root->m_CardInst) {
        RefuseTranscend("Message_HeroTrans_NeedMaterialErr_Name", "Message_HeroTrans_NeedMaterialErr");
        return;
    }
    const NCardInstance& owner = *root->m_CardInst;
    // The game-wide cap comes first, since a hero at that cap could also be at its own maximum and
    // would pass the next test. With a cap above 50, a hero at 40 of 50 is refused below and one
    // at 50 of 50 goes on.
    if (owner.Level() >= static_cast<int>(NConstantsCS::ExpDefine::CARD_MAX_LEVEL)) {
        RefuseTranscend("Label_Common_Notify", "Message_Transcend_0001");
        return;
    }
    if (owner.Level() < owner.MaxLevel()) {
        RefuseTranscend("Label_Common_Notify", "Message_Transcend_0002");
        return;
    }
    if (OwnedStones() < root->NeedTransStoneCnt()) {
        RefuseTranscend("Label_Common_Notify", "Message_HeroTrans_NeedStoneErr");
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Message_HeroTrans_TransChk_Name"),
                                  NUtil::Localize("Message_HeroTrans_TransChk"), this,
                                  "SendPacketHeroTranscend", nullptr, "");
}

// Can run twice for one confirmation, the second time after an exchange. Everything is therefore
// read and tested again from the start, and it ends silently if the screen or a card has gone.
void NTranscendManager::SendPacketHeroTranscend() {
    NSession* session = NSession::sm_Session();
    NSceneTranscendRootGui* root = NSceneTranscendRootGui::sm_Instance.Get();
    const NUpdateCardInstInfo* ownerCard = root ? root->m_OwnerCard.Get() : nullptr;
    const NUpdateCardInstInfo* materialCard = root ? root->m_MaterialCard.Get() : nullptr;
    if (!session || !ownerCard || !root->m_CardInst || !materialCard || !materialCard->Card_Inst()) {
        return;
    }
    const int price = root->GetNeedGold();
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        // The completed exchange calls this same method, so the balance is checked anew and not
        // assumed to cover the price.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(price), this, "SendPacketHeroTranscend",
                                           nullptr, "");
        return;
    }
    // This shared pointer and the list's copy keep the material hero alive even once the
    // collection lets go of it.
    const std::shared_ptr<NCardInstance> material = materialCard->Card_Inst();
    // Replaces the whole list, so exactly one hero is in it and the presentation's front() is this
    // material.
    session->m_SelectCardInstList.assign(1, material);
    // The hero to be raised goes first, the one used up second. The stones are picked only now,
    // from the stacks as they are at sending.
    session->StartTask(session->Process_CardTranscend(root->m_CardInst->CardGuid(), material->CardGuid(),
                                                      TakeStones(root->NeedTransStoneCnt())),
                       "Process_CardTranscend");
}
