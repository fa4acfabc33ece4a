// The chat connections' arrivals reach the chat store, the chat window and the guild scene.
#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/content/NContentHooks.h"
#include "client/guild/NGuildManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/social/NChatHooks.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatWindowGui.h"

#include <memory>

void NContentHooks::InstallChatNet() {
    using H = NChatHooks;
    H::OnChat.Add([](const tsChatData& line, bool simpleChatLimit) {
        // The received line is const and belongs to the caller, so the censoring below edits a
        // copy that the chat store then shares.
        auto data = std::make_shared<tsChatData>(line);
        // What others wrote is censored here too: a sender's own client may not have done it.
        if (!NChatManager::IsMyChat(*data)) {
            if (NBadWordManager* badWords = NBadWordManager::sm_Instance.Get()) {
                // Both the text and the nickname are censored. Without a word manager the line is
                // still added, unchanged.
                data->chat = badWords->CensorText(data->chat);
                data->nick_name = badWords->CensorText(data->nick_name);
            }
        }
        NChatManager::Add_Chat(std::move(data), simpleChatLimit);
    });
    H::OnNotice.Add([](const std::string& notice, std::int32_t interval, const std::string& popup,
                       const std::string& page) { NChatManager::Add_Notice(notice, interval, popup, page); });
    H::OnChangeChannel.Add([](std::int64_t channel) { NChatManager::Change_Channel(channel); });
    H::OnDeportation.Add([] {
        // With the guild manager present, it handles the expulsion alone and the return skips the
        // rest. Otherwise the stored guild data is cleared and a notice line tells the player.
        if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
            manager->OpenGuildMemberDeportation();
            return;
        }
        if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
            guild->Clear();
        }
        auto line = std::make_shared<tsChatData>();
        line->chat = NUtil::Localize("Message_Guild_Kick_System");
        line->chat_type = static_cast<std::uint8_t>(NChatType::Notice);
        // Added directly rather than through OnChat, so this locally built line skips the
        // censoring step.
        NChatManager::Add_Chat(std::move(line), false);
    });
}
