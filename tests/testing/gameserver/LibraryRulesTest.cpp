// The stand-in's hero library: every hero kind the account holds, once, paged by the asked range.
#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "client/wire/NetCardInfo.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/LibraryRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_gameserver::AccountStore;

std::vector<std::uint32_t> Library(AccountStore& store, AccountStore::Account& account, std::uint32_t start,
                                   std::uint32_t count, std::int32_t& total) {
    WebPacket::CardLibraryRecords::Request request;
    request.start_index = start;
    request.request_count = count;
    WebPacket::CardLibraryRecords::Response reply;
    EXPECT_TRUE(eng::JsonCodec::Decode(
        testing_gameserver::LibraryRules::CardLibrary(store, account, eng::JsonCodec::Encode(request)),
        reply));
    std::vector<std::uint32_t> kinds;
    // An absent list is read as an empty one, so a page without entries compares equal to {} in
    // either form.
    for (const NCardLIbraryInfo& entry : reply.card_list.value_or(std::vector<NCardLIbraryInfo>{})) {
        kinds.push_back(entry.card_index);
    }
    total = reply.total_count;
    return kinds;
}

// Kind 1003 is held twice and stored ahead of 1001, so the expected {1001, 1003} checks both the
// merging of duplicates and the ascending order.
TEST(LibraryRulesTest, TheLibraryListsEachHeldKindOncePagedByTheAskedRange) {
    AccountStore store;
    store.SetHeroes("player", {NetCardInfo(1003), NetCardInfo(1001), NetCardInfo(1003)});
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("player")->userNo);
    ASSERT_NE(account, nullptr);
    struct Case {
        std::uint32_t start, count;
        std::vector<std::uint32_t> kinds;
    };
    // A count of 0 asks for everything from the start index. Start 1 with count 1 skips 1001 and
    // gives {1003}, and start 5 lies past both kinds, which gives an empty page and no error.
    for (const Case& c : {Case{0, 0, {1001, 1003}}, Case{1, 1, {1003}}, Case{0, 1, {1001}}, Case{5, 1, {}}}) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.count));
        std::int32_t total = 0;
        EXPECT_EQ(Library(store, *account, c.start, c.count, total), c.kinds);
        // The total counts the kinds held, not those on the page, so it stays 2 even for the empty
        // page.
        EXPECT_EQ(total, 2);
    }
}

}  // namespace
