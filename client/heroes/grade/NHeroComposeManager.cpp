/*
 * Runs the hero compose stage, from showing heroes on displays to starting the session's compose
 * request. CardCompose opens either the ticket popup or the gold confirmation. The two sending
 * methods then read the chosen pair from the screen again, because time passes while a dialog is
 * open. Before starting Process_CardCompose they leave the pair on the session. Stage changes work
 * in two steps: the target is set on the session, then LoadToSceneStage is called.
 */
#include "client/heroes/grade/NHeroComposeManager.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/grade/NComposeFreeTicketPopup.h"
#include "client/heroes/grade/NSceneHeroComposeGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"

namespace {

// The screen and both heroes, when all are there.
NSceneHeroComposeGui* ComposeChosenPair() {
    // Null stands for a missing screen as well as for either hero not being chosen, so callers
    // need a single check before they dereference both cards.
    NSceneHeroComposeGui* screen = NSceneHeroComposeGui::sm_Instance.Get();
    return screen && screen->m_OwnerCard && screen->m_MatCard ? screen : nullptr;
}

// The session hands both heroes and the owner's grade to the presentation before the request.
void ComposeHandOver(NSession& session, const NSceneHeroComposeGui& screen) {
    // Clearing first keeps the list at exactly two entries whose order matters: the owner at index
    // 0, the material at index 1.
    session.m_SelectCardInstList.clear();
    session.m_SelectCardInstList.push_back(screen.m_OwnerCard);
    session.m_SelectCardInstList.push_back(screen.m_MatCard);
    // The flag is taken from the owner's grade as it stands before the request; the material's
    // grade plays no part.
    session.m_IsCompose6Grade =
        screen.m_OwnerCard->GetCardGrade() == static_cast<int>(NConstantsCS::Restriction::MaxCardGrade);
}

}  // namespace

void NHeroComposeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroComposeManager>(this);
}

void NHeroComposeManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        // The stage we came from must be read before the next line overwrites the current stage,
        // otherwise the compose stage would become its own target.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Compose);
        session->PushSceneStage(NSceneStage::SceneStage_Compose);
        // A choice left on the session by an earlier stage must not be taken for this one's.
        session->m_SelectCardInstList.clear();
    }
}

void NHeroComposeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A newer manager may already have put itself here in its Awake; the check keeps a late
    // destroy from wiping that one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroComposeManager::ShowOnDisplay(NPlayer* display, const std::shared_ptr<NCardInstance>& hero,
                                        bool intro) {
    if (!display) {
        return;
    }
    if (!hero) {
        display->ClearModel();
        return;
    }
    display->BuildPlayer(hero, false, nullptr, false);
    // Life and mana are filled after the build, so that the maxima are those of the hero just
    // built.
    if (NAbilityBase* ability = display->m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = display->m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
        // The introduction is requested after the idle pose. Without the constants the hero simply
        // stays in that pose.
        if (const NConstants* constants = NConstants::sm_Instance.Get(); constants && intro) {
            ai->AniState_Social(constants->Social_Intro);
        }
    }
}

void NHeroComposeManager::ChangeToPreSceneStage() {
    // A running fade means a change is already under way. Going on would pop a second stage off
    // the session's stack and lead one stage too far back.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NHeroComposeManager::ChangeToComposeDirection() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ComposeDirection);
    }
    LoadToSceneStage();
}

void NHeroComposeManager::CardCompose() {
    if (!NUserInstance::sm_Instance || !ComposeChosenPair()) {
        return;
    }
    // Owning a ticket takes precedence over gold: the return below keeps the gold confirmation
    // from opening as well.
    if (NItemInven::Instance().GetNetUseMaterialsCount(NItemType::RebornTicket) > 0) {
        PushDialog(m_HeroComposeFree ? m_HeroComposeFree
                                     : NObjectTemplate::Find(NComposeFreeTicketPopup::kPath));
        return;
    }
    // The answer is bound by the method's name as text, so renaming SendPacketCardCompose means
    // changing this string, the one in the exchange dialog and the ENG_OP list.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Message_Reborn_Name"),
                                  NUtil::Localize("Message_Reborn_Chk"), this, "SendPacketCardCompose",
                                  nullptr, "");
}

void NHeroComposeManager::SendPacketCardCompose() {
    NSession* session = NSession::sm_Session();
    const NSceneHeroComposeGui* screen = ComposeChosenPair();
    if (!session || !screen) {
        return;
    }
    const int price = NDataManager::GetPriceCardComposeGold(screen->m_OwnerCard->GetCardGrade());
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        // The exchange dialog names this same method as its follow-up, so the pair, the price and
        // the balance are all checked afresh after an exchange.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(price), this, "SendPacketCardCompose",
                                           nullptr, "");
        return;
    }
    // Reached with the gold balance confirmed, so a shortfall leaves the session's list as it was.
    ComposeHandOver(*session, *screen);
    session->StartTask(session->Process_CardCompose(screen->m_OwnerCard->CardGuid(),
                                                    screen->m_MatCard->CardGuid(), std::nullopt),
                       "Process_CardCompose");
}

void NHeroComposeManager::SendPacketCardComposeByUseTicket() {
    NSession* session = NSession::sm_Session();
    const NSceneHeroComposeGui* screen = ComposeChosenPair();
    if (!session || !screen) {
        return;
    }
    ComposeHandOver(*session, *screen);
    const std::optional<std::vector<NetUseMaterial>> tickets =
        NItemInven::Instance().GetNetUseMaterials(NItemType::RebornTicket, 1);
    // No value and an empty list both mean that no ticket could be taken; front() below relies on
    // this check.
    if (!tickets || tickets->empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Reborn_Name"),
                                      NUtil::Localize("Message_Hero_Compose_Free_NeedTicket"), nullptr, "");
        return;
    }
    session->StartTask(session->Process_CardCompose(screen->m_OwnerCard->CardGuid(),
                                                    screen->m_MatCard->CardGuid(), tickets->front()),
                       "Process_CardCompose");
}
