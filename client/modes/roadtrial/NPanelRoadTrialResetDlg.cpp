/*
 * Shows either the key price or the ruby price of a reset, depending on how many resets the run
 * has used, and opens the confirmation. Nothing is spent or sent here; the confirmation dialog
 * does that and finds this one through sm_Instance to close it.
 */
#include "client/modes/roadtrial/NPanelRoadTrialResetDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using Define = NConstantsCS::RoadTrialDefine;
// initCount is one running count over both kinds of reset, so its limit is the sum of the two
// allowances.
constexpr int kLimit = Define::MAX_INIT_COUNT + Define::MAX_INIT_RUBY_COUNT;

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void NPanelRoadTrialResetDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelRoadTrialResetDlg>(this);
}

void NPanelRoadTrialResetDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have registered itself in the meantime; its registration must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRoadTrialResetDlg::Start() {
    NGuiBase::Start();
    // Both price groups start hidden, so neither shows if the run's data is missing and the update
    // below returns early.
    Show(m_RedKeyObj, false);
    Show(m_RubyObj, false);
    UpdateRoadTrialResetDlg();
}

void NPanelRoadTrialResetDlg::UpdateRoadTrialResetDlg() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo) {
        return;
    }
    const int used = store->RoadTrialInfo->initCount;
    if (txRubyPrice) {
        txRubyPrice->SetText(std::to_string(Define::INIT_RUBY_NUM));
    }
    // The key allowance is used up before the ruby one. The counter shows what is left of it: with
    // an allowance of 3 and one reset used it would read "2/3".
    if (used < Define::MAX_INIT_COUNT) {
        Show(m_RedKeyObj, true);
        Show(m_RubyObj, false);
        if (txRedKeyPrice) {
            txRedKeyPrice->SetText("x 1");
        }
        if (txRedKeyInitCnt) {
            txRedKeyInitCnt->SetText(eng::TextFormat::Format("{0}/{1}", Define::MAX_INIT_COUNT - used,
                                                             int{Define::MAX_INIT_COUNT}));
        }
    } else {
        Show(m_RubyObj, true);
        Show(m_RedKeyObj, false);
        if (txRubyInitCnt) {
            // A run past its limit (a server that allowed more) shows none left, never a negative count.
            txRubyInitCnt->SetText(
                eng::TextFormat::Format("{0}/{1}", NRoadTrialInven::RemainResetCount(used), kLimit));
        }
    }
    // This only dims the button. A press still arrives and is answered by RefuseOverLimit.
    if (m_SpBtnInit) {
        m_SpBtnInit->SetAlpha(used < kLimit ? 1.0f : 0.5f);
    }
}

// True means the caller must stop, and the player has already been told why. The confirmation
// dialog uses the same test, so both agree on the limit.
bool NPanelRoadTrialResetDlg::RefuseOverLimit(int initCount) {
    if (initCount < kLimit) {
        return false;
    }
    NOkMessageBox::OpenNotice("ERROR_ROAD_TRIAL_INIT_OVER");
    return true;
}

void NPanelRoadTrialResetDlg::OnClick_Reset() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo || RefuseOverLimit(store->RoadTrialInfo->initCount)) {
        return;
    }
    NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get();
    if (NUserInstance::CheckWealthBalance(WealthType::Ruby, Define::INIT_RUBY_NUM, 2) && manager) {
        manager->PushDialog(kConfirmPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}
