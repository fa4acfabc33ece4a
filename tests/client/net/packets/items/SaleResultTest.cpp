// The sale result dialog after item and hero sales against the stand-in: the first batch opens it with the
// gold before the sale, later batches add to the same dialog, and it lists what was sold.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"

#include <string>
#include <vector>

namespace {

// Weapons are sold whole by item number, while the counted stone below is sold by the piece.
constexpr std::uint32_t kWeapon = 501;
constexpr std::uint32_t kStone = 601;
constexpr std::uint64_t kHero = 77;

class SaleResultTest : public modestest::ItemServerTest {
public:
    void SetUp() override {
        ItemServerTest::SetUp();
        // The dialog's template has to be known before the first sale, whose answer opens the
        // dialog without the test creating it.
        NSellRewardGui::RegisterTemplate();
        using testsupport::ItemRecord;
        using testsupport::ItemRow;
        testsupport::SetItemRows(*m_Data, {ItemRow(kWeapon, NItemType::Weapon, NItemUseType::Permanent, 99),
                                           ItemRow(kStone, NItemType::Material, NItemUseType::Count, 99)});
        // Three single weapons allow a sale in two batches, 11 and 12 and then 13. The stack of
        // five stones allows a sale of only a part.
        m_Server->SetItems("mode", {ItemRecord(11, kWeapon, 1), ItemRecord(12, kWeapon, 1),
                                    ItemRecord(13, kWeapon, 1), ItemRecord(20, kStone, 5)});
        NetCardInfo hero;
        hero.card_seq = kHero;
        m_Server->SetHeroes("mode", {hero});
        NCardTroopInven::TroopDic().TroopJoin(
            std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero)));
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    // A missing label reads as "none", so a comparison fails with a readable text and the null
    // reference is not followed.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "none"; }
};

TEST_F(SaleResultTest, BatchesOfAWholeSaleShowOneResultThatAddsUp) {
    const std::int64_t before = m_User->Gold();
    ASSERT_TRUE(Run(m_Session->Process_ItemListSell({11, 12})));
    // The plain pointer is kept to compare with the instance after the second batch, which shows
    // whether the dialog was kept or replaced.
    NSellRewardGui* result = NSellRewardGui::sm_Instance.Get();
    ASSERT_NE(result, nullptr);
    const std::int64_t afterFirst = m_User->Gold();
    // The gold must really have grown, or the old and new labels would show the same sum and the
    // checks below could not tell them apart.
    ASSERT_GT(afterFirst, before);
    EXPECT_EQ(Text(result->txtOldUserGold), NUtil::GetMoneyString(std::to_string(before)));
    EXPECT_EQ(Text(result->txtNewUserGold), NUtil::GetMoneyString(std::to_string(afterFirst)));
    EXPECT_EQ(result->SoldItems().size(), 2u);

    ASSERT_TRUE(Run(m_Session->Process_ItemListSell({13})));
    EXPECT_EQ(NSellRewardGui::sm_Instance.Get(), result) << "the second batch adds to the open dialog";
    // The old sum is still the one from before the first batch, so the obtained gold checked next
    // spans both batches.
    EXPECT_EQ(Text(result->txtOldUserGold), NUtil::GetMoneyString(std::to_string(before)));
    EXPECT_EQ(Text(result->txtOptainUserGold), NUtil::GetMoneyString(std::to_string(m_User->Gold() - before)));
    ASSERT_EQ(result->SoldItems().size(), 3u);
    // Sold items are appended: 11 and 12 hold places 0 and 1, so the second batch's 13 is at 2.
    EXPECT_EQ(result->SoldItems()[2]->ItemSeq(), 13u);
}

TEST_F(SaleResultTest, ACountedSaleListsThePiecesSoldAndAHeroSaleTheHeroes) {
    // Two pieces of stack 20 are sold, out of the five it holds.
    ASSERT_TRUE(Run(m_Session->Process_ItemSell({NetUseMaterial{20, 2}})));
    NSellRewardGui* result = NSellRewardGui::sm_Instance.Get();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->SoldItems().size(), 1u);
    // The dialog lists 2 while the inventory keeps 5 - 2 = 3, so the sold entry has to be an
    // object of its own and not the owned stack.
    EXPECT_EQ(result->SoldItems()[0]->ItemCount(), 2);
    EXPECT_EQ(NItemInven::Instance().FindItemInst(20)->ItemCount(), 3) << "the owned stack keeps the rest";

    ASSERT_TRUE(Run(m_Session->Process_CardListSell({kHero})));
    // The pointer from the stone sale is used again, as the hero sale adds to the dialog that is
    // already open.
    ASSERT_EQ(result->SoldHeroes().size(), 1u);
    EXPECT_EQ(result->SoldHeroes()[0]->Card_Seq(), kHero);
}

// The dialog's grid shows what was sold, heroes before items, in slots that answer no tap; a later batch
// redraws it on the next frame, reusing the hidden slots by kind.
TEST_F(SaleResultTest, TheResultGridShowsTheSoldHeroesBeforeTheSoldItems) {
    // Both test slots start with their collider on, so finding it off later shows that the dialog
    // switched it off. The component on the root tells item slots from hero slots.
    NObjectTemplate::Register("bundle/test/SoldItem.prefab", "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetCollider(true);
        root.AddComponent<NUpdateItemInfo>();
    });
    NObjectTemplate::Register("bundle/test/SoldCard.prefab", "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetCollider(true);
        root.AddComponent<NUpdateCardInstInfo>();
    });
    ASSERT_TRUE(Run(m_Session->Process_ItemListSell({11})));
    NSellRewardGui* result = NSellRewardGui::sm_Instance.Get();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->m_MatGrid);
    // The dialog exists only after the first sale, so the slot templates are set afterwards and
    // the refresh is called by hand to draw item 11 with them.
    result->m_MatItem = NObjectTemplate::Find("bundle/test/SoldItem.prefab");
    result->m_MatCard = NObjectTemplate::Find("bundle/test/SoldCard.prefab");
    result->RefreshSellInfo();
    ASSERT_TRUE(Run(m_Session->Process_CardListSell({kHero})));
    // A later sale only redraws on the next frame, so one frame must pass before the grid is read.
    eng::testing::RunFrames(1);
    const auto shown = [result] {
        std::string order;
        for (eng::SceneObject* child : result->m_MatGrid->GetChildList()) {
            if (const auto* hero = child->GetComponent<NUpdateCardInstInfo>()) {
                order += "H" + std::to_string(hero->Card_Inst()->Card_Seq());
            } else if (const auto* item = child->GetComponent<NUpdateItemInfo>()) {
                order += "I" + std::to_string(item->Item_Inst()->ItemSeq());
            }
            EXPECT_FALSE(child->GetComponent<eng::GuiSprite>()->HasCollider()) << "a sold slot answers no tap";
        }
        return order;
    };
    EXPECT_EQ(shown(), "H77I11");
    ASSERT_TRUE(Run(m_Session->Process_ItemListSell({12, 13})));
    eng::testing::RunFrames(1);
    EXPECT_EQ(shown(), "H77I11I12I13");
    // The three drawings need 1, 2 and 4 slots. Making new ones each time and keeping the hidden
    // ones would leave 1 + 2 + 4 = 7 children.
    EXPECT_EQ(result->m_MatGrid->Owner().ChildCount(), 4) << "the hidden slots were used again";
}

}  // namespace
