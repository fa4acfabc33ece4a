#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiToggle;
}
class NGreeWebview;

// The title screen's game notices, one page after another from the notice store's list, each with a detail
// link and a toggle that hides it for the rest of the day.
class NGameNoticeWebPage : public NGuiBase {
    ENG_CLASS(NGameNoticeWebPage, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NGameNoticePage.prefab";

    std::string m_url;
    std::string m_LinkUrl;
    eng::Ref<eng::GuiToggle> m_TglDontShow;
    eng::Ref<NGreeWebview> m_view;
    eng::Ref<eng::SceneObject> m_LinkURLBtn;

    // Switches the toggle off and fills the page from the store's next notice.
    void Start() override;
    void OnDestroy() override;

    // The next notice of the store; the index moves on also when the list is exhausted.
    void PageInit();
    void setLinkUrl(std::string_view url);
    // Marks the page hidden until tomorrow.
    void SaveData();
    void OpenDetailURL();
    // The mark when ticked, the next notice page while one is left, then the page goes at once.
    void OnClick_Close() override;
    bool OnWebViewShouldClose(const NGreeWebview& webView);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGameNoticeWebPage, ENG_OP(OpenDetailURL), ENG_OP(OnClick_Close))
