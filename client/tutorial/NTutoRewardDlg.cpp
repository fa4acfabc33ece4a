/*
 * Shows the reward of a finished tutorial and reports the clear when OK is pressed. SetTutoData
 * stores the tutorial row and starts a task that fills the label and the reward slot at the end of
 * the frame. OK sends the clear through the session, then closes the dialog, which also finishes
 * the tutorial on the overlay. The battle controls are hidden from Start until OnDestroy.
 */
#include "client/tutorial/NTutoRewardDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NRewardData.h"
#include "client/data/NTutoData.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>

namespace {

// The wealth kinds whose item row a tutorial reward slot can show.
constexpr std::array kWealthReposits = {
    NRewardReposit::GoldInven,     NRewardReposit::RubyInven,    NRewardReposit::FlagInven,
    NRewardReposit::CrystalInven,  NRewardReposit::DiamondInven, NRewardReposit::HonorInven,
    NRewardReposit::LightKeyInven, NRewardReposit::ScalesInven,  NRewardReposit::SealInven,
    NRewardReposit::TrophyInven,   NRewardReposit::Scales2Inven, NRewardReposit::Scales3Inven,
};

// The battle screen's controls stay hidden while the dialog is up.
void ShowBattleControls(bool show) {
    // OnDestroy asks for the controls back too, and the battle screen may be gone by then, so a
    // missing root is an ordinary case.
    NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    root->ShowDeckInfo(show);
    root->ShowGameGuiGroup(show);
    root->ShowGameDragTacticalGroup(show);
    root->ShowDeckGauge(show);
}

}  // namespace

void NTutoRewardDlg::Awake() {
    sm_Instance = eng::Ref<NTutoRewardDlg>(this);
}

void NTutoRewardDlg::Start() {
    ShowBattleControls(false);
}

void NTutoRewardDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    ShowBattleControls(true);
    // Another dialog may have registered itself in Awake since; its reference must survive the end
    // of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTutoRewardDlg::SetTutoData(std::shared_ptr<const NTutoData> tutoData) {
    m_TutoData = std::move(tutoData);
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

std::shared_ptr<NItemInstance> NTutoRewardDlg::RewardItem(const NTutoData& tutoData) {
    if (!tutoData.m_TutoReward) {
        return nullptr;
    }
    const auto& entries = tutoData.m_TutoReward->m_Rewards;
    // Null entries and other reward ways are skipped and the first match wins: for null, another
    // way, clear A, clear B the slot shows A.
    const auto first = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry && entry->m_RewardObtain == NRewardWay::TutorialClear;
    });
    if (first == entries.end()) {
        return nullptr;
    }
    const NRewardData::NRewardBase& entry = **first;
    const NRewardReposit reposit = entry.Reposit();
    std::shared_ptr<const NItemData> row;
    // An item reward shows its first row, a listed wealth kind the row from the constants. Any
    // other kind leaves the row null, and the method then returns null.
    if (reposit == NRewardReposit::ItemInven) {
        const NRewardData::ItemRows rows = entry.GetItems();
        row = rows.empty() ? nullptr : rows.front();
    } else if (std::find(kWealthReposits.begin(), kWealthReposits.end(), reposit) != kWealthReposits.end()) {
        row = NConstants::GetWealthData(reposit);
    }
    if (!row) {
        return nullptr;
    }
    auto item = std::make_shared<NItemInstance>(row);
    item->SetItemCount(entry.GetCount(NRewardData::NRewardBase::CountType::None));
    return item;
}

eng::Task NTutoRewardDlg::UpdateGuiCo() {
    co_await eng::EndOfFrame{};
    // The row is read after the wait, so when SetTutoData is called twice in one frame both tasks
    // show the later row.
    if (!m_TutoData) {
        co_return;
    }
    if (eng::GuiLabel* label = m_CompleteLabel.Get()) {
        label->SetText(
            eng::TextFormat::Format(NUtil::Localize("Format_Tuto_Complete"), m_TutoData->GetTutoNameNS()));
    }
    NUpdateItemInfo* slot = m_CurrentTutoRewardBlock.Get();
    if (!slot) {
        co_return;
    }
    // Without a reward the slot is hidden, yet it is still handed the null item below.
    if (!m_TutoData->m_TutoReward) {
        slot->Owner().SetActive(false);
    }
    slot->SetItem_Inst(RewardItem(*m_TutoData));
}

void NTutoRewardDlg::OnClick_Ok() {
    if (NcAutoDestruct* destruct = m_CloseAutoDestruct.Get()) {
        destruct->SetEnabled(true);
    }
    NSession* session = NSession::sm_Session();
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    if (!session || !overlay || m_Dirty) {
        // Without a session the clear cannot be reported, but the tutorial still ends: the battle must not
        // stay held behind a closed dialog.
        if (!m_Dirty && overlay) {
            overlay->FinishTutorial(false);
        }
        OnRecvTutorialClear();
        return;
    }
    // Set before the send, so that a second press takes the branch above, which closes and reports
    // nothing more.
    m_Dirty = true;
    // Must come before the close: OnClick_Close calls FinishTutorial, which can end in DestroySelf
    // and set the overlay's tutorial index to 0. The task runs on the session, not on this closing
    // dialog.
    if (overlay->TutoIndex() != 0) {
        session->StartTask(session->Process_TutorialClear(overlay->TutoIndex()));
    }
    OnClick_Close();
}

void NTutoRewardDlg::OnClick_Close() {
    if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
        // The overlay keeps waiting while this dialog exists: it is going now.
        overlay->m_TutoRewardDlg.Reset();
        overlay->FinishTutorial(false);
    }
    NGuiBase::OnClick_Close();
}

// Closes without calling FinishTutorial; OnClick_Ok has done that beforehand where it was still
// needed.
void NTutoRewardDlg::OnRecvTutorialClear() {
    OnNotify_Close();
}
