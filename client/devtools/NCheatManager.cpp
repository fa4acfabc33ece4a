/*
 * Holds the set of active console words for the one registered component and hands console chat
 * lines to the hook's listeners. Awake publishes the component and OnDestroy withdraws it. IsGod
 * reads the same set that SetCommand edits, so a switch takes effect at the next question.
 */
#include "client/devtools/NCheatManager.h"

#include "client/model/NUserInstance.h"
#include "client/model/social/tsChatData.h"
#include "client/net/session/NSession.h"

void NCheatManager::Awake() {
    sm_Instance = eng::Ref<NCheatManager>(this);
}

void NCheatManager::OnDestroy() {
    // Only the registered component clears the reference, so destroying an older one leaves its
    // replacement published.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCheatManager::SetCommand(std::string_view command, bool active) {
    if (active) {
        m_ActiveCommands.emplace(command);
    } else if (auto found = m_ActiveCommands.find(command); found != m_ActiveCommands.end()) {
        m_ActiveCommands.erase(found);
    }
}

bool NCheatManager::IsCommandActive(std::string_view command) const {
    return m_ActiveCommands.find(command) != m_ActiveCommands.end();
}

bool NCheatManager::IsGod(bool isFriendly) const {
    return NUserInstance::IsCommander() && IsCommandActive(isFriendly ? "god" : "devil");
}

void NCheatManager::CheatLogChat(std::string_view chat, std::string_view nick) const {
    auto line = std::make_shared<tsChatData>();
    line->chat = chat;
    line->nick_name = nick;
    line->chat_type = 0;
    line->master_card_index = 1;
    line->chat_dt = NSession::ServerNow().ToString("yyyy/MM/dd HH:mm:ss");
    sm_OnChatLine.Run(line);
}
