// The stand-in's package boards over the account: a package bought for rubies opens its board with the
// purchase (and answers it), one claim a server day, the next step the day after, the daily package's
// seventh-day bonus with the claim after seven rewards, the end after the last step; a package bought again
// while its board runs, a second claim and a claim past the end are refused and change nothing.
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AttendanceHandlers.h"
#include "testing/gameserver/ShopHandlers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AttendanceHandlers;
using testing_gameserver::AttendanceRules;
using testing_gameserver::ShopHandlers;
using testing_gameserver::ShopRules;
using testing_gameserver::StageReward;

constexpr std::uint32_t kDailyPackage = 8401;
constexpr std::uint32_t kDailyBoard = 100;

StageReward Of(NRewardReposit reposit, std::uint32_t count) {
    StageReward entry;
    entry.reposit = reposit;
    entry.count = count;
    entry.chance = 100.0f;
    return entry;
}

class PackageHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        AttendanceRules boards;
        AttendanceRules::Row daily;
        daily.id = kDailyBoard;
        daily.type = "DailyRuby";
        for (std::uint16_t day = 1; day <= 30; ++day) {
            daily.steps[day] = {Of(NRewardReposit::RubyInven, 50)};
        }
        daily.bonus[7] = {Of(NRewardReposit::DiamondInven, 10)};
        boards.Add(daily);
        m_Store.SetAttendanceRules(boards);
        ShopRules shop;
        ShopRules::Product& package = shop.products[kDailyPackage];
        package.id = kDailyPackage;
        package.wealth = WealthType::Ruby;
        package.price = 300;
        package.selling = true;
        package.listed = true;
        package.attendence = kDailyBoard;
        package.rewards = {Of(NRewardReposit::GoldInven, 1000)};
        shop.tableOrder.push_back(kDailyPackage);
        m_Store.SetShopRules(shop);
        const auto login = m_Store.Answer("UserLogin", R"({"social_id":"packages"})", "host");
        ASSERT_TRUE(login);
        m_Session = nlohmann::json::parse(*login).value("session_key", std::string());
        Account().userInfo.ruby = 1000;
    }
    nlohmann::json Ask(const std::string& packet, const std::string& fields) {
        const std::string json = R"({"session_key":")" + m_Session + "\"," + fields + "}";
        auto answer = ShopHandlers::Answer(m_Store, packet, json);
        if (!answer) {
            answer = AttendanceHandlers::Answer(m_Store, packet, json);
        }
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }
    nlohmann::json Buy() { return Ask("ShopPurchase", R"("product_id":8401)"); }
    nlohmann::json Claim() { return Ask("AttendenceCheck", R"("attendence_index":100)"); }
    AccountStore::Account& Account() {
        return *m_Store.FindByRequest(R"({"session_key":")" + m_Session + "\"}");
    }
    NetAttendenceInfo* Board() {
        for (NetAttendenceInfo& board : Account().social.attendances) {
            if (board.AttendenceIndex == kDailyBoard) {
                return &board;
            }
        }
        return nullptr;
    }

    AccountStore m_Store;
    std::string m_Session;
};

TEST_F(PackageHandlersTest, APurchaseOpensItsBoardAndABoardThatRunsCannotBeBoughtAgain) {
    EXPECT_EQ(Claim().value("ret_code", 0), static_cast<int>(WebResultCode::ERROR_ATTENDENCE_IS_NONE));
    const nlohmann::json bought = Buy();
    ASSERT_EQ(bought.value("ret_code", 0), 0) << bought.dump();
    EXPECT_EQ(bought["attendanceInfo"].value("AttendenceIndex", 0), static_cast<int>(kDailyBoard));
    EXPECT_EQ(bought["attendanceInfo"].value("Day", 0), 1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Account().userInfo.ruby, 700u);
    // Bought again on its last day: refused, nothing taken.
    m_Store.SetDayOffset(29);
    EXPECT_EQ(Buy().value("ret_code", 0), static_cast<int>(WebResultCode::ERROR_SHOP_ATTENDENCE_START_WITH));
    EXPECT_EQ(Account().userInfo.ruby, 700u);
    // The day after its last, the package sells again and its board starts over.
    m_Store.SetDayOffset(30);
    EXPECT_EQ(Buy().value("ret_code", 0), 0);
    EXPECT_EQ(Board()->Day, 1);
    EXPECT_EQ(Account().userInfo.ruby, 400u);
}

TEST_F(PackageHandlersTest, OneClaimAServerDayTheBonusAfterSevenAndNothingPastTheEnd) {
    ASSERT_EQ(Buy().value("ret_code", 0), 0);
    const std::uint32_t ruby = Account().userInfo.ruby;
    nlohmann::json first = Claim();
    ASSERT_EQ(first.value("ret_code", 0), 0) << first.dump();
    EXPECT_EQ(first["attendenceInfo"].value("GetRewardedCnt", 0), 1);
    EXPECT_EQ(Account().userInfo.ruby, ruby + 50);
    // A second claim the same day: refused, nothing granted.
    EXPECT_EQ(Claim().value("ret_code", 0), static_cast<int>(WebResultCode::ERROR_ATTENDENCE_UPDATE));
    EXPECT_EQ(Account().userInfo.ruby, ruby + 50);
    // The next server day stands on step 2.
    m_Store.SetDayOffset(1);
    nlohmann::json second = Claim();
    ASSERT_EQ(second.value("ret_code", 0), 0);
    EXPECT_EQ(second["attendenceInfo"].value("Day", 0), 2);
    EXPECT_EQ(second["attendenceInfo"].value("Attendence", 0), 2);
    // Seven rewards taken: the next claim brings the diamonds too and starts the count again.
    Board()->GetRewardedCnt = 7;
    m_Store.SetDayOffset(2);
    const std::uint32_t diamonds = Account().userInfo.diamond;
    nlohmann::json bonus = Claim();
    ASSERT_EQ(bonus.value("ret_code", 0), 0);
    EXPECT_EQ(Account().userInfo.diamond, diamonds + 10);
    EXPECT_EQ(bonus["attendenceInfo"].value("GetRewardedCnt", 0), 1);
    EXPECT_EQ(Board()->GetRewardedCnt, 1);
    // Past the last step the board has nothing more.
    m_Store.SetDayOffset(30);
    const std::uint32_t before = Account().userInfo.ruby;
    EXPECT_EQ(Claim().value("ret_code", 0),
              static_cast<int>(WebResultCode::ERROR_ATTENDENCE_HAVE_NOT_REWARD));
    EXPECT_EQ(Account().userInfo.ruby, before);
    EXPECT_EQ(Board()->Day, 31);
}

// A store package whose board pays it all by the day has no reward row of its own and still sells; a store
// product that pays nothing at once and opens no board is a table fault.
TEST_F(PackageHandlersTest, AStorePackageThatPaysOnlyByItsBoardGetsAPurchaseNumber) {
    struct Case {
        const char* name;
        std::uint32_t board;
        bool rewards;
        WebResultCode code;
    } const cases[] = {
        {"a daily board and no reward row", kDailyBoard, false, WebResultCode::OK},
        {"a daily board and a reward row", kDailyBoard, true, WebResultCode::OK},
        {"no board and no reward row", 0, false, WebResultCode::ERROR_SHOP_SHOP_XML_DATA},
        {"a board the table lacks", 999, false, WebResultCode::ERROR_SHOP_SHOP_XML_DATA},
    };
    constexpr std::uint32_t kStorePackage = 8405;
    for (const Case& c : cases) {
        ShopRules shop;
        ShopRules::Product& package = shop.products[kStorePackage];
        package.id = kStorePackage;
        package.cash = true;
        package.selling = true;
        package.listed = true;
        package.attendence = c.board;
        if (c.rewards) {
            package.rewards = {Of(NRewardReposit::RubyInven, 100)};
        }
        shop.cashProducts[kStorePackage].shop_index = kStorePackage;
        shop.cashProducts[kStorePackage].market_productid = "sample.package.gold.1";
        shop.tableOrder.push_back(kStorePackage);
        m_Store.SetShopRules(shop);
        WebPacket::ShopRequestPurchaseIDRecords::Request issue;
        issue.product_id = kStorePackage;
        issue.purchase.emplace().market = MarketType::OneStore;
        issue.session_key = m_Session;
        const auto reply = ShopHandlers::Answer(m_Store, "ShopRequestPurchaseID", eng::JsonCodec::Encode(issue));
        ASSERT_TRUE(reply) << c.name;
        const nlohmann::json answer = nlohmann::json::parse(*reply);
        EXPECT_EQ(answer.value("ret_code", 0), static_cast<int>(c.code)) << c.name << ": " << answer.dump();
        EXPECT_EQ(answer.value("purchase_seq", 0) != 0, c.code == WebResultCode::OK) << c.name;
    }
}

}  // namespace
