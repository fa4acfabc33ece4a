/*
 * Compares the current leader with a chosen hero, each with its card and leader skill, and sends
 * the change of leader. UpdateLeaderDlg fills both sides and keeps the chosen hero in
 * m_ChangeLeaderInst, which OnClick_SetLeader later reads, so it has to run before the button is
 * of use.
 */
#include "client/heroes/NPanelLeaderDlg.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

namespace {

// Fills one side of the dialog; each part may be absent. The unit is built from the hero before
// the skill receives it. Without a hero the card and the skill are given null, while the unit is
// left as it was.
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
    // Reads the member, since the parameter was moved from above.
    Show(m_ChangeCard.Get(), m_ChangerPlayer.Get(), m_ChangeLeaderSkill.Get(), m_ChangeLeaderInst);
}

void NPanelLeaderDlg::OnClick_SetLeader() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The current leader is read again at the click, so a change since the dialog was filled is
    // taken into account.
    const std::shared_ptr<NCardInstance> current = user ? user->MasterCardInst : nullptr;
    if (!current || !m_ChangeLeaderInst) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Incorrect_Information"), nullptr, {});
        return;
    }
    // Compared by sequence number, because two instances may stand for the same hero. Both this
    // notice and the one above leave the dialog open for another choice.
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

void NPanelLeaderDlg::RegisterTemplate() {
    NObjectTemplate::Register(NSceneHeroV3RootGui::kLeaderDlgPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NPanelLeaderDlg");
        auto* dialog = root.AddComponent<NPanelLeaderDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 460);
        // Builds one column and writes its parts into the dialog's members through the reference
        // parameters. The current leader's column goes to the left and the chosen hero's to the
        // right, matching the pairs that UpdateLeaderDlg passes to Show.
        const auto side = [&](const char* name, float x, eng::Ref<NUpdateCardInstInfo>& card,
                              eng::Ref<NUpdateSkillInfo>& skill, eng::Ref<NPlayer>& player) {
            eng::SceneObject* column = NMessageBoxSlots::AddChild(root, name, x, 0.0f);
            card = eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(*column, "Card", 0.0f, 140.0f));
            skill = eng::Ref<NUpdateSkillInfo>(NUpdateSkillInfo::AddSkillInfo(*column, "LeaderSkill", 0.0f, -10.0f));
            // The unit the skill's figures are computed on: built from the hero, never shown.
            player = eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*column, "Player", 0.0f, 0.0f, 0.0f));
        };
        side("Current", -200.0f, dialog->m_CurrentCard, dialog->m_CurrentLeaderSkill, dialog->m_MasterPlayer);
        side("Change", 200.0f, dialog->m_ChangeCard, dialog->m_ChangeLeaderSkill, dialog->m_ChangerPlayer);
        NMessageBoxSlots::AddButton(root, "Btn_SetLeader", -100.0f, -190.0f, dialog, "OnClick_SetLeader",
                                    "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -190.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
