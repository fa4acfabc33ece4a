// The event store's reward preview: the reward's representative in the hero card or the item slot, the other
// cleared and hidden.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"
#include "tests/support/DataHooks.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using N = NUpdateItemInfo::NamePrintType;

NItemData Item(int id, NItemType type) {
    NItemData row;
    row.m_ItemIndex = id;
    row.m_ItemType = type;
    row.m_ItemName = "Item_" + std::to_string(id);
    return row;
}

// Holds one card widget and one item widget, each on its own scene object, so that the active flag
// of one can be told from the other's. The item and hero rows are loaded into the tables first,
// since the rewards in the tests name them only by number. UpdateReward is then called on the
// event store with both widgets.
class EventRewardPreviewTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        testsupport::InstallDataHooks();
        // One row for each item case of the first test; the type in the row, not the reward,
        // decides how the name is printed.
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap,
                                  {Item(5, NItemType::Ruby), Item(6001, NItemType::MaterialEnhance),
                                   Item(6002, NItemType::GoodsLottery),
                                   Item(6003, NItemType::HighCardLottery), Item(6004, NItemType::Weapon)},
                                  &NItemData::m_ItemIndex);
        NCardData hero;
        hero.m_CardIndex = 1002;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {hero},
                                  &NCardData::m_CardIndex);
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        m_Card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        m_Item = eng::SceneObject::Create("Item")->AddComponent<NUpdateItemInfo>();
    }

    NEventInven* m_Events = nullptr;
    NUpdateCardInstInfo* m_Card = nullptr;
    NUpdateItemInfo* m_Item = nullptr;
};

TEST_F(EventRewardPreviewTest, AnItemRewardShowsInTheItemSlotNamedByItsType) {
    struct Case {
        NRewardReposit reposit;
        int item;
        int count;
        N style;
    };
    // Goods lotteries print as every reward slot prints them; enhancement materials add their grade.
    const Case cases[] = {
        {NRewardReposit::RubyInven, 5, 30, N::Count},
        {NRewardReposit::ItemInven, 6001, 2, N::GradeNameCount},
        {NRewardReposit::ItemInven, 6002, 1, NUpdateItemInfo::RewardNameTypeOf(NItemType::GoodsLottery)},
        {NRewardReposit::ItemInven, 6003, 1, N::NameOnly},
        {NRewardReposit::ItemInven, 6004, 3, N::NameCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        NRewardData reward;
        // A representative is a storage kind, an id and a count. The id is an item number here and
        // a card number when the kind is CardInven.
        reward.m_Representatives = {{c.reposit, c.item, c.count}};
        // The slot is reused from case to case, so the flag is cleared to make sure that a true
        // value below was set by this very call.
        m_Item->m_bTextValue = false;
        m_Events->UpdateReward(m_Card, m_Item, &reward);
        // Stops the test when no item was made, because the next line reads through it.
        ASSERT_TRUE(m_Item->Item_Inst());
        EXPECT_EQ(m_Item->Item_Inst()->ItemCount(), c.count);
        EXPECT_EQ(m_Item->m_NameType, c.style);
        EXPECT_TRUE(m_Item->m_bTextValue);
        EXPECT_TRUE(m_Item->Owner().ActiveSelf());
        EXPECT_FALSE(m_Card->Owner().ActiveSelf());
    }
    // The goods lottery case above takes its expected style from this same function and would
    // follow any change in it; this line pins the actual value.
    EXPECT_EQ(NUpdateItemInfo::RewardNameTypeOf(NItemType::GoodsLottery), N::NameCount);
}

TEST_F(EventRewardPreviewTest, AHeroRewardShowsInTheCardAndNothingClearsBoth) {
    NRewardData hero;
    hero.m_Representatives = {{NRewardReposit::CardInven, 1002, 1}};
    m_Events->UpdateReward(m_Card, m_Item, &hero);
    ASSERT_TRUE(m_Card->Card_Data());
    EXPECT_EQ(m_Card->Card_Data()->m_CardIndex, 1002);
    EXPECT_TRUE(m_Card->Owner().ActiveSelf());
    EXPECT_FALSE(m_Item->Owner().ActiveSelf());
    EXPECT_FALSE(m_Item->Item_Inst());

    // A reward with no representative hides both; no reward changes nothing; a missing widget is skipped.
    NRewardData empty;
    m_Events->UpdateReward(m_Card, m_Item, &empty);
    EXPECT_FALSE(m_Card->Owner().ActiveSelf());
    // The empty reward has just hidden the card. It is switched on again so that the null reward
    // can be seen to leave it alone.
    m_Card->Owner().SetActive(true);
    m_Events->UpdateReward(m_Card, m_Item, nullptr);
    EXPECT_TRUE(m_Card->Owner().ActiveSelf());
    // Each of these two calls lacks one widget and must get through without it. The item slot ends
    // hidden, since a hero reward gives it nothing to show.
    m_Events->UpdateReward(m_Card, nullptr, &hero);
    m_Events->UpdateReward(nullptr, m_Item, &hero);
    EXPECT_FALSE(m_Item->Owner().ActiveSelf());
}

}  // namespace
