#include "client/social/NChatManager.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSessionStores.h"
#include "client/net/wire/NetRewardData.h"
#include "client/social/NChatWindowGui.h"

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
        store->Add(data);
    }
    if (NChatWindowGui* window = NChatWindowGui::sm_Instance.Get()) {
        window->AddChatLine(*data);
    }
}

void NChatManager::Broadcast_Chat(NBroadcastChatWay way, const std::vector<NetRewardData>* reward_array) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (way == NBroadcastChatWay::None || !reward_array || !data) {
        return;
    }
    for (const NetRewardData& reward : *reward_array) {
        if (reward.RewardReposit == NRewardReposit::ItemInven) {
            const auto item = data->FindItemData(reward.RewardIndex);
            if (item && item->m_ItemGrade >= NConstantsCS::Chat::BROADCAST_ITEM_GRADE) {
                Broadcast_Chat(way, NChatType::GainItem, reward.RewardIndex);
            }
        } else if (reward.RewardReposit == NRewardReposit::CardInven) {
            const auto card = data->FindCardData(reward.RewardIndex);
            if (card && card->m_InitGrade >= NConstantsCS::Chat::BROADCAST_HERO_GRADE) {
                Broadcast_Chat(way, NChatType::GainCard, reward.RewardIndex);
            }
        }
    }
}

std::optional<tsChatData> NChatManager::MakeGainChat(NBroadcastChatWay way, NChatType chat_type,
                                                     std::uint32_t get_id) {
    if (chat_type != NChatType::GainItem && chat_type != NChatType::GainCard) {
        return std::nullopt;
    }
    tsChatData line;
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        line.nick_name = user->m_NickName();
    }
    line.chat_type = static_cast<std::uint8_t>(chat_type);
    line.chat = eng::EnumToString(way);
    line.index = static_cast<std::int32_t>(get_id);
    return line;
}

void NChatManager::Broadcast_Chat(NBroadcastChatWay way, NChatType chat_type, std::uint32_t get_id) {
    std::optional<tsChatData> line = MakeGainChat(way, chat_type, get_id);
    if (!line) {
        return;
    }
    // The chat servers relay a gain back to everyone on the channel, the player included. This client has
    // no chat connection yet, so the line is filed as that relay would file it.
    Add_Chat(std::make_shared<tsChatData>(std::move(*line)), false);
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
static const NSessionStores::Join kChatManagerStore{30, "NChatManager",
                                                    &NSessionStores::ClearInstance<NChatManager>};
