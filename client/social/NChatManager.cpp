#include "client/social/NChatManager.h"

#include "client/net/NSessionStores.h"

void NChatManager::Awake() {
    sm_Instance = eng::Ref<NChatManager>(this);
}

void NChatManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChatManager::Add_Chat(std::shared_ptr<tsChatData> data, bool /*simpleChatLimit*/) {
    if (!data) {
        return;
    }
    if (NChatManager* store = sm_Instance.Get()) {
        store->Add(std::move(data));
    }
}

void NChatManager::Add(std::shared_ptr<tsChatData> data) {
    if (!data) {
        return;
    }
    std::deque<std::shared_ptr<tsChatData>>* list = &m_ChatDatas;
    std::size_t capacity = MAX_CHAT_COUNT;
    switch (static_cast<NChatType>(data->chat_type)) {
        case NChatType::GainItem:
        case NChatType::GainCard:
            list = &m_Takes;
            capacity = MAX_TAKES_COUNT;
            break;
        case NChatType::Guild:
            list = &m_GuildChatDatas;
            break;
        case NChatType::Tip:
        case NChatType::Notice:
            list = &m_Tips;
            capacity = MAX_TIP_COUNT;
            break;
        default:
            // Normal lines and unknown kinds share the channel chat.
            break;
    }
    list->push_back(std::move(data));
    while (list->size() > capacity) {
        list->pop_front();
    }
}

void NChatManager::Clear() {
    m_ChatDatas.clear();
    m_GuildChatDatas.clear();
}

// The session reset empties the channel and guild chat for the next account.
static const NSessionStores::Join kSessionStore{30, "NChatManager",
                                                &NSessionStores::ClearInstance<NChatManager>};
