/*
 * Shows one entry of the notice store's event list and, when closed, starts whatever follows it on
 * the title screen. The store's m_EventPage is a cursor shared between successive pages: PageInit
 * shows the entry it points to and moves it on, and OnClick_Close compares the advanced value with
 * the list size. The close button and the web view's own close request both end in OnClick_Close,
 * which destroys the page's object.
 */
#include "client/net/platform/NAdWebPage.h"

#include "client/app/NTitleManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/platform/NGreeWebview.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"

void NAdWebPage::Start() {
    NGuiBase::Start();
    if (eng::GuiToggle* toggle = m_TglDontShow.Get()) {
        toggle->Set(false);
    }
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        // The handler keeps raw pointers to the page and the view, so OnDestroy must clear it
        // before the page goes away.
        view->WebView()->OnShouldClose = [this, view] { OnWebViewShouldClose(*view); };
    }
    PageInit();
}

void NAdWebPage::OnDestroy() {
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        view->WebView()->OnShouldClose = nullptr;
    }
    NGuiBase::OnDestroy();
}

void NAdWebPage::PageInit() {
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (!notices) {
        return;
    }
    const auto& list = notices->m_EventUrlList;
    if (notices->m_EventPage >= 0 && notices->m_EventPage < static_cast<int>(list.size())) {
        const auto& entry = list[static_cast<std::size_t>(notices->m_EventPage)];
        m_url = entry.URL;
        setLinkUrl(entry.Link);
    }
    // When the cursor is outside the list, m_url keeps its earlier value; if that is empty,
    // nothing is loaded.
    if (NGreeWebview* view = m_view.Get(); view && !m_url.empty()) {
        view->SetURL(m_url, true);
    }
    // Moves on even when no entry was shown. With three entries the pages leave the cursor at 1, 2
    // and 3; closing the third finds 3 < 3 false and opens the game notices.
    ++notices->m_EventPage;
}

void NAdWebPage::setLinkUrl(std::string_view url) {
    m_LinkUrl = std::string(url);
    if (eng::SceneObject* button = m_LinkURLBtn.Get()) {
        // A page without a link hides its button.
        button->SetActive(!url.empty());
    }
}

void NAdWebPage::OpenDetailURL() {
    // The log gets the form made by LoggedAddress, while the device opens the full address.
    eng::Log::Info("OpenDetailURL : {}", NGreeWebview::LoggedAddress(m_LinkUrl));
    if (!m_LinkUrl.empty()) {
        eng::Platform::GetDevice().OpenUrl(m_LinkUrl);
    }
}

void NAdWebPage::OnClick_Close() {
    if (const eng::GuiToggle* toggle = m_TglDontShow.Get(); toggle && toggle->Value()) {
        // The title screen reads the same key and compares the same long date text.
        eng::Settings::Main().SetString(NTitleManager::EventPageKey(m_url),
                                        eng::DateTime::Now().ToString(NTitleManager::kLongDateFormat));
    }
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        if (notices && notices->m_EventPage < static_cast<int>(notices->m_EventUrlList.size())) {
            // The task is started on the title manager, not on this page, because the page is
            // destroyed just below.
            title->StartTask(title->OpenEventPage(), "OpenEventPage");
        } else {
            title->StartTask(title->OpenGameNoticePage(), "OpenGameNoticePage");
        }
    }
    eng::World::Destroy(&Owner());
}

bool NAdWebPage::OnWebViewShouldClose(const NGreeWebview& webView) {
    // Requests from any view other than the page's own are answered with false and close nothing.
    if (&webView != m_view.Get()) {
        return false;
    }
    OnClick_Close();
    return true;
}

void NAdWebPage::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NAdWebPage>();
        NMessageBoxSlots::BuildFrame(root, *page, 1200, 700);
        page->m_view =
            eng::Ref<NGreeWebview>(eng::SceneObject::Create("WebView", &root)->AddComponent<NGreeWebview>());
        page->m_TglDontShow = eng::Ref<eng::GuiToggle>(
            eng::SceneObject::Create("Tgl_DontShow", &root)->AddComponent<eng::GuiToggle>());
        // The operation is bound by its name as text, which must match the entry in the header's
        // ENG_OPERATIONS list.
        page->m_LinkURLBtn =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Link", 400.0f, -320.0f, page,
                                                                    "OpenDetailURL", "Label_Link")
                                            ->Owner());
    });
}
