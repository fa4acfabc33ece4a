// The books and costumes the item and hero screens reach: the wardrobe's filing by hero group, the
// where-to-get search and the item book's slot touch.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/books/NSceneItemBookRootGui.h"
#include "client/model/items/NCostumeInven.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Indexes = std::vector<std::uint32_t>;

// Item index that the reward rows give and the slot test shows. The row kOre + 1 exists as an item
// but no reward names it.
constexpr int kOre = 5001;

// Costume rows 5 and 6 of hero groups 1 and 2, a screen with its session and data manager.
class BooksTest : public testsupport::ClientTest {
protected:
    // The costume rows go in before a test files anything, because filing looks up each costume's
    // group in them. Here {5, 1} means costume 5 of group 1 and {6, 2} costume 6 of group 2.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        testsupport::SetCostumeRows(*m_Data, {{5, 1}, {6, 2}});
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
};

TEST_F(BooksTest, ACostumeListAnswerFilesEachCostumeUnderItsRowsGroup) {
    struct Case {
        const char* name;
        Indexes groups;
        Indexes costumes;
        Indexes group1;
        Indexes group2;
        bool hasGroup3;
    };
    // With the two rows of the fixture, costume 5 can land in group 1 only and costume 6 in group
    // 2 only. In the fourth case just group 1 is asked for, yet 6 still goes to group 2 and group
    // 1 stays empty.
    const Case cases[] = {
        {"each costume under its own row's group", {1, 2}, {6, 5}, {5}, {6}, false},
        {"a group that owns none gets an empty entry", {1, 3}, {5}, {5}, {}, true},
        {"index 0 and a costume without a row are skipped", {1}, {0, 9, 5}, {5}, {}, false},
        {"the row decides, not the groups asked for", {1}, {6}, {}, {6}, false},
        {"no groups, no costumes", {}, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One inventory serves all cases, so it is emptied first. Otherwise the group 3 entry made
        // by the second case could still be there in the third, which expects none.
        m_Costumes->Clear();
        m_Costumes->SetCostumeData(c.groups, c.costumes);
        EXPECT_EQ(m_Costumes->CostumeList(1), c.group1);
        EXPECT_EQ(m_Costumes->CostumeList(2), c.group2);
        // Tells an empty entry from a missing one: asking for group 3 creates it although no
        // costume belongs there, and the other cases must not have it.
        EXPECT_EQ(m_Costumes->HasCardGroup(3), c.hasGroup3);
    }
}

TEST_F(BooksTest, WhereToGetListsTheOpenStagesThatGiveTheItem) {
    // A stage's reward id is its own index, so reward row 301 belongs to stage 301. The item
    // argument only decides between that id and 0, which stands for no reward row; what is really
    // given is set in the loop over the rewards below.
    auto giving = [](int index, int item, NGameMode mode, NLevelOfDifficulty difficulty, int chapter) {
        NStageData stage;
        stage.m_StageIndex = index;
        stage.m_RewardDataId = item ? index : 0;
        stage.m_GameMode = mode;
        stage.m_LevelOfDifficulty = difficulty;
        stage.m_Chapter = chapter;
        return stage;
    };
    using D = NLevelOfDifficulty;
    // Two of the five stages remain, 302 and 301. The easy one has the later chapter and comes
    // second in the table, so the expected order shows that difficulty counts before chapter and
    // before table order.
    std::vector<NStageData> stages{
        giving(301, kOre, NGameMode::Adventure, D::Normal, 2),
        giving(302, kOre, NGameMode::Adventure, D::Easy, 3),
        giving(303, kOre, NGameMode::CrystalDungeon, D::Easy, 1),  // easy crystal dungeons are left out
        giving(304, kOre, NGameMode::Raid, D::Easy, 1),            // and so are other modes
        giving(305, 0, NGameMode::Adventure, D::Easy, 1),          // no reward row
    };
    testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, std::move(stages),
                              &NStageData::m_StageIndex);
    std::vector<NRewardData> rewards;
    // Stage 305 gets no reward row, in line with its reward id of 0. Stages 303 and 304 do get
    // one, so only their mode and difficulty can keep them out of the list.
    for (int index : {301, 302, 303, 304}) {
        NRewardData reward;
        reward.m_RewardIndex = index;
        auto drop = std::make_shared<NRewardData::NRewardBaseItem>();
        drop->m_RewardObtain = NRewardWay::Drop;
        drop->m_RewardItem = kOre;
        reward.AddReward(drop);
        rewards.push_back(std::move(reward));
    }
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rewards),
                              &NRewardData::m_RewardIndex);
    std::vector<NItemData> items(2);
    items[0].m_ItemIndex = kOre;
    items[1].m_ItemIndex = kOre + 1;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(items),
                              &NItemData::m_ItemIndex);
    // Both references point at rows the table holds, so the item table must be filled before this
    // and not refilled while they are in use.
    const NItemData& ore = *m_Data->m_ItemDataMap.Find(kOre);
    const NItemData& other = *m_Data->m_ItemDataMap.Find(kOre + 1);

    std::string message;
    // The cast gives the null the type of an item row, so this call takes the same overload as the
    // ones below.
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(static_cast<const NItemData*>(nullptr), message));
    EXPECT_EQ(message, "There is no item.");
    EXPECT_FALSE(NCollectDlg::OpenColletDlg(&other, message));
    EXPECT_EQ(message, "No stage gives this item yet.");
    // Neither refusal may leave a dialog behind.
    EXPECT_FALSE(NCollectDlg::sm_Instance);

    ASSERT_TRUE(NCollectDlg::OpenColletDlg(&ore, message));
    // The string still held the refusal from the call before, so a successful open has to clear
    // it.
    EXPECT_TRUE(message.empty());
    const NCollectDlg* dialog = NCollectDlg::sm_Instance.Get();
    ASSERT_TRUE(dialog);
    std::vector<int> shown;
    for (const auto& stage : dialog->Stages()) {
        shown.push_back(stage->m_StageIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{302, 301})) << "the easier stage first";
    EXPECT_EQ(dialog->Caption(), "Where to get this item");

    NCollectDlg::Close();
    // Checked without running a frame: closing clears the static reference at once.
    EXPECT_FALSE(NCollectDlg::sm_Instance);
}

TEST_F(BooksTest, ATouchedSlotInTheItemBookShowsItsItem) {
    auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
    auto row = std::make_shared<NItemData>();
    row->m_ItemIndex = kOre;
    slot->SetItem_Data(row);
    // The stage is already the item book for the first touch. Between the two touches only the
    // book component is added, so the difference in outcome comes from the book being there.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemBook);
    slot->OnClick_ItemDetail();  // no book open: nothing happens

    auto* book = eng::SceneObject::Create("ItemBook")->AddComponent<NSceneItemBookRootGui>();
    slot->OnClick_ItemDetail();
    // Compares pointers: the book holds the very row given to the slot, not an equal copy.
    EXPECT_EQ(book->SelectedItem(), row);
}

}  // namespace
