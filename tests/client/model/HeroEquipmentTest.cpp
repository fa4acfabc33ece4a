/*
 * Puts items on and takes them off a hero and checks after the steps that the worn instances and
 * the item list in the hero's record still agree. The item rows are loaded in the set-up, on top
 * of the fixture's card rows, so that worn records can be looked up by type, material and set.
 * Items arrive either as server records, which need a row in the tables, or as ready inventory
 * instances, which do not. The last test needs no tables, as it only maps item types to equipment
 * part numbers.
 */
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Items 5001 (a ring of set 7 for any job), 5002 (a mage's weapon of set 7), 5003 (a necklace); 5999 has
// no row.
class HeroEquipmentTest : public heroes::HeroFixture {
protected:
    // The base set-up has to run first: it creates the table manager that m_Data points to, which
    // is written to below.
    void SetUp() override {
        HeroFixture::SetUp();
        std::vector<NItemData> items(3);
        items[0].m_ItemIndex = 5001;
        items[0].m_ItemType = NItemType::Ring;
        items[0].m_SetId = 7;
        items[0].m_MaterialKey = 40;
        items[1].m_ItemIndex = 5002;
        items[1].m_ItemType = NItemType::Weapon;
        items[1].m_JobType = NJobType::Mage;
        items[1].m_SetId = 7;
        items[2].m_ItemIndex = 5003;
        items[2].m_ItemType = NItemType::Necklace;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
    }
    static std::shared_ptr<NItemInfo> Item(std::uint64_t seq, std::uint32_t index) {
        auto item = std::make_shared<NItemInfo>();
        item->item_seq = seq;
        item->item_index = index;
        return item;
    }
    // The record's list is optional, so a hero without one counts as wearing nothing instead of
    // reading an empty optional.
    static std::size_t Recorded(const NCardInstance& hero) {
        return hero.m_NetCardInfo.equip_items ? hero.m_NetCardInfo.equip_items->size() : 0;
    }
};

TEST_F(HeroEquipmentTest, WornItemsFollowTheRecord) {
    NCardInfo info(std::uint32_t{103});
    info.equip_items = NItemInfoList{Item(11, 5001), Item(12, 5002)};
    NCardInstance hero(info);
    ASSERT_EQ(hero.EquipList().size(), 2u);
    EXPECT_EQ(hero.GetEquipItemByGuid("12")->ItemIndex(), 5002);
    // The whole text has to be a number: "12x" finds nothing even though item 12 is worn.
    EXPECT_EQ(hero.GetEquipItemByGuid("12x"), nullptr);
    EXPECT_EQ(hero.GetEquipItem(NItemType::Ring)->ItemSeq(), 11u);
    EXPECT_EQ(hero.GetEquipItemByGuid(std::uint64_t{11})->ItemIndex(), 5001);
    EXPECT_EQ(hero.GetEquipItemByItemIndex(5002)->ItemSeq(), 12u);
    EXPECT_EQ(hero.GetEquipItemByItemIndex(5003), nullptr);
    EXPECT_EQ(hero.GetEquipItemByMaterial(40)->ItemSeq(), 11u);
    EXPECT_EQ(hero.GetEquipItemByMaterial(41), nullptr);
    EXPECT_EQ(hero.GetEquipSetItemCount(7), 2);
    EXPECT_FALSE(hero.EquipItemPermission(hero.FindEquipItem(12).get()));  // a mage's weapon on a warrior
    EXPECT_TRUE(hero.EquipItemPermission(hero.FindEquipItem(11).get()));

    // A record replaced by one without a list of worn items keeps what the hero wears.
    NCardInfo bare(std::uint32_t{103});
    hero.SetBaseInfo(bare);
    EXPECT_EQ(hero.EquipList().size(), 2u);
    hero.SetBaseInfo(info);

    NCardInstance copy(hero);
    // Taking the ring off the copy must leave both the worn list and the record of the original at
    // two items.
    copy.UnEquip("11");
    EXPECT_EQ(hero.EquipList().size(), 2u);
    EXPECT_EQ(Recorded(hero), 2u);
    EXPECT_NE(copy.FindEquipItem(12), hero.FindEquipItem(12));
    // The worn instance and the hero's record hold the same item record; a copy holds its own.
    EXPECT_EQ(hero.FindEquipItem(12)->BaseInfoRecord(), hero.m_NetCardInfo.equip_items->at(1));
    EXPECT_NE(copy.FindEquipItem(12)->BaseInfoRecord(), hero.FindEquipItem(12)->BaseInfoRecord());
}

TEST_F(HeroEquipmentTest, EquipStopsAtTheFirstRefusedItem) {
    NCardInstance hero = Hero(3);
    EXPECT_TRUE(hero.EquipItem(Item(21, 5001)));
    EXPECT_FALSE(hero.EquipItem(Item(21, 5001)));  // already worn
    // The necklace 22 goes on, 5999 has no row and is refused, and 24 is never reached. What was
    // put on before the refusal stays, so the hero wears 21 and 22.
    EXPECT_FALSE(hero.EquipItem(NItemInfoList{Item(22, 5003), Item(23, 5999), Item(24, 5001)}));
    EXPECT_EQ(hero.EquipList().size(), 2u);
    EXPECT_EQ(Recorded(hero), 2u);
    EXPECT_EQ(hero.FindEquipItem(24), nullptr);
    EXPECT_TRUE(hero.EquipItem(NItemInfoList{}));
    EXPECT_FALSE(hero.EquipItem(std::shared_ptr<NItemInfo>()));

    // A second ring is accepted, because only a repeated sequence number counts as already worn.
    // The lookup by type takes a position from 0, so 1 is this ring and 2 finds nothing.
    EXPECT_TRUE(hero.EquipItem(Item(25, 5001)));
    EXPECT_EQ(hero.FindEquipItemByItemType(NItemType::Ring, 1)->ItemSeq(), 25u);
    EXPECT_EQ(hero.FindEquipItemByItemType(NItemType::Ring, 2), nullptr);

    // A sequence number that is not worn changes nothing: 21, 22 and 25 stay on.
    hero.UnEquip("99");
    EXPECT_EQ(hero.EquipList().size(), 3u);
    hero.UnEquip("21");
    EXPECT_EQ(hero.FindEquipItem(21), nullptr);
    EXPECT_EQ(Recorded(hero), 2u);
    hero.ClearEquipItem();
    EXPECT_TRUE(hero.EquipList().empty());
    EXPECT_EQ(Recorded(hero), 0u);
}

TEST_F(HeroEquipmentTest, InventoryInstancesAreWornAndTakenOffByIdentity) {
    NCardInstance hero = Hero(3);
    auto ring = std::make_shared<NItemInstance>(Item(31, 5001));
    hero.EquipItem(ring, true);
    hero.EquipItem(ring, true);  // already worn: nothing more
    EXPECT_EQ(hero.EquipList().size(), 1u);
    // The same pointer now stands in the worn list twice, and the record gains a second entry that
    // shares the item record of the ring.
    hero.EquipItem(ring, false);  // unchecked: a second copy
    ASSERT_EQ(hero.EquipList().size(), 2u);
    ASSERT_EQ(Recorded(hero), 2u);
    EXPECT_EQ(hero.m_NetCardInfo.equip_items->at(1), ring->BaseInfoRecord());

    // The row is not consulted: an item the tables do not know is worn as it is.
    auto unknown = std::make_shared<NItemInstance>(Item(32, 5999));
    hero.EquipItem(unknown, true);
    EXPECT_EQ(hero.FindEquipItem(32), unknown);

    // Another instance of the same item is not the worn one and takes nothing off.
    hero.UnEquip(std::make_shared<NItemInstance>(*ring));
    EXPECT_EQ(hero.EquipList().size(), 3u);
    // One call takes off one entry only: of ring, ring and the unknown item, two remain.
    hero.UnEquip(ring);
    EXPECT_EQ(hero.EquipList().size(), 2u);
    EXPECT_EQ(Recorded(hero), 2u);

    // The hero's own worn list serves as the list to take off, and the record must end up empty
    // with it.
    hero.UnEquip(hero.EquipList());
    EXPECT_TRUE(hero.EquipList().empty());
    EXPECT_EQ(Recorded(hero), 0u);
}

TEST(HeroEquipmentPartTest, PartIndexOfEachItemType) {
    struct Case {
        NItemType type;
        int part;
    };
    // Types without an equipment part give -1, so a caller has to test the result before using it
    // as an index.
    for (const Case& c :
         {Case{NItemType::Weapon, 0}, Case{NItemType::Shose, 3}, Case{NItemType::Necklace, 5},
          Case{NItemType::DevilCrystal, -1}, Case{NItemType::None, -1}, Case{NItemType::Gold, -1}}) {
        EXPECT_EQ(NCardInstance::GetItemEquipPartIndex(c.type), c.part) << static_cast<int>(c.type);
    }
    EXPECT_EQ(NCardInstance::GetItemEquipPartIndex(static_cast<const NItemInstance*>(nullptr)), -1);
}

}  // namespace
