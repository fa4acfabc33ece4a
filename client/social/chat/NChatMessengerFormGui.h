#pragma once

#include "client/social/chat/NChatGuiObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTable;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The speech-balloon chat row: portrait, nickname, text and time, one layout for others' lines (0) and
// one for the player's own (1); others' lines may show their translation.
class NChatMessengerFormGui : public NChatGuiObject {
    ENG_CLASS(NChatMessengerFormGui, NChatGuiObject)
public:
    template <class T>
    using Pair = std::array<eng::Ref<T>, 2>;

    static constexpr const char* kRowPath = "bundle/gui/chat/NChatMessengerFormRow.prefab";

    std::int32_t add_width = 10;
    std::int32_t add_height = 10;
    Pair<eng::SceneObject> m_Roots;
    Pair<eng::GuiSprite> m_HeroIcon;
    Pair<eng::GuiTable> m_TotalTable;
    Pair<eng::GuiLabel> m_NickName;
    Pair<eng::GuiTable> m_ChatTable;
    Pair<eng::GuiSprite> m_Ballooon;
    Pair<eng::GuiLabel> m_Chat;
    Pair<eng::GuiLabel> m_Time;
    eng::Ref<eng::SceneObject> m_TransObj;
    eng::Ref<eng::GuiToggle> m_TransToggle;

    // Shows the player info dialog of a sender (user number, nickname): the open one, or the chat's own;
    // filled by the room that owns that dialog.
    static inline std::function<void(std::uint64_t seq, const std::string& nick)> sm_OpenUserInfo;

    void UpdateGui(const tsChatData& data) override;
    void RefreshGui();
    void OnClick_ToggleTrans();
    void OnClick_UserInfo();

    // The balloon row: others' lines from the left, the player's own from the right, each a portrait, a
    // nickname that opens the sender's info, the text in its balloon and the time.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NChatMessengerFormGui, ENG_OP(OnClick_ToggleTrans), ENG_OP(OnClick_UserInfo))
