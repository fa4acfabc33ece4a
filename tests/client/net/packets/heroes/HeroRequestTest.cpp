/*
 * Drives hero decomposition, sale, locking and hero inventory extension through the client's
 * session against a test game server, and compares three things: the bodies posted, the client's
 * own model and the account kept by the server. The fixture signs in once per test, then Give
 * loads the same heroes on both sides so that their counts can be compared. A test starts a panel
 * or a session task, pumps it with RunQueue or RunPaced until the replies are handled, and only
 * then checks results. Message boxes and the dialog hook are static state shared between tests, so
 * they are reset after each one.
 */
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/WebPacketCardDeCombine.h"
#include "client/net/packets/heroes/WebPacketCardListSell.h"
#include "client/net/packets/items/WebPacketInvenExtend.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/World.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/heroes/HeroListFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using herotest::Record;
using Fault = testing_gameserver::Fault;
using Seqs = std::vector<std::uint64_t>;

// A signed-in player of the stand-in whose account and collection hold the same heroes: seqs from 1001 on,
// all of row 1 (grade 5), plus 900 locked and 901 placed in the base troop.
class HeroRequestTest : public herotest::HeroListTest {
protected:
    // The base SetUp comes first because the session and server used here come from it. A failed
    // ASSERT in SetUp makes gtest skip the test body, so no test runs without a session key. The
    // dialog hook is set last, which keeps dialogs pushed during the login out of m_Pushed.
    void SetUp() override {
        HeroListTest::SetUp();
        SetRows({{1, "A", 5, 10}});
        testing_gameserver::CardGroups groups;  // the same row as the stand-in knows it
        // The last two numbers stand in the opposite order to SetRows: 10 first, then the grade 5.
        // Both calls must describe the same row, or client and server would judge the heroes
        // differently.
        groups.Add(1, 10, 5);
        m_Server->SetCardGroups(std::move(groups));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        m_Server->SetHeroes("heroes", {});
        m_Session->StartTask(m_Session->Process_UserLogin("heroes"));
        ASSERT_TRUE(RunQueue());
        ASSERT_FALSE(m_Session->SessoinKey().empty());
        // Whatever the login left in the collection is dropped, so a test starts with only the
        // heroes it files itself.
        NCardTroopInven::Clear();
        NManagerBase::sm_OnDialogPushed = [this](const NObjectTemplate& pushed) {
            m_Pushed.push_back(pushed.path);
        };
    }
    // The hook is static and captures this fixture, so it must be cleared before the fixture is
    // destroyed. The boxes are static too and would otherwise still be open when the next test
    // starts.
    void TearDown() override {
        NManagerBase::sm_OnDialogPushed = nullptr;
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        NOkMessageBox::CloseMessageBox();
        HeroListTest::TearDown();
    }
    // The account's and the collection's heroes.
    void Give(int count) {
        // The list holds count free heroes with seqs 1001 to 1000 + count, then the two that may
        // be neither sold nor decomposed. Give(40) therefore makes 42, and 2 must remain once
        // every free hero is gone.
        std::vector<NetCardInfo> heroes;
        for (int i = 0; i < count; ++i) {
            heroes.push_back(Record(1001 + static_cast<std::uint64_t>(i), 1));
        }
        NetCardInfo locked = Record(900, 1);
        locked.is_lock = 1;
        heroes.push_back(locked);
        heroes.push_back(Record(901, 1, {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}}));
        m_Server->SetHeroes("heroes", heroes);
        File(heroes);
    }
    std::size_t AccountHeroes() const { return m_Server->FindAccount("heroes")->heroes.size(); }
    std::uint32_t AccountGold() const { return m_Server->FindAccount("heroes")->userInfo.gold; }
    static bool CoverOpen() {
        return static_cast<bool>(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover);
    }
    // Counts pushes, not open dialogs: one that was closed again still counts, and one pushed
    // twice counts as two.
    int RewardDialogs() const {
        return static_cast<int>(std::count(m_Pushed.begin(), m_Pushed.end(), NAchieveRewardResultDlg::kPath));
    }
    // Seqs of the posted bodies of the packet, in order, read from the key.
    std::vector<Seqs> PostedLists(const std::string& packet, const std::string& key) const {
        // A body that does not decode, or a key other than the two below, adds no entry. The size
        // of the result is thus the number of readable posts of that packet, including those sent
        // earlier in the same test.
        std::vector<Seqs> lists;
        for (const auto& request : m_Server->Requests()) {
            if (request.packet != packet) {
                continue;
            }
            WebPacket::CardDeCombineRecords::Request decombine;
            WebPacket::CardListSellRecords::Request sell;
            if (key == "cardSeqList" && eng::JsonCodec::Decode(request.json, decombine)) {
                lists.push_back(decombine.cardSeqList);
            } else if (key == "card_sell_list" && eng::JsonCodec::Decode(request.json, sell)) {
                lists.push_back(sell.card_sell_list);
            }
        }
        return lists;
    }

    NUserInstance* m_User = nullptr;
    std::vector<std::string> m_Pushed;
};

TEST_F(HeroRequestTest, DecompositionSendsBatchesOf15AndShowsTheMergedRewardsOnce) {
    Give(40);
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    for (int i = 0; i < 40; ++i) {
        // Heroes are added in seq order, which is what lets the checks below expect 1001 at the
        // front of the first batch and 1040 at the back of the last.
        ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(1001 + static_cast<std::uint64_t>(i)).get()));
    }
    EXPECT_TRUE(panel->AddDecompositionHeroInfo(Hero(1001).get()));  // twice: kept once
    ASSERT_EQ(panel->m_SelectedHeroList.size(), 40u);
    panel->StartCardDecomposition();
    // Both conditions are needed: the selection must be used up and the wait message closed before
    // the counts below are final.
    ASSERT_TRUE(RunPaced([&] { return panel->IsEmptySelect() && !CoverOpen(); }, 20000));
    // Two more frames give a late or second reward dialog the chance to be pushed, so that the
    // count of one means something.
    eng::testing::RunFrames(2);

    const std::vector<Seqs> sent = PostedLists("CardDeCombine", "cardSeqList");
    // 40 heroes in batches of at most 15 give 15 + 15 + 10.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), 15u);
    EXPECT_EQ(sent[1].size(), 15u);
    EXPECT_EQ(sent[2].size(), 10u);
    EXPECT_EQ(sent[0].front(), 1001u);
    EXPECT_EQ(sent[2].back(), 1040u);
    EXPECT_EQ(RewardDialogs(), 1);
    EXPECT_TRUE(panel->m_Rewards.empty());  // handed to the dialog
    EXPECT_EQ(Hero(1001), nullptr);
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 2u);
    EXPECT_EQ(AccountHeroes(), 2u);
    // Comparing with the account instead of a fixed number keeps the test independent of how much
    // gold the server grants.
    EXPECT_EQ(m_User->Gold(), AccountGold());
}

TEST_F(HeroRequestTest, RewardsMergePerKind) {
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    NetRewardData gold;
    gold.RewardReposit = NRewardReposit::GoldInven;
    gold.RewardCount = 100;
    NetRewardData item;
    item.RewardReposit = NRewardReposit::ItemInven;
    item.RewardIndex = 7;
    item.RewardCount = 2;
    NetRewardData otherItem = item;
    otherItem.RewardIndex = 8;
    // Rewards merge when both RewardReposit and RewardIndex agree, within one call and across
    // calls, and keep the order of first appearance. Gold becomes 100 + 100 = 200, item 7 becomes
    // 2 + 2 = 4, and item 8 stays a third entry because its index differs.
    panel->AddReward({gold, item, gold});
    panel->AddReward({item, otherItem});
    ASSERT_EQ(panel->m_Rewards.size(), 3u);
    EXPECT_EQ(panel->m_Rewards[0].RewardCount, 200u);
    EXPECT_EQ(panel->m_Rewards[1].RewardCount, 4u);
    EXPECT_EQ(panel->m_Rewards[2].RewardIndex, 8u);
}

TEST_F(HeroRequestTest, SaleSendsBatchesAndWritesTheGold) {
    Give(20);
    auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NHeroSellInfoGui>();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(panel->AddSellHeroInfo(Hero(1001 + static_cast<std::uint64_t>(i)), false));
    }
    panel->OnClick_StartHeroSell();
    // The price dialog (or, for high grades, the warning) confirms the sale.
    if (NYSPriceDlg* price = NYSPriceDlg::sm_Instance.Get()) {
        price->OnClick_Yes();
    } else {
        // If neither dialog came up, this stops the test before the null instance is used.
        ASSERT_TRUE(NYNMessageBox::sm_Instance);
        NYNMessageBox::sm_Instance->OnClick_Yes();
    }
    ASSERT_TRUE(RunPaced([&] { return panel->IsEmptySelect() && !CoverOpen(); }, 20000));
    const std::vector<Seqs> sent = PostedLists("CardListSell", "card_sell_list");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 15u);
    EXPECT_EQ(sent[1].size(), 5u);
    EXPECT_EQ(m_User->Gold(), AccountGold());
    EXPECT_EQ(AccountHeroes(), 2u);
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 2u);
}

TEST_F(HeroRequestTest, LockWritesTheFlagAndLeavesOutAFalseOne) {
    // 2^53 + 1 is the first whole number a double cannot hold. A seq that passed through a double
    // on its way into the JSON would come out as 9007199254740992, so the exact digits are
    // searched for in the posted text.
    const std::uint64_t big = (1ull << 53) + 1;
    m_Server->SetHeroes("heroes", {Record(big, 1)});
    File({Record(big, 1)});
    m_Session->StartTask(m_Session->Process_CardLockOrUnLock(std::to_string(big), 1));
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("CardLockOrUnLock").find("\"CardSeq\":9007199254740993"), std::string::npos)
        << LastPosted("CardLockOrUnLock");
    EXPECT_TRUE(Hero(big)->IsLock());
    EXPECT_EQ(m_Server->FindAccount("heroes")->heroes[0].is_lock, 1);
    m_Session->StartTask(m_Session->Process_CardLockOrUnLock(std::to_string(big), 0));
    ASSERT_TRUE(RunQueue());
    // Unlocking is sent by leaving IsLock out of the body, not by writing a zero.
    EXPECT_EQ(LastPosted("CardLockOrUnLock").find("IsLock"), std::string::npos)
        << LastPosted("CardLockOrUnLock");
    EXPECT_FALSE(Hero(big)->IsLock());
    // A guid that is no number queues nothing.
    const std::size_t posts = m_Server->PostCount("CardLockOrUnLock");
    // The last text is 2^64, one more than an unsigned 64-bit seq can hold, so overflow is refused
    // just like letters and empty text.
    for (const char* bad : {"abc", "", "18446744073709551616"}) {
        m_Session->StartTask(m_Session->Process_CardLockOrUnLock(bad, 1));
    }
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardLockOrUnLock"), posts);
}

// Every failure of the three families changes nothing on the client and leaves no wait message open.
TEST_F(HeroRequestTest, FailuresChangeNothingAndCloseTheWaitMessage) {
    // A null reply lets the server answer by its own rules; otherwise the given text is sent back.
    // Lists that mix a good seq with a bad one, such as 1001 with 900, show that one bad hero
    // refuses the whole list.
    struct Case {
        const char* name;
        const char* packet;
        Seqs seqs;
        Fault fault;
        const char* reply;
    };
    const Case cases[] = {
        {"sell locked", "CardListSell", {1001, 900}, Fault::None, nullptr},
        {"sell in troop", "CardListSell", {901}, Fault::None, nullptr},
        {"sell twice", "CardListSell", {1001, 1001}, Fault::None, nullptr},
        {"sell unknown", "CardListSell", {5}, Fault::None, nullptr},
        {"sell error status", "CardListSell", {1001}, Fault::ErrorStatus, nullptr},
        {"sell empty body", "CardListSell", {1001}, Fault::EmptyBody, nullptr},
        {"sell refused code", "CardListSell", {1001}, Fault::None, "{\"ret_code\":210001}"},
        {"sell no ret_code", "CardListSell", {1001}, Fault::NoResultCode, nullptr},
        {"decompose locked", "CardDeCombine", {900}, Fault::None, nullptr},
        {"decompose unknown", "CardDeCombine", {5, 1001}, Fault::None, nullptr},
        {"decompose error status", "CardDeCombine", {1001}, Fault::ErrorStatus, nullptr},
        {"decompose no ret_code", "CardDeCombine", {1001}, Fault::NoResultCode, nullptr},
        {"lock unknown", "CardLockOrUnLock", {5}, Fault::None, nullptr},
        {"lock no ret_code", "CardLockOrUnLock", {1001}, Fault::NoResultCode, nullptr},
    };
    eng::testing::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are filled anew for each case, because a case whose reply was lost may
        // already have taken 1001 from the account.
        NCardTroopInven::Clear();
        Give(2);
        m_User->SetGold(50);
        const std::uint32_t accountGold = AccountGold();
        if (c.fault != Fault::None) {
            m_Server->SetFault(c.packet, c.fault);
        }
        if (c.reply) {
            m_Server->SetReply(c.packet, c.reply);
        }
        // No panel takes part here, so the test opens the wait message itself; the sale and
        // decomposition tasks have to close it even when they fail.
        NPopupMessageBoxScreenCover::OpenPopupMessageBox("Waiting for the server...", true, false);
        if (std::string(c.packet) == "CardListSell") {
            m_Session->StartTask(m_Session->Process_CardListSell(c.seqs));
        } else if (std::string(c.packet) == "CardDeCombine") {
            m_Session->StartTask(m_Session->Process_CardDeCombine(c.seqs));
        } else {
            // A lock request names a single hero, so only the first seq is used.
            m_Session->StartTask(m_Session->Process_CardLockOrUnLock(std::to_string(c.seqs[0]), 1));
            NPopupMessageBoxScreenCover::ClosePopupMessageBox();  // this family opens none
        }
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(2);
        EXPECT_FALSE(CoverOpen());
        // Give(2) files two free heroes, the locked one and the one in the troop.
        EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 4u);
        EXPECT_EQ(m_User->Gold(), 50);
        // A lost reply leaves the server's change made; a refusal changes nothing there either.
        if (c.fault == Fault::None && !c.reply) {
            EXPECT_EQ(AccountHeroes(), 4u);
            EXPECT_EQ(AccountGold(), accountGold);
        }
        // Matters most for the lock reply without a result code: the client may set the flag only
        // after a confirmed success.
        EXPECT_FALSE(Hero(1001)->IsLock());
        // Faults and replies are set per packet name and would otherwise carry over into the next
        // case with the same packet.
        m_Server->SetFault(c.packet, Fault::None);
        m_Server->ClearReply(c.packet);
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
    }
}

// The extension asks its price first; its confirmation sends the hero inventory's extension, which pays the
// ruby and widens the hero inventory as the server says; a short balance sends nothing.
TEST_F(HeroRequestTest, ExtensionConfirmedOnItsPriceWidensTheHeroInventory) {
    struct Case {
        const char* name;
        std::uint32_t ruby;
        std::size_t posts;
        std::uint32_t rubyAfter;
        std::uint32_t sizeAfter;
    };
    // The price is 50 ruby. With 60 the request goes out, leaving 60 - 50 = 10 and widening 100 to
    // 110; with 40 nothing is posted and both values stay.
    const Case cases[] = {{"enough ruby", 60, 1, 10, 110}, {"short of ruby", 40, 0, 40, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's count runs on across the cases, so each case checks the difference.
        const std::size_t postsBefore = m_Server->PostCount("InvenExtend");
        NetUserInfo info = m_Server->FindAccount("heroes")->userInfo;
        info.ruby = c.ruby;
        info.card_inven_max_count = 100;
        // Server and client start from the same ruby and size. The account's record is copied and
        // changed in two fields, which leaves the rest of it as it was.
        m_Server->SetUserInfo("heroes", info);
        m_User->SetRuby(c.ruby);
        m_User->BaseInfo().card_inven_max_count = 100;

        m_Pushed.clear();
        m_List->OnClick_TryExtend();
        EXPECT_EQ(m_Pushed, std::vector<std::string>{NConstants::NOkPriceDlg_Path});
        auto* dialog = eng::World::Get().FindObjectOfType<NOkPriceDlg>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->m_strCaption, "Expand hero storage");
        EXPECT_EQ(dialog->m_strBtnDesc, "Expand");
        EXPECT_EQ(dialog->Prices(), (std::vector<std::pair<WealthType, int>>{{WealthType::Ruby, 50}}));
        // Opening the dialog must not post anything yet; only the confirmation may.
        EXPECT_EQ(m_Server->PostCount("InvenExtend"), postsBefore);

        eng::testing::LogCapture quiet;
        dialog->OnClick_Ok();
        dialog->OnClick_Ok();  // a second press during the close asks nothing more
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("InvenExtend"), postsBefore + c.posts);
        // Without a post in this case, LastPosted could only return the body of an earlier one.
        if (c.posts) {
            WebPacket::InvenExtendRecords::Request sent;
            ASSERT_TRUE(eng::JsonCodec::Decode(LastPosted("InvenExtend"), sent));
            EXPECT_FALSE(sent.isiteminven);
        }
        EXPECT_EQ(m_User->Ruby(), c.rubyAfter);
        EXPECT_EQ(m_User->BaseInfo().card_inven_max_count, c.sizeAfter);
        EXPECT_EQ(m_Server->FindAccount("heroes")->userInfo.card_inven_max_count, c.sizeAfter);
        NYSPriceDlg::CloseMessageBox();
        // The next case finds its dialog by type, so the old one has to be gone first or it could
        // be found instead.
        ASSERT_TRUE(RunPaced([] { return !eng::World::Get().FindObjectOfType<NOkPriceDlg>(true); }));
    }
}

}  // namespace
