/*
 * Runs a titled web page dialog: the static reference names the page that woke last, SetURL passes
 * an address on to the NGreeWebview child, and the button handlers act on that view or on the
 * separate detail link. RegisterTemplate builds the object these methods rely on, filling the
 * title and view references.
 */
#include "client/net/platform/NEventWebpage.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void NEventWebpage::Awake() {
    sm_Instance = eng::Ref<NEventWebpage>(this);
}

void NEventWebpage::OnDestroy() {
    NWebViewDialog::OnDestroy();
    // A newer page may have taken the reference already, and the older one's end must not clear
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventWebpage::SetTITLE(const std::string& title) {
    if (eng::GuiLabel* label = m_txTitle.Get()) {
        label->SetText(title);
    }
}

void NEventWebpage::SetURL(const std::string& url) {
    NGreeWebview* view = m_view.Get();
    if (!view || url.empty()) {
        return;
    }
    // Kept as given, even when the view refuses the address and stores none itself.
    m_url = url;
    view->SetURL(url, true);
}

void NEventWebpage::OnClick_Back() {
    if (NGreeWebview* view = m_view.Get()) {
        view->Back();
    }
}

void NEventWebpage::OpenDetailURL() {
    eng::Platform::GetDevice().OpenUrl(m_LinkUrl);
}

void NEventWebpage::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventWebpage>();
        NWebViewDialog::BuildTitledPage(root, *page, page->m_txTitle, page->m_view);
        // Handlers are named by text, so renaming a method means changing its string here too.
        NMessageBoxSlots::AddButton(root, "Btn_Back", -500.0f, 320.0f, page, "OnClick_Back", "Label_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Detail", 400.0f, -320.0f, page, "OpenDetailURL", "Label_Link");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
