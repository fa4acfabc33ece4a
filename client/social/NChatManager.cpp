/*
 * Files chat lines in bounded lists and passes them on to what shows them: the chat window, the
 * short popup and the notice panel. Add_Chat takes in lines and reaches the store through
 * sm_Instance, carrying on without it when no manager exists. Gains travel the other way:
 * Broadcast_Chat picks out the valuable rewards, MakeGainChat builds the line and NetManager sends
 * it. Server notices wait in a queue that one coroutine, NoticeOper, plays from the front. The
 * listener tables and the current channel are static, so they outlast any one manager.
 */
#include "client/social/NChatManager.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NetRewardData.h"
#include "client/gui/NManagerBase.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/chat/NPanelChatGMNoticeGui.h"
#include "client/social/chat/NPanelChatSimpleNoticeGui.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <array>
#include <map>

void NChatManager::Awake() {
    sm_Instance = eng::Ref<NChatManager>(this);
}

void NChatManager::OnDestroy() {
    // A manager that has already been replaced leaves the newer one's reference alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChatManager::Add_Chat(std::shared_ptr<tsChatData> data, bool simpleChatLimit) {
    if (!data) {
        return;
    }
    if (NChatManager* store = sm_Instance.Get()) {
        // Passes a copy of the pointer, since the window and the popup below still read the line.
        store->Add(data);
    }
    if (NChatWindowGui* window = NChatWindowGui::sm_Instance.Get()) {
        if (data->chat_type == static_cast<std::uint8_t>(NChatType::Guild)) {
            window->Update_AddChat(static_cast<std::int32_t>(NChatWindowGui::NChatGroup::Guild), *data);
        } else {
            window->Add_Chat(*data);
        }
    }
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager && manager->IsChatNoticeView()) {
        // The popup gets its own copy because the line is shared with the store: cutting the text
        // in place would shorten the stored chat as well.
        tsChatData copy = *data;
        if (simpleChatLimit) {
            copy.chat = SimpleChatText(copy.chat);
        }
        NPanelChatSimpleNoticeGui::Add_Chat(copy);
    }
}

std::string NChatManager::SimpleChatText(const std::string& chat) {
    // Lengths count UTF-16 units, not bytes, so 30 Korean syllables, which take 90 bytes in UTF-8,
    // still fit whole. At 31 units the result is 27 units plus three dots, which makes 30 again.
    if (eng::Utf::Utf16Length(chat) <= kSimpleChatMax) {
        return chat;
    }
    return eng::Utf::Utf16Prefix(chat, kSimpleChatMax - 3) + "...";
}

void NChatManager::Broadcast_Chat(NBroadcastChatWay way, const std::vector<NetRewardData>* reward_array) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (way == NBroadcastChatWay::None || !reward_array || !data) {
        return;
    }
    // Rewards that go neither to the item nor to the card inventory are passed over, as are ids
    // missing from the tables. A reward listed twice is announced twice.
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
    // The way travels as its name and the gain as its number: hero 1203 from ShopTen gives the
    // text "ShopTen" and the index 1203, which the chat window turns back into a name.
    line.chat = eng::EnumToString(way);
    line.index = static_cast<std::int32_t>(get_id);
    return line;
}

namespace {

std::map<int, NChatManager::GainListener>& GainListeners() {
    // Built on first use, so a listener can be added during static initialisation, in whatever
    // order the source files are initialised.
    static std::map<int, NChatManager::GainListener> listeners;
    return listeners;
}

}  // namespace

int NChatManager::AddGainListener(GainListener listener) {
    static int next = 0;
    // Ids start at 1 and are not handed out again, so removing an old id twice cannot hit a newer
    // listener.
    GainListeners().emplace(++next, std::move(listener));
    return next;
}

void NChatManager::RemoveGainListener(int id) {
    GainListeners().erase(id);
}

void NChatManager::Broadcast_Chat(NBroadcastChatWay way, NChatType chat_type, std::uint32_t get_id) {
    std::optional<tsChatData> line = MakeGainChat(way, chat_type, get_id);
    if (!line) {
        return;
    }
    // Nothing is filed here: the player sees the gain when the channel relays it back, as everyone does.
    // The gain is the client's claim; a real server checks it against the reward it gave.
    for (const auto& [id, listener] : GainListeners()) {
        // Listeners hear the gain before the connection is looked up, so they are called even when
        // there is none.
        listener(*line);
    }
    NetManager* net = NetManager::sm_Instance.Get();
    if (!net) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    net->Chat(line->nick_name, line->chat_type, 0, line->chat, line->index,
              session ? NetManager::UserSeqOf(session->SessoinKey()) : std::string(), 0, std::string());
}

namespace {

std::map<int, NChatManager::NoticeListener>& NoticeListeners() {
    static std::map<int, NChatManager::NoticeListener> listeners;
    return listeners;
}

// The stages a notice may link to: the screens a player opens from the lobby's menus.
constexpr std::array kNoticeTargets = {
    NSceneStage::SceneStage_Lobby,       NSceneStage::SceneStage_Hero,
    NSceneStage::SceneStage_Item,        NSceneStage::SceneStage_ItemMake,
    NSceneStage::SceneStage_ItemTrade,   NSceneStage::SceneStage_Rune,
    NSceneStage::SceneStage_Guild,       NSceneStage::SceneStage_Friend,
    NSceneStage::SceneStage_Achieve,     NSceneStage::SceneStage_Books,
    NSceneStage::SceneStage_Shop,        NSceneStage::SceneStage_SummonShop,
    NSceneStage::SceneStage_ShopPackage, NSceneStage::SceneStage_Aventure,
    NSceneStage::SceneStage_Story,       NSceneStage::SceneStage_Quest,
    NSceneStage::SceneStage_Daily,       NSceneStage::SceneStage_Survival,
    NSceneStage::SceneStage_Challenge,   NSceneStage::SceneStage_Raid,
    NSceneStage::SceneStage_Arena,       NSceneStage::SceneStage_Temple,
    NSceneStage::SceneStage_RoadTrial,   NSceneStage::SceneStage_InfiniteSelect,
    NSceneStage::SceneStage_Costume,     NSceneStage::SceneStage_CoinDozer,
    NSceneStage::SceneStage_Dual,
};

std::vector<std::string> Columns(std::string_view page) {
    std::vector<std::string> columns;
    while (true) {
        const std::size_t comma = page.find(',');
        // When no comma is left, substr takes the whole rest as the last column. Empty columns are
        // kept so that positions hold: "Shop,,3" gives "Shop", an empty text and "3".
        columns.emplace_back(page.substr(0, comma));
        if (comma == std::string_view::npos) {
            return columns;
        }
        page.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string NChatManager::NNoticeInfo::GetPageColumn(int index) const {
    // A negative index is turned away here, because the cast to size_t below would make it a huge
    // number.
    if (page.empty() || index < 0) {
        return {};
    }
    const std::vector<std::string> columns = Columns(page);
    return static_cast<std::size_t>(index) < columns.size() ? columns[static_cast<std::size_t>(index)]
                                                            : std::string();
}

NSceneStage NChatManager::NNoticeInfo::GetTargetScene() const {
    if (page.empty()) {
        return NSceneStage::SceneStage_None;
    }
    // Column 0 alone picks the stage: the page "Shop,2" gives the name "SceneStage_Shop".
    const std::string name = "SceneStage_" + GetPageColumn(0);
    const std::optional<std::int64_t> value = eng::EnumTableOf<NSceneStage>().ValueOf(name);
    const std::optional<NSceneStage> stage =
        value ? std::optional(static_cast<NSceneStage>(*value)) : std::nullopt;
    if (!stage) {
        eng::Log::Error(eng::TextFormat::Format("GetTargetScene scene state Error, Can not find {0}", name));
        return NSceneStage::SceneStage_None;
    }
    // A name can be a real stage and still not be a permitted target. That also ends as None, but
    // without the error logged for an unknown name.
    if (std::find(kNoticeTargets.begin(), kNoticeTargets.end(), *stage) == kNoticeTargets.end()) {
        return NSceneStage::SceneStage_None;
    }
    return *stage;
}

void NChatManager::Change_Channel(std::int64_t channel) {
    // The channel starts at 0, so entering channel 0 first counts as no change and adds no line.
    if (channel == m_Channel) {
        return;
    }
    // Set before the window is told, so anything that asks Channel() from there on gets the new
    // number.
    m_Channel = channel;
    auto line = std::make_shared<tsChatData>();
    line->chat_type = static_cast<std::uint8_t>(NChatType::Tip);
    line->chat = eng::TextFormat::Format(NUtil::Localize("Format_EnterChannel"), channel);
    if (NChatManager* store = sm_Instance.Get()) {
        store->Add(line);
    }
    if (NChatWindowGui* window = NChatWindowGui::sm_Instance.Get()) {
        window->Add_Chat(*line);
        window->ChangeChannel();
    }
}

void NChatManager::Add_Notice(const std::string& notice, std::int32_t interval, const std::string& popup,
                              const std::string& page) {
    if (NChatManager* store = sm_Instance.Get()) {
        store->AddNoticeInfo(notice, interval, popup, page);
    }
}

void NChatManager::AddNoticeInfo(const std::string& notice, std::int32_t interval, const std::string& popup,
                                 const std::string& page) {
    if (notice.empty()) {
        return;
    }
    // The pieces can be moved out because the temporary vector lives until the loop ends.
    // "Hello,,Bye" with an interval of 5 queues two notices of 5 seconds each, both with the same
    // popup and page.
    for (std::string& piece : Columns(notice)) {
        if (!piece.empty()) {
            m_NoticeInfos.push_back({std::move(piece), static_cast<float>(interval), popup, page});
        }
    }
    // A running NoticeOper picks up new entries by itself. A second one would show the same front
    // notice again and pop entries the first has yet to play.
    if (!m_NoticeOper.IsRunning() && !m_NoticeInfos.empty()) {
        m_NoticeOper = StartTask(NoticeOper(), "NoticeOper");
    }
}

eng::Task NChatManager::NoticeOper() {
    while (!m_NoticeInfos.empty()) {
        // Copied because the coroutine may suspend below while the queue changes. The entry itself
        // stays at the front until its time is up, so NoticeInfos() includes the notice now
        // showing.
        const NNoticeInfo head = m_NoticeInfos.front();
        auto line = std::make_shared<tsChatData>();
        line->chat_type = static_cast<std::uint8_t>(NChatType::Notice);
        line->chat = head.notice;
        // Filed straight through Add, not Add_Chat, so this path leaves out the short popup; the
        // notice has its own panel below.
        Add(line);
        if (NChatWindowGui* window = NChatWindowGui::sm_Instance.Get()) {
            window->Add_Chat(*line);
        }
        NPanelChatGMNoticeGui::Add_Notice(head);
        // Walks a copy of the table, so a listener may add or remove listeners, itself included,
        // while it is being called.
        const auto listeners = NoticeListeners();
        for (const auto& [id, listener] : listeners) {
            listener(head.notice);
        }
        if (head.interval > 0.0f) {
            co_await eng::Seconds(head.interval);
        }
        // Tested again because other code may have run during the wait, and pop_front on an empty
        // deque is undefined.
        if (!m_NoticeInfos.empty()) {
            m_NoticeInfos.pop_front();
        }
    }
    // Reached only once the queue has run dry, so the panel is not closed here between two queued
    // notices.
    if (NPanelChatGMNoticeGui* panel = NPanelChatGMNoticeGui::sm_Instance.Get()) {
        panel->OnClick_Close();
    }
}

bool NChatManager::IsMyChat(const tsChatData& data) {
    // The test for an empty sender keeps such a line from matching a saved key that is empty too.
    return !data.seq.empty() && data.seq == NConfigManager::LastSessionKey();
}

int NChatManager::AddNoticeListener(NoticeListener listener) {
    static int next = 0;
    NoticeListeners().emplace(++next, std::move(listener));
    return next;
}

void NChatManager::RemoveNoticeListener(int id) {
    NoticeListeners().erase(id);
}

void NChatManager::Add(std::shared_ptr<tsChatData> data) {
    if (!data) {
        return;
    }
    std::deque<std::shared_ptr<tsChatData>>* list = &m_ChatDatas;
    std::size_t capacity = MAX_CHAT_COUNT;
    // Kinds that share a list also share its limit: 12 tips and 9 notices make 21 lines, so the
    // oldest one goes. Guild chat keeps the default limit of 15.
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
    // The pointer is moved only now, after the switch has read the kind through it. The list runs
    // over its limit by one line until the loop below trims it from the front.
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
