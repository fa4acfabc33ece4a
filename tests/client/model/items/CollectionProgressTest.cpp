// How far a collection set is and whether it can be taken, from the hero library and the selected base
// troop; and when the taken list is asked for.
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "engine/core/SceneObject.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

using heroes::troops::Base;
using heroes::troops::T1;
using heroes::troops::T2;

// Hero rows 1, 2 and 5 are warriors, 3 and 4 mages.
class CollectionProgressTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Troops are reached through static calls rather than through an object made here, so they
        // outlive a test. They are cleared before and after each one, or heroes placed earlier
        // would count toward the next set's progress.
        NCardTroopInven::Clear();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards;
        for (int index : {1, 2, 3, 4, 5}) {
            NCardData& row = cards.emplace_back();
            row.m_CardIndex = index;
            row.m_JobType = index == 3 || index == 4 ? NJobType::Mage : NJobType::Warrior;
        }
        heroes::SetCardRows(*m_Data, std::move(cards));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
        // Progress calls name no troop. The one selected here has to be the troop that PlaceTroop
        // fills.
        NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(T1));
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        FrameTest::TearDown();
    }
    // The table is keyed by m_Index, so rows passed together need different indexes.
    void SetRows(std::vector<NCollectData> rows) {
        testsupport::SetTableRows(m_Data->m_CollectDataLoad, m_Data->m_CollectDataMap, std::move(rows),
                                  &NCollectData::m_Index);
    }
    // Heroes of those rows in base troop 1, in order; a hero of row 1 waits outside any troop.
    void PlaceTroop(const std::vector<std::uint32_t>& rows) {
        // Sequence numbers run on from 100 so that no two heroes share one, even when they share a
        // row. For {1, 3, 4}, hero 100 of row 1 has no place, and 101, 102 and 103 take slots 1, 2
        // and 3.
        std::uint64_t seq = 100;
        NCardTroopInven::TroopDic().PlacementCard(heroes::Record(seq++, 1));
        std::uint8_t slot = 1;
        for (std::uint32_t row : rows) {
            NCardTroopInven::TroopDic().PlacementCard(heroes::Record(seq++, row, {{Base, T1, slot++}}));
        }
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NCollectionInven* m_Collection = nullptr;
};

// The index is fixed at 7, the number the take list and IsPossibleTake are given below. A test
// with several sets has to renumber them.
NCollectData Set(NCollect kind, std::vector<int> cards, std::map<NJobType, int> jobs = {}) {
    NCollectData row;
    row.m_Index = 7;
    row.m_CollectType = kind;
    row.m_Cards = std::move(cards);
    row.m_Jobs = std::move(jobs);
    return row;
}

TEST_F(CollectionProgressTest, ProgressAndTakeFollowTheLibraryAndTheTroop) {
    struct Case {
        const char* name;
        NCollectData set;
        // No value means the library has not arrived, which is a different state from a library
        // without heroes.
        std::optional<std::vector<std::uint32_t>> library;
        std::vector<std::uint32_t> troop;
        bool taken;
        float progress;
        bool takeable;
    };
    // A troop set adds heroes and jobs into one fraction. Heroes 1 and 2 with one mage of two give
    // 3 of 4, or 0.75. A hero can count twice: mage 3 fills its own place and a mage place, so {1,
    // 3, 4} gives 4 of 4. Surplus in one job does not help another: three warriors for two places
    // and no mage give 2 of 3. The two sets asking for nothing both show 0, yet the troop set can
    // be taken and the collect set cannot.
    const Case cases[] = {
        {"a taken set, whatever the heroes",
         Set(NCollect::Collect, {1, 2}),
         {{1, 2}},
         {},
         true,
         -1.0f,
         false},
        {"a collect set gathered", Set(NCollect::Collect, {1, 2}), {{1, 2, 5}}, {}, false, 1.0f, true},
        {"a book set half gathered", Set(NCollect::Collect_Book, {1, 2}), {{2}}, {}, false, 0.5f, false},
        {"a collect set before the library arrived",
         Set(NCollect::Collect, {1, 2}),
         std::nullopt,
         {},
         false,
         0.0f,
         false},
        {"two heroes and two mages, one mage in the troop",
         Set(NCollect::TroopIn, {1, 2}, {{NJobType::Mage, 2}}),
         std::nullopt,
         {1, 2, 3},
         false,
         0.75f,
         false},
        {"a listed mage counts for its job",
         Set(NCollect::TroopIn, {1, 3}, {{NJobType::Mage, 2}}),
         std::nullopt,
         {1, 3, 4},
         false,
         1.0f,
         true},
        {"three warriors give two of two",
         Set(NCollect::TroopIn, {}, {{NJobType::Warrior, 2}, {NJobType::Mage, 1}}),
         std::nullopt,
         {1, 2, 5},
         false,
         2.0f / 3.0f,
         false},
        {"a troop set of nothing with an empty troop",
         Set(NCollect::TroopIn, {}),
         std::nullopt,
         {},
         false,
         0.0f,
         true},
        {"a collect set of nothing", Set(NCollect::Collect, {}), {{1, 2}}, {}, false, 0.0f, false},
        {"a set of no kind", Set(NCollect::None, {1}), {{1}}, {1}, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scene. The pairs still match, as the framework's first SetUp is
        // closed here and its last TearDown closes the final case. The member pointers change with
        // this, so rows, library and troop must be filled in afterwards.
        TearDown();
        SetUp();
        SetRows({c.set});
        // The optional stays empty unless the case has a library, which gives the state before
        // arrival.
        if (c.library) {
            auto& library = m_User->ExistedCardData.emplace();
            for (std::uint32_t row : *c.library) {
                library[row] = NCardLIbraryInfo{row, false};
            }
        }
        PlaceTroop(c.troop);
        m_Collection->m_TakeList = c.taken ? std::vector<std::uint32_t>{7} : std::vector<std::uint32_t>{};
        // Progress is worked out from the set handed in, while the take check below gets just the
        // index 7 and depends on the row stored by SetRows.
        const float progress = NCollectionInven::ProgressValue(&c.set);
        // A set asking for nothing would divide 0 by 0 if its total were used unchecked. This
        // check names that failure directly.
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_FLOAT_EQ(progress, c.progress);
        EXPECT_EQ(m_Collection->IsPossibleTake(7), c.takeable);
        // NewReward is read after this call, which brings it up to date with the take list and
        // heroes set above.
        m_Collection->UpdateNewCollection();
        EXPECT_EQ(m_Collection->NewReward, c.takeable && c.set.m_CollectType != NCollect::Collect_Book);
    }
}

// A set asking for nothing sorts as an ordinary unfinished set: a strict weak order over the progress values
// keeps every set, complete ones first.
TEST_F(CollectionProgressTest, ASetAskingForNothingSortsAsUnfinished) {
    std::vector<NCollectData> sets = {Set(NCollect::Collect, {1}), Set(NCollect::Collect, {}),
                                      Set(NCollect::Collect, {1, 2}), Set(NCollect::Collect, {})};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Set gives all four the index 7, and the table needs a key for each.
        sets[i].m_Index = static_cast<int>(i + 1);
    }
    // SetRows takes its rows by value, so the local sets remain intact for the loop below.
    SetRows(sets);
    m_User->ExistedCardData.emplace()[1] = NCardLIbraryInfo{1, false};
    std::vector<float> values;
    for (const NCollectData& set : sets) {
        values.push_back(NCollectionInven::ProgressValue(&set));
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    // With hero 1 alone in the library, the sets give 1 of 1, 0, 1 of 2 and 0 in table order.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f}));
}

// Without a session nothing goes out: the list stays stale and the call says so.
TEST_F(CollectionProgressTest, NoSessionAsksNothingAndKeepsTheListStale) {
    // The flag is raised by hand so that a refused request which lowered it would show. Both
    // argument values are tried, as neither may get past the missing session.
    m_Collection->m_Dirty = true;
    EXPECT_FALSE(m_Collection->RequestCollectInfo(false));
    EXPECT_TRUE(m_Collection->m_Dirty);
    EXPECT_FALSE(m_Collection->RequestCollectInfo(true));
    EXPECT_TRUE(m_Collection->m_Dirty);
}

}  // namespace
