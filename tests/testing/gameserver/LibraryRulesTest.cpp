// The stand-in's hero library: every hero kind the account holds, once.
#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "client/net/wire/NetCardInfo.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/LibraryRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_gameserver::AccountStore;

TEST(LibraryRulesTest, TheLibraryListsEachHeldKindOnceWhateverTheRange) {
    AccountStore store;
    store.SetHeroes("player", {NetCardInfo(1003), NetCardInfo(1001), NetCardInfo(1003)});
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("player")->userNo);
    ASSERT_NE(account, nullptr);
    WebPacket::CardLibraryRecords::Request request;
    request.start_index = 5;
    request.request_count = 1;
    WebPacket::CardLibraryRecords::Response reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        testing_gameserver::LibraryRules::CardLibrary(store, *account, eng::JsonCodec::Encode(request)),
        reply));
    ASSERT_TRUE(reply.card_list);
    std::vector<std::uint32_t> kinds;
    for (const NCardLIbraryInfo& entry : *reply.card_list) {
        kinds.push_back(entry.card_index);
    }
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{1001, 1003}));
    EXPECT_EQ(reply.total_count, 2);
}

}  // namespace
