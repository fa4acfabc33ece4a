/*
 * Takes the text of the input field through to one send on the guild or the normal channel.
 * OnSubmit gets the cut text from Verification, checks it, stars it and sends it with the player's
 * name, card index, user number and server time. The field is cleared only at the end, so each
 * early return leaves the typed text in place.
 */
#include "client/social/chat/NChatInput.h"

#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPlayerText.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/text/Utf.h"

#include <memory>

void NChatInput::Start() {
    mInput = eng::Ref<eng::GuiInput>(Owner().GetComponent<eng::GuiInput>());
}

// The empty result stands both for nothing typed and for a text the console took as a command. In
// the second case OnSubmit sends nothing but still clears the field. The console sees the whole
// text; only chat is cut to length.
std::string NChatInput::Verification() {
    const eng::GuiInput* input = mInput.Get();
    if (!input || input->Value().empty()) {
        return {};
    }
    const std::string& text = input->Value();
    if (NUserInstance::IsCommander() && sm_ConsoleCommandQuery && sm_ConsoleCommandQuery(text)) {
        return {};
    }
    return eng::Utf::Utf16Prefix(text, NConstantsCS::Chat::MAX_CHAT_LENGTH);
}

void NChatInput::OnSubmit() {
    eng::GuiInput* input = mInput.Get();
    if (!input || input->Value().empty()) {
        return;
    }
    std::string text = Verification();
    if (!text.empty()) {
        // A line the chat server would drop (control bytes) stays in the field.
        if (NPlayerText::Check(NPlayerTextKind::Chat, text, nullptr) != NPlayerTextFault::None) {
            return;
        }
        // Starring changes only the local copy. After a failed send the field still holds what was
        // typed, and the next submit runs through every step again.
        text = NPlayerText::Starred(NPlayerTextKind::Chat, text, NBadWordManager::sm_Instance.Get());
        std::string nick;
        std::int32_t cardIndex = 0;
        if (const NUserInstance* user = NUserInstance::sm_Instance.Get(); user && user->MasterCardInst) {
            nick = user->m_NickName();
            cardIndex = static_cast<std::int32_t>(user->MasterCardInst->m_CardIndex());
        }
        const NSession* session = NSession::Existing();
        // Only the user number goes out with a line, never the session key.
        const std::string userSeq = session ? NetManager::UserSeqOf(session->SessoinKey()) : std::string();
        const std::string time = NSession::ServerNow().ToString("HH:mm");
        if (NetManager* net = NetManager::sm_Instance.Get()) {
            const bool sent =
                NChatWindowGui::IsGuildChat()
                    ? net->Chat_Guild(nick, static_cast<std::uint8_t>(NChatType::Guild), 0, text, 0, userSeq,
                                      cardIndex, time)
                    : net->Chat(nick, static_cast<std::uint8_t>(NChatType::Normal), 0, text, 0, userSeq,
                                cardIndex, time);
            if (!sent) {
                // Down: the line waits in the field for the next try instead of being lost.
                auto tip = std::make_shared<tsChatData>();
                // The tip has no sender, so ShownText treats it as the client's own and leaves its
                // markup working.
                tip->chat_type = static_cast<std::uint8_t>(NChatType::Tip);
                tip->chat = NUtil::Localize("Message_Chat_NotConnected");
                NChatManager::Add_Chat(std::move(tip), false);
                return;
            }
        }
    }
    input->SetValue(std::string());
}
