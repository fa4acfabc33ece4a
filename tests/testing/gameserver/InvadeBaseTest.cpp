// The stand-in keeps each account's invasion base: its defence tools and their places, and the history of
// invasions made and suffered, and answers them back as stored.
#include "client/net/packets/modes/WebPacketInvadeClear.h"
#include "client/net/packets/modes/WebPacketInvadeFindMatch.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "client/net/packets/modes/WebPacketInvadeInfo.h"
#include "client/net/packets/modes/WebPacketInvadeRevenge.h"
#include "client/net/packets/modes/WebPacketInvadeStart.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponTroopChange.h"
#include "client/net/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;

class InvadeBaseTest : public ::testing::Test {
public:
    void SetUp() override {
        // A search from the attacker finds the defender; the defender's own closest opponent would be the
        // bystander, so only the history names the attacker.
        m_Store.SetHeroes("bystander", {});
        m_Store.SetHeroes("attacker", {});
        m_Store.SetHeroes("defender", {});
        m_Attacker = m_Store.FindByUserNo(m_Store.FindBySocialId("attacker")->userNo);
        m_Defender = m_Store.FindByUserNo(m_Store.FindBySocialId("defender")->userNo);
        ASSERT_NE(m_Attacker, nullptr);
        ASSERT_NE(m_Defender, nullptr);
        m_Attacker->userInfo.flag = 1;
        m_Attacker->modes.pvpPoint = 100;
        m_Defender->modes.pvpPoint = 50;
        m_Attacker->nickName = "Raider";
        m_Defender->nickName = "Keeper";
    }
    template <class Reply, class Request>
    Reply Ask(AccountStore::Account& account, const std::string& packet, const Request& request) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, WebResultCode::OK) << json;
        return reply;
    }
    WebPacket::InvadeInfoRecords::Response Info(AccountStore::Account& account) {
        return Ask<WebPacket::InvadeInfoRecords::Response>(account, "InvadeInfo",
                                                           WebPacket::InvadeInfoRecords::Request{});
    }
    void Place(std::uint32_t tool, std::uint8_t troop, std::uint8_t slot) {
        WebPacket::InvadeWeaponTroopChangeRecords::Request request;
        request.weapon_index = tool;
        request.troop_num = troop;
        request.troop_slot = slot;
        Ask<ResponsePacketHeader>(*m_Defender, "InvadeWeaponTroopChange", request);
    }

    AccountStore m_Store;
    AccountStore::Account* m_Attacker = nullptr;
    AccountStore::Account* m_Defender = nullptr;
};

TEST_F(InvadeBaseTest, ToolsAndTheirPlacesAreKeptAndShownToTheInvader) {
    struct Enhance {
        std::uint8_t type;
        std::uint8_t steps;
        std::uint8_t lv, enhance, evolve;
    };
    for (const Enhance& e : {Enhance{0, 2, 3, 0, 0}, Enhance{1, 4, 3, 4, 0}, Enhance{2, 9, 3, 4, 1}}) {
        WebPacket::InvadeWeaponEnhanceRecords::Request request;
        request.weapon_index = 5;
        request.enhance_type = e.type;
        request.enhance_num = e.steps;
        const auto reply =
            Ask<WebPacket::InvadeWeaponEnhanceRecords::Response>(*m_Defender, "InvadeWeaponEnhance", request);
        EXPECT_EQ(reply.po_lv, e.lv);
        EXPECT_EQ(reply.po_weapon_enhance, e.enhance);
        EXPECT_EQ(reply.po_evolve, e.evolve);
    }
    Place(5, 1, 2);
    Place(6, 1, 2);  // an occupied slot takes the new tool
    Place(5, 2, 1);
    Place(5, 2, 0);  // taken out of troop 2 only
    const auto info = Info(*m_Defender);
    ASSERT_EQ(info.weapon_list.size(), 1u);
    EXPECT_EQ(info.weapon_list[0].lv, 3);
    ASSERT_EQ(info.weapon_troop_list.size(), 1u);
    EXPECT_EQ(info.weapon_troop_list[0].weapon_idx, 6u);
    EXPECT_EQ(info.weapon_troop_list[0].troop_slot, 2);
    const auto found = Ask<WebPacket::InvadeFindMatchRecords::Response>(
        *m_Attacker, "InvadeFindMatch", WebPacket::InvadeFindMatchRecords::Request{});
    EXPECT_EQ(found.weaponList.size(), 1u);
    EXPECT_EQ(found.weaponTroopList.size(), 1u);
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
    struct Case {
        AccountStore::Account* owner;
        AccountStore::Account* other;
        std::uint8_t type;
    };
    for (const Case& c : {Case{m_Attacker, m_Defender, 0}, Case{m_Defender, m_Attacker, 1}}) {
        const auto history = Ask<WebPacket::InvadeHistoryListRecords::Response>(
            *c.owner, "InvadeHistoryList", WebPacket::InvadeHistoryListRecords::Request{});
        ASSERT_EQ(history.invade_history_list.size(), 1u);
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
    revenge.history_seq = history.invade_history_list[0]->history_seq;
    EXPECT_EQ(Ask<WebPacket::InvadeRevengeRecords::Response>(*m_Defender, "InvadeRevenge", revenge).nick_name,
              "Raider");
}

}  // namespace
