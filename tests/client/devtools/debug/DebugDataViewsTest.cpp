// The data-check views: the item list's selections and its five-second lock, and the unit panel's name.
#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/debug/NDebugItemInfo.h"
#include "client/devtools/debug/NDebugItemView.h"
#include "client/devtools/debug/NPlayerDebugInfoDlg.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the debug item list and the unit panel in a scene built by hand and reads the results back
// from their labels. SetUp stores two item rows, registers a row template under this path and
// wires a list to it, so a selection made on the view ends as row objects under the list's grid.
// Listed turns those objects back into item keys, which a test compares after stepping frames. The
// template must be registered before it is looked up, and the list must be wired before a
// selection is made.
constexpr const char* kItemRowPath = "Resources/test/NDebugItemInfoRow.prefab";

class DebugDataViewsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->m_UserType = UserTypeCode::QA;
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Only 501 is given a name here; 502 keeps what the row helper made. That difference is
        // what the selection by missing name is tested on.
        NItemData named = testsupport::ItemRow(501, NItemType::Weapon, NItemUseType::Permanent);
        named.m_ItemName = "Blade";
        NItemData unnamed = testsupport::ItemRow(502, NItemType::Armor, NItemUseType::Permanent);
        testsupport::SetItemRows(*m_Data, {named, unnamed});
        // Runs on the root of a new row. The label has to be assigned to m_txIndex, since Listed
        // passes over a row without it.
        NObjectTemplate::Register(kItemRowPath, "UI", [](eng::SceneObject& root) {
            auto* info = root.AddComponent<NDebugItemInfo>();
            info->m_txIndex = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("txIndex", &root)->AddComponent<eng::GuiLabel>());
        });
        eng::SceneObject* holder = eng::SceneObject::Create("ItemView");
        m_View = holder->AddComponent<NDebugItemView>();
        eng::SceneObject* listObject = eng::SceneObject::Create("List", holder);
        m_List = listObject->AddComponent<NAddScrollViewItem>();
        m_List->mScrollView = eng::Ref<eng::GuiScrollView>(listObject->AddComponent<eng::GuiScrollView>());
        m_List->mGrid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("Grid", listObject)->AddComponent<eng::GuiGrid>());
        m_List->mChildPrefab = NObjectTemplate::Find(kItemRowPath);
        m_View->m_NAddScrollViewItem = eng::Ref<NAddScrollViewItem>(m_List);
        eng::testing::RunFrames(1);
    }
    // The item keys the list shows, in its order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> keys;
        const eng::SceneObject& rows = m_List->mGrid->Owner();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            const eng::SceneObject* row = rows.GetChild(i);
            const auto* info = row->GetComponent<NDebugItemInfo>();
            // Inactive rows are not counted, so a row that exists but is hidden does not appear as
            // listed. A row without its info or label is dropped too and shows up as a shorter
            // result.
            if (row->ActiveSelf() && info && info->m_txIndex) {
                keys.push_back(info->m_txIndex->Text());
            }
        }
        return keys;
    }

    // Borrowed pointers: the components belong to their scene objects, and the fixture does not
    // delete them.
    NUserInstance* m_User = nullptr;
    NDataManager* m_Data = nullptr;
    NDebugItemView* m_View = nullptr;
    NAddScrollViewItem* m_List = nullptr;
};

TEST_F(DebugDataViewsTest, ASelectionFillsTheListAndTheNextWaitsFiveSecondsOfGameTime) {
    m_View->RefreshItemInfosByErrorName();
    eng::testing::RunFrames(1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"502"})) << "only the row without a name";
    EXPECT_TRUE(m_View->m_Refresh);

    // Within the five seconds a selection is ignored.
    m_View->RefreshItemInfosAll();
    // At 60 frames a second this reaches about 4 s after the first selection, still inside the
    // lock. The 120 frames that follow bring it to about 6 s, past its end.
    eng::testing::RunFrames(60 * 4);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"502"}));

    eng::testing::RunFrames(60 * 2);
    EXPECT_FALSE(m_View->m_Refresh);
    // The selection is made again, because the earlier call fell inside the lock and had no effect
    // on the list.
    m_View->RefreshItemInfosAll();
    eng::testing::RunFrames(1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501", "502"}));
}

TEST_F(DebugDataViewsTest, TheUnitPanelShowsItsHerosNameAndKeepsTheLabelWithoutAHero) {
    eng::SceneObject* holder = eng::SceneObject::Create("PlayerInfo");
    auto* panel = holder->AddComponent<NPlayerDebugInfoDlg>();
    panel->m_txName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("txName", holder)->AddComponent<eng::GuiLabel>());
    panel->m_txName->SetText("before");
    auto* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
    // The panel is given its unit once. The hero arrives later on the same unit, so the panel has
    // to read the name as frames run and not only in this call.
    panel->SetPlayer(unit);
    eng::testing::RunFrames(1);
    EXPECT_EQ(panel->m_txName->Text(), "before") << "a unit without a hero leaves the label";

    // Any term stands for the hero's name here.
    NCardData row;
    row.m_CardIndex = 1001;
    row.m_CardNameNsId = "Label_Common_Notify";
    auto hero = std::make_shared<NCardInstance>(std::make_shared<const NCardData>(row));
    // With an empty name the last comparison could pass on an empty label, so the term has to
    // resolve to some text first.
    ASSERT_FALSE(hero->GetCardName().empty());
    unit->SetCardInst(hero);
    eng::testing::RunFrames(1);
    EXPECT_EQ(panel->m_txName->Text(), hero->GetCardName());
}

}  // namespace

#endif
