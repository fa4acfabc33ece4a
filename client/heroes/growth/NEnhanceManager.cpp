/*
 * Takes the enhance from the button to the result dialog. Enhance checks the choice and asks for
 * confirmation, which calls SendPacketHeroEnhance; that prices the session's selection and starts
 * the request or opens the exchange. The Present methods are the hooks of the base's step machine
 * and hand each step to the enhance panel, doing nothing when it is absent. The request works on
 * the session's live selection, the result dialog on the base's snapshot.
 */
#include "client/heroes/growth/NEnhanceManager.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <limits>

namespace {

void EnhanceRefusal(std::string_view caption, std::string_view content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(content), nullptr, "");
}

}  // namespace

void NEnhanceManager::Awake() {
    NHeroDirectionManager::Awake();
    Claim(sm_Instance, this);
    m_Step = EnhanceStep::None;
}

void NEnhanceManager::Start() {
    NHeroDirectionManager::Start();
    // The stage is set before the tutorial is processed and the figures are built, so both run
    // with the session already on the enhance stage.
    SetCurrentStage(NSceneStage::SceneStage_Enhance);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    Build_TargetPlayer();
    Init_MaterialPlayers();
}

void NEnhanceManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
}

void NEnhanceManager::SetCurrentStage(NSceneStage /*curStage*/) {
    if (NSession* session = NSession::sm_Session()) {
        // The order matters: the stage being left is saved as the destination before the current
        // stage is overwritten. Swapped, both would hold the enhance stage and the way back would
        // be lost.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Enhance);
        session->PushSceneStage(NSceneStage::SceneStage_Enhance);
    }
}

void NEnhanceManager::ChangeToHeroItem() {
    if (NSession* session = NSession::sm_Session()) {
        // This replaces the destination saved by SetCurrentStage, so LoadToSceneStage goes to the
        // hero item stage instead of the one the player came from.
        session->SetToSceneStage(NSceneStage::SceneStage_HeroItem);
    }
    LoadToSceneStage();
}

int NEnhanceManager::GetMaterialEnhancePoint(const NCardInstance* mat) {
    const std::shared_ptr<const NCardData> row = mat ? NCardInstance::FindCardRow(mat->CardIndex()) : nullptr;
    if (!row) {
        return 0;
    }
    // The grade is the initial one of the material's row, not the hero's current grade, so a
    // raised material gives no more points through its grade.
    const std::uint32_t points = NCardData::EnhancePoint(
        static_cast<std::uint16_t>(std::clamp(row->m_InitGrade, 0, 0xFFFF)), row->m_EnhanceAmp);
    // The points are unsigned; capping them at the int maximum keeps a huge value from turning
    // negative in the cast.
    return static_cast<int>(std::min<std::uint32_t>(points, std::numeric_limits<int>::max()));
}

std::uint16_t NEnhanceManager::EnhanceGrade(const NCardInstance& target) {
    // Clamping comes before the narrowing cast, so a grade of -1 becomes 0 and not 65535.
    return static_cast<std::uint16_t>(std::clamp(target.GetCardGrade(), 0, 0xFFFF));
}

void NEnhanceManager::Enhance() {
    const NSession* session = NSession::sm_Session();
    const NTroopDic::CardPtr target = NCardTroopInven::FindSelectCardInst();
    if (!session || !target) {
        return;
    }
    // The maximum is tested before the selection, so a finished hero gets that message even when
    // no material is chosen.
    if (target->GetCardEnhance() >= NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL) {
        EnhanceRefusal("Message_HeroRf_MaxRfErr_Name", "Message_HeroRf_MaxRfErr");
        return;
    }
    if (session->m_SelectCardInstList.empty()) {
        EnhanceRefusal("Message_HeroRf_NoneSelectErr_Name", "Message_HeroRf_NoneSelectErr");
        return;
    }
    // The confirmation finds its handler by name. The string must match the ENG_OP entry in the
    // header, and the exchange dialog below uses the same name, so a rename has to change all of
    // them.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_Hero_Enchant_Name"), NUtil::Localize("Message_HeroRf_RfChk"),
        NMessageBoxSlots::MakeRecord(this, "SendPacketHeroEnhance"), std::nullopt);
}

void NEnhanceManager::SendPacketHeroEnhance() {
    NSession* session = NSession::sm_Session();
    const NTroopDic::CardPtr target = NCardTroopInven::FindSelectCardInst();
    // The checks are repeated because this runs later, from a dialog, when the session, the target
    // or the selection may have changed since Enhance looked at them.
    if (!session || !target || session->m_SelectCardInstList.empty()) {
        return;
    }
    // The price is worked out anew on every call, from the materials selected at that moment.
    const int price = NDataManager::GetPriceHeroEnhanceGold(target.get(), session->m_SelectCardInstList);
    if (NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        session->StartTask(session->Process_CardEnhance(), "Process_CardEnhance");
        return;
    }
    // After the exchange this method runs again from the top. With a price of 3000 and 2000 gold
    // held the exchange opens; the request starts only once a later call finds the 3000 covered.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(price),
                                       this, "SendPacketHeroEnhance", nullptr, "");
}

// ---- The presentation on the enhance panel ----

void NEnhanceManager::PresentStart() {
    if (NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get()) {
        panel->DirectStart();
    }
}

void NEnhanceManager::PresentMaterial(int index) {
    NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get();
    // An index without a material in the snapshot presents nothing.
    if (const std::shared_ptr<NCardInstance> material = GetMaterialCard(index); material && panel) {
        panel->DirectProcess(material.get());
    }
}

void NEnhanceManager::PresentEnd() {
    if (NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get()) {
        panel->DirectEnd();
    }
}

bool NEnhanceManager::PresentSucceeded() const {
    const NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get();
    // Without a panel the step counts as not succeeded.
    return panel && panel->EnhanceSuccess();
}

void NEnhanceManager::OnPresentSucceeded() {
    NNotice::OpenNotice(NUtil::Localize("Label_HeroEnhant_Success"));
    NHeroDirectionManager::OnPresentSucceeded();
}

NGuiBase* NEnhanceManager::PushResult() {
    const NSceneEnhanceRootGui* root = NSceneEnhanceRootGui::sm_Instance.Get();
    // All three are needed before anything is pushed: without the session, the root screen or its
    // dialog template, the caller gets null.
    if (!NSession::sm_Session() || !root || !root->m_ResultDlg) {
        return nullptr;
    }
    eng::SceneObject* object = PushDialog(root->m_ResultDlg);
    NEnhanceResultDlg* dialog = object ? object->GetComponent<NEnhanceResultDlg>() : nullptr;
    if (dialog) {
        // The dialog is filled from the snapshot of the consumed heroes, so it does not depend on
        // what the session's selection holds by now.
        dialog->UpdateGui(m_BackupMaterials);
    }
    return dialog;
}
