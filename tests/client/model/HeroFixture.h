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

namespace heroes {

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
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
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
