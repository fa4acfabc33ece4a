/*
 * Checks the item record on its way from the wire struct NetItemInfo to the client's NItemInfo and
 * on into NItemInstance, which adds the table row. The first three tests need no table data: they
 * convert records both ways, keep a missing option list apart from an empty one, and show that
 * copies own their records. The ItemInstanceTest fixture then fills a two-row item table before an
 * instance is built, because type, level and material come from record and row together. Its tests
 * read the results back through the instance's getters and setters.
 */
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The values differ from the defaults, so a field dropped in the conversion shows up in the
// comparison. item_seq is larger than 32 bits can hold, and item_rand_amp is above 127, where a
// signed byte would turn negative.
NetItemInfo FullRecord() {
    NetItemInfo info;
    info.card_seq = 70001;
    info.item_seq = 900000000123;
    info.item_index = 5001;
    info.item_enhance_point = 40;
    info.item_count = 3;
    info.tradableCount = 2;
    info.item_amp_point = 9;
    info.buffs = std::vector<NetItemBuffInfo>{{3001}, {3002}};
    info.reg_date = eng::DateTime(2026, 1, 2, 3, 4, 5);
    info.expire_date = eng::DateTime(2026, 2, 2, 3, 4, 5);
    info.expire_type = NItemExpireType::PeriodEnable;
    info.is_lock = 1;
    info.item_rand_amp = 200;
    info.exclusive_card = 1002;
    info.charm_item_index = 5010;
    return info;
}

TEST(ItemRecordTest, WireRecordsConvertBothWays) {
    const NetItemInfo wire = FullRecord();
    const NItemInfo record = NItemInfo::ConverToNItemInfo(wire);
    EXPECT_EQ(record.item_rand_amp, 200) << "the byte widens without turning negative";
    // Comparing the JSON text checks all encoded fields at once and needs no equality operator on
    // the struct.
    EXPECT_EQ(eng::JsonCodec::Encode(record.ToNetItemInfo()), eng::JsonCodec::Encode(wire));

    // The random amplification goes back as its low 8 bits.
    struct Case {
        std::int16_t amp;
        std::uint8_t sent;
    };
    // -1 + 256 = 255, -150 + 256 = 106 and 300 - 256 = 44, so an amplification outside 0 to 255
    // does not survive a round trip.
    for (const Case& c : {Case{0, 0}, Case{25, 25}, Case{-1, 255}, Case{-150, 106}, Case{300, 44}}) {
        NItemInfo amp;
        amp.item_rand_amp = c.amp;
        EXPECT_EQ(amp.ToNetItemInfo().item_rand_amp, c.sent) << c.amp;
    }
}

TEST(ItemRecordTest, AbsentOptionLinesStayAbsent) {
    NetItemInfo wire;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"item_seq":7})", wire));
    EXPECT_FALSE(wire.buffs.has_value());
    const NItemInfo record = NItemInfo::ConverToNItemInfo(wire);
    EXPECT_FALSE(record.buffs.has_value());
    EXPECT_FALSE(record.ToNetItemInfo().buffs.has_value());

    // emplace gives an optional that holds an empty vector, which must not collapse into the
    // absent state tested above.
    wire.buffs.emplace();
    EXPECT_TRUE(NItemInfo::ConverToNItemInfo(wire).buffs.has_value()) << "an empty list is still a list";

    EXPECT_TRUE(NItemInfo::ConverToNItemInfoList(std::nullopt).empty());
    NetItemInfo second;
    second.item_seq = 8;
    const NItemInfoList list = NItemInfo::ConverToNItemInfoList(std::vector<NetItemInfo>{wire, second});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->item_seq, 7u);
    EXPECT_EQ(list[1]->item_seq, 8u);
}

TEST(ItemRecordTest, CopiesOwnTheirRecords) {
    auto source = std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(FullRecord()));
    NItemInfo copy(*source);
    // The copy's list now has one element; the source keeps its two only if the copy constructor
    // did not share the list.
    copy.buffs = std::vector<NetItemBuffInfo>{{1}};
    ASSERT_TRUE(source->buffs.has_value());
    EXPECT_EQ(source->buffs->size(), 2u);

    const NItemInfoList copies = CopyItemInfoList({source});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0], source);
    EXPECT_EQ(copies[0]->item_seq, source->item_seq);

    NItemInstance item(source);
    item.SetNewItem(true);
    // Copying an instance makes a new record, while building one from a record shares that record.
    // The count of 9 set below therefore stays in the copy.
    NItemInstance itemCopy(item);
    EXPECT_NE(itemCopy.BaseInfoRecord(), source);
    EXPECT_EQ(itemCopy.ItemSeq(), item.ItemSeq());
    EXPECT_FALSE(itemCopy.newItem()) << "the new mark is not copied";
    itemCopy.SetItemCount(9);
    EXPECT_EQ(item.ItemCount(), 3);
}

// Rows: 5001 a grade-1 weapon, 5002 a grade-1 devil crystal; 5999 has no row.
class ItemInstanceTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NItemData> rows(2);
        rows[0].m_ItemIndex = 5001;
        rows[0].m_ItemGrade = 1;
        rows[0].m_ItemType = NItemType::Weapon;
        rows[0].m_MaterialKey = 12;
        // This row leaves m_MaterialKey at its default, which the first test below reads back as
        // material 0.
        rows[1].m_ItemIndex = 5002;
        rows[1].m_ItemGrade = 1;
        rows[1].m_ItemType = NItemType::DevilCrystal;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(rows),
                                  &NItemData::m_ItemIndex);
    }
    static std::shared_ptr<NItemInfo> Record(std::uint32_t index, std::uint32_t enhancePoint) {
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = 42;
        record->item_index = index;
        record->item_enhance_point = enhancePoint;
        return record;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(ItemInstanceTest, RecordFindsItsRowAndLevel) {
    struct Case {
        std::uint32_t index;
        NItemType type;
        int enhance;
        int material;
    };
    // The same 500 points give level 5 on the weapon and level 4 on the devil crystal, both of
    // grade 1, so the level depends on the item type. An index without a row falls back to type
    // None, level 0 and material 0, but the record is still kept.
    for (const Case& c : {Case{5001, NItemType::Weapon, 5, 12}, Case{5002, NItemType::DevilCrystal, 4, 0},
                          Case{5999, NItemType::None, 0, 0}}) {
        SCOPED_TRACE(c.index);
        std::shared_ptr<NItemInfo> record = Record(c.index, 500);
        NItemInstance item(record);
        EXPECT_EQ(item.BaseInfoRecord(), record) << "the instance keeps the record itself";
        EXPECT_EQ(item.ItemData() != nullptr, c.type != NItemType::None);
        EXPECT_EQ(item.GetItemType(), c.type);
        EXPECT_EQ(item.GetItemEnhance(), c.enhance);
        EXPECT_EQ(item.GetMaterial(), c.material);
        EXPECT_EQ(item.ItemGuid(), "42");
    }
}

TEST_F(ItemInstanceTest, ValuesAreTheRecords) {
    NItemInstance shown(m_Data->FindItemData(5001));
    // ItemIndex gives the row's 5001 here although the index in the default record is 0.
    EXPECT_EQ(shown.ItemIndex(), 5001);
    EXPECT_EQ(shown.BaseInfo().item_index, 0u) << "a row alone makes a default record";
    EXPECT_EQ(shown.ItemGuid(), "0");
    EXPECT_EQ(shown.GetItemEnhance(), 0);

    shown.BaseInfo().item_seq = 77;
    shown.SetItemCount(5);
    shown.SetItemCount(-1);  // refused
    shown.SetExclusiveCard(1002);
    shown.SetIsLock(true);
    EXPECT_EQ(shown.ItemGuid(), "77");
    EXPECT_EQ(shown.BaseInfo().item_count, 5u);
    EXPECT_EQ(shown.BaseInfo().exclusive_card, 1002u);
    EXPECT_EQ(shown.BaseInfo().is_lock, 1);
    shown.SetIsLock(false);
    EXPECT_EQ(shown.BaseInfo().is_lock, 0);

    struct Case {
        NItemExpireType type;
        NItemInstance::PeriodType state;
        bool period;
    };
    for (const Case& c :
         {Case{NItemExpireType::None, NItemInstance::PeriodType::P_NONE, false},
          Case{NItemExpireType::PeriodEnable, NItemInstance::PeriodType::P_Progress, true},
          Case{NItemExpireType::AttendenceDisable, NItemInstance::PeriodType::P_END, true},
          Case{NItemExpireType::AttendenceNotUse, NItemInstance::PeriodType::P_NONE, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::shared_ptr<NItemInfo> record = Record(5001, 0);
        record->expire_type = c.type;
        // The dates lie one day apart, 24 x 3600 = 86400 seconds. The total is given for the
        // running period alone: an ended one reports 0 although GetPeriodCheck still says yes.
        record->reg_date = eng::DateTime(2026, 1, 1);
        record->expire_date = eng::DateTime(2026, 1, 2);
        NItemInstance item(record);
        EXPECT_EQ(item.GetPeriodType(), c.state);
        EXPECT_EQ(item.GetPeriodCheck(), c.period);
        EXPECT_EQ(item.GetPeriodTotalTimeSeconds(),
                  c.state == NItemInstance::PeriodType::P_Progress ? 86400 : 0);
    }
}

}  // namespace
