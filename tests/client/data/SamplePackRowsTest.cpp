#include "client/data/NAchieveData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/social/NChatManager.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "client/wire/NetItemInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "testing/chatserver/ChatServer.h"
#include "testing/gameserver/LocalPeers.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The rows of the sample pack the screens read beside the campaign: what the skill screen, the extraction
// dialog, the bingo board, the talk popup, the daily package page, the package shop's tabs, the notice popup
// and the guild gate look up, each there with a text a player reads.
namespace {

class SamplePackRowsTest : public testsupport::SamplePackTest {
protected:
    void SetUp() override {
        SamplePackTest::SetUp();
        m_Data->LoadXmlList();
    }
    // The key's text, or the key itself where the pack has none.
    static std::string Text(const std::string& key) { return NDataManager::GetTermTranslation(key); }
};

// Every attribute a hero has takes a stone of its own type (the skill screen's and the stand-in's rule), and
// the extraction dialog's ticket row is there; each is named.
TEST_F(SamplePackRowsTest, EveryHeroAttributeHasItsSkillStoneAndTheExtractionItsTicket) {
    std::set<NItemType> stones;
    for (const auto& [index, row] : m_Data->m_ItemDataMap) {
        stones.insert(row->m_ItemType);
    }
    std::set<std::string> missing;
    for (const auto& [index, hero] : m_Data->m_CardDataMap) {
        const NItemType stone = NDataManager::GetAttributeToItemType(hero->m_Attribute);
        if (hero->m_Attribute != NAttribute::None && !stones.contains(stone)) {
            missing.insert(std::string(eng::EnumName(hero->m_Attribute)));
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
    const auto ticket = m_Data->FindItemData(NConstants::SKILL_STONE_EXTRACTION_PERFECT_DATA_INDEX);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->m_ItemType, NItemType::Skill100Extract);
    std::vector<std::string> unnamed;
    for (const auto& [index, row] : m_Data->m_ItemDataMap) {
        if (Text(row->m_ItemName) == row->m_ItemName) {
            unnamed.push_back(row->m_ItemName);
        }
    }
    EXPECT_EQ(unnamed, std::vector<std::string>{});
}

// A new guest's first hero, Aren, holds stones of its attribute from the start, so its skill can be raised.
TEST_F(SamplePackRowsTest, ANewGuestsFirstHeroHoldsStonesOfItsAttribute) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples")) << peers.Error();
    peers.Server().SetCostumes("newcomer", {});
    const std::optional<testing_gameserver::AccountStore::Account> account =
        peers.Server().FindAccount("newcomer");
    ASSERT_TRUE(account && !account->heroes.empty());
    const auto first = m_Data->FindCardData(static_cast<int>(account->heroes.front().card_index));
    ASSERT_TRUE(first);
    const NItemType stone = NDataManager::GetAttributeToItemType(first->m_Attribute);
    std::uint64_t held = 0;
    for (const NetItemInfo& item : account->modes.items) {
        const auto row = m_Data->FindItemData(static_cast<int>(item.item_index));
        held += row && row->m_ItemType == stone ? item.item_count : 0;
    }
    EXPECT_GT(held, 0u) << eng::EnumName(stone);
}

// Every cell of the bingo board has its achievement of kind Event_Bingo, each step of it kept by the loader
// (its detail type has a row) with a goal and a reward, and a name.
TEST_F(SamplePackRowsTest, EveryBingoCellHasItsAchievementWithStepsTheLoaderKeeps) {
    const std::vector<std::shared_ptr<const NAchieveData>> cells =
        m_Data->FindAchieveDataMap(NAchieveType::Event_Bingo);
    std::set<int> ids;
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell->m_AchieveDataIndex);
        ids.insert(cell->m_AchieveDataIndex);
        ASSERT_FALSE(cell->m_DetailStep.empty()) << "no step whose detail type the detail table holds";
        for (const NAchieveData::DetailStep& step : cell->m_DetailStep) {
            EXPECT_TRUE(step.m_DetailData);
            EXPECT_TRUE(step.m_RewardData);
            EXPECT_GT(step.m_ConditionCount, 0u);
        }
        EXPECT_NE(Text(cell->m_NameNs), cell->m_NameNs);
    }
    std::set<int> board;
    for (int i = 0; i < NEventBingGoDlg::kCells; ++i) {
        board.insert(NEventBingGoDlg::kFirstCell + i);
    }
    EXPECT_EQ(ids, board);
}

// The daily package page has a product of each of its four kinds, each with its attendance board of that kind
// holding its days; every product has its own name.
TEST_F(SamplePackRowsTest, TheDailyPageHasAProductOfEachKindAndEveryProductItsOwnName) {
    std::map<NAttendanceData::NAttendanceType, int> kinds;
    for (const auto& product : m_Data->FindProductDataList(NShopPage::ShopPage_Daily)) {
        const auto board = m_Data->FindAttendanceDataMap(static_cast<std::uint32_t>(product->m_Attendence));
        if (board && !board->m_Step.empty() && product->m_SellingState != NSellingState::None) {
            ++kinds[NShopPackageInven::GetAttenceTypeFromProduct(product.get())];
        }
    }
    for (const auto kind :
         {NAttendanceData::NAttendanceType::DailyRuby, NAttendanceData::NAttendanceType::DailyGold,
          NAttendanceData::NAttendanceType::DailyExpGoldBuff,
          NAttendanceData::NAttendanceType::DailyAdApBuff}) {
        EXPECT_EQ(kinds[kind], 1) << eng::EnumName(kind);
    }
    std::map<std::string, std::vector<int>> names;
    for (const auto& [index, product] : m_Data->DATA_PRODUCT_MAP()) {
        names[product->GetProductNameNS()].push_back(index);
    }
    std::vector<std::string> shared;
    for (const auto& [name, products] : names) {
        if (products.size() > 1 || name.rfind("Product_Name_", 0) == 0) {
            shared.push_back(name);
        }
    }
    EXPECT_EQ(shared, std::vector<std::string>{});
}

// The terms the screens name by their own code: the talk popup's speakers and the guild gate, which says what
// opens the guild (chapter 3 of the first world at Easy).
TEST_F(SamplePackRowsTest, EveryTermTheScreensNameReadsAsText) {
    for (const char* key : {"Card_NS_92", "Card_NS_151", "Card_NS_11", "GUILD_ENTER_CONDITION"}) {
        EXPECT_NE(Text(key), key);
    }
    const std::string gate = Text("GUILD_ENTER_CONDITION");
    EXPECT_NE(gate.find("chapter 3"), std::string::npos) << gate;
    EXPECT_NE(gate.find("Easy"), std::string::npos) << gate;
}

// The chat stand-in's notices hold one whose page links a screen the player may open, so that the notice
// popup shows its action button.
TEST(SampleNoticesTest, ANoticeLinksAScreen) {
    struct NoticeFile {
        std::vector<testing_chatserver::ChatNotice> notices;
        ENG_RECORD(NoticeFile, ENG_FIELD(notices))
    };
    const std::optional<std::string> text = eng::Files::ReadAll("samples/ChatServer/Notices.json");
    NoticeFile file;
    ASSERT_TRUE(text && eng::JsonCodec::Decode(*text, file));
    EXPECT_TRUE(std::ranges::any_of(file.notices, [](const testing_chatserver::ChatNotice& notice) {
        NChatManager::NNoticeInfo info;
        info.page = notice.page;
        return info.GetTargetScene() != NSceneStage::SceneStage_None;
    }));
}

}  // namespace
