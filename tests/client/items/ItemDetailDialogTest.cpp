/*
 * Checks what the item info dialog shows, enables and writes for different items, and how the
 * sell-count dialog bounds its number. Some tests fill a dialog put together by the fixture with
 * just five buttons, while those about captions, the lock, the use button and the layout
 * instantiate the dialog's own template. The items come from Made and go to
 * UpdatePanelItemInfoDlg, either as a held item or as a bare row, and the test then reads the
 * widgets back. The lock test also puts its item into the shared inventory and clears that at its
 * end.
 */
#include "client/data/NItemData.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NPanelItemSellCountGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Makes an item on a row of its own that is in no data table, so the dialog has to work from the
// object it is handed. The stack of 7 is the upper limit the sell-count test relies on.
std::shared_ptr<NItemInstance> Made(NItemType type, int enhance, NItemUseType use = NItemUseType::Permanent) {
    auto row = std::make_shared<NItemData>();
    row->m_ItemIndex = 5001;
    row->m_ItemType = type;
    row->m_ItemUseType = use;
    row->m_ItemGrade = 3;
    auto item = std::make_shared<NItemInstance>(row);
    item->SetEnchancePoint(enhance);
    item->SetItemCount(7);
    return item;
}

class ItemDetailDialogTest : public testsupport::ClientTest {
protected:
    NPanelItemInfoDlgGui* m_Dialog = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject* root = eng::SceneObject::Create("Detail");
        m_Dialog = root->AddComponent<NPanelItemInfoDlgGui>();
        // Walks the addresses of the dialog's references and fills each one in place. Other
        // references of this dialog stay unset, so tests that read further widgets use the
        // template instead.
        for (auto* button : {&m_Dialog->m_btnEnhance, &m_Dialog->m_btnAwaken, &m_Dialog->m_btnEquip,
                             &m_Dialog->m_btnUnEquip, &m_Dialog->m_btnSell}) {
            *button = eng::Ref<eng::GuiButton>(
                eng::SceneObject::Create("Button", root)->AddComponent<eng::GuiButton>());
        }
    }
};

// The cap depends on the kind: a weapon still enhances at 4 and stops at 5, while a devil crystal
// stops at 4. At its cap the enhance button is disabled, whereas the awaken button is hidden
// altogether for a crystal.
TEST_F(ItemDetailDialogTest, UpgradeButtonsFollowKindAndLevel) {
    struct Case {
        const char* what;
        NItemType type;
        int enhance;
        bool enhanceOn;
        bool awakenShown;
    } cases[] = {
        {"weapon below the enhance cap", NItemType::Weapon, 4, true, true},
        {"weapon at the enhance cap awakens", NItemType::Weapon, 5, false, true},
        {"devil crystal below the skill cap", NItemType::DevilCrystal, 3, true, false},
        {"devil crystal at the skill cap", NItemType::DevilCrystal, 4, false, false},
    };
    // The same dialog is filled for every case, so each update must undo the one before. The
    // awaken button shown for the weapon at 5, for instance, has to vanish for the crystal that
    // follows.
    for (const Case& c : cases) {
        m_Dialog->UpdatePanelItemInfoDlg(Made(c.type, c.enhance));
        EXPECT_EQ(m_Dialog->m_btnEnhance->IsEnabled(), c.enhanceOn) << c.what;
        EXPECT_EQ(m_Dialog->m_btnAwaken->Owner().ActiveSelf(), c.awakenShown) << c.what;
        EXPECT_TRUE(m_Dialog->m_btnEquip->Owner().ActiveSelf()) << c.what << ": not worn offers equip";
        EXPECT_FALSE(m_Dialog->m_btnUnEquip->Owner().ActiveSelf()) << c.what;
        EXPECT_TRUE(m_Dialog->m_btnSell->IsEnabled()) << c.what;
    }
}

// The dialog's own template: its equip button shows the text the dialog writes for the item's kind, and its
// lock button the word of the item's lock state beside the state's picture.
TEST_F(ItemDetailDialogTest, TheEquipCaptionIsWrittenAndTheLockWordFollowsTheState) {
    const testsupport::TestTerms terms{
        {"Label_Item_Equip", "Equip"}, {"Label_Common_Lock", "Locked"}, {"Label_Common_UnLock", "Unlocked"}};
    eng::SceneObject* object = NObjectTemplate::Find(NPanelItemInfoDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NPanelItemInfoDlgGui>();
    std::shared_ptr<NItemInstance> item = Made(NItemType::Weapon, 1);
    // The number is set before the item is added, since the loop below finds it in the inventory
    // by 77.
    item->BaseInfo().item_seq = 77;
    NItemInven::Instance().AddItemInst(item);
    // Locked comes first and unlocked second on one dialog, so the second pass also shows that the
    // first picture is taken away again.
    for (bool locked : {true, false}) {
        NItemInven::Instance().FindItemInst(77)->SetIsLock(locked);
        dialog->UpdatePanelItemInfoDlg(item);
        ASSERT_TRUE(dialog->m_TxEquipLabel);
        EXPECT_EQ(dialog->m_TxEquipLabel->Text(), "Equip");
        ASSERT_TRUE(dialog->m_spLock && dialog->m_spUnLock);
        EXPECT_EQ(dialog->m_spLock->Owner().ActiveSelf(), locked);
        EXPECT_EQ(dialog->m_spUnLock->Owner().ActiveSelf(), !locked);
        // The word is looked up beneath the picture that should be showing. It hangs under that
        // picture's object, so hiding the picture hides its word too.
        const eng::GuiLabel* word =
            (locked ? dialog->m_spLock : dialog->m_spUnLock)->Owner().GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->Text(), locked ? "Locked" : "Unlocked");
    }
    // The inventory is a singleton, and item 77 would otherwise still be there for the next test.
    NItemInven::Instance().Clear();
}

// The template's use button stands for the kinds a player uses (a tonic here) and for no other, also when
// the dialog is filled before its first frame, as the screens fill it (the template had no use button, and
// the first frame hid one filled before it).
TEST_F(ItemDetailDialogTest, TheUseButtonStandsForATonicAndForNoWeapon) {
    for (const auto& [type, shown] : {std::pair{NItemType::BuffItem, true}, std::pair{NItemType::Weapon, false}}) {
        SCOPED_TRACE(eng::EnumToString(type));
        eng::SceneObject* object = NObjectTemplate::Find(NPanelItemInfoDlgGui::kPath)->Instantiate();
        auto* dialog = object->GetComponent<NPanelItemInfoDlgGui>();
        // Both kinds are passed with the same use type, so only the item kind can make the
        // difference. The update comes before the frame on purpose: whatever the dialog does when
        // it starts must not undo it.
        dialog->UpdatePanelItemInfoDlg(Made(type, 0, NItemUseType::Count));
        eng::testing::RunFrames(1);
        ASSERT_TRUE(dialog->m_objItemBoxUse) << "the template has a use button";
        EXPECT_EQ(dialog->m_objItemBoxUse->ActiveSelf(), shown);
        // Each kind gets a dialog of its own, and the frames after the removal let the old one
        // settle before the next is made.
        eng::World::DestroyImmediate(object);
        eng::testing::RunFrames(2);
    }
}

// Every action button of the dialog, all shown at once, stands inside its frame clear of the others (they
// stood 90 apart, 160 wide, in one row running off the frame's right edge).
TEST_F(ItemDetailDialogTest, TheActionButtonsStandInsideTheFrameClearOfEachOther) {
    eng::SceneObject* object = NObjectTemplate::Find(NPanelItemInfoDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NPanelItemInfoDlgGui>();
    ASSERT_TRUE(dialog->m_btnGrid);
    eng::SceneObject& buttons = dialog->m_btnGrid->Owner();
    for (int i = 0; i < buttons.ChildCount(); ++i) {
        eng::SceneObject* button = buttons.GetChild(i);
        // A weapon that is not worn shows neither the unequip nor the use button, so these two are
        // left out of the crowded case and all the others are switched on.
        button->SetActive(button->Name() != "Btn_UnEquip" && button->Name() != "Btn_ItemUse");
    }
    // Reposition comes after the switching, because the places read below must be those of the
    // buttons now active; no frame runs in between.
    dialog->m_btnGrid->Reposition();
    const eng::GuiWidget* frame = object->GetComponent<eng::GuiWidget>();
    ASSERT_NE(frame, nullptr);
    // Positions are measured from the frame's centre, so its edges lie half its width and half its
    // height away on either side.
    const float halfWidth = static_cast<float>(frame->Width()) / 2.0f;
    const float halfHeight = static_cast<float>(frame->Height()) / 2.0f;
    struct Box {
        std::string name;
        float left, right, bottom, top;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < buttons.ChildCount(); ++i) {
        const eng::SceneObject* button = buttons.GetChild(i);
        if (!button->ActiveSelf()) {
            continue;
        }
        const auto* sprite = button->GetComponent<eng::GuiWidget>();
        // Adds the grid's offset to the button's own. The sum is the button's place in the frame
        // as long as the grid sits directly under the dialog's root and neither is scaled. A
        // button 160 wide at x 100 then spans 20 to 180.
        const float x = buttons.LocalPosition().x + button->LocalPosition().x;
        const float y = buttons.LocalPosition().y + button->LocalPosition().y;
        const float w = static_cast<float>(sprite->Width()) / 2.0f;
        const float h = static_cast<float>(sprite->Height()) / 2.0f;
        boxes.push_back({button->Name(), x - w, x + w, y - h, y + h});
    }
    // Keeps the loops below from passing on an empty or shortened list. Adding or removing an
    // action button in the template means changing this number.
    ASSERT_EQ(boxes.size(), 8u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.left >= -halfWidth && a.right <= halfWidth && a.bottom >= -halfHeight && a.top <= halfHeight)
            << a.name << " stands outside the frame";
        // Starting at i + 1 compares each pair once, 28 pairs for eight buttons, and never a
        // button with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            // Two boxes are clear of each other as soon as one axis separates them. Edges that
            // merely touch count as clear: a right edge at 80 beside a left edge at 80 passes.
            const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
    eng::World::DestroyImmediate(object);
}

// A bare row (a book's, a shop's) keeps its equip button on show, disabled: it reads as equip or contract all
// the same, and with no item held there is no lock button.
TEST_F(ItemDetailDialogTest, ABareRowWritesTheEquipCaptionAndShowsNoLock) {
    const testsupport::TestTerms terms{{"Label_Item_Equip", "Equip"}, {"Label_Devil_Contract", "Contract"}};
    eng::SceneObject* object = NObjectTemplate::Find(NPanelItemInfoDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NPanelItemInfoDlgGui>();
    struct Case {
        NItemType type;
        const char* caption;
    };
    for (const Case& c : {Case{NItemType::Weapon, "Equip"}, Case{NItemType::DevilCrystal, "Contract"}}) {
        SCOPED_TRACE(c.caption);
        // Hands over only the row, without the instance around it. Lock state belongs to a held
        // item, so the dialog has none to show and hides the lock button.
        dialog->UpdatePanelItemInfoDlg(Made(c.type, 0)->ItemData());
        ASSERT_TRUE(dialog->m_TxEquipLabel);
        EXPECT_TRUE(dialog->m_btnEquip->Owner().ActiveSelf());
        EXPECT_FALSE(dialog->m_btnEquip->IsEnabled());
        EXPECT_EQ(dialog->m_TxEquipLabel->Text(), c.caption);
        EXPECT_FALSE(dialog->m_btnLock->Owner().ActiveSelf());
    }
}

TEST_F(ItemDetailDialogTest, AHiddenLayoutShowsNoActions) {
    // Set before the update, which is where the buttons are shown or hidden. The first test shows
    // the enhance, equip and sell buttons in use for a weapon, so here the flag alone makes them
    // disappear.
    m_Dialog->m_HideButton = true;
    m_Dialog->UpdatePanelItemInfoDlg(Made(NItemType::Weapon, 1));
    for (auto* button : {&m_Dialog->m_btnEnhance, &m_Dialog->m_btnEquip, &m_Dialog->m_btnSell}) {
        EXPECT_FALSE((*button)->Owner().ActiveSelf());
    }
}

// The count starts at 0 without a stack and at 1 once one is set, then stays between 1 and the
// stack's 7. Down at the bottom and up at the top leave it where it is instead of wrapping round.
TEST_F(ItemDetailDialogTest, TheSellCountStaysInsideTheStack) {
    auto* dialog = eng::SceneObject::Create("SellCount")->AddComponent<NPanelItemSellCountGui>();
    EXPECT_EQ(dialog->ContinueCount(), 0) << "no stack, no count";
    dialog->SetItemInstance(Made(NItemType::Material, 0, NItemUseType::Count));
    EXPECT_EQ(dialog->ContinueCount(), 1);
    dialog->OnClick_Dn();
    EXPECT_EQ(dialog->ContinueCount(), 1) << "down at one stays one";
    dialog->OnClick_Max();
    EXPECT_EQ(dialog->ContinueCount(), 7);
    dialog->OnClick_Up();
    EXPECT_EQ(dialog->ContinueCount(), 7);
    dialog->OnClick_Min();
    EXPECT_EQ(dialog->ContinueCount(), 1);
}

}  // namespace
