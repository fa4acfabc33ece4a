// The item screen against the stand-in: the bulk sale and the decomposition go out in batches from their
// panels and end in one result, slot clicks select for the open panels, choose runes and trade items, and the
// equipment picker puts an item on a hero (asking first when the hero wears one of its type).
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemDecompositionReusltGui.h"
#include "client/items/screens/NItemDevilCristal.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NRuneManager.h"
#include "client/items/screens/NSceneHeroItemRootGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/items/screens/nItemUnLockGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/WebPacketItemDeCombine.h"
#include "client/net/packets/items/WebPacketItemListSell.h"
#include "client/resources/NObjectTemplate.h"
#include "client/wire/NetCardTroopInfo.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "client/shop/screens/NMessageBoxGoShop.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"

#include <string>
#include <vector>

namespace {

using Seqs = std::vector<std::uint64_t>;

// 501, 701, 702 and 900 are row indices of the item table, while 77 and 500 are sequence numbers
// of single records: the hero, and the blade he wears from the start. Items are looked up by
// sequence number and described by their row index.
constexpr std::uint32_t kItemScreensBlade = 501;
constexpr std::uint32_t kRune = 701;
constexpr std::uint32_t kHighRune = 702;
constexpr std::uint32_t kItemScreensGoldRow = 900;
constexpr std::uint64_t kItemScreensHero = 77;
constexpr std::uint64_t kItemScreensWorn = 500;
// The inventory's blades are 2001 on.
constexpr std::uint64_t kFirst = 2001;
// Sequence numbers 2001 to 2045. The bulk sale test takes 40 of them, so the number cannot go
// below that.
constexpr int kBlades = 45;
// Runes 3001-3006 of grade 3, 3007 of grade 6.
constexpr std::uint64_t kFirstRune = 3001;
// The last of these gets the grade 6 row, so a change here moves that rune to another sequence
// number. The rune test names 3007 by its literal value and would have to follow.
constexpr int kRunes = 7;

class ItemScreensTest : public modestest::ModeServerTest {
public:
    // Builds both sides in a fixed order: table rows, server items and hero, the client's hero,
    // the item list request, and last the grid. Some tests call TearDown and SetUp again for each
    // case, so this must work more than once on one fixture object.
    void SetUp() override {
        ModeServerTest::SetUp();
        using testsupport::ItemRow;
        // The 1,000,000 on the gold row is the gold cap that the sale cap test runs into. The
        // blade's price of 10, set below, makes the sale sums easy to follow: 40 blades bring 400.
        std::vector<NItemData> rows = {
            ItemRow(kItemScreensBlade, NItemType::Weapon, NItemUseType::Permanent),
            ItemRow(kRune, NItemType::RuneAd, NItemUseType::Permanent),
            ItemRow(kHighRune, NItemType::RuneAd, NItemUseType::Permanent),
            ItemRow(kItemScreensGoldRow, NItemType::Gold, NItemUseType::Count, 1'000'000)};
        rows[0].m_Price = 10;
        rows[0].m_ItemGroup = NItemGroup::WeType;
        rows[1].m_ItemGrade = 3;
        rows[2].m_ItemGrade = 6;
        // The stand-in equips the blades by their row.
        m_Server->SetItemKinds(testsupport::ServerKinds({rows[0]}));
        // The rows are moved away here, so the server's kinds have to be taken from rows[0] before
        // this line. The rows also have to be in before the item list is read, since items take
        // their row from the table at that point.
        testsupport::SetItemRows(*m_Data, std::move(rows));
        std::vector<NetItemInfo> items;
        for (int i = 0; i < kBlades; ++i) {
            items.push_back(
                testsupport::ItemRecord(kFirst + static_cast<std::uint64_t>(i), kItemScreensBlade, 1));
        }
        for (int i = 0; i < kRunes; ++i) {
            // For i = 6 the condition holds, so 3007 becomes the grade 6 rune and 3001 to 3006 get
            // the grade 3 row.
            items.push_back(testsupport::ItemRecord(kFirstRune + static_cast<std::uint64_t>(i),
                                                    i == kRunes - 1 ? kHighRune : kRune, 1));
        }
        m_Server->SetItems("mode", items);
        // The worn blade 500 belongs to the hero's record and is not in the item list, so the
        // inventory starts with 45 + 7 = 52 items and the grid has no slot for 500 until it is
        // taken off.
        const NetCardInfo hero = testsupport::HeroWearing(
            kItemScreensHero, testsupport::ItemRecord(kItemScreensWorn, kItemScreensBlade, 1));
        m_Server->SetHeroes("mode", {hero});
        // The client gets the hero directly instead of asking the server for it, so both sides
        // must be given the same record.
        testsupport::FileHero(hero);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // The stage decides what a slot click means. Tests that need the rune, trade or hero
        // meaning change it after SetUp.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);

        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid");
        m_Grid = eng::SceneObject::Create("ItemInven")->AddComponent<NPanelItemInvenGui>();
        m_Grid->m_Grid = eng::Ref<eng::GuiGrid>(gridObject->AddComponent<eng::GuiGrid>());
        m_Grid->m_txItemCount = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Count", &m_Grid->Owner())->AddComponent<eng::GuiLabel>());
        // Draws the slots from what the session holds, so it has to follow both the item list
        // request and the wiring of the grid and its count label.
        m_Grid->UpdateItemInvenGuiBySession();
        // Records the path of each dialog template as it is pushed, so tests can count how often a
        // dialog opened. The callback is static and captures this, so it must not outlive the
        // fixture object.
        NManagerBase::sm_OnDialogPushed = [this](const NObjectTemplate& pushed) {
            m_Pushed.push_back(pushed.path);
        };
    }
    void TearDown() override {
        // Cleared first: the callback points into this fixture, and a dialog pushed after the test
        // would otherwise write to a dead object.
        NManagerBase::sm_OnDialogPushed = nullptr;
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        NOkMessageBox::CloseMessageBox();
        // The static instances outlive a single test, and several tests check whether such a box
        // is open. One left over from an earlier test would make those checks pass or fail
        // wrongly. A box that is not open stands in the list as null and is skipped.
        for (eng::SceneObject* box :
             {NMessageBoxYesNo::sm_Instance ? &NMessageBoxYesNo::sm_Instance->Owner() : nullptr,
              NYNMessageBox::sm_Instance ? &NYNMessageBox::sm_Instance->Owner() : nullptr}) {
            if (box) {
                eng::World::DestroyImmediate(box);
            }
        }
        m_Session->ClearSceneStage();
        // The inventory is a singleton, so its items would carry over into the next test. It is
        // emptied before the base class takes down the rest.
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }

    // The grid keys its slots by the decimal text of the sequence number. The result is null when
    // the item has no slot, and tests use that to check that a sold or equipped item left the
    // grid.
    NUpdateItemInfo* Slot(std::uint64_t seq) const { return m_Grid->FindItemInfo(std::to_string(seq)); }
    // A hero equipment panel of the troop view showing the hero, its six slots with lock overlays when asked.
    static NItemInvenGui* HeroPanel(NPanelItemViewGui& view, std::shared_ptr<NCardInstance> hero,
                                    bool locks) {
        NPanelEquipSelectGui::RegisterTemplate();
        auto* panel = eng::SceneObject::Create("Panel", &view.Owner())->AddComponent<NItemInvenGui>();
        for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
            auto* slot = eng::SceneObject::Create("Slot" + std::to_string(i), &panel->Owner())
                             ->AddComponent<NUpdateItemInfo>();
            // Without locks the overlay reference stays empty, and the redraw below has to cope
            // with that.
            if (locks) {
                slot->m_objLock =
                    eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &slot->Owner()));
            }
            panel->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(slot);
        }
        // The slots are filled from the panel's hero, so the hero is set before the redraw. A null
        // hero is allowed and gives a panel with empty slots; the troop view test starts its three
        // panels that way.
        panel->SetCardInst(std::move(hero));
        panel->ReflashItemInven();
        return panel;
    }
    // Null once the client no longer holds the item. The pointer is the inventory's own instance,
    // so setting a lock or a new mark through it changes what the screens see.
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
    // Yes to the open replace question: the stand-in's equip puts the first blade on the hero.
    void AnswerYesAndExpectTheFirstBladeWorn() {
        ASSERT_TRUE(NYNMessageBox::sm_Instance) << "the replace asks first";
        NYNMessageBox::sm_Instance->OnClick_Yes();
        // The yes leads to a queued request; the queue has to run before the server's count and
        // the hero's equipment can show a result.
        ASSERT_TRUE(RunQueue());
        // The count is a total and not a difference, so this helper fits only tests that have sent
        // no other equip before it.
        EXPECT_EQ(m_Server->PostCount("ItemEquip"), 1u);
        const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
        ASSERT_TRUE(hero->GetEquipItem(NItemType::Weapon));
        EXPECT_EQ(hero->GetEquipItem(NItemType::Weapon)->ItemSeq(), kFirst);
    }
    // The cover lies over the screen while requests are out. Waiting loops use this together with
    // NSession::IsWait2S to tell that a chain of requests has really ended.
    static bool CoverOpen() {
        return static_cast<bool>(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover);
    }
    // Gives an empty string when no box is open or its label is missing, so a test that expects a
    // message fails on the comparison instead of reading through a null reference.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : "";
    }
    // Counts exact path matches since the list was last cleared, not the dialogs that are open
    // now.
    int Pushed(std::string_view path) const {
        return static_cast<int>(std::count(m_Pushed.begin(), m_Pushed.end(), path));
    }
    // Picks one list of sequence numbers out of each logged request of the given packet, in the
    // order of the server's log. The member pointer names the list, so sale and decomposition
    // share this code although their request types differ. The packet name is compared before
    // decoding, because requests of other packets stand in the same log.
    template <class Request>
    std::vector<Seqs> Posted(const std::string& packet, Seqs Request::*list) const {
        std::vector<Seqs> lists;
        for (const auto& request : m_Server->Requests()) {
            Request body;
            if (request.packet == packet && eng::JsonCodec::Decode(request.json, body)) {
                lists.push_back(body.*list);
            }
        }
        return lists;
    }
    // Steps until the panel's selection is sent and the last reply is handled.
    template <class Panel>
    static bool RunBatches(const Panel& panel) {
        // An empty selection alone is not enough, as the cover may still be up or the session
        // still waiting. The result is false when the limit is reached first, so callers assert on
        // it.
        return RunPaced([&] { return panel.IsEmptySelect() && !CoverOpen() && !NSession::IsWait2S(); },
                        20000);
    }

    NPanelItemInvenGui* m_Grid = nullptr;
    // Neither SetUp nor TearDown empties this list. A test that counts pushes for each of several
    // cases clears it between them.
    std::vector<std::string> m_Pushed;
};

// A batch holds at most 15 items, so 40 picks go out as 15 + 15 + 10. They keep the order in which
// they were picked: the first request starts with 2001 and the last ends with 2040.
TEST_F(ItemScreensTest, BulkSaleOfFortyGoesOutAsFifteenFifteenTenAndShowsOneResult) {
    auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
    for (int i = 0; i < 40; ++i) {
        NUpdateItemInfo* slot = Slot(kFirst + static_cast<std::uint64_t>(i));
        ASSERT_NE(slot, nullptr);
        // With the sale panel open on the item stage, a click on a plain item selects it. The
        // slot's mark and the panel's list are separate states, and both are checked.
        slot->OnClick_ItemDetail();
        ASSERT_TRUE(slot->Selected());
    }
    ASSERT_EQ(panel->m_SelectedItemList.size(), 40u);
    EXPECT_EQ(panel->TotalSellPrice(), 400);
    // The account's starting gold is not set in this test, so the later checks work with the
    // difference.
    const std::int64_t before = m_User->Gold();

    panel->StartItemSell();
    ASSERT_TRUE(RunBatches(*panel));

    const auto sent = Posted("ItemListSell", &WebPacket::ItemListSellRecords::Request::item_sell_list);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), 15u);
    EXPECT_EQ(sent[1].size(), 15u);
    EXPECT_EQ(sent[2].size(), 10u);
    EXPECT_EQ(sent[0].front(), kFirst);
    EXPECT_EQ(sent[2].back(), kFirst + 39);
    EXPECT_EQ(Pushed(NConstants::NSellRewardGui_Path), 1) << "one result for the three batches";
    NSellRewardGui* result = NSellRewardGui::sm_Instance.Get();
    ASSERT_NE(result, nullptr);
    // One dialog collects the items of all three batches, and its gold label shows the whole gain
    // of 400, not the 150, 150 and 100 of the single batches.
    EXPECT_EQ(result->SoldItems().size(), 40u);
    EXPECT_EQ(result->txtOptainUserGold->Text(),
              NUtil::GetMoneyString(std::to_string(m_User->Gold() - before)));
    EXPECT_EQ(m_User->Gold(), before + 400);
    // The client's gold must agree with the server's own account, which rules out a client that
    // adds up prices by itself and drifts away.
    EXPECT_EQ(m_User->Gold(), m_Server->FindAccount("mode")->userInfo.gold);
    // 52 items less 40 leaves 12. The inventory, the grid's slots and the count label are checked
    // one by one, since each could lag behind the others.
    EXPECT_EQ(NItemInven::Instance().ItemCount(), static_cast<std::size_t>(kBlades + kRunes - 40));
    EXPECT_EQ(m_Grid->Slots().size(), static_cast<std::size_t>(kBlades + kRunes - 40))
        << "sold slots leave the grid";
    EXPECT_EQ(m_Grid->m_txItemCount->Text(), std::to_string(kBlades + kRunes - 40));
}

// Sixteen picks make two batches, 15 and 1. A sequence number that stayed selected because the
// client has no item for it would keep IsEmptySelect false, and the sale would never end.
TEST_F(ItemScreensTest, ABatchSeqNoLongerHeldStillLeavesTheSelectionSoTheSaleEnds) {
    auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(panel->AddSellItemInfo(Slot(kFirst + static_cast<std::uint64_t>(i)), false));
    }
    // The client lost the first item (the server still holds it and sells it).
    NItemInven::Instance().RemoveItem(Held(kFirst));
    // The panel still lists the lost item, and it goes out with the first batch because the
    // selection holds sequence numbers and not items.
    panel->StartItemSell();
    ASSERT_TRUE(RunBatches(*panel));
    EXPECT_EQ(m_Server->PostCount("ItemListSell"), 2u);
    EXPECT_TRUE(panel->IsEmptySelect());
}

// The cap check runs as each item is added, on the held gold plus the prices already selected, and
// reaching the cap exactly is still allowed.
TEST_F(ItemScreensTest, TheSaleCapAsksBeforeAnItemThatWouldTakeTheGoldPastIt) {
    // The cap is 1,000,000 gold; 10 a blade.
    struct Case {
        std::uint32_t held;
        int picks;
        int accepted;
    };
    // From 999,990 the first blade makes exactly 1,000,000 and is taken, while the second would
    // make 1,000,010 and is refused. From 999,980 both fit. At 1,000,000 already the first is
    // refused.
    for (const Case& c : {Case{999'990, 2, 1}, Case{999'980, 2, 2}, Case{1'000'000, 1, 0}}) {
        SCOPED_TRACE(c.held);
        // Each case starts from a fresh fixture, so marks, panels and warnings of the case before
        // cannot leak in. The gold is set afterwards, as SetUp would not keep it.
        TearDown();
        SetUp();
        m_User->SetGold(c.held);
        auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
        int accepted = 0;
        for (int i = 0; i < c.picks; ++i) {
            accepted += panel->AddSellItemInfo(Slot(kFirst + static_cast<std::uint64_t>(i)), false) ? 1 : 0;
        }
        EXPECT_EQ(accepted, c.accepted);
        ASSERT_EQ(static_cast<bool>(NSkipWealthDlg::sm_Instance), c.accepted < c.picks)
            << "the cap warning opens on a refusal";
        if (c.accepted == c.picks) {
            continue;
        }
        // The warning's yes adds the waiting item after all, marked.
        NUpdateItemInfo* waiting = Slot(kFirst + static_cast<std::uint64_t>(c.accepted));
        // Picks are tried in order, so the refused one comes right after the accepted ones: with
        // one accepted, the waiting item is 2002. It must stay out of the selection until the
        // player answers.
        EXPECT_FALSE(panel->IsSelectedItem(waiting->Item_Inst()->ItemSeq()));
        NSkipWealthDlg::sm_Instance->OnClick_Yes();
        EXPECT_TRUE(panel->IsSelectedItem(waiting->Item_Inst()->ItemSeq()));
        EXPECT_TRUE(waiting->Selected());
    }
}

// Three kinds of item meet the same click: a locked one brings the unlock question, an enhanced
// one a warning, and a plain one is selected at once. While a question is open, neither the slot
// nor the panel may count the item as selected.
TEST_F(ItemScreensTest, SlotClicksWithTheSalePanelOpenAskRefuseOrSelect) {
    auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
    Held(kFirst)->SetIsLock(true);
    // A single point is enough to count as enhanced for this row; the assertion below makes sure
    // of it, since otherwise the second case would test a plain item.
    Held(kFirst + 1)->SetEnchancePoint(1);
    ASSERT_GE(Held(kFirst + 1)->GetItemEnhance(), 1);
    struct Case {
        std::uint64_t seq;
        const char* question;  // the yes/no box's text, or none
        const char* refusal;   // the one-button box's text, or none
        bool selected;
    };
    for (const Case& c : {Case{kFirst, "Unlock the item?", nullptr, false},
                          Case{kFirst + 1, "An enhanced item is chosen. Sell it anyway?", nullptr, false},
                          Case{kFirst + 2, nullptr, nullptr, true}}) {
        SCOPED_TRACE(c.seq);
        NUpdateItemInfo* slot = Slot(c.seq);
        slot->OnClick_ItemDetail();
        EXPECT_EQ(slot->Selected(), c.selected);
        EXPECT_EQ(panel->IsSelectedItem(c.seq), c.selected);
        ASSERT_EQ(static_cast<bool>(NMessageBoxYesNo::sm_Instance), c.question != nullptr);
        if (c.question) {
            EXPECT_EQ(NMessageBoxYesNo::sm_Instance->MESSAGE(), c.question);
            // The box is destroyed unanswered, so that the next case sees just the question it
            // raised itself.
            eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
        }
    }
    // The enhanced blade is registered on yes; a second click drops it without asking.
    Slot(kFirst + 1)->OnClick_ItemDetail();
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    EXPECT_TRUE(panel->IsSelectedItem(kFirst + 1));
    EXPECT_TRUE(Slot(kFirst + 1)->Selected());
    // The box is still there after the yes. It has to go, or the check below that dropping the
    // item asks nothing would find the old one.
    eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
    Slot(kFirst + 1)->OnClick_ItemDetail();
    EXPECT_FALSE(panel->IsSelectedItem(kFirst + 1));
    EXPECT_FALSE(Slot(kFirst + 1)->Selected());
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);

    // With the decomposition panel open too, a refusal by it leaves the slot unselected.
    auto* decomposition = eng::SceneObject::Create("Decompose")->AddComponent<NItemDecompositionGui>();
    NUpdateItemInfo* rune = Slot(kFirstRune);
    ASSERT_NE(rune, nullptr);
    // A click now has to satisfy both open panels. The decomposition panel refuses runes, and the
    // sale panel must not keep an item that the slot does not show as selected.
    rune->OnClick_ItemDetail();
    EXPECT_FALSE(rune->Selected()) << "a rune cannot be decomposed";
    EXPECT_FALSE(panel->IsSelectedItem(3001));
    EXPECT_FALSE(decomposition->IsSelectedItem(3001));
}

// Twenty picks go out as 15 + 5. Starting sends nothing yet: it opens the choice between gold and
// rubies with the picked sequence numbers, and the ruby button starts the batches.
TEST_F(ItemScreensTest, DecompositionGoesOutInBatchesFromTheChoiceAndEndsWithItsNotice) {
    auto* panel = eng::SceneObject::Create("Decompose")->AddComponent<NItemDecompositionGui>();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(panel->AddDecompositionItemInfo(Slot(kFirst + static_cast<std::uint64_t>(i)), false));
    }
    panel->OnClick_StartItemDecomposition();
    NItemDecompositionChoiseGui* choice = NItemDecompositionChoiseGui::sm_Instance.Get();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Items().size(), 20u);
    choice->OnClick_RubyDecomPosition();
    ASSERT_TRUE(RunBatches(*panel));

    const auto sent = Posted("ItemDeCombine", &WebPacket::ItemDeCombineRecords::Request::ItemSeqList);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 15u);
    EXPECT_EQ(sent[1].size(), 5u);
    EXPECT_EQ(NItemInven::Instance().ItemCount(), static_cast<std::size_t>(kBlades + kRunes - 20));
    EXPECT_EQ(m_Grid->Slots().size(), static_cast<std::size_t>(kBlades + kRunes - 20));
    // The ruby price is taken on the server, so the client's amount has to match the account after
    // the last reply.
    EXPECT_EQ(m_User->Ruby(), m_Server->FindAccount("mode")->userInfo.ruby);
    // One push for two batches shows that the notice waits for the end of the chain and is not
    // tied to each reply.
    EXPECT_EQ(Pushed(NNotice::kPrefabPath), 1) << "the success notice, once the selection is empty";
}

// Each batch hands its rewards to the same open result. A reward whose item is already listed adds
// to that entry, so 2 and then 3 of the same rune give one entry of 5, and the other rune keeps
// its 1.
TEST_F(ItemScreensTest, TheDecompositionResultMergesTheCountsOfOneItemAcrossBatches) {
    auto* result = eng::SceneObject::Create("Result")->AddComponent<NItemDecompositionReusltGui>();
    // Slots are created under this object, so it is set before the first reward is added.
    result->m_grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Rewards", &result->Owner()));
    auto reward = [](std::uint32_t index, std::uint32_t count) {
        NetRewardData r;
        r.RewardReposit = NRewardReposit::ItemInven;
        r.RewardIndex = index;
        r.RewardCount = count;
        return r;
    };
    result->addReward({reward(kRune, 2), reward(kHighRune, 1)});
    result->addReward({reward(kRune, 3)});
    ASSERT_EQ(result->Rewards().size(), 2u);
    EXPECT_EQ(result->Rewards()[0].RewardCount, 5u);
    EXPECT_EQ(result->Rewards()[1].RewardCount, 1u);
    EXPECT_EQ(result->m_grid->ChildCount(), 2) << "one slot per item";

    // New slots come from the reward slot template; a template without a slot shows nothing.
    NObjectTemplate::Register("bundle/test/RewardSlot.prefab", "UI", [](eng::SceneObject& root) {
        // The slot component sits on the template's root. The extra child named Frame has no
        // function; finding it later proves that the slot was made from this template.
        root.AddComponent<NUpdateItemInfo>();
        eng::SceneObject::Create("Frame", &root);
    });
    NObjectTemplate::Register("bundle/test/NoSlot.prefab", "UI", [](eng::SceneObject&) {});
    for (const bool slotted : {true, false}) {
        SCOPED_TRACE(slotted ? "slot template" : "template without a slot");
        auto* fresh = eng::SceneObject::Create("Result2")->AddComponent<NItemDecompositionReusltGui>();
        fresh->m_grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Rewards", &fresh->Owner()));
        // The result tested above had no template set and still made its slots. With a template
        // set, the slot comes from it, and one without a slot component leaves nothing behind in
        // the grid.
        fresh->m_objReward =
            NObjectTemplate::Find(slotted ? "bundle/test/RewardSlot.prefab" : "bundle/test/NoSlot.prefab");
        fresh->addReward({reward(kRune, 2)});
        ASSERT_EQ(fresh->m_grid->ChildCount(), slotted ? 1 : 0);
        if (slotted) {
            EXPECT_NE(fresh->m_grid->GetChild(0)->FindChild("Frame"), nullptr);
        }
        eng::World::DestroyImmediate(&fresh->Owner());
    }
}

// The same slot click is read three ways, depending on the stage and the chosen tab: picking
// several materials, picking a single rune to convert, and choosing an item to put up for trade.
TEST_F(ItemScreensTest, RuneAndTradeClicksChooseMaterialsAndTheItemToList) {
    auto* manager = eng::SceneObject::Create("Runes")->AddComponent<NRuneManager>();
    auto* root = eng::SceneObject::Create("RuneRoot")->AddComponent<NSceneRuneRootGui>();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Rune);
    // Tab 1 takes up to five material runes; tab 2, used further down, is the conversion.
    root->SetSelectToggle(1);
    for (std::uint64_t seq = 3001; seq <= 3005; ++seq) {
        Slot(seq)->OnClick_ItemDetail();
    }
    EXPECT_EQ(manager->GetMaterialItemCount(), 5);
    Slot(3006)->OnClick_ItemDetail();
    EXPECT_EQ(OkText(), "No more can be selected.") << "a sixth material is refused";
    EXPECT_EQ(manager->GetMaterialItemCount(), 5);
    // A second click on a chosen rune takes it out again, so the count falls from 5 to 4. That
    // leaves a free place, and the next refusal can only come from the rune's grade.
    Slot(3005)->OnClick_ItemDetail();
    EXPECT_EQ(manager->GetMaterialItemCount(), 4) << "a chosen rune is dropped again";
    // 3007 is the rune of grade 6. It is turned away for its grade and not for lack of room.
    Slot(3007)->OnClick_ItemDetail();
    EXPECT_EQ(OkText(), NUtil::Localize("5성이하만선택가능"));

    root->SetSelectToggle(2);
    // Emptied first, so the conversion does not start with the four materials left from the other
    // tab.
    manager->ClearMatItem();
    // Choosing 3001 fills the one place. The click on 3002 does not replace it but empties the
    // place, which gives 0 and not 1.
    Slot(3001)->OnClick_ItemDetail();
    Slot(3002)->OnClick_ItemDetail();
    EXPECT_EQ(manager->GetMaterialItemCount(), 0) << "conversion takes one rune; a second click clears it";

    eng::SceneObject::Create("Trade")->AddComponent<NItemTradeManager>();
    auto* trade = eng::SceneObject::Create("TradeRoot")->AddComponent<NSceneItemTradeRootGui>();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemTrade);
    // On this first page the click must leave the trade choice alone; the same click counts after
    // the switch to the player's own items.
    Slot(kFirst)->OnClick_ItemDetail();
    EXPECT_FALSE(trade->SelectMyItem()) << "only the page of the player's own items lists";
    trade->SetTabPage(NSceneItemTradeRootGui::kMyItemPage);
    Slot(kFirst)->OnClick_ItemDetail();
    ASSERT_TRUE(trade->SelectMyItem());
    EXPECT_EQ(trade->SelectMyItem()->ItemSeq(), kFirst);
}

// Follows the whole way of an exchange: TryItemEquip puts a candidate row on the hero's panel, the
// row opens the comparison, its swap asks for confirmation, and the yes sends the equip. The reply
// then updates the grid, closes the equip list and redraws the two other screens.
TEST_F(ItemScreensTest, ThePickerComparesWithTheWornItemAndTheReplaceRedrawsTheScreens) {
    // A bare comparison dialog without widgets is enough here, since the test reads its fields and
    // calls its handler directly.
    NObjectTemplate::Register(NPanelItemInfoComparisonDlgGui::kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelItemInfoComparisonDlgGui>();
    });
    auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
    view->m_ItemInvens.emplace_back(
        HeroPanel(*view, NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero), false));
    // These two screens are created just to count their redraws, which the equip reply has to
    // trigger once on each.
    auto* heroItems = eng::SceneObject::Create("HeroItems")->AddComponent<NHeroItemManager>();
    auto* runes = eng::SceneObject::Create("RuneRoot")->AddComponent<NSceneRuneRootGui>();
    // The list is opened so that its closing after the reply can be seen.
    ASSERT_NE(NItemEquipGui::Open(), nullptr);

    ASSERT_TRUE(view->TryItemEquip(Held(kFirst)));
    ASSERT_EQ(view->PanelEquipSelectGuiList().size(), 1u);
    view->PanelEquipSelectGuiList()[0]->OnClick_EquipSelectGui();
    NPanelItemInfoComparisonDlgGui* compare =
        NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui.Get();
    ASSERT_NE(compare, nullptr) << "the hero wears a blade: the two are compared first";
    ASSERT_TRUE(compare->m_Item_Equip);
    EXPECT_EQ(compare->m_Item_Equip->ItemSeq(), kItemScreensWorn);
    // Opening the comparison must not send anything; the equip waits for the swap and the yes that
    // follows it.
    EXPECT_EQ(m_Server->PostCount("ItemEquip"), 0u);
    compare->Onclick_ItemSwap();
    AnswerYesAndExpectTheFirstBladeWorn();
    EXPECT_FALSE(Slot(kFirst)) << "the equipped blade leaves the grid";
    EXPECT_TRUE(Slot(kItemScreensWorn)) << "the replaced blade joins it";
    EXPECT_FALSE(NItemEquipGui::sm_Instance) << "the equip list closes";
    EXPECT_EQ(heroItems->PlayerUpdates(), 1);
    EXPECT_EQ(runes->Refreshes(), 1);
}

// The comparison's own template offers the exchange: its equip button follows the worn left item and stays
// hidden, so the swap button is the player's way to put the compared item on (the template had none).
TEST_F(ItemScreensTest, TheComparisonsOwnSwapButtonAsksAndPutsTheComparedItemOn) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // On the hero stage the comparison finds the worn item through the session's selected hero, so
    // the selection has to be set before UpdateGui.
    m_Session->SetSelectCardGuid(std::to_string(kItemScreensHero));
    eng::SceneObject* object = NObjectTemplate::Find(NPanelItemInfoComparisonDlgGui::kPath)->Instantiate();
    auto* compare = object->GetComponent<NPanelItemInfoComparisonDlgGui>();
    ASSERT_NE(compare, nullptr);
    compare->UpdateGui(Held(kFirst));
    ASSERT_TRUE(compare->m_Item_Equip);
    EXPECT_EQ(compare->m_Item_Equip->ItemSeq(), kItemScreensWorn);
    const eng::SceneObject* equip = object->FindChild("Btn_Equip");
    ASSERT_NE(equip, nullptr);
    EXPECT_FALSE(equip->ActiveSelf()) << "the worn left item hides the plain equip";
    eng::SceneObject* swap = object->FindChild("Btn_ItemSwap");
    ASSERT_NE(swap, nullptr) << "the template offers the exchange";
    ASSERT_TRUE(swap->ActiveSelf());
    const auto* caption = swap->GetComponentInChildren<eng::GuiLabel>();
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->Text().empty());
    // The click goes through the button and not straight to the handler, so the test also covers
    // the wiring in the template.
    swap->GetComponent<eng::GuiButton>()->OnClick();
    AnswerYesAndExpectTheFirstBladeWorn();
}

// Both screens open the comparison as the item scene's template builds it: the hero's worn blade in the left
// half, the chosen one in the right, and the exchange puts the chosen one on, whether the item screen's equip
// picker or the hero screen's slot tap opened it.
TEST_F(ItemScreensTest, EitherScreensComparisonShowsTheWornBladeLeftAndPutsTheChosenOneOn) {
    auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
    view->m_ItemInvens.emplace_back(
        HeroPanel(*view, NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero), false));
    const struct {
        const char* screen;
        // The openers are plain function pointers, so their lambdas cannot capture the fixture.
        // They use the static Held and fetch the session themselves. A failed ASSERT inside one
        // leaves just the lambda; the null check on the comparison below then stops the test.
        void (*open)(NPanelItemViewGui&, NUpdateItemInfo&);
    } openers[] = {
        {"the item screen's equip picker",
         [](NPanelItemViewGui& view, NUpdateItemInfo&) {
             ASSERT_TRUE(view.TryItemEquip(Held(kFirst)));
             ASSERT_EQ(view.PanelEquipSelectGuiList().size(), 1u);
             view.PanelEquipSelectGuiList()[0]->OnClick_EquipSelectGui();
         }},
        {"the hero screen's slot tap",
         [](NPanelItemViewGui&, NUpdateItemInfo& slot) {
             NSession* session = NSession::Existing();
             session->SetCurrentStage(NSceneStage::SceneStage_Hero);
             session->SetSelectCardGuid(std::to_string(kItemScreensHero));
             slot.OnClick_ItemDetail();
         }},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.screen);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);
        m_Session->SetSelectCardGuid("");
        // Dropping the old reference makes sure that the dialog found below was opened in this
        // round and not in the one before.
        NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui =
            eng::Ref<NPanelItemInfoComparisonDlgGui>();
        // Each round sends two equips, the exchange and the one that undoes it, so the count is
        // taken anew every time.
        const auto sent = m_Server->PostCount("ItemEquip");
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        slot->SetItem_Inst(Held(kFirst));
        opener.open(*view, *slot);
        NPanelItemInfoComparisonDlgGui* compare =
            NPanelItemInfoComparisonDlgGui::sm_NPanelItemInfoComparisonDlgGui.Get();
        ASSERT_NE(compare, nullptr);
        ASSERT_TRUE(compare->m_UpdateItemInfo_Equip && compare->m_UpdateItemInfo_Comp)
            << "the template gives both halves a slot";
        // Both slots must hold an item before their sequence numbers are read. A mix-up of left
        // and right would show the player the wrong blade as worn, though the exchange itself
        // could still succeed.
        ASSERT_TRUE(compare->m_UpdateItemInfo_Equip->Item_Inst() &&
                    compare->m_UpdateItemInfo_Comp->Item_Inst());
        EXPECT_EQ(compare->m_UpdateItemInfo_Equip->Item_Inst()->ItemSeq(), kItemScreensWorn)
            << "left: the worn";
        EXPECT_EQ(compare->m_UpdateItemInfo_Comp->Item_Inst()->ItemSeq(), kFirst) << "right: the chosen";
        eng::SceneObject* swap = compare->Owner().FindChild("Btn_ItemSwap");
        ASSERT_NE(swap, nullptr);
        swap->GetComponent<eng::GuiButton>()->OnClick();
        ASSERT_TRUE(NYNMessageBox::sm_Instance) << "the replace asks first";
        NYNMessageBox::sm_Instance->OnClick_Yes();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("ItemEquip"), sent + 1);
        const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
        ASSERT_TRUE(hero->GetEquipItem(NItemType::Weapon));
        EXPECT_EQ(hero->GetEquipItem(NItemType::Weapon)->ItemSeq(), kFirst) << "the chosen blade is worn";
        // The stand-in's swap is undone for the next screen: the worn blade goes back on.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
        m_Session->SetSelectCardGuid(std::to_string(kItemScreensHero));
        ASSERT_TRUE(Run(m_Session->Process_ItemEquip(std::to_string(kItemScreensHero),
                                                     std::to_string(kItemScreensWorn), true)));
    }
}

// On the hero stage the dialog takes the hero from the session's selection and asks the replace
// question itself, without a comparison in between.
TEST_F(ItemScreensTest, TheReplaceQuestionOfTheHeroRouteEquipsOnYes) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    m_Session->SetSelectCardGuid(std::to_string(kItemScreensHero));
    auto* dialog = eng::SceneObject::Create("ItemDialog")->AddComponent<NPanelItemInfoBaseGui>();
    dialog->Try_Equip(Held(kFirst));
    ASSERT_TRUE(NYNMessageBox::sm_Instance) << "the hero wears a blade";
    NYNMessageBox::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemEquip"), 1u) << "the scene manager's equip answer runs by name";
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
    ASSERT_TRUE(hero->GetEquipItem(NItemType::Weapon));
    EXPECT_EQ(hero->GetEquipItem(NItemType::Weapon)->ItemSeq(), kFirst);
}

// The marks are cleared when the item manager is destroyed. The check before it makes sure that
// there was a mark to clear.
TEST_F(ItemScreensTest, LeavingTheItemSceneClearsTheNewMarks) {
    Held(kFirst)->SetNewItem(true);
    auto* manager = eng::SceneObject::Create("Items")->AddComponent<NItemManager>();
    ASSERT_TRUE(NItemInven::Instance().IsNewItemInItemInven());
    eng::World::DestroyImmediate(&manager->Owner());
    EXPECT_FALSE(NItemInven::Instance().IsNewItemInItemInven());
}

}  // namespace

namespace {

// Sends the requests straight through the session, with no panel involved, to show that the
// replies alone keep the grid and the other screens up to date.
TEST_F(ItemScreensTest, RepliesKeepTheGridSlotsAndTheItemScreensInStep) {
    auto* heroItems = eng::SceneObject::Create("HeroItems")->AddComponent<NHeroItemManager>();
    auto* runes = eng::SceneObject::Create("RuneRoot")->AddComponent<NSceneRuneRootGui>();
    auto* root = eng::SceneObject::Create("ItemRoot")->AddComponent<NSceneItemRootGui>();
    root->m_newItemCategory = {
        eng::Ref<eng::SceneObject>(eng::SceneObject::Create("GearMark", &root->Owner()))};
    // The mark starts hidden, so finding it active at the end proves that the sale's reply
    // switched it on.
    root->m_newItemCategory[0]->SetActive(false);

    // A lock redraws the slot's own item.
    ASSERT_TRUE(Run(m_Session->Process_ItemLockOrUnLock(std::to_string(kFirst), true)));
    ASSERT_TRUE(Slot(kFirst));
    EXPECT_TRUE(Slot(kFirst)->Item_Inst()->IsLock());

    // The unequipped blade gets a slot; the hero item scene and the rune screen redraw.
    ASSERT_TRUE(Run(m_Session->Process_ItemUnEquip(kItemScreensHero, kItemScreensWorn, {})));
    EXPECT_TRUE(Slot(kItemScreensWorn));
    // The lock and the unequip together caused one redraw on each screen, so the lock's reply must
    // not redraw them as well.
    EXPECT_EQ(heroItems->PlayerUpdates(), 1);
    EXPECT_EQ(runes->Refreshes(), 1);

    // A sale takes its slot off and the tabs show what is still new.
    Held(kFirst + 5)->SetNewItem(true);
    // A different item from the new one is sold. 2006 is still new afterwards, so the tab's mark
    // must light up.
    ASSERT_TRUE(Run(m_Session->Process_ItemListSell({kFirst + 1})));
    EXPECT_FALSE(Slot(kFirst + 1));
    EXPECT_EQ(m_Grid->m_txItemCount->Text(), std::to_string(NItemInven::Instance().ItemCount()));
    EXPECT_TRUE(root->m_newItemCategory[0]->ActiveSelf());
}

}  // namespace

namespace {

// The detail dialog uses the same choice as the panel, but for one item. The lock is checked
// before the choice opens, so a locked item never gets as far as the gold or ruby buttons.
TEST_F(ItemScreensTest, OneItemIsDecomposedFromTheDetailDialogThroughTheChoice) {
    auto* detail = eng::SceneObject::Create("Detail")->AddComponent<NPanelItemInfoDlgGui>();
    Held(kFirst)->SetIsLock(true);
    // The dialog is filled by hand with the item and its row, as it is created here without the
    // screen that would set them.
    detail->m_ItemInst = Held(kFirst);
    detail->m_ItemData = Held(kFirst)->ItemData();
    detail->OnClick_Decomposition();
    EXPECT_EQ(OkText(), "A locked item cannot be sold or broken down.") << "a locked item is refused, saying why";
    EXPECT_FALSE(NItemDecompositionChoiseGui::sm_Instance);

    Held(kFirst)->SetIsLock(false);
    detail->OnClick_Decomposition();
    NItemDecompositionChoiseGui* choice = NItemDecompositionChoiseGui::sm_Instance.Get();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Items(), Seqs{kFirst});
    choice->OnClick_GoldDecomposition();
    // No selection panel takes part here, so the wait looks at the cover and the session alone.
    ASSERT_TRUE(RunPaced([] { return !CoverOpen() && !NSession::IsWait2S(); }, 20000));
    const auto sent = Posted("ItemDeCombine", &WebPacket::ItemDeCombineRecords::Request::ItemSeqList);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Seqs{kFirst});
    EXPECT_FALSE(Held(kFirst));
    EXPECT_FALSE(Slot(kFirst));
    EXPECT_FALSE(NPanelItemInfoBaseGui::sm_Instance) << "the choice closes the action dialog";
}

// Short of gold, the choice offers the rest for rubies and stays open; the exchange's answer tries the
// decomposition again, which now has its gold.
TEST_F(ItemScreensTest, AGoldShortDecompositionIsRetriedAfterTheRubyExchange) {
    NItemDecompositionChoiseGui* choice = NItemDecompositionChoiseGui::Open({kFirstRune}, false);
    ASSERT_NE(choice, nullptr);
    // With a price of 0 there would be no shortfall and the rest of the test would show nothing.
    ASSERT_GT(choice->GoldPrice(), 0u);
    // The server's account and the client's user get the same 0 gold and 1000 rubies. The client
    // finds the shortfall from its own numbers, while the exchange is worked out on the server, so
    // the two must agree.
    NetUserInfo wealth = m_Server->FindAccount("mode")->userInfo;
    wealth.gold = 0;
    wealth.ruby = 1000;
    m_Server->SetUserInfo("mode", wealth);
    m_User->SetGold(0);
    m_User->SetRuby(1000);
    choice->OnClick_GoldDecomposition();
    ASSERT_TRUE(NExchangeWealthDlg::sm_Instance) << "the exchange is offered, not the shop";
    EXPECT_FALSE(NYSPriceDlg::sm_Instance);
    // With no gold at all the missing amount is the full price.
    EXPECT_EQ(NExchangeWealthDlg::sm_Instance->m_TotalWealthNeed, choice->GoldPrice());
    EXPECT_TRUE(NItemDecompositionChoiseGui::sm_Instance) << "the choice waits for the exchange";
    EXPECT_EQ(m_Server->PostCount("ItemDeCombine"), 0u);

    NExchangeWealthDlg::sm_Instance->OnClick_Exchange();
    // Waits for the decomposition that the exchange's answer starts by itself; the test does not
    // press the gold button again. The second wait lets the reply to it be handled.
    ASSERT_TRUE(RunPaced([&] { return m_Server->PostCount("ItemDeCombine") > 0; }, 2000));
    RunPaced([] { return !CoverOpen() && !NSession::IsWait2S(); }, 2000);
    EXPECT_EQ(m_Server->PostCount("ExchangeGold"), 1u);
    EXPECT_FALSE(Held(kFirstRune)) << "the retried decomposition took the item";
}

// The button first opens a price box, and the request goes out on its OK. The reply raises the
// user's limit, and the grid's maximum label must follow without being redrawn by the test.
TEST_F(ItemScreensTest, TheGridsExtensionAsksThePriceAndTheReplyRecountsTheGrid) {
    auto* max = eng::SceneObject::Create("Max", &m_Grid->Owner())->AddComponent<eng::GuiLabel>();
    m_Grid->m_txItemMaxCount = eng::Ref<eng::GuiLabel>(max);
    // Copied as a number before the request, since the user's own record is changed by the reply.
    const std::uint32_t before = m_User->BaseInfo().item_inven_max_count;
    m_Grid->OnClick_TryExtend();
    auto* price = eng::World::Get().FindObjectOfType<NOkPriceDlg>();
    ASSERT_NE(price, nullptr) << "the ruby price is asked first";
    EXPECT_EQ(m_Server->PostCount("InvenExtend"), 0u);
    price->OnClick_Ok();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("InvenExtend"), 1u);
    EXPECT_GT(m_User->BaseInfo().item_inven_max_count, before);
    EXPECT_EQ(max->Text(), "/" + std::to_string(m_User->BaseInfo().item_inven_max_count));
}

}  // namespace

namespace {

// The server's inventory without one item, as if an earlier attempt of a request had already used it.
std::vector<NetItemInfo> ServerItemsWithout(const testing_gameserver::GameServer& server, std::uint64_t seq) {
    // This is a copy of the server's list, so nothing changes there until the caller hands the
    // result to SetItems.
    std::vector<NetItemInfo> items = server.FindAccount("mode")->modes.items;
    std::erase_if(items, [seq](const NetItemInfo& item) { return item.item_seq == seq; });
    return items;
}

TEST_F(ItemScreensTest, AnEquipAnsweredForAHeroTheClientDoesNotHoldKeepsTheItem) {
    // The server holds a second hero the client has not been told of.
    NetCardInfo other;
    // Hero 88 is known to the server alone, as FileHero is not called for it.
    other.card_seq = 88;
    m_Server->SetHeroes(
        "mode", {testsupport::HeroWearing(kItemScreensHero,
                                          testsupport::ItemRecord(kItemScreensWorn, kItemScreensBlade, 1)),
                 other});
    // The read that follows is lost, so that what the answer itself did shows.
    m_Server->SetFaultOnce("ItemListAll", testing_gameserver::Fault::NoResultCode);
    // SetUp has already read the list, so the later check counts one more read from here.
    const std::size_t reads = m_Server->PostCount("ItemListAll");
    ASSERT_TRUE(Run(m_Session->Process_ItemEquip("88", std::to_string(kFirst), false)));
    EXPECT_EQ(m_Server->PostCount("ItemEquip"), 1u);
    // The read after the answer was made to fail, so it cannot have brought the item back. The
    // item is still held because the answer left it alone when its hero was not found.
    EXPECT_TRUE(Held(kFirst)) << "no hero found: the item is not taken out of the inventory";
    EXPECT_TRUE(Slot(kFirst));
    EXPECT_EQ(m_Server->PostCount("ItemListAll"), reads + 1) << "the items are read again";
}

// The server refuses the request because the item is gone from its list. The client cannot tell
// this from its own data, so it has to read the items again and drop what the server no longer
// holds.
TEST_F(ItemScreensTest, ARefusedSaleOrEquipThatAnEarlierAttemptAppliedReadsTheItemsAgain) {
    // An earlier attempt went through, its answer lost: the server no longer holds the item.
    struct Case {
        const char* packet;
        bool equip;
    };
    for (const Case& c : {Case{"ItemListSell", false}, Case{"ItemEquip", true}}) {
        SCOPED_TRACE(c.packet);
        TearDown();
        SetUp();
        m_Server->SetItems("mode", ServerItemsWithout(*m_Server, kFirst));
        if (c.equip) {
            // For the equip, the hero on the server already wears the blade, which is the state an
            // applied first attempt would have left.
            m_Server->SetHeroes(
                "mode", {testsupport::HeroWearing(kItemScreensHero,
                                                  testsupport::ItemRecord(kFirst, kItemScreensBlade, 1))});
            // The task is started without waiting for its end, so both cases share the paced wait
            // below.
            m_Session->StartTask(m_Session->Process_ItemEquip(std::to_string(kItemScreensHero),
                                                              std::to_string(kFirst), false));
        } else {
            auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
            ASSERT_TRUE(panel->AddSellItemInfo(Slot(kFirst), false));
            panel->StartItemSell();
        }
        ASSERT_TRUE(RunPaced([] { return !Held(kFirst) && !CoverOpen() && !NSession::IsWait2S(); }, 20000))
            << "the client drops the item the server no longer holds";
        // One request means that the refusal is not answered by sending the same request again.
        EXPECT_EQ(m_Server->PostCount(c.packet), 1u);
        EXPECT_FALSE(Slot(kFirst));
        if (c.equip) {
            const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
            ASSERT_TRUE(hero && hero->GetEquipItem(NItemType::Weapon));
            EXPECT_EQ(hero->GetEquipItem(NItemType::Weapon)->ItemSeq(), kFirst) << "the hero's items too";
        } else {
            // A panel that still counted as sending would block the next sale.
            EXPECT_FALSE(NItemSellInfoGui::sm_Instance->IsSending());
        }
    }
}

// The first batch succeeds and the second is refused. The chain has to stop there in an orderly
// way: no third request, no cover left over the screen, and the items that were not taken still
// selected.
TEST_F(ItemScreensTest, AFailedDecompositionBatchLowersTheCoverKeepsTheRestAndLetsTheResultClose) {
    testing_gameserver::ItemKinds kinds;
    // The number beside each kind is its grade. Grade 1 gives one piece for each blade, which
    // makes the reward count below equal to the batch size.
    kinds.Add(kItemScreensBlade, {NItemType::Weapon, 1});
    kinds.Add(kRune, {NItemType::MaterialEnhance, 1});
    m_Server->SetItemKinds(kinds);
    // The server refuses the second batch: one of its items is locked there.
    std::vector<NetItemInfo> items = m_Server->FindAccount("mode")->modes.items;
    for (NetItemInfo& item : items) {
        // 2017 is the 17th pick and falls into the second batch, picks 16 to 20. Just the server
        // has it locked, so the client sends it without objection.
        item.is_lock = item.item_seq == kFirst + 16 ? 1 : 0;
    }
    m_Server->SetItems("mode", items);
    auto* panel = eng::SceneObject::Create("Decompose")->AddComponent<NItemDecompositionGui>();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(panel->AddDecompositionItemInfo(Slot(kFirst + static_cast<std::uint64_t>(i)), false));
    }
    panel->StartDecomposition(true);
    ASSERT_TRUE(RunPaced(
        [&] {
            return m_Server->PostCount("ItemDeCombine") == 2 && !panel->IsSending() && !CoverOpen() &&
                   !NSession::IsWait2S();
        },
        20000))
        << "the failed batch ends the chain and takes the cover down";
    // 20 picks less the 15 of the accepted batch leaves 5, including the locked one.
    EXPECT_EQ(panel->m_SelectedItemList.size(), 5u) << "the unsent items stay selected";
    EXPECT_TRUE(Held(kFirst + 16));
    NItemDecompositionReusltGui* result = NItemDecompositionReusltGui::sm_Instance.Get();
    ASSERT_NE(result, nullptr) << "the first batch brought rewards";
    ASSERT_EQ(result->Rewards().size(), 1u);
    // 15 blades at one piece each are merged into a single entry of 15.
    EXPECT_EQ(result->Rewards()[0].RewardCount, 15u) << "one piece a grade";
    result->OnClick_CloseDecompos();
    // While a batch is out the result would have to stay open. After the failure nothing is
    // pending, so closing it has to work.
    EXPECT_TRUE(result->m_WillClose) << "nothing more is going out: the result closes";
}

}  // namespace

namespace {

constexpr std::uint32_t kLockRing = 511;
constexpr std::uint32_t kLockNecklace = 512;

// Each limit is tested on both sides: 24 is refused and 25 accepted for the ring, 29 refused and
// 30 accepted for the necklace.
TEST_F(ItemScreensTest, TheRingAndNecklaceOpenAtLevelsTwentyFiveAndThirty) {
    struct Case {
        int level;
        std::uint32_t index;
        const char* refusal;  // empty: the equip goes out
    };
    const std::vector<Case> cases = {
        {24, kLockRing, "25"}, {25, kLockRing, ""}, {29, kLockNecklace, "30"}, {30, kLockNecklace, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.index));
        TearDown();
        SetUp();
        std::vector<NItemData> rows = {
            testsupport::ItemRow(kItemScreensBlade, NItemType::Weapon, NItemUseType::Permanent),
            testsupport::ItemRow(kLockRing, NItemType::Ring, NItemUseType::Permanent),
            testsupport::ItemRow(kLockNecklace, NItemType::Necklace, NItemUseType::Permanent)};
        testsupport::SetItemRows(*m_Data, std::move(rows));
        std::vector<NetItemInfo> items = m_Server->FindAccount("mode")->modes.items;
        items.push_back(testsupport::ItemRecord(9001, c.index, 1));
        m_Server->SetItems("mode", items);
        // The list is read again after the rows and the server's items have changed, so the client
        // gets item 9001 together with its row.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
        hero->SetLevel(c.level);

        // The hero's panel shows the slot's lock; the candidate row tells the level and sends nothing.
        auto* panel = eng::SceneObject::Create("HeroItemInven")->AddComponent<NItemInvenGui>();
        for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
            auto* slot = eng::SceneObject::Create("Slot" + std::to_string(i), &panel->Owner())
                             ->AddComponent<NUpdateItemInfo>();
            slot->m_objLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &slot->Owner()));
            panel->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(slot);
        }
        panel->SetCardInst(hero);
        panel->ReflashItemInven();
        // The ring sits in slot 4 and the necklace in slot 5, counted from 0.
        const std::size_t position = c.index == kLockRing ? 4 : 5;
        // A refusal text that is not empty means the level is too low, so the overlay must show in
        // exactly those cases.
        EXPECT_EQ(panel->mItemInfo[position]->m_objLock->ActiveSelf(), *c.refusal != '\0');
        EXPECT_FALSE(panel->mItemInfo[0]->m_objLock->ActiveSelf()) << "the weapon slot is always open";

        auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
        view->m_ItemInvens.emplace_back(HeroPanel(*view, hero, true));
        ASSERT_TRUE(view->TryItemEquip(Held(9001)));
        ASSERT_EQ(view->PanelEquipSelectGuiList().size(), 1u);
        view->PanelEquipSelectGuiList()[0]->OnClick_EquipSelectGui();
        ASSERT_TRUE(RunQueue());
        if (*c.refusal) {
            // The message has to name the level that is needed, so the text is searched for its
            // number and not compared as a whole.
            EXPECT_NE(OkText().find(c.refusal), std::string::npos) << OkText();
            EXPECT_EQ(m_Server->PostCount("ItemEquip"), 0u);
        } else {
            // The hero wears a weapon and nothing else, so there is no item to compare or replace,
            // and the click on the candidate sends the equip at once.
            EXPECT_EQ(m_Server->PostCount("ItemEquip"), 1u);
        }
    }
}

// A panel draws its hero before its first frame and its slots each time it is shown, with no caller asking;
// a panel without a hero keeps its ring and necklace locked, as no hero's level opened them.
TEST_F(ItemScreensTest, AHeroPanelDrawsItselfWhenShownAndLocksRingAndNecklaceWithoutAHero) {
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
    ASSERT_TRUE(hero);
    // Level 30 opens both the ring and the necklace, so a lock that shows while the panel has no
    // hero cannot come from the hero's level.
    hero->SetLevel(30);
    eng::SceneObject* object = eng::SceneObject::Create("HeroPanel");
    // The panel is wired while inactive. It then draws by itself when it is switched on, with its
    // references already in place.
    object->SetActive(false);
    auto* panel = object->AddComponent<NItemInvenGui>();
    for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
        auto* slot =
            eng::SceneObject::Create("Slot" + std::to_string(i), object)->AddComponent<NUpdateItemInfo>();
        slot->m_objLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &slot->Owner()));
        panel->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(slot);
    }
    panel->m_lbHeroLevel = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("lbHeroLevel", object)->AddComponent<eng::GuiLabel>());
    // Written as functions because the overlays are read several times, before and after the hero
    // is set.
    const auto ringLocked = [&] { return panel->mItemInfo[4]->m_objLock->ActiveSelf(); };
    const auto necklaceLocked = [&] { return panel->mItemInfo[5]->m_objLock->ActiveSelf(); };

    panel->ReflashItemInven();
    EXPECT_TRUE(ringLocked()) << "no hero opened the ring";
    EXPECT_TRUE(necklaceLocked()) << "no hero opened the necklace";
    EXPECT_FALSE(panel->mItemInfo[0]->m_objLock->ActiveSelf()) << "the weapon slot is always open";

    panel->SetCardInst(hero);
    object->SetActive(true);
    // One frame is enough for the panel to draw itself; no redraw is called for between setting
    // the hero and these checks.
    eng::testing::RunFrames(1);
    EXPECT_EQ(panel->m_lbHeroLevel->Text(), "Lv.30");
    ASSERT_TRUE(panel->mItemInfo[0]->Item_Inst());
    EXPECT_EQ(panel->mItemInfo[0]->Item_Inst()->ItemSeq(), kItemScreensWorn);
    EXPECT_FALSE(ringLocked());
    EXPECT_FALSE(necklaceLocked());
    EXPECT_TRUE(panel->UpdateFlag());

    // Shown again after its hero changed: the slots follow.
    object->SetActive(false);
    panel->SetCardInst(nullptr);
    panel->ReflashItemInven();
    // Setting the hero alone redraws nothing, as the empty slot in the next line shows. The blade
    // seen after the panel is switched on again therefore comes from showing it.
    panel->SetCardInst(hero);
    EXPECT_FALSE(panel->mItemInfo[0]->Item_Inst());
    object->SetActive(true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(panel->mItemInfo[0]->Item_Inst());
    EXPECT_EQ(panel->mItemInfo[0]->Item_Inst()->ItemSeq(), kItemScreensWorn);
}

TEST_F(ItemScreensTest, TheHeroItemSceneShowsTheSelectedHeroAndPutsACandidateUnderItsSlot) {
    m_Session->SetSelectCardGuid(std::to_string(kItemScreensHero));
    auto* manager = eng::SceneObject::Create("HeroItems")->AddComponent<NHeroItemManager>();
    eng::SceneObject* rootObject = eng::SceneObject::Create("HeroItemRoot");
    auto* root = rootObject->AddComponent<NSceneHeroItemRootGui>();
    auto* panel = eng::SceneObject::Create(NSceneHeroItemRootGui::kItemInvenChild, rootObject)
                      ->AddComponent<NItemInvenGui>();
    auto* weapon = eng::SceneObject::Create("Weapon", &panel->Owner())->AddComponent<NUpdateItemInfo>();
    // The weapon slot is the single one wired; the other five references stay empty.
    panel->mItemInfo[0] = eng::Ref<NUpdateItemInfo>(weapon);
    root->m_NItemInvenGui = eng::Ref<NItemInvenGui>(panel);
    root->m_NUpdateCardInstInfo = eng::Ref<NUpdateCardInstInfo>(
        eng::SceneObject::Create("Hero", rootObject)->AddComponent<NUpdateCardInstInfo>());
    // The first frame lets the manager start, which moves the session to the hero item stage.
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_HeroItem);
    root->UpdateGui();
    ASSERT_TRUE(panel->CardInst());
    EXPECT_EQ(weapon->Item_Inst()->ItemSeq(), kItemScreensWorn);
    root->TryItemEquip(Held(kFirst));
    ASSERT_EQ(root->m_PanelEquipSelectGuiList.size(), 1u);
    // The candidate row becomes a child of the weapon slot because the offered item is a weapon.
    EXPECT_EQ(root->m_PanelEquipSelectGuiList[0]->Owner().Parent(), &weapon->Owner());

    // A selection naming no held hero tells the player.
    m_Session->SetSelectCardGuid("424242");
    manager->UpdatePlayer();
    EXPECT_FALSE(manager->ShownHero());
    EXPECT_EQ(OkText(), NUtil::Localize("NotExistCard"));

    // The scene's hero model, when there is one, names the hero and gives the stat widget its stats.
    eng::SceneObject* modelObject = eng::SceneObject::Create("HeroItemPlayer");
    auto* ability = modelObject->AddComponent<NAbilityBase>();
    auto* model = modelObject->AddComponent<NPlayer>();
    model->m_Ability = eng::Ref<NAbilityBase>(ability);
    model->SetCardInst(NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero));
    manager->m_HeroItemPlayer = eng::Ref<NPlayer>(model);
    auto* stats = eng::SceneObject::Create("Stats", rootObject)->AddComponent<NUpdateAbilityInfo>();
    root->m_NUpdateAbilityInfo = eng::Ref<NUpdateAbilityInfo>(stats);
    // The session's selection still names the unknown hero 424242, and the widget is emptied here.
    // The hero that appears after the update can therefore come from the model alone.
    root->m_NUpdateCardInstInfo->SetCard_Inst(nullptr);
    root->UpdateGui();
    ASSERT_TRUE(root->m_NUpdateCardInstInfo->Card_Inst());
    EXPECT_EQ(root->m_NUpdateCardInstInfo->Card_Inst()->Card_Seq(), kItemScreensHero);
    // The widget gets the model's own ability component and not a copy of it.
    EXPECT_EQ(stats->Ability(), ability);
}

}  // namespace

namespace {

TEST_F(ItemScreensTest, TheRingSlotsUnlockEffectPlaysOncePerPendingFlag) {
    constexpr const char* kEffect = "bundle/gui/item/TestUnLockEffect.prefab";
    NObjectTemplate::Register(kEffect, "UI", [](eng::SceneObject& root) {
        auto* effect = root.AddComponent<nItemUnLockGui>();
        effect->m_objLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &root));
    });
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero);
    // 25 is the level at which the ring opens, so the slot is unlocked and the pending effect may
    // play.
    hero->SetLevel(25);
    hero->m_IsRingUnLockEffect = true;
    auto* panel = eng::SceneObject::Create("Panel")->AddComponent<NItemInvenGui>();
    auto* ring = eng::SceneObject::Create("Ring", &panel->Owner())->AddComponent<NUpdateItemInfo>();
    panel->mItemInfo[4] = eng::Ref<NUpdateItemInfo>(ring);
    panel->m_UnLockEffect = NObjectTemplate::Find(kEffect);
    panel->SetCardInst(hero);
    panel->ReflashItemInven();
    // The redraw clears the flag when it starts the effect. Without that, each further redraw
    // would start another one on the same slot.
    EXPECT_FALSE(hero->m_IsRingUnLockEffect) << "the flag is taken";
    ASSERT_EQ(ring->Owner().GetComponentsInChildren<nItemUnLockGui>().size(), 1u);
    panel->ReflashItemInven();
    EXPECT_EQ(ring->Owner().GetComponentsInChildren<nItemUnLockGui>().size(), 1u) << "no replay";
    // The effect removes itself after a while; the check below expects no trace of it under the
    // slot.
    eng::testing::RunFrames(120);
    EXPECT_TRUE(ring->Owner().GetComponentsInChildren<nItemUnLockGui>().empty()) << "the effect goes";
}

}  // namespace

// The start button has three outcomes: a message when nothing is picked, a price box, or a
// question about high grades. The grade question takes the place of the price box, so the player
// answers one box and not two.
TEST_F(ItemScreensTest, TheSaleAsksThePriceOrTheHighGradeQuestionAloneBeforeSending) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> picks;
        bool priceBox;  // else the Yes/No box, or (no picks) the OK box
        const char* text;
    };
    const std::vector<Case> cases = {
        {"nothing picked", {}, false, "Message_Item_NoneItemErr"},
        {"blades", {kFirst, kFirst + 1}, true, "Message_Item_Are_you_sell"},
        {"a grade-6 rune among them",
         {kFirst, kFirstRune + kRunes - 1},
         false,
         "Message_Item_Are_you_sell_over_grade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t sent = m_Server->PostCount("ItemListSell");
        auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
        // The list is written directly, which skips the questions and the cap check that a pick
        // through the slots would meet.
        panel->m_SelectedItemList = c.picks;
        panel->OnClick_StartItemSell();
        ASSERT_TRUE(RunQueue());
        if (c.picks.empty()) {
            EXPECT_EQ(OkText(), NUtil::Localize(c.text));
        } else if (c.priceBox) {
            ASSERT_TRUE(NYSPriceDlg::sm_Instance) << "the price is asked";
            EXPECT_FALSE(NYNMessageBox::sm_Instance);
            // Two blades at 10 each make 20.
            EXPECT_EQ(NYSPriceDlg::sm_Instance->m_TxPrice->Text(), "20");
            NYSPriceDlg::sm_Instance->OnClick_Yes();
        } else {
            ASSERT_TRUE(NYNMessageBox::sm_Instance) << "the grade question alone";
            EXPECT_FALSE(NYSPriceDlg::sm_Instance);
            NYNMessageBox::sm_Instance->OnClick_Yes();
        }
        // Checked after the yes has been clicked but before the world is stepped on, so the count
        // can only grow in the wait that follows.
        EXPECT_EQ(m_Server->PostCount("ItemListSell"), sent) << "nothing goes out before the answer";
        if (!c.picks.empty()) {
            EXPECT_TRUE(RunPaced([&] { return m_Server->PostCount("ItemListSell") > sent; }, 2000))
                << "a yes sends";
            // Lets the reply be handled before the next case, which would otherwise start under
            // the cover of this sale.
            RunPaced([&] { return !CoverOpen() && !NSession::IsWait2S(); }, 2000);
        }
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&panel->Owner());
    }
}

// The troop view puts each hero of the chosen base troop on the panel of its troop slot, takes troop 0 as
// the first and refuses troops past the third with a log line; leaving for the lobby gives the lobby back
// the troop it had.
TEST_F(ItemScreensTest, TheTroopViewShowsTheChosenTroopBySlotAndTheLobbyKeepsItsOwn) {
    // Hero 78 stands in place 3 of the second base troop and has no entry for the first one, so
    // the panels tell clearly which troop is on show.
    NetCardInfo second;
    second.card_seq = 78;
    second.card_troop_info = std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 3}};
    testsupport::FileHero(second);
    NCardTroopInven::SetSelectedTroopsNo(1);
    NCardTroopInven::SetDirty(TroopType::Troop_Base, NTroopsNo::TroopsNo_2);

    auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
    for (int i = 0; i < 3; ++i) {
        view->m_ItemInvens.emplace_back(HeroPanel(*view, nullptr, false));
        view->m_Toggles.emplace_back(eng::SceneObject::Create("Troop" + std::to_string(i + 1), &view->Owner())
                                         ->AddComponent<eng::GuiToggle>());
    }
    eng::testing::RunFrames(1);
    // The view notes the selected troop when it starts, and this is the number it gives back
    // later.
    EXPECT_EQ(view->RestoreTroopNo(), 1);

    view->m_Toggles[1]->Set(true);
    view->OnChange_Troop(2);
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 2);
    EXPECT_FALSE(view->m_ItemInvens[0]->CardInst());
    EXPECT_FALSE(view->m_ItemInvens[1]->CardInst());
    ASSERT_TRUE(view->m_ItemInvens[2]->CardInst()) << "troop slot 3 is the third panel";
    EXPECT_EQ(view->m_ItemInvens[2]->CardInst()->CardGuid(), "78");

    view->m_Toggles[0]->Set(true);
    view->OnChange_Troop(0);
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 1) << "troop 0 counts as the first";
    // The capture has to exist before the call that logs, as it is what the check below reads.
    eng::testing::LogCapture log;
    view->m_Toggles.emplace_back(
        eng::SceneObject::Create("Troop4", &view->Owner())->AddComponent<eng::GuiToggle>());
    // Troop 4 gets a toggle like the others, so the refusal is about its number and not about a
    // missing toggle. The selected troop stays at 1.
    view->m_Toggles[3]->Set(true);
    view->OnChange_Troop(4);
    EXPECT_TRUE(log.Contains("OnChange_Troop::troopIdxs(4) over limit."));
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 1);

    view->m_Toggles[1]->Set(true);
    view->OnChange_Troop(2);
    // The next stage is set before the view is destroyed, because the troop is given back on the
    // way to the lobby. Troop 2 was chosen just before, so reading 1 afterwards proves the
    // restore.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    eng::World::DestroyImmediate(&view->Owner());
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 1) << "the lobby gets back the troop it had";
}

// The choice asks before breaking up an item above grade 3, by either way; a ruby shortfall is told first
// and asks nothing; a grade-3 item goes at once.
TEST_F(ItemScreensTest, TheDecompositionChoiceAsksAboveGradeThreeAndTellsARubyShortfallFirst) {
    struct Case {
        const char* name;
        int grade;
        bool ruby;
        std::uint32_t rubies;
        bool asks;
        bool sends;  // at once, or after the question's yes
    };
    // Grade 3 is the highest that goes without a question. The last case has the same grade as the
    // one before but no rubies, which shows that the shortfall is checked ahead of the grade.
    const std::vector<Case> cases = {
        {"grade 3 by gold", 3, false, 1000, false, true},
        {"grade 4 by gold", 4, false, 1000, true, true},
        {"grade 4 by ruby", 4, true, 1000, true, true},
        {"grade 4 short of rubies", 4, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is replaced by a single blade row with the grade of the case, so the runes
        // have no row in this test.
        std::vector<NItemData> rows = {
            testsupport::ItemRow(kItemScreensBlade, NItemType::Weapon, NItemUseType::Permanent)};
        rows[0].m_ItemGrade = static_cast<std::uint8_t>(c.grade);
        testsupport::SetItemRows(*m_Data, std::move(rows));
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll())) << "the items take the new row";
        m_User->SetRuby(c.rubies);
        m_User->SetGold(1'000'000);
        // The position of the case in the vector picks its item: the first case uses 2001, the
        // fourth 2004. Each case needs its own, since the ones before it have been broken up.
        const std::uint64_t seq = kFirst + static_cast<std::uint64_t>(&c - cases.data());
        const std::size_t sent = m_Server->PostCount("ItemDeCombine");
        NItemDecompositionChoiseGui* choice = NItemDecompositionChoiseGui::Open({seq}, false);
        ASSERT_NE(choice, nullptr);
        if (c.ruby) {
            choice->OnClick_RubyDecomPosition();
        } else {
            choice->OnClick_GoldDecomposition();
        }
        EXPECT_EQ(static_cast<bool>(NYNMessageBox::sm_Instance), c.asks);
        if (c.asks) {
            const eng::GuiLabel* content =
                NMessageBoxSlots::FindLabel(NYNMessageBox::sm_Instance->Owner(), "spContentText");
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->Text(), NUtil::Localize("Message_Item_Are_you_decomposition_over_grade"));
            EXPECT_EQ(m_Server->PostCount("ItemDeCombine"), sent) << "nothing before the yes";
            NYNMessageBox::sm_Instance->OnClick_Yes();
        }
        // The condition holds at once for a case that must not send, so such a case does not sit
        // out the limit.
        RunPaced([&] { return m_Server->PostCount("ItemDeCombine") > sent || !c.sends; }, 2000);
        RunPaced([] { return !CoverOpen() && !NSession::IsWait2S(); }, 2000);
        // Compared with the count at the start of the case, as requests add up over the loop.
        EXPECT_EQ(m_Server->PostCount("ItemDeCombine"), sent + (c.sends ? 1 : 0));
        // A ruby shortfall is told by the go-to-shop box, nothing else.
        const bool shortfall = c.ruby && c.rubies == 0;
        EXPECT_EQ(Pushed(NMessageBoxGoShop::kPath), shortfall ? 1 : 0);
        ASSERT_EQ(static_cast<bool>(NMessageBoxGoShop::sm_Instance), shortfall);
        if (shortfall) {
            EXPECT_EQ(NMessageBoxGoShop::sm_Instance->MESSAGE(),
                      NUtil::Localize("Message_Decomposition_RubyNeedErr"));
            EXPECT_FALSE(NYSPriceDlg::sm_Instance) << "no other shortfall box";
            NMessageBoxGoShop::sm_Instance->CloseMessageBox();
        }
        // The list of pushes is emptied so that the go-to-shop box is counted for each case by
        // itself.
        m_Pushed.clear();
        NOkMessageBox::CloseMessageBox();
        NYSPriceDlg::CloseMessageBox();
        for (eng::SceneObject* box :
             {NYNMessageBox::sm_Instance ? &NYNMessageBox::sm_Instance->Owner() : nullptr,
              NYSPriceDlg::sm_Instance ? &NYSPriceDlg::sm_Instance->Owner() : nullptr,
              NItemDecompositionChoiseGui::sm_Instance ? &NItemDecompositionChoiseGui::sm_Instance->Owner()
                                                       : nullptr}) {
            if (box) {
                eng::World::DestroyImmediate(box);
            }
        }
    }
}

// A second tap on the equip or devil-crystal button while its dialog is open opens no second copy; each
// button pushes its own template, and the devil-crystal dialog's close releases the heroes and the crystal.
TEST_F(ItemScreensTest, ASecondTapOnAnEquipListButtonOpensNoSecondCopy) {
    NItemEquipGui::RegisterTemplate();
    NItemDevilCristal::RegisterTemplate();
    eng::SceneObject::Create("Items")->AddComponent<NItemManager>();
    auto* root = eng::SceneObject::Create("ItemRoot")->AddComponent<NSceneItemRootGui>();
    // The two buttons push whatever template the root holds, so both are looked up after they have
    // been registered.
    root->m_ItemEquipPrefab = NObjectTemplate::Find(NItemEquipGui::kPath);
    root->m_ItemDevilcristalPrefab = NObjectTemplate::Find(NItemDevilCristal::kPath);
    auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
    NItemInvenGui* panel =
        HeroPanel(*view, NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero), false);
    auto* card = eng::SceneObject::Create("Card", &panel->Owner())->AddComponent<NUpdateCardInstInfo>();
    panel->mCardInfo = eng::Ref<NUpdateCardInstInfo>(card);
    view->m_ItemInvens.emplace_back(panel);
    eng::testing::RunFrames(1);
    // The equipment list is destroyed at the end of its round, so the second round starts with no
    // dialog open.
    for (const bool devil : {false, true}) {
        SCOPED_TRACE(devil ? "devil crystals" : "equipment");
        m_Pushed.clear();
        for (int tap = 0; tap < 2; ++tap) {
            if (devil) {
                root->OnClick_OpenItemDevilcristalDlg();
            } else {
                root->OnClick_OpenItemEquipDlg();
            }
        }
        // Two taps must give one push of the button's own template and none of the other.
        EXPECT_EQ(Pushed(NItemEquipGui::kPath), devil ? 0 : 1);
        EXPECT_EQ(Pushed(NItemDevilCristal::kPath), devil ? 1 : 0);
        if (!devil) {
            ASSERT_TRUE(NItemEquipGui::sm_Instance);
            eng::World::DestroyImmediate(&NItemEquipGui::sm_Instance->Owner());
            continue;
        }
        ASSERT_TRUE(NItemDevilCristal::sm_Instance);
        // A blade serves as the crystal here; what counts is that the session holds something that
        // the close has to release.
        m_Session->DevilcrystalInst = NItemInven::Instance().FindItemInst(kFirst);
        // Makes the troop's heroes choosable, which shows as a mark on the hero card. Closing the
        // dialog has to take it back.
        ASSERT_TRUE(view->OpenHeroSelected());
        ASSERT_TRUE(card->Selected());
        NItemDevilCristal::sm_Instance->OnClick_Close();
        EXPECT_FALSE(NItemDevilCristal::sm_Instance);
        EXPECT_FALSE(card->Selected()) << "the troop heroes are unchoosable again";
        EXPECT_FALSE(m_Session->DevilcrystalInst) << "the crystal is forgotten";
    }
    m_Pushed.clear();
    // An empty template reference must turn the tap into a no-op.
    root->m_ItemEquipPrefab.reset();
    root->OnClick_OpenItemEquipDlg();
    EXPECT_TRUE(m_Pushed.empty()) << "nothing without the template";
}

// A tap on a hero of the troop view picks that hero: for the devil crystal while the devil-crystal dialog
// is open, else for its detail.
TEST_F(ItemScreensTest, AHeroTapInTheTroopViewOpensItsDetailOrTakesTheDevilCrystal) {
    NItemDevilCristal::RegisterTemplate();
    eng::SceneObject::Create("Items")->AddComponent<NItemManager>();
    auto* view = eng::SceneObject::Create("View")->AddComponent<NPanelItemViewGui>();
    NItemInvenGui* panel =
        HeroPanel(*view, NCardTroopInven::TroopDic().FindCardInst(kItemScreensHero), false);
    eng::testing::RunFrames(1);
    // The round without a dialog comes first, because the dialog opened in the second round stays
    // open to the end of the test.
    for (const bool devil : {false, true}) {
        SCOPED_TRACE(devil ? "devil-crystal dialog open" : "no list");
        // The selection and the action are reset, so that values from the first round cannot
        // satisfy the checks of the second.
        m_Session->SetSelectCardGuid("");
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        if (devil) {
            ASSERT_TRUE(NMessageBoxSlots::Push(NItemDevilCristal::kPath));
        }
        panel->OnClick_Hero();
        EXPECT_EQ(m_Session->SelectCardGuid(), std::to_string(kItemScreensHero));
        // Both ways select the tapped hero, but the open dialog decides the next stage. The detail
        // action is set in the round without the dialog and must stay unset in the other.
        EXPECT_EQ(m_Session->ToSceneStage(),
                  devil ? NSceneStage::SceneStage_DevilCrystal : NSceneStage::SceneStage_Hero);
        EXPECT_EQ(m_Session->SessionAction() == NSessionAction::SessionAction_HeroDetail, !devil);
    }
}
