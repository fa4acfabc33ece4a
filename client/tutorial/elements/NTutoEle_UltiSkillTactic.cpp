/*
 * Walks the player through casting one skill in tactical mode, with the element index choosing the
 * action at each hook. Beginning an element looks up the units and widgets it needs, and leaving
 * it performs the press or queues the turn. Element 6 is different: it waits in Update until the
 * unit has finished its skill, then moves the step on itself. Finishing the tutorial hands over to
 * ChaseLivingUnits.
 */
#include "client/tutorial/elements/NTutoEle_UltiSkillTactic.h"

#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/elements/NTutoBattleLesson.h"
#include "engine/core/SceneObject.h"

void NTutoEle_UltiSkillTactic::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    using namespace NTutoBattleLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        ClearFieldAndLiftCamera();
        break;
    case 2:
        // The unit is looked up again in each element that uses it, since every element has its
        // own object and does not see the reference another one stored.
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        Attach(m_PlayerAttach.Get(), m_TutoPlayer.Get());
        break;
    case 3: {
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
        if (m_TutoPlayer && tactical) {
            if (NTacticalCommandGui* panel = tactical->FindTacticalCommandGui(m_TutoPlayer.Get())) {
                // The action widget is kept for two later uses: Update points at it, and
                // DoNextTutoElement clicks it. Without a unit, a tactical screen or a command
                // panel, none of this is set.
                m_TacticalActionGui = eng::Ref<NTacticalActionGui>(panel->FindTacticalActionGuiBySkill(m_BaseSkillId));
                CopyIcon(m_SkillIcon.Get(), m_TacticalActionGui.Get());
            }
        }
        break;
    }
    case 4:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        m_TargetPlayer = eng::Ref<NPlayer>(OwnOrEnemyUnit(m_SkillTargetCardGroup, m_TargetPlayer.Get()));
        Attach(m_PlayerAttach.Get(), m_TargetPlayer.Get());
        break;
    case 6:
        // The wait in Update runs on this reference. While it is empty, the element holds until
        // OnNotify_OnSkill supplies a unit.
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        break;
    case 7:
        // Touches pick through the screen again.
        if (NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get()) {
            picker->SetIgnoreGui(false);
        }
        break;
    default:
        break;
    }
}

void NTutoEle_UltiSkillTactic::Update() {
    const int index = GetTutorElementIndex();
    if (index == 3) {
        if (m_TacticalActionGui) {
            PointAt(&m_TacticalActionGui->Owner());
        }
    } else if (index == 6 && m_TutoPlayer && NTutoBattleLesson::HasFinishedSkill(m_TutoPlayer.Get())) {
        // Dropped before moving on, so a further Update on this object cannot advance the step a
        // second time for the same skill.
        m_TutoPlayer.Reset();
        if (NTutoStepGui* step = TutoStepGui()) {
            step->NextTutoElement(1);
        }
    }
}

bool NTutoEle_UltiSkillTactic::DoNextTutoElement() {
    using namespace NTutoBattleLesson;
    switch (GetTutorElementIndex()) {
    case 1:
        SetTacticalToggle(true);
        break;
    case 2:
        if (NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get()) {
            tactical->OpenTacticalModeForPlayer(m_TutoPlayer.Get());
        }
        break;
    case 3:
        // Answering false keeps the step on this element, as there is no action to click.
        if (!m_TacticalActionGui) {
            return false;
        }
        m_TacticalActionGui->OnClick_TacticalAction();
        break;
    case 4:
        if (NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get()) {
            // The target is found by its card group, not through m_TargetPlayer, which only serves
            // the attachment.
            if (NTacticalSelectGui* select = tactical->FindTacticalSelectGuiByCardGroup(m_SkillTargetCardGroup)) {
                select->OnClick_Select();
            }
        }
        break;
    case 5:
        SetTacticalToggle(false);
        // Tactical mode is switched off before the skill's turn is queued.
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        QueueTurn(m_TutoPlayer.Get(), m_BaseSkillId, true);
        break;
    case 6:
        FinishLesson();
        break;
    default:
        break;
    }
    return true;
}

void NTutoEle_UltiSkillTactic::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) {
    if (GetTutorElementIndex() == 6 &&
        NTutoBattleLesson::IsTaughtSkill(nPlayer, skillData, m_BaseSkillCardGroup, m_BaseSkillId)) {
        // Only the taught skill of the taught card group counts; other skills used meanwhile leave
        // the wait untouched.
        m_TutoPlayer = eng::Ref<NPlayer>(nPlayer);
    }
}

void NTutoEle_UltiSkillTactic::OnFinishTutorial() { NTutoBattleLesson::ChaseLivingUnits(); }
