/*
 * Opens the review page in a dialog with a web view. OpenReviewPage pushes the dialog and then
 * calls OpenReviewURL, which builds the address from a deployment setting and the player's data
 * and hands it to the view. Without a manager no dialog opens.
 */
#include "client/social/web/NReviewPage.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/session/NSession.h"
#include "client/heroes/NForumWebpage.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/WebView.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/TextFormat.h"

void NReviewPage::Awake() {
    sm_Instance = eng::Ref<NReviewPage>(this);
}

void NReviewPage::OnDestroy() {
    NWebViewDialog::OnDestroy();
    // A page opened since may have taken the static over; only the page it still points at clears
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NReviewPage::OpenReviewPage() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (NReviewPage* page = object ? object->GetComponent<NReviewPage>() : nullptr) {
        page->OpenReviewURL();
    }
}

std::string NReviewPage::ReviewUrl() {
    const NSession* session = NSession::Existing();
    // Without a session the test setting is used, as for a server other than the live one.
    const bool live = session && session->SLVSelecteServer == NSession::SLVServerList::LIVE;
    const std::string base = eng::Settings::Main().GetString(live ? kLiveUrlSetting : kTestUrlSetting);
    if (!eng::WebView::IsOpenableAddress(base)) {
        return {};
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    // The '?' is added here, so the base must come without a query. While the constants are not
    // there, ssn is sent as 0.
    return eng::TextFormat::Format("{0}?lang={1}&ssn={2}&gusn={3}", base, NForumWebpage::LanguageQuery(),
                                   constants ? constants->SLV_ssn : 0, NNoticeBoardInven::PlayerKey());
}

void NReviewPage::OpenReviewURL() {
    const std::string address = ReviewUrl();
    // With an empty address the dialog stays open and its view is left untouched.
    if (NGreeWebview* view = m_view.Get(); view && !address.empty()) {
        view->SetURL(address, true);
    }
}

void NReviewPage::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NReviewPage>();
        NMessageBoxSlots::BuildFrame(root, *page, 1200, 700);
        // OpenReviewURL reaches the view only through this reference, so it has to be set while
        // the template is built.
        page->m_view =
            eng::Ref<NGreeWebview>(eng::SceneObject::Create("WebView", &root)->AddComponent<NGreeWebview>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
