// The item action dialog's sales against the stand-in: the cap on what a sale may bring, which stacks a
// counted sale takes, and that no wait cover is left open when nothing is sent.
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// The number 501 is used twice: here as the blade's row index, and in SetUp as the sequence of the
// blade in the inventory. Held() and m_SelectItemGuid go by the sequence.
constexpr std::uint32_t kItemActionDialogBlade = 501;
constexpr std::uint32_t kItemActionDialogOre = 601;
constexpr std::uint32_t kGoldRow = 900;
constexpr std::uint64_t kHero = 77;
// This blade is worn by the hero and is not in the inventory, so Held() does not find it until a
// swap puts it back.
constexpr std::uint64_t kWorn = 500;

NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count, bool locked = false) {
    NetItemInfo item;
    item.item_seq = seq;
    item.item_index = index;
    item.item_count = count;
    item.is_lock = locked ? 1 : 0;
    return item;
}

class ItemActionDialogTest : public modestest::ModeServerTest {
public:
    NPanelItemInfoBaseGui* m_Dialog = nullptr;

    // The base class goes first because it provides the server, the data manager and the session
    // used here. An assertion that fails in SetUp keeps the test body from running, so the tests
    // can take m_Dialog as set.
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NItemData> rows(3);
        rows[0].m_ItemIndex = kItemActionDialogBlade;
        rows[0].m_ItemType = NItemType::Weapon;
        rows[0].m_ItemUseType = NItemUseType::Permanent;
        rows[0].m_Price = 50;
        rows[1].m_ItemIndex = kItemActionDialogOre;
        rows[1].m_ItemType = NItemType::Material;
        rows[1].m_ItemUseType = NItemUseType::Count;
        rows[1].m_ItemCountMax = 99;
        rows[1].m_Price = 10;
        rows[2].m_ItemIndex = kGoldRow;
        rows[2].m_ItemType = NItemType::Gold;
        // The largest count of the gold row is the cap on gold. With 990 held, 10 still fits,
        // which is less than the blade's price of 50.
        rows[2].m_ItemCountMax = 1000;
        // The stand-in equips the blade by its row.
        m_Server->SetItemKinds(testsupport::ServerKinds({rows[0]}));
        // The rows are moved away here, so the server's copy of the blade row has to be taken
        // before this call.
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(rows),
                                  &NItemData::m_ItemIndex);
        // The smallest ore stack is the locked one. A sale that took the smallest first without
        // looking at the lock would start with 610 instead of 611.
        m_Server->SetItems("mode",
                           {Item(501, kItemActionDialogBlade, 1), Item(610, kItemActionDialogOre, 1, true),
                            Item(611, kItemActionDialogOre, 2), Item(612, kItemActionDialogOre, 7)});
        // A hero wearing a blade of its own.
        const NetCardInfo hero = testsupport::HeroWearing(kHero, Item(kWorn, kItemActionDialogBlade, 1));
        // The hero is given to the server and filed on the client as well: the equip request is
        // answered by the one, the dialogs look up the worn blade in the other.
        m_Server->SetHeroes("mode", {hero});
        testsupport::FileHero(hero);
        // This brings the server's items into the inventory, so it must follow SetItems. Before it
        // Held() has nothing of this list to find.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_Dialog = eng::SceneObject::Create("ItemDialog")->AddComponent<NPanelItemInfoBaseGui>();
    }
    void TearDown() override {
        // The inventory is a single instance that outlives the test, and items left in it would be
        // found by the next one.
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    // The result is null for an item that was sold or is worn, and the tests use that to see
    // whether it has left the inventory.
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
};

TEST_F(ItemActionDialogTest, ASaleNearTheGoldCapWarnsFirstAndIsPricedAtWhatStillFits) {
    // The cap is 1000, so 1000 - 990 leaves room for 10 of the blade's 50.
    m_User->SetGold(990);
    m_Dialog->Try_Sell(Held(501));
    ASSERT_TRUE(NSkipWealthDlg::sm_Instance) << "the cap warning comes before the price";
    EXPECT_EQ(m_Dialog->GetTotalSellPrice(), 10);

    // The price is worked out anew from the current gold on each call, so changing the gold is
    // enough and the sale need not be started again. Here 100 + 50 stays well below 1000.
    m_User->SetGold(100);
    EXPECT_EQ(m_Dialog->GetTotalSellPrice(), 50) << "far from the cap the whole price";
    // The room left would be 1000 - 1200 = -200, which is raised to 0.
    m_User->SetGold(1200);
    EXPECT_EQ(m_Dialog->GetTotalSellPrice(), 0) << "over the cap nothing, never a negative price";

    m_User->SetGold(990);
    // This step only notes the item's sequence in the session. SendSellItem reads it from there,
    // so the two have to run in this order.
    m_Dialog->OnTrySell();
    EXPECT_EQ(m_Session->m_SelectItemGuid, "501");
    m_Dialog->SendSellItem();
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(Held(501)) << "the capped sale still sells the item";
    EXPECT_EQ(m_Server->PostCount("ItemListSell"), 1u);
    // The wait cover must be gone once the reply has been handled, or it would go on blocking the
    // screen.
    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
}

TEST_F(ItemActionDialogTest, ACountedSaleTakesTheSmallestUnlockedStacksFirst) {
    // The sale is started from the stack of 7, which could cover all 5 by itself. The 2 of stack
    // 611 still go first and 612 gives the other 3.
    m_Dialog->Try_SellCount(Held(612), 5);
    EXPECT_EQ(m_Dialog->m_SellCount, 5u);
    m_Dialog->SendSellCountItem();
    ASSERT_TRUE(RunQueue());
    ExpectBody("ItemSell",
               {"item_list\":[{\"ItemSeq\":611,\"UseCount\":2},{\"ItemSeq\":612,\"UseCount\":3}]"}, {});
    EXPECT_EQ(Held(610)->ItemCount(), 1) << "the locked stack is left alone";
    // A stack that is used up leaves the inventory altogether and does not stay with a count of 0.
    EXPECT_FALSE(Held(611));
    EXPECT_EQ(Held(612)->ItemCount(), 4);
    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
}

TEST_F(ItemActionDialogTest, CountedSalesOutsideTheStackSendNothing) {
    // These are the values just outside the allowed 1 to 7. The 8 is refused although the two
    // unlocked stacks hold 9 together, so the limit is the stack that was touched and not the
    // total.
    for (std::uint32_t count : {0u, 8u}) {
        // Clearing the count first makes sure that the zero checked below is not a leftover of the
        // previous round.
        m_Dialog->m_SellCount = 0;
        m_Dialog->Try_SellCount(Held(612), count);
        EXPECT_EQ(m_Dialog->m_SellCount, 0u) << count;
    }
    m_Dialog->Try_SellCount(Held(610), 1);
    EXPECT_EQ(m_Dialog->m_SellCount, 0u) << "a locked stack is refused";
    EXPECT_EQ(m_Server->PostCount("ItemSell"), 0u);
}

TEST_F(ItemActionDialogTest, ASaleOfAnItemNoLongerHeldSendsNothingAndTakesTheCoverDown) {
    // No item has this sequence, which is the state after an item went away between the question
    // and the confirmation.
    m_Session->m_SelectItemGuid = "999";
    m_Dialog->SendSellItem();
    // The cover is checked before the queue runs. With no request there is no reply to take it
    // down, so SendSellItem has to leave it closed itself.
    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
    // Running the queue gives a request that was wrongly queued the chance to reach the server and
    // be counted.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemListSell"), 0u);
}

TEST_F(ItemActionDialogTest, ComparingABladeWithTheWornOneAndReplacingIt) {
    // Stage and selected hero are set before UpdateGui, because the dialog finds the worn blade
    // through the selected hero.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    m_Session->SetSelectCardGuid(std::to_string(kHero));
    auto* dialog = eng::SceneObject::Create("Compare")->AddComponent<NPanelItemInfoComparisonDlgGui>();
    dialog->UpdateGui(Held(501));
    ASSERT_TRUE(dialog->m_Item_Equip && dialog->m_Item_Comp);
    // Both blades share one row, so only their sequences tell which side each is on.
    EXPECT_EQ(dialog->m_Item_Equip->ItemSeq(), kWorn) << "the worn blade stands on the left";
    EXPECT_EQ(dialog->m_Item_Comp->ItemSeq(), 501u);

    // As with a sale, the click records the candidate in the session and the send step makes the
    // request from it.
    dialog->Onclick_ItemSwap();
    EXPECT_EQ(m_Session->m_SelectItemGuid, "501");
    dialog->SendItemSwap();
    ASSERT_TRUE(RunQueue());
    ExpectBody("ItemEquip", {"card_seq\":77", "item_seq\":501"}, {});
    NCardInstance& wearer = *NCardTroopInven::TroopDic().FindCardInst(kHero);
    ASSERT_TRUE(wearer.GetEquipItem(NItemType::Weapon));
    EXPECT_EQ(wearer.GetEquipItem(NItemType::Weapon)->ItemSeq(), 501u);
    ASSERT_TRUE(Held(kWorn)) << "the replaced blade is back in the inventory";
    // A wearer of 0 means that nobody wears the item.
    EXPECT_EQ(Held(kWorn)->m_EquipCardSeq(), 0u);
    EXPECT_FALSE(Held(501));
    EXPECT_FALSE(NPanelItemInfoBaseGui::sm_Instance) << "the replace reply closes the dialog";
}

TEST_F(ItemActionDialogTest, WithoutAWornItemTheCandidateStandsAlone) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // No hero is filed under this number, so there is no worn item to compare with. The candidate
    // then takes m_Item_Equip, the place the worn item has otherwise, and m_Item_Comp stays empty.
    m_Session->SetSelectCardGuid("12345");
    auto* dialog = eng::SceneObject::Create("Compare")->AddComponent<NPanelItemInfoComparisonDlgGui>();
    dialog->UpdateGui(Held(501));
    ASSERT_TRUE(dialog->m_Item_Equip);
    EXPECT_EQ(dialog->m_Item_Equip->ItemSeq(), 501u);
    EXPECT_FALSE(dialog->m_Item_Comp);
}

// A click on a slot opens the dialog its stage calls for: the comparison when the selected hero wears an
// item of that kind, the detail dialog otherwise, nothing on stages without item dialogs.
TEST_F(ItemActionDialogTest, SlotClicksOpenTheDialogTheirStageCallsFor) {
    // The templates hold nothing but the dialog's component, which is all a click needs in order
    // to open one.
    NObjectTemplate::Register(NPanelItemInfoDlgGui::kPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NPanelItemInfoDlgGui>(); });
    NObjectTemplate::Register(NPanelItemInfoComparisonDlgGui::kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelItemInfoComparisonDlgGui>();
    });
    ASSERT_TRUE(NManagerBase::sm_BaseInstance) << "the fixture's screen pushes the dialogs";
    m_Session->SetSelectCardGuid(std::to_string(kHero));
    auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
    // The worn blade on the hero stage expects the detail dialog, since it would only be compared
    // with itself. The lobby row expects neither dialog.
    struct Case {
        NSceneStage stage;
        std::uint64_t item;
        bool comparison;
        bool detail;
    } cases[] = {
        {NSceneStage::SceneStage_Hero, 501, true, false},
        {NSceneStage::SceneStage_ArenaDeck, 501, true, false},
        {NSceneStage::SceneStage_Hero, kWorn, false, true},
        {NSceneStage::SceneStage_Detail, 501, false, true},
        {NSceneStage::SceneStage_Item, 501, false, true},
        {NSceneStage::SceneStage_Lobby, 501, false, false},
    };
    for (const Case& c : cases) {
        // The references are emptied for each case; otherwise a dialog opened by the case before
        // would pass for one opened by this click.
        NPanelItemInfoBaseGui::sm_Instance = eng::Ref<NPanelItemInfoBaseGui>();
        NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui = eng::Ref<NPanelItemInfoDlgGui>();
        NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui =
            eng::Ref<NPanelItemInfoComparisonDlgGui>();
        m_Session->SetCurrentStage(c.stage);
        // The worn blade has to be fetched through the heroes, as the inventory does not list it.
        std::shared_ptr<NItemInstance> item =
            c.item == kWorn ? NCardTroopInven::FindItemInst(kWorn) : Held(c.item);
        ASSERT_TRUE(item);
        slot->SetItem_Inst(item);
        slot->OnClick_ItemDetail();
        const std::string what = std::string(eng::EnumName(c.stage)) + " " + std::to_string(c.item);
        EXPECT_EQ(bool(NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui), c.comparison)
            << what;
        EXPECT_EQ(bool(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui), c.detail) << what;
        // Only a comparison has a candidate to check; in the other cases the reference is empty
        // and must not be followed.
        if (c.comparison) {
            EXPECT_EQ(NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui->m_Item_Comp, item)
                << what;
        }
    }
}

}  // namespace
