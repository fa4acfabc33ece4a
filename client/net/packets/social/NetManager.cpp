#include "client/net/packets/social/NetManager.h"

#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/social/NChatHooks.h"
#include "client/data/AES256Cipher.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <algorithm>

#include <exception>
#include <map>

namespace {

std::map<int, NetManager::RoomListener>& RoomListeners() {
    static std::map<int, NetManager::RoomListener> listeners;
    return listeners;
}

void TellRoom(bool guild, const std::string& address, std::int64_t room) {
    // A copy: a listener may remove itself.
    const auto listeners = RoomListeners();
    for (const auto& [id, listener] : listeners) {
        listener(guild, address, room);
    }
}

// The guild's chat server: the guild number's low 32 bits as a signed number, modulo the list's length
// (remainder of signed division); nothing for an empty list or a negative remainder.
std::optional<std::size_t> GuildServerIndex(std::uint64_t guildSeq, std::size_t listSize) {
    if (listSize == 0) {
        return std::nullopt;
    }
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(guildSeq & 0xFFFFFFFFu));
    const std::int64_t index = static_cast<std::int64_t>(low) % static_cast<std::int64_t>(listSize);
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

std::int32_t LowChannel(std::int64_t roomId) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(roomId & 0xFFFFFFFF));
}

}  // namespace

NetManager::NetManager() {
    m_version = eng::RpcGuid::Parse(kVersionText).value_or(eng::RpcGuid{});
    PWD_ = eng::Settings::Protected().GetString(kPasswordSetting);
}

NetManager::~NetManager() = default;

void NetManager::Awake() {
    sm_Instance = eng::Ref<NetManager>(this);
}

void NetManager::Start() {
    SetUpClient(false);
    SetUpClient(true);
}

void NetManager::SetUpClient(bool guild) {
    auto client = std::make_unique<eng::RpcClient>();
    auto proxy = std::make_unique<ChatC2S::Proxy>();
    auto stub = std::make_unique<ChatS2C::Stub>();
    client->JoinServerCompleteHandler = [this, guild](const eng::RpcErrorInfo& info,
                                                      const std::vector<std::uint8_t>&) {
        OnJoinServerComplete(guild, info);
    };
    client->LeaveServerHandler = [this, guild](const eng::RpcErrorInfo& info) { OnLeaveServer(guild, info); };
    client->ErrorHandler = [guild](const eng::RpcErrorInfo& info) {
        eng::Log::Info("{}{}", guild ? "OnError_Guild : " : "Error : ", info.ToString());
    };
    client->WarningHandler = [guild](const eng::RpcErrorInfo& info) {
        eng::Log::Info("{}{}", guild ? "OnWarning_Guild : " : "OnWarning : ", info.ToString());
    };
    client->InformationHandler = [guild](const eng::RpcErrorInfo& info) {
        eng::Log::Info("{}{}", guild ? "OnInformation_Guild : " : "OnInformation : ", info.ToString());
    };
    client->ExceptionHandler = [guild](const std::string& what) {
        eng::Log::Info("{}{}", guild ? "OnException_Guild : " : "OnException : ", what);
    };
    if (guild) {
        stub->ResponseLogon = [](eng::HostID, const eng::RmiContext&, ChatResultCode, std::int64_t) {
            return true;
        };
        stub->ResponseChannelChange = [](eng::HostID, const eng::RmiContext&, ChatResultCode, std::int64_t) {
            return true;
        };
        stub->ResponseDeportation = [this](eng::HostID, const eng::RmiContext&, ChatResultCode result) {
            return ResponseDeportation_Guild(result);
        };
    } else {
        stub->ResponseLogon = [this](eng::HostID, const eng::RmiContext&, ChatResultCode result,
                                     std::int64_t roomId) { return ResponseLogon(result, roomId); };
        stub->ResponseChannelChange = [this](eng::HostID, const eng::RmiContext&, ChatResultCode result,
                                             std::int64_t roomId) {
            return ResponseChannelChange(result, roomId);
        };
        // ResponseDeportation keeps its default: the community server never expels.
    }
    stub->ResponseChat = [this](eng::HostID, const eng::RmiContext&, const std::string& nick_name,
                                std::uint8_t chat_type, std::uint8_t get_type, const std::string& chat,
                                std::int32_t index, const std::string& user_seq, std::int32_t card_index,
                                const std::string& chat_dt) {
        return ResponseChat(nick_name, chat_type, get_type, chat, index, user_seq, card_index, chat_dt);
    };
    stub->ResponseNotice = [this](eng::HostID, const eng::RmiContext&, const std::string& notice,
                                  std::int32_t interval, const std::string& popup, const std::string& page) {
        return ResponseNotice(notice, interval, popup, page);
    };
    client->AttachProxy(proxy.get());
    client->AttachStub(stub.get());
    auto param = std::make_unique<eng::RpcConnectionParam>();
    param->m_protocolVersion = m_version;
    param->m_limits = LimitsFromSettings();
    if (guild) {
        m_isConnect_Guild = m_isWait_Guild = false;
        m_netClient_Guild = std::move(client);
        m_c2sProxy_Guild = std::move(proxy);
        m_s2cStub_Guild = std::move(stub);
        m_param_Guild = std::move(param);
    } else {
        m_isConnect = m_isWait = false;
        m_netClient = std::move(client);
        m_c2sProxy = std::move(proxy);
        m_s2cStub = std::move(stub);
        m_param = std::move(param);
    }
}

eng::RpcLimits NetManager::LimitsFromSettings() {
    const eng::SettingsStore& settings = eng::Settings::Main();
    const eng::RpcLimits defaults;
    eng::RpcLimits limits;
    // A setting out of its sensible range falls back to the default rather than opening the door wide.
    auto bytes = [&](const char* key, std::uint32_t fallback, std::uint32_t most) {
        const int value = settings.GetInt(key, static_cast<int>(fallback));
        return value > 0 && static_cast<std::uint32_t>(value) <= most ? static_cast<std::uint32_t>(value) : fallback;
    };
    auto seconds = [&](const char* key, double fallback) {
        const float value = settings.GetFloat(key, static_cast<float>(fallback));
        return value > 0.0f && value <= 600.0f ? static_cast<double>(value) : fallback;
    };
    limits.maxFrameBytes = bytes(kMaxFrameSetting, defaults.maxFrameBytes, 16u << 20);
    limits.maxTextBytes = std::min(bytes(kMaxTextSetting, defaults.maxTextBytes, 1u << 20), limits.maxFrameBytes);
    limits.maxSendQueueBytes = bytes(kMaxSendQueueSetting, defaults.maxSendQueueBytes, 64u << 20);
    limits.maxInboxBytes = bytes(kMaxInboxSetting, defaults.maxInboxBytes, 64u << 20);
    limits.joinTimeoutSeconds = seconds(kJoinTimeoutSetting, defaults.joinTimeoutSeconds);
    limits.stallSeconds = seconds(kStallSetting, defaults.stallSeconds);
    return limits;
}

void NetManager::Update() {
    PumpSide(false);
    PumpSide(true);
}

void NetManager::PumpSide(bool guild) {
    if (!NSession::sm_Session()) {
        return;
    }
    eng::RpcClient* client = guild ? m_netClient_Guild.get() : m_netClient.get();
    const bool waiting = guild ? m_isWait_Guild : m_isWait;
    const bool connected = guild ? m_isConnect_Guild : m_isConnect;
    if (waiting || connected) {
        if (client) {
            client->FrameMove();
        }
        return;
    }
    if (!(guild ? try_connect_Guild : try_connect)) {
        return;
    }
    float& time = guild ? fTime_Guild : fTime;
    std::int32_t& count = guild ? tryConnectCount_Guild : tryConnectCount;
    time += eng::Time::DeltaTime();
    if (time < kTickSeconds) {
        return;
    }
    time = 0.0f;
    if (++count < kRetryTicks) {
        return;
    }
    if (guild) {
        // Without a guild the timer goes on counting and no retry is made.
        const NGuildInven* inven = NGuildInven::sm_Instance.Get();
        if (!inven || !inven->ExistGuild()) {
            return;
        }
        count = 0;
        RetryGuild();
        return;
    }
    count = 0;
    RetryCommunity();
}

void NetManager::RetryCommunity() {
    NSession* session = NSession::sm_Session();
    if (session->m_CommunityServerList.size() >= 2) {
        const auto size = static_cast<std::int32_t>(session->m_CommunityServerList.size());
        session->m_ConnectServerIndex =
            session->m_ConnectServerIndex < 0 ? 0 : (session->m_ConnectServerIndex + 1) % size;
        session->m_CommunityServerIP =
            session->m_CommunityServerList[static_cast<std::size_t>(session->m_ConnectServerIndex)];
    }
    Connect(session->m_CommunityServerIP, session->m_CommunityServerPort);
}

void NetManager::RetryGuild() {
    NSession* session = NSession::sm_Session();
    const NGuildInven* inven = NGuildInven::sm_Instance.Get();
    if (session->m_ChatGuildServerList.size() >= 2) {
        if (auto index = GuildServerIndex(inven->m_GuildSeq, session->m_ChatGuildServerList.size())) {
            session->m_ChatGuildServerIP = session->m_ChatGuildServerList[*index];
        }
    }
    Connect_Guild(session->m_ChatGuildServerIP, session->m_GuildServerPort);
}

namespace {

// One connection's connect: the address goes into its parameters, and a started attempt marks it waiting.
void ConnectOne(eng::RpcClient* client, eng::RpcConnectionParam* param, const std::string& address,
                std::uint16_t port, bool& waiting, bool& trying) {
    if (param) {
        param->m_serverIP = address;
        param->m_serverPort = port;
    }
    if (!client || !param || param->m_serverIP.empty()) {
        return;
    }
    try {
        client->Connect(*param);
        waiting = true;
        trying = true;
    } catch (const std::exception& e) {
        eng::Log::Error("NetManager: {}", e.what());
    }
}

}  // namespace

void NetManager::Connect(const std::string& address, std::uint16_t port) {
    ConnectOne(m_netClient.get(), m_param.get(), address, port, m_isWait, try_connect);
}

void NetManager::Connect_Guild(const std::string& address, std::uint16_t port) {
    ConnectOne(m_netClient_Guild.get(), m_param_Guild.get(), address, port, m_isWait_Guild, try_connect_Guild);
}

void NetManager::Disconnect() {
    if (m_netClient && (m_netClient->HasServerConnection() || m_netClient->IsJoining())) {
        m_netClient->Disconnect();
    }
    m_isConnect = false;
}

void NetManager::DisconnectGuild() {
    if (m_netClient_Guild && (m_netClient_Guild->HasServerConnection() || m_netClient_Guild->IsJoining())) {
        m_netClient_Guild->Disconnect();
    }
    m_isConnect_Guild = false;
}

void NetManager::Connect_ChatCommunity() {
    if (m_isConnect) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    if (session->SelectChannel != 0) {
        if (auto index =
                session->CommunityServerIndexOfChannel(static_cast<std::uint32_t>(session->SelectChannel))) {
            session->m_ConnectServerIndex = static_cast<std::int32_t>(*index);
            session->m_CommunityServerIP = session->m_CommunityServerList[*index];
        }
    }
    if (try_connect) {
        return;
    }
    Disconnect();
    Connect(session->m_CommunityServerIP, session->m_CommunityServerPort);
}

void NetManager::Connect_ChatGuild() {
    if (m_isConnect_Guild) {
        return;
    }
    NSession* session = NSession::sm_Session();
    const NGuildInven* inven = NGuildInven::sm_Instance.Get();
    // No guild, or no guild server to divide by: nothing to join.
    if (!session || !inven || !inven->ExistGuild()) {
        return;
    }
    const auto index = GuildServerIndex(inven->m_GuildSeq, session->m_ChatGuildServerList.size());
    if (!index) {
        eng::Log::Info("NetManager: no guild chat server listed; no connection attempt");
        return;
    }
    session->m_ChatGuildServerIP = session->m_ChatGuildServerList[*index];
    if (try_connect_Guild) {
        return;
    }
    DisconnectGuild();
    Connect_Guild(session->m_ChatGuildServerIP, session->m_GuildServerPort);
}

void NetManager::ChannelChange(std::uint32_t channel) {
    if (m_isConnect && m_c2sProxy) {
        m_c2sProxy->RequestChannelChange(eng::HostID_Server, eng::RmiContext::ReliableSend(), channel);
    }
}

std::string NetManager::UserSeqOf(std::string_view sessionKeyOrSeq) {
    const std::size_t colon = sessionKeyOrSeq.find(':');
    if (colon == std::string_view::npos) {
        // Digits alone are already a user number; anything else may be a key and goes nowhere.
        const bool digits = !sessionKeyOrSeq.empty() &&
                            sessionKeyOrSeq.find_first_not_of("0123456789") == std::string_view::npos;
        return digits ? std::string(sessionKeyOrSeq) : std::string();
    }
    return std::string(sessionKeyOrSeq.substr(0, colon));
}

bool NetManager::Chat(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                      const std::string& chat, std::int32_t index, const std::string& user_seq,
                      std::int32_t master_card, const std::string& time) {
    if (!m_isConnect || !m_c2sProxy) {
        return false;
    }
    m_c2sProxy->RequestChat(eng::HostID_Server, eng::RmiContext::ReliableSend(), nick_name, chat_type,
                            get_type, chat, index, UserSeqOf(user_seq), master_card, time);
    return true;
}

bool NetManager::Chat_Guild(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                            const std::string& chat, std::int32_t index, const std::string& user_seq,
                            std::int32_t master_card, const std::string& time) {
    if (!m_isConnect_Guild || !m_c2sProxy_Guild) {
        return false;
    }
    m_c2sProxy_Guild->RequestChat(eng::HostID_Server, eng::RmiContext::ReliableSend(), nick_name, chat_type,
                                  get_type, chat, index, UserSeqOf(user_seq), master_card, time);
    return true;
}

void NetManager::RequestUserDeportation(std::uint64_t userNo) {
    if (m_isConnect_Guild && m_c2sProxy_Guild) {
        m_c2sProxy_Guild->RequestUserDeportation(eng::HostID_Server, eng::RmiContext::ReliableSend(),
                                                 std::to_string(userNo));
    }
}

std::optional<std::string> NetManager::LogonKey() const {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return std::nullopt;
    }
    eng::ProtectedSettingsStore& secure = eng::Settings::Protected();
    const std::string key = secure.GetString(kKeySetting);
    const std::string iv = secure.GetString(kIvSetting);
    if (PWD_.size() != kPasswordLength || key.size() != kKeyLength || iv.size() != kIvLength) {
        eng::Log::Warning(
            "NetManager: the chat logon settings are missing or of the wrong length; no logon sent");
        return std::nullopt;
    }
    // The vector is a setting, the same for every logon: the same session key always gives the same text.
    std::optional<std::string> sealed = AES256Cipher::AES_encrypt(session->SessoinKey(), key, iv);
    if (!sealed) {
        eng::Log::Warning("NetManager: the session key could not be enciphered; no logon sent");
    }
    return sealed;
}

void NetManager::OnJoinServerComplete(bool guild, const eng::RpcErrorInfo& info) {
    if (info.IsError()) {
        eng::Log::Info("Server connection failed.");
        eng::Log::Info(info.ToString());
        (guild ? m_isWait_Guild : m_isWait) = false;
        return;
    }
    eng::Log::Info("Server connection Complete.");
    if (!guild) {
        if (std::optional<std::string> sealed = LogonKey()) {
            m_c2sProxy->RequestLogon(eng::HostID_Server, eng::RmiContext::ReliableSend(), PWD_, 1, *sealed);
        }
        m_isConnect = true;
        try_connect = false;
        tryConnectCount = 0;
        m_isWait = false;
        return;
    }
    const NGuildInven* inven = NGuildInven::sm_Instance.Get();
    if (NSession::sm_Session() && inven && inven->ExistGuild()) {
        if (std::optional<std::string> sealed = LogonKey()) {
            const auto room = static_cast<std::int64_t>(inven->m_GuildSeq);
            m_c2sProxy_Guild->RequestLogon(eng::HostID_Server, eng::RmiContext::ReliableSend(), PWD_, room,
                                           *sealed);
            TellRoom(true, m_param_Guild ? m_param_Guild->m_serverIP : std::string(), room);
        }
    }
    m_isConnect_Guild = true;
    try_connect_Guild = false;
    tryConnectCount_Guild = 0;
    m_isWait_Guild = false;
}

void NetManager::OnLeaveServer(bool guild, const eng::RpcErrorInfo& info) {
    if (info.IsError()) {
        eng::Log::Info("OnLeaveServer. {}", info.ToString());
    }
    (guild ? m_isConnect_Guild : m_isConnect) = false;
    NSession* session = NSession::sm_Session();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Lobby) {
        if (guild) {
            session->StartTask(session->Process_ChatGuildServerList(), "Process_ChatGuildServerList");
        } else {
            session->StartTask(session->Process_ChatServerList(), "Process_ChatServerList");
        }
    }
}

bool NetManager::ResponseLogon(ChatResultCode result, std::int64_t roomId) {
    if (result != ChatResultCode::OK) {
        return true;
    }
    if (roomId == -1) {
        StartTask(CoNextServer(), "CoNextServer");
        return true;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SelectChannel = LowChannel(roomId);
    }
    NChatHooks::OnChangeChannel.Run(roomId);
    TellRoom(false, m_param ? m_param->m_serverIP : std::string(), roomId);
    return true;
}

bool NetManager::ResponseChannelChange(ChatResultCode result, std::int64_t roomId) {
    if (result != ChatResultCode::OK) {
        return true;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SelectChannel = LowChannel(roomId);
    }
    NChatHooks::OnChangeChannel.Run(roomId);
    TellRoom(false, m_param ? m_param->m_serverIP : std::string(), roomId);
    return true;
}

eng::Task NetManager::CoNextServer() {
    co_await eng::Seconds(kNextServerSeconds);
    NSession* session = NSession::sm_Session();
    NetManager* manager = sm_Instance.Get();
    if (!session || !manager) {
        co_return;
    }
    if (session->m_CommunityServerList.empty()) {
        eng::Log::Info("NetManager: the community server list is empty; no next server to try");
        co_return;
    }
    const auto size = static_cast<std::int32_t>(session->m_CommunityServerList.size());
    session->m_ConnectServerIndex =
        session->m_ConnectServerIndex < 0 ? 0 : (session->m_ConnectServerIndex + 1) % size;
    session->m_CommunityServerIP =
        session->m_CommunityServerList[static_cast<std::size_t>(session->m_ConnectServerIndex)];
    manager->Disconnect();
    manager->Connect(session->m_CommunityServerIP, session->m_CommunityServerPort);
}

bool NetManager::ResponseChat(const std::string& nick_name, std::uint8_t chat_type, std::uint8_t get_type,
                              const std::string& chat, std::int32_t index, const std::string& user_seq,
                              std::int32_t card_index, const std::string& chat_dt) {
    tsChatData data;
    data.nick_name = nick_name;
    data.seq = user_seq;
    // A relayed line is a player's, whatever type it claims: a tip or a notice is made here or pushed as a
    // notice, never relayed, so such a line is taken as an ordinary one and its text shown as written.
    const auto type = static_cast<NChatType>(chat_type);
    data.chat_type = type == NChatType::Tip || type == NChatType::Notice
                         ? static_cast<std::uint8_t>(NChatType::Normal)
                         : chat_type;
    data.get_type = get_type;
    data.chat = chat;
    data.index = index;
    data.master_card_index = card_index;
    data.chat_dt = chat_dt;
    NChatHooks::OnChat.Run(data, true);
    return true;
}

bool NetManager::ResponseNotice(const std::string& notice, std::int32_t interval, const std::string& popup,
                                const std::string& page) {
    NChatHooks::OnNotice.Run(notice, interval, popup, page);
    return true;
}

bool NetManager::ResponseDeportation_Guild(ChatResultCode result) {
    if (result == ChatResultCode::OK) {
        NChatHooks::OnDeportation.Run();
    }
    return true;
}

int NetManager::AddRoomListener(RoomListener listener) {
    static int next = 0;
    RoomListeners().emplace(++next, std::move(listener));
    return next;
}

void NetManager::RemoveRoomListener(int id) {
    RoomListeners().erase(id);
}

void NetManager::OnDestroy() {
    eng::Log::Info("Net Manager Destory");
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    try {
        Disconnect();
        DisconnectGuild();
    } catch (const std::exception& e) {
        eng::Log::Error("NetManager: {}", e.what());
    }
}
