/*
 * Runs the devil crystal scene: it shows the session's selected hero, takes contract and cancel
 * requests through their questions, and moves on to the neighbouring scenes. A contract passes
 * from CheckContract to TryContractPopup to TryContract, with dialogs in between that call the
 * next step by its name. The crystal waits in TryContractItem meanwhile, while the hero is looked
 * up afresh at each step that needs one. Requests go to the server as tasks started on the
 * session, and scene changes set the session's target stage before LoadToSceneStage.
 */
#include "client/items/crafting/NDevilCrystalManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/data/NJobType.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/crafting/NDevilCrystalResultGui.h"
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

void NDevilCrystalManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDevilCrystalManager>(this);
}

// Pushes this scene onto the stage stack, the entry ChangeToPrep later pops, then shows the hero,
// sets the camera and lets the tutorial proceed.
void NDevilCrystalManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_DevilCrystal);
        session->PushSceneStage(NSceneStage::SceneStage_DevilCrystal);
    }
    UpdatePlayer();
    const eng::SceneObject* from = m_CamPosObj.Get();
    const eng::SceneObject* to = m_CamTarPosObj.Get();
    // The camera is moved only when it and both marker objects are set; otherwise it stays where
    // the scene put it.
    if (NMainCamera* camera = m_MainCamera.Get(); camera && from && to) {
        camera->SetCameraMove(from->Position(), to->Position(), false, 0.0f);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NDevilCrystalManager::StandPlayer(NPlayer& player, const std::shared_ptr<NCardInstance>& hero) {
    // The model is built first, because the ability and AI used below belong to the built hero.
    // Life and mana are then filled from the ability's own totals.
    player.BuildPlayer(hero, false, nullptr, false);
    if (NAbilityBase* ability = player.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = player.m_Ai.Get()) {
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

// Shows the hero and then opens the handed-over crystal's dialog. The two are independent: a
// missing hero does not keep the dialog from opening.
void NDevilCrystalManager::UpdatePlayer() {
    if (std::shared_ptr<NCardInstance> hero = ShownHero()) {
        StartTask(UpdateSceneDetail(std::move(hero)));
    }
    NSession* session = NSession::Existing();
    if (!session || !session->DevilcrystalInst) {
        return;
    }
    // The equip action on a crystal in the item scene chose this hero: its dialog opens here.
    if (eng::SceneObject* pushed =
            PushDialog(NPanelItemInfoDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep)) {
        if (NPanelItemInfoDlgGui* dialog = pushed->GetComponent<NPanelItemInfoDlgGui>()) {
            dialog->UpdatePanelItemInfoDlg(session->DevilcrystalInst);
        }
    }
    // Cleared even when the dialog could not be pushed, so the handover is used once and does not
    // reopen the dialog on a later visit.
    session->DevilcrystalInst.reset();
}

// Has no wait inside, so it finishes in one step once it runs. A null hero is logged and leaves
// the hero already held in place.
eng::Task NDevilCrystalManager::UpdateSceneDetail(std::shared_ptr<NCardInstance> hero) {
    if (!hero) {
        eng::Log::Error("UpdateSceneDetail::CardInstance is null");
        co_return;
    }
    m_CardInstance = hero;
    if (NPlayer* player = m_Player.Get()) {
        StandPlayer(*player, hero);
    }
    co_return;
}

void NDevilCrystalManager::AskUnContract(std::shared_ptr<NItemInstance> itemInst) {
    // Kept because TryUnContract, which the dialog calls by name, takes the crystal's grade from
    // here for its price.
    TryContractItem = std::move(itemInst);
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_DevilJewel_EqClearChk_Name"),
        NUtil::Localize("Message_DevilJewel_EqClearChk"), NUtil::Localize("Label_Item_UnEquip"), "",
        NMessageBoxSlots::MakeRecord(this, "TryUnContract"), NMessageBoxSlots::Record{});
}

void NDevilCrystalManager::OnProcess_DevilItemContract(std::shared_ptr<NItemInstance> itemInst) {
    NSceneDevilCrystalRootGui* root = NSceneDevilCrystalRootGui::sm_Instance.Get();
    if (!root || !root->m_DevilCrystalResultPrefab) {
        return;
    }
    eng::SceneObject* pushed = PushDialog(root->m_DevilCrystalResultPrefab);
    // A failed push and a pushed object without the result component both end here, with nothing
    // handed over.
    if (NDevilCrystalResultGui* result = pushed ? pushed->GetComponent<NDevilCrystalResultGui>() : nullptr) {
        result->SetItemInst(std::move(itemInst));
    }
}

void NDevilCrystalManager::ChangeToPrep() {
    // Tested before the pop: a repeated press during a fade would otherwise take a second stage
    // off the stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        const NSceneStage below = session->PopSceneStage();
        session->SetToSceneStage(below);
        // The action tells the hero screen to open on the hero's detail. For example, coming back
        // to SceneStage_Hero sets it, while coming back to the lobby does not.
        if (below == NSceneStage::SceneStage_Hero) {
            session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        }
    }
    LoadToSceneStage();
}

void NDevilCrystalManager::ChangeToDevilCrystalEnhance() {
    if (NSession* session = NSession::Existing()) {
        // Nothing is popped when going forward, so this scene's own entry stays on the stack for
        // the way back.
        session->SetToSceneStage(NSceneStage::SceneStage_DevilCrystalEnhance);
    }
    LoadToSceneStage();
}

void NDevilCrystalManager::ChangeToPresent() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_DevilCrystalPresent);
    }
    LoadToSceneStage();
}

void NDevilCrystalManager::ChangeToLobby() {
    if (NSession* session = NSession::Existing()) {
        // Names the lobby directly instead of taking a stage from the stack, so it does not matter
        // how the player got here.
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    }
    LoadToSceneStage();
}

void NDevilCrystalManager::OnDestroy() {
    // The new-crystal marks last for one visit and are dropped whenever this scene is torn down.
    NItemInven::Instance().ClearNewDevilItem();
    // If another manager has already taken over sm_Instance, that reference is left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

std::shared_ptr<NCardInstance> NDevilCrystalManager::ShownHero() {
    return NCardTroopInven::FindSelectCardInst();
}

void NDevilCrystalManager::AskContract(std::shared_ptr<NItemInstance> itemInst) {
    TryContractItem = std::move(itemInst);
    CheckContract();
}

// Decides whether a question must come before the price. It needs a pending crystal with its data
// row and a hero, and otherwise does nothing.
void NDevilCrystalManager::CheckContract() {
    const std::shared_ptr<NCardInstance> hero = ShownHero();
    if (!TryContractItem || !TryContractItem->ItemData() || !hero) {
        return;
    }
    const char* question = nullptr;
    // At most one question is asked, and replacement comes first: a core hero already wearing a
    // crystal gets the double contract question, not the core one.
    if (hero->FindEquipItemByItemType(NItemType::DevilCrystal, 0)) {
        question = "Message_DevilJewel_DoubleContractErr";
    } else if (hero->GetJobType() == NJobType::Core) {
        question = "Message_DevilJewel_Contract_Core";
    }
    if (question) {
        // The flow stops here and resumes in TryContractPopup, called by name when the player
        // agrees. That name must match an entry in the header's ENG_OPERATIONS.
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(question), this,
                                      "TryContractPopup", nullptr, "");
        return;
    }
    TryContractPopup();
}

// Reached either straight from CheckContract or from its question box, so the pending crystal is
// checked again.
void NDevilCrystalManager::TryContractPopup() {
    if (!TryContractItem) {
        return;
    }
    const int price = NDataManager::GetPriceDevilContract(TryContractItem->GetItemGrade());
    NYSPriceDlg::OpenNYSPriceDlg(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("Format_DevilCrystal_Contract"),
                                TryContractItem->GetItemName(), NUtil::GetMoneyString(std::to_string(price))),
        NUtil::Localize("Label_Devil_Contract"), WealthType::Gold, price, this, "TryContract", nullptr, "");
}

// The last step of a contract. Time has passed in the dialogs, so crystal, hero and session are
// all checked again and the price is recomputed from the grade instead of being carried over.
void NDevilCrystalManager::TryContract() {
    const std::shared_ptr<NCardInstance> hero = ShownHero();
    NSession* session = NSession::Existing();
    if (!TryContractItem || !hero || !session) {
        return;
    }
    const int price = NDataManager::GetPriceDevilContract(TryContractItem->GetItemGrade());
    // On a shortage the pending crystal is kept, so the contract can be tried again.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price, 1)) {
        return;
    }
    session->StartTask(session->Process_DevilItemContract(hero->CardGuid(), TryContractItem->ItemGuid()));
    // With the pending crystal cleared, a second call stops at the check above instead of sending
    // the contract twice.
    TryContractItem.reset();
}

void NDevilCrystalManager::TryUnContract(std::shared_ptr<NItemInstance> itemInst) {
    TryContractItem = std::move(itemInst);
    TryUnContract();
}

// The pending crystal serves only to set the price; the request itself names the hero. Rubies are
// checked before the worn crystal, so a player short of both sees the balance message first.
void NDevilCrystalManager::TryUnContract() {
    const std::shared_ptr<NCardInstance> hero = ShownHero();
    NSession* session = NSession::Existing();
    if (!hero || !session) {
        return;
    }
    // Without a pending crystal the price is looked up for grade 0.
    const int grade = TryContractItem ? TryContractItem->GetItemGrade() : 0;
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NDataManager::GetPriceDevilUnContract(grade),
                                           1)) {
        return;
    }
    if (!hero->GetEquipItem(NItemType::DevilCrystal)) {
        NOkMessageBox::OpenNotice("Message_DevilJewel_EqClearChkErr");
        return;
    }
    // The empty optional marks the paid cancel; the free one passes its tickets in the same place.
    session->StartTask(session->Process_DevilContractCancle(hero->CardGuid(), std::nullopt));
}

void NDevilCrystalManager::SendUnEquipByFreeTicket() {
    const std::shared_ptr<NCardInstance> hero = ShownHero();
    NSession* session = NSession::Existing();
    if (!hero || !session) {
        return;
    }
    const std::shared_ptr<NItemInstance> crystal =
        NCardTroopInven::FindItemInst(std::string_view(session->m_SelectItemGuid));
    if (!crystal) {
        return;
    }
    // A crystal with a zero m_EquipCardSeq is logged and dropped before any pass is picked.
    if (crystal->m_EquipCardSeq() == 0) {
        eng::Log::Error("SendUnEquip::Item card_seq is zero.");
        return;
    }
    // Picks which passes to spend, at least the required minimum; an empty result means too few
    // are owned, and the player gets a notice instead of a request.
    std::optional<std::vector<NetUseMaterial>> passes = NItemInven::Instance().GetNetUseMaterials(
        NItemType::ContractCancleFree, NConstantsCS::ItemUnEquip::NEED_FREE_TICKET_MIN);
    if (!passes) {
        NOkMessageBox::OpenNotice("Item_UnEquip_ShotAgeFreePass");
        return;
    }
    session->StartTask(session->Process_DevilContractCancle(hero->CardGuid(), std::move(passes)));
}

void NDevilCrystalManager::ChangeToSkillEnhance() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_SkillEnhance);
    }
    LoadToSceneStage();
}
