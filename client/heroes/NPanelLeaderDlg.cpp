#include "client/heroes/NPanelLeaderDlg.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

namespace {

void Show(NUpdateCardInstInfo* card, NPlayer* player, NUpdateSkillInfo* skill,
          const std::shared_ptr<NCardInstance>& hero) {
    if (card) {
        card->SetCard_Inst(hero);
    }
    if (player && hero) {
        player->BuildPlayerNoModel(hero);
    }
    if (skill) {
        skill->SetPlayer(player);
        skill->SetSkill_Inst(hero ? hero->GetSkillInst(NSKillInstType::Skill_Leader) : nullptr);
    }
}

}  // namespace

void NPanelLeaderDlg::UpdateLeaderDlg(std::shared_ptr<NCardInstance> selete_card) {
    m_ChangeLeaderInst = std::move(selete_card);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<NCardInstance> current = user ? user->MasterCardInst : nullptr;
    Show(m_CurrentCard.Get(), m_MasterPlayer.Get(), m_CurrentLeaderSkill.Get(), current);
    Show(m_ChangeCard.Get(), m_ChangerPlayer.Get(), m_ChangeLeaderSkill.Get(), m_ChangeLeaderInst);
}

void NPanelLeaderDlg::OnClick_SetLeader() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<NCardInstance> current = user ? user->MasterCardInst : nullptr;
    if (!current || !m_ChangeLeaderInst) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Incorrect_Information"), nullptr, {});
        return;
    }
    if (current->Card_Seq() == m_ChangeLeaderInst->Card_Seq()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Already_Leader"), nullptr, {});
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(
            session->Process_CardMasterChange(current->Card_Seq(), m_ChangeLeaderInst->Card_Seq()));
    }
    OnClick_Close();
}
