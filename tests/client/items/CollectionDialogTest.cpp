// The collection dialog: the shown category's sets, most advanced first; each set's slots; the category
// marks; the selected set's reward slots and take button.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/items/books/NCollectGroupGui.h"
#include "client/items/books/NCollectObjGui.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Color.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace collectiondialog {

using heroes::troops::Base;
using heroes::troops::T1;

// Builds a set row. Card sets fill cards, and a TroopIn set fills jobs with the number of heroes
// wanted for each job. The description carries the key, so a test can tell from the text which set
// is selected.
NCollectData Set(int key, int category, NCollect kind, std::vector<int> cards,
                 std::map<NJobType, int> jobs = {}, int reward = 0) {
    NCollectData row;
    row.m_Index = key;
    row.m_Catergory = category;
    row.m_CollectType = kind;
    row.m_Cards = std::move(cards);
    row.m_Jobs = std::move(jobs);
    row.m_RewardID = reward;
    row.m_DescNS = "Desc_" + std::to_string(key);
    return row;
}

// Heroes 1 and 2 (warriors) and 3, 4 (mages); the library holds 1 and 2, base troop 1 holds the mages.
class CollectionDialogTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen();
        // The troop inventory is static and outlives a test, so it is emptied before the fixture
        // fills it and again in TearDown.
        NCardTroopInven::Clear();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> cards;
        for (int index : {1, 2, 3, 4}) {
            NCardData& row = cards.emplace_back();
            row.m_CardIndex = index;
            // Cards 1 and 2 become warriors, 3 and 4 mages; the troop set is counted by this job.
            row.m_JobType = index >= 3 ? NJobType::Mage : NJobType::Warrior;
        }
        heroes::SetCardRows(*m_Data, std::move(cards));
        std::vector<NItemData> items(2);
        items[0].m_ItemIndex = 1;  // the row gold stands as
        items[0].m_ItemType = NItemType::Gold;
        items[1].m_ItemIndex = 5001;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(items),
                                  &NItemData::m_ItemIndex);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The library is filled by hand and marked as not dirty, so the dialog finds cards 1 and 2
        // as owned without an answer from the server.
        m_User->m_Dirty_ExistedCard = false;
        auto& library = m_User->ExistedCardData.emplace();
        library[1] = NCardLIbraryInfo{1, false};
        library[2] = NCardLIbraryInfo{2, false};
        // The mages stand in the troop but not in the library. Card 3 therefore counts as missing
        // for a card set, while a TroopIn set still finds two mages.
        NCardTroopInven::TroopDic().PlacementCard(heroes::Record(103, 3, {{Base, T1, 1}}));
        NCardTroopInven::TroopDic().PlacementCard(heroes::Record(104, 4, {{Base, T1, 2}}));
        // Selects the troop the mages were placed in, the one whose heroes the TroopIn set counts.
        NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(T1));
        m_Collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
        m_Collection->m_Dirty = false;
        // Starts with no set taken. A test that needs a taken one replaces the list before it
        // opens the dialog.
        m_Collection->m_TakeList = std::vector<std::uint32_t>{};
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    // Replaces the whole collection table, so a test passes all its sets in one call and does so
    // before Open.
    void SetSets(std::vector<NCollectData> sets) {
        testsupport::SetTableRows(m_Data->m_CollectDataLoad, m_Data->m_CollectDataMap, std::move(sets),
                                  &NCollectData::m_Index);
    }
    // Runs one frame after the push, so the dialog is filled when a test reads it. Returns null
    // when the push gave no object, which the tests assert on.
    NCollectionDlg* Open() {
        eng::SceneObject* object =
            m_Manager->PushDialog(NCollectionDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        eng::testing::RunFrames(1);
        return object ? object->GetComponent<NCollectionDlg>() : nullptr;
    }
    // Goes through the table's children in order, which is the order shown, and skips inactive
    // ones. Rows left switched off after a change of category are thus not counted.
    static std::vector<NCollectGroupGui*> Rows(const NCollectionDlg& dialog) {
        std::vector<NCollectGroupGui*> rows;
        for (int i = 0; i < dialog.m_Table->Owner().ChildCount(); ++i) {
            eng::SceneObject* child = dialog.m_Table->Owner().GetChild(i);
            if (child->ActiveSelf()) {
                rows.push_back(child->GetComponent<NCollectGroupGui>());
            }
        }
        return rows;
    }

    NManagerBase* m_Manager = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NCollectionInven* m_Collection = nullptr;
};

TEST_F(CollectionDialogTest, TheFirstCategoryListsItsSetsMostAdvancedFirst) {
    // Sets 1, 2, 3 and 7 are the ones to list. Set 2 has both its cards, set 7 two of three mages,
    // set 1 one of two cards. Set 4 is complete as well but is a book set, so it must not appear
    // even though its category is shown.
    SetSets({Set(1, 1, NCollect::Collect, {1, 3}), Set(2, 1, NCollect::Collect, {1, 2}),
             Set(3, 1, NCollect::Collect, {}), Set(4, 1, NCollect::Collect_Book, {1}),
             Set(5, 2, NCollect::Collect_Book, {2}), Set(6, 3, NCollect::Collect, {3}),
             Set(7, 1, NCollect::TroopIn, {}, {{NJobType::Mage, 3}})});
    NCollectionDlg* dialog = Open();
    ASSERT_TRUE(dialog);
    std::vector<int> shown;
    for (NCollectGroupGui* row : Rows(*dialog)) {
        shown.push_back(row->Data()->m_Index);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 7, 1, 3})) << "1/1, 2/3, 1/2, and the set asking for nothing at 0";
    // The first row is selected on opening. Its set is complete and not yet taken, so the take
    // button is enabled.
    EXPECT_EQ(dialog->m_SeletedDataKey, 2);
    EXPECT_EQ(dialog->m_SeleteDesc->Text(), "Desc_2");
    EXPECT_TRUE(dialog->m_BtnReward->IsEnabled());
    // Category 2's only complete set is a book set: it is not listed but lights the mark.
    EXPECT_TRUE(dialog->m_NewMarks[0]->ActiveSelf());
    EXPECT_TRUE(dialog->m_NewMarks[1]->ActiveSelf());
    // Set 6 asks for card 3, which is only in the troop and not in the library, so category 3 has
    // nothing to take.
    EXPECT_FALSE(dialog->m_NewMarks[2]->ActiveSelf());

    // Three mage slots with two mages in the troop: two white, one grey.
    NCollectGroupGui* troopSet = Rows(*dialog)[1];
    std::vector<bool> white;
    // A row can hold more slots than its set needs. The unused ones are inactive and skipped,
    // which leaves three for the three mages.
    for (const auto& slot : troopSet->m_CollectObject) {
        if (slot->Owner().ActiveSelf()) {
            EXPECT_EQ(slot->m_UpdateJob->SpriteName(), "JobType_Mage");
            white.push_back(slot->m_UpdateJob->GetColor() == eng::Color::White());
        }
    }
    EXPECT_EQ(white, (std::vector<bool>{true, true, false}));

    // The toggles count from 0 and the categories from 1, so toggle 2 opens category 3. The rows
    // are read right away: the list is rebuilt within this call and needs no frame.
    dialog->m_Toggles[2]->Set(true);
    EXPECT_EQ(dialog->CatergoryIndex(), NCollectionDlg::CollectCategory::C3);
    ASSERT_EQ(Rows(*dialog).size(), 1u);
    EXPECT_EQ(Rows(*dialog)[0]->Data()->m_Index, 6);
}

// The set needs card 3, which is not owned, so by its cards it would stand at one of two. Having
// been taken outweighs that: both slots are white and the row is marked as cleared, not as ready
// to take.
TEST_F(CollectionDialogTest, ATakenSetShowsItsSlotsOpenAndItsButtonDone) {
    SetSets({Set(1, 1, NCollect::Collect, {1, 3})});
    // The take list holds set keys, here the key of the only set.
    m_Collection->m_TakeList = std::vector<std::uint32_t>{1};
    NCollectionDlg* dialog = Open();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Rows(*dialog).size(), 1u);
    NCollectGroupGui* row = Rows(*dialog)[0];
    EXPECT_TRUE(row->m_Clear->ActiveSelf());
    EXPECT_FALSE(row->m_TakeAble->ActiveSelf());
    for (const auto& slot : row->m_CollectObject) {
        if (slot->Owner().ActiveSelf()) {
            EXPECT_EQ(slot->m_UpdateJob->GetColor(), eng::Color::White());
        }
    }
    EXPECT_FALSE(dialog->m_BtnReward->IsEnabled());
    EXPECT_EQ(dialog->m_LbReward->Text(), NUtil::Localize("TagRewardAlreadyTake"));
}

// Each reward slot shows its own reward: one that shows nothing (account experience) takes no slot and does
// not repeat the one before.
TEST_F(CollectionDialogTest, EachRewardSlotShowsItsOwnReward) {
    // Reward row 70 gives gold, account experience and an item, in that order. The one that shows
    // nothing sits in the middle, so a mistake in counting slots would move or repeat its
    // neighbours.
    NRewardData reward;
    reward.m_RewardIndex = 70;
    auto gold = std::make_shared<NRewardData::NRewardAmountInfo>();
    gold->m_Reposit = NRewardReposit::GoldInven;
    // Minimum and maximum are equal, so the count to show is fixed.
    gold->m_CountMin = gold->m_CountMax = 1000;
    auto exp = std::make_shared<NRewardData::NRewardAmountInfo>();
    exp->m_Reposit = NRewardReposit::AccountExpInven;
    exp->m_CountMin = exp->m_CountMax = 50;
    auto ore = std::make_shared<NRewardData::NRewardBaseItem>();
    ore->m_RewardItem = 5001;
    ore->m_CountMin = ore->m_CountMax = 2;
    reward.AddReward(gold);
    reward.AddReward(exp);
    reward.AddReward(ore);
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                              &NRewardData::m_RewardIndex);
    SetSets({Set(1, 1, NCollect::Collect, {1}, {}, 70)});
    NCollectionDlg* dialog = Open();
    ASSERT_TRUE(dialog);
    // Three rewards meet exactly three slots, so the one that takes no slot leaves the last slot
    // free.
    ASSERT_EQ(dialog->m_RewardGOs.size(), 3u);
    // Item index and count of a slot, or {0, 0} when the slot holds no item.
    const auto shownItem = [dialog](std::size_t i) -> std::pair<int, int> {
        const auto& item = dialog->m_RewardGOs[i].item->Item_Inst();
        return item ? std::pair{item->ItemIndex(), item->ItemCount()} : std::pair{0, 0};
    };
    EXPECT_TRUE(dialog->m_RewardGOs[0].go->ActiveSelf());
    // Gold has no item of its own in the reward. It is shown through item row 1 with the amount as
    // its count, and by the number alone.
    EXPECT_EQ(shownItem(0), (std::pair{1, 1000}));
    EXPECT_EQ(dialog->m_RewardGOs[0].item->m_NameType, NUpdateItemInfo::NamePrintType::Count);
    EXPECT_TRUE(dialog->m_RewardGOs[1].go->ActiveSelf());
    // The third reward stands in the second slot: the slot position moves on only when a reward
    // has something to show.
    EXPECT_EQ(shownItem(1), (std::pair{5001, 2}));
    EXPECT_EQ(dialog->m_RewardGOs[1].item->m_NameType, NUpdateItemInfo::NamePrintType::NameCount);
    EXPECT_FALSE(dialog->m_RewardGOs[2].go->ActiveSelf()) << "three rewards, two shown";
}

}  // namespace collectiondialog
