// The buff comparison record of the hero and item screens: one sum per stat, refused rows, zeroed copies.
#include "client/battle/ability/NBuffCompare.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/ability/AbilityFixture.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 and 2 share stat and layout, so one record can sum them; the others are there to be
// refused or to start records of another layout. The tests' expected sums are worked out from
// these numbers, so the two must change together.
class BuffCompareTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        using D = NBuffDescType;
        // Two AD rows that show their value, a percent AP row, a life row of a mixed layout, an AD row of
        // another layout and a row without a type row.
        ability::SetBuffRows(
            *m_Data, {{1, NBuffType::AD, 12.34567f, NBuffUse::Duration, D::Val, 20.0f, 4.0f, 3.0f},
                      {2, NBuffType::AD, 10.0f, NBuffUse::Duration, D::Val, 20.0f, 4.0f, 3.0f},
                      {3, NBuffType::AP, 0.0f, NBuffUse::Duration, D::Per, 20.0f, 4.0f, 3.0f},
                      {4, NBuffType::Life, 40.0f, NBuffUse::Duration, D::Val_Per, 20.0f, 4.0f, 3.0f},
                      {5, NBuffType::AD, 5.0f, NBuffUse::Duration, D::Per, 20.0f, 4.0f, 3.0f},
                      {9, NBuffType::None, 0.0f, NBuffUse::Duration, D::None, 0.0f, 0.0f, 0.0f, false}});
    }
    // The bare pointer owns nothing, so the table filled in SetUp must stay in place while a test
    // uses it.
    const NBuffData* Row(int id) { return m_Data->FindBuffData(id).get(); }

    NDataManager* m_Data = nullptr;
};

TEST_F(BuffCompareTest, RowsOfOneStatAddUpRoundedToThreeDecimals) {
    NBuffCompare ad;
    // An empty record takes on the stat and layout of its first row; 12.34567 is held as 12.346.
    ASSERT_TRUE(ad.SetAdd(Row(1), 0.0f, 0, 0, 0));
    EXPECT_EQ(ad.buff, NBuffType::AD);
    EXPECT_EQ(ad.desc, NBuffDescType::Val);
    EXPECT_FLOAT_EQ(ad.val, 12.346f);
    EXPECT_FLOAT_EQ(ad.Value(), 12.346f);
    EXPECT_FALSE(ad.IsPer());

    // The second row grows by its item: + 3 % an enhance level, + 5 % an amplify level, + the roll.
    ASSERT_TRUE(ad.SetAdd(Row(2), 0.1f, 2, 1, 0));
    // The item's factor is 1 + 2 * 0.03 + 1 * 0.05 + 0.1 = 1.21, so the row adds 10 * 1.21 = 12.1;
    // its percent and time grow alike, 20 to 24.2 and 4 to 4.84.
    EXPECT_FLOAT_EQ(ad.val, 12.346f + 12.1f);
    EXPECT_FLOAT_EQ(ad.per, 20.0f + 24.2f);
    EXPECT_FLOAT_EQ(ad.time, 4.0f + 4.84f);
    // Each row adds its plain 3; with the factor the second would have added 3.63.
    EXPECT_FLOAT_EQ(ad.maxPer, 6.0f) << "the maximum ignores the item";
}

TEST_F(BuffCompareTest, ARowOfAnotherStatOrLayoutIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        int row;  // 0: no row
    };
    const Case cases[] = {{"another stat", 3}, {"another layout", 5}, {"no type row", 9}, {"no row", 0}};
    for (const Case& c : cases) {
        NBuffCompare ad;
        ASSERT_TRUE(ad.SetAdd(Row(1), 0.0f, 0, 0, 0));
        const NBuffCompare before = ad;
        EXPECT_FALSE(ad.SetAdd(c.row ? Row(c.row) : nullptr, 0.0f, 0, 0, 0)) << c.name;
        EXPECT_EQ(ad.buff, before.buff) << c.name;
        EXPECT_EQ(ad.desc, before.desc) << c.name;
        EXPECT_FLOAT_EQ(ad.val, before.val) << c.name;
        EXPECT_FLOAT_EQ(ad.per, before.per) << c.name;
    }
}

TEST_F(BuffCompareTest, OnlyPureValueAndPercentLayoutsShowASum) {
    NBuffCompare ap;
    ASSERT_TRUE(ap.SetAdd(Row(3), 0.0f, 0, 0, 0));
    EXPECT_TRUE(ap.IsPer());
    // Row 3 has value 0 and percent 20, so the 20 can only come from the percent sum.
    EXPECT_FLOAT_EQ(ap.Value(), 20.0f);
    NBuffCompare life;
    ASSERT_TRUE(life.SetAdd(Row(4), 0.0f, 0, 0, 0));
    EXPECT_FALSE(life.IsPer());
    EXPECT_FLOAT_EQ(life.Value(), 0.0f) << "a mixed layout holds sums but shows none";
    EXPECT_FLOAT_EQ(life.val, 40.0f);
}

TEST_F(BuffCompareTest, AZeroedCopyStillPairsWithItsStat) {
    NBuffCompare ad;
    ASSERT_TRUE(ad.SetAdd(Row(1), 0.0f, 0, 0, 0));
    NBuffCompare copy;
    EXPECT_FALSE(copy.SetOverride(nullptr));
    ASSERT_TRUE(copy.SetOverride(&ad));
    copy.SetZero();
    EXPECT_EQ(copy.buff, NBuffType::AD);
    EXPECT_EQ(copy.desc, NBuffDescType::Val);
    EXPECT_FLOAT_EQ(copy.Value(), 0.0f);
    // Zeroing keeps stat and layout, so row 2 is accepted, and the sum restarts from 0: the result
    // is 10, not 22.346.
    EXPECT_TRUE(copy.SetAdd(Row(2), 0.0f, 0, 0, 0)) << "it still takes rows of its stat";
    EXPECT_FLOAT_EQ(copy.val, 10.0f);
}

TEST_F(BuffCompareTest, ThirtyNineStatTypesAreCompared) {
    int compared = 0;
    // Casting each number from 0 to 999 makes the count change when a type in that range joins or
    // leaves the compared set.
    for (int type = 0; type < 1000; ++type) {
        compared += NBuffCompare::IsCompareBuff(static_cast<NBuffType>(type)) ? 1 : 0;
    }
    EXPECT_EQ(compared, 39);
    // The count cannot tell which types make up the 39, so some are checked by name.
    for (NBuffType type : {NBuffType::None, NBuffType::ArmorDec, NBuffType::ResistDecPersent,
                           NBuffType::DecLife, NBuffType::Sight}) {
        EXPECT_FALSE(NBuffCompare::IsCompareBuff(type)) << static_cast<int>(type);
    }
    EXPECT_TRUE(NBuffCompare::IsCompareBuff(NBuffType::IT_UltiOrder));
}

}  // namespace
