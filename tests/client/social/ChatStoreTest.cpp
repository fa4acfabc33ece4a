// The chat store files each line by its kind in a bounded list, oldest first.
#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NUserInstance.h"
#include "client/wire/NetRewardData.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatGroupGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Feeds chat lines and rewards into the store's static calls and reads back what the store, a
// listener or the open window made of them. Lines go in through Add_Chat and are checked by list,
// order and count; gains leave through Broadcast_Chat and are caught by a listener, because the
// store does not file them itself. Every test creates its own NChatManager before it adds or
// broadcasts anything. The two window tests also need MakeScreen and some frames before they look
// up the window or its rows.
class ChatStoreTest : public testsupport::ClientTest {};

// The first shown label of each row on display in a group, oldest first.
std::vector<eng::GuiLabel*> RowLabels(const NChatGroupGui& group) {
    std::vector<eng::GuiLabel*> labels;
    const eng::SceneObject* target = group.Target();
    // A group without a target gives an empty list: the null test is part of the loop condition,
    // so ChildCount is not reached.
    for (int i = 0; target && i < target->ChildCount(); ++i) {
        // A child without a label adds nothing, so the result can be shorter than the child count
        // and its indexes need not be child indexes.
        if (auto* label = target->GetChild(i)->GetComponentInChildren<eng::GuiLabel>()) {
            labels.push_back(label);
        }
    }
    return labels;
}

// The enum value is the index into m_ShotChatGuis, so the order of NChatGroup and the order of
// that array must agree. The entry has to be set already, as it is dereferenced at once.
const NChatGroupGui& ShortGroup(const NChatWindowGui& window, NChatWindowGui::NChatGroup group) {
    return *window.m_ShotChatGuis[static_cast<std::size_t>(group)];
}

// One store serves all the cases and is not emptied between them. Kinds that share a list
// therefore also show that a later kind pushes out an earlier one: after kind 0 has filled the
// conversations, kind 9 adds one line more than fits and only its own lines are left.
TEST_F(ChatStoreTest, EachKindFillsItsOwnListAndTheOldestLineLeavesAFullOne) {
    auto* store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    using Lines = std::vector<std::shared_ptr<tsChatData>>;
    struct Case {
        std::uint8_t kind;
        // A getter and not a list, as the table is built before any line is filed and the list
        // must be read afterwards.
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
            // to_string promotes the 8-bit kind to int, so kind 3 gives "3:0" and not a character
            // with that code.
            line->chat = std::to_string(c.kind) + ":" + std::to_string(i);
            NChatManager::Add_Chat(line, false);
        }
        const Lines lines = c.list();
        // Must stop the test on a wrong size, since front and back below need a filled list. The
        // int conversion makes the message print the kind as a number.
        ASSERT_EQ(lines.size(), c.capacity) << int{c.kind};
        EXPECT_EQ(lines.front()->chat, std::to_string(c.kind) + ":1") << "the oldest line left";
        EXPECT_EQ(lines.back()->chat, std::to_string(c.kind) + ":" + std::to_string(c.capacity));
    }
    // A null line after the lists are full has to be ignored; the tip count below still expects
    // the full list and no more.
    NChatManager::Add_Chat(nullptr, false);
    // The reset keeps the tips and gains and empties the conversations.
    store->Clear();
    EXPECT_TRUE(store->ChatDatas().empty());
    EXPECT_TRUE(store->GuildChatDatas().empty());
    // Kinds 4 and 5 filled this list before the reset, so a full count means that nothing was
    // taken from it.
    EXPECT_EQ(store->Tips().size(), NChatManager::MAX_TIP_COUNT);
}

// Item 800 of grade 5, item 801 of grade 4, hero 900 of initial grade 5, hero 901 of initial grade 4.
void GainRows(NDataManager& data) {
    // Each table gets one row at grade 5 and one at grade 4, the two sides of the limit for an
    // announcement.
    std::vector<NItemData> items(2);
    items[0].m_ItemIndex = 800;
    items[0].m_ItemGrade = 5;
    items[1].m_ItemIndex = 801;
    items[1].m_ItemGrade = 4;
    // The rows have to be complete before this call, as the index field it is given serves as
    // their key.
    testsupport::SetTableRows(data.m_ItemDataLoad, data.m_ItemDataMap, items, &NItemData::m_ItemIndex);
    std::vector<NCardData> cards(2);
    cards[0].m_CardIndex = 900;
    cards[0].m_InitGrade = 5;
    cards[1].m_CardIndex = 901;
    cards[1].m_InitGrade = 4;
    testsupport::SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, cards, &NCardData::m_CardIndex);
}

// Sets only the two fields that the gain test varies; the others keep their defaults.
NetRewardData Reward(NRewardReposit reposit, std::uint32_t index) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardIndex = index;
    return reward;
}

// The calls that must stay silent come first and share one listener with the call that speaks, so
// a gain announced too early would already be in the list at the empty check.
TEST_F(ChatStoreTest, OnlyHighGradeHeroesAndItemsAreAnnouncedAsGains) {
    auto* store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // The nickname travels with each gain, so the user has to exist and be named before the
    // broadcast.
    user->Setm_NickName("Hana");
    // Six rewards go in and two come out. Item 800 and hero 900 pass, 801 and 901 fall short by
    // one grade, the gold reward is neither item nor hero although its number matches an item row,
    // and 999 is in no table.
    const std::vector<NetRewardData> rewards = {
        Reward(NRewardReposit::ItemInven, 800), Reward(NRewardReposit::ItemInven, 801),
        Reward(NRewardReposit::CardInven, 900), Reward(NRewardReposit::CardInven, 901),
        Reward(NRewardReposit::GoldInven, 800), Reward(NRewardReposit::ItemInven, 999),  // no such row
    };
    // The gains go to the channel, which relays them back to be filed; the test hears them as they leave.
    std::vector<std::shared_ptr<tsChatData>> sent;
    const int listener = NChatManager::AddGainListener(
        [&sent](const tsChatData& gain) { sent.push_back(std::make_shared<tsChatData>(gain)); });
    // Without the tables, for the way None or without rewards nothing is announced.
    NChatManager::Broadcast_Chat(NBroadcastChatWay::Adventrue, &rewards);
    // The tables are created between the first call and the next ones, so the silence of the first
    // is due to them alone: its way and rewards are the same as in the call that later succeeds.
    GainRows(*eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>());
    NChatManager::Broadcast_Chat(NBroadcastChatWay::None, &rewards);
    NChatManager::Broadcast_Chat(NBroadcastChatWay::Adventrue, nullptr);
    EXPECT_TRUE(sent.empty());

    NChatManager::Broadcast_Chat(NBroadcastChatWay::Adventrue, &rewards);
    // The listener writes into the local list by reference, so it is removed before the first
    // ASSERT can leave the test early.
    NChatManager::RemoveGainListener(listener);
    // Nothing is filed before the relay.
    EXPECT_TRUE(store->Takes().empty());
    const auto gains = sent;
    // The loop below uses its counter as an index into the expected table, which has two entries.
    ASSERT_EQ(gains.size(), 2u);
    struct Case {
        NChatType kind;
        std::int32_t index;
    };
    const Case expected[] = {{NChatType::GainItem, 800}, {NChatType::GainCard, 900}};
    for (std::size_t i = 0; i < gains.size(); ++i) {
        EXPECT_EQ(gains[i]->chat_type, static_cast<std::uint8_t>(expected[i].kind));
        EXPECT_EQ(gains[i]->index, expected[i].index);
        // The way travels by its name, as spelt.
        EXPECT_EQ(gains[i]->chat, "Adventrue");
        EXPECT_EQ(gains[i]->nick_name, "Hana");
    }
    // Only gains are announced one by one.
    EXPECT_FALSE(NChatManager::MakeGainChat(NBroadcastChatWay::Shop, NChatType::Normal, 800));
}

// The tip is filed before the window exists and the chat line while it is open, so both ways for a
// line to reach a row are covered: filling a new window from the store and adding to an open one.
TEST_F(ChatStoreTest, TheTopMenusChatButtonOpensTheWindowWhichShowsNewLinesWithoutTheirMarkup) {
    MakeScreen();
    eng::testing::RunFrames(1);
    auto* store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    auto tip = std::make_shared<tsChatData>();
    tip->chat_type = static_cast<std::uint8_t>(NChatType::Tip);
    tip->chat = "[ffdf3e]Tip! Rest";
    NChatManager::Add_Chat(tip, false);
    NPanelTopMenu::OpenTopMenu(NManagerBase::NTopMenu::TopMenu_AS_G_R_D);
    eng::testing::RunFrames(1);
    NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get();
    ASSERT_TRUE(menu && menu->m_Chat);
    // Pressed twice: one window.
    auto* button = menu->m_Chat->Owner().GetComponent<eng::GuiButton>();
    ASSERT_NE(button, nullptr);
    button->OnClick();
    eng::testing::RunFrames(1);
    button->OnClick();
    eng::testing::RunFrames(1);
    // The lookup takes in hidden objects too, so a second window that was made and then hidden
    // would also be counted.
    ASSERT_EQ(eng::World::Get().FindObjectsOfType<NChatWindowGui>(true).size(), 1u);
    NChatWindowGui* window = NChatWindowGui::sm_Instance.Get();
    ASSERT_TRUE(window);
    // The kind is left at its default, which files the line with the conversations, as the count
    // at the end confirms.
    auto said = std::make_shared<tsChatData>();
    said->nick_name = "Mallory[ff0000]";
    said->chat = "hi [b]all";
    NChatManager::Add_Chat(said, false);
    const auto tips = RowLabels(ShortGroup(*window, NChatWindowGui::NChatGroup::Tip));
    const auto chat = RowLabels(ShortGroup(*window, NChatWindowGui::NChatGroup::Chat));
    ASSERT_EQ(tips.size(), 1u);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(tips[0]->Text(), "[ffdf3e]Tip! Rest");  // the client's own colour kept
    // Brackets typed by a player must come out as plain characters. The nickname and the message
    // are joined by a colon and a space, and no part of either is taken as colour or style.
    EXPECT_EQ(chat[0]->ProcessedText(), "Mallory[ff0000]: hi [b]all");
    EXPECT_EQ(store->ChatDatas().size(), 1u);
}

TEST_F(ChatStoreTest, ABusyChannelNeverGrowsTheOpenWindowPastItsRows) {
    MakeScreen();
    eng::testing::RunFrames(1);
    eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    NObjectTemplate::Find(NChatWindowGui::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    NChatWindowGui* window = NChatWindowGui::sm_Instance.Get();
    ASSERT_TRUE(window);
    // No frame runs between these calls and the checks, so the rows have to be right as soon as
    // Add_Chat returns.
    for (int i = 0; i < 200; ++i) {
        auto line = std::make_shared<tsChatData>();
        line->nick_name = "Spam";
        line->chat = std::to_string(i);
        NChatManager::Add_Chat(line, true);
    }
    const NChatGroupGui& group = ShortGroup(*window, NChatWindowGui::NChatGroup::Chat);
    const auto rows = RowLabels(group);
    ASSERT_EQ(rows.size(), group.MaxRows());
    EXPECT_EQ(rows.back()->ProcessedText(), "Spam: 199");
    EXPECT_EQ(rows.front()->ProcessedText(), "Spam: " + std::to_string(200 - group.MaxRows()));
    // Rows are reused, not made: the window holds no more rows than the cap, pooled ones included.
    EXPECT_EQ(window->Owner().GetComponentsInChildren<NChatGetInfoFormGui>(true).size(), group.MaxRows());
}

}  // namespace
