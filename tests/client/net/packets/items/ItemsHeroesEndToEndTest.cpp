// A player's session over heroes, decks and items against the stand-in, start to end: a deck drop warned and
// confirmed, a weapon replaced from the comparison dialog, a large sale through the bulk-sell panel, a hero
// enhanced; then the stand-in's account and the client's models tell the same story.
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace heroes::troops;

// Hero n has card_seq n, card index 1000 + n and card group 40 + n, so hero 6 is index 1006 in
// group 46. The test names heroes up to 21, so the count cannot drop below that.
constexpr int kHeroes = 30;
// The items are numbered from kFirstItem, which gives 2001 to 2050. The test wears 2001 and sells
// 2002 to 2041, so it needs at least 41.
constexpr int kItems = 50;
constexpr std::uint32_t kItemsHeroesEndToEndWeapon = 501;
// The single skill row SetUp loads. The other heroes point at 7999, which has no row.
constexpr int kMeleeSkill = 7001;
// The weapon hero 1 wears from the start; the inventory's items are 2001-2050.
constexpr std::uint64_t kItemsHeroesEndToEndWorn = 1000;
// This item becomes hero 1's new weapon, so the sale starts at the number after it.
constexpr std::uint64_t kFirstItem = 2001;
constexpr std::uint64_t kWearer = 1;
constexpr std::uint64_t kMelee = 6;
// Hero 2 stands in slot 2 of base troop 1, while the two heroes spent on it, 20 and 21, hold no
// slot there.
constexpr std::uint64_t kEnhanced = 2;
// Slots 1 and 2 are the front of formation 3-2, so 3 is the first slot behind it. Hero 3 holds it
// until the drop.
constexpr int kBackSlot = 3;

// Base troop 1 holds heroes 1-3 in slots 1-3 in formation 3-2 (slots 1 and 2 in front); hero 6 alone fights
// in melee, the others have no skill row and so draw no warning anywhere.
class ItemsHeroesEndToEndTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        NItemData weapon =
            testsupport::ItemRow(kItemsHeroesEndToEndWeapon, NItemType::Weapon, NItemUseType::Permanent);
        // The price fixes the expected proceeds of the sale: 40 items at 10 gold bring 400.
        weapon.m_Price = 10;
        testsupport::SetItemRows(*m_Data, {weapon});
        // The stand-in equips by the same row.
        m_Server->SetItemKinds(testsupport::ServerKinds({weapon}));
        std::vector<NCardData> cards;
        for (int i = 1; i <= kHeroes; ++i) {
            NCardData& card = cards.emplace_back();
            card.m_CardIndex = 1000 + i;
            card.m_CardGroup = 40 + i;
            // Only hero 6 gets the skill that has a row, and that row's targeting type is what
            // makes it a melee hero.
            card.m_BaseSkillDataId0 = i == static_cast<int>(kMelee) ? kMeleeSkill : 7999;
        }
        heroes::SetCardRows(*m_Data, std::move(cards));
        // The stand-in knows the same rows, by which it grows an enhanced hero.
        testing_gameserver::CardGroups serverRows;
        // The index and group formulas must stay the same as in the card loop above, or the two
        // sides would hold different rows for the same hero.
        for (int i = 1; i <= kHeroes; ++i) {
            serverRows.Add(static_cast<std::uint32_t>(1000 + i), static_cast<std::uint32_t>(40 + i));
        }
        m_Server->SetCardGroups(serverRows);
        std::vector<NSkillData> skills(1);
        skills[0].m_SkillIndex = kMeleeSkill;
        skills[0].m_TargetingType = NTargetingType::Melee;
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, std::move(skills),
                                  &NSkillData::m_SkillIndex);

        std::vector<NetItemInfo> items;
        for (int i = 0; i < kItems; ++i) {
            items.push_back(Item(kFirstItem + static_cast<std::uint64_t>(i)));
        }
        m_Server->SetItems("mode", items);
        std::vector<NetCardInfo> heroes;
        for (int i = 1; i <= kHeroes; ++i) {
            std::vector<NetCardTroopInfo> troops;
            // Heroes 1 to 3 take the slot of their own number. The rest get an empty troop list
            // and count as slot 0.
            if (i <= 3) {
                troops.push_back({Base, T1, static_cast<std::uint8_t>(i)});
            }
            heroes.push_back(heroes::Record(static_cast<std::uint64_t>(i),
                                            static_cast<std::uint32_t>(1000 + i), std::move(troops)));
        }
        // The worn weapon travels inside hero 1's record and not in the item list, which is why
        // the inventory loaded below counts 50 and not 51.
        NetItemInfo worn = Item(kItemsHeroesEndToEndWorn);
        worn.card_seq = kWearer;
        heroes[0].equip_items = std::vector<NetItemInfo>{worn};
        m_Server->SetHeroes("mode", heroes);

        // The troop inventory is reached through static calls, so what an earlier test left there
        // is emptied before the heroes join.
        NCardTroopInven::Clear();
        NCardTroopInven::Organized(NetTroopsDisposition{});
        NConfigManager::SetLastDeck(1);
        for (const NetCardInfo& hero : heroes) {
            auto held = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
            held->BuildEquipItem();
            NCardTroopInven::TroopDic().TroopJoin(held);
        }
        // The drop warning depends on this formation, because it decides that slot 3 lies behind
        // the front.
        NCardTroopInven::SetCampFormation(Base, T1, NFormationType::FormationType_32);
        // Items, unlike heroes, come to the client through a real request. The assertions after it
        // stop the test early if either half of the starting state is missing.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), static_cast<std::size_t>(kItems));
        ASSERT_TRUE(Hero(kWearer)->FindEquipItem(kItemsHeroesEndToEndWorn));
    }
    void TearDown() override {
        // A test that stops between the drop and its answer leaves the question box open, so it is
        // destroyed here before the next test looks at sm_Instance.
        if (NMessageBoxYesNo::sm_Instance) {
            eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
        }
        m_Session->m_SelectCardInstList.clear();
        m_Session->SetSelectCardGuid("");
        m_Session->ClearSceneStage();
        NItemInven::Instance().Clear();
        // The base fixture goes last because the lines above still work through m_Session.
        ModeServerTest::TearDown();
    }

    static NetItemInfo Item(std::uint64_t seq) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = kItemsHeroesEndToEndWeapon;
        item.item_count = 1;
        return item;
    }
    // Gives null once the hero is gone, which is how the test sees that heroes 20 and 21 were used
    // up.
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    // Looks in the inventory only. An item that a hero wears gives null here, as does a sold one.
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
    // Returns a copy, so a caller holds the account as it was at the time of the call. The account
    // "mode" must exist, since the lookup is dereferenced unchecked.
    testing_gameserver::AccountStore::Account Account() const { return *m_Server->FindAccount("mode"); }

    // What both sides must agree on: each hero's base troop 1 slot, enhance points and worn items, the
    // inventory's items with their wearer, and gold.
    struct Picture {
        // The pair is the slot in base troop 1, with 0 for a hero outside it, and then the enhance
        // points.
        std::map<std::uint64_t, std::pair<int, std::uint32_t>> heroes;
        // A hero who wears nothing has no entry at all. Both builders add the key only when they
        // meet an item, so the maps can be compared directly.
        std::map<std::uint64_t, std::set<std::uint64_t>> worn;
        std::map<std::uint64_t, std::uint64_t> inventory;
        std::uint32_t gold = 0;
        bool operator==(const Picture&) const = default;
    };
    static Picture ClientPicture(const NUserInstance& user) {
        Picture p;
        // Heroes are looked up by number from 1 to 30 and the missing ones skipped, so a hero used
        // up by the enhancement simply drops out of the picture.
        for (int i = 1; i <= kHeroes; ++i) {
            const std::uint64_t seq = static_cast<std::uint64_t>(i);
            if (const NTroopDic::CardPtr hero = Hero(seq)) {
                p.heroes[seq] = {hero->GetDeckSlotPos(Base, T1), hero->EnhancePoint()};
                for (const auto& item : hero->EquipList()) {
                    p.worn[seq].insert(item->ItemSeq());
                }
            }
        }
        for (const auto& item : NItemInven::Instance().Items()) {
            p.inventory[item->ItemSeq()] = item->BaseInfo().card_seq;
        }
        p.gold = user.Gold();
        return p;
    }
    Picture ServerPicture() const {
        Picture p;
        // One copy serves the heroes, the items and the gold, so the three parts belong to the
        // same moment.
        const auto account = Account();
        for (const NetCardInfo& hero : account.heroes) {
            p.heroes[hero.card_seq] = {hero.GetDeckSlotPos(Base, T1), hero.card_enhance_point};
            // equip_items is optional, and a hero without the field counts as wearing nothing.
            // value_or returns a new vector, which lives until the loop ends.
            for (const NetItemInfo& item : hero.equip_items.value_or(std::vector<NetItemInfo>{})) {
                p.worn[hero.card_seq].insert(item.item_seq);
            }
        }
        for (const NetItemInfo& item : account.modes.items) {
            p.inventory[item.item_seq] = item.card_seq;
        }
        p.gold = account.userInfo.gold;
        return p;
    }
};

TEST_F(ItemsHeroesEndToEndTest, DropReplaceSellAndEnhanceLeaveTheAccountAsTheClientShowsIt) {
    ASSERT_EQ(ClientPicture(*m_User), ServerPicture()) << "both sides start alike";

    // The melee hero dropped behind the front: the warning, answered yes, sends the change.
    m_Session->ClearSceneStage();
    m_Session->PushSceneStage(NSceneStage::SceneStage_None);
    // The drop is made by calling the slot's release handler directly. The slot must know its
    // number first, since that is where the hero is to go.
    auto* target = eng::SceneObject::Create("Target")->AddComponent<NPlayerSelectGui>();
    target->SetDeckSlot(kBackSlot);
    target->OnDragDropRelease(Hero(kMelee));
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance->MESSAGE(), "A melee hero fights best in the front line.");
    EXPECT_FALSE(NSession::IsWait2S()) << "nothing is sent before the answer";
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    // Exactly one change is posted although two heroes are affected: hero 6 enters slot 3 and hero
    // 3 falls to slot 0.
    EXPECT_EQ(m_Server->PostCount("TroopsCardChange"), 1u);
    EXPECT_EQ(Hero(kMelee)->GetDeckSlotPos(Base, T1), kBackSlot);
    EXPECT_EQ(Hero(3)->GetDeckSlotPos(Base, T1), 0) << "the slot's holder leaves the troop";

    // A weapon from the inventory replaces the worn one through the comparison dialog.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // Hero 1 is selected before the dialog is filled, and the dialog is then expected to hold that
    // hero's weapon 1000 against the offered 2001.
    m_Session->SetSelectCardGuid(std::to_string(kWearer));
    auto* dialog = eng::SceneObject::Create("Compare")->AddComponent<NPanelItemInfoComparisonDlgGui>();
    dialog->UpdateGui(Held(kFirstItem));
    ASSERT_TRUE(dialog->m_Item_Equip && dialog->m_Item_Comp);
    EXPECT_EQ(dialog->m_Item_Equip->ItemSeq(), kItemsHeroesEndToEndWorn);
    dialog->Onclick_ItemSwap();
    dialog->SendItemSwap();
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(Hero(kWearer)->GetEquipItem(NItemType::Weapon));
    EXPECT_EQ(Hero(kWearer)->GetEquipItem(NItemType::Weapon)->ItemSeq(), kFirstItem);
    // One item left the inventory and one came back, so it still holds 50. The counts after the
    // sale build on that.
    EXPECT_FALSE(Held(kFirstItem));
    ASSERT_TRUE(Held(kItemsHeroesEndToEndWorn)) << "the replaced weapon is back in the inventory";
    EXPECT_EQ(Held(kItemsHeroesEndToEndWorn)->BaseInfo().card_seq, 0u);

    // Forty items picked on the item screen's grid for the bulk-sell panel, sold in batches of 15, 15 and
    // 10, answered by one result.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);
    auto* grid = eng::SceneObject::Create("ItemInven")->AddComponent<NPanelItemInvenGui>();
    // The grid object is attached by hand before the update, which fills it with the slots that
    // FindItemInfo searches below.
    grid->m_Grid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid")->AddComponent<eng::GuiGrid>());
    grid->UpdateItemInvenGuiBySession();
    // The panel must exist before the first tap: the test never hands it the items, it only taps
    // slots and then reads the panel's selection.
    auto* panel = eng::SceneObject::Create("Sell")->AddComponent<NItemSellInfoGui>();
    // Starting at 1 skips item 2001, which hero 1 now wears. Items 2002 to 2041 are picked,
    // leaving 2042 to 2050 and the returned 1000, ten in all.
    for (int i = 1; i <= 40; ++i) {
        NUpdateItemInfo* slot =
            grid->FindItemInfo(std::to_string(kFirstItem + static_cast<std::uint64_t>(i)));
        ASSERT_NE(slot, nullptr);
        slot->OnClick_ItemDetail();
    }
    ASSERT_EQ(panel->m_SelectedItemList.size(), 40u);
    const std::uint32_t goldBefore = m_User->Gold();
    panel->StartItemSell();
    // The batches follow one another, so a single idle moment is not the end. The wait is over
    // only when the selection is empty, the cover is gone and no request is pending.
    ASSERT_TRUE(RunPaced(
        [&] {
            return panel->IsEmptySelect() && !NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover &&
                   !NSession::IsWait2S();
        },
        20000));
    EXPECT_EQ(m_Server->PostCount("ItemListSell"), 3u);
    EXPECT_EQ(NItemInven::Instance().ItemCount(), static_cast<std::size_t>(kItems - 40));
    EXPECT_EQ(grid->Slots().size(), static_cast<std::size_t>(kItems - 40));
    // 40 items at 10 gold add 400, summed over the three batches.
    EXPECT_EQ(m_User->Gold(), goldBefore + 40 * 10);
    ASSERT_TRUE(NSellRewardGui::sm_Instance) << "one result for the three batches";
    EXPECT_EQ(NSellRewardGui::sm_Instance->SoldItems().size(), 40u);

    // A hero outside the troop enhanced with two spare heroes.
    m_Session->SetSelectCardGuid(std::to_string(kEnhanced));
    // The selected guid names the hero who gains the points, and this list names those given up
    // for it. Both must be set before the request is built.
    m_Session->m_SelectCardInstList = {Hero(20), Hero(21)};
    ASSERT_TRUE(Run(m_Session->Process_CardEnhance()));
    EXPECT_GT(Hero(kEnhanced)->EnhancePoint(), 0u);
    EXPECT_FALSE(Hero(20));
    EXPECT_FALSE(Hero(21));

    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get()) << "no cover is left";
    // Equal pictures alone would also pass if a step had reached neither side. The checks below
    // therefore pin the outcome: 28 heroes, 10 items and weapon 2001 on hero 1.
    const Picture client = ClientPicture(*m_User);
    EXPECT_EQ(client, ServerPicture()) << "the stand-in agrees";
    EXPECT_EQ(client.heroes.size(), static_cast<std::size_t>(kHeroes - 2));
    EXPECT_EQ(client.inventory.size(), static_cast<std::size_t>(kItems - 40));
    EXPECT_EQ(client.worn.at(kWearer), std::set<std::uint64_t>{kFirstItem});
}

}  // namespace
