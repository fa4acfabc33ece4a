// The gold-for-ruby exchange: its price, its dialog and request, and the actions short of gold that it
// lets go on once the server has answered.
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/FailedAnswers.h"
#include "tests/support/ItemRows.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_gameserver::Fault;

constexpr const char* kUser = "exchange";

using ExchangeWealthPrice = testsupport::ClientTest;

// Each row sets the gold held, asks for a price and checks both halves of the answer. One unit is
// 10 ruby for 4,000 gold and a part unit counts as a whole one: 10,000 needed with 3,000 held
// leaves 7,000, which takes two units, so 20 ruby for 8,000 gold. A pair that is not ruby for gold
// yields 0 and 0, as does a need already met.
TEST_F(ExchangeWealthPrice, TheMissingGoldIsBoughtInWholeUnitsOfTheBasicRate) {
    struct Case {
        const char* what;
        WealthType use;
        WealthType exchange;
        std::uint32_t need;
        std::int64_t held;
        int ruby;
        int gold;
    };
    // The shortfall of 20,000,001 is one gold past 5,000 full units. A 32-bit float would round it
    // to 20,000,000 and lose the last unit, so the arithmetic has to stay exact at this size.
    const Case cases[] = {
        {"7,000 short: two units", WealthType::Ruby, WealthType::Gold, 10'000, 3'000, 20, 8'000},
        {"4,001 short: two units", WealthType::Ruby, WealthType::Gold, 5'001, 1'000, 20, 8'000},
        {"exactly one unit short", WealthType::Ruby, WealthType::Gold, 4'000, 0, 10, 4'000},
        {"exactly what is held", WealthType::Ruby, WealthType::Gold, 3'000, 3'000, 0, 0},
        {"more than needed held", WealthType::Ruby, WealthType::Gold, 100, 3'000, 0, 0},
        {"gold paying for gold", WealthType::Gold, WealthType::Gold, 10'000, 0, 0, 0},
        {"ruby for ruby", WealthType::Ruby, WealthType::Ruby, 10'000, 0, 0, 0},
        // Above 16.7 million the last gold of the shortfall must still cost a whole unit.
        {"20,000,001 short: 5,001 units", WealthType::Ruby, WealthType::Gold, 20'000'001, 0, 50'010, 20'004'000},
        {"16,777,217 short", WealthType::Ruby, WealthType::Gold, 16'777'217, 0, 41'950, 16'780'000},
    };
    // ExchangeWealth is not given the balance, so the gold held reaches it through this user
    // component, which must exist before the first call.
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    for (const Case& c : cases) {
        user->SetGold(c.held);
        // Starting from -1 shows that both results are really written, even in the rows that
        // expect 0.
        int ruby = -1;
        int gold = -1;
        NExchangeWealthDlg::ExchangeWealth(c.use, c.exchange, c.need, ruby, gold);
        EXPECT_EQ(ruby, c.ruby) << c.what;
        EXPECT_EQ(gold, c.gold) << c.what;
    }
}

// A player with 1,000 gold and 100 ruby; hero 101 wears item 900 (grade 2), whose removal costs 5,000 gold.
class ExchangeGoldTest : public testsupport::StandInServerTest {
protected:
    // The order matters: the tables and the user component are in place before the login, whose
    // answer fills the user's balance. A failed ASSERT here makes gtest skip the test body, so no
    // test runs on a half-built player.
    void SetUp() override {
        StandInServerTest::SetUp();
        // The troop inventory is static and would carry heroes from one test to the next, so it is
        // emptied both here and in TearDown.
        NCardTroopInven::Clear();
        NDataManager* data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        // The ids below must line up. Hero 101 is of card 1001, item 900 is of item row 5001, that
        // row has grade 2, and the price row for grade 2 asks 5,000 gold.
        NCardData card;
        card.m_CardIndex = 1001;
        heroes::SetCardRows(*data, {card});
        NItemData weapon = testsupport::ItemRow(5001, NItemType::Weapon, NItemUseType::None);
        weapon.m_ItemGrade = 2;
        testsupport::SetItemRows(*data, {weapon});
        NPriceItemUnEquip price;
        price.m_Grade = 2;
        price.m_NormalPrice = {WealthType::Gold, 5'000};
        // The price rows are keyed by grade, so the price of a removal is found through the item's
        // grade and not its id.
        testsupport::SetTableRows(data->m_PriceItemUnEquipDataLoad, data->m_PriceItemUnEquipDataMap, {price},
                                  &NPriceItemUnEquip::m_Grade);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        NetCardInfo hero = heroes::Record(101, 1001, {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}});
        NetItemInfo worn = heroes::WornItem(900, 5001);
        // The item names its wearer here and is also listed in the hero's equip_items, so both
        // sides of the link agree.
        worn.card_seq = 101;
        hero.equip_items = std::vector<NetItemInfo>{worn};
        NetUserInfo wealth;
        wealth.gold = 1'000;
        wealth.ruby = 100;
        ASSERT_TRUE(LogInWithHeroes(*m_Session, kUser, {hero}, wealth));
        ASSERT_EQ(m_User->Gold(), 1'000);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    // The packets sent since the set-up's login.
    std::vector<std::string> Sent() const {
        // Requests are kept in the order the server got them, which lets tests compare the whole
        // sequence. A login is left out wherever it occurs, not just the first one.
        std::vector<std::string> sent;
        for (const auto& request : m_Server->Requests()) {
            if (request.packet != "UserLogin") {
                sent.push_back(request.packet);
            }
        }
        return sent;
    }
    // A missing label reads as empty text, so a comparison fails with a message instead of
    // crashing the test.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : ""; }

    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
};

// Follows one upgrade from start to end: the cost is above the 1,000 gold held, the dialog opens
// in place of the request, the exchange is sent, and its success starts the same upgrade again
// without another click.
TEST_F(ExchangeGoldTest, AFormationUpgradeShortOfGoldGoesOnAfterTheExchange) {
    auto* enhance = eng::SceneObject::Create("Enhance")->AddComponent<NPanelHeroCampEnhance>();
    enhance->SelectCampType(NFormationType::FormationType_23, 9);
    enhance->EnhanceNumPlus();
    // The cost is pinned because the amounts further down follow from it: 24,700 less the 1,000
    // held is the shortfall.
    ASSERT_EQ(enhance->m_CampEnhanceCost, 24'700);
    enhance->StartHeroCampEnhance();
    eng::testing::RunFrames(1);

    // This raw pointer is good only while the dialog is open. After the exchange the test asks
    // sm_Instance again instead of using it.
    NExchangeWealthDlg* dialog = NExchangeWealthDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr) << "short of gold, the exchange is offered instead of a request";
    EXPECT_TRUE(Sent().empty());
    // 23,700 short: six units, 60 ruby for 24,000 gold.
    EXPECT_EQ(Text(dialog->m_UseCount), "60");
    EXPECT_EQ(Text(dialog->m_ExchangeCount), "24,000");

    dialog->OnClick_Exchange();
    EXPECT_TRUE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover)
        << "the exchange covers the screen";
    // The queue is run twice because the second request does not exist until the first is
    // answered: the exchange's answer runs the callback that adds the upgrade.
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(RunQueue());
    // The dialog needs some frames to close, so its absence is checked only after these.
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NExchangeWealthDlg::sm_Instance) << "the dialog closed";
    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover)
        << "the answer took the cover away";
    EXPECT_NE(LastPosted("ExchangeGold").find(R"("spendRubyNum":60)"), std::string::npos)
        << LastPosted("ExchangeGold");
    // The 100 ruby from the login less the 60 spent.
    EXPECT_EQ(m_User->Ruby(), 40u);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ExchangeGold", "FormationEnhance"}))
        << "the yes callback tried the upgrade again";
    const auto account = m_Server->FindAccount(kUser);
    EXPECT_EQ(account->userInfo.ruby, 40u);
    EXPECT_EQ(static_cast<std::int64_t>(account->userInfo.gold), m_User->Gold()) << "the stand-in agrees";
}

// The same path with another action: 5,000 needed and 1,000 held leaves 4,000, exactly one unit,
// so 10 ruby.
TEST_F(ExchangeGoldTest, APaidUnequipShortOfGoldAsksAgainAfterTheExchange) {
    auto* item = eng::SceneObject::Create("Item")->AddComponent<NPanelItemInfoBaseGui>();
    // SendUnEquip takes no argument, so the worn item has to be selected on the session first.
    m_Session->m_SelectItemGuid = "900";
    item->SendUnEquip();
    eng::testing::RunFrames(1);
    NExchangeWealthDlg* dialog = NExchangeWealthDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    // The dialog keeps the full price here, not the 4,000 that is missing.
    EXPECT_EQ(dialog->m_TotalWealthNeed, 5'000u);
    EXPECT_EQ(Text(dialog->m_UseCount), "10");
    dialog->OnClick_Exchange();
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ExchangeGold", "ItemUnEquip"}));
}

// The steps share one player, and each relies on the one before having left 1,000 gold, 100 ruby
// and no open exchange dialog.
TEST_F(ExchangeGoldTest, NoExchangeIsSentShortOfRubyOrForNoWealthAndARefusalChangesNothing) {
    NExchangeWealthDlg::OpenMessageBox(WealthType::None, WealthType::Gold, 10'000, nullptr, "", nullptr, "");
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::None, 10'000, nullptr, "", nullptr, "");
    EXPECT_FALSE(NExchangeWealthDlg::sm_EWMessageBox) << "nothing opens for no wealth";

    // Holding what is needed: the dialog shows 0 for 0 and exchanging sends nothing.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, 1'000, nullptr, "", nullptr, "");
    ASSERT_TRUE(NExchangeWealthDlg::sm_Instance);
    EXPECT_EQ(Text(NExchangeWealthDlg::sm_Instance->m_UseCount), "0");
    NExchangeWealthDlg::sm_Instance->OnClick_Exchange();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NExchangeWealthDlg::sm_Instance);
    EXPECT_TRUE(Sent().empty()) << "no exchange of 0 ruby";

    // 100,000 gold would cost 250 ruby of the 100 held: the shortage box opens, nothing is sent.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, 100'000, nullptr, "", nullptr, "");
    ASSERT_TRUE(NExchangeWealthDlg::sm_Instance);
    NExchangeWealthDlg::sm_Instance->OnClick_Exchange();
    eng::testing::RunFrames(30);
    EXPECT_TRUE(NYSPriceDlg::sm_Instance) << "the balance check's price box";
    EXPECT_FALSE(NExchangeWealthDlg::sm_Instance);
    EXPECT_TRUE(Sent().empty());

    // A failed exchange runs nothing: balances stay, the upgrade is not tried again.
    auto* enhance = eng::SceneObject::Create("Enhance")->AddComponent<NPanelHeroCampEnhance>();
    enhance->SelectCampType(NFormationType::FormationType_23, 9);
    // The refusal carries balances of its own, 1 ruby and 999,999 gold. They must not be taken
    // over, which the balance checks at the end of the loop would show.
    for (const testsupport::FailedAnswer& failure :
         testsupport::FailedAnswers(R"({"ret_code":210002,"userRuby":1,"userGold":999999})")) {
        SCOPED_TRACE(failure.name);
        eng::testing::LogCapture quiet;
        failure.arrange(*m_Server, "ExchangeGold");
        // The server's request list keeps growing over the loop, so only entries from this index
        // on belong to the current failure.
        const std::size_t before = Sent().size();
        enhance->StartHeroCampEnhance();
        ASSERT_TRUE(NExchangeWealthDlg::sm_Instance);
        NExchangeWealthDlg::sm_Instance->OnClick_Exchange();
        // One run is enough here: a failed exchange calls nothing back, so no second request joins
        // the queue.
        ASSERT_TRUE(RunQueue());
        // Only the exchange went out (a lost answer is retried by the transport); the upgrade waits.
        const std::vector<std::string> sent = Sent();
        // At least one new request must exist, or the loop below would pass without checking
        // anything.
        ASSERT_GT(sent.size(), before);
        for (std::size_t i = before; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i], "ExchangeGold");
        }
        EXPECT_EQ(m_User->Gold(), 1'000);
        EXPECT_EQ(m_User->Ruby(), 100u);
        // Both the fault and the canned reply are taken back, whichever this case used, so that
        // the next failure is arranged on a server answering normally.
        m_Server->SetFault("ExchangeGold", Fault::None);
        m_Server->ClearReply("ExchangeGold");
    }
}

}  // namespace
