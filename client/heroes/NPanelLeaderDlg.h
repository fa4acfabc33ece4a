#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NPlayer;
class NUpdateCardInstInfo;
class NUpdateSkillInfo;

// The leader (master hero) change dialog: the current leader beside the candidate.
class NPanelLeaderDlg : public NGuiBase {
    ENG_CLASS(NPanelLeaderDlg, NGuiBase)
public:
    eng::Ref<NUpdateCardInstInfo> m_CurrentCard;
    eng::Ref<NUpdateCardInstInfo> m_ChangeCard;
    // The two heroes' leader skills, shown with the stats of the units built from them.
    eng::Ref<NUpdateSkillInfo> m_CurrentLeaderSkill;
    eng::Ref<NUpdateSkillInfo> m_ChangeLeaderSkill;
    eng::Ref<NPlayer> m_MasterPlayer;
    eng::Ref<NPlayer> m_ChangerPlayer;

    const std::shared_ptr<NCardInstance>& ChangeLeaderInst() const { return m_ChangeLeaderInst; }
    void SetChangeLeaderInst(std::shared_ptr<NCardInstance> hero) { m_ChangeLeaderInst = std::move(hero); }

    void UpdateLeaderDlg(std::shared_ptr<NCardInstance> selete_card);
    // Refuses without a leader or candidate ("Incorrect_Information") and for the leader itself
    // ("Already_Leader"); otherwise sends the change and closes.
    void OnClick_SetLeader();

    // The dialog the hero screen pushes: the leader on the left, the candidate on the right, each with its
    // card and leader skill, over the confirm and close buttons.
    static void RegisterTemplate();

private:
    std::shared_ptr<NCardInstance> m_ChangeLeaderInst;
};

ENG_OPERATIONS(NPanelLeaderDlg, ENG_OP(OnClick_SetLeader))
