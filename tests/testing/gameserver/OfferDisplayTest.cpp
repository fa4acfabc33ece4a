// The stand-in's display answer says whether targeted offers may pop up, from the stored account.
#include "client/net/session/WebPacketNotifyDisplay.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_gameserver;

// Flips the offer switch on one stored account and asks for NotifyDisplay after each flip,
// expecting the inverse in the decoded reply.
TEST(OfferDisplay, TheDisplayAnswerFollowsTheAccountsOfferSwitch) {
    AccountStore store;
    store.SetHeroes("player", {});
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("player")->userNo);
    ASSERT_NE(account, nullptr);
    // No login runs here, so the key is set by hand; the request below finds the account by it.
    account->sessionKey = "key";
    // The return to false catches an answer that stays off once the switch has been set.
    for (const bool off : {false, true, false}) {
        account->social.offersOff = off;
        const auto json = store.Answer("NotifyDisplay", R"({"session_key":"key"})", "127.0.0.1");
        WebPacket::NotifyDisplayRecords::Response reply;
        ASSERT_TRUE(json && eng::JsonCodec::Decode(*json, reply));
        EXPECT_EQ(reply.display.IsCRMDisplay, !off);
    }
}

}  // namespace
