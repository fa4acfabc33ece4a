#pragma once

#include "client/base/NSceneStage.h"
#include "client/model/social/tsChatData.h"
#include "client/social/NBroadcastChatWay.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NetRewardData;

// The chat store: the latest lines in four bounded lists by kind, shared with the screens that show them.
class NChatManager : public eng::Component {
    ENG_CLASS(NChatManager, eng::Component)
public:
    static constexpr std::size_t MAX_TIP_COUNT = 20;
    static constexpr std::size_t MAX_TAKES_COUNT = 20;
    static constexpr std::size_t MAX_CHAT_COUNT = 15;

    static inline eng::Ref<NChatManager> sm_Instance;

    // One queued server notice.
    struct NNoticeInfo {
        std::string notice;
        float interval = 0.0f;
        std::string popup;
        // A link as comma-separated columns: a scene stage's name without "SceneStage_", then a tab or page.
        std::string page;

        // Column `index` of the page, or the empty text.
        std::string GetPageColumn(int index) const;
        // The stage the notice links to; only the screens a player may open from the lobby's menus are
        // reachable, whatever the server names (no loading, battle, developer or start-up stage).
        NSceneStage GetTargetScene() const;
    };

    void Awake() override;
    void OnDestroy() override;

    // Takes a new line: the store files it when it exists, the open chat window shows it, and where the
    // scene allows chat notices a copy goes to the short notice popup, its text cut to 30 characters when
    // `simpleChatLimit` asks (the stored line keeps its whole text).
    static void Add_Chat(std::shared_ptr<tsChatData> data, bool simpleChatLimit);
    // The short popup's text: up to 30 characters whole, else the first 27 and "...".
    static constexpr std::size_t kSimpleChatMax = 30;
    static std::string SimpleChatText(const std::string& chat);
    // Announces the valuable gains among rewards: each item of grade 5 or more and each hero of initial
    // grade 5 or more, one line each; nothing for the way None, no rewards or no tables.
    static void Broadcast_Chat(NBroadcastChatWay way, const std::vector<NetRewardData>* reward_array);
    // Announces one gained hero (GainCard) or item (GainItem) by its table id; other kinds announce nothing.
    static void Broadcast_Chat(NBroadcastChatWay way, NChatType chat_type, std::uint32_t get_id);
    // The gain line the chat servers relay: the player's nickname, the kind, the way's name and the id.
    static std::optional<tsChatData> MakeGainChat(NBroadcastChatWay way, NChatType chat_type,
                                                  std::uint32_t get_id);
    // The current community channel; 0 until the first is entered.
    static std::int64_t Channel() { return m_Channel; }
    // Enters a channel: a tip line "Format_EnterChannel" unless it is the current one.
    static void Change_Channel(std::int64_t channel);
    // Queues a server notice: each non-empty piece between commas plays in turn for `interval` seconds.
    static void Add_Notice(const std::string& notice, std::int32_t interval, const std::string& popup,
                           const std::string& page);
    void AddNoticeInfo(const std::string& notice, std::int32_t interval, const std::string& popup,
                       const std::string& page);
    // The line is the player's own: its sender is the user number saved at the last login.
    static bool IsMyChat(const tsChatData& data);
    // Who hears each notice as it shows (the run's transcript).
    using NoticeListener = std::function<void(const std::string& notice)>;
    static int AddNoticeListener(NoticeListener listener);
    // Who hears each gain as it goes to the channel (tests; the connection sends it whatever they do).
    using GainListener = std::function<void(const tsChatData& gain)>;
    static int AddGainListener(GainListener listener);
    static void RemoveGainListener(int id);
    static void RemoveNoticeListener(int id);
    const std::deque<NNoticeInfo>& NoticeInfos() const { return m_NoticeInfos; }
    bool NoticeRunning() const { return m_NoticeOper.IsRunning(); }

    // Files the line in its kind's list, dropping the oldest when the list is full.
    void Add(std::shared_ptr<tsChatData> data);
    // Empties the channel chat and the guild chat, for the next account.
    void Clear();

    // Copies of the lists, oldest first.
    std::vector<std::shared_ptr<tsChatData>> ChatDatas() const {
        return {m_ChatDatas.begin(), m_ChatDatas.end()};
    }
    std::vector<std::shared_ptr<tsChatData>> GuildChatDatas() const {
        return {m_GuildChatDatas.begin(), m_GuildChatDatas.end()};
    }
    std::vector<std::shared_ptr<tsChatData>> Takes() const { return {m_Takes.begin(), m_Takes.end()}; }
    std::vector<std::shared_ptr<tsChatData>> Tips() const { return {m_Tips.begin(), m_Tips.end()}; }

private:
    eng::Task NoticeOper();

    static inline std::int64_t m_Channel = 0;
    std::deque<NNoticeInfo> m_NoticeInfos;
    eng::TaskHandle m_NoticeOper;
    std::deque<std::shared_ptr<tsChatData>> m_Tips;
    std::deque<std::shared_ptr<tsChatData>> m_Takes;
    std::deque<std::shared_ptr<tsChatData>> m_ChatDatas;
    std::deque<std::shared_ptr<tsChatData>> m_GuildChatDatas;
};

ENG_OPERATIONS(NChatManager)
