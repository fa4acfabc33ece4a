#pragma once

#include "client/net/platform/NWebViewDialog.h"

#include <string>

namespace eng {
class GuiLabel;
}

// An event page or the customer centre in the game's web view, with a title, a back button and a detail
// link opened in the device's browser.
class NEventWebpage : public NWebViewDialog {
    ENG_CLASS(NEventWebpage, NWebViewDialog)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NEventWebPage.prefab";

    static inline eng::Ref<NEventWebpage> sm_Instance;

    eng::Ref<eng::GuiLabel> m_txTitle;
    std::string m_url;
    std::string m_LinkUrl;

    // The address only; SetURL hands it to the web view.
    void SetURLValue(std::string url) { m_url = std::move(url); }
    void SetTITLE(const std::string& title);
    // Nothing without the web view or for an empty address; the web view loads it when it starts.
    void SetURL(const std::string& url);
    void OnClick_Back();
    void OpenDetailURL();

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventWebpage, ENG_OP(OnClick_Back), ENG_OP(OpenDetailURL))
