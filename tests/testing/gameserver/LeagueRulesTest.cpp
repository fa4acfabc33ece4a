// The stand-in's league: the deck a player files is the one its rivals meet, and a paid search for opponents
// takes its rubies or is refused with nothing changed.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketPvpDeckIn.h"
#include "client/net/packets/modes/WebPacketPvpDeckOut.h"
#include "client/net/packets/modes/WebPacketPvpRivalInfo.h"
#include "client/net/packets/modes/WebPacketPvpSelectMatch.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using C = WebResultCode;

// The request as the server's table answers it, from whichever family handles the packet.
std::string AskLeague(AccountStore& store, AccountStore::Account& account, const std::string& packet,
                      const std::string& json) {
    // The troop table is searched first and the mode table takes the rest. A packet name that
    // neither holds fails in at() instead of giving an empty answer.
    const auto& troops = testing_gameserver::GrowthHandlers::TroopTable();
    if (auto found = troops.find(packet); found != troops.end()) {
        return found->second(store, account, json);
    }
    return testing_gameserver::ModeHandlers::Table().at(packet)(store, account, json);
}

template <class Reply>
Reply ReadLeague(const std::string& json) {
    Reply reply;
    // A failed decode marks the test as failed but still returns the reply, because gtest's ASSERT
    // macros cannot be used in a function that returns a value. The caller goes on with whatever
    // was decoded.
    EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
    return reply;
}

NetCardInfo LeagueHero(std::uint64_t seq, std::uint32_t index, std::uint8_t pvpSlot = 0) {
    NetCardInfo hero(static_cast<int>(index));
    hero.card_seq = seq;
    // Slot 0 stands for no league slot, so such a hero gets no position in the troop.
    if (pvpSlot != 0) {
        hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, pvpSlot);
    }
    return hero;
}

// The rival's heroes: 1 (row 1001) in league slot 1, 2 (row 1011, 1001's family) and 3 (row 1002) nowhere.
class LeagueRulesTest : public ::testing::Test {
public:
    // The accounts must be stored before the lookups below, which dereference what they find. Rows
    // 1001 and 1011 share group 1, which is what lets a later step meet the refusal of a second
    // hero of one family.
    void SetUp() override {
        CardGroups groups;
        groups.Add(1001, 1);
        groups.Add(1011, 1);
        groups.Add(1002, 2);
        m_Store.SetCardGroups(groups);
        m_Store.SetHeroes("rival", {LeagueHero(1, 1001, 1), LeagueHero(2, 1011), LeagueHero(3, 1002)});
        m_Store.SetHeroes("player", {});
        m_Rival = m_Store.FindByUserNo(m_Store.FindBySocialId("rival")->userNo);
        m_Player = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // The player's paid offer names the rival, whose troop the detail request may then show.
        m_Player->modes.league.offer = {m_Rival->userNo};
    }
    C DeckIn(std::uint64_t seq, std::int32_t slot) {
        WebPacket::PvpDeckInRecords::Request request;
        request.card_seq = seq;
        request.troop_pos = slot;
        const auto reply = ReadLeague<WebPacket::PvpDeckInRecords::Response>(
            AskLeague(m_Store, *m_Rival, "PvpDeckIn", eng::JsonCodec::Encode(request)));
        // Some steps expect a refusal, so the echoed hero is checked only when the code is OK.
        if (reply.ret_code == C::OK) {
            EXPECT_TRUE(reply.card_info && reply.card_info->card_seq == seq);
        }
        return reply.ret_code;
    }
    C DeckOut(std::uint64_t seq) {
        WebPacket::PvpDeckOutRecords::Request request;
        request.card_seq = seq;
        // Only the code is wanted, so the answer is decoded as the bare header.
        return ReadLeague<ResponsePacketHeader>(
                   AskLeague(m_Store, *m_Rival, "PvpDeckOut", eng::JsonCodec::Encode(request)))
            .ret_code;
    }
    // The rival's league troop as the player's detail request shows it: hero number to slot.
    std::map<std::uint64_t, int> MetDeck() {
        // The deck is read through the player's request and not from the rival's account, so the
        // comparison covers what an opponent is shown. Keying by hero number makes the order of
        // the answered list irrelevant, while an extra or missing hero still fails the comparison.
        WebPacket::PvpRivalInfoRecords::Request request;
        request.rival_seq = m_Rival->userNo;
        const auto reply = ReadLeague<WebPacket::PvpRivalInfoRecords::Response>(
            AskLeague(m_Store, *m_Player, "PvpRivalInfo", eng::JsonCodec::Encode(request)));
        std::map<std::uint64_t, int> deck;
        for (const NetCardInfo& hero : reply.rival_card_list) {
            deck[hero.card_seq] = hero.GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
        }
        return deck;
    }

    AccountStore m_Store;
    // Both pointers refer to accounts held by m_Store and own nothing. gtest builds a new fixture
    // for each test, so neither decks nor rubies carry over from one test to another.
    AccountStore::Account* m_Rival = nullptr;
    AccountStore::Account* m_Player = nullptr;
};

TEST_F(LeagueRulesTest, TheLeagueDeckFiledIsTheDeckRivalsMeet) {
    // Hero 3 joins; hero 1 leaves slot 1 to hero 3 and goes; hero 1 comes back elsewhere and leaves again.
    struct Step {
        const char* name;
        bool in;
        std::uint64_t hero;
        // Ignored when the step takes a hero out; those rows carry 0.
        std::int32_t slot;
        C code;
        // The whole deck expected after the step; a refused step repeats the deck before it.
        std::map<std::uint64_t, int> met;
    };
    // The steps share one store, so each starts from the deck the last one left and their order
    // matters. From {1 in slot 1}, hero 3 takes slot 2, then moves to slot 1 and pushes hero 1
    // out, leaving {3 in slot 1}. Hero 2 in slot 2 is refused for its family because hero 1 stands
    // in slot 4. With slots 0 and 6 that clash still exists, yet the slot's code is expected, so
    // the slot has to be judged before the family.
    const Step steps[] = {
        {"a hero joins a free slot", true, 3, 2, C::OK, {{1, 1}, {3, 2}}},
        {"the hero standing in the slot leaves it", true, 3, 1, C::OK, {{3, 1}}},
        {"a hero comes back to another slot", true, 1, 4, C::OK, {{1, 4}, {3, 1}}},
        {"a second hero of a family is refused",
         true,
         2,
         2,
         C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX,
         {{1, 4}, {3, 1}}},
        {"a hero the account lacks is refused",
         true,
         9,
         2,
         C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ,
         {{1, 4}, {3, 1}}},
        {"no slot is refused", true, 2, 0, C::ERROR_TROOP_CARD_CHANGE_SEL_DB, {{1, 4}, {3, 1}}},
        {"a slot past the troop is refused", true, 2, 6, C::ERROR_TROOP_CARD_CHANGE_SEL_DB, {{1, 4}, {3, 1}}},
        {"a hero leaves", false, 1, 0, C::OK, {{3, 1}}},
        {"leaving a hero the account lacks is refused",
         false,
         9,
         0,
         C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ,
         {{3, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.in ? DeckIn(step.hero, step.slot) : DeckOut(step.hero), step.code);
        EXPECT_EQ(MetDeck(), step.met);
    }
}

TEST_F(LeagueRulesTest, APaidSearchTakesItsRubiesAndAFreeOneNone) {
    // The held amounts are built from the price constant, so the cases stay on its boundary if it
    // changes: price + 5 leaves 5, the price exactly leaves 0, and price - 1 is refused and stays
    // whole.
    constexpr std::uint32_t kPrice = NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY;
    struct Case {
        const char* name;
        std::uint8_t isRuby;
        std::uint32_t held;
        C code;
        std::uint32_t left;
    };
    const Case cases[] = {
        {"paid", 1, kPrice + 5, C::OK, 5},
        {"paid with the price exactly", 1, kPrice, C::OK, 0},
        {"paid without the price", 1, kPrice - 1, C::ERROR_NOT_ENOUGH_RUBY, kPrice - 1},
        {"free", 0, 3, C::OK, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the rubies anew keeps a case from depending on what the previous search took.
        m_Player->userInfo.ruby = c.held;
        WebPacket::PvpSelectMatchRecords::Request request;
        request.is_ruby = c.isRuby;
        const auto reply = ReadLeague<WebPacket::PvpSelectMatchRecords::Response>(
            AskLeague(m_Store, *m_Player, "PvpSelectMatch", eng::JsonCodec::Encode(request)));
        EXPECT_EQ(reply.ret_code, c.code);
        EXPECT_EQ(m_Player->userInfo.ruby, c.left);
        if (c.code == C::OK) {
            EXPECT_EQ(reply.po_ruby, c.left);
            // These two checks end the test on failure, since the line after them dereferences the
            // list and reads its first entry.
            ASSERT_TRUE(reply.rival_Info);
            ASSERT_EQ(reply.rival_Info->size(), 1u);
            EXPECT_EQ((*reply.rival_Info)[0]->user_seq, m_Rival->userNo);
        } else {
            // A refused search must carry no rival list at all; a list that is present but empty
            // would fail here.
            EXPECT_FALSE(reply.rival_Info);
        }
    }
}

}  // namespace
