/*
 * Shows game notices one page object at a time. The list and the position in it live in the notice
 * store, not in the page, so each new page goes on where the last one stopped.
 */
#include "client/social/web/NGameNoticeWebPage.h"

#include "client/app/NTitleManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNotifyInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NGameNoticeWebPage::Start() {
    NNoticePageDialog::Start();
    PageInit();
}

void NGameNoticeWebPage::PageInit() {
    if (NNotifyInven* notices = NNotifyInven::sm_Instance.Get()) {
        FillFrom(notices->m_NoticeUrlList, notices->m_GameNoticePage);
    }
}

void NGameNoticeWebPage::OnClick_Close() {
    SaveDataWhenTicked();
    const NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    NTitleManager* title = NTitleManager::sm_Instance.Get();
    // With three notices, an index of 0 to 2 opens another page and 3 ends the chain.
    if (notices && title && notices->m_GameNoticePage < static_cast<int>(notices->m_NoticeUrlList.size())) {
        // The task belongs to the title manager, so it does not end with this page, which is
        // destroyed next.
        title->StartTask(title->OpenGameNoticePage(), "OpenGameNoticePage");
    }
    eng::World::Destroy(&Owner());
}

void NGameNoticeWebPage::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NGameNoticeWebPage>();
        BuildPage(root, *page);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
