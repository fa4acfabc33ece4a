// The tutorial overlay closes the dialogs of other rooms that must not stay over a tutorial, and takes the
// back key while it plays.
#include "client/app/NApplication.h"
#include "client/content/NContentHooks.h"
#include "client/net/session/NPopupManager.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/tutorial/NPanelSkipTutorialDlg.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"

namespace {
// The one element the back key steps back from: the hero choice's confirmation in the school tutorial.
constexpr int kBackKeyTutorial = 45;
constexpr int kBackKeyElement = 9;
}  // namespace

void NContentHooks::InstallTutorialScreens() {
    NTutorialManagerGui::sm_OnBeforePlay.Add([] {
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            school->OnClick_Close();
        }
        if (NPackageDlg* offer = NPackageDlg::sm_Instance.Get()) {
            offer->OnForceClose();
        }
    });
    NPopupManager::sm_TutorialPlayingQuery = [] { return NTutorialManagerGui::IsPlaying(); };
    NApplication::sm_TutorialBackKeyQuery = [] {
        NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
        if (!overlay || !overlay->IsTutoPlaying()) {
            return false;
        }
        if (NTutoRewardDlg* reward = NTutoRewardDlg::sm_Instance.Get()) {
            reward->OnClick_Ok();
        } else if (NPanelSkipTutorialDlg* skip = NPanelSkipTutorialDlg::sm_Instance.Get()) {
            skip->OnClick_TutoGo();
        } else if (const NTutoStepGui* step = overlay->TutoStepGui();
                   step && overlay->TutoIndex() == kBackKeyTutorial &&
                   step->TutoElementIndex() == kBackKeyElement) {
            // The hero choice's question: back answers it no.
            overlay->OnClick_PreTutoElement();
        }
        return true;
    };
    NTutorialManagerGui::sm_OnOverlayStarted.Add([] {
        if (NChatWindowGui* chat = NChatWindowGui::sm_Instance.Get()) {
            chat->OnClick_Close();
        }
    });
}
