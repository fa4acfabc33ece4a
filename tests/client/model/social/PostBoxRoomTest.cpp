// The post box's room, as the road trial's take and the server's reward posts judge it: the ordinary posts
// held and the posts arriving stay below the box's capacity; hero-card posts are not counted.
#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kMost = NConstantsCS::Restriction::PostMaxCnt;

TEST(PostBoxRoomTest, TheBoxTakesPostsWhileItStaysBelowItsCapacity) {
    struct Case {
        const char* name;
        std::size_t held;
        std::size_t arriving;
        bool room;
    };
    const Case cases[] = {
        {"an empty box, nothing arriving", 0, 0, true},
        {"the last place", kMost - 2, 1, true},
        {"one post too many", kMost - 1, 1, false},
        {"a full box, nothing arriving", kMost, 0, false},
        {"below capacity, nothing arriving", kMost - 1, 0, true},
        {"more arriving than the box holds", 0, kMost, false},
        {"a box past its capacity", kMost + 5, 0, false},
        {"a count that would wrap", 1, std::numeric_limits<std::size_t>::max(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPostRules::HasRoom(c.held, c.arriving), c.room) << c.name;
    }
}

TEST(PostBoxRoomTest, OnlyTheOrdinaryPostsAreCounted) {
    std::vector<NetPostInfo> posts;
    for (POST_GROUP group : {POST_GROUP::GIFT, POST_GROUP::STAMINA, POST_GROUP::HONOR, POST_GROUP::LOTTERY,
                             POST_GROUP::LETTER, POST_GROUP::CARD, POST_GROUP::CARD}) {
        NetPostInfo post;
        post.postGroup = static_cast<std::uint8_t>(group);
        posts.push_back(post);
    }
    EXPECT_EQ(NPostRules::OrdinaryPosts(posts), 5u);
    EXPECT_EQ(NPostRules::OrdinaryPosts({}), 0u);
}

}  // namespace
