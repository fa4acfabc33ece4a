/*
 * Runs the promote stage from its opening to the request that promotes the hero. Promote checks
 * the owner's level, enhance step and transcendence, then opens the confirmation box or the
 * maintain popup. Both sends pass through PrepareSend, which takes the two cards from the root
 * screen, checks the gold and leaves a copy of the unpromoted hero in the session. That session
 * list is the link to the presentation stage, which builds its first figure from it.
 */
#include "client/heroes/grade/NPromoteManager.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"

#include <algorithm>

namespace {

void PromoteNotice(std::string_view caption, std::string_view content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(content), nullptr, "");
}

// The operation travels as text, so the compiler can't catch a wrong name: a renamed send has to
// change here, in PrepareSend's retry argument and in the header's ENG_OPERATIONS list.
void PromoteConfirm(NPromoteManager* manager, const char* sendOperation) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_HeroEvo_EvoChk_Name"),
                                          NUtil::Localize("Message_HeroEvo_EvoChk"),
                                          NMessageBoxSlots::MakeRecord(manager, sendOperation), std::nullopt);
}

}  // namespace

void NPromoteManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NPromoteManager>(this);
}

void NPromoteManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_Promote);
        // Empties what an earlier visit left, so the list holds a hero again only once PrepareSend
        // has passed its checks.
        session->m_SelectCardInstList.clear();
    }
}

void NPromoteManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Clears the pointer only if it is still this object; a manager that woke in the meantime
    // keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Life and mana are filled after the build, since their maximums come from the built ability. The
// idle pose is set before the introduction motion is asked for. A unit without an ability or AI
// skips that part.
void NPromoteManager::BuildStandPlayer(NPlayer& player, std::shared_ptr<const NCardInstance> hero,
                                       bool intro) {
    player.BuildPlayer(std::move(hero), false, nullptr, false);
    if (NAbilityBase* ability = player.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = player.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
        if (intro) {
            const NConstants* constants = NConstants::sm_Instance.Get();
            ai->AniState_Social(constants ? constants->Social_Intro : 0);
        }
    }
}

void NPromoteManager::ChangeToPreSceneStage() {
    // Without this stop, a second press during the fade would pop another stage and lead one
    // screen too far back.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NPromoteManager::ChangeToPromotePresent() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_PromotePresent);
    }
    LoadToSceneStage();
}

void NPromoteManager::Promote() {
    const NScenePromoteRootGui* root = NScenePromoteRootGui::sm_Instance.Get();
    if (!NUserInstance::sm_Instance || !root || !root->m_OwnerCard || !root->m_MatCard) {
        return;
    }
    const NCardInstance& owner = *root->m_OwnerCard;
    // Both limits are inclusive: level 30 with enhance step 5 passes, level 29 gets the level
    // notice even if the enhance step is short too.
    if (owner.Level() < kPromoteLevel) {
        PromoteNotice("Label_Common_Notify", "Message_Hero_Err_Level_30");
        return;
    }
    if (owner.GetCardEnhance() < kPromoteEnhance) {
        PromoteNotice("Label_Common_Notify", "Message_Hero_Err_Enhant_5");
        return;
    }
    // One transcendence step is enough to come here; the plain confirmation is left for heroes
    // with none.
    if (owner.m_CardTranscendence() > 0) {
        PushDialog(m_PromoteTransMaintain);
        return;
    }
    PromoteConfirm(this, "SendPacketHeroPromote");
}

bool NPromoteManager::PrepareSend(const char* retryOperation, std::shared_ptr<NCardInstance>& owner,
                                  std::shared_ptr<NCardInstance>& material) {
    NSession* session = NSession::sm_Session();
    const NScenePromoteRootGui* root = NScenePromoteRootGui::sm_Instance.Get();
    if (!session || !root || !root->m_OwnerCard || !root->m_MatCard) {
        return false;
    }
    owner = root->m_OwnerCard;
    material = root->m_MatCard;
    const int price = NDataManager::GetPriceHeroPromoteGold(owner->GetCardGrade());
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        // The price is cut off at 0 before the cast, as a negative int would turn into a huge
        // unsigned amount.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(std::max(price, 0)), this,
                                           retryOperation, nullptr, "");
        return false;
    }
    // The presentation shows the hero as it was before the promotion from this copy.
    session->m_SelectCardInstList.clear();
    // A new object is made rather than sharing the inventory's card, so later changes to that card
    // don't reach the copy. If the guid isn't found the list stays empty, which the presentation's
    // Start allows for.
    if (const NTroopDic::CardPtr filed = NCardTroopInven::TroopDic().FindCardInst(owner->CardGuid())) {
        session->m_SelectCardInstList.push_back(std::make_shared<NCardInstance>(*filed));
    }
    return true;
}

void NPromoteManager::SendPacketHeroPromote() {
    std::shared_ptr<NCardInstance> owner;
    std::shared_ptr<NCardInstance> material;
    if (!PrepareSend("SendPacketHeroPromote", owner, material)) {
        return;
    }
    NSession* session = NSession::sm_Session();
    session->StartTask(session->Process_CardPromote(owner->CardGuid(), material->CardGuid(), std::nullopt),
                       "Process_CardPromote");
}

void NPromoteManager::SendPacketHeroPromoteByUseTicket() {
    std::shared_ptr<NCardInstance> owner;
    std::shared_ptr<NCardInstance> material;
    if (!PrepareSend("SendPacketHeroPromoteByUseTicket", owner, material)) {
        return;
    }
    // Gold was checked first, so a player short of both gold and tickets meets the exchange offer
    // before this notice. A hero with 3 transcendence steps asks for 3 tickets.
    std::optional<std::vector<NetUseMaterial>> tickets =
        NItemInven::Instance().GetNetUseMaterials(NItemType::TranscendenceKeep, owner->m_CardTranscendence());
    if (!tickets) {
        PromoteNotice("Message_HeroEvo_EvoChk_Name", "Message_HeroEvo_TranscendMaintain_NeedTicket");
        return;
    }
    NSession* session = NSession::sm_Session();
    session->StartTask(
        session->Process_CardPromote(owner->CardGuid(), material->CardGuid(), std::move(tickets)),
        "Process_CardPromote");
}
