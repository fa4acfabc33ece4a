// Every packet the stand-in takes, asked by a signed-in player with hostile bodies: members missing, of the
// wrong type, negative, zero, 2^31, 2^63 and 1e308 numbers, another account's or a missing number, one
// number twice in a list, an item as its own material, empty and 10,000-entry lists, deep nesting, a 1 MiB
// text. The server must answer every one with a result code, leave the saved account as it was whenever it
// refuses, and never let an accepted one raise a wealth counter past what one answer can pay.
//
// The members of each packet are those of its request record as the client declares it (its header
// under client/net), read from the source so that a new family is covered the day it is written.
#include "client/wire/NetUserInfo.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/gameserver/TradeMarket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_gameserver::AccountFile;
using testing_gameserver::AccountStore;
using testing_gameserver::GameServer;

// One member of a record as declared: its name and the type as written.
struct Member {
    std::string name;
    std::string type;
};

// The records the client declares under client/net (by struct name; a nested Request by its file) and the
// packet each proxy names, read from the headers.
struct Declarations {
    std::map<std::string, std::vector<Member>> records;
    // Packet name → the members of its request record (empty for a request of the header alone).
    std::map<std::string, std::vector<Member>> requests;

    static Declarations Read() {
        Declarations out;
        static const std::regex structLine(R"(^\s*struct\s+(\w+)[^;]*\{\s*$)");
        static const std::regex fieldLine(
            R"(^\s*([A-Za-z_][\w:]*(?:<[\w:<>, ]+>)?)\s+(\w+)\s*(?:=[^;]*|\{[^;]*\})?;\s*(?://.*)?$)");
        static const std::regex proxyName(R"#(NetProxy\("(\w+)")#");
        std::map<std::string, std::vector<Member>> familyRequests;
        std::map<std::string, std::vector<Member>> proxyRequests;
        std::error_code error;
        for (fs::recursive_directory_iterator entry("client/net", error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() != ".h") {
                continue;
            }
            const std::optional<std::string> text = eng::Files::ReadAll(entry->path().string());
            if (!text) {
                continue;
            }
            // A family's records are "struct NAMERecords { struct Request ...; ... }"; a file of one family
            // may also name its proxy's packet apart from them.
            std::istringstream lines(*text);
            std::string current;
            std::string family;
            std::vector<Member> lastRequest;
            std::vector<std::string> packets;
            for (std::string line; std::getline(lines, line);) {
                std::smatch match;
                if (std::regex_match(line, match, structLine)) {
                    current = match[1];
                    if (current.size() > 7 && current.ends_with("Records")) {
                        family = current.substr(0, current.size() - 7);
                    }
                    if (current == "Request") {
                        familyRequests[family];
                        lastRequest.clear();
                    }
                } else if (!current.empty() && line.find('(') == std::string::npos &&
                           std::regex_match(line, match, fieldLine) && match[1] != "return") {
                    Member member{match[2], match[1]};
                    if (current == "Request") {
                        familyRequests[family].push_back(member);
                        lastRequest.push_back(member);
                    } else {
                        out.records[current].push_back(member);
                    }
                }
                for (std::sregex_iterator it(line.begin(), line.end(), proxyName), last; it != last; ++it) {
                    packets.push_back((*it)[1]);
                }
            }
            for (const std::string& packet : packets) {
                proxyRequests.emplace(packet, lastRequest);
            }
        }
        out.requests = familyRequests;
        out.requests.insert(proxyRequests.begin(), proxyRequests.end());
        return out;
    }
};

// The hostile themes; each is one body a packet.
enum class Theme {
    Missing,
    WrongTypes,
    Negative,
    Zero,
    TwoTo31,
    TwoTo63,
    Huge,
    OtherHero,
    OtherItem,
    MissingSeq,
    OwnHero,
    OwnItem,
    Twice,
    EmptyLists,
    LongLists,
    Deep,
    LongText
};
constexpr Theme kThemes[] = {
    Theme::Missing, Theme::WrongTypes, Theme::Negative,  Theme::Zero,       Theme::TwoTo31, Theme::TwoTo63,
    Theme::Huge,    Theme::OtherHero,  Theme::OtherItem, Theme::MissingSeq, Theme::OwnHero, Theme::OwnItem,
    Theme::Twice,   Theme::EmptyLists, Theme::LongLists, Theme::Deep,       Theme::LongText};
const char* NameOf(Theme theme) {
    static const char* names[] = {
        "members missing", "wrong types",    "negative",       "zero",         "2^31",      "2^63",
        "1e308",           "another's hero", "another's item", "missing seq",  "own hero",  "own item",
        "a seq twice",     "empty lists",    "10,000 entries", "deep nesting", "1 MiB text"};
    return names[static_cast<int>(theme)];
}

// Numbers no account of the test holds as a hero or an item, but the rival does.
constexpr std::uint64_t kRivalHero = 900001;
constexpr std::uint64_t kRivalItem = 900002;

class BodyWriter {
public:
    BodyWriter(const Declarations& declarations, std::uint64_t ownHero, std::uint64_t ownItem)
        : m_Declarations(declarations), m_OwnHero(ownHero), m_OwnItem(ownItem) {}

    std::string Body(const std::string& session, const std::vector<Member>& members, Theme theme) const {
        std::string body = "{\"session_key\":\"" + session + "\"";
        if (theme == Theme::Missing) {
            return body + "}";
        }
        // A heavy payload goes to the first member that can carry it; the others name the player's own item.
        const bool heavy = theme == Theme::LongLists || theme == Theme::Deep || theme == Theme::LongText;
        bool carried = false;
        for (const Member& member : members) {
            if (member.name == "session_key" || member.name == "client_version") {
                continue;
            }
            const std::string type = Bare(member.type);
            const bool carries =
                !carried && (theme == Theme::Deep || (theme == Theme::LongText && type == "std::string") ||
                             (theme == Theme::LongLists && type.rfind("std::vector<", 0) == 0));
            carried = carried || carries;
            body +=
                ",\"" + member.name + "\":" + Value(member, heavy && !carries ? Theme::OwnItem : theme, 0);
        }
        // A request without such a member still meets the payload, as an unknown member.
        if (heavy && !carried) {
            body += ",\"extra\":" +
                    Value(Member{"extra", theme == Theme::LongLists ? "std::vector<int>" : "std::string"},
                          theme, 0);
        }
        return body + "}";
    }

private:
    static std::string Bare(std::string type) {
        for (const char* wrapper : {"std::optional<"}) {
            if (type.rfind(wrapper, 0) == 0 && type.back() == '>') {
                type =
                    type.substr(std::string(wrapper).size(), type.size() - std::string(wrapper).size() - 1);
            }
        }
        return type;
    }
    static const std::string& LongText() {
        static const std::string text = "\"" + std::string(1 << 20, 'x') + "\"";
        return text;
    }
    std::string Number(const Member& member, Theme theme, int depth) const {
        // Inside a list's entries a count is one, so that an entry names its item once.
        const bool count = depth > 0 && member.name.find("ount") != std::string::npos;
        switch (theme) {
            case Theme::Negative:
                return "-1";
            case Theme::Zero:
                return "0";
            case Theme::TwoTo31:
                return "2147483648";
            case Theme::TwoTo63:
                return "9223372036854775808";
            case Theme::Huge:
                return "1e308";
            case Theme::OtherHero:
                return count ? "1" : std::to_string(kRivalHero);
            case Theme::OtherItem:
                return count ? "1" : std::to_string(kRivalItem);
            case Theme::MissingSeq:
                return count ? "1" : "4000000001";
            case Theme::OwnHero:
                return count ? "1" : std::to_string(m_OwnHero);
            default:
                return count ? "1" : std::to_string(m_OwnItem);
        }
    }
    std::string Value(const Member& member, Theme theme, int depth) const {
        const std::string type = Bare(member.type);
        if (theme == Theme::Deep) {
            return std::string(10000, '[') + std::string(10000, ']');
        }
        if (type.rfind("std::vector<", 0) == 0) {
            const Member entry{member.name, type.substr(12, type.size() - 13)};
            if (theme == Theme::WrongTypes) {
                return "{\"" + member.name + "\":1}";
            }
            if (theme == Theme::EmptyLists) {
                return "[]";
            }
            const std::string one = Value(entry, theme, depth + 1);
            const int times = theme == Theme::LongLists && depth == 0 ? 10000 : theme == Theme::Twice ? 2 : 1;
            std::string list = "[";
            for (int i = 0; i < times; ++i) {
                list += (i ? "," : "") + one;
            }
            return list + "]";
        }
        if (type == "std::string") {
            if (theme == Theme::WrongTypes) {
                return "123";
            }
            return theme == Theme::LongText && depth == 0 ? LongText() : "\"x\"";
        }
        if (type == "bool") {
            return theme == Theme::WrongTypes ? "\"yes\"" : "true";
        }
        if (type == "eng::DateTime") {
            return theme == Theme::WrongTypes ? "[]" : "\"2030-01-01T00:00:00\"";
        }
        if (auto record = m_Declarations.records.find(type); record != m_Declarations.records.end()) {
            if (theme == Theme::WrongTypes) {
                return "[1]";
            }
            std::string object = "{";
            if (depth < 3) {
                for (const Member& inner : record->second) {
                    object += (object.size() > 1 ? ",\"" : "\"") + inner.name +
                              "\":" + Value(inner, theme, depth + 1);
                }
            }
            return object + "}";
        }
        // Numbers and the enumerations, which travel as numbers.
        return theme == Theme::WrongTypes ? "\"x\"" : Number(member, theme, depth);
    }

    const Declarations& m_Declarations;
    std::uint64_t m_OwnHero;
    std::uint64_t m_OwnItem;
};

// Where two saved accounts part, with a little of each around it.
std::string FirstDifference(const std::string& before, const std::string& after) {
    std::size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        ++at;
    }
    const std::size_t from = at > 60 ? at - 60 : 0;
    return " (before: ..." + before.substr(from, 160) + "... after: ..." + after.substr(from, 160) + "...)";
}

// The counters of wealth an answer can raise.
std::map<std::string, std::uint64_t> WealthOf(const NetUserInfo& info) {
    return {{"gold", info.gold},       {"ruby", info.ruby},
            {"crystal", info.crystal}, {"dagger", info.dagger},
            {"flag", info.flag},       {"diamond", info.diamond},
            {"scales", info.scales},   {"scales2", info.scales2},
            {"scales3", info.scales3}, {"light_key", info.light_key},
            {"portal", info.portal},   {"skull", info.skull},
            {"honor", info.honor},     {"trophy", info.trophy},
            {"mileage", info.mileage}, {"seal", info.seal}};
}

// What one accepted request may add: above what any request of the sample pack pays, far below what a
// forged count would.
constexpr std::uint64_t kGoldBound = 5'000'000;
constexpr std::uint64_t kOtherBound = 100'000;

class PacketFuzzTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sm_Peers = std::make_unique<testing_gameserver::LocalPeers>();
        sm_Peers->SetGiveClientChatLogon(false);
        ASSERT_TRUE(sm_Peers->Start("samples")) << sm_Peers->Error();
    }
    static void TearDownTestSuite() { sm_Peers.reset(); }

    static GameServer& Server() { return sm_Peers->Server(); }
    static WebResultCode CodeOf(const std::string& answer, bool& read) {
        ResponsePacketHeader header;
        read = static_cast<bool>(eng::JsonCodec::Decode(answer, header)) &&
               answer.find("ret_code") != std::string::npos;
        return header.ret_code;
    }
    // A fresh session of the player, its account restored when a request before left it.
    static std::string LogIn(const std::string& user) {
        struct Login {
            std::string session_key;
            ENG_RECORD(Login, ENG_FIELD(session_key))
        } login;
        const std::string body = "{\"social_id\":\"" + user + "\"}";
        if (!eng::JsonCodec::Decode(Server().Answer("UserLogin", body), login) || login.session_key.empty()) {
            Server().Answer("AccountRestore", body);
            eng::JsonCodec::Decode(Server().Answer("UserLogin", body), login);
        }
        return login.session_key;
    }

    static std::unique_ptr<testing_gameserver::LocalPeers> sm_Peers;
};

std::unique_ptr<testing_gameserver::LocalPeers> PacketFuzzTest::sm_Peers;

TEST_F(PacketFuzzTest, EveryPacketAnswersHostileBodiesAndARefusalChangesNothing) {
    const Declarations declarations = Declarations::Read();
    ASSERT_GT(declarations.requests.size(), 100u) << "the client's request headers are read from client/net";
    // The rival holds a hero and an item the player does not.
    ASSERT_FALSE(LogIn("rival").empty());
    std::optional<AccountStore::Account> rival = Server().FindAccount("rival");
    ASSERT_TRUE(rival && !rival->heroes.empty() && !rival->modes.items.empty());
    rival->heroes.front().card_seq = kRivalHero;
    rival->modes.items.front().item_seq = kRivalItem;
    Server().SetHeroes("rival", rival->heroes);
    Server().SetItems("rival", rival->modes.items);

    // Every new player starts with the same heroes and items, and so the same numbers.
    ASSERT_FALSE(LogIn("fuzz").empty());
    std::optional<AccountStore::Account> first = Server().FindAccount("fuzz");
    ASSERT_TRUE(first && !first->heroes.empty() && !first->modes.items.empty());
    const BodyWriter writer(declarations, first->heroes.front().card_seq,
                            first->modes.items.front().item_seq);

    int faults = 0;
    std::size_t cases = 0;
    std::size_t packets = 0;
    for (const std::string& packet : GameServer::PacketNames()) {
        // Each packet from a new player of the sample start values: what an accepted request of another
        // packet changed (a leave, a 10,000-entry save) does not carry over.
        const std::string player = "fuzz-" + packet;
        const std::string session = LogIn(player);
        ASSERT_FALSE(session.empty()) << packet;
        // The login's achievement change (the day's first login) rides on the next answer; the lobby's
        // achievement list takes it, as the client's does. From then on every family changes nothing saved
        // when it refuses, first look or not.
        Server().Answer("AchievementList", writer.Body(session, {}, Theme::Missing));
        const bool trade = testing_gameserver::TradeMarket::IsTradePacket(packet);
        const auto found = declarations.requests.find(packet);
        const std::vector<Member> members =
            found == declarations.requests.end() ? std::vector<Member>{} : found->second;
        ++packets;
        const bool text = std::any_of(members.begin(), members.end(),
                                      [](const Member& member) { return member.type == "std::string"; });
        for (Theme theme : kThemes) {
            // The heavy bodies keep the count fit for the sanitizer build: the long list and the deep nesting
            // go to every other packet in turn, the 1 MiB text to every packet with a text member of its own
            // (the codec reads it alike for every other).
            if ((theme == Theme::LongLists || theme == Theme::Deep) &&
                (packets + static_cast<std::size_t>(theme)) % 2 != 0) {
                continue;
            }
            if (theme == Theme::LongText && !text) {
                continue;
            }
            ++cases;
            const AccountStore::Account held = *Server().FindAccount(player);
            const std::string before = AccountFile::EncodeAccount(held);
            const std::string answer = Server().Answer(packet, writer.Body(session, members, theme), trade);
            const AccountStore::Account after = *Server().FindAccount(player);
            bool read = false;
            const WebResultCode code = CodeOf(answer, read);
            std::string fault;
            if (!read) {
                fault = "no result code in the answer: " + answer.substr(0, 200);
            } else if (code != WebResultCode::OK) {
                if (const std::string now = AccountFile::EncodeAccount(after); now != before) {
                    fault = std::string("refused with ") + eng::EnumToString(code) +
                            " but the account changed" + FirstDifference(before, now);
                }
            } else {
                const auto was = WealthOf(held.userInfo);
                for (const auto& [name, now] : WealthOf(after.userInfo)) {
                    const std::uint64_t bound = std::string(name) == "gold" ? kGoldBound : kOtherBound;
                    if (now > was.at(name) + bound) {
                        fault = "accepted, and " + name + " rose from " + std::to_string(was.at(name)) +
                                " to " + std::to_string(now);
                    }
                }
            }
            if (!fault.empty() && ++faults <= 60) {
                ADD_FAILURE() << packet << " (" << NameOf(theme) << "): " << fault;
            }
        }
    }
    EXPECT_EQ(faults, 0) << "of " << cases << " cases";
}

}  // namespace
