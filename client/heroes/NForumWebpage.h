#pragma once

#include "client/net/platform/NWebViewDialog.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
}
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The community forum page of an item or a hero, shown in the game's web view.
class NForumWebpage : public NWebViewDialog {
    ENG_CLASS(NForumWebpage, NWebViewDialog)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/etc/NForumWebPage.prefab";

    enum class ForumType : std::int32_t { Forum_None = 0, Forum_Item = 1, Forum_Hero = 2 };

    static inline eng::Ref<NForumWebpage> sm_Instance;

    ForumType m_ForumType = ForumType::Forum_None;
    eng::Ref<eng::GuiLabel> m_txTitle;
    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;

    // Pushes the forum dialog on the current manager and points it at the subject's page.
    static void OpenForum(ForumType forumType, int forumIndex);
    // Fills the dialog and hands the page's address to the web view; nothing without the data manager.
    void SetUrl(ForumType forumType, int forumIndex);
    // The page's address; empty without the data manager or a forum host that may be opened.
    static std::string ForumUrl(ForumType forumType, int forumIndex);

    // The device language as the web pages' "lang" value: its name in lower case ("ko", "zh_tw").
    static std::string LanguageQuery();

    // The hero row the row promotes into; 0 without the row.
    static int GetNextPromoteHero(int cardIndex);
    // The last hero of the row's promotion chain (a chain that comes back on itself stops there).
    static int GetFinalPromoteHero(int cardIndex);

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NForumWebpage)
