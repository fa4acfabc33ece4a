/*
 * Runs a dialog that shows one web address under a title, with a back button the caller can switch
 * off. The static openers end in OpenWebPage, which pushes the dialog by its template path and
 * then fills in title and address. The template registered under that same path creates the
 * component and its references. A close request from the web view closes the dialog.
 */
#include "client/net/platform/NWebPage.h"
#include "client/model/shop/NShopInven.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/platform/NWebViewDialog.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"

void NWebPage::Awake() {
    sm_Instance = eng::Ref<NWebPage>(this);
}

void NWebPage::Start() {
    NGuiBase::Start();
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        // The callback holds plain pointers to this page and its view, so OnDestroy has to clear
        // it before the page is gone.
        view->WebView()->OnShouldClose = [this, view] { OnWebViewShouldClose(*view); };
    }
}

void NWebPage::OnDestroy() {
    if (NGreeWebview* view = m_view.Get(); view && view->WebView()) {
        view->WebView()->OnShouldClose = nullptr;
    }
    NGuiBase::OnDestroy();
    // Another page may have registered itself since; its registration is left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NWebPage::SetTITLE(std::string_view text) {
    if (eng::GuiLabel* title = m_txTitle.Get()) {
        title->SetText(std::string(text));
    }
}

void NWebPage::SetURL(std::string_view url, bool isBackbutton) {
    if (NGreeWebview* view = m_view.Get(); view && !url.empty()) {
        m_url = std::string(url);
        view->SetURL(url, true);
    }
    // Runs for an empty address too, so the button follows the flag even when nothing is loaded.
    if (eng::SceneObject* back = m_BtnBack.Get()) {
        back->SetActive(isBackbutton);
    }
}

void NWebPage::OnClick_Back() {
    if (NGreeWebview* view = m_view.Get()) {
        view->Back();
    }
}

void NWebPage::OpenDetailURL() {
    eng::Platform::GetDevice().OpenUrl(m_LinkUrl);
}

bool NWebPage::OnWebViewShouldClose(const NGreeWebview& webView) {
    if (&webView != m_view.Get()) {
        return false;
    }
    OnClick_Close();
    return true;
}

NWebPage* NWebPage::OpenWebPage(std::string_view url, std::string_view title, bool isBackbutton) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Checked before the push, so an empty address never leaves a blank dialog on the screen.
    if (!manager || url.empty()) {
        return nullptr;
    }
    eng::SceneObject* dialog = manager->PushDialog(kPrefabPath, GameLoad::CachingType::Mortality_LoadStep);
    NWebPage* page = dialog ? dialog->GetComponent<NWebPage>() : nullptr;
    if (page) {
        page->SetTITLE(title);
        page->SetURL(url, isBackbutton);
    }
    return page;
}

std::string NWebPage::HelpPageUrl(std::string_view path) {
    // The prefix test is case-sensitive. A host that fails either test gives an empty address,
    // which makes OpenHelpPage return null without opening a dialog. With a valid host, "help001"
    // is appended after a single slash.
    if (!eng::WebView::IsOpenableAddress(sm_HelpHost) || !sm_HelpHost.starts_with("https://")) {
        return {};
    }
    return sm_HelpHost + "/" + std::string(path);
}

NWebPage* NWebPage::OpenHelpPage(std::string_view path) {
    return OpenWebPage(HelpPageUrl(path), "", true);
}

NWebPage* NWebPage::OpenWebPagePolicy() {
    return OpenWebPage(NShopInven::PolicyPageUrl(), "", false);
}

void NWebPage::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NWebPage>();
        NWebViewDialog::BuildTitledPage(root, *page, page->m_txTitle, page->m_view);
        // The button's owner object is kept rather than the button, because SetURL shows and hides
        // the whole object.
        page->m_BtnBack =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Back", -500.0f, 320.0f, page,
                                                                    "OnClick_Back", "Label_Back")
                                            ->Owner());
    });
}
