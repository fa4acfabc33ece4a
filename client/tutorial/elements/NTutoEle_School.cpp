#include "client/tutorial/elements/NTutoEle_School.h"

#include "client/app/NSceneStage.h"
#include "client/data/NAttendanceData.h"
#include "client/gui/NPopupManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/NetAttendenceInfo.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using Touch = NTutoLobbyLinks::Touch;
using Target = NTutoLobbyLinks::Target;

namespace {
constexpr const char* kPostBoxPopup = "bundle/gui/post/NPostBoxPrefab";
}

// ---- NTutoEle_ToSchool ----

void NTutoEle_ToSchool::ShowPointer(bool show) {
    if (m_BtnNextObj) {
        m_BtnNextObj->SetActive(show);
    }
}

void NTutoEle_ToSchool::BeginFirst() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        for (const auto type : {NAttendanceData::NAttendanceType::Default, NAttendanceData::NAttendanceType::Day7Event}) {
            const auto* board = user->FindAttendence(type);
            if (!board || !board->net || board->net->TodayRewarded) {
                continue;
            }
            // Today's attendance reward comes first; the tutorial waits for another visit.
            NTutoLobbyLinks::Press(Touch::RegistAttendence);
            if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
                overlay->TryFinishTutorial();
            }
            return;
        }
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (popups && popups->FindPopInfo(kPostBoxPopup, NSceneStage::SceneStage_Lobby) && posts &&
        posts->m_PostInstanace) {
        if (NTutoStepGui* step = TutoStepGui()) {
            step->SetTutoElement(8);
        }
    }
}

void NTutoEle_ToSchool::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    switch (GetTutorElementIndex()) {
    case 0: BeginFirst(); break;
    case 8: ShowPointer(false); break;
    case 9:
        ShowPointer(false);
        m_ProcTime = 0.0f;
        break;
    default: break;
    }
}

void NTutoEle_ToSchool::SearchPost() {
    if (m_BtnPost || !NTutoLobbyLinks::Find(Target::PostBoxReady)) {
        return;
    }
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (!posts || posts->PostDirty) {
        return;
    }
    const NTutoLobbyLinks::Post post =
        NTutoLobbyLinks::sm_FindChoicePost ? NTutoLobbyLinks::sm_FindChoicePost() : NTutoLobbyLinks::Post{};
    if (post.entry) {
        m_PostObjectGui = eng::Ref<eng::Component>(post.entry);
        m_BtnPost = eng::Ref<eng::SceneObject>(post.takeButton);
        return;
    }
    // No hero-choice post to take: ask once to skip the tutorial; its reply ends it.
    if (m_SkipRequested) {
        return;
    }
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (overlay && session) {
        m_SkipRequested = true;
        session->StartTask(session->Process_TutorialSkip({static_cast<std::uint32_t>(overlay->TutoIndex())}));
    }
}

void NTutoEle_ToSchool::Update() {
    switch (GetTutorElementIndex()) {
    case 1: PointAt(NTutoLobbyLinks::Find(Target::LobbySchoolButton)); break;
    case 6:
        SearchPost();
        PointAt(m_BtnPost.Get());
        if (NTutoLobbyLinks::Find(Target::HeroChoice)) {
            OnClick_NextTutoElement();
        }
        break;
    case 8:
        if (NTutoLobbyLinks::Find(Target::HeroChoiceChosen) && m_BtnNextObj && !m_BtnNextObj->ActiveSelf()) {
            ShowPointer(true);
        }
        break;
    case 9:
        m_ProcTime += eng::Time::DeltaTime();
        if (m_BtnNextObj && !m_BtnNextObj->ActiveSelf() && m_ProcTime > kConfirmPointerDelay) {
            ShowPointer(true);
        }
        break;
    default: break;
    }
}

bool NTutoEle_ToSchool::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 1: NTutoLobbyLinks::Press(Touch::LobbySchool); break;
    case 5: NTutoLobbyLinks::Press(Touch::SchoolDetailShortCut); break;
    case 6:
        if (!m_PostObjectGui) {
            return false;
        }
        if (NTutoLobbyLinks::sm_TakePost) {
            NTutoLobbyLinks::sm_TakePost(m_PostObjectGui.Get());
        }
        break;
    case 8: NTutoLobbyLinks::Press(Touch::HeroChoiceSelect); break;
    case 9: NTutoLobbyLinks::Press(Touch::MessageYes); break;
    default: break;
    }
    return true;
}

bool NTutoEle_ToSchool::DoPreTutoElement() {
    if (GetTutorElementIndex() == 9) {
        NTutoLobbyLinks::Press(Touch::MessageNo);
    }
    return true;
}

void NTutoEle_ToSchool::OnFinishTutorial() {
    NTutoLobbyLinks::Press(Touch::ClosePostBox);
    // The choice's take reply clears this and checks the tutorials again.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->m_ContinueTuto = true;
    }
}

// ---- the school popup elements ----

void NTutoEle_SchoolPopup::Update() {
    const int n = GetTutorElementIndex() + 1;
    eng::SceneObject* entry = NTutoLobbyLinks::Find(Target::SchoolPopupEntry);
    if (entry && m_AdcSchoolObjGui && NTutoLobbyLinks::sm_CopyPopupEntry) {
        NTutoLobbyLinks::sm_CopyPopupEntry(m_AdcSchoolObjGui.Get());
    }
    if (!entry) {
        return;
    }
    if (m_AttachRewardEleStep > 0 && m_AttachRewardEleStep == n) {
        const auto state = NTutoLobbyLinks::sm_PopupState ? NTutoLobbyLinks::sm_PopupState() : std::nullopt;
        if (!state || *state == NAchieveState::None || *state == NAchieveState::Rewarded) {
            if (NTutoStepGui* step = TutoStepGui()) {
                step->SetTutoElement(m_AttachRewardEleStep);
            }
            return;
        }
        PointAt(entry);
    }
    if (m_AttachShotCutEleStep > 0 && m_AttachShotCutEleStep == n) {
        PointAt(entry);
    }
}

bool NTutoEle_SchoolPopup::DoNextTutoElement() {
    const int n = GetTutorElementIndex() + 1;
    const bool hasEntry = NTutoLobbyLinks::Find(Target::SchoolPopupEntry) != nullptr;
    if (m_AttachShotCutEleStep > 0 && m_AttachShotCutEleStep == n && hasEntry) {
        NTutoLobbyLinks::Press(Touch::PopupShortCut);
    }
    if (m_AttachRewardEleStep > 0 && m_AttachRewardEleStep == n && hasEntry) {
        NTutoLobbyLinks::Press(Touch::PopupReward);
    }
    if (m_OpenTabStep > 0 && m_OpenTabStep == n) {
        NTutoLobbyLinks::Press(Touch::LobbyRtFolder, 1);
    }
    return true;
}
