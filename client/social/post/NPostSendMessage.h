#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetFriendInfo.h"

#include <string>
#include <string_view>

namespace eng {
class GuiInput;
class GuiLabel;
}  // namespace eng

// The letter composer: the letter to one player, sent as typed after the bad-word filter; an empty letter is
// refused ("Message_PostSend_Err1").
class NPostSendMessage : public NGuiBase {
    ENG_CLASS(NPostSendMessage, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/NPostSendMessage.prefab";
    static inline eng::Ref<NPostSendMessage> sm_Instance;

    eng::Ref<eng::GuiInput> m_Input;
    eng::Ref<eng::GuiLabel> m_TxReceiver;
    NetFriendInfo m_Receiver;

    void Awake() override;
    void OnDestroy() override;

    // Fills the composer with the chosen player (the nickname escaped).
    void UpdateSetPost(const NetFriendInfo& receiver);
    // Sends the letter and closes; an empty letter is refused in a notice box.
    void OnClick_Send();

    // The text that goes out: censored by the bad-word list when it is loaded.
    static std::string Filtered(std::string_view text);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPostSendMessage, ENG_OP(OnClick_Send))
