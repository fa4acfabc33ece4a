/*
 * Teaches tactical orders in a live battle: a skill on a target, then a move, then the queued
 * turns played out. BeginTutoElement finds the unit and the action button an element needs, Update
 * keeps the pointer on that button, and DoNextTutoElement presses it for the player. m_TutoPlayer
 * is shared by the whole lesson and changes between the skill hero and the move hero, so it is
 * looked up again wherever it is needed. Element 10 is left by a battle event: OnNotify_OnSkill
 * records the unit and Update waits for its skill to finish.
 */
#include "client/tutorial/elements/NTutoEle_BasicBattle1.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/gui/NGuiAttachment.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/elements/NTutoBattleLesson.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/scene3d/Camera.h"

namespace {

NSceneGameRootGui* Screen() { return NSceneGameRootGui::sm_Instance.Get(); }
NTacticalSystemGui* Tactical() { return NTacticalSystemGui::sm_Instance.Get(); }

void OpenTacticalMode(NPlayer* unit) {
    if (NTacticalSystemGui* tactical = Tactical()) {
        tactical->OpenTacticalModeForPlayer(unit);
    }
}

}  // namespace

// Picks the move button for true and the button of m_BaseSkillId for false, from the panel of
// m_TutoPlayer, which must therefore be set first. A panel without that button stores null, and
// the element then cannot be left by DoNextTutoElement.
void NTutoEle_BasicBattle1::FindAction(bool move) {
    NTacticalSystemGui* tactical = Tactical();
    NTacticalCommandGui* panel = tactical && m_TutoPlayer ? tactical->FindTacticalCommandGui(m_TutoPlayer.Get()) : nullptr;
    if (!panel) {
        return;
    }
    NTacticalActionGui* action = move ? panel->FindMoveTacticalActionGui() : panel->FindTacticalActionGuiBySkill(m_BaseSkillId);
    m_TacticalActionGui = eng::Ref<NTacticalActionGui>(action);
    NTutoBattleLesson::CopyIcon(m_SkillIcon.Get(), action);
}

void NTutoEle_BasicBattle1::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    using namespace NTutoBattleLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        if (NSceneGameRootGui* screen = Screen()) {
            screen->ShowDeckInfo(false);
        }
        if (NGameOption* option = NGameOption::sm_Instance.Get()) {
            option->SetAutoSkill(false);
        }
        // The toggle is refreshed after the auto skill option is switched off, so that it is
        // updated from the new setting.
        if (NSceneGameRootGui* screen = Screen()) {
            screen->ShowAutoBtn(false);
            screen->UpdateAutoToggle();
        }
        ClearFieldAndLiftCamera();
        break;
    case 2:
        if (NSceneGameRootGui* screen = Screen()) {
            screen->ShowDeckInfo(true);
        }
        break;
    case 3:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        Attach(m_PlayerAttach.Get(), m_TutoPlayer.Get());
        if (NSceneGameRootGui* screen = Screen()) {
            // Stays hidden through the guided orders; element 9 shows it again, and so does
            // OnFinishTutorial for a tutorial that ends earlier.
            screen->ShowTactical(false);
        }
        break;
    case 4:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        FindAction(false);
        break;
    case 5:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        // The target may be on either side, so it has its own reference and m_TutoPlayer keeps the
        // hero who acts. The attachment marks the target now.
        m_TargetPlayer = eng::Ref<NPlayer>(OwnOrEnemyUnit(m_SkillTargetCardGroup, m_TargetPlayer.Get()));
        Attach(m_PlayerAttach.Get(), m_TargetPlayer.Get());
        break;
    case 6:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_MoveSkillCardGroup, m_TutoPlayer.Get()));
        Attach(m_PlayerAttach.Get(), m_TutoPlayer.Get());
        break;
    case 7:
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_MoveSkillCardGroup, m_TutoPlayer.Get()));
        FindAction(true);
        break;
    case 9:
        if (NSceneGameRootGui* screen = Screen()) {
            screen->ShowTactical(true);
        }
        break;
    case 10:
        // Needed because leaving element 9 ends with m_TutoPlayer on the move hero, while element
        // 10 waits for the skill hero.
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        break;
    default:
        break;
    }
}

void NTutoEle_BasicBattle1::Update() {
    const int index = GetTutorElementIndex();
    if (index == 4 || index == 7) {
        if (m_TacticalActionGui) {
            // Repeated on each Update so that the pointer stays with a button that moves with its
            // panel.
            PointAt(&m_TacticalActionGui->Owner());
        }
    } else if (index == 10 && m_TutoPlayer && NTutoBattleLesson::HasFinishedSkill(m_TutoPlayer.Get())) {
        // Cleared before the step advances, so the finished skill can trigger the move only once:
        // the next Update finds no unit and passes over this branch.
        m_TutoPlayer.Reset();
        // The hero's end moves the step, not a touch: no click lock.
        if (NTutoStepGui* step = TutoStepGui()) {
            step->NextTutoElement(1);
        }
    }
}

// Taps the battlefield for the player to give the move order, by turning the pointer's place into
// a screen point. Without a camera, picker or pointer nothing is tapped, yet element 8 still moves
// on.
void NTutoEle_BasicBattle1::TapAtNextPointer() {
    eng::Camera* camera = NUtil::GetMainCamera();
    NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get();
    if (!camera || !picker || !m_BtnNextObj) {
        return;
    }
    // Lets the tap reach the field although tutorial widgets may cover it. It must be turned off
    // again below, or later touches would pass the interface by.
    picker->SetIgnoreGui(true);
    // The template stands the pointer at the field point of the move order.
    const eng::Vector3 point = camera->WorldToScreenPoint(m_BtnNextObj->LocalPosition());
    // Began and Ended at the same point make one complete tap; Began alone would leave the touch
    // held down.
    picker->CustumClick(point, NTouchPhase::Began);
    picker->CustumClick(point, NTouchPhase::Ended);
    picker->SetIgnoreGui(false);
}

bool NTutoEle_BasicBattle1::DoNextTutoElement() {
    using namespace NTutoBattleLesson;
    switch (GetTutorElementIndex()) {
    case 2:
        SetTacticalToggle(true);
        break;
    case 3:
    case 6:
        OpenTacticalMode(m_TutoPlayer.Get());
        break;
    case 4:
    case 7:
        if (!m_TacticalActionGui) {
            // Holds the player on the element, as there is no button to press for the order being
            // taught.
            return false;
        }
        m_TacticalActionGui->OnClick_TacticalAction();
        break;
    case 5:
        if (NTacticalSystemGui* tactical = Tactical()) {
            // The choice is made by card group and not through m_TargetPlayer, which serves only
            // the marker on the unit.
            if (NTacticalSelectGui* select = tactical->FindTacticalSelectGuiByCardGroup(m_SkillTargetCardGroup)) {
                select->OnClick_Select();
            }
        }
        break;
    case 8:
        TapAtNextPointer();
        break;
    case 9:
        // Tactical mode is switched off before the turns are queued. The skill hero goes first
        // with m_BaseSkillId, then the move hero with 0 in place of a skill, so the order of these
        // calls sets the order of the two turns.
        SetTacticalToggle(false);
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_BaseSkillCardGroup, m_TutoPlayer.Get()));
        QueueTurn(m_TutoPlayer.Get(), m_BaseSkillId, true);
        m_TutoPlayer = eng::Ref<NPlayer>(OwnUnit(m_MoveSkillCardGroup, m_TutoPlayer.Get()));
        QueueTurn(m_TutoPlayer.Get(), 0, false);
        break;
    case 11:
        FinishLesson();
        break;
    default:
        break;
    }
    return true;
}

void NTutoEle_BasicBattle1::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) {
    // Ignored outside element 10, where a change of m_TutoPlayer would redirect the orders being
    // taught. Within it, the unit that really used the skill replaces the one looked up as the
    // element began.
    if (GetTutorElementIndex() == 10 &&
        NTutoBattleLesson::IsTaughtSkill(nPlayer, skillData, m_BaseSkillCardGroup, m_BaseSkillId)) {
        m_TutoPlayer = eng::Ref<NPlayer>(nPlayer);
    }
}

void NTutoEle_BasicBattle1::OnFinishTutorial() {
    if (NSceneGameRootGui* screen = Screen()) {
        screen->ShowTactical(true);
    }
    // Gives the camera back to the battle after the lift made in element 0.
    NTutoBattleLesson::ChaseLivingUnits();
}
