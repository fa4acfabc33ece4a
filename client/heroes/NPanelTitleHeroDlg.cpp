/*
 * Compares the account's master card with the hero selected in the session and requests the swap.
 * Start fills both sides through UpdateTitleHeroDlg, and OnClick_SetTitleHero later reads the two
 * heroes back from the card widgets, so the request names what is on display.
 */
#include "client/heroes/NPanelTitleHeroDlg.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

namespace {

// A null hero is passed on as null to both widgets; either widget may be missing.
void Show(NUpdateCardInstInfo* card, NUpdateSkillInfo* skill, const std::shared_ptr<NCardInstance>& hero) {
    if (card) {
        card->SetCard_Inst(hero);
    }
    if (skill) {
        skill->SetSkill_Inst(hero ? hero->GetSkillInst(NSKillInstType::Skill_Leader) : nullptr);
    }
}

}  // namespace

void NPanelTitleHeroDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelTitleHeroDlg>(this);
}

void NPanelTitleHeroDlg::Start() {
    NGuiBase::Start();
    UpdateTitleHeroDlg();
}

void NPanelTitleHeroDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelTitleHeroDlg::UpdateTitleHeroDlg() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    const std::shared_ptr<NCardInstance> selected =
        NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()));
    // Without a selected hero neither side is touched, not even the current one.
    if (!selected) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    Show(m_CurrentCard.Get(), m_CurrentLeaderSkill.Get(), user ? user->MasterCardInst : nullptr);
    Show(m_ChangeCard.Get(), m_ChangeLeaderSkill.Get(), selected);
}

void NPanelTitleHeroDlg::OnClick_SetTitleHero() {
    NSession* session = NSession::sm_Session();
    const NUpdateCardInstInfo* change = m_ChangeCard.Get();
    const std::shared_ptr<NCardInstance> candidate = change ? change->Card_Inst() : nullptr;
    if (!session || !candidate) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Choosing the hero that already holds the title shows a message and keeps the dialog open.
    if (user && user->IsMasterCard(candidate->CardGuid())) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_LeaderSetErr_Name"),
                                      NUtil::Localize("Message_Hero_LeaderSetErr"), nullptr, {});
        return;
    }
    const NUpdateCardInstInfo* current = m_CurrentCard.Get();
    const std::shared_ptr<NCardInstance> old = current ? current->Card_Inst() : nullptr;
    // The request takes the old and new sequence numbers, with 0 for the old one when no current
    // hero is shown.
    session->StartTask(session->Process_CardMasterChange(old ? old->Card_Seq() : 0, candidate->Card_Seq()));
    OnClick_Close();
}
