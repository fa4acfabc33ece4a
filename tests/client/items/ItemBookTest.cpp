// The item book: which rows a category lists (shown rows, one a material key, the grade filter, the
// locked grades), the high- and low-first orders, and the screen's tabs, detail slot and buttons.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NItemBookListGui.h"
#include "client/items/books/NItemBookManager.h"
#include "client/items/books/NSceneItemBookRootGui.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace itembook {

using Indexes = std::vector<int>;

// The tests write rows as plain brace lists, so the order of the fields counts: a field put in the
// middle would shift the values of every row. The defaults describe a shown item without set or
// job.
struct Row {
    int index;
    NItemType type;
    std::uint8_t grade;
    int materialKey;
    bool show = true;
    int setId = 0;
    NJobType job = NJobType::None;
    int sortIndex = 0;
};

class ItemBookTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // The order is a static of the list and survives the screen. The screen test leaves it on
        // low first, so it has to be put back for each test.
        NItemBookListGui::m_IsLow = false;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->m_UserType = static_cast<UserTypeCode>(3);
    }

    // Each call hands the data manager the whole item table. Fields that a Row does not name keep
    // whatever testsupport::ItemRow gives them.
    void SetRows(const std::vector<Row>& rows) {
        std::vector<NItemData> items;
        for (const Row& r : rows) {
            NItemData item = testsupport::ItemRow(static_cast<std::uint32_t>(r.index), r.type, NItemUseType::None);
            item.m_ItemGrade = r.grade;
            item.m_MaterialKey = r.materialKey;
            item.m_bShow = r.show;
            item.m_SetId = r.setId;
            item.m_JobType = r.job;
            item.m_SortIndex = r.sortIndex;
            items.push_back(item);
        }
        testsupport::SetItemRows(*m_Data, std::move(items));
    }

    void LockGrades(std::vector<NPolicyLockContent> contents) {
        // A new policy replaces the old one, so locks do not add up from one case to the next, and
        // an empty list means that nothing is locked.
        m_Data->m_PolicyData = std::make_shared<NPolicyData>();
        for (NPolicyLockContent content : contents) {
            m_Data->m_PolicyData->m_LockContent.push_back({NPlatform::Android, content});
        }
    }

    static Indexes Indexes_(const std::vector<std::shared_ptr<const NItemData>>& rows) {
        Indexes out;
        for (const auto& row : rows) {
            out.push_back(row->m_ItemIndex);
        }
        return out;
    }

    // The item indexes the grid shows, in order; a selected slot is marked with a '*' as 10000 + index.
    static Indexes Grid(const NItemBookListGui& list) {
        // The mark is added to the index, so a selected item 4 reads 10004. This stays unambiguous
        // as long as the test rows have indexes below 10000.
        Indexes out;
        eng::SceneObject& grid = list.m_Grid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const NUpdateItemInfo* slot = grid.GetChild(i)->GetComponent<NUpdateItemInfo>();
            out.push_back(slot->Item_Data()->m_ItemIndex + (slot->Selected() ? 10000 : 0));
        }
        return out;
    }

    // An empty text stands for no open notice as well, so a test that expects a message also
    // proves that the box is there.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(ItemBookTest, ACategoryListsShownRowsOnceAMaterialKeyUnderTheGradeFilter) {
    using T = NItemType;
    // Rows 1 and 2 share key 10 and differ in grade, which is what lets the cases tell whether the
    // grade filter or the key rule is applied first.
    SetRows({{1, T::Weapon, 3, 10},
             {2, T::Weapon, 4, 10},  // same key as 1
             {3, T::MaterialEnhance, 2, 11},
             {4, T::Weapon, 5, 12},
             {5, T::Weapon, 6, 13},
             {6, T::Weapon, 2, 14, false},  // not shown
             {7, T::Armor, 3, 15}});
    struct Case {
        const char* name;
        NItemType type;
        std::uint8_t grade;
        std::vector<NPolicyLockContent> locked;
        Indexes rows;
    };
    using C = NPolicyLockContent;
    // In the first case 2 falls out as the second row of key 10, 6 as hidden and 7 as armour. In
    // the second, row 1 has grade 3 and is filtered out before the keys are compared, so row 2 is
    // the first of its key and gets listed.
    const Case cases[] = {
        {"every grade: the first row of a key, enhancement materials with the weapons", T::Weapon, 0, {},
         {1, 3, 4, 5}},
        {"a filter that leaves the first row of a key out lists the second", T::Weapon, 4, {}, {2}},
        {"legend locked: no grade 5, also under every grade", T::Weapon, 0, {C::ItemLegend}, {1, 3, 5}},
        {"myth locked: the grade filter finds none", T::Weapon, 6, {C::ItemMyth}, {}},
        {"another type", T::Armor, 0, {}, {7}},
        {"a grade with no rows", T::Armor, 5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows() is static and goes by the policy of the moment, so the locks are set before each
        // call.
        LockGrades(c.locked);
        EXPECT_EQ(Indexes_(NItemBookListGui::Rows(c.type, c.grade)), c.rows);
    }
}

TEST_F(ItemBookTest, TheOrderPutsHigherFirstAndLowFirstReversesEveryRule) {
    using T = NItemType;
    using J = NJobType;
    // Each row differs from the next by exactly one rule, from the grade down to the sort index.
    SetRows({{1, T::Weapon, 4, 1},
             {2, T::Weapon, 3, 2, true, 7},
             {3, T::Weapon, 3, 3, true, 0, J::Mage},
             {4, T::MaterialEnhance, 3, 4, true, 0, J::Mage},
             {5, T::MaterialEnhance, 3, 5, true, 0, J::Warrior, 1},
             {6, T::MaterialEnhance, 3, 6, true, 0, J::Warrior, 2}});
    std::vector<std::shared_ptr<const NItemData>> rows = NItemBookListGui::Rows(T::Weapon, 0);
    // Every row has a key of its own, so none is dropped and the order can be checked over all
    // six.
    ASSERT_EQ(rows.size(), 6u);
    // Rows are compared as the list would compare them, with a negative result meaning that the
    // first goes ahead. The sort works on a copy, so both directions start from the same sequence.
    const auto sorted = [&rows](bool low) {
        auto copy = rows;
        std::stable_sort(copy.begin(), copy.end(), [low](const auto& a, const auto& b) {
            return NItemBookListGui::Compare(*a, *b, low) < 0;
        });
        return Indexes_(copy);
    };
    // The expected orders rest on the numeric order of the enums. If that ever changed, these two
    // lines would fail first and name the cause.
    ASSERT_LT(static_cast<int>(J::Warrior), static_cast<int>(J::Mage));
    ASSERT_LT(static_cast<int>(T::Weapon), static_cast<int>(T::MaterialEnhance));
    // Higher first: grade 4; then the set item; then the higher type (enhancement material) before the
    // weapon, the higher job first, the lower sort index first.
    EXPECT_EQ(sorted(false), (Indexes{1, 2, 4, 5, 6, 3}));
    // Low first turns the sort index round as well: 6 with index 2 now precedes 5 with index 1.
    // The whole list is the exact reverse of the one above.
    EXPECT_EQ(sorted(true), (Indexes{3, 6, 5, 4, 2, 1}));
    // An item compared with itself must give 0. Anything negative would place it before itself,
    // which a sort does not allow.
    EXPECT_EQ(NItemBookListGui::Compare(*rows[0], *rows[0], false), 0);
}

TEST_F(ItemBookTest, TheScreenListsATabShowsTheTouchedItemAndTellsWhatItCannotOffer) {
    // Only grades 3 and 5 get a text of their own. For the others the popup shows the key itself,
    // which is why "Label_Item_Grade_1" appears among the expected entries.
    testsupport::TestTerms terms({{"Item_Type_All", "All"},
                                  {"Label_Item_Grade_3", "Rare"},
                                  {"Label_Item_Grade_5", "Legend"},
                                  {"Message_ItemBook_NoInfo_ItemMake", "Nothing makes it"},
                                  {"Message_Item_NoneItemErr", "No item"}});
    using T = NItemType;
    // Each type has one item of grade 3 and one of grade 5 under separate keys, so the order and
    // the filter can both be seen with two slots.
    SetRows({{1, T::Weapon, 3, 10}, {2, T::Weapon, 5, 11}, {3, T::Armor, 3, 12}, {4, T::Armor, 5, 13}});
    LockGrades({NPolicyLockContent::ItemMyth});
    // The stage is set by hand because the screen is created here without the scene's manager,
    // which records it in the last test.
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_ItemBook);
    eng::SceneObject* object = NObjectTemplate::Find(NSceneItemBookRootGui::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    auto* screen = object->GetComponent<NSceneItemBookRootGui>();
    NItemBookListGui* list = screen->m_ListGui.Get();
    ASSERT_TRUE(list);

    // The first tab lists the weapons, higher grade first; the popup offers every grade but myth.
    EXPECT_EQ(screen->sm_LastSelected, 0);
    // Item 2 has grade 5 and goes ahead of item 1 with grade 3.
    EXPECT_EQ(Grid(*list), (Indexes{2, 1}));
    EXPECT_EQ(list->m_PopupSort->Items(),
              (std::vector<std::string>{"All", "Label_Item_Grade_1", "Label_Item_Grade_2", "Rare",
                                        "Label_Item_Grade_4", "Legend"}));
    EXPECT_EQ(list->m_PopupSort->Value(), "All");
    // No slot has been touched yet, so the panel for an empty detail is up.
    EXPECT_TRUE(list->m_NoneData->ActiveSelf());

    // The armour tab, low first, then only grade 5.
    screen->m_tgCategory[1]->Set(true);
    // No frame is run between a change and the check: this list is rebuilt at once when a tab, the
    // order or the filter changes.
    EXPECT_EQ(Grid(*list), (Indexes{4, 3}));
    list->m_ToggleHighLow->Set(true);
    EXPECT_EQ(Grid(*list), (Indexes{3, 4}));
    // The filter is chosen by its displayed text. "Legend" stands for grade 5, which leaves item 4
    // alone.
    list->m_PopupSort->SetValue("Legend");
    EXPECT_EQ(Grid(*list), (Indexes{4}));
    // Going back to every grade returns the second slot, which the touch below needs.
    list->m_PopupSort->SetValue("All");

    // A touched slot fills the detail and is the one marked; a rebuild keeps the detail.
    eng::SceneObject& grid = list->m_Grid->Owner();
    // With low first the slot at index 1 holds item 4.
    grid.GetChild(1)->GetComponent<NUpdateItemInfo>()->OnClick_ItemDetail();
    EXPECT_EQ(Grid(*list), (Indexes{3, 10004}));
    EXPECT_EQ(list->m_SelectUpdateItemInfo->Item_Data()->m_ItemIndex, 4);
    EXPECT_FALSE(list->m_NoneData->ActiveSelf());
    // The screen and the list's detail slot have to agree on the chosen item.
    EXPECT_EQ(screen->SelectedItem()->m_ItemIndex, 4);

    // Nothing makes item 4: the notice says so and no dialog opens.
    list->OnClick_ItemMakeInfo();
    // The notice is given a frame to come up before its text is read.
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "Nothing makes it");
    EXPECT_FALSE(NItemCombineInfoDlg::sm_Instance);
    // The notice is closed and a frame run, so that the text read at the end of the test can only
    // come from a new box.
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);

    // An active recipe for item 4 opens the make information with it.
    NItemCombineData recipe;
    recipe.m_ItemCombineIndex = 900;
    // The recipe is marked active and points at the row of item 4, which is how the make button
    // finds it for the chosen item.
    recipe.m_Activity = true;
    recipe.m_ItemData = m_Data->FindItemData(4);
    // The recipe is added while the screen is open. The same click now gives another result, so
    // the recipes are looked up when the button is pressed.
    testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap, {recipe},
                              &NItemCombineData::m_ItemCombineIndex);
    list->OnClick_ItemMakeInfo();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NItemCombineInfoDlg::sm_Instance);
    EXPECT_EQ(NItemCombineInfoDlg::sm_Instance->ItemData->m_ItemIndex, 4);

    // With nothing chosen both buttons say there is no item.
    list->m_SelectUpdateItemInfo->SetItem_Data(nullptr);
    // The button goes by the detail slot, which was emptied just above, and not by the slot
    // touched in the grid.
    list->OnClick_ItemGetInfo();
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "No item");
}

TEST_F(ItemBookTest, TheSceneRecordsItsStageAndGoesBackToTheStageBelow) {
    NSession* session = NSession::sm_Session();
    // The lobby is pushed first so that there is a stage below the book to go back to.
    session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    auto* manager = eng::SceneObject::Create("Book")->AddComponent<NItemBookManager>();
    // The manager records its stage within its first frame, so the current stage is read only
    // after that.
    eng::testing::RunFrames(1);
    EXPECT_EQ(session->CurrentStage(), NSceneStage::SceneStage_ItemBook);
    manager->ChangeToPreStage();
    // The check is on the stage the session is heading for; no frame is run to complete the
    // change.
    EXPECT_EQ(session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

}  // namespace itembook
