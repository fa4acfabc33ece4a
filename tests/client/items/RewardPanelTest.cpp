/*
 * Drives the combine reward panel through its two layouts, one large view for a single merged
 * entry and a grid of rows for several, and also checks the item gain dialog. The fixture wires a
 * panel by hand over a three-row item table. The layout tests feed a panel through SetReward, run
 * one frame and read the views back, while the merge rules are checked straight from
 * ConvertReward, which works on what SetReward was last given. One test takes the panel from the
 * registered template instead, so that the fixture's hand wiring cannot hide a gap in the real
 * one.
 */
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/NPanelCombineRewardGui.h"
#include "client/items/dialogs/NPanelGetItemDlgGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RewardRecords.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// SetUp both registers and looks up the row template under this path, so the two uses have to stay
// the same string.
constexpr const char* kRewardRow = "bundle/gui/test/NRewardRow.prefab";
constexpr std::uint32_t kGold = 10;   // a count item
constexpr std::uint32_t kSword = 20;  // an equipment item
constexpr std::uint32_t kGem = 30;    // a count item

// Fills just the three fields these tests depend on and leaves the rest at their defaults. The
// cast is there because the table is keyed by int while rewards carry unsigned ids.
NItemData Item(std::uint32_t id, NItemUseType use, const char* name) {
    NItemData row;
    row.m_ItemIndex = static_cast<int>(id);
    row.m_ItemUseType = use;
    row.m_ItemName = name;
    return row;
}

using testsupport::Reward;

// A combination panel with a single view, a list group and a grid whose rows carry an item view below them.
class RewardPanelTest : public testsupport::ClientTest {
protected:
    // Points at a component that its scene object holds; the fixture does not own it.
    NPanelCombineRewardGui* m_Panel = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        // Has to run before the Find at the end of SetUp. The view sits on a child called Slot and
        // not on the row's root, so code that fills a row must search downwards for it.
        NObjectTemplate::Register(kRewardRow, "UI", [](eng::SceneObject& root) {
            eng::SceneObject* slot = eng::SceneObject::Create("Slot", &root);
            slot->AddComponent<NUpdateItemInfo>()->m_TxName =
                eng::SceneObject::Create("Name", slot)->AddComponent<eng::GuiLabel>();
        });
        auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Gem has the Instant use type and Gold the Count type, yet both are expected to merge;
        // the Permanent Sword is the one that keeps an entry per reward. Id 99 is absent on
        // purpose, for the unknown item case.
        testsupport::SetTableRows(
            data->m_ItemDataLoad, data->m_ItemDataMap,
            {Item(kGold, NItemUseType::Count, "Gold"), Item(kSword, NItemUseType::Permanent, "Sword"),
             Item(kGem, NItemUseType::Instant, "Gem")},
            &NItemData::m_ItemIndex);
        eng::SceneObject* root = eng::SceneObject::Create("Panel");
        m_Panel = root->AddComponent<NPanelCombineRewardGui>();
        eng::SceneObject* single = eng::SceneObject::Create("Single", root);
        m_Panel->m_SingleInfo = single->AddComponent<NUpdateItemInfo>();
        m_Panel->m_SingleInfo->m_TxName =
            eng::SceneObject::Create("Name", single)->AddComponent<eng::GuiLabel>();
        // The grid hangs below the scroll group, so switching the group off takes the rows out of
        // view with it.
        m_Panel->m_ScrollGroup = eng::SceneObject::Create("Scroll", root);
        m_Panel->m_Grid =
            eng::SceneObject::Create("Grid", m_Panel->m_ScrollGroup.Get())->AddComponent<eng::GuiGrid>();
        m_Panel->m_Child = NObjectTemplate::Find(kRewardRow);
    }

    // Keeps the order in which the child search finds the views, so a comparison with the result
    // checks the order of the rows as well as their texts.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (auto* view : m_Panel->m_Grid->Owner().GetComponentsInChildren<NUpdateItemInfo>()) {
            texts.push_back(view->m_TxName->Text());
        }
        return texts;
    }
};

TEST_F(RewardPanelTest, RewardsMergeIntoOneEntryPerCountItem) {
    using R = NRewardReposit;
    // The two expected lists run in parallel: entry i must have item indexes[i] and count
    // counts[i].
    struct Case {
        const char* name;
        std::vector<NetRewardData> rewards;
        std::vector<std::uint32_t> indexes;
        std::vector<std::uint32_t> counts;
    };
    // In the first case 2 + 3 + 5 gives one Gold entry of 10 although the middle reward names
    // GoldInven, so merging goes by item and not by repository. In the last case the second Gem is
    // added to the entry already made for the first, which gives Gem 2 and then Gold 1.
    const std::vector<Case> cases = {
        {"count item adds up",
         {Reward(R::ItemInven, kGold, 2), Reward(R::GoldInven, kGold, 3), Reward(R::ItemInven, kGold, 5)},
         {kGold},
         {10}},
        {"equipment stays apart",
         {Reward(R::ItemInven, kSword, 1), Reward(R::ItemInven, kSword, 1)},
         {kSword, kSword},
         {1, 1}},
        {"heroes and experience left out",
         {Reward(R::CardInven, kGold, 1), Reward(R::ItemInven, kGem, 4), Reward(R::CardExpInven, kGold, 9)},
         {kGem},
         {4}},
        {"unknown item left out", {Reward(R::ItemInven, 99, 1), Reward(R::RubyInven, kGem, 2)}, {kGem}, {2}},
        {"first appearance order",
         {Reward(R::ItemInven, kGem, 1), Reward(R::ItemInven, kGold, 1), Reward(R::ItemInven, kGem, 1)},
         {kGem, kGold},
         {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same panel serves all cases, so SetReward must replace the earlier rewards. If it
        // added to them, the equipment case would still list the 10 Gold of the case before it.
        m_Panel->SetReward(c.rewards);
        std::vector<std::uint32_t> indexes;
        std::vector<std::uint32_t> counts;
        for (const auto& entry : m_Panel->ConvertReward()) {
            indexes.push_back(entry.itemIndex);
            counts.push_back(entry.itemCount);
        }
        EXPECT_EQ(indexes, c.indexes);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(RewardPanelTest, OneEntryShowsTheLargeViewAndMoreShowTheList) {
    using R = NRewardReposit;
    // Three rewards go in, but they merge to one entry of 10, and the layout follows the number of
    // entries and not the number of rewards.
    m_Panel->SetReward(
        {Reward(R::ItemInven, kGold, 2), Reward(R::ItemInven, kGold, 3), Reward(R::ItemInven, kGold, 5)});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Panel->m_ScrollGroup->ActiveSelf());
    ASSERT_TRUE(m_Panel->m_SingleInfo->Item_Inst());
    EXPECT_EQ(m_Panel->m_SingleInfo->Item_Inst()->ItemCount(), 10);

    // Set on the panel that has just shown a single entry, so the list must come back on and the
    // large view must go off. The two swords stay separate, which makes three rows, and a count of
    // 1 adds no "x1" to the name.
    m_Panel->SetReward(
        {Reward(R::ItemInven, kSword, 1), Reward(R::ItemInven, kSword, 1), Reward(R::ItemInven, kGem, 7)});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Panel->m_ScrollGroup->ActiveSelf());
    EXPECT_FALSE(m_Panel->m_SingleInfo->Owner().ActiveSelf());
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Sword", "Sword", "Gem x7"}));
}

TEST_F(RewardPanelTest, OnlySkippedRewardsKeepTheTemplatesLayout) {
    // Both rewards are left out of the merge, so there are zero entries and neither layout is
    // chosen. The two objects then stay active as SetUp made them, with no item in the large view
    // and no rows in the grid.
    m_Panel->SetReward(
        {Reward(NRewardReposit::CardInven, kGold, 1), Reward(NRewardReposit::CostumeInven, kGem, 1)});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Panel->m_ScrollGroup->ActiveSelf());
    EXPECT_TRUE(m_Panel->m_SingleInfo->Owner().ActiveSelf());
    EXPECT_FALSE(m_Panel->m_SingleInfo->Item_Inst());
    EXPECT_EQ(m_Panel->m_Grid->Owner().ChildCount(), 0);
}

// The panel the make screen opens, as the game builds it: its large view names a stack's count, and its list
// has rows to fill when a make pays more than one kind.
TEST_F(RewardPanelTest, TheMakeScreensPanelNamesTheCountAndListsEveryKind) {
    using R = NRewardReposit;
    // Called ahead of the lookup so that the panel's template is there to be found. The fixture's
    // m_Panel plays no part in this test.
    NItemMakeManager::RegisterScene();
    eng::SceneObject* opened = NObjectTemplate::Find(NPanelCombineRewardGui::kPrefabPath)->Instantiate();
    auto* panel = opened->GetComponent<NPanelCombineRewardGui>();
    ASSERT_NE(panel, nullptr);
    // 1 + 1 merge to a single entry of 2, so the text is read from the large view and not from a
    // row.
    panel->SetReward({Reward(R::ItemInven, kGem, 1), Reward(R::ItemInven, kGem, 1)});
    eng::testing::RunFrames(1);
    EXPECT_EQ(panel->m_SingleInfo->m_TxName->Text(), "Gem x2");

    panel->SetReward({Reward(R::ItemInven, kSword, 1), Reward(R::ItemInven, kGem, 7)});
    eng::testing::RunFrames(1);
    std::vector<std::string> rows;
    for (auto* view : panel->m_Grid->Owner().GetComponentsInChildren<NUpdateItemInfo>()) {
        rows.push_back(view->m_TxName->Text());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Sword", "Gem x7"}));
}

TEST_F(RewardPanelTest, ItemGainDialogNamesTheItem) {
    // The panel tests place their panel straight into the world, while the dialog is opened
    // through its own static call with a screen in place.
    MakeScreen();
    auto item = std::make_shared<NItemInstance>(NDataManager::sm_Instance->FindItemData(kSword));
    NPanelGetItemDlgGui::OpenItemGetDlg(item);
    eng::testing::RunFrames(1);
    auto* dialog = eng::World::Get().FindObjectOfType<NPanelGetItemDlgGui>();
    ASSERT_NE(dialog, nullptr);
    // Compares the shared pointers, so the dialog must show this very instance and not an equal
    // copy.
    EXPECT_EQ(dialog->m_UpdateItemInfo->Item_Inst(), item);
    // Looks at the closing character alone, which leaves the test independent of the wording of
    // the message.
    EXPECT_EQ(dialog->m_TxMessage->Text().back(), '!');

    // With a null item the refresh must leave the label as it is. The text is emptied by hand
    // first, so a message written by StartUpdateGui would show in the last check.
    dialog->m_TxMessage->SetText("");
    dialog->m_ItemInst = nullptr;
    dialog->StartUpdateGui();
    eng::testing::RunFrames(1);
    EXPECT_EQ(dialog->m_TxMessage->Text(), "");
}

}  // namespace
