/*
 * Implements the web view dialogs: a base that closes when its own view asks, and a notice page
 * with a detail link and a hide-for-today toggle. The page's address serves twice, as what the
 * view loads and as the source of the settings key for the hide mark. The static builders create
 * the widgets and hand back the references that the other methods test before use.
 */
#include "client/net/platform/NWebViewDialog.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/platform/NGreeWebview.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

void NWebViewDialog::Start() {
    NGuiBase::Start();
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        view->WebView()->OnShouldClose = [this, view] { OnWebViewShouldClose(*view); };
    }
}

void NWebViewDialog::OnDestroy() {
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        // The callback captured this dialog and its view as plain pointers, so it is removed while
        // both can still be reached.
        view->WebView()->OnShouldClose = nullptr;
    }
    NGuiBase::OnDestroy();
}

bool NWebViewDialog::OnWebViewShouldClose(const NGreeWebview& webView) {
    if (&webView != m_view.Get() || !webView.WebView()) {
        return false;
    }
    OnClick_Close();
    return true;
}

// The title and view come back through reference parameters, so a page that does not derive from
// this dialog, such as NWebPage, can use the same layout.
void NWebViewDialog::BuildTitledPage(eng::SceneObject& root, NGuiBase& page, eng::Ref<eng::GuiLabel>& title,
                                     eng::Ref<NGreeWebview>& view) {
    NMessageBoxSlots::BuildFrame(root, page, 1200, 700);
    title = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Title", 320.0f));
    view = eng::Ref<NGreeWebview>(eng::SceneObject::Create("WebView", &root)->AddComponent<NGreeWebview>());
}

void NNoticePageDialog::Start() {
    NWebViewDialog::Start();
    if (eng::GuiToggle* toggle = m_TglDontShow.Get()) {
        toggle->Set(false);
    }
}

void NNoticePageDialog::setLinkUrl(std::string_view url) {
    m_LinkUrl = std::string(url);
    if (eng::SceneObject* button = m_LinkURLBtn.Get()) {
        // A page without a link hides the button, and a later page with one shows it again.
        button->SetActive(!url.empty());
    }
}

void NNoticePageDialog::OpenDetailURL() {
    eng::Log::Info("OpenDetailURL : {}", NGreeWebview::LoggedAddress(m_LinkUrl));
    if (!m_LinkUrl.empty()) {
        eng::Platform::GetDevice().OpenUrl(m_LinkUrl);
    }
}

void NNoticePageDialog::SaveData() {
    // The notice store reads the same key and compares the same long date text.
    eng::Settings::Main().SetString(NNotifyInven::PageKey(m_url), NNotifyInven::TodayText());
}

void NNoticePageDialog::SaveDataWhenTicked() {
    if (const eng::GuiToggle* toggle = m_TglDontShow.Get(); toggle && toggle->Value()) {
        SaveData();
    }
}

void NNoticePageDialog::LoadPage() {
    // When FillFrom runs past the end of its list the address is unchanged, so the previous page
    // is loaded again.
    if (NGreeWebview* view = m_view.Get(); view && !m_url.empty()) {
        view->SetURL(m_url, true);
    }
}

void NNoticePageDialog::BuildPage(eng::SceneObject& root, NNoticePageDialog& page) {
    NMessageBoxSlots::BuildFrame(root, page, 1200, 700);
    page.m_view =
        eng::Ref<NGreeWebview>(eng::SceneObject::Create("WebView", &root)->AddComponent<NGreeWebview>());
    // The "not today" choice: a toggle the finger can reach, captioned.
    page.m_TglDontShow = eng::Ref<eng::GuiToggle>(
        NMessageBoxSlots::AddToggle(root, "Tgl_DontShow", -400.0f, -320.0f, 0, "Label_Package_NotViewToday"));
    page.m_LinkURLBtn = eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(root, "Btn_Link", 400.0f, -320.0f, &page, "OpenDetailURL", "Label_Link")
             ->Owner());
}
