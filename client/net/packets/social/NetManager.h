#pragma once

#include "client/net/packets/social/ChatC2S.h"
#include "client/net/packets/social/ChatS2C.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/rpc/RpcClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The two chat-server connections: the community channel and the player's guild. Each logs on with the
// game-server session key, sends lines, channel changes and expulsions, and hands what arrives to the chat
// store. A failed join is retried every 15 seconds; a full community server sends it to the next one after
// 5 seconds. The player never sees a connection error: they are logged.
class NetManager : public eng::Component {
    ENG_CLASS(NetManager, eng::Component)
public:
    // The protocol version both ends announce.
    static constexpr const char* kVersionText =
        "{0x3ae33249,0xecc6,0x4980,{0xbc,0x5d,0x7b,0xa,0x99,0x9c,0x7,0x39}}";
    // Protected settings of the logon: the password sent as authkey and the cipher key and vector of the
    // session key. They come with the installed client and never reach a log.
    static constexpr const char* kPasswordSetting = "N_CHAT_LOGON_PASSWORD";
    static constexpr const char* kKeySetting = "N_CHAT_LOGON_KEY";
    static constexpr const char* kIvSetting = "N_CHAT_LOGON_IV";
    static constexpr std::size_t kPasswordLength = 37;
    static constexpr std::size_t kKeyLength = 32;
    static constexpr std::size_t kIvLength = 16;
    // The connections' bounds (engine/rpc's RpcLimits), as settings of the main store, read when the
    // manager starts: a server that breaches one is dropped with the reason.
    static constexpr const char* kMaxFrameSetting = "N_CHAT_MAX_FRAME_BYTES";
    static constexpr const char* kMaxTextSetting = "N_CHAT_MAX_TEXT_BYTES";
    static constexpr const char* kMaxSendQueueSetting = "N_CHAT_MAX_SEND_QUEUE_BYTES";
    static constexpr const char* kMaxInboxSetting = "N_CHAT_MAX_INBOX_BYTES";
    static constexpr const char* kJoinTimeoutSetting = "N_CHAT_JOIN_TIMEOUT_SECONDS";
    static constexpr const char* kStallSetting = "N_CHAT_STALL_SECONDS";
    static eng::RpcLimits LimitsFromSettings();
    static constexpr float kTickSeconds = 5.0f;
    static constexpr int kRetryTicks = 3;
    static constexpr float kNextServerSeconds = 5.0f;

    static inline eng::Ref<NetManager> sm_Instance;

    NetManager();
    ~NetManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Connect_ChatCommunity();
    void Connect_ChatGuild();
    void Connect(const std::string& address, std::uint16_t port);
    void Connect_Guild(const std::string& address, std::uint16_t port);
    void Disconnect();
    void DisconnectGuild();
    void ChannelChange(std::uint32_t channel);
    // A line typed while the connection is down is not sent: false tells the caller to keep it.
    bool Chat(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
              const std::string& chat, std::int32_t index, const std::string& user_seq,
              std::int32_t master_card, const std::string& time);
    bool Chat_Guild(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                    const std::string& chat, std::int32_t index, const std::string& user_seq,
                    std::int32_t master_card, const std::string& time);
    void RequestUserDeportation(std::uint64_t userNo);

    bool IsConnect() const { return m_isConnect; }
    bool IsConnect_Guild() const { return m_isConnect_Guild; }
    bool IsWait() const { return m_isWait; }
    bool IsTryConnect() const { return try_connect; }
    bool IsTryConnect_Guild() const { return try_connect_Guild; }

    // The sender identity a chat line carries: the user number before the session key's ":". A key without
    // one gives the empty text, so no part of a key ever leaves in a line.
    static std::string UserSeqOf(std::string_view sessionKeyOrSeq);

    // Who listens to the logons and channel changes (the run's transcript): the connection, its server
    // address and the room.
    using RoomListener = std::function<void(bool guild, const std::string& address, std::int64_t room)>;
    static int AddRoomListener(RoomListener listener);
    static void RemoveRoomListener(int id);

    // The kit clients, for tests that look at the wire.
    eng::RpcClient* CommunityClient() { return m_netClient.get(); }
    eng::RpcClient* GuildClient() { return m_netClient_Guild.get(); }

    // Scaled seconds and 5-second ticks toward the next retry.
    float fTime = 0.0f;
    float fTime_Guild = 0.0f;
    std::int32_t tryConnectCount = 0;
    std::int32_t tryConnectCount_Guild = 0;

private:
    struct Side;
    void PumpSide(bool guild);
    void SetUpClient(bool guild);
    void OnJoinServerComplete(bool guild, const eng::RpcErrorInfo& info);
    void OnLeaveServer(bool guild, const eng::RpcErrorInfo& info);
    bool ResponseLogon(ChatResultCode result, std::int64_t roomId);
    bool ResponseChannelChange(ChatResultCode result, std::int64_t roomId);
    bool ResponseChat(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                      const std::string& chat, std::int32_t index, const std::string& user_seq,
                      std::int32_t card_index, const std::string& chat_dt);
    bool ResponseNotice(const std::string& notice, std::int32_t interval, const std::string& popup,
                        const std::string& page);
    bool ResponseDeportation_Guild(ChatResultCode result);
    eng::Task CoNextServer();
    void RetryCommunity();
    void RetryGuild();
    // The enciphered session key, or nothing (and a log line without any secret) when the settings are not
    // usable.
    std::optional<std::string> LogonKey() const;

    eng::RpcGuid m_version;
    std::string PWD_;

    std::unique_ptr<eng::RpcClient> m_netClient;
    std::unique_ptr<eng::RpcClient> m_netClient_Guild;
    std::unique_ptr<ChatC2S::Proxy> m_c2sProxy;
    std::unique_ptr<ChatC2S::Proxy> m_c2sProxy_Guild;
    std::unique_ptr<ChatS2C::Stub> m_s2cStub;
    std::unique_ptr<ChatS2C::Stub> m_s2cStub_Guild;
    std::unique_ptr<eng::RpcConnectionParam> m_param;
    std::unique_ptr<eng::RpcConnectionParam> m_param_Guild;
    bool m_isConnect = false;
    bool m_isConnect_Guild = false;
    bool m_isWait = false;
    bool m_isWait_Guild = false;
    bool try_connect = false;
    bool try_connect_Guild = false;
};

ENG_OPERATIONS(NetManager)
