// The tutorial replies reach the tutorial overlay and its reward dialog; a clear reads the overlay's run.
#include "client/content/NContentHooks.h"
#include "client/net/packets/tutorial/NTutorialReplyHooks.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutorialManagerGui.h"

void NContentHooks::InstallTutorialNet() {
    using H = NTutorialReplyHooks;
    // Read at the moment of the call, so the play time is the current one. Without an overlay
    // there is no run to report, and the answer is empty rather than a blank key.
    H::TutoRunQuery = []() -> std::optional<H::TutoRun> {
        const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
        if (!overlay) {
            return std::nullopt;
        }
        return H::TutoRun{overlay->m_TutoGameKey, overlay->GetTutoPlayTime()};
    };
    H::OnTutorialStarted.Add([](const std::string& gameKey) {
        if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
            // TutoRunQuery reports this key later, so it has to be stored when the tutorial
            // starts.
            overlay->m_TutoGameKey = gameKey;
        }
    });
    H::OnTutorialCleared.Add([] {
        // The clear reply goes to the reward dialog alone; a skip below finishes the overlay
        // instead.
        if (NTutoRewardDlg* dialog = NTutoRewardDlg::sm_Instance.Get()) {
            dialog->OnRecvTutorialClear();
        }
    });
    H::OnTutorialSkipped.Add([] {
        if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
            overlay->FinishTutorial(true);
        }
    });
}
