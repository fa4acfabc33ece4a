/*
 * Runs a game server on loopback for tests, with one listener for game requests and a second for
 * the trade market. Both feed the same handler, which deciphers the body, records it, picks a
 * canned reply, an echo or the answer of a packet family, applies any fault set for that packet
 * and sends the result enciphered. Each request that reaches the families is one transaction over
 * the account store. A single mutex guards the accounts and the settings, so the public methods
 * can be called while requests arrive, but code that already holds it must not call a public
 * method that locks it. Stopping releases held requests, joins the listeners and then saves the
 * accounts.
 */
#include "testing/gameserver/GameServer.h"

#include "client/data/NDataManager.h"
#include "client/net/login/WebPacketServerInfo.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "client/net/session/NetProxyBase.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Aes256.h"
#include "testing/gameserver/AccountBudget.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/AttendanceHandlers.h"
#include "testing/gameserver/CheatHandlers.h"
#include "testing/gameserver/FriendHandlers.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/LobbyHandlers.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/PostHandlers.h"
#include "testing/gameserver/SessionHandlers.h"
#include "testing/gameserver/ShopHandlers.h"
#include "testing/gameserver/StoreReceipts.h"
#include "testing/gameserver/TradeMarket.h"
#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace testing_gameserver {

namespace {

// Serves as both the key and the text of the warning, and RefusedPastAccountBudget counts by it,
// so both places must use this constant.
constexpr const char* kBudgetSpent =
    "a request that made accounts past its peer's budget of new accounts answered busy (503) and undone";

}  // namespace

// Everything the two listeners' threads and the public methods share. The routes reach it through
// the owning GameServer, so it must outlive both threads.
struct GameServer::Impl {
    // A look at the accounts between requests (the chat servers' checks, the runs' summaries), under the
    // lock: what it reads is copied out, then the accounts it decoded past the store's bound go again.
    template <class Read>
    auto Look(Read read) {
        // The callback has to return values, not pointers or references into an account, because
        // the accounts it points at may be released before the caller sees the answer.
        std::lock_guard lock(mutex);
        auto answer = read(accounts);
        accounts.ReleaseDecoded();
        return answer;
    }

    // Set in the constructor before either listener runs, and read without the lock when bodies
    // are enciphered and deciphered.
    NSecurityData security;
    GuardedHttpServer server{"game stand-in"};
    std::thread thread;
    // Filled in by Start before its listening thread begins; until then the base address has no
    // usable port.
    int port = 0;
    // Mutable so that the const look-ups can lock it. It is not recursive.
    mutable std::mutex mutex;
    // Wakes requests held by the NoAnswer fault; the flag below is what they wait for.
    std::condition_variable stopped;
    bool stopping = false;
    // Plain JSON by packet name. A canned reply wins over an echo, and an echo over the packet
    // families.
    std::map<std::string, std::string> replies;
    std::set<std::string> echoes;
    // The number beside the fault is a delay in milliseconds, which only the Delay fault uses.
    std::map<std::string, std::pair<Fault, int>> faults;
    // Names the packets whose entry in the faults goes away once one request has met it.
    std::set<std::string> onceFaults;
    RequestRing received;
    ServiceInfo serviceInfo;
    // A start account's word on the server's state, over whatever service info is set.
    std::optional<StartAccount::ServiceState> serviceState;
    // Whether a player has asked to log in yet: a start account's state may hold only from then on.
    bool loginAsked = false;
    AccountStore accounts;
    // The new accounts each peer may make (under the lock).
    AccountBudget budget;
    // The trade market listens on a second loopback address; the login answer names it.
    TradeMarket market;
    GuardedHttpServer tradeServer{"trade stand-in"};
    std::thread tradeThread;
    // Stays empty when the trade listener could not be bound, and the login answer then names no
    // trade address.
    std::string tradeBase;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/"; }

    // Builds the answer in two layers: the service info that was set, then the start account's
    // state over it. The layers stay apart so that the state can begin to hold later without
    // losing the base.
    std::string ServiceInfoAnswer() const {
        WebPacket::ServerInfoRecords::Response answer;
        answer.Code = serviceInfo.code;
        // Without an address of its own the service info sends clients back to this server.
        answer.Url = serviceInfo.url.value_or(BaseUrl());
        answer.Msg = serviceInfo.msg;
        answer.ext = serviceInfo.ext;
        answer.is_pre_download = serviceInfo.is_pre_download;
        answer.serverType = serviceInfo.serverType;
        answer.versionServer = serviceInfo.versionServer;
        answer.versionState = serviceInfo.versionState;
        // A state marked for after the login stays hidden until a login request has reached the
        // families, so the client's first query still sees the base answer.
        if (serviceState && (!serviceState->afterLogin || loginAsked)) {
            answer.Code = serviceState->code;
            answer.Msg = serviceState->msg;
            answer.is_pre_download = serviceState->preDownload ? 1 : 0;
            // Zero means the state gives no version, and the one from the service info stays.
            if (serviceState->versionServer != 0) {
                answer.versionServer = serviceState->versionServer;
            }
            for (const StartAccount::ServicePage& page : serviceState->pages) {
                answer.noticeUrlList.push_back({static_cast<std::uint8_t>(page.notice ? 1 : 0), page.url, page.link});
            }
        }
        return eng::JsonCodec::Encode(answer);
    }

    std::string Envelope(const std::string& json, bool wrongKey) const {
        std::string key = security.key;
        if (wrongKey) {
            // Reversing alone would leave a key that reads the same both ways unchanged. Flipping
            // a bit of the first character as well makes the key differ, while its length stays
            // valid for the cipher.
            std::reverse(key.begin(), key.end());
            key[0] = static_cast<char>(key[0] ^ 1);
        }
        // If the encryption fails the envelope is still sent, with empty data.
        std::string data = eng::Aes256::EncryptText(json, key, security.iv).value_or("");
        return "{\"Data\":\"" + data + "\"}";
    }

    // A game server always says how a request went: an answer written from a record whose code is OK (the
    // record's default, left out) gets "ret_code":0; the fault takes the member away instead.
    static std::string WithResultCode(const std::string& json, bool wanted) {
        // Only a JSON object can carry the member; an empty reply or any other text passes through
        // as it is.
        if (json.empty() || json.front() != '{') {
            return json;
        }
        const bool has = NetProxyBase::HasTopLevelMember(json, "ret_code");
        if (wanted && !has) {
            // An empty object must not get a comma: {} becomes {"ret_code":0}, while {"a":1}
            // becomes {"ret_code":0,"a":1}.
            const bool emptyObject = json.size() > 1 && json[1] == '}';
            return emptyObject ? "{\"ret_code\":0}" : "{\"ret_code\":0," + json.substr(1);
        }
        if (!wanted && has) {
            const std::size_t at = json.find("\"ret_code\"");
            // The value is taken to run up to the next comma or closing brace, which suits the
            // plain number a result code is.
            std::size_t end = json.find_first_of(",}", at);
            if (at == std::string::npos || end == std::string::npos) {
                return json;
            }
            // One comma has to go with the member. {"ret_code":0,"a":1} loses the comma after it
            // and {"a":1,"ret_code":0} the one before it, both giving {"a":1}; alone in its object
            // it leaves {}.
            if (json[end] == ',') {
                ++end;
            } else if (at > 0 && json[at - 1] == ',') {
                return json.substr(0, at - 1) + json.substr(end);
            }
            return json.substr(0, at) + json.substr(end);
        }
        return json;
    }

    // The login answer names the trade server (the account store knows nothing of it).
    std::string WithTradeUrl(const std::string& reply) const {
        WebPacket::UserLoginRecords::Response login;
        // A reply without a session key is no successful login, so it goes back untouched, as it
        // does when there is no trade address to name.
        if (tradeBase.empty() || !eng::JsonCodec::Decode(reply, login) || login.session_key.empty()) {
            return reply;
        }
        login.tradeUrl = tradeBase;
        return eng::JsonCodec::Encode(login);
    }

    // The families' plain answer to a deciphered game request (trade: one posted to the trade server's
    // address); the caller holds the lock.
    // `peer`: the source address of a request that came over the transport (empty for the families' own
    // calls), whose new accounts are counted against its budget; `busy` says the request was refused for it.
    std::string Dispatch(const std::string& packet, const std::string& json, bool trade,
                         const std::string& peer = {}, bool* busy = nullptr) {
        // One request is one transaction over the store: what it changed is saved before the answer leaves,
        // or undone and answered with the storage's failure code when the save fails.
        accounts.BeginRequest();
        // The flag outlives a request, so it is cleared before any family reads a body. Left set,
        // it would get the next request refused as well.
        handler::UnreadBody() = false;
        std::string reply;
        // Comes before every family, so that no handler can act for a session that has been logged
        // out.
        if (accounts.Run().Ended(AccountStore::SessionKeyOf(json))) {
            // A logout ended that session: whoever still holds its key signs in again.
            reply = handler::Code(WebResultCode::ERROR_SESSION_KEY_EXPIRE);
        } else if (trade) {
            // The trade server answers its own families only.
            reply = market.Answer(accounts, packet, json, accounts.ServerNow())
                        .value_or(handler::Code(WebResultCode::ERROR_WRONG_COMMAND));
        } else if (auto growthAnswer = GrowthHandlers::Answer(accounts, packet, json)) {
            // Checked first so that a growth table may take over a family the account store answers.
            reply = *growthAnswer;
        } else if (auto answer = accounts.Answer(packet, json, "127.0.0.1")) {
            // Only the login answer is rewritten; the store's other answers pass as they are.
            reply = packet == "UserLogin" ? WithTradeUrl(*answer) : *answer;
        } else if (auto modeAnswer = ModeHandlers::Answer(accounts, packet, json)) {
            // The first family to return a reply ends the chain, so the order decides who answers
            // a name that two families know. A family must return nothing for packets that are not
            // its own, or those after it are never asked.
            reply = *modeAnswer;
        } else if (auto attendance = AttendanceHandlers::Answer(accounts, packet, json)) {
            reply = *attendance;
        } else if (auto cheat = CheatHandlers::Answer(accounts, packet, json)) {
            reply = *cheat;
        } else if (auto post = PostHandlers::Answer(accounts, packet, json)) {
            reply = *post;
        } else if (auto claim = AchievementHandlers::Answer(accounts, packet, json)) {
            reply = *claim;
        } else if (auto friends = FriendHandlers::Answer(accounts, packet, json)) {
            reply = *friends;
        } else if (auto shop = ShopHandlers::Answer(accounts, packet, json)) {
            reply = *shop;
        } else if (auto check = StoreReceipts::Answer(accounts, packet, json)) {
            reply = *check;
        } else if (auto guild = GuildHandlers::Answer(accounts, packet, json)) {
            reply = *guild;
        } else if (auto lobbyAnswer = LobbyHandlers::Answer(accounts, packet, json)) {
            reply = *lobbyAnswer;
        } else if (auto session = SessionHandlers::Answer(accounts, packet, json)) {
            reply = *session;
        } else if (TradeMarket::IsTradePacket(packet)) {
            // A trade request sent here changes nothing: the market is on the trade server.
            reply = handler::Code(WebResultCode::ERROR_DB_RS_NULL);
        } else {
            // A command no family takes changes nothing; the client shows the code's own message.
            reply = handler::Code(WebResultCode::ERROR_WRONG_COMMAND);
        }
        // This can be known only after the family has run, because its own read of the body sets
        // the flag. Leaving here also skips the library, the budget and the guild tax.
        if (handler::UnreadBody()) {
            // A body that does not read as its packet's record is refused whole, whatever the family did
            // with its defaults.
            accounts.RefuseRequest();
            return handler::Code(WebResultCode::ERROR_WRONG_COMMAND);
        }
        // Heroes gained by any family join the hero library, which keeps them after they are gone.
        if (AccountStore::Account* account = accounts.FindByRequest(json)) {
            // The account is looked up after the family has answered, so the heroes this request
            // added are included. A request that leads to no account skips the step.
            CollectRules::NoteLibrary(account->heroes, account->modes.cardLibrary);
        }
        // The order of the tests matters. Calls without a transport pass no busy flag and are
        // never charged, and a request that made no account does not draw on the budget.
        if (const std::size_t made = accounts.MadeInRequest();
            busy && made > 0 && !budget.Take(peer, made, eng::CountedWarnings::WallSeconds())) {
            accounts.RefuseRequest();
            *busy = true;
            server.Warn(kBudgetSpent, kBudgetSpent);
            // The empty reply is not sent; the caller sees the busy flag and answers with the
            // status alone.
            return std::string();
        }
        // Runs before the request is ended, so what it changes is saved or undone together with
        // the rest.
        GuildHandlers::LevyTax(accounts, packet);
        return accounts.EndRequest(std::move(reply), packet);
    }

    void Handle(const httplib::Request& request, httplib::Response& response, bool trade = false) {
        // The packet name is the part of the path that the route's pattern captured.
        std::string packet = request.matches[1];
        // The service-info query is plain JSON; every game request is enciphered.
        const bool serviceInfoQuery = packet == "ServerInfo";
        // Deciphering happens before the lock is taken, so it does not hold up other requests. A
        // body that cannot be deciphered is recorded with empty JSON beside its raw form and still
        // goes on.
        Received entry{packet,
                       request.body,
                       serviceInfoQuery
                           ? request.body
                           : eng::Aes256::DecryptText(request.body, security.key, security.iv).value_or(""),
                       request.get_header_value("Content-Type"),
                       request.get_header_value("Content-Length"),
                       trade};
        std::pair<Fault, int> fault{Fault::None, 0};
        std::string reply;
        bool busy = false;
        {
            std::lock_guard lock(mutex);
            // Recorded before faults and replies are looked at, so a request that gets a fault or
            // a busy answer counts as received too.
            received.Add(entry);
            if (auto f = faults.find(packet); f != faults.end()) {
                // The fault is copied out because its entry may be erased just below. Finding and
                // erasing happen under one lock, so of two requests arriving together only one
                // meets a fault set for a single use.
                fault = f->second;
                if (onceFaults.erase(packet) > 0) {
                    faults.erase(f);
                }
            }
            // A canned reply or an echo never reaches the families, so it changes no account.
            if (auto r = replies.find(packet); r != replies.end()) {
                reply = r->second;
            } else if (echoes.contains(packet)) {
                // Empty JSON, as left by a failed deciphering, is echoed as {} so that the reply
                // remains valid.
                reply =
                    "{\"ret_code\":0,\"echo\":" + (entry.json.empty() ? std::string("{}") : entry.json) + "}";
            } else if (!serviceInfoQuery) {
                // Set before the login is handled, so it notes that a login was asked for, not
                // that it succeeded. A login met by a canned reply or an echo does not set it.
                loginAsked = loginAsked || packet == "UserLogin";
                reply = Dispatch(packet, entry.json, trade, request.remote_addr, &busy);
            } else {
                reply = ServiceInfoAnswer();
            }
        }
        // Comes before the faults, so a busy answer goes out as it is, whatever fault was set for
        // the packet.
        if (busy) {
            // Past the peer's budget of new accounts: nothing was kept, and the peer may ask again later.
            response.status = 503;
            response.set_header("Retry-After", "1");
            return;
        }
        // The service-info answer has its own Code member and gets no ret_code. Canned replies for
        // other packets are completed here too, so a test need not write the code itself.
        if (!serviceInfoQuery) {
            reply = WithResultCode(reply, fault.first != Fault::NoResultCode);
        }
        // The lock has been released, so a slow or held answer does not block other requests. The
        // families have already done their work by now: the client may miss the reply while the
        // account has changed.
        switch (fault.first) {
            case Fault::NoAnswer: {
                // Holds the connection open without answering until the server stops. Testing the
                // flag in the wait covers both a false wake-up and a stop that came first.
                std::unique_lock lock(mutex);
                stopped.wait(lock, [&] { return stopping; });
                response.status = 500;
                return;
            }
            case Fault::Delay:
                // Only the answer is late; afterwards the normal reply is sent.
                std::this_thread::sleep_for(std::chrono::milliseconds(fault.second));
                break;
            case Fault::ErrorStatus:
                response.status = 500;
                response.set_content("", "text/plain");
                return;
            case Fault::CloseConnection:
                // A body of 1000 bytes is announced and its provider then fails at once, so the
                // connection breaks off before the promised length arrives.
                response.set_content_provider(
                    1000, "application/json",
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            case Fault::Garbage:
                // The content type still says JSON and the body is not enciphered, so the client's
                // decoding is what fails.
                response.set_content("<html>not a reply", "application/json");
                return;
            case Fault::EmptyBody:
                response.set_content("", "application/json");
                return;
            case Fault::WrongKey:
                response.set_content(Envelope(reply, true), "application/json");
                return;
            case Fault::None:
            // The result code was already taken out above, so this fault leaves like an ordinary
            // reply.
            case Fault::NoResultCode:
                break;
        }
        response.set_content(serviceInfoQuery ? reply : Envelope(reply, false), "application/json");
    }
};

// Both routes lead to the same handler and differ only in the trade flag, which decides whether
// the market or the game families answer. A path whose name holds anything but letters, digits and
// underscores matches neither.
GameServer::GameServer(NSecurityData security) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->security = std::move(security);
    m_Impl->server.Post(R"(/api/([A-Za-z0-9_]+))", [this](const httplib::Request& rq, httplib::Response& rs) {
        m_Impl->Handle(rq, rs);
    });
    m_Impl->tradeServer.Post(
        R"(/api/([A-Za-z0-9_]+))",
        [this](const httplib::Request& rq, httplib::Response& rs) { m_Impl->Handle(rq, rs, true); });
}

// The routes and threads refer to this object, so both listeners must have ended before its
// members go.
GameServer::~GameServer() {
    Stop();
}

// Returns false only when the game port cannot be bound, and no thread has been started then.
bool GameServer::Start(int port) {
    m_Impl->port = m_Impl->server.Bind("127.0.0.1", port);
    if (m_Impl->port <= 0) {
        return false;
    }
    m_Impl->thread = std::thread([this] { m_Impl->server.Listen(); });
    // Waits until the listener runs, so that a caller can connect as soon as Start returns.
    while (!m_Impl->server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The second loopback address where the machine has one, else a second port of the first.
    for (const char* host : {"127.0.0.2", "127.0.0.1"}) {
        // Port 0 leaves the choice of a free port to the system, and the port returned goes into
        // the trade address.
        const int tradePort = m_Impl->tradeServer.Bind(host, 0);
        if (tradePort > 0) {
            m_Impl->tradeBase = std::string("http://") + host + ":" + std::to_string(tradePort) + "/api/";
            break;
        }
    }
    // Without a bound trade listener the server still starts; it just runs without the trade
    // market's address.
    if (!m_Impl->tradeBase.empty()) {
        m_Impl->tradeThread = std::thread([this] { m_Impl->tradeServer.Listen(); });
        while (!m_Impl->tradeServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

// The order matters: first wake the held requests, then stop the listeners, then join their
// threads, and save last, when no request can still change an account. It may run again from the
// destructor, where the joinable tests skip threads that have already ended.
void GameServer::Stop() {
    {
        // Setting the flag under the lock keeps a request from testing it and then falling asleep
        // just after the wake-up. The lock is released before the joins, since running handlers
        // need it to finish and the save takes it again.
        std::lock_guard lock(m_Impl->mutex);
        m_Impl->stopping = true;
    }
    m_Impl->stopped.notify_all();
    m_Impl->server.Stop();
    m_Impl->tradeServer.Stop();
    if (m_Impl->thread.joinable()) {
        m_Impl->thread.join();
    }
    if (m_Impl->tradeThread.joinable()) {
        m_Impl->tradeThread.join();
    }
    SaveAccounts();
}

std::string GameServer::BaseUrl() const {
    return m_Impl->BaseUrl();
}

std::string GameServer::TradeUrl() const {
    return m_Impl->tradeBase;
}

// The JSON is given plain; the result code and the enciphering are added when it is sent. It stays
// in force until it is cleared or replaced.
void GameServer::SetReply(const std::string& packet, std::string json) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->replies[packet] = std::move(json);
}

void GameServer::ClearReply(const std::string& packet) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->replies.erase(packet);
}

// Asks the families directly, without the transport. Canned replies, echoes, faults and the record
// of requests play no part, and new accounts are not charged to a budget.
std::string GameServer::Answer(const std::string& packet, const std::string& json, bool trade) {
    std::lock_guard lock(m_Impl->mutex);
    return Impl::WithResultCode(m_Impl->Dispatch(packet, json, trade), true);
}

void GameServer::SetEcho(const std::string& packet) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->echoes.insert(packet);
}

// The set drops names that two families share and puts the rest in order. A family added to the
// dispatch must be added here as well, or its packets are missing from the list.
std::vector<std::string> GameServer::PacketNames() {
    std::set<std::string> names;
    auto keys = [&names](const auto& table) {
        for (const auto& entry : table) {
            names.insert(entry.first);
        }
    };
    keys(GrowthHandlers::ItemTable());
    keys(GrowthHandlers::HeroTable());
    keys(GrowthHandlers::TroopTable());
    keys(GrowthHandlers::BookTable());
    keys(ModeHandlers::Table());
    keys(ModeHandlers::AdventureTable());
    keys(AttendanceHandlers::Table());
    keys(CheatHandlers::Table());
    keys(PostHandlers::Table());
    keys(FriendHandlers::Table());
    keys(ShopHandlers::Table());
    keys(StoreReceipts::Table());
    keys(GuildHandlers::Table());
    // The guild war has a table of its own but no branch of its own in the dispatch, so it is
    // easily overlooked here.
    keys(GuildWarHandlers::Table());
    keys(LobbyHandlers::Table());
    keys(SessionHandlers::Table());
    names.insert(AccountStore::Packets().begin(), AccountStore::Packets().end());
    names.insert(AchievementHandlers::Packets().begin(), AchievementHandlers::Packets().end());
    names.insert(TradeMarket::Packets().begin(), TradeMarket::Packets().end());
    return {names.begin(), names.end()};
}

void GameServer::SetFault(const std::string& packet, Fault fault, int delayMs) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->faults[packet] = {fault, delayMs};
    // Clears an earlier single-use mark, so that the new fault lasts for as many requests as come.
    m_Impl->onceFaults.erase(packet);
}

namespace {

// The faults a start account may name; a delay needs its length, which the file does not give.
constexpr std::pair<std::string_view, Fault> kFaultNames[] = {
    {"NoAnswer", Fault::NoAnswer},
    {"ErrorStatus", Fault::ErrorStatus},
    {"CloseConnection", Fault::CloseConnection},
    {"Garbage", Fault::Garbage},
    {"EmptyBody", Fault::EmptyBody},
    {"WrongKey", Fault::WrongKey},
    {"NoResultCode", Fault::NoResultCode},
};

}  // namespace

// The name must match exactly, capitals included. An unknown name gives nothing, and so do Delay
// and None, which the table leaves out.
std::optional<Fault> GameServer::FaultNamed(std::string_view name) {
    for (const auto& [named, fault] : kFaultNames) {
        if (named == name) {
            return fault;
        }
    }
    return std::nullopt;
}

std::string GameServer::FaultNames() {
    std::string names;
    for (const auto& [named, fault] : kFaultNames) {
        // The separator is put before every name but the first, giving a list that begins
        // "NoAnswer, ErrorStatus".
        names += (names.empty() ? "" : ", ") + std::string(named);
    }
    return names;
}

// Replaces any fault set for the packet before, and the packet is back to normal after one
// request. No length can be given, so a Delay set this way waits 0 milliseconds.
void GameServer::SetFaultOnce(const std::string& packet, Fault fault) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->faults[packet] = {fault, 0};
    m_Impl->onceFaults.insert(packet);
}

// Like most setters below, this passes its value to the account store under the lock, so the store
// never changes in the middle of a request.
void GameServer::SetStartWealth(NetUserInfo wealth) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStartWealth(std::move(wealth));
}

void GameServer::SetStoryStages(std::map<std::uint32_t, StoryStage> stages) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStoryStages(std::move(stages));
}

void GameServer::SetQuestStages(std::map<std::int32_t, QuestRule> quests) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetQuestStages(std::move(quests));
}

void GameServer::SetStageRules(std::map<std::uint32_t, StageRule> rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStageRules(std::move(rules));
}

void GameServer::SetChapterRules(std::map<std::int32_t, ChapterRule> rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetChapterRules(std::move(rules));
}

void GameServer::SetStartHeroes(std::vector<NetCardInfo> heroes) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStartHeroes(std::move(heroes));
}

void GameServer::SetStartItems(std::vector<NetItemInfo> items) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStartItems(std::move(items));
}

void GameServer::SetClearedTutorials(std::vector<NetTutorialInfo> tutorials) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetClearedTutorials(std::move(tutorials));
}

void GameServer::SetSkipTutorials(bool skip) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetSkipTutorials(skip);
}

// Parts of the start account belong to the server and not to the store: the war schedule, the
// weekday, the service state and the faults. They are taken out here before the rest is handed on.
void GameServer::SetStartAccount(StartAccount start) {
    std::lock_guard lock(m_Impl->mutex);
    if (start.guildWarSchedule) {
        GuildWarHandlers::Schedule& schedule = GuildWarHandlers::WarSchedule();
        const StartAccount::WarSchedule& given = *start.guildWarSchedule;
        for (auto [from, to] :
             {std::pair{&given.matching, &schedule.matching}, std::pair{&given.ready, &schedule.ready},
              std::pair{&given.war, &schedule.war}, std::pair{&given.rest, &schedule.rest}}) {
            // A phase the file leaves out keeps the length it had, so a schedule may name just one
            // of the four.
            if (*from) {
                *to = static_cast<double>(**from);
            }
        }
    }
    if (start.serverWeekday) {
        const int today = eng::DateTime::Now().DayOfWeek();
        // Turns the wanted weekday into days ahead, from 0 to 6. If today is 5 and 2 is wanted, (2
        // - 5 + 7) % 7 gives 4, and four days after day 5 is day 2. Adding 7 keeps the value from
        // being negative.
        m_Impl->accounts.SetDayOffset((*start.serverWeekday - today + 7) % 7);
    }
    // Replaces the state of an earlier start account; the service info set separately is left
    // alone.
    m_Impl->serviceState = start.serviceInfo;
    for (const StartAccount::PacketFault& given : start.faults) {
        // A name that is no known fault is passed over in silence, and the other entries still
        // count.
        if (const std::optional<Fault> fault = FaultNamed(given.fault)) {
            m_Impl->faults[given.packet] = {*fault, 0};
            if (given.once) {
                m_Impl->onceFaults.insert(given.packet);
            }
        }
    }
    // Has to come last: the start account is moved from here, and the steps above still read it.
    m_Impl->accounts.SetStartAccount(std::move(start));
}

void GameServer::SetStartPosts(std::vector<NetPostInfo> posts) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetStartPosts(std::move(posts));
}

void GameServer::SetAttendanceRules(AttendanceRules rules) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetAttendanceRules(std::move(rules));
}

void GameServer::SetTutorialRules(TutorialRules rules) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetTutorialRules(std::move(rules));
}

void GameServer::SetTempleRewards(TempleRewardRules rules) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetTempleRewards(std::move(rules));
}

void GameServer::SetShopRules(ShopRules rules) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetShopRules(std::move(rules));
}

void GameServer::SetStoreSigningKey(std::string key) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetStoreSigningKey(std::move(key));
}

void GameServer::NotePublisherPayment(const std::string& socialId, std::string orderId,
                                      std::uint64_t purchaseSeq) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    // The callback moves the order number out, so it can serve a single call only.
    m_Impl->accounts.Change(socialId, [&](AccountStore::Account& account) {
        StoreReceipts::NotePublisherPayment(m_Impl->accounts, account, std::move(orderId), purchaseSeq);
    });
}

void GameServer::SetPublisherNoticeChecks(std::int32_t checks) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetPublisherNoticeChecks(checks);
}

void GameServer::SetDesktopStore(std::string publisherKey, std::string appId) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    // The partner gets its copy of the key first, because the next line moves the key away.
    m_Impl->accounts.DesktopPartner().SetPublisherKey(publisherKey);
    m_Impl->accounts.SetDesktopStore(std::move(publisherKey), std::move(appId));
}

PartnerApi& GameServer::DesktopPartner() {
    // The partner keeps its own lock: the store's overlay answers it from another thread.
    return m_Impl->accounts.DesktopPartner();
}

void GameServer::SetEventRules(EventRules rules) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    // The rules are handed over as a shared, read-only object, so a later call puts a new object
    // in place and does not alter one still in use.
    m_Impl->accounts.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
}

void GameServer::SetDayOffset(std::int32_t days) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->accounts.SetDayOffset(days);
}

void GameServer::SetAchievementRules(AchievementRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetAchievementRules(std::move(rules));
}

void GameServer::SetItemKinds(ItemKinds kinds) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetItemKinds(std::move(kinds));
}

void GameServer::SetRaidBosses(std::vector<SharedModeState::RaidBoss> bosses) {
    std::lock_guard lock(m_Impl->mutex);
    // Written straight into the state shared by all accounts, replacing the whole list of bosses.
    m_Impl->accounts.Shared().raids = std::move(bosses);
}

void GameServer::SetRaidRewards(RaidRewardRows rows) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetRaidRewards(std::move(rows));
}

void GameServer::SetGuildSkillRules(GuildSkillRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetGuildSkillRules(std::move(rules));
}

void GameServer::SetAccountSkillRules(AccountSkillRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetAccountSkillRules(std::move(rules));
}

void GameServer::SetCombineRules(CombineRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetCombineRules(std::move(rules));
}

void GameServer::SetAmplifyRules(AmplifyRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetAmplifyRules(std::move(rules));
}

void GameServer::SetCardGroups(CardGroups groups) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetCardGroups(std::move(groups));
}

void GameServer::SetForbiddenWords(const std::vector<std::string>& words) {
    std::lock_guard lock(m_Impl->mutex);
    // The same text rules judge the self-introduction, so new words count from the next edit on.
    m_Impl->accounts.Texts().SetForbiddenWords(words);
}

void GameServer::SetCollectRules(CollectRules rules) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetCollectRules(std::move(rules));
}

void GameServer::SetLeague(LeagueSettings league) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetLeague(std::move(league));
}

void GameServer::SetMercenaries(const MercenaryLenders& lenders) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetMercenaries(lenders);
}

void GameServer::SetDrawSeed(std::uint32_t seed) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetDrawSeed(seed);
}

void GameServer::SetServiceInfo(ServiceInfo info) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->serviceInfo = std::move(info);
}

// A false result means the file was not taken up, and the error text is there to say why.
bool GameServer::SetAccountFile(std::string path, std::string& error) {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->accounts.SetFile(std::move(path), error);
}

// Takes the lock itself, so it must not be called with the lock held; Stop calls it after letting
// go.
bool GameServer::SaveAccounts() {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->accounts.Save();
}

// Returns a copy of the whole account, which stays valid after the lock is released but does not
// follow later changes.
std::optional<AccountStore::Account> GameServer::FindAccount(const std::string& socialId) const {
    return m_Impl->Look([&](AccountStore& accounts) {
        const AccountStore::Account* account = accounts.FindBySocialId(socialId);
        return account ? std::optional<AccountStore::Account>(*account) : std::nullopt;
    });
}

void GameServer::SetChatPeers(AccountStore::ChatPeers peers) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetChatPeers(std::move(peers));
}

// Empty when the key leads to no account; only the number is copied out, not the account.
std::optional<std::uint64_t> GameServer::UserNoOfSession(const std::string& sessionKey) const {
    return m_Impl->Look([&](AccountStore& accounts) {
        AccountStore::Account* account = accounts.FindBySession(sessionKey);
        return account ? std::optional<std::uint64_t>(account->userNo) : std::nullopt;
    });
}

NGuildGrade GameServer::GuildGradeOf(std::uint64_t userNo, std::uint64_t guildSeq) const {
    return m_Impl->Look(
        [&](AccountStore& accounts) { return GuildHandlers::GradeOf(accounts, userNo, guildSeq); });
}

// An unknown number gives an empty name, which looks the same as an account that has no nickname
// yet.
std::string GameServer::NickNameOf(std::uint64_t userNo) const {
    return m_Impl->Look([&](AccountStore& accounts) {
        // A look-up that marks no account for saving.
        const AccountStore::Account* found = accounts.AccountAt(userNo);
        return found ? found->nickName : std::string();
    });
}

bool GameServer::TakeRecentGain(std::uint64_t userNo, NChatType kind, std::uint32_t index) const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->accounts.TakeGain(userNo, kind, index);
}

void GameServer::SetGuildWarSchedule(GuildWarHandlers::Schedule schedule) {
    std::lock_guard lock(m_Impl->mutex);
    // The schedule is reached through a static function and is not kept in this server's own
    // state, so it does not vanish with the server. The lock still keeps the change out of a
    // running request.
    GuildWarHandlers::WarSchedule() = schedule;
}

void GameServer::AdvanceGuildWar(std::uint64_t guildSeq) {
    std::lock_guard lock(m_Impl->mutex);
    GuildWarHandlers::AdvanceWar(m_Impl->accounts, guildSeq);
}

void GameServer::SeedGuildWorld() {
    std::lock_guard lock(m_Impl->mutex);
    GuildHandlers::Seed(m_Impl->accounts);
}

std::size_t GameServer::OwnAccountCount() const {
    std::lock_guard lock(m_Impl->mutex);
    // Starts from the league's rivals, which are counted in addition to the store's entries. The
    // walk goes over the light entries and so needs no whole account.
    std::size_t own = m_Impl->accounts.League().rivals.size();
    m_Impl->accounts.ForEachEntry(
        [&own](const AccountStore::Entry& entry) { own += GuildHandlers::IsOwnAccount(entry) ? 1 : 0; });
    return own;
}

std::size_t GameServer::AccountCount() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->accounts.Count();
}

std::optional<AccountSummary> GameServer::AccountSummaryOf(const std::string& socialId) const {
    return m_Impl->Look([&](AccountStore& accounts) -> std::optional<AccountSummary> {
        const AccountStore::Account* account = accounts.FindBySocialId(socialId);
        if (!account) {
            return std::nullopt;
        }
        AccountSummary summary;
        summary.level = handler::AccountLevel(*account);
        summary.gold = account->userInfo.gold;
        summary.rubies = account->userInfo.ruby;
        summary.crystals = account->userInfo.crystal;
        summary.heroes = static_cast<std::int64_t>(account->heroes.size());
        for (const auto& [stage, stars] : account->modes.adventureStars) {
            // A stage without a rule counts as an adventure stage. With 3 stars on such a stage, 2
            // on a ruled adventure stage and 1 on a stage of another kind, the sum is 5.
            const StageRule* rule = accounts.FindStageRule(stage);
            summary.stars += !rule || rule->adventure ? stars : 0;
        }
        return summary;
    });
}

// Counts the accounts held in decoded form at the moment, unlike AccountCount, which asks for the
// store's total.
std::size_t GameServer::DecodedAccountCount() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->accounts.DecodedCount();
}

// This setter and those after it act on one account, named by its social id, while the start
// setters above supply what the store gives out more widely.
void GameServer::SetHeroes(const std::string& socialId, std::vector<NetCardInfo> heroes) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetHeroes(socialId, std::move(heroes));
}

void GameServer::SetItems(const std::string& socialId, std::vector<NetItemInfo> items) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetItems(socialId, std::move(items));
}

void GameServer::SetUserInfo(const std::string& socialId, NetUserInfo userInfo) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetUserInfo(socialId, std::move(userInfo));
}

void GameServer::SetCostumes(const std::string& socialId,
                             std::map<std::uint32_t, std::vector<std::uint32_t>> costumes) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetCostumes(socialId, std::move(costumes));
}

void GameServer::SetComposeResult(const std::string& socialId, std::uint64_t cardSeq,
                                  std::uint32_t retryDiamond) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->accounts.SetComposeResult(socialId, cardSeq, retryDiamond);
}

// Returns copies, so the caller can go through them while further requests come in.
std::vector<GameServer::Received> GameServer::Requests() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->received.Requests();
}

std::size_t GameServer::PostCount(const std::string& packet) const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->received.PostCount(packet);
}

// Bounds the record of requests, so a long run does not have to hold every body it has seen.
void GameServer::SetRequestsKept(std::size_t requests) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->received.SetKept(requests);
}

std::size_t GameServer::RequestBytesKept() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->received.Bytes();
}

void GameServer::SetAccountBudget(double burst, double perSecond) {
    std::lock_guard lock(m_Impl->mutex);
    // Puts a fresh budget in place, so what peers had used up before is forgotten.
    m_Impl->budget = AccountBudget(burst, perSecond);
}

std::uint64_t GameServer::RefusedPastAccountBudget() const {
    // Warnings for requests to the trade listener are counted here too, because the dispatch
    // always warns through the game listener.
    return m_Impl->server.WarningCount(kBudgetSpent);
}

std::size_t GameServer::BodyLimit() const {
    // Read from the game listener alone; the trade listener's limit is not looked at.
    return m_Impl->server.GetLimits().bodyBytes;
}

std::uint64_t GameServer::RefusedBodies() const {
    // Adds up both listeners, as each counts the bodies it refused by itself. The server's lock is
    // not needed for these counters.
    return m_Impl->server.RefusedBodies() + m_Impl->tradeServer.RefusedBodies();
}

std::uint32_t GameServer::ResultRequestCount(const std::string& gameKey) const {
    std::lock_guard lock(m_Impl->mutex);
    // Asks the store's run state, the same object that knows which sessions a logout has ended.
    return m_Impl->accounts.Run().Results(gameKey);
}

}  // namespace testing_gameserver
