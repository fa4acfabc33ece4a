/*
 * Drives the elements that walk the player from the lobby into another screen, reaching the
 * lobby's controls through the NTutoLobbyLinks hooks. Each class branches on the step's element
 * index: Update places the pointer or watches with Find for a screen to open, and
 * DoNextTutoElement presses the control that belongs to the element. Where the awaited screen is
 * open, the code calls OnClick_NextTutoElement itself. Finishing the tutorial then starts a stage
 * or brings the lobby back, depending on the class.
 */
#include "client/tutorial/elements/NTutoEle_Lobby.h"

#include "client/model/social/NAchieveInven.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "client/tutorial/elements/NTutoStageStart.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

using Touch = NTutoLobbyLinks::Touch;
using Target = NTutoLobbyLinks::Target;

namespace {

// Element 1 of the school elements: the pointer on the school button, on by itself once the dialog is open.
void FollowSchoolButton(NTutoElementGui& element) {
    element.PointAt(NTutoLobbyLinks::Find(Target::LobbySchoolButton));
    if (NTutoLobbyLinks::Find(Target::SchoolDlg)) {
        element.OnClick_NextTutoElement();
    }
}

void BeginAtSchoolButton(NTutoElementGui& element) {
    // If the dialog is already open when the element begins there is nothing to point at, so the
    // pointer is hidden first and the element passed without waiting for an Update.
    if (NTutoLobbyLinks::Find(Target::SchoolDlg)) {
        if (element.m_BtnNextObj) {
            element.m_BtnNextObj->SetActive(false);
        }
        element.OnClick_NextTutoElement();
    }
}

}  // namespace

// ---- NTutoEle_BattleMenu ----

int NTutoEle_BattleMenu::ModeOf(NSceneStage stage) {
    // Callers test for kModeNone before they set or press a mode. SceneStage_Raid, for example,
    // gives 3, and that 3 also picks the entry for Target::BattleMenuEntry and the button for
    // Touch::BattleMenuMode.
    switch (stage) {
    case NSceneStage::SceneStage_InfiniteSelect: return 0;
    case NSceneStage::SceneStage_Challenge: return 1;
    case NSceneStage::SceneStage_Daily: return 2;
    case NSceneStage::SceneStage_Raid: return 3;
    case NSceneStage::SceneStage_RoadTrial: return 4;
    case NSceneStage::SceneStage_Invade: return 5;
    case NSceneStage::SceneStage_Survival: return 6;
    case NSceneStage::SceneStage_Arena: return 7;
    default: return kModeNone;
    }
}

void NTutoEle_BattleMenu::Start() {
    // The lock object goes away after m_fUnLockTime seconds, whatever element the step has reached
    // by then.
    StartTask(UnLockCo(m_fUnLockTime), "UnLockCo");
}

eng::Task NTutoEle_BattleMenu::UnLockCo(float seconds) {
    co_await eng::Seconds(seconds);
    if (m_objLock) {
        m_objLock->SetActive(false);
    }
}

void NTutoEle_BattleMenu::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    const int mode = ModeOf(m_ToSceneStage);
    // The mode is set at element 0, ahead of the menu search in element 1; element 2 sets it again
    // once the menu is ready.
    if (GetTutorElementIndex() == 0 && mode != kModeNone && NTutoLobbyLinks::sm_SetBattleMode) {
        NTutoLobbyLinks::sm_SetBattleMode(mode);
    }
}

void NTutoEle_BattleMenu::Update() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        if (NTutoLobbyLinks::Find(Target::BattleMenu)) {
            OnClick_NextTutoElement();
        }
    } else if (index == 2 && NTutoLobbyLinks::Find(Target::BattleMenuReady)) {
        const int mode = ModeOf(m_ToSceneStage);
        if (mode == kModeNone) {
            return;
        }
        // Repeated every frame of element 2, so a mode changed in the meantime is put back.
        if (NTutoLobbyLinks::sm_SetBattleMode) {
            NTutoLobbyLinks::sm_SetBattleMode(mode);
        }
        if (NTutoLobbyLinks::sm_GetBattleMode && NTutoLobbyLinks::sm_GetBattleMode() != kModeNone) {
            NTutoLobbyLinks::Press(Touch::BattleMenuScroll);
        }
        // The entry's position is read anew each frame, so m_ModeObj follows the entry while the
        // menu scrolls.
        const eng::SceneObject* entry = NTutoLobbyLinks::Find(Target::BattleMenuEntry, mode);
        if (m_ModeObj && entry) {
            m_ModeObj->SetPosition(entry->Position());
        }
    }
}

bool NTutoEle_BattleMenu::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        NTutoLobbyLinks::Press(Touch::LobbyBattle);
    } else if (index == 2) {
        const int mode = ModeOf(m_ToSceneStage);
        if (mode != kModeNone) {
            NTutoLobbyLinks::Press(Touch::BattleMenuMode, mode);
        }
    }
    return true;
}

// ---- NTutoEle_LobbySchool ----

void NTutoEle_LobbySchool::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 1) {
        BeginAtSchoolButton(*this);
    }
}

void NTutoEle_LobbySchool::Update() {
    if (GetTutorElementIndex() == 1) {
        FollowSchoolButton(*this);
    }
}

bool NTutoEle_LobbySchool::DoNextTutoElement() {
    const int index = GetTutorElementIndex();
    if (index == 1) {
        NTutoLobbyLinks::Press(Touch::LobbySchool);
    } else if (index == 2) {
        NTutoLobbyLinks::Press(Touch::LobbyRtFolder, 0);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

void NTutoEle_LobbySchool::OnFinishTutorial() {
    tutoele::StartTutorialStage(m_StageIdx);
}

// ---- NTutoEle_School45 ----

bool NTutoEle_School45::SkipTakenTask() {
    // Elements 1 to 3 only make sense while the task m_ArchiveIndex stands at m_ArchiveStep with
    // its reward not yet taken. A missing record, another step or a rewarded state jumps to
    // element 4, which lies outside the range, so the check does not fire again there. Without an
    // achievement inventory nothing can be judged and the elements run on as usual.
    const int index = GetTutorElementIndex();
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (index < 1 || index > 3 || !achieve) {
        return false;
    }
    const auto* record = achieve->FindAchieveInstances(m_ArchiveIndex);
    if (record && record->Step() == m_ArchiveStep && record->State() != NAchieveState::Rewarded) {
        return false;
    }
    if (NTutoStepGui* step = TutoStepGui()) {
        step->SetTutoElement(4);
    }
    return true;
}

void NTutoEle_School45::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    const int index = GetTutorElementIndex();
    if (index == 1) {
        BeginAtSchoolButton(*this);
    } else if (index == 3) {
        m_TakeRewardStep = 1;
    }
}

void NTutoEle_School45::Update() {
    // Comes first and ends the frame, because the index may have changed under it and the code
    // below must not act for the element just left.
    if (SkipTakenTask()) {
        return;
    }
    const int index = GetTutorElementIndex();
    if (index == 1) {
        FollowSchoolButton(*this);
    } else if (index == 3) {
        // A wait in two phases: m_TakeRewardStep is 1 until the result window is seen open and 2
        // until it is closed again. A window seen as closed, open, open, closed gives 1, 2, 2 and
        // then the move to the next element; without the first phase the initial closed frame
        // would already pass it.
        const bool resultOpen = NTutoLobbyLinks::Find(Target::AchieveRewardResult) != nullptr;
        if (m_TakeRewardStep == 1 && resultOpen) {
            m_TakeRewardStep = 2;
        } else if (m_TakeRewardStep == 2 && !resultOpen) {
            OnClick_NextTutoElement();
        }
    }
}

bool NTutoEle_School45::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 1: NTutoLobbyLinks::Press(Touch::LobbySchool); break;
    case 2:
        // The reward is pressed while the school is still open; the close has to follow it.
        NTutoLobbyLinks::Press(Touch::SchoolDetailReward);
        NTutoLobbyLinks::Press(Touch::SchoolClose);
        break;
    case 5: NTutoLobbyLinks::Press(Touch::LobbyRtFolder, 1); break;
    case 8: NTutorialManagerGui::RewardOrClear(); break;
    default: break;
    }
    return true;
}

// ---- NTutoEle_Intro35 ----

void NTutoEle_Intro35::Update() {
    if (GetTutorElementIndex() == 1) {
        PointAt(NTutoLobbyLinks::Find(Target::LobbySchoolButton));
    }
}

bool NTutoEle_Intro35::DoNextTutoElement() {
    if (GetTutorElementIndex() == 1) {
        // The presses with 0 here are paired with the same presses with 1 in OnFinishTutorial;
        // change them together, or the lobby stays hidden after the tutorial.
        NTutoLobbyLinks::Press(Touch::LobbyShow, 0);
        NTutoLobbyLinks::Press(Touch::HeadUp, 0);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

void NTutoEle_Intro35::OnFinishTutorial() {
    NTutoLobbyLinks::Press(Touch::LobbyShow, 1);
    NTutoLobbyLinks::Press(Touch::RegistAttendence);
    NTutoLobbyLinks::Press(Touch::HeadUp, 1);
}
