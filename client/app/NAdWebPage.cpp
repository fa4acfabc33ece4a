/*
 * Shows one event page of the title screen from the notice store and, when it closes, has the
 * title manager open whatever comes next.
 */
#include "client/app/NAdWebPage.h"

#include "client/app/NTitleManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNotifyInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NAdWebPage::Start() {
    NNoticePageDialog::Start();
    PageInit();
}

void NAdWebPage::PageInit() {
    if (NNotifyInven* notices = NNotifyInven::sm_Instance.Get()) {
        FillFrom(notices->m_EventUrlList, notices->m_EventPage);
    }
}

void NAdWebPage::OnClick_Close() {
    SaveDataWhenTicked();
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        // With three addresses, a page index of 0 to 2 still opens an event page, and 3 goes on to
        // the game notices. The same happens without a notice store. The task is started on the
        // title manager because this page's own object is destroyed below.
        if (notices && notices->m_EventPage < static_cast<int>(notices->m_EventUrlList.size())) {
            title->StartTask(title->OpenEventPage(), "OpenEventPage");
        } else {
            title->StartTask(title->OpenGameNoticePage(), "OpenGameNoticePage");
        }
    }
    eng::World::Destroy(&Owner());
}

void NAdWebPage::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NAdWebPage>();
        BuildPage(root, *page);
        // Its close leads on to the next event page or to the game notices.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
