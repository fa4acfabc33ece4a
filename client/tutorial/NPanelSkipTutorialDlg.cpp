/*
 * Shows the rubies a tutorial skip covers and turns the two buttons into a skip request or a
 * return to the tutorial. The label and the request walk the same rows through ForEachSkipped, so
 * they agree as long as the current tutorial and m_ClearTutoIndex stay the same. Both buttons end
 * in OnClick_Close and do nothing once m_WillClose is set.
 */
#include "client/tutorial/NPanelSkipTutorialDlg.h"

#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/data/NTutoData.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

// Gives 0 without an overlay, which makes the label count from index 0; OnClick_TutoSkip checks
// for the overlay itself and then sends nothing.
int CurrentTutorial() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    return overlay ? overlay->TutoIndex() : 0;
}

// Walks the rows a skip covers: from the current tutorial on, up to the last index the skip covers.
template <class Visit>
void ForEachSkipped(int currentTutoIdx, int clearTutoIndex, Visit visit) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    for (const auto& [index, row] : data->DATA_TUTODATA_MAP()) {
        // Stopping at the first higher index relies on the map being walked in ascending order.
        // Both ends belong to the range: with 12 and 45, rows below 12 are passed over, 12 to 45
        // are visited and 46 ends the walk. A current index above the limit visits nothing.
        if (index > clearTutoIndex) {
            return;
        }
        if (index >= currentTutoIdx && row) {
            visit(*row);
        }
    }
}

}  // namespace

void NPanelSkipTutorialDlg::Awake() {
    sm_Instance = eng::Ref<NPanelSkipTutorialDlg>(this);
}

void NPanelSkipTutorialDlg::Start() {
    NGuiBase::Start();
    UpdateSkipTutorialDlg();
}

void NPanelSkipTutorialDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::vector<std::uint32_t> NPanelSkipTutorialDlg::SkipRange(int currentTutoIdx, int clearTutoIndex) {
    std::vector<std::uint32_t> range;
    ForEachSkipped(currentTutoIdx, clearTutoIndex, [&range](const NTutoData& row) {
        range.push_back(static_cast<std::uint32_t>(row.m_TutoIndex));
    });
    return range;
}

std::int64_t NPanelSkipTutorialDlg::SkipRubies(int currentTutoIdx, int clearTutoIndex) {
    std::int64_t rubies = 0;
    ForEachSkipped(currentTutoIdx, clearTutoIndex, [&rubies](const NTutoData& row) {
        if (!row.m_TutoReward) {
            return;
        }
        for (const auto& entry : row.m_TutoReward->m_Rewards) {
            // Only rewards that go to the ruby inventory count, so other rewards of the skipped
            // rows do not show in the figure.
            if (entry && entry->Reposit() == NRewardReposit::RubyInven) {
                rubies += entry->GetCount(NRewardData::NRewardBase::CountType::None);
            }
        }
    });
    return rubies;
}

void NPanelSkipTutorialDlg::UpdateSkipTutorialDlg() {
    if (eng::GuiLabel* label = m_TxTutoReward.Get()) {
        label->SetText("x" + std::to_string(SkipRubies(CurrentTutorial(), m_ClearTutoIndex)));
    }
}

void NPanelSkipTutorialDlg::OnClick_TutoSkip() {
    // A touch while the dialog closes sends nothing more: one skip request per dialog.
    if (m_WillClose) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (NTutorialManagerGui::sm_Instance && NDataManager::sm_Instance && session) {
        // The session runs the request, not this dialog, which closes right after.
        session->StartTask(session->Process_TutorialSkip(SkipRange(CurrentTutorial(), m_ClearTutoIndex)));
    }
    OnClick_Close();
}

void NPanelSkipTutorialDlg::OnClick_TutoGo() {
    if (m_WillClose) {
        return;
    }
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    const NTutoStepGui* step = overlay ? overlay->TutoStepGui() : nullptr;
    // Only tutorial 15 at element 0 is moved on by this button; anywhere else the dialog just
    // closes and the tutorial stays where it is.
    if (overlay && overlay->TutoIndex() == 15 && step && step->TutoElementIndex() == 0) {
        overlay->OnClick_NextTutoElement();
    }
    OnClick_Close();
}
