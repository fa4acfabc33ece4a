#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NGreeWebview;

// A dialog around the game's web view: it closes when its own web view asks to close, never for another.
class NWebViewDialog : public NGuiBase {
    ENG_CLASS(NWebViewDialog, NGuiBase)
public:
    eng::Ref<NGreeWebview> m_view;

    // Subscribes to the web view's close request.
    void Start() override;
    void OnDestroy() override;

    // True, and the dialog closes, when the request comes from this dialog's web view.
    bool OnWebViewShouldClose(const NGreeWebview& webView);

    // A titled web page template's frame, its title on top and its web view.
    static void BuildTitledPage(eng::SceneObject& root, NGuiBase& page, eng::Ref<eng::GuiLabel>& title,
                                eng::Ref<NGreeWebview>& view);
};

// One page of the title screen's page chains (event pages, game notices): the page's address from the notice
// store's list, a detail link, and a toggle that hides the page for the rest of the day.
class NNoticePageDialog : public NWebViewDialog {
    ENG_CLASS(NNoticePageDialog, NWebViewDialog)
public:
    std::string m_url;
    std::string m_LinkUrl;
    eng::Ref<eng::GuiToggle> m_TglDontShow;
    eng::Ref<eng::SceneObject> m_LinkURLBtn;

    // The toggle starts off.
    void Start() override;

    void setLinkUrl(std::string_view url);
    void OpenDetailURL();
    // Marks the page hidden until tomorrow.
    void SaveData();

    // A page template's frame, web view, hide-for-today toggle and link button.
    static void BuildPage(eng::SceneObject& root, NNoticePageDialog& page);

protected:
    // Takes the entry at the index (when there is one) and hands its address to the web view; the index moves
    // on also when the list is exhausted.
    template <class List>
    void FillFrom(const List& list, int& index) {
        if (index >= 0 && index < static_cast<int>(list.size())) {
            const auto& entry = list[static_cast<std::size_t>(index)];
            m_url = entry.URL;
            setLinkUrl(entry.Link);
        }
        LoadPage();
        ++index;
    }
    // Writes the mark when the toggle is on.
    void SaveDataWhenTicked();

private:
    void LoadPage();
};

ENG_OPERATIONS(NWebViewDialog)
ENG_OPERATIONS(NNoticePageDialog, ENG_OP(OpenDetailURL))
