// The item inventory, equipment and item use families against the stand-in: the packet each sends, the keys
// of its body, what its answer changes on the client and in the account; and that a refused, unreadable or
// lost answer changes nothing and leaves no wait cover.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/detail/NPanelCharDetail.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NetProxyBase.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/FailedAnswers.h"
#include "tests/support/ItemRows.h"
#include "tests/support/ReplyCodes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// These are row indexes of the item table, not sequence numbers. Some rows share their number with
// a stack from SetUp, such as weapon row 501 held as stack 501, but the stone is row 601 held as
// stack 600, so keep the two apart.
constexpr std::uint32_t kItemFamiliesWeapon = 501;
constexpr std::uint32_t kItemFamiliesStone = 601;
constexpr std::uint32_t kInvenBox = 701;
constexpr std::uint32_t kFormationBox = 702;
constexpr std::uint32_t kExpItem = 703;
constexpr std::uint32_t kBuffItem = 704;
constexpr std::uint32_t kCharm = 705;
constexpr std::uint32_t kTicket = 706;
constexpr std::uint32_t kUnEquipTicket = 708;
// Sequence numbers of the hero and of the weapon it starts out wearing. The equip calls below pass
// the hero as the text "77", so a change here has to be made there too.
constexpr std::uint64_t kItemFamiliesHero = 77;
constexpr std::uint64_t kItemFamiliesWorn = 500;
// Beyond 2^53: exact only as a JSON integer.
constexpr std::uint64_t kItemFamiliesFarSeq = 9007199254740993ull;

// Gives each test one account with 13 inventory stacks and one hero wearing a weapon. The members
// are public because the lambdas in the case tables are not members and reach Stored and Hero
// through a reference.
class ItemFamiliesTest : public modestest::ItemServerTest {
public:
    // The order matters: item rows come first, then the account's items, hero and user values, and
    // the list request last, since it copies what the account holds by then to the client. Tests
    // that loop over cases call this again for each case.
    void SetUp() override {
        ItemServerTest::SetUp();
        using testsupport::ItemRow;
        // The weapon sells for 10 gold, the stones for 10 a piece.
        NItemData weapon = ItemRow(kItemFamiliesWeapon, NItemType::Weapon, NItemUseType::Permanent, 99);
        weapon.m_Price = 10;
        NItemData stone = ItemRow(kItemFamiliesStone, NItemType::Material, NItemUseType::Count, 99);
        stone.m_Price = 10;
        // The charm fits weapons; the experience item gives 1,000 a piece.
        NItemData charm = ItemRow(kCharm, NItemType::Weapon, NItemUseType::Count, 99);
        // The charm's row carries the weapon type as well, so the group is what tells it from the
        // real weapon row.
        charm.m_ItemGroup = NItemGroup::Charm;
        NItemData exp = ItemRow(kExpItem, NItemType::AccountExpItem, NItemUseType::Count, 99);
        // The held stack has two pieces, so using it up adds 2,000.
        exp.m_AccountExp = 1000;
        const std::vector<NItemData> rows{
            weapon,
            stone,
            ItemRow(kInvenBox, NItemType::InvenBox, NItemUseType::Count, 99),
            ItemRow(kFormationBox, NItemType::FormationBox, NItemUseType::Count, 99),
            exp,
            ItemRow(kBuffItem, NItemType::BuffItem, NItemUseType::Count, 99),
            charm,
            ItemRow(kTicket, NItemType::WePeriodRemove, NItemUseType::Count, 99),
            ItemRow(kUnEquipTicket, NItemType::UnEquipFree, NItemUseType::Count, 99)};
        testsupport::SetItemRows(*m_Data, rows);
        // The stand-in equips by the same rows.
        m_Server->SetItemKinds(testsupport::ServerKinds(rows));
        // The period began an hour ago and ends in an hour, so it is running for the whole test
        // and there is a limit to lift.
        NetItemInfo period = testsupport::ItemRecord(620, kItemFamiliesWeapon, 1);
        period.expire_type = NItemExpireType::PeriodEnable;
        period.reg_date = eng::DateTime::Now().Add(eng::TimeSpan::FromHours(-1));
        period.expire_date = eng::DateTime::Now().Add(eng::TimeSpan::FromHours(1));
        // Each ticket kind comes as a stack of 1 and a stack of 3, so a test can tell a stack that
        // is used up from one that merely shrinks, and can see which of the two was picked.
        m_Server->SetItems(
            "mode",
            {testsupport::ItemRecord(501, kItemFamiliesWeapon, 1),
             testsupport::ItemRecord(600, kItemFamiliesStone, 5),
             testsupport::ItemRecord(kItemFamiliesFarSeq, kItemFamiliesWeapon, 1),
             testsupport::ItemRecord(701, kInvenBox, 3), testsupport::ItemRecord(702, kFormationBox, 2),
             testsupport::ItemRecord(703, kExpItem, 2), testsupport::ItemRecord(704, kBuffItem, 1),
             testsupport::ItemRecord(705, kCharm, 3), testsupport::ItemRecord(706, kTicket, 1),
             testsupport::ItemRecord(707, kTicket, 3), testsupport::ItemRecord(708, kUnEquipTicket, 1),
             testsupport::ItemRecord(709, kUnEquipTicket, 3), period});
        NetCardInfo hero;
        hero.card_seq = kItemFamiliesHero;
        NetItemInfo worn = testsupport::ItemRecord(kItemFamiliesWorn, kItemFamiliesWeapon, 1);
        // An item's card_seq names the hero wearing it and is 0 while it lies in the inventory.
        // The equip and unequip cases check both values.
        worn.card_seq = kItemFamiliesHero;
        hero.equip_items = std::vector<NetItemInfo>{worn};
        m_Server->SetHeroes("mode", {hero});
        // The client's hero is built from the same record the account got, so both sides start out
        // equal. BuildEquipItem has to run before FindEquipItem can be relied on to see the worn
        // weapon, and the assertion below proves that it did.
        auto held = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
        held->BuildEquipItem();
        ASSERT_TRUE(held->FindEquipItem(kItemFamiliesWorn));
        // Hero, Snapshot and the popup and charm tests find the hero through this dictionary, so
        // it must join before they run.
        NCardTroopInven::TroopDic().TroopJoin(held);
        // Edits a copy of the stored values and writes it back, so gold, ruby and diamonds keep
        // what the base fixture gave them.
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        // This is 296 short of 2^32, so the 2,000 from the experience items crosses the 32-bit
        // limit.
        info.user_exp = 4294967000ull;
        info.item_inven_max_count = 100;
        info.card_inven_max_count = 50;
        m_Server->SetUserInfo("mode", info);
        // The client's own room counts are set by hand to match the account, because the cases
        // below expect exact totals, such as 100 growing to 110.
        m_User->BaseInfo().item_inven_max_count = 100;
        m_User->BaseInfo().card_inven_max_count = 50;
        // This is the first ItemListAll post of a test. The reload test counts it when it expects
        // two.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // The worn weapon 500 belongs to the hero and is not among these 13.
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 13u);
    }
    // Looks a stack up in the account's inventory, returning null when it is not there. The
    // pointer leads into m_Account, which the next call overwrites, so use one result before
    // asking for another.
    const NetItemInfo* Stored(std::uint64_t seq) {
        m_Account = *m_Server->FindAccount("mode");
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return &item;
            }
        }
        return nullptr;
    }
    // Returns the client's hero, not the account's. It dereferences the lookup unchecked, so the
    // hero must have joined the troop in SetUp.
    NCardInstance& Hero() { return *NCardTroopInven::TroopDic().FindCardInst(kItemFamiliesHero); }
    // Everything a failed answer must leave alone.
    // Seq and count of every inventory stack, the client's and the stand-in's, in seq order.
    static std::vector<std::pair<std::uint64_t, std::uint32_t>> HeldStacks() {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> stacks;
        for (const auto& item : NItemInven::Instance().Items()) {
            stacks.emplace_back(item->ItemSeq(), static_cast<std::uint32_t>(item->ItemCount()));
        }
        // The two sides may list their stacks in different orders, and vectors compare place by
        // place, so both helpers sort before returning.
        std::sort(stacks.begin(), stacks.end());
        return stacks;
    }
    // The account's half of the comparison, with the same pair type and order as HeldStacks so the
    // two results can be compared directly.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> ServerStacks() const {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> stacks;
        const auto account = m_Server->FindAccount("mode");
        for (const NetItemInfo& item : account->modes.items) {
            stacks.emplace_back(item.item_seq, item.item_count);
        }
        std::sort(stacks.begin(), stacks.end());
        return stacks;
    }
    // Puts the client's state into one string, so that a before and after comparison needs a
    // single check and a failure prints the values that differ. It reads nothing from the account.
    std::string Snapshot() const {
        const NUserInfo& user = m_User->BaseInfo();
        std::string text = std::to_string(user.gold) + "," + std::to_string(user.ruby) + "," +
                           std::to_string(user.diamond) + "," + std::to_string(user.user_exp) + "," +
                           std::to_string(user.item_inven_max_count) + "," +
                           std::to_string(user.card_inven_max_count) + "," +
                           std::to_string(m_User->CampTypeLevel(NFormationType::FormationType_32)) + ";";
        // Stacks are appended in list order and in full, so a changed lock, charm, period or order
        // shows up as well as a changed count.
        for (const auto& item : NItemInven::Instance().Items()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
        }
        // Worn items are not in the inventory list, so they are added from the hero. Without them
        // a failed equip or unequip that touched the hero would go unnoticed.
        for (const auto& item : NCardTroopInven::TroopDic().FindCardInst(kItemFamiliesHero)->EquipList()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
        }
        return text;
    }

    // Backs the pointer that Stored returns, since a pointer into a temporary copy of the account
    // would dangle.
    testing_gameserver::AccountStore::Account m_Account;
};

// One row of the table that the success test and the failure test share. The packet name serves to
// check the body, to arrange the failure and to count posts, so it must match the name that is
// really sent.
struct ItemFamiliesFamily {
    const char* name;
    std::function<eng::Task(ItemFamiliesTest&)> start;
    const char* packet;
    // These are pieces of the body text, not whole keys: they start after the opening quote of a
    // key. A colon with a bare number behind it also proves that the value went out as a number
    // and not as a string.
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    // Runs after a good answer. The failure test ignores it and compares snapshots instead.
    std::function<void(ItemFamiliesTest&)> applied;
    // The family's caller covers the screen before sending.
    bool covered = false;
};

// The expected values are absolute and assume the untouched state from SetUp. Several rows use up
// the same stack, 501 for instance, so they cannot run one after another on one account.
std::vector<ItemFamiliesFamily> ItemFamilies() {
    return {
        {"ruby buys item room only",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_InvenExtend(true); },
         "InvenExtend",
         {"isiteminven\":true"},
         {},
         [](ItemFamiliesTest& t) {
             // One purchase adds 10 places for 50 ruby, so 100 becomes 110 while the hero room
             // stays at 50.
             EXPECT_EQ(t.m_User->BaseInfo().item_inven_max_count, 110u);
             EXPECT_EQ(t.m_User->BaseInfo().card_inven_max_count, 50u);
             EXPECT_EQ(t.m_User->Ruby(), modestest::ModeServerTest::kRuby - 50);
         }},
        {"ruby buys hero room; false stays out of the body",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_InvenExtend(false); },
         "InvenExtend",
         {"session_key"},
         {"isiteminven"},
         [](ItemFamiliesTest& t) {
             // The same packet without the flag raises the other room, from 50 to 60, and leaves
             // the item room alone.
             EXPECT_EQ(t.m_User->BaseInfo().item_inven_max_count, 100u);
             EXPECT_EQ(t.m_User->BaseInfo().card_inven_max_count, 60u);
         }},
        {"an inventory box is used up whole",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_InvenBoxExtend(t.Held(701)); },
         "InvenBoxExtend",
         {"ItemSeq\":701", "itemType\":69"},
         {},
         [](ItemFamiliesTest& t) {
             // One request uses the whole stack of 3: at 10 places a box, 100 becomes 130.
             EXPECT_FALSE(t.Held(701)) << "a stack of 3 leaves whole";
             EXPECT_FALSE(t.Stored(701));
             EXPECT_EQ(t.m_User->BaseInfo().item_inven_max_count, 130u)
                 << "each box of the stack adds its room";
         }},
        {"a lock",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemLockOrUnLock("600", true); },
         "ItemLockOrUnLock",
         {"ItemSeq\":600", "IsLock\":true"},
         {},
         [](ItemFamiliesTest& t) {
             EXPECT_TRUE(t.Held(600)->IsLock());
             // The guid goes in as text, but the body carries 600 as a number. The account keeps
             // the lock as 1 and the client reads it as a bool.
             EXPECT_EQ(t.Stored(600)->is_lock, 1);
         }},
        {"counted pieces sold",
         [](ItemFamiliesTest& t) {
             return t.m_Session->Process_ItemSell({{600, 3}});
         },
         "ItemSell",
         {"item_list\":[{\"ItemSeq\":600,\"UseCount\":3}]"},
         {},
         [](ItemFamiliesTest& t) {
             // Selling 3 of 5 stones leaves 2 on both sides and brings 3 times 10 gold.
             EXPECT_EQ(t.Held(600)->ItemCount(), 2);
             EXPECT_EQ(t.Stored(600)->item_count, 2u);
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold + 30);
         },
         true},
        {"whole items sold by a far sequence",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemListSell({kItemFamiliesFarSeq}); },
         "ItemListSell",
         {"item_sell_list\":[9007199254740993]"},
         {},
         [](ItemFamiliesTest& t) {
             // Had the sequence lost its last digit on the way, neither side would have found this
             // weapon to remove.
             EXPECT_FALSE(t.Held(kItemFamiliesFarSeq));
             EXPECT_FALSE(t.Stored(kItemFamiliesFarSeq));
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold + 10);
         },
         true},
        {"an equip sends the replaced weapon back to the inventory",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemEquip("77", "501", false); },
         "ItemEquip",
         {"card_seq\":77", "item_seq\":501"},
         {},
         [](ItemFamiliesTest& t) {
             // The two weapons trade places: 501 moves from the inventory to the hero, and 500
             // moves back with its card_seq cleared. The ASSERT lines guard the dereferences that
             // follow them.
             EXPECT_FALSE(t.Held(501));
             ASSERT_TRUE(t.Hero().FindEquipItem(501));
             EXPECT_EQ(t.Hero().FindEquipItem(501)->BaseInfo().card_seq, kItemFamiliesHero);
             EXPECT_FALSE(t.Hero().FindEquipItem(kItemFamiliesWorn));
             ASSERT_TRUE(t.Held(kItemFamiliesWorn)) << "the replaced weapon is held again";
             EXPECT_EQ(t.Held(kItemFamiliesWorn)->BaseInfo().card_seq, 0u);
             ASSERT_TRUE(t.Stored(kItemFamiliesWorn)) << "the stand-in agrees";
             EXPECT_EQ(t.Stored(kItemFamiliesWorn)->card_seq, 0u);
         }},
        {"an unequip paid in gold",
         [](ItemFamiliesTest& t) {
             // An empty material list means that gold pays. The list is still sent, as an empty
             // array, while item_slot is left out of the body.
             return t.m_Session->Process_ItemUnEquip(kItemFamiliesHero, kItemFamiliesWorn, {});
         },
         "ItemUnEquip",
         {"use_material\":[]"},
         {"item_slot"},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Hero().FindEquipItem(kItemFamiliesWorn));
             ASSERT_TRUE(t.Held(kItemFamiliesWorn));
             EXPECT_EQ(t.Held(kItemFamiliesWorn)->BaseInfo().card_seq, 0u);
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold - 100);
         }},
        {"an unequip paid with two ticket stacks",
         [](ItemFamiliesTest& t) {
             // Two tickets pay here, one from each stack: 708 goes from 1 to 0 and is removed, 709
             // goes from 3 to 2, and the gold stays untouched.
             return t.m_Session->Process_ItemUnEquip(kItemFamiliesHero, kItemFamiliesWorn,
                                                     {{708, 1}, {709, 1}});
         },
         "ItemUnEquip",
         {"use_material\":[{\"ItemSeq\":708,\"UseCount\":1},{\"ItemSeq\":709,\"UseCount\":1}]"},
         {},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Held(708)) << "a stack falling to 0 leaves";
             EXPECT_EQ(t.Held(709)->ItemCount(), 2);
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold);
         }},
        {"a charm from a stack of 3",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_CharmItemUse(t.Held(501), t.Held(705)); },
         "CharmItemUse",
         {"item_seq\":501", "material_item_seq\":705"},
         {},
         [](ItemFamiliesTest& t) {
             // One charm is used, so 3 becomes 2. The weapon records the charm's row index, which
             // here has the same number as the stack's sequence, 705.
             EXPECT_EQ(t.Held(705)->ItemCount(), 2);
             EXPECT_EQ(t.Held(501)->CharmItemIdx(), kCharm);
             EXPECT_EQ(t.Stored(705)->item_count, 2u);
         }},
        {"a buff item stack of 1 leaves",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_BuffItemUse(t.Held(704)); },
         "BuffItemUse",
         {"ItemSeq\":704"},
         {},
         [](ItemFamiliesTest& t) { EXPECT_FALSE(t.Held(704)); }},
        {"a formation box stack raises every formation a level a box and leaves whole",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemFormationBox(t.Held(702)); },
         "ItemFormationBox",
         {"ItemSeq\":702"},
         {},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Held(702));
             // The stack holds two boxes: level 1 to 3.
             for (NFormationType type :
                  {NFormationType::FormationType_32, NFormationType::FormationType_23,
                   NFormationType::FormationType_41, NFormationType::FormationType_14}) {
                 EXPECT_EQ(t.m_User->CampTypeLevel(type), 3) << static_cast<int>(type);
             }
         }},
        {"account experience past 2^32 is kept whole",
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemAccountExpItem(t.Held(703)); },
         "ItemAccountExpUse",
         {"ItemSeq\":703", "itemType\":71"},
         {},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Held(703));
             // The sum is 4294969000. Cut to 32 bits anywhere on the way it would come out as
             // 1704.
             EXPECT_EQ(t.m_User->UserExp(), 4294967000ull + 2000);
         }},
        {"a period lifted with a ticket",
         [](ItemFamiliesTest& t) {
             // Names stack 707 outright, so its count falls from 3 to 2 and the single ticket in
             // 706 is not involved.
             return t.m_Session->Process_PeriodItem(t.Held(620), true, std::vector<NetUseMaterial>{{707, 1}});
         },
         "RemovePeriodOfItem",
         {"ItemSeq\":620", "UseTicket\":true", "use_material\":[{\"ItemSeq\":707"},
         {},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Held(620)->GetPeriodCheck());
             EXPECT_EQ(t.Held(707)->ItemCount(), 2);
             EXPECT_EQ(t.m_User->Diamond(), modestest::ModeServerTest::kDiamond)
                 << "a ticket pays, not diamonds";
         }},
        {"items decomposed for gold",
         [](ItemFamiliesTest& t) {
             // The flag is false and, like the one for inventory room, is left out of the body
             // instead of being sent as false.
             return t.m_Session->Process_ItemDeCombine({501, kItemFamiliesFarSeq}, false);
         },
         "ItemDeCombine",
         {"ItemSeqList\":[501,9007199254740993]"},
         {"isRuby"},
         [](ItemFamiliesTest& t) {
             EXPECT_FALSE(t.Held(501));
             EXPECT_FALSE(t.Held(kItemFamiliesFarSeq));
             // Decomposition costs a grade's gold: a row the stand-in does not know has none.
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold);
         },
         true},
    };
}

// Runs every row against a good answer, checking the body first and the effect second, so a wrong
// request is reported along with the wrong result it causes.
TEST_F(ItemFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    for (const ItemFamiliesFamily& family : ItemFamilies()) {
        SCOPED_TRACE(family.name);
        // The test framework has already called SetUp once, so each pass tears down first. That
        // keeps the calls paired, with the framework's own TearDown closing the last pass.
        TearDown();
        SetUp();
        if (family.covered) {
            // Plays the part of the caller, which opens the wait cover before it sends. The checks
            // at the end of the pass then prove that the request closed it.
            NPopupMessageBoxScreenCover::OpenPopupMessageBox("Waiting for the server...", true, true);
        }
        ASSERT_TRUE(Run(family.start(*this)));
        ExpectBody(family.packet, family.sent, family.absent);
        family.applied(*this);
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
        EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
    }
}

// Crosses each kind of failure with each family, on a new account every time. An unchanged
// snapshot is what proves that nothing of the failed answer was applied.
TEST_F(ItemFamiliesTest, ARefusedUnreadableOrLostAnswerChangesNothingAndLeavesNoCover) {
    // The refusal carries gold and experience values of 1 on purpose. A client that read them in
    // spite of the return code would set its own to 1, and the snapshots would differ.
    for (const testsupport::FailedAnswer& failure :
         testsupport::FailedAnswers(R"({"ret_code":210025,"after_gold":1,"gold":1,"userExp":1})")) {
        for (const ItemFamiliesFamily& family : ItemFamilies()) {
            SCOPED_TRACE(std::string(failure.name) + ": " + family.name);
            TearDown();
            SetUp();
            // Armed after SetUp, which may replace the server and needs its own list request
            // answered, and before the packet is sent.
            failure.arrange(Server(), family.packet);
            if (family.covered) {
                NPopupMessageBoxScreenCover::OpenPopupMessageBox("Waiting for the server...", true, true);
            }
            const std::string before = Snapshot();
            eng::testing::LogCapture quiet;
            ASSERT_TRUE(Run(family.start(*this)));
            // Proves that the request went out. Without this check, a call that sent nothing would
            // pass the comparison below as well.
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            // A sale or equip whose answer was lost may have been applied: the client reads the items again
            // and then holds what the server holds.
            const std::string_view packet = family.packet;
            // Both names are C strings, so they are compared through string_view. A plain == would
            // compare the pointers and not the text.
            if (std::string_view(failure.name) == "lost" &&
                (packet == "ItemSell" || packet == "ItemListSell" || packet == "ItemEquip")) {
                // The snapshot from before is no measure here. If a sale of 3 stones was applied
                // and its answer lost, the account holds 2 where the client last saw 5, and the
                // new read must bring the client to 2.
                EXPECT_EQ(HeldStacks(), ServerStacks());
            } else {
                EXPECT_EQ(Snapshot(), before);
            }
            EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

TEST_F(ItemFamiliesTest, AGuidThatIsNoNumberSendsNothing) {
    // Covers empty text, letters, a minus sign, which some C parsers accept and wrap to a huge
    // number, and 2^64, one more than an unsigned 64-bit integer can hold.
    for (const char* guid : {"", "abc", "-5", "18446744073709551616"}) {
        ASSERT_TRUE(Run(m_Session->Process_ItemLockOrUnLock(guid, true)));
        // The hero's number is valid, so the item's guid alone has to stop the request.
        ASSERT_TRUE(Run(m_Session->Process_ItemEquip("77", guid, false)));
    }
    EXPECT_EQ(m_Server->PostCount("ItemLockOrUnLock"), 0u);
    EXPECT_EQ(m_Server->PostCount("ItemEquip"), 0u);
}

}  // namespace

namespace {

// The new mark must pass from the old list to the new one by sequence number. Stack 600 is in both
// lists, 501 only in the old one and 900 only in the new one.
TEST_F(ItemFamiliesTest, AReloadKeepsTheMarksOfItemsStillListed) {
    Held(600)->SetNewItem(true);
    Held(501)->SetNewItem(true);
    // Replaces the account's whole list behind the client's back. The client goes on holding its
    // 13 stacks until the reload.
    Server().SetItems("mode", {testsupport::ItemRecord(600, kItemFamiliesStone, 5),
                               testsupport::ItemRecord(900, kItemFamiliesStone, 1)});
    // The reload is finished by the queue, so its results may be checked only after RunQueue.
    NItemInven::Instance().UpdateItemInven();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Server().PostCount("ItemListAll"), 2u);
    EXPECT_FALSE(NItemInven::Instance().Dirty);
    ASSERT_EQ(NItemInven::Instance().ItemCount(), 2u);
    // Stacks are looked up again after the reload, so the checks read what the inventory holds
    // now.
    EXPECT_TRUE(Held(600)->newItem());
    EXPECT_FALSE(Held(900)->newItem()) << "first seen in this reload";
    EXPECT_FALSE(Held(501));
}

}  // namespace

namespace {

TEST_F(ItemFamiliesTest, ACharmOnAWornItemIsAskedForFirst) {
    NItemInven& items = NItemInven::Instance();
    // Each case pairs the worn weapon's state with a click, and gives the question that must
    // appear and the charms left in the stack of 3.
    struct Case {
        const char* name;
        // A charm's row index, with 0 for none. The 9 differs from kCharm, so an unwanted
        // overwrite would be seen.
        std::uint32_t charmAlready;
        bool yes;
        const char* asked;
        std::uint32_t charmsLeft;
    };
    const Case cases[] = {
        {"no charm yet: the equip question, answered yes", 0, true,
         "The charm does not suit this hero. Wear it anyway?", 2},
        {"a charm already: the overwrite question, answered no", 9, false, "The worn charm will be replaced.",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Kept across the whole flow and checked at the end, so the new charm has to land on this
        // very instance.
        std::shared_ptr<NItemInstance> worn = Hero().FindEquipItem(kItemFamiliesWorn);
        worn->BaseInfo().charm_item_index = c.charmAlready;
        // The flow takes its hero, worn item and charm from these three fields, so they must be
        // set before ProcessEquipCharm is called.
        items.m_TryCardInst = NCardTroopInven::TroopDic().FindCardInst(kItemFamiliesHero);
        items.m_TryAlreadyItemInstTemp = worn;
        items.m_TryCharmItemInst = Held(705);
        items.ProcessEquipCharm();
        ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
        EXPECT_NE(NMessageBoxYesNo::sm_Instance->MESSAGE().find(c.asked), std::string::npos)
            << NMessageBoxYesNo::sm_Instance->MESSAGE();
        if (c.yes) {
            // The click decides whether a packet is sent at all: yes leads to one post and 2
            // charms left, no to none and all 3 kept.
            NMessageBoxYesNo::sm_Instance->OnClick_Yes();
        } else {
            NMessageBoxYesNo::sm_Instance->OnClick_No();
        }
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Held(705)->ItemCount(), static_cast<int>(c.charmsLeft));
        EXPECT_EQ(worn->CharmItemIdx(), c.yes ? kCharm : c.charmAlready);
        // Checked after both answers, so a refusal must clear the pending charm just as a use
        // does.
        EXPECT_FALSE(items.m_TryCharmItemInst) << "the flow lets go of the charm";
        EXPECT_EQ(m_Server->PostCount("CharmItemUse"), c.yes ? 1u : 0u);
    }
}

}  // namespace

namespace {

TEST_F(ItemFamiliesTest, TheStandInRefusesBadInputAndChangesNothing) {
    struct Case {
        const char* name;
        // May be null when the state from SetUp will do. Calling an empty std::function throws, so
        // the loop tests it first.
        std::function<void(ItemFamiliesTest&)> arrange;
        std::function<eng::Task(ItemFamiliesTest&)> start;
        WebResultCode code;
    };
    const Case cases[] = {
        {"a locked stack is not sold",
         [](ItemFamiliesTest& t) {
             // Locks the stack in the account alone. The client still holds the unlocked copy it
             // read in SetUp, so it sends the sale and the server has to refuse it.
             t.Server().SetItems("mode", {[] {
                                     NetItemInfo locked = testsupport::ItemRecord(600, kItemFamiliesStone, 5);
                                     locked.is_lock = 1;
                                     return locked;
                                 }()});
         },
         [](ItemFamiliesTest& t) {
             return t.m_Session->Process_ItemSell({{600, 1}});
         },
         WebResultCode::ERROR_ITEM_IS_LOCK},
        {"more pieces than the stack holds", nullptr,
         [](ItemFamiliesTest& t) {
             return t.m_Session->Process_ItemSell({{600, 6}});
         },
         WebResultCode::ERROR_ITEM_SELL_COUNT_ERROR},
        {"a stack named twice", nullptr,
         [](ItemFamiliesTest& t) {
             // Each entry asks for 3 of 5 and would pass by itself, but together they want 6. The
             // code differs from the one for too large a count, so the repeated stack itself is
             // what gets refused.
             return t.m_Session->Process_ItemSell({{600, 3}, {600, 3}});
         },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an unknown item", nullptr,
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemListSell({123}); },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an item on an unknown hero", nullptr,
         [](ItemFamiliesTest& t) { return t.m_Session->Process_ItemEquip("78", "501", false); },
         WebResultCode::ERROR_ITEM_EQUIP_SEL_DB},
        {"short ruby",
         [](ItemFamiliesTest& t) {
             NetUserInfo info = t.Server().FindAccount("mode")->userInfo;
             // Item room costs 50 ruby, so 49 is the largest amount that must still be refused.
             info.ruby = 49;
             t.Server().SetUserInfo("mode", info);
         },
         [](ItemFamiliesTest& t) { return t.m_Session->Process_InvenExtend(true); },
         WebResultCode::ERROR_NOT_ENOUGH_RUBY},
        {"a box that is no inventory box", nullptr,
         [](ItemFamiliesTest& t) { return t.m_Session->Process_InvenBoxExtend(t.Held(702)); },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.arrange) {
            c.arrange(*this);
        }
        // Taken from the account after the arrange step, so the changes a case makes for itself
        // are not mistaken for an effect of the request.
        const std::string before = eng::JsonCodec::Encode(Server().FindAccount("mode")->modes.items) +
                                   eng::JsonCodec::Encode(Server().FindAccount("mode")->userInfo);
        std::vector<WebResultCode> codes;
        {
            testsupport::ReplyCodes replies;
            eng::testing::LogCapture quiet;
            ASSERT_TRUE(Run(c.start(*this)));
            // The codes are copied out because the collector ends with this block.
            codes = replies.Codes();
        }
        // A refused sale reads the items again, whose answer is the only other one.
        ASSERT_GE(codes.size(), 1u);
        ASSERT_LE(codes.size(), 2u);
        // The refusal must be the first reply; the reread that may follow a sale comes after it.
        EXPECT_EQ(codes[0], c.code);
        EXPECT_EQ(eng::JsonCodec::Encode(Server().FindAccount("mode")->modes.items) +
                      eng::JsonCodec::Encode(Server().FindAccount("mode")->userInfo),
                  before);
    }
}

}  // namespace

namespace {

// What a hero wears shows on its stat panel and the detail screen: both redraw after an equip and an
// unequip.
TEST_F(ItemFamiliesTest, EquipAndUnequipRedrawTheOpenHeroStatsAndDetail) {
    // Both screens have to exist before the equip, since the test is about screens that are
    // already open.
    auto* stats = eng::SceneObject::Create("CharDetail")->AddComponent<NPanelCharDetail>();
    auto* detail = eng::SceneObject::Create("DetailRoot")->AddComponent<NSceneDetailRootGui>();
    ASSERT_TRUE(Run(m_Session->Process_ItemEquip("77", "501", false)));
    // An exact count: a missing redraw fails here, and so does a second one for the same change.
    EXPECT_EQ(stats->Redraws(), 1);
    EXPECT_EQ(detail->Redraws(), 1);
    // Takes off the weapon that the equip above has just put on. The counters keep running, so one
    // more redraw each makes 2.
    ASSERT_TRUE(Run(m_Session->Process_ItemUnEquip(kItemFamiliesHero, 501, {})));
    EXPECT_EQ(stats->Redraws(), 2);
    EXPECT_EQ(detail->Redraws(), 2);
}

}  // namespace

namespace {

// The period removal popup lifts an item's period with one ticket from the smallest stack, and says so when
// the player holds no ticket of the hero kind.
TEST_F(ItemFamiliesTest, ThePeriodPopupLiftsAPeriodWithOneOwnedTicket) {
    auto* popup = eng::SceneObject::Create("PeriodPopup")->AddComponent<NPeriodCardUnLockPopup>();
    // The popup is built by hand here, so the label that Load_Gui writes to has to be attached
    // first.
    popup->m_lbNotice = eng::Ref<eng::GuiLabel>(popup->Owner().AddComponent<eng::GuiLabel>());
    // The text is checked right after this call with no queue run between, so Load_Gui must set it
    // before its first wait.
    popup->StartTask(popup->Load_Gui(Held(620), "This item has a time limit."));
    EXPECT_EQ(popup->m_lbNotice->Text(), "This item has a time limit.");
    // Two stacks would do, 706 with 1 ticket and 707 with 3. The expected body shows that the
    // smaller one is taken.
    popup->Try_UseTicket();
    ASSERT_TRUE(RunQueue());
    ExpectBody("RemovePeriodOfItem",
               {"UseTicket\":true", "use_material\":[{\"ItemSeq\":706,\"UseCount\":1}]"}, {});
    EXPECT_FALSE(Held(706)) << "the ticket is spent";

    EXPECT_FALSE(NPeriodCardUnLockPopup::sm_Instance) << "the popup closes once the ticket is used";

    // The first popup has closed, so its pointer is replaced and not used again.
    popup = eng::SceneObject::Create("PeriodPopup")->AddComponent<NPeriodCardUnLockPopup>();
    // Given a hero in place of an item, the popup needs the hero kind of ticket. The 3 item
    // tickets left in stack 707 must not count.
    popup->StartTask(popup->Load_Gui(NCardTroopInven::TroopDic().FindCardInst(kItemFamiliesHero),
                                     "This item has a time limit."));
    popup->Try_UseTicket();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("RemovePeriodOfCard"), 0u);
    // Guards the dereference below and shows that the player is told why nothing was sent.
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "A ticket is needed to remove the time limit.");
}

}  // namespace

namespace {

// The live deck scene's detail figure takes what the hero wears after an equip and after an unequip.
TEST_F(ItemFamiliesTest, TheDetailFigureWearsWhatTheHeroWears) {
    auto* deckScene = eng::SceneObject::Create("DeckScene")->AddComponent<NRtHeroManager>();
    eng::SceneObject* figure = eng::SceneObject::Create("DetailFigure");
    auto* detail = figure->AddComponent<NPlayer>();
    // The figure's parts are wired by hand: its ability holds the hero it shows, and the deck
    // scene holds the figure, which is where the equip flow finds it.
    detail->m_Ability = eng::Ref<NAbilityBase>(figure->AddComponent<NAbilityBase>());
    deckScene->m_PlayerDetail = eng::Ref<NPlayer>(detail);
    ASSERT_TRUE(Run(m_Session->Process_ItemEquip("77", "501", false)));
    // No card was given to the ability in this test, so finding one here proves that the equip
    // handed it over.
    ASSERT_TRUE(detail->m_Ability->Card());
    EXPECT_TRUE(detail->m_Ability->Card()->FindEquipItem(501));
    ASSERT_TRUE(Run(m_Session->Process_ItemUnEquip(kItemFamiliesHero, 501, {})));
    // Reads the card again through the ability, so the figure must follow the unequip too and not
    // keep the state it got from the equip.
    EXPECT_FALSE(detail->m_Ability->Card()->FindEquipItem(501));
}

}  // namespace
