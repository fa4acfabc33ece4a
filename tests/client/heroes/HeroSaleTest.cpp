#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/model/NUserInstance.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/World.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/heroes/HeroListFixture.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using herotest::Record;
using Seqs = std::vector<std::uint64_t>;

struct SoldBatch {
    std::vector<std::uint64_t> card_sell_list;
    ENG_RECORD(SoldBatch, ENG_FIELD(card_sell_list))
};

class HeroSaleTest : public herotest::HeroListTest {
protected:
    void SetUp() override {
        HeroListTest::SetUp();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Panel = eng::SceneObject::Create("Sell")->AddComponent<NHeroSellInfoGui>();
    }

    // Heroes 1..count of grade 3, on the stand-in's account and in the collection.
    void OwnHeroes(int count, std::uint32_t gold) {
        SetRows({{1, "A", 3, 10}, {2, "B", 5, 11}});
        // The stand-in prices a sold hero by the same rows.
        testing_gameserver::CardGroups serverRows;
        serverRows.Add(1, 10, 3);
        serverRows.Add(2, 11, 5);
        m_Server->SetCardGroups(serverRows);
        std::vector<NetCardInfo> heroes;
        for (int i = 1; i <= count; ++i) {
            heroes.push_back(Record(static_cast<std::uint64_t>(i), 1));
        }
        NetUserInfo wealth;
        wealth.gold = gold;
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "seller", heroes, wealth));
        m_User->SetGold(gold);
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(static_cast<std::uint64_t>(i)), true));
        }
    }

    // The batch sizes posted so far.
    std::vector<std::size_t> Batches() const {
        std::vector<std::size_t> sizes;
        for (const auto& request : m_Server->Requests()) {
            SoldBatch batch;
            if (request.packet == "CardListSell" && eng::JsonCodec::Decode(request.json, batch)) {
                sizes.push_back(batch.card_sell_list.size());
            }
        }
        return sizes;
    }

    // Runs the sale loop until nothing is selling any more (each batch waits a second first).
    void RunSale() {
        for (int i = 0; i < 8; ++i) {
            eng::testing::RunFrames(40);
            ASSERT_TRUE(RunQueue());
        }
    }

    static std::string BoxText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }

    NUserInstance* m_User = nullptr;
    NHeroSellInfoGui* m_Panel = nullptr;
};

// The shown price is the selection's total, or only the room left under the gold item's maximum.
TEST_F(HeroSaleTest, ThePriceShownIsCappedByTheGoldItemsMaximum) {
    SetRows({{1, "A", 3, 10}, {2, "B", 5, 11}});
    File({Record(1, 1), Record(2, 2)});
    ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(1), true));
    ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(2), true));
    const int total = NDataManager::GetPriceHeroSellGold(3) + NDataManager::GetPriceHeroSellGold(5);
    ASSERT_GT(total, 10);
    EXPECT_EQ(m_Panel->TotalSellPrice(), total);
    struct Case {
        const char* name;
        bool goldRow;
        int countMax;
        std::int64_t gold;
        int shown;
    };
    const Case cases[] = {
        {"no gold row", false, 0, 0, total},
        {"room for all", true, total + 100, 100, total},
        {"room for part", true, total + 100, 110, total - 10},
        {"at the maximum", true, total + 100, total + 100, 0},
        {"above the maximum", true, total + 100, total + 500, 0},
    };
    for (const Case& c : cases) {
        testsupport::SetItemRows(*m_Data, c.goldRow
                                              ? std::vector<NItemData>{testsupport::ItemRow(
                                                    900, NItemType::Gold, NItemUseType::Count, c.countMax)}
                                              : std::vector<NItemData>{});
        m_User->SetGold(c.gold);
        EXPECT_EQ(m_Panel->GetTotalSellPrice(), c.shown) << c.name;
    }
    // Taking a hero back lowers the total by its price.
    m_Panel->RemoveSellHeroInfo(2);
    EXPECT_EQ(m_Panel->TotalSellPrice(), NDataManager::GetPriceHeroSellGold(3));
    EXPECT_EQ(m_Panel->m_SelectedHeroList, Seqs{1});
}

// Near the gold limit a single tap asks first and adds only on continue; a bulk add never asks.
TEST_F(HeroSaleTest, ASingleAddAtTheGoldLimitAsksFirst) {
    SetRows({{1, "A", 3, 10}});
    File({Record(1, 1), Record(2, 1), Record(3, 1)});
    m_List->UpdateHeroDeckInvenBySession(false);
    m_User->SetGold(NConstantsCS::WealthDefine::GOLD_CNT_MAX - 1);
    EXPECT_TRUE(m_Panel->AddSellHeroInfo(Hero(1), true)) << "bulk adds skip the test";
    EXPECT_FALSE(m_Panel->AddSellHeroInfo(Hero(2), false));
    EXPECT_EQ(m_Panel->m_SelectedHeroList, Seqs{1});
    NSkipWealthDlg* box = NSkipWealthDlg::sm_Instance.Get();
    ASSERT_NE(box, nullptr);
    box->OnClick_Yes();
    EXPECT_EQ(m_Panel->m_SelectedHeroList, (Seqs{1, 2}));
    EXPECT_TRUE(m_List->FindCharCardGui(std::uint64_t{2})->Selected()) << "the card is marked on continue";

    m_User->SetGold(0);
    EXPECT_TRUE(m_Panel->AddSellHeroInfo(Hero(3), false));
    EXPECT_FALSE(m_Panel->AddSellHeroInfo(nullptr, false));
    EXPECT_EQ(BoxText(), "Choose the heroes to sell.");
}

// The sell button: nothing selected is refused, a grade-5 hero asks the warning, else the price dialog.
TEST_F(HeroSaleTest, TheSellButtonWarnsOfHighGradesAndOtherwiseShowsThePrice) {
    SetRows({{1, "A", 4, 10}, {2, "B", 5, 11}});
    File({Record(1, 1), Record(2, 2)});
    m_Panel->OnClick_StartHeroSell();
    EXPECT_EQ(BoxText(), "There are no heroes to sell.");
    NOkMessageBox::CloseMessageBox();

    ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(1), false));
    m_Panel->OnClick_StartHeroSell();
    EXPECT_TRUE(NYSPriceDlg::sm_YNMessageBox) << "grade 4 only: the price dialog";
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox);
    NYSPriceDlg::CloseMessageBox();

    ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(2), false));
    m_Panel->OnClick_StartHeroSell();
    EXPECT_TRUE(NYNMessageBox::sm_YNMessageBox) << "a grade 5 hero: the warning";
    EXPECT_FALSE(NYSPriceDlg::sm_YNMessageBox);
    NYNMessageBox::CloseMessageBox();
}

// A selection goes out in batches of 15 in selection order, one after another without asking again; the
// gold is the reply's total.
TEST_F(HeroSaleTest, SelectionsAreSoldInBatchesOfFifteen) {
    struct Case {
        int heroes;
        std::vector<std::size_t> batches;
    };
    const Case cases[] = {{16, {15, 1}}, {40, {15, 15, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroes);
        OwnHeroes(c.heroes, 500);
        const std::size_t before = Batches().size();
        m_Panel->StartCardSell();
        RunSale();
        const std::vector<std::size_t> batches = Batches();
        EXPECT_EQ(
            std::vector<std::size_t>(batches.begin() + static_cast<std::ptrdiff_t>(before), batches.end()),
            c.batches);
        EXPECT_TRUE(m_Panel->IsEmptySelect());
        EXPECT_EQ(m_User->Gold(), 500 + NDataManager::GetPriceHeroSellGold(3) * c.heroes)
            << "the stand-in pays the price the screen shows";
        EXPECT_FALSE(Hero(1)) << "sold heroes leave the collection";
    }
}

// A reply after which a sent hero is not sold (its number names no hero of the collection) drops the whole
// batch from the selection, says so and ends the loop instead of sending that hero for ever.
TEST_F(HeroSaleTest, AReplyThatLeavesAHeroUnsoldEndsTheLoop) {
    OwnHeroes(16, 0);
    // A lenient server: every sale is answered with success.
    m_Server->SetReply("CardListSell", R"({"ret_code":0,"total_gold":7000})");
    // Hero 16 has left the account (on both sides) while it was still selected.
    std::vector<NetCardInfo> kept;
    for (std::uint64_t seq = 1; seq <= 15; ++seq) {
        kept.push_back(Record(seq, 1));
    }
    m_Server->SetHeroes("seller", kept);
    NCardTroopInven::TroopDic().Withdraw(std::uint64_t{16});
    m_Panel->StartCardSell();
    RunSale();
    EXPECT_EQ(Batches(), (std::vector<std::size_t>{15, 1}));
    EXPECT_TRUE(m_Panel->IsEmptySelect());
    EXPECT_EQ(BoxText(), "Heroes not sold: 1.");
    EXPECT_EQ(m_User->Gold(), 7000);
}

// The stand-in refuses a sale naming a locked, placed or title hero, and the selection stays.
TEST_F(HeroSaleTest, TheStandInRefusesLockedPlacedAndTitleHeroes) {
    SetRows({{1, "A", 3, 10}});
    NetCardInfo locked = Record(2, 1);
    locked.is_lock = 1;
    const NetCardInfo placed =
        Record(3, 1, {NetCardTroopInfo{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}});
    NetUserInfo wealth;
    ASSERT_TRUE(LogInWithHeroes(*m_Session, "seller", {Record(1, 1), locked, placed, Record(4, 1)}, wealth));
    m_Session->StartTask(m_Session->Process_CardMasterChange(0, 4));
    ASSERT_TRUE(RunQueue());
    for (std::uint64_t seq : {2, 3, 4}) {
        SCOPED_TRACE(seq);
        m_Panel->UnSelectedHeroListAll();
        ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(1), true));
        ASSERT_TRUE(m_Panel->AddSellHeroInfo(Hero(seq), true));
        m_Panel->StartCardSell();
        RunSale();
        EXPECT_EQ(m_Panel->m_SelectedHeroList, (Seqs{1, seq}));
        EXPECT_TRUE(Hero(1)) << "nothing was sold";
    }
}

}  // namespace
