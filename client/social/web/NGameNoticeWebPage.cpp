#include "client/social/web/NGameNoticeWebPage.h"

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

void NGameNoticeWebPage::Start() {
    NGuiBase::Start();
    if (eng::GuiToggle* toggle = m_TglDontShow.Get()) {
        toggle->Set(false);
    }
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        view->WebView()->OnShouldClose = [this, view] { OnWebViewShouldClose(*view); };
    }
    PageInit();
}

void NGameNoticeWebPage::OnDestroy() {
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        view->WebView()->OnShouldClose = nullptr;
    }
    NGuiBase::OnDestroy();
}

void NGameNoticeWebPage::PageInit() {
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (!notices) {
        return;
    }
    const auto& list = notices->m_NoticeUrlList;
    if (notices->m_GameNoticePage >= 0 && notices->m_GameNoticePage < static_cast<int>(list.size())) {
        const auto& entry = list[static_cast<std::size_t>(notices->m_GameNoticePage)];
        m_url = entry.URL;
        setLinkUrl(entry.Link);
    }
    if (NGreeWebview* view = m_view.Get(); view && !m_url.empty()) {
        view->SetURL(m_url, true);
    }
    ++notices->m_GameNoticePage;
}

void NGameNoticeWebPage::setLinkUrl(std::string_view url) {
    m_LinkUrl = std::string(url);
    if (eng::SceneObject* button = m_LinkURLBtn.Get()) {
        button->SetActive(!url.empty());
    }
}

void NGameNoticeWebPage::SaveData() {
    eng::Settings::Main().SetString(NNotifyInven::PageKey(m_url), NNotifyInven::TodayText());
}

void NGameNoticeWebPage::OpenDetailURL() {
    eng::Log::Info("OpenDetailURL : {}", NGreeWebview::LoggedAddress(m_LinkUrl));
    if (!m_LinkUrl.empty()) {
        eng::Platform::GetDevice().OpenUrl(m_LinkUrl);
    }
}

void NGameNoticeWebPage::OnClick_Close() {
    if (const eng::GuiToggle* toggle = m_TglDontShow.Get(); toggle && toggle->Value()) {
        SaveData();
    }
    const NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    NTitleManager* title = NTitleManager::sm_Instance.Get();
    if (notices && title && notices->m_GameNoticePage < static_cast<int>(notices->m_NoticeUrlList.size())) {
        title->StartTask(title->OpenGameNoticePage(), "OpenGameNoticePage");
    }
    eng::World::Destroy(&Owner());
}

bool NGameNoticeWebPage::OnWebViewShouldClose(const NGreeWebview& webView) {
    if (&webView != m_view.Get() || !webView.WebView()) {
        return false;
    }
    OnClick_Close();
    return true;
}

void NGameNoticeWebPage::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NGameNoticeWebPage>();
        NMessageBoxSlots::BuildFrame(root, *page, 1200, 700);
        page->m_view =
            eng::Ref<NGreeWebview>(eng::SceneObject::Create("WebView", &root)->AddComponent<NGreeWebview>());
        page->m_TglDontShow = eng::Ref<eng::GuiToggle>(
            eng::SceneObject::Create("Tgl_DontShow", &root)->AddComponent<eng::GuiToggle>());
        page->m_LinkURLBtn =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Link", 400.0f, -320.0f, page,
                                                                    "OpenDetailURL", "Label_Link")
                                            ->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
