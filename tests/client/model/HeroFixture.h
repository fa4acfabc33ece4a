#pragma once

#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <memory>
#include <vector>

// Short names of the troops the collection tests place heroes in.
namespace heroes::troops {
using Entry = NetCardTroopInfo;
constexpr TroopType Base = TroopType::Troop_Base;
constexpr TroopType Pvp = TroopType::Troop_Pvp;
constexpr TroopType Invade = TroopType::Troop_Invade;
constexpr NTroopsNo T0 = NTroopsNo::TroopsNo_None;
constexpr NTroopsNo T1 = NTroopsNo::TroopsNo_1;
constexpr NTroopsNo T2 = NTroopsNo::TroopsNo_2;
constexpr NTroopsNo T3 = NTroopsNo::TroopsNo_3;
constexpr NTroopsNo T4 = NTroopsNo::TroopsNo_4;
}  // namespace heroes::troops

namespace heroes {

// A hero's server record; without troop entries it has no troop list at all.
inline NetCardInfo Record(std::uint64_t seq, std::uint32_t index, std::vector<NetCardTroopInfo> troops = {}) {
    NetCardInfo record(index);
    record.card_seq = seq;
    if (!troops.empty()) {
        record.card_troop_info = std::move(troops);
    }
    return record;
}

// A hero made from such a record.
inline std::shared_ptr<NCardInstance> Card(std::uint64_t seq, std::uint32_t index,
                                           std::vector<NetCardTroopInfo> troops = {}) {
    return std::make_shared<NCardInstance>(
        NCardInstance::FromNetCardInfo(Record(seq, index, std::move(troops))));
}

// Card rows handed to the table manager directly.
inline void SetCardRows(NDataManager& data, std::vector<NCardData> rows) {
    testsupport::SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, std::move(rows),
                              &NCardData::m_CardIndex);
}

// Heroes 1001 (grade 6) and 1003 (grade 6) are of group 40, 1002 (grade 5) of group 41.
inline std::vector<NCardData> GroupedRows() {
    std::vector<NCardData> rows(3);
    const int grades[] = {6, 5, 6};
    const int groups[] = {40, 41, 40};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].m_CardIndex = 1001 + static_cast<int>(i);
        rows[i].m_InitGrade = grades[i];
        rows[i].m_CardGroup = groups[i];
    }
    return rows;
}

// An item record a hero wears.
inline NetItemInfo WornItem(std::uint64_t seq, std::uint32_t index) {
    NetItemInfo item;
    item.item_seq = seq;
    item.item_index = index;
    return item;
}

// Two item rows: 5001 a ring, 5003 a necklace.
inline void SetRingAndNecklaceRows(NDataManager& data) {
    std::vector<NItemData> items(2);
    items[0].m_ItemIndex = 5001;
    items[0].m_ItemType = NItemType::Ring;
    items[1].m_ItemIndex = 5003;
    items[1].m_ItemType = NItemType::Necklace;
    testsupport::SetTableRows(data.m_ItemDataLoad, data.m_ItemDataMap, std::move(items),
                              &NItemData::m_ItemIndex);
}

// A table manager with a few heroes: card 1 (grade 5, the row a fault used to borrow), one hero per grade at
// 100 + grade, and their stat rows (ability 100 + grade).
class HeroFixture : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards;
        std::vector<NAbilityData> stats;
        cards.push_back(Row(1, 5, 0));
        for (int grade = 1; grade <= 6; ++grade) {
            cards.push_back(Row(100 + grade, grade, 100 + grade));
            NAbilityData stat;
            stat.m_AbilityIndex = 100 + grade;
            stats.push_back(stat);
        }
        SetRows(cards, stats);
    }
    void TearDown() override {
        m_Log.reset();
        FrameTest::TearDown();
    }

    static NCardData Row(int index, int grade, int ability) {
        NCardData row;
        row.m_CardIndex = index;
        row.m_InitGrade = grade;
        row.m_AbilityDataId = ability;
        row.m_JobType = NJobType::Warrior;
        return row;
    }
    void SetRows(std::vector<NCardData> cards, std::vector<NAbilityData> stats) {
        SetCardRows(*m_Data, std::move(cards));
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, std::move(stats),
                                  &NAbilityData::m_AbilityIndex);
    }
    // A hero of that grade with the given sequence number and experience.
    static NCardInstance Hero(int grade, std::uint64_t seq = 1, std::uint32_t exp = 0,
                              std::uint8_t transcendence = 0) {
        NCardInfo info(static_cast<std::uint32_t>(100 + grade));
        info.card_seq = seq;
        info.card_exp = exp;
        info.card_transcendence = transcendence;
        return NCardInstance(info);
    }
    bool Logged(std::string_view line) const { return m_Log->Contains(line); }

    NDataManager* m_Data = nullptr;
    std::unique_ptr<eng::testing::LogCapture> m_Log;
};

}  // namespace heroes
