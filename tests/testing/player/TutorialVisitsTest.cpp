// Which screen the campaign play visits next once the forced chain is over: the make screen's lesson first,
// the item screen's once a charm is held (or the make screen for one when its recipe's materials and gold are
// held), the skill enhance screen's, then the devil crystal screen's once a crystal is held; none while the
// chain runs or when no rule would meet its lesson.
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "testing/player/TutorialVisits.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_player::TutorialVisits;

// Sample items: the devil crystal, the first charm and the enhance stone its recipe takes 20 of (3,000 gold).
constexpr std::uint32_t kCrystal = 5011;
constexpr std::uint32_t kCharm = 5141;
constexpr std::uint32_t kStone = 5006;

class TutorialVisitsTest : public testsupport::SamplePackTest {
protected:
    void SetUp() override {
        SamplePackTest::SetUp();
        m_Data->LoadXmlList();
        NItemInven::Instance().Clear();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    void TearDown() override {
        NItemInven::Instance().Clear();
        SamplePackTest::TearDown();
    }
    void Clear(const std::vector<int>& tutorials) {
        for (const int index : tutorials) {
            m_User->GetTutorialInfo(index).TutorialState = NTutorialState::TutorialClear;
        }
        m_User->SetLastTutorialIndex(NUserInstance::LastClearedTutorialIndex(*m_User->m_Tutolist));
    }
    static void Hold(std::uint32_t index, std::uint32_t count) {
        static std::uint64_t seq = 100;
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = ++seq;
        record->item_index = index;
        record->item_count = count;
        NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
    }

    NUserInstance* m_User = nullptr;
};

TEST_F(TutorialVisitsTest, TheNextVisitFollowsTheLessonsThatWaitAndWhatTheAccountHolds) {
    struct Item {
        std::uint32_t index;
        std::uint32_t count;
    };
    struct Case {
        const char* what;
        std::vector<int> cleared;
        std::vector<Item> held;
        std::int64_t gold;
        int visits;  // 0: none
        bool makesCharm;
    };
    const Case cases[] = {
        {"the chain still runs", {1, 43}, {{kCrystal, 1}, {kCharm, 1}}, 0, 0, false},
        {"the chain is over: the make screen first", {45}, {{kCrystal, 1}, {kCharm, 1}}, 0, 9000, false},
        {"then the skills", {45, 9000}, {}, 0, 9005, false},
        {"a held charm goes before the skills", {45, 9000}, {{kCharm, 1}}, 0, 9040, false},
        {"nothing the rules would meet", {45, 9000, 9005}, {{kStone, 19}}, 3000, 0, false},
        {"the charm's materials and gold: the make screen for one", {45, 9000, 9005}, {{kStone, 20}}, 3000, 9040,
         true},
        {"a gold short makes none", {45, 9000, 9005}, {{kStone, 20}}, 2999, 0, false},
        {"the make screen's own lesson first", {45}, {{kStone, 20}}, 3000, 9000, false},
        {"a held crystal", {45, 9000, 9005}, {{kCrystal, 1}}, 0, 9010, false},
        {"every screen's lesson cleared", {45, 9000, 9005, 9010, 9040}, {{kCrystal, 1}, {kCharm, 1}}, 0, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_User->m_Tutolist.reset();
        NItemInven::Instance().Clear();
        Clear(c.cleared);
        for (const Item& item : c.held) {
            Hold(item.index, item.count);
        }
        m_User->SetGold(c.gold);
        const TutorialVisits visits(nullptr);
        const std::optional<TutorialVisits::Visit> next = visits.Next();
        EXPECT_EQ(next ? next->tutorial : 0, c.visits);
        EXPECT_EQ(visits.Due(), c.visits != 0);
        EXPECT_EQ(next && next->makeCharm, c.makesCharm);
        if (next) {
            EXPECT_FALSE(next->commands.empty());
            EXPECT_EQ(next->commands.front().rfind("tap NSceneLobbyRootGui/", 0), 0u) << next->commands.front();
        }
    }
}

}  // namespace
