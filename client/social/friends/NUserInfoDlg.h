#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
}  // namespace eng

// The user information dialog: another player's nickname and introduction (their text, shown as plain text,
// never as markup), and a friend request to that player.
class NUserInfoDlg : public NGuiBase {
    ENG_CLASS(NUserInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/friend/NUserInfoDlg.prefab";
    // The same dialog as the chat window opens it on a sender.
    static constexpr const char* kChatPath = "bundle/gui/chat/NPanelChatUserInfoDlgGuiPrefab.prefab";
    static inline eng::Ref<NUserInfoDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiLabel> m_TxIntroduction;
    std::uint64_t m_UserSeq = 0;
    std::string m_NickName;

    void Awake() override;
    void OnDestroy() override;

    void SetUser(std::uint64_t userSeq, const std::string& nickName, const std::string& introduction);
    // Another player known by number and nickname only (a chat line's sender): "{0}({1})", nickname and
    // number.
    void Set(std::uint64_t userSeq, const std::string& nickName);
    // Visits the shown player's lobby (nobody shown: nothing is sent).
    void OnClick_Visit();
    // Shows that player in the open dialog, else opens one from the template at `path`; null without a
    // manager or a template.
    static NUserInfoDlg* Open(std::uint64_t userSeq, const std::string& nickName, const char* path = kPath);
    // Asks the shown player for friendship (nobody shown: nothing is sent).
    void OnClick_FriendReq();

    static void RegisterTemplate();

private:
    static void RegisterAt(const char* path);
};

ENG_OPERATIONS(NUserInfoDlg, ENG_OP(OnClick_FriendReq), ENG_OP(OnClick_Visit))
