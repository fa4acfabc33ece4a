// The stand-in keeps each account's invasion base: its defence tools and their places, and the history of
// invasions made and suffered, and answers them back as stored.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketInvadeClear.h"
#include "client/net/packets/modes/WebPacketInvadeFindMatch.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "client/net/packets/modes/WebPacketInvadeInfo.h"
#include "client/net/packets/modes/WebPacketInvadeMineEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeResourceExtraction.h"
#include "client/net/packets/modes/WebPacketInvadeRevenge.h"
#include "client/net/packets/modes/WebPacketInvadeStart.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponTroopChange.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ItemKinds.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;

// Every test gets a fresh store with three accounts and speaks to it as a client would: a request
// is encoded to JSON, handed to the handler found under its packet name, and the answer decoded.
// Tests prepare what a handler reads by writing straight through the account pointers, and
// afterwards check both the reply and the stored account.
class InvadeBaseTest : public ::testing::Test {
public:
    // The accounts are made first, then looked up, then adjusted, and the league is set last. A
    // failed ASSERT in here makes gtest skip the test's body, so no test runs on a null account.
    void SetUp() override {
        // A search from the attacker finds the defender; the defender's own closest opponent would be the
        // bystander, so only the history names the attacker.
        m_Store.SetHeroes("bystander", {});
        // An account made without heroes is enough for the whole invasion flow; no test here gives
        // one any.
        m_Store.SetHeroes("attacker", {});
        m_Store.SetHeroes("defender", {});
        // SetHeroes hands back nothing that is used here, so the account is reached in two steps:
        // the social id gives the user number, and the number gives the pointer kept for the test.
        m_Attacker = m_Store.FindByUserNo(m_Store.FindBySocialId("attacker")->userNo);
        m_Defender = m_Store.FindByUserNo(m_Store.FindBySocialId("defender")->userNo);
        ASSERT_NE(m_Attacker, nullptr);
        ASSERT_NE(m_Defender, nullptr);
        // Both have played to the invasion's stage, which opens it.
        m_Attacker->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage;
        m_Defender->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage;
        // The starts in these tests are asked with flag at 1. Invade and the revenge tests set it
        // again before each InvadeStart, so a second start does not depend on what the first one
        // left.
        m_Attacker->userInfo.flag = 1;
        // The points decide whom a search finds: these two stand 50 apart (100 and 50), while the
        // bystander keeps the points of a new account. Changing either number can send Invade to
        // the wrong base.
        m_Attacker->modes.pvpPoint = 100;
        m_Defender->modes.pvpPoint = 50;
        // The nicknames are how a reply shows which account was found, so they must differ from
        // one another.
        m_Attacker->nickName = "Raider";
        // Enough for the tools' growth below (two levels, four enchants) and the mine's study.
        m_Defender->userInfo.gold = 2'000'000;
        m_Defender->nickName = "Keeper";
        // A new base owns tools 5 and 6 at level 1.
        testing_gameserver::LeagueSettings league = m_Store.League();
        // Only the starting tools are changed, on a copy of the store's league, so its other
        // settings go back as they were.
        league.startWeapons = {5, 6};
        m_Store.SetLeague(std::move(league));
    }
    // Reply has to be named by the caller, while Request is deduced from the argument. It is meant
    // for requests that should succeed, as any code but OK is recorded as a failure; a refusal is
    // read through Code instead.
    template <class Reply, class Request>
    Reply Ask(AccountStore::Account& account, const std::string& packet, const Request& request) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, account, eng::JsonCodec::Encode(request));
        // These are EXPECT checks because gtest's ASSERT macros only work in functions returning
        // void. After a failure the caller still receives the reply, with whatever was decoded,
        // and the JSON is printed beside the failure.
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, WebResultCode::OK) << json;
        return reply;
    }
    // The request's result code alone.
    template <class Request>
    WebResultCode Code(AccountStore::Account& account, const std::string& packet, const Request& request) {
        // Only the common header is decoded and no code is expected, so one helper serves any
        // packet and leaves the judgement to the caller.
        ResponsePacketHeader reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply.ret_code;
    }
    // The attacker's invasion of the defender at that progress: search, start, clear.
    void Invade(std::uint8_t progress) {
        // The order is fixed: a start is refused unless a target was found before it, and the
        // clear must carry the key the start gave out. The search must land on the defender, which
        // the points set in SetUp provide for.
        Ask<WebPacket::InvadeFindMatchRecords::Response>(*m_Attacker, "InvadeFindMatch",
                                                         WebPacket::InvadeFindMatchRecords::Request{});
        // Set anew on each call, since HistoryNumbersRunOnPastTheHighestHeldAndNeverRepeat invades
        // twice in a row.
        m_Attacker->userInfo.flag = 1;
        const auto started = Ask<WebPacket::InvadeStartRecords::Response>(
            *m_Attacker, "InvadeStart", WebPacket::InvadeStartRecords::Request{});
        WebPacket::InvadeClearRecords::Request clear;
        clear.game_key = started.game_key;
        // The progress is a percentage: 50 stands for a base half cleared, 100 for one cleared
        // whole.
        clear.clear_step = progress;
        Ask<WebPacket::InvadeClearRecords::Response>(*m_Attacker, "InvadeClear", clear);
    }
    // Reads the base as its owner sees it. Tests use it after a change or a refusal to compare
    // what the game would show rather than the stored fields alone.
    WebPacket::InvadeInfoRecords::Response Info(AccountStore::Account& account) {
        return Ask<WebPacket::InvadeInfoRecords::Response>(account, "InvadeInfo",
                                                           WebPacket::InvadeInfoRecords::Request{});
    }
    // Acts for the defender and expects success. Slots 1 and 2 are places in a troop, while slot 0
    // takes the tool out of the named troop; a troop or slot out of range has to be sent without
    // this helper.
    void Place(std::uint32_t tool, std::uint8_t troop, std::uint8_t slot) {
        WebPacket::InvadeWeaponTroopChangeRecords::Request request;
        request.weapon_index = tool;
        request.troop_num = troop;
        request.troop_slot = slot;
        Ask<ResponsePacketHeader>(*m_Defender, "InvadeWeaponTroopChange", request);
    }

    // The pointers below lead to accounts reached through this store. The fixture never frees
    // them, and they are of use only while the store lives.
    AccountStore m_Store;
    AccountStore::Account* m_Attacker = nullptr;
    AccountStore::Account* m_Defender = nullptr;
};

TEST_F(InvadeBaseTest, ToolsAndTheirPlacesAreKeptAndShownToTheInvader) {
    // One row of growth: the kind of step asked for (0 level, 1 enchant, 2 evolve), how many
    // steps, and the tool's three values expected afterwards.
    struct Enhance {
        std::uint8_t type;
        std::uint8_t steps;
        std::uint8_t lv, enhance, evolve;
    };
    // Exactly the price of the first evolve, so the balance must end at 0.
    m_Defender->userInfo.ruby = 200;
    // The rows build on each other, as all three grow tool 5: two levels take it from 1 to 3, four
    // enchants keep level 3 and reach enchant 4, and the evolve keeps both. Reordering them would
    // break the expected values.
    for (const Enhance& e : {Enhance{0, 2, 3, 0, 0}, Enhance{1, 4, 3, 4, 0}, Enhance{2, 9, 3, 4, 1}}) {
        WebPacket::InvadeWeaponEnhanceRecords::Request request;
        request.weapon_index = 5;
        request.enhance_type = e.type;
        // The evolve row asks for 9 steps and still expects an evolve of 1, so an evolve goes one
        // step at a time whatever number is sent.
        request.enhance_num = e.steps;
        // The evolve is paid in rubies: 200 for the first.
        request.is_ruby = e.type == 2 ? 1 : 0;
        const auto reply =
            Ask<WebPacket::InvadeWeaponEnhanceRecords::Response>(*m_Defender, "InvadeWeaponEnhance", request);
        EXPECT_EQ(reply.po_lv, e.lv);
        EXPECT_EQ(reply.po_weapon_enhance, e.enhance);
        EXPECT_EQ(reply.po_evolve, e.evolve);
    }
    // Two levels at 40,000 and four enchants at 400,000 cost 80,000 + 1,600,000, which leaves
    // 320,000. The evolve adds nothing here, having been paid in rubies.
    EXPECT_EQ(m_Defender->userInfo.gold, 2'000'000u - 2 * 40'000 - 4 * 400'000);
    EXPECT_EQ(m_Defender->userInfo.ruby, 0u);
    // Followed step by step: tool 5 enters troop 1 slot 2, tool 6 pushes it out of there, tool 5
    // enters troop 2 slot 1 and is then taken out again. Only tool 6 in troop 1 slot 2 remains,
    // the single row expected below.
    Place(5, 1, 2);
    Place(6, 1, 2);  // an occupied slot takes the new tool
    Place(5, 2, 1);
    Place(5, 2, 0);  // taken out of troop 2 only
    const auto info = Info(*m_Defender);
    // The grown tool and the untouched one the base owned from the start.
    ASSERT_EQ(info.weapon_list.size(), 2u);
    // The list is read by position: tool 5, the grown one, comes first and tool 6 second, the
    // order in which the league names them.
    EXPECT_EQ(info.weapon_list[0].lv, 3);
    EXPECT_EQ(info.weapon_list[1].weapon_idx, 6u);
    EXPECT_EQ(info.weapon_list[1].lv, 1);
    ASSERT_EQ(info.weapon_troop_list.size(), 1u);
    EXPECT_EQ(info.weapon_troop_list[0].weapon_idx, 6u);
    EXPECT_EQ(info.weapon_troop_list[0].troop_slot, 2);
    // The invader's search answer carries the same two lists, so the counts must match what the
    // owner was shown: two tools owned, one of them placed.
    const auto found = Ask<WebPacket::InvadeFindMatchRecords::Response>(
        *m_Attacker, "InvadeFindMatch", WebPacket::InvadeFindMatchRecords::Request{});
    EXPECT_EQ(found.weaponList.size(), 2u);
    EXPECT_EQ(found.weaponTroopList.size(), 1u);
}

TEST_F(InvadeBaseTest, AToolNotOwnedOrAPlaceOutsideTheTroopsIsRefusedWithNothingChanged) {
    // Both packets answer a bad tool or place with the same code, so one generic lambda serves
    // both request types; the packet's name is printed to tell them apart.
    const auto refused = [&](const std::string& packet, const auto& request) {
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, *m_Defender, eng::JsonCodec::Encode(request));
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, WebResultCode::ERROR_INVADE_WEAPON_INDEX) << packet << " " << json;
    };
    WebPacket::InvadeWeaponEnhanceRecords::Request grow;
    // The base starts with tools 5 and 6 only, so 9 is a tool it does not own. Type and steps are
    // otherwise valid, which leaves the tool as the sole reason to refuse.
    grow.weapon_index = 9;
    grow.enhance_type = 0;
    grow.enhance_num = 1;
    refused("InvadeWeaponEnhance", grow);
    struct Place {
        std::uint32_t tool;
        std::uint8_t troop, slot;
    };
    // Each row breaks one thing: tool 9 is not owned, troops 0 and 4 lie outside the range, and
    // slot 3 is past the last place. Slot 0 is not among them because it is a valid request to
    // take a tool out.
    for (const Place& p : {Place{9, 1, 1}, Place{5, 0, 1}, Place{5, 4, 1}, Place{5, 1, 3}}) {
        WebPacket::InvadeWeaponTroopChangeRecords::Request request;
        request.weapon_index = p.tool;
        request.troop_num = p.troop;
        request.troop_slot = p.slot;
        refused("InvadeWeaponTroopChange", request);
    }
    EXPECT_EQ(m_Defender->userInfo.gold, 2'000'000u);
    const auto info = Info(*m_Defender);
    // The starting tools appear in the list once a request has been accepted, as in the test
    // above. An empty list therefore shows that the refusals did not even enter those.
    EXPECT_TRUE(info.weapon_list.empty());
    EXPECT_TRUE(info.weapon_troop_list.empty());
}

TEST_F(InvadeBaseTest, AnEvolveInMithrilTakesTheNamedMithrilAndNothingElseIsAccepted) {
    // The two kinds differ in their item type alone, so a payment in ore can only be refused for
    // not being mithril.
    constexpr std::uint32_t kMithril = 800, kOre = 801;
    testing_gameserver::ItemKinds kinds;
    kinds.Add(kMithril, {NItemType::Mithril, 1, 0, 10, NItemUseType::Count, kMithril});
    kinds.Add(kOre, {NItemType::Material, 1, 0, 10, NItemUseType::Count, kOre});
    m_Store.SetItemKinds(std::move(kinds));
    // Builds one held stack. A payment names the stack by its sequence number, never by the kind's
    // index.
    const auto stack = [](std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        return item;
    };
    // The first evolve costs 6 mithril: stacks 70 (4) and 71 (4) of mithril, 72 (10) of ore.
    m_Defender->modes.items = {stack(70, kMithril, 4), stack(71, kMithril, 4), stack(72, kOre, 10)};
    // Returns the whole reply with no code expected, because the same call serves the refused
    // payments and the accepted one, whose po_evolve is read as well. The payment is a list of
    // stack number and count.
    const auto evolve = [&](std::vector<NetUseMaterial> paid) {
        WebPacket::InvadeWeaponEnhanceRecords::Request request;
        request.weapon_index = 5;
        request.enhance_type = 2;
        request.enhance_num = 1;
        request.matList = std::move(paid);
        const std::string json = ModeHandlers::Table().at("InvadeWeaponEnhance")(
            m_Store, *m_Defender, eng::JsonCodec::Encode(request));
        WebPacket::InvadeWeaponEnhanceRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    };
    struct Case {
        const char* name;
        std::vector<NetUseMaterial> paid;
        WebResultCode code;
    };
    // The price is 6. The first two rows add up to it (4 + 2), so only the bad stack can refuse
    // them; the third asks for the full 6 from a stack of 4; the last is 2 short.
    const Case refused[] = {
        {"mithril the account does not hold", {{70, 4}, {99, 2}}, WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"another material named as mithril", {{70, 4}, {72, 2}}, WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"more than a stack holds", {{70, 6}}, WebResultCode::ERROR_INVADE_WEAPON_NOT_ENOUTH_MITHRIL},
        {"less than the price", {{70, 4}}, WebResultCode::ERROR_INVADE_WEAPON_NOT_ENOUTH_MITHRIL},
    };
    // The cases share one account and nothing is reset between them. The inventory and the tools
    // are therefore checked after each, or a payment partly taken by one case would alter the
    // meaning of the next.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evolve(c.paid).ret_code, c.code);
        EXPECT_EQ(m_Defender->modes.items.size(), 3u);
        EXPECT_EQ(m_Defender->modes.items[0].item_count, 4u);
        EXPECT_TRUE(Info(*m_Defender).weapon_list.empty()) << "the base's tools stay as they were";
    }
    // 4 + 2 meets the price exactly, drawn from two stacks.
    const auto grown = evolve({{70, 4}, {71, 2}});
    EXPECT_EQ(grown.ret_code, WebResultCode::OK);
    EXPECT_EQ(grown.po_evolve, 1);
    // Stack 70 is used up and leaves the inventory; 71 keeps 2; the ore is untouched.
    ASSERT_EQ(m_Defender->modes.items.size(), 2u);
    // With stack 70 gone the later ones move up, so position 0 now holds stack 71 and position 1
    // the ore.
    EXPECT_EQ(m_Defender->modes.items[0].item_seq, 71u);
    EXPECT_EQ(m_Defender->modes.items[0].item_count, 2u);
    EXPECT_EQ(m_Defender->modes.items[1].item_count, 10u);
}

TEST_F(InvadeBaseTest, AnInvasionEntersBothHistories) {
    Ask<WebPacket::InvadeFindMatchRecords::Response>(*m_Attacker, "InvadeFindMatch",
                                                     WebPacket::InvadeFindMatchRecords::Request{});
    const auto started = Ask<WebPacket::InvadeStartRecords::Response>(
        *m_Attacker, "InvadeStart", WebPacket::InvadeStartRecords::Request{});
    WebPacket::InvadeClearRecords::Request clear;
    clear.game_key = started.game_key;
    clear.clear_step = 50;
    Ask<WebPacket::InvadeClearRecords::Response>(*m_Attacker, "InvadeClear", clear);
    // The same invasion seen from either side: type 0 is an invasion made, type 1 one suffered,
    // and each entry names the other party as its target.
    struct Case {
        AccountStore::Account* owner;
        AccountStore::Account* other;
        std::uint8_t type;
    };
    for (const Case& c : {Case{m_Attacker, m_Defender, 0}, Case{m_Defender, m_Attacker, 1}}) {
        const auto history = Ask<WebPacket::InvadeHistoryListRecords::Response>(
            *c.owner, "InvadeHistoryList", WebPacket::InvadeHistoryListRecords::Request{});
        ASSERT_EQ(history.invade_history_list.size(), 1u);
        // Entries in the reply are reached through a pointer, unlike those in the account's own
        // invadeHistory, which are held directly. The size is asserted first so that there is one
        // to follow.
        const NetInvadeHistory& entry = *history.invade_history_list[0];
        EXPECT_EQ(entry.invade_type, c.type);
        EXPECT_EQ(entry.clear_step, 50);
        EXPECT_EQ(entry.target_user_seq, c.other->userNo);
        EXPECT_NE(entry.history_seq, 0u);
    }
    // The defender's revenge on that entry finds the attacker.
    const auto history = Ask<WebPacket::InvadeHistoryListRecords::Response>(
        *m_Defender, "InvadeHistoryList", WebPacket::InvadeHistoryListRecords::Request{});
    WebPacket::InvadeRevengeRecords::Request revenge;
    // A revenge is asked by the number of the entry in the defender's own history, not by the
    // attacker's user number.
    revenge.history_seq = history.invade_history_list[0]->history_seq;
    EXPECT_EQ(Ask<WebPacket::InvadeRevengeRecords::Response>(*m_Defender, "InvadeRevenge", revenge).nick_name,
              "Raider");
}

// A search passes over one's own and shielded bases; a clear takes the defender's ore by the progress and
// shields it; a refused request changes nothing.
TEST_F(InvadeBaseTest, AClearTakesTheDefendersOreByTheProgressAndShieldsIt) {
    // One moment is used for the ore's time and for the shields, so the ore counts from exactly
    // 1000 and the shields are measured from the same point.
    const eng::DateTime now = m_Store.ServerNow();
    m_Defender->modes.goldOre = 1000;
    m_Defender->modes.goldOreUpdate = now;
    m_Store.FindByUserNo(m_Store.FindBySocialId("bystander")->userNo)->modes.invadeShieldEnd = now.AddDays(1);
    const auto found = Ask<WebPacket::InvadeFindMatchRecords::Response>(
        *m_Attacker, "InvadeFindMatch", WebPacket::InvadeFindMatchRecords::Request{});
    EXPECT_EQ(found.nick_name, "Keeper");
    EXPECT_EQ(found.gold_ore, 1000u);
    // Given after the search and just before the start, so that the check below can only pass if
    // the start itself ended two days of shield.
    m_Attacker->modes.invadeShieldEnd = now.AddDays(2);
    const auto started = Ask<WebPacket::InvadeStartRecords::Response>(
        *m_Attacker, "InvadeStart", WebPacket::InvadeStartRecords::Request{});
    EXPECT_LE(m_Attacker->modes.invadeShieldEnd, m_Store.ServerNow()) << "attacking ends one's shield";
    WebPacket::InvadeClearRecords::Request clear;
    clear.game_key = started.game_key;
    clear.clear_step = 50;
    const auto cleared = Ask<WebPacket::InvadeClearRecords::Response>(*m_Attacker, "InvadeClear", clear);
    // 1000 x 0.7 x 50 %.
    EXPECT_EQ(cleared.get_gold_ore, 350u);
    // What the attacker gains is what the defender loses: 350 and 650 still add up to the 1000
    // there was.
    EXPECT_EQ(m_Attacker->modes.goldOre, 350u);
    EXPECT_EQ(m_Defender->modes.goldOre, 650u);
    EXPECT_GT(m_Defender->modes.invadeShieldEnd, m_Store.ServerNow());

    // Every other base is now shielded: the search finds none, and nothing changes.
    const std::string json = ModeHandlers::Table().at("InvadeFindMatch")(
        m_Store, *m_Attacker, eng::JsonCodec::Encode(WebPacket::InvadeFindMatchRecords::Request{}));
    ResponsePacketHeader refused;
    ASSERT_TRUE(eng::JsonCodec::Decode(json, refused));
    EXPECT_EQ(refused.ret_code, WebResultCode::RET_INVADE_MATCHING_NOT_FOUND);
    // The target of the first search is still set: neither the clear nor the search that found
    // nobody replaced it.
    EXPECT_EQ(m_Attacker->modes.invadeTarget, m_Defender->userNo);
}

// A revenge names an invasion the account suffered and not yet revenged; a start needs a target found and
// still unshielded; a refusal changes nothing on either side.
TEST_F(InvadeBaseTest, ARevengeOrAStartWithoutItsTargetIsRefusedWithNothingChanged) {
    Invade(50);
    // One invasion gives two entries with different numbers, one on each side. The difference
    // matters here, since asking revenge with the attacker's number must fail on the defender's
    // account.
    const std::uint64_t suffered = m_Defender->modes.invadeHistory.at(0).history_seq;
    const std::uint64_t made = m_Attacker->modes.invadeHistory.at(0).history_seq;
    struct Case {
        const char* name;
        // Prepares the state for the case and may be null, which makes an empty std::function;
        // calling that would throw, hence the test before the call.
        std::function<void(InvadeBaseTest&)> before;
        std::function<WebResultCode(InvadeBaseTest&)> request;
        WebResultCode code;
    };
    // A maker of requests: the returned function holds its own copy of the number, because the
    // parameter is gone by the time the loop calls it.
    const auto revenge = [](std::uint64_t seq) {
        return [seq](InvadeBaseTest& t) {
            WebPacket::InvadeRevengeRecords::Request request;
            request.history_seq = seq;
            return t.Code(*t.m_Defender, "InvadeRevenge", request);
        };
    };
    const auto start = [](InvadeBaseTest& t) {
        return t.Code(*t.m_Defender, "InvadeStart", WebPacket::InvadeStartRecords::Request{});
    };
    const Case cases[] = {
        {"a revenge on an entry the account does not have", nullptr, revenge(999),
         WebResultCode::ERROR_INVADE_REVENGE_UPDATE},
        {"a revenge on an invasion the attacker made", nullptr, revenge(made),
         WebResultCode::ERROR_INVADE_REVENGE_UPDATE},
        {"a revenge on an entry already revenged",
         [suffered](InvadeBaseTest& t) { t.m_Defender->modes.invadeHistory.at(0).is_revenge = 1; },
         revenge(suffered), WebResultCode::ERROR_INVADE_REVENGE_UPDATE},
        {"a start with no target found", nullptr, start, WebResultCode::ERROR_INVADE_FIND_USER},
        {"a start on a target shielded since it was found",
         [](InvadeBaseTest& t) {
             // The target is written directly instead of searched for, then shielded, as if the
             // shield had come up between the search and the start.
             t.m_Defender->modes.invadeTarget = t.m_Attacker->userNo;
             t.m_Attacker->modes.invadeShieldEnd = t.m_Store.ServerNow().AddDays(1);
         },
         start, WebResultCode::ERROR_INVADE_SHEILD_DT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run on the same two accounts, so everything an earlier one may have set is put
        // back first: the revenge mark, the target, the shield and the flag.
        m_Defender->modes.invadeHistory.at(0).is_revenge = 0;
        m_Defender->modes.invadeTarget = 0;
        m_Attacker->modes.invadeShieldEnd = eng::DateTime();
        m_Defender->userInfo.flag = 1;
        if (c.before) {
            c.before(*this);
        }
        // Both states are saved after the case's own preparation and just before the request, so
        // any difference found later comes from the request alone.
        const std::string defender = test_support::SavedState(m_Store, *m_Defender);
        const std::string attacker = test_support::SavedState(m_Store, *m_Attacker);
        EXPECT_EQ(c.request(*this), c.code);
        EXPECT_EQ(test_support::SavedState(m_Store, *m_Defender), defender);
        EXPECT_EQ(test_support::SavedState(m_Store, *m_Attacker), attacker);
    }
}

TEST_F(InvadeBaseTest, ARevengeIsTakenOnceAndAnInvasionThatTookNothingShieldsNoOne) {
    // The defender's base holds no ore: the invasion takes nothing and leaves it unshielded.
    Invade(100);
    EXPECT_EQ(m_Attacker->modes.invadeHistory.at(0).invade_gold_ore, 0u);
    EXPECT_LE(m_Defender->modes.invadeShieldEnd, m_Store.ServerNow());
    WebPacket::InvadeRevengeRecords::Request revenge;
    // Kept in a variable because the same request is sent twice: accepted now, refused at the end.
    revenge.history_seq = m_Defender->modes.invadeHistory.at(0).history_seq;
    EXPECT_EQ(Ask<WebPacket::InvadeRevengeRecords::Response>(*m_Defender, "InvadeRevenge", revenge).nick_name,
              "Raider");
    m_Defender->userInfo.flag = 1;
    // No search comes before this start; the accepted revenge has set the target in its place.
    const auto started = Ask<WebPacket::InvadeStartRecords::Response>(
        *m_Defender, "InvadeStart", WebPacket::InvadeStartRecords::Request{});
    WebPacket::InvadeClearRecords::Request clear;
    clear.game_key = started.game_key;
    clear.clear_step = 100;
    Ask<WebPacket::InvadeClearRecords::Response>(*m_Defender, "InvadeClear", clear);
    // The entry is marked once the revenge has been started and cleared, and the mark is what
    // refuses the repeated request below.
    EXPECT_EQ(m_Defender->modes.invadeHistory.at(0).is_revenge, 1);
    EXPECT_EQ(Code(*m_Defender, "InvadeRevenge", revenge), WebResultCode::ERROR_INVADE_REVENGE_UPDATE);
}

TEST_F(InvadeBaseTest, AGatherAboveTheStoredOreOrAStudyWithoutGoldIsRefusedWithNothingChanged) {
    // The gather asks for 1000 against these 100 in store, and the study finds no gold, since the
    // amount given in SetUp is taken away here.
    m_Defender->modes.goldOre = 100;
    m_Defender->modes.goldOreUpdate = m_Store.ServerNow();
    m_Defender->userInfo.gold = 0;
    struct Case {
        // The bodies are encoded beforehand, so that two different request types fit into one
        // table.
        const char* packet;
        std::string body;
        WebResultCode code;
    };
    WebPacket::InvadeResourceExtractionRecords::Request gather;
    gather.use_cnt = 1;
    gather.consume_to_goldbar = 1000;
    WebPacket::InvadeMineEnhanceRecords::Request study;
    study.enhance_num = 1;
    const Case cases[] = {
        {"InvadeResourceExtraction", eng::JsonCodec::Encode(gather),
         WebResultCode::ERROR_INVADE_RESOURCE_EXTRACTION_GOLD_ORE},
        {"InvadeMineEnhance", eng::JsonCodec::Encode(study), WebResultCode::ERROR_NOT_ENOUGH_GOLD},
    };
    for (const Case& c : cases) {
        ResponsePacketHeader reply;
        ASSERT_TRUE(
            eng::JsonCodec::Decode(ModeHandlers::Table().at(c.packet)(m_Store, *m_Defender, c.body), reply));
        EXPECT_EQ(reply.ret_code, c.code) << c.packet;
    }
    EXPECT_EQ(m_Defender->modes.goldOre, 100u);
    // The test sets neither this nor the mine's level; 3 and 1 are what a new account holds, so a
    // refused request must not have used up a gather or raised the mine.
    EXPECT_EQ(m_Defender->modes.miningCount, 3);
    EXPECT_EQ(m_Defender->modes.mineEnhance, 1);
}

}  // namespace

namespace {

// A league rival prepared with a base is found with its ore and its placed tools; a rival the store already
// keeps plays on with what it has.
TEST(InvadeRivalBaseTest, APreparedRivalsBaseIsFoundWithItsOreAndTools) {
    using testing_gameserver::LeagueSettings;
    // Runs on a store of its own, without the fixture, so the prepared rival is the only other
    // base to be found.
    AccountStore store;
    store.SetHeroes("attacker", {});
    LeagueSettings league;
    // The reference points into the rivals vector, so the rival is filled in before another could
    // be added, which might move it.
    LeagueSettings::Rival& rival = league.rivals.emplace_back();
    rival.socialId = "rival";
    rival.nickName = "Brann";
    rival.goldOre = 2000;
    // Tool 1 at level 3, and below it the same tool placed in slot 1; the reply is checked for
    // both.
    rival.invadeWeapons = {{1, 3, 0, 0}};
    rival.invadeWeaponTroops = {{1, 1, 1}};
    // Passed without a move, because the same settings are set a second time further down.
    store.SetLeague(league);
    AccountStore::Account* attacker = store.FindByUserNo(store.FindBySocialId("attacker")->userNo);
    attacker->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage;
    const std::string json = ModeHandlers::Table().at("InvadeFindMatch")(
        store, *attacker, eng::JsonCodec::Encode(WebPacket::InvadeFindMatchRecords::Request{}));
    WebPacket::InvadeFindMatchRecords::Response found;
    ASSERT_TRUE(eng::JsonCodec::Decode(json, found)) << json;
    EXPECT_EQ(found.nick_name, "Brann");
    EXPECT_EQ(found.gold_ore, 2000u);
    ASSERT_EQ(found.weaponList.size(), 1u);
    EXPECT_EQ(found.weaponList[0].lv, 3);
    ASSERT_EQ(found.weaponTroopList.size(), 1u);
    EXPECT_EQ(found.weaponTroopList[0].troop_slot, 1);

    // Set up again (as at the next start on the same account file): the stored base is not reset.
    store.FindByUserNo(store.FindBySocialId("rival")->userNo)->modes.goldOre = 600;
    // 600 differs from the prepared 2000, so a second setup that rewrote the base would show at
    // once.
    store.SetLeague(league);
    EXPECT_EQ(store.FindBySocialId("rival")->modes.goldOre, 600u);
}

}  // namespace

// History numbers run on past the highest an account already holds, and no two invasions share one, however
// many follow (the store counts on from one walk instead of walking every account at each invasion).
TEST_F(InvadeBaseTest, HistoryNumbersRunOnPastTheHighestHeldAndNeverRepeat) {
    // An entry planted by hand with a number far above those a new store would begin with, so that
    // counting from the start would be noticed.
    m_Defender->modes.invadeHistory.emplace_back().history_seq = 40;
    // Two invasions in a row can reach the same base because it holds no ore: nothing is taken, so
    // no shield comes up after the first.
    Invade(100);
    Invade(100);
    std::vector<std::uint64_t> given;
    for (const AccountStore::Account* account : {m_Attacker, m_Defender}) {
        for (const NetInvadeHistory& kept : account->modes.invadeHistory) {
            // The planted entry is left out, leaving the numbers the store itself gave, from both
            // sides of each invasion.
            if (kept.history_seq != 40) {
                given.push_back(kept.history_seq);
            }
        }
    }
    ASSERT_EQ(m_Attacker->modes.invadeHistory.size(), 2u);
    // Sorting puts equal numbers side by side, which adjacent_find needs, and brings the smallest
    // to the front for the last check.
    std::ranges::sort(given);
    EXPECT_EQ(std::ranges::adjacent_find(given), given.end()) << "a number given twice";
    EXPECT_GT(given.front(), 40u);
}
