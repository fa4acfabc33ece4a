#include "engine/core/SeqMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace {

// Inserts and erases in a random order over a small key range (so probe runs collide, wrap and shift)
// agree with std::map at every step.
TEST(SeqMapTest, AgreesWithAnOrderedMapThroughInsertsAndErases) {
    eng::SeqMap<int> map;
    std::map<std::uint64_t, int> reference;
    std::mt19937_64 random(7);
    for (int step = 0; step < 20000; ++step) {
        const std::uint64_t key = 1 + random() % 300;
        if (random() % 3 == 0) {
            EXPECT_EQ(map.erase(key), reference.erase(key) == 1) << step;
        } else {
            const int value = static_cast<int>(random() % 1000);
            const auto [slot, added] = map.try_emplace(key, value);
            const auto [it, refAdded] = reference.try_emplace(key, value);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(added, refAdded) << step;
            EXPECT_EQ(*slot, it->second) << step;
        }
        ASSERT_EQ(map.size(), reference.size()) << step;
        if (step % 97 == 0) {
            for (std::uint64_t probe = 1; probe <= 300; ++probe) {
                const int* found = map.find(probe);
                const auto it = reference.find(probe);
                ASSERT_EQ(found != nullptr, it != reference.end()) << probe;
                if (found) {
                    EXPECT_EQ(*found, it->second);
                }
            }
        }
    }
}

TEST(SeqMapTest, KeyZeroIsNeverStoredAndClearKeepsNothing) {
    eng::SeqMap<int> map;
    EXPECT_EQ(map.try_emplace(0, 5).first, nullptr);
    EXPECT_FALSE(map.contains(0));
    EXPECT_FALSE(map.erase(0));
    for (std::uint64_t key = 1; key <= 100; ++key) {
        map.try_emplace(key << 40, 1);
    }
    EXPECT_EQ(map.size(), 100u);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(std::uint64_t{1} << 40));
    EXPECT_TRUE(map.try_emplace(std::uint64_t{1} << 40, 2).second);
}

}  // namespace
