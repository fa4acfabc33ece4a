#pragma once

#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// A stack of an account's inventory: its sequence, row and pieces.
inline NetItemInfo HeldItem(std::uint64_t seq, std::uint32_t index, std::uint32_t count = 1) {
    NetItemInfo item;
    item.item_seq = seq;
    item.item_index = index;
    item.item_count = count;
    return item;
}

// A hero standing in slot 1 of troops 1 to 4 of every troop type, so that every start's troop holds one.
inline NetCardInfo EveryTroopHero(std::uint64_t seq, std::uint32_t index = 1001) {
    NetCardInfo hero(index);
    hero.card_seq = seq;
    for (int type = static_cast<int>(TroopType::Troop_Base); type < static_cast<int>(TroopType::Troop_Max);
         ++type) {
        for (int no = 1; no <= 4; ++no) {
            hero.SetDeckSlotPos(static_cast<TroopType>(type), static_cast<NTroopsNo>(no), 1);
        }
    }
    return hero;
}

// The held stack of that sequence, or null.
inline NetItemInfo* FindHeld(testing_gameserver::AccountStore::Account& account, std::uint64_t seq) {
    for (NetItemInfo& item : account.modes.items) {
        if (item.item_seq == seq) {
            return &item;
        }
    }
    return nullptr;
}

// The result code of a stand-in answer.
inline WebResultCode ResultCode(const std::string& answer) {
    ResponsePacketHeader header;
    EXPECT_TRUE(eng::JsonCodec::Decode(answer, header));
    return header.ret_code;
}

// A rule card's refusals: each case starts from the fixture's fresh account (`reset`), breaks one
// precondition (`prepare`), sends its body, and must be refused with its code, the saved state unchanged.
template <typename Fixture>
struct Refusal {
    const char* name;
    std::function<void(Fixture&)> prepare;
    std::string body;
    WebResultCode code;
};

template <typename Fixture, typename Reset, typename Send>
void ExpectRefusals(Fixture& fixture, const std::vector<Refusal<Fixture>>& cases, Reset reset, Send send) {
    for (const Refusal<Fixture>& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        if (c.prepare) {
            c.prepare(fixture);
        }
        const std::string before = SavedState(fixture.m_Store, fixture.m_Account);
        EXPECT_EQ(ResultCode(send(c.body)), c.code);
        EXPECT_EQ(SavedState(fixture.m_Store, fixture.m_Account), before) << "a refusal changes nothing";
    }
    reset();
}

// The steps of a rule-card fixture whose `Send(packet, body)` answers a request: the answer's code, and a
// table of refusals played from a fresh fixture (`SetUp`) each.
template <typename Fixture>
struct RuleCardSteps {
    WebResultCode Code(const std::string& packet, const std::string& body) {
        return ResultCode(Self().Send(packet, body));
    }
    void ExpectRefusals(const char* packet, const std::vector<Refusal<Fixture>>& cases) {
        Fixture& fixture = Self();
        test_support::ExpectRefusals(
            fixture, cases, [&fixture] { fixture.SetUp(); },
            [&fixture, packet](const std::string& body) { return fixture.Send(packet, body); });
    }

private:
    Fixture& Self() { return static_cast<Fixture&>(*this); }
};

}  // namespace test_support
