// The console's item browser: the key typed picks the rows listed, every row of the item table for an empty
// key, and a rebuild reuses the rows it made before.
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatDlg.h"
#include "client/devtools/console/NCheatItemObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the dialog from its registered template over a table of three items, so that the cases
// can drive it through its input and click handlers.
class CheatDlgTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NItemData> rows;
        // Key 0 is in the table because unreadable input is taken as 0. Without that row, "abc"
        // would list nothing and look just like an unknown key.
        for (int key : {0, 1001, 1002}) {
            NItemData& row = rows.emplace_back();
            row.m_ItemIndex = key;
            row.m_ItemName = "Item_" + std::to_string(key);
            row.m_IconSpriteName = "icon_" + std::to_string(key);
        }
        // The rows go straight into the manager's item map, keyed by m_ItemIndex, so no table file
        // is needed.
        testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, std::move(rows),
                                  &NItemData::m_ItemIndex);
        // Registration has to come first, since the next line looks the template up by its path
        // and uses the result at once.
        NCheatDlg::RegisterTemplate();
        m_Dlg = NObjectTemplate::Find(NCheatDlg::kPath)->Instantiate()->GetComponent<NCheatDlg>();
    }

    // The keys of the shown rows, in grid order.
    std::vector<std::string> ShownKeys() const {
        std::vector<std::string> keys;
        eng::SceneObject& rows = m_Dlg->mItemGrid->Owner();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            // Rows that a shorter listing does not need stay in the grid as hidden children, so
            // counting children alone would report items no longer shown.
            if (rows.GetChild(i)->ActiveSelf()) {
                keys.push_back(rows.GetChild(i)->GetComponent<NCheatItemObjectGui>()->mTxItemKey->Text());
            }
        }
        return keys;
    }

    NCheatDlg* m_Dlg = nullptr;
};

TEST_F(CheatDlgTest, TheTypedKeyPicksTheRowsListed) {
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"1001", {"1001"}},
        {"", {"0", "1001", "1002"}},
        // Letters read as key 0, which this table holds.
        {"abc", {"0"}},
        {"9999", {}},
    };
    // The cases share one dialog, so the listing grows from one row to three and shrinks again to
    // one and to none.
    for (const Case& c : cases) {
        m_Dlg->mInputItemKey->SetValue(c.typed);
        m_Dlg->OnClick_FindItem();
        EXPECT_EQ(ShownKeys(), c.shown) << "typed \"" << c.typed << "\"";
    }
}

TEST_F(CheatDlgTest, ARowShowsItsItemAndARebuildReusesTheRows) {
    m_Dlg->OnClick_ViewAllItem();
    eng::SceneObject& rows = m_Dlg->mItemGrid->Owner();
    ASSERT_EQ(rows.ChildCount(), 3);
    auto* first = rows.GetChild(0)->GetComponent<NCheatItemObjectGui>();
    EXPECT_EQ(first->mTxItemName->Text(), "Item_0");
    EXPECT_EQ(first->mSpItemIcon->SpriteName(), "icon_0");

    // Listing one item and then all three must leave three children; rows made anew each time
    // would raise the count.
    m_Dlg->UpdateItemView(1002);
    m_Dlg->OnClick_ViewAllItem();
    EXPECT_EQ(rows.ChildCount(), 3) << "the rows of the last listing are taken again";
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"0", "1001", "1002"}));

    // Null data blanks the labels and the icon, so a reused row keeps nothing of its former item.
    first->SetITEM_DATA(nullptr);
    EXPECT_EQ(first->mTxItemName->Text(), "");
    EXPECT_EQ(first->mTxItemKey->Text(), "");
    EXPECT_EQ(first->mSpItemIcon->SpriteName(), "");
}

// A missing input field is read as key 0, not as an empty key, which would have listed all three
// rows.
TEST_F(CheatDlgTest, NoKeyInputListsItemZero) {
    m_Dlg->mInputItemKey.Reset();
    m_Dlg->OnClick_FindItem();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"0"});
}

}  // namespace
