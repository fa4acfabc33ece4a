// The tutorial overlay closes the dialogs of other rooms that must not stay over a tutorial.
#include "client/content/NContentHooks.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/tutorial/NTutorialManagerGui.h"

void NContentHooks::InstallTutorialScreens() {
    NTutorialManagerGui::sm_OnBeforePlay.Add([] {
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            school->OnClick_Close();
        }
        if (NPackageDlg* offer = NPackageDlg::sm_Instance.Get()) {
            offer->OnForceClose();
        }
    });
    NTutorialManagerGui::sm_OnOverlayStarted.Add([] {
        if (NChatWindowGui* chat = NChatWindowGui::sm_Instance.Get()) {
            chat->OnClick_Close();
        }
    });
}
