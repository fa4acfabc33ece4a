// The chat store files each line by its kind in a bounded list, oldest first.
#include "client/social/NChatManager.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ChatStoreTest : public testsupport::ClientTest {};

TEST_F(ChatStoreTest, EachKindFillsItsOwnListAndTheOldestLineLeavesAFullOne) {
    auto* store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    using Lines = std::vector<std::shared_ptr<tsChatData>>;
    struct Case {
        std::uint8_t kind;
        std::function<Lines()> list;
        std::size_t capacity;
    };
    const Case cases[] = {
        {0, [store] { return store->ChatDatas(); }, NChatManager::MAX_CHAT_COUNT},
        {9, [store] { return store->ChatDatas(); }, NChatManager::MAX_CHAT_COUNT},
        {1, [store] { return store->Takes(); }, NChatManager::MAX_TAKES_COUNT},
        {2, [store] { return store->Takes(); }, NChatManager::MAX_TAKES_COUNT},
        {3, [store] { return store->GuildChatDatas(); }, NChatManager::MAX_CHAT_COUNT},
        {4, [store] { return store->Tips(); }, NChatManager::MAX_TIP_COUNT},
        {5, [store] { return store->Tips(); }, NChatManager::MAX_TIP_COUNT},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i <= c.capacity; ++i) {
            auto line = std::make_shared<tsChatData>();
            line->chat_type = c.kind;
            line->chat = std::to_string(c.kind) + ":" + std::to_string(i);
            NChatManager::Add_Chat(line, false);
        }
        const Lines lines = c.list();
        ASSERT_EQ(lines.size(), c.capacity) << int{c.kind};
        EXPECT_EQ(lines.front()->chat, std::to_string(c.kind) + ":1") << "the oldest line left";
        EXPECT_EQ(lines.back()->chat, std::to_string(c.kind) + ":" + std::to_string(c.capacity));
    }
    NChatManager::Add_Chat(nullptr, false);
    // The reset keeps the tips and gains and empties the conversations.
    store->Clear();
    EXPECT_TRUE(store->ChatDatas().empty());
    EXPECT_TRUE(store->GuildChatDatas().empty());
    EXPECT_EQ(store->Tips().size(), NChatManager::MAX_TIP_COUNT);
}

}  // namespace
