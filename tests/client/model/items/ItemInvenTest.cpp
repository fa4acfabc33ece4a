// The item instance's derived values and the item inventory's lookups, counts and material lists.
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "tests/support/FrameTest.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kWeapon = 5001;
constexpr std::uint32_t kStone = 6001;      // stacks of 10
constexpr std::uint32_t kUnbounded = 6002;  // stackable, no stack size in its row
constexpr std::uint32_t kGold = 6003;       // a wealth item

// Each test starts with an empty singleton inventory and four item rows, one for each way an item
// can take up places. The inventory is cleared on both sides of a test because it is not part of
// the scene built here.
class ItemInvenTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        NItemInven::Instance().Clear();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NItemData> rows{
            testsupport::ItemRow(kWeapon, NItemType::Weapon, NItemUseType::Permanent),
            testsupport::ItemRow(kStone, NItemType::Material, NItemUseType::Count, 10),
            testsupport::ItemRow(kUnbounded, NItemType::Material, NItemUseType::Count, 0),
            testsupport::ItemRow(kGold, NItemType::Gold, NItemUseType::Count, 10)};
        rows[0].m_Price = 300;
        rows[1].m_Price = 7;
        testsupport::SetItemRows(*m_Data, std::move(rows));
    }
    void TearDown() override {
        NItemInven::Instance().Clear();
        FrameTest::TearDown();
    }
    // Returns the same instance the inventory holds, so a test can watch its count or mark it as
    // new after adding it. Fields not set here keep the record's defaults.
    static std::shared_ptr<NItemInstance> Add(std::uint64_t seq, std::uint32_t index, std::uint32_t count) {
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = seq;
        record->item_index = index;
        record->item_count = count;
        auto item = std::make_shared<NItemInstance>(record);
        NItemInven::Instance().AddItemInst(item);
        return item;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(ItemInvenTest, RandomAmplificationReadsItsSizeAndTravelsAsAByte) {
    struct Case {
        std::int16_t stored;
        float fraction;
        std::uint8_t sent;
    };
    // The fraction is the size of the stored value over 100, without its sign: -150 reads as 1.5.
    // The byte sent keeps the low eight bits of the signed value, so -150 travels as 256 - 150 =
    // 106 and -1 as 255.
    for (const Case& c :
         {Case{25, 0.25f, 25}, Case{-150, 1.5f, 106}, Case{-1, 0.01f, 255}, Case{0, 0.0f, 0}}) {
        auto record = std::make_shared<NItemInfo>();
        record->item_rand_amp = c.stored;
        NItemInstance item(record);
        EXPECT_FLOAT_EQ(item.GetRandAmp(), c.fraction) << c.stored;
        EXPECT_EQ(item.BaseInfo().ToNetItemInfo().item_rand_amp, c.sent) << c.stored;
    }
}

TEST_F(ItemInvenTest, AmplifyLevelFollowsTheStoredByte) {
    struct Case {
        int given;
        std::uint32_t stored;
        int level;
    };
    // 256 keeps nothing of its low byte: the level is that of 0, not the level 256 would clamp to.
    for (const Case& c : {Case{3, 3, 3}, Case{256, 0, 0}, Case{261, 5, 5}, Case{300, 44, 10}}) {
        NItemInstance item(std::make_shared<NItemInfo>());
        // The point is cut to its low byte before the level is derived: 261 keeps 5, and 300 keeps
        // 44, which is then limited to level 10. Limiting first would give 10 for both.
        item.SetAmplifyPoint(c.given);
        EXPECT_EQ(item.AmpPoint(), c.stored) << c.given;
        EXPECT_EQ(item.GetItemAmplify(), c.level) << c.given;
        EXPECT_EQ(NItemInstance(item).GetItemAmplify(), c.level) << "a copy derives the same level";
    }
}

TEST_F(ItemInvenTest, PeriodsEndOnTheFirstLateQueryAndAZeroPeriodIsOver) {
    // One reading of the clock serves all cases, so the start and end of a period are exact
    // distances apart.
    const eng::DateTime now = eng::DateTime::Now();
    struct Case {
        const char* name;
        NItemExpireType type;
        eng::DateTime reg;
        eng::DateTime expire;
        NItemExpireType typeAfter;
        float percent;
    };
    // One hour gone of two is 0.5. The period without length starts and ends an hour from now, so
    // it has not passed and keeps its type, yet it reads as 1 instead of dividing by zero.
    // Attendance that has not started reads 0 whatever its dates.
    const Case cases[] = {
        {"running, half gone", NItemExpireType::PeriodEnable, now.Add(eng::TimeSpan::FromHours(-1)),
         now.Add(eng::TimeSpan::FromHours(1)), NItemExpireType::PeriodEnable, 0.5f},
        {"passed: ends here", NItemExpireType::PeriodEnable, now.Add(eng::TimeSpan::FromHours(-2)),
         now.Add(eng::TimeSpan::FromSeconds(-1)), NItemExpireType::PeriodDisable, 1.0f},
        {"attendance passed", NItemExpireType::AttendenceEnable, now.Add(eng::TimeSpan::FromHours(-2)),
         now.Add(eng::TimeSpan::FromSeconds(-1)), NItemExpireType::AttendenceDisable, 1.0f},
        {"no length: over at once", NItemExpireType::PeriodEnable, now.Add(eng::TimeSpan::FromHours(1)),
         now.Add(eng::TimeSpan::FromHours(1)), NItemExpireType::PeriodEnable, 1.0f},
        {"attendance not started", NItemExpireType::AttendenceNotUse, now,
         now.Add(eng::TimeSpan::FromHours(1)), NItemExpireType::AttendenceNotUse, 0.0f},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<NItemInfo>();
        record->expire_type = c.type;
        record->reg_date = c.reg;
        record->expire_date = c.expire;
        NItemInstance item(record);
        // The query itself ends a passed period by changing the type in the record. The item
        // shares that record with the test, so the type has to be read after this call.
        const float percent = item.GetPeriodPercent();
        // The clock moves on between the reading above and the query. For the two-hour period the
        // tolerance allows 72 seconds.
        EXPECT_NEAR(percent, c.percent, 0.01f) << c.name;
        EXPECT_EQ(record->expire_type, c.typeAfter) << c.name;
    }
}

TEST_F(ItemInvenTest, GuidsThatAreNotPlainDecimalNumbersFindNothing) {
    Add(7, kWeapon, 1);
    // This is the largest 64-bit sequence number. The text one higher, tried below, must be
    // refused and not wrap round to 0.
    Add(18446744073709551615ull, kWeapon, 1);
    NItemInven& items = NItemInven::Instance();
    EXPECT_TRUE(items.FindItemInst("7"));
    EXPECT_TRUE(items.FindItemInst("18446744073709551615"));
    // Common number parsers accept a leading blank or sign, or stop at the first letter. With such
    // reading " 7", "+7" and "7x" would all find item 7.
    for (const char* guid :
         {"", "abc", "7x", "-7", " 7", "+7", "18446744073709551616", "99999999999999999999"}) {
        EXPECT_FALSE(items.FindItemInst(guid)) << guid;
        EXPECT_FALSE(items.UpdateItemSubCount(guid, 1)) << guid;
    }
    // Both items are still there, so none of the refused texts used up a piece.
    EXPECT_EQ(items.ItemCount(), 2u);
}

TEST_F(ItemInvenTest, UnsignedRecordValuesBeyondTheSignedRangeReadAsNone) {
    auto record = std::make_shared<NItemInfo>();
    // 0x80000001 is one step past what a signed int can represent as a positive number, and a
    // plain cast would make it negative. Index and amplify level read as 0 instead, while the
    // count stays at the largest int.
    record->item_index = 0x80000001u;
    record->item_count = 0x80000001u;
    record->item_amp_point = 0x80000001u;
    NItemInstance item(record);
    EXPECT_EQ(item.m_ItemIndex(), 0);
    EXPECT_FALSE(item.ItemData());
    EXPECT_EQ(item.GetItemAmplify(), 0);
    EXPECT_EQ(item.ItemCount(), 0x7fffffff);
}

TEST_F(ItemInvenTest, MaterialsPaySmallestStacksFirstAndNeverPartly) {
    const auto five = Add(1, kStone, 5);
    const auto three = Add(2, kStone, 3);
    Add(3, kStone, 10);
    NItemInven& items = NItemInven::Instance();
    // Starts at -1 so that the 0 checked below must have been written by the call.
    std::int64_t shortage = -1;
    // The stacks are used in the order 3, 5, 10. Paying 7 takes all 3 from the smallest and 4 from
    // the next, and the stack of 10 is not touched.
    std::optional<std::vector<NetUseMaterial>> paid = items.GetNetUseMaterials(kStone, 7, &shortage);
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->size(), 2u);
    EXPECT_EQ((*paid)[0].ItemSeq, 2u);
    EXPECT_EQ((*paid)[0].UseCount, 3u);
    EXPECT_EQ((*paid)[1].ItemSeq, 1u);
    EXPECT_EQ((*paid)[1].UseCount, 4u);
    EXPECT_EQ(shortage, 0);

    struct Case {
        int cost;
        std::int64_t shortage;
    };
    // The stacks hold 18 together, so 19 is short by 1 and 40 by 22. A cost of zero or less gives
    // no list either, but with a shortage of 0, so a missing list alone does not mean too few
    // materials.
    for (const Case& c : {Case{0, 0}, Case{-3, 0}, Case{19, 1}, Case{40, 22}}) {
        EXPECT_FALSE(items.GetNetUseMaterials(kStone, c.cost, &shortage)) << c.cost;
        EXPECT_EQ(shortage, c.shortage) << c.cost;
    }
    EXPECT_FALSE(items.GetNetUseMaterials(NItemType::RuneAd, 1)) << "nothing of the type is owned";
    // 18 is exactly what is held, the highest cost that can be paid.
    EXPECT_TRUE(items.GetNetUseMaterials(NItemType::Material, 18));
    EXPECT_EQ(five->ItemCount(), 5) << "building a list spends nothing";
    EXPECT_EQ(three->ItemCount(), 3);
}

TEST_F(ItemInvenTest, PlacesTakenByAddedPieces) {
    Add(1, kStone, 10);
    Add(2, kUnbounded, 4);
    Add(3, kGold, 10);
    Add(4, kWeapon, 1);
    NItemInven& items = NItemInven::Instance();
    struct Case {
        std::uint64_t seq;
        std::int64_t added;
        std::int64_t places;
    };
    // (held + added) / stack size - held / stack size; a row without a stack size takes a place a piece, as
    // do wealth and items that do not stack.
    for (const Case& c : {Case{1, 1, 0}, Case{1, 10, 1}, Case{2, 3, 3}, Case{3, 5, 5}, Case{4, 2, 2}}) {
        // Ten stones fill one stack. One more gives 11 / 10 - 10 / 10 = 0 places in whole numbers,
        // and ten more give 20 / 10 - 10 / 10 = 1. Gold has a stack size of 10 in its row too, yet
        // 5 pieces take 5 places.
        EXPECT_EQ(items.GetHaveItemCountByCountType(items.FindItemInst(c.seq).get(), c.added), c.places)
            << c.seq << " + " << c.added;
    }
    // Without an item there is no stack to join, so every added piece takes a place.
    EXPECT_EQ(items.GetHaveItemCountByCountType(nullptr, 4), 4);
}

TEST_F(ItemInvenTest, CountsChangesAndNewMarks) {
    const auto weapon = Add(1, kWeapon, 1);
    Add(2, kStone, 4);
    Add(3, kStone, 4);
    NItemInven& items = NItemInven::Instance();
    EXPECT_EQ(items.GetHaveItemCount(kStone), 8);
    EXPECT_EQ(items.GetItemInstCount(kStone, 0), 8);
    EXPECT_EQ(items.GetItemInstCountByType(NItemType::Weapon, 0), 1);
    // An index nobody owns gives no list at all, so callers have to test the result before using
    // it.
    EXPECT_FALSE(items.FindItemInstListByIndex(9999));
    ASSERT_TRUE(items.FindItemInstListByIndex(kStone));
    EXPECT_EQ(items.FindItemInstListByIndex(kStone)->size(), 2u);

    // Using all of a stack takes it out and still hands it back.
    const auto used = items.UpdateItemSubCount("2", 4);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->ItemSeq(), 2u);
    EXPECT_FALSE(items.FindItemInst(2));
    // Stack 3 goes from 4 to 3 here, which is what the next step overdraws.
    items.RemoveItem(3, 1);
    EXPECT_EQ(items.FindItemInst(3)->ItemCount(), 3);
    // The stack is removed, but the returned pointer keeps the item alive, so its sequence number
    // can still be read.
    EXPECT_EQ(items.UpdateItemSubCount(3, 0x7fffffff)->ItemSeq(), 3u);
    EXPECT_FALSE(items.FindItemInst(3)) << "a count used beyond what is held cannot wrap into a stack";

    weapon->SetNewItem(true);
    EXPECT_FALSE(items.IsNewItemCategoryEtc()) << "a weapon is no etc item";
    EXPECT_TRUE(items.IsNewItemByType(NItemType::Weapon));
    // The weapon's mark is still set at this point, so it is the new stone that turns the etc
    // answer to true.
    Add(5, kStone, 1)->SetNewItem(true);
    EXPECT_TRUE(items.IsNewItemCategoryEtc());
    items.ClearNewItem();
    EXPECT_FALSE(items.IsNewItemInItemInven());
}

}  // namespace
