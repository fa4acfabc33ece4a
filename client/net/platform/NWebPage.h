#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}
class NGreeWebview;

// The general page screen: a title, an optional back button and one web view. Help, FAQ, coupon and
// policy pages open in it.
class NWebPage : public NGuiBase {
    ENG_CLASS(NWebPage, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/etc/NWebPage.prefab";

    static inline eng::Ref<NWebPage> sm_Instance;
    // The hosts of the help pages and of the studio's pages (settings of the build).
    static inline std::string sm_HelpHost = "https://help.example.invalid";
    static inline std::string sm_StudioHost = "https://www.example.invalid";

    eng::Ref<eng::GuiLabel> m_txTitle;
    eng::Ref<eng::SceneObject> m_BtnBack;
    eng::Ref<NGreeWebview> m_view;
    std::string m_url;
    std::string m_LinkUrl;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetURLValue(std::string url) { m_url = std::move(url); }
    void SetTITLE(std::string_view text);
    // An empty address loads nothing and keeps the previous one; the back button follows the flag.
    void SetURL(std::string_view url, bool isBackbutton);
    void OnClick_Back();
    void OpenDetailURL();
    bool OnWebViewShouldClose(const NGreeWebview& webView);

    // Pushes the page screen with the address; null without a manager or when the address is empty.
    static NWebPage* OpenWebPage(std::string_view url, std::string_view title, bool isBackbutton);
    // A help page ("help001" ...) of the help host; empty when the host is not https.
    static std::string HelpPageUrl(std::string_view path);
    static NWebPage* OpenHelpPage(std::string_view path);
    // The purchase-cancellation policy of the studio's host.
    static NWebPage* OpenWebPagePolicy();
    // The FAQ, with the saved account number as its query value.
    static NWebPage* OpenFaqPage(std::string_view title);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NWebPage, ENG_OP(OnClick_Back), ENG_OP(OpenDetailURL))
