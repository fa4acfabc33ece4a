#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiToggle;
}
class NGreeWebview;

// The title screen's event pages, one after another: each page shows the notice store's next event
// address, with a link button and a toggle that hides the page for the rest of the day.
class NAdWebPage : public NGuiBase {
    ENG_CLASS(NAdWebPage, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/etc/NAdWebPage.prefab";

    std::string m_url;
    std::string m_LinkUrl;
    eng::Ref<eng::GuiToggle> m_TglDontShow;
    eng::Ref<NGreeWebview> m_view;
    eng::Ref<eng::SceneObject> m_LinkURLBtn;

    // The page fills itself from the store's current event when it starts.
    void Start() override;
    void OnDestroy() override;

    void PageInit();
    void setLinkUrl(std::string_view url);
    void OpenDetailURL();
    // Remembers "not today" when ticked, then the next event page or, after the last, the game notices.
    void OnClick_Close() override;
    bool OnWebViewShouldClose(const NGreeWebview& webView);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NAdWebPage, ENG_OP(OpenDetailURL), ENG_OP(OnClick_Close))
