/*
 * Shows one skill in its widget and leads on to the skill enhance scene. The owner sets the skill
 * with SetSkillInst and then starts UpdateGuiCo, which fills the widget at the end of the frame;
 * the upgrade click works on that same skill.
 */
#include "client/heroes/growth/NPanelSkillInfoGui.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NSkillInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NPanelSkillInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSkillInfoGui>(this);
}

void NPanelSkillInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPanelSkillInfoGui::UpdateGuiCo() {
    co_await eng::EndOfFrame();
    // Widget and skill are read after the wait, so a skill set later in the same frame is the one
    // shown, and a widget destroyed meanwhile is noticed.
    NUpdateSkillInfo* current = m_CurrentInfo.Get();
    if (!m_SkillInst || !m_SkillInst->m_SkillData || !current) {
        co_return;
    }
    // An open hero manager wins over the book query. With neither, the widget keeps the player it
    // had.
    if (const NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
        current->SetPlayer(heroes->PlayerDetail());
    } else if (const std::optional<NPlayer*> book = sm_BookPlayerQuery ? sm_BookPlayerQuery() : std::nullopt) {
        current->SetPlayer(*book);
    }
    current->SetSkill_Inst(m_SkillInst);
    if (m_SkillInst->m_SkillType == NSKillInstType::Skill_Devil) {
        if (eng::SceneObject* frame = m_objSkillFrame.Get()) {
            frame->SetActive(true);
        }
    }
}

void NPanelSkillInfoGui::OnClick_SkillUpgrade() {
    if (!m_SkillInst) {
        return;
    }
    // Comparing with >= also refuses a level above the top.
    if (m_SkillInst->SkillLevel() >= NConstantsCS::SkillDefine::MAX_SKILL_LEVEL) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_SkillEnhance_MaxLevel"), nullptr, "");
        OnClick_Close();
        return;
    }
    if (NSession* session = NSession::sm_Session(); session && m_SkillInst->m_SkillData) {
        // The skill's index is left in the session before the scene change is asked for, because
        // this panel passes nothing along with the change itself.
        session->m_SelectSkillIndex = m_SkillInst->m_SkillData->m_SkillIndex;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SkillEnhance);
    }
}
