/*
 * Accepting the terms saves the acceptance, closes the dialog and, on Android and iPhone, hides
 * the web views and starts the title's platform sign-in.
 */
#include "client/net/NUserTermsDlg.h"

#include "client/app/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

void NUserTermsDlg::Awake() {
    sm_Instance = eng::Ref<NUserTermsDlg>(this);
}

void NUserTermsDlg::OnDestroy() {
    // A newer dialog may have taken the static reference in its Awake; the check keeps an older
    // one's end from clearing it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NUserTermsDlg::OnClick_Accept() {
    NConfigManager::SetUserTerms(1);
    // Closing comes before the platform check, so desktop players leave the dialog too, though no
    // sign-in is started for them here.
    OnClick_Close();
    const eng::RuntimePlatform platform = eng::Platform::GetDevice().Platform();
    if (platform != eng::RuntimePlatform::Android && platform != eng::RuntimePlatform::IPhonePlayer) {
        return;
    }
    if (eng::SceneObject* view = m_TermsView.Get()) {
        view->SetActive(false);
    }
    if (eng::SceneObject* view = m_PrivacyView.Get()) {
        view->SetActive(false);
    }
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        title->StartPlatformSignIn();
    }
}

void NUserTermsDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NUserTermsDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 800, 600);
        NMessageBoxSlots::AddButton(root, "Btn_Accept", 0.0f, -250.0f, dlg, "OnClick_Accept", "Label_Ok");
    });
}
