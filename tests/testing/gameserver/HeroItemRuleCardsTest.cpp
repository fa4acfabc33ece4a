// The rule cards of the stand-in's hero and item families (docs/design/testing-gameserver-heroes.md, "Rule
// cards: heroes and items"): each card's refusals as a table of cases, the request sent as a tester would
// with one precondition broken, the code asserted and the saved account byte for byte the same; beside each
// table the card's main road.
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/net/packets/heroes/WebPacketCardDeCombine.h"
#include "client/net/packets/heroes/WebPacketSkillEnhance.h"
#include "client/net/packets/items/WebPacketSkillExtraction.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementRules.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/ItemKinds.h"
#include "testing/gameserver/ShopRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::GrowthHandlers;
using testing_gameserver::ItemKinds;
using C = WebResultCode;

// Rows are looked up by these numbers, so they must differ from one another. Some request bodies
// write them as plain digits, 7003 for kMade and 9106 for kTool, and those bodies have to change
// along with the constants.
constexpr std::uint32_t kSword = 6201;     // weapon, Warrior
constexpr std::uint32_t kStaff = 6202;     // weapon, Mage
constexpr std::uint32_t kRing = 6203;      // ring, any job
constexpr std::uint32_t kNecklace = 6204;  // necklace, any job
constexpr std::uint32_t kResetTicket = 6205;
constexpr std::uint32_t kUnEquipTicket = 6206;
constexpr std::uint32_t kStone = 6207;
constexpr std::uint32_t kGoldRow = 6208;
constexpr std::uint32_t kArmor = 6209;
constexpr std::uint32_t kSoul = 6210;
constexpr std::uint32_t kRubyRow = 6211;
constexpr std::uint32_t kShard = 6212;  // a rebirth's item material
constexpr std::uint32_t kFireStone = 6213;
constexpr std::uint32_t kWaterStone = 6214;
constexpr std::uint32_t kDevilCrystal = 6215;
constexpr std::uint32_t kExtractTicket = 6216;  // a skill extraction ticket; tests give the stacks
constexpr std::uint32_t kPeriodTicket = 6217;   // a hero period ticket
constexpr std::uint32_t kSkillCrystal = 6218;   // a devil crystal whose row carries kCrystalSkill
constexpr std::uint32_t kStrike = 8101;         // the Warrior's first active skill
constexpr std::uint32_t kCrystalSkill = 8102;   // the skill of kSkillCrystal
constexpr std::uint32_t kWarrior = 7001;        // grade 3
constexpr std::uint32_t kMage = 7002;           // grade 3
constexpr std::uint32_t kMade = 7003;           // grade 4, made by the rebirth recipe
constexpr std::uint32_t kTool = 9106;           // a defence tool's hidden row
// The gold row's maximum count, which SetUp puts on kGoldRow and the sale test uses as the cap on
// the gold a sale can leave.
constexpr std::uint32_t kGoldMax = 999999999;
constexpr std::uint32_t kMadeGot = 9001;  // an achievement counting heroes of the rebirth's row

// Heroes: 1 a level-1 Warrior, 2 a level-30 Warrior, 3 a Mage, 4 a second level-1 Warrior. Items: swords
// 100 and 104, staff 101, ring 102, necklace 103, armor 105; reset tickets 110 (2), unequip tickets 111 (2),
// stones 112 (5), souls 120 (20), shards 121 and 122. The recipe of 7003: one 7001, two shards, 100 rubies,
// or 10 souls. 1,000,000 gold, 500 rubies.
class HeroItemRuleCardsTest : public ::testing::Test {
public:
    // Rebuilds the item table, the hero rows, the draw seed and the whole account, and is called
    // again before each case. Achievement rules and shop rules given to the store are not touched,
    // so they outlast a call.
    void SetUp() override {
        ItemKinds kinds;
        // Makes a grade-3 item that carries no skill. The price is 500 unless given, which is the
        // figure the sale cases count with.
        const auto add = [&kinds](std::uint32_t index, NItemType type, NJobType job, NItemUseType use,
                                  std::uint32_t price = 500) {
            // The fields in order are type, grade, skill, price, use and index, as the skill
            // crystal's row further down shows with a skill in the third place.
            ItemKinds::Kind kind{type, 3, 0, price, use, index};
            kind.job = job;
            kinds.Add(index, kind);
        };
        add(kSword, NItemType::Weapon, NJobType::Warrior, NItemUseType::Permanent);
        add(kStaff, NItemType::Weapon, NJobType::Mage, NItemUseType::Permanent);
        add(kRing, NItemType::Ring, NJobType::None, NItemUseType::Permanent);
        add(kNecklace, NItemType::Necklace, NJobType::None, NItemUseType::Permanent);
        add(kArmor, NItemType::Armor, NJobType::Warrior, NItemUseType::Permanent);
        add(kResetTicket, NItemType::DisenchantFree, NJobType::None, NItemUseType::Count);
        add(kUnEquipTicket, NItemType::UnEquipFree, NJobType::None, NItemUseType::Count);
        // At 10 gold a piece, three stones sell for 30, the amount the sale cases expect.
        add(kStone, NItemType::MaterialEnhance, NJobType::None, NItemUseType::Count, 10);
        add(kSoul, NItemType::Material, NJobType::None, NItemUseType::Count);
        // A shard is a permanent item and not a stack, so a rebirth that needs two names two item
        // numbers, 121 and 122, while souls are named by one stack and a count.
        add(kShard, NItemType::Material, NJobType::None, NItemUseType::Permanent);
        add(kRubyRow, NItemType::Ruby, NJobType::None, NItemUseType::Count);
        add(kFireStone, NItemType::MatSkillFire, NJobType::None, NItemUseType::Count);
        add(kWaterStone, NItemType::MatSkillWater, NJobType::None, NItemUseType::Count);
        add(kDevilCrystal, NItemType::DevilCrystal, NJobType::None, NItemUseType::Permanent);
        add(kExtractTicket, NItemType::Skill100Extract, NJobType::None, NItemUseType::Count);
        add(kPeriodTicket, NItemType::CardPeriodRemove, NJobType::None, NItemUseType::Count);
        // Added by hand because the helper leaves the skill at 0, and this crystal has to carry
        // one.
        kinds.Add(kSkillCrystal, ItemKinds::Kind{NItemType::DevilCrystal, 3, kCrystalSkill, 500,
                                                 NItemUseType::Permanent, kSkillCrystal});
        ItemKinds::Kind gold{NItemType::Gold, 1, 0, 0, NItemUseType::Count, kGoldRow};
        // Without this maximum the sale cases near kGoldMax would have no cap of the test's own to
        // run into.
        gold.countMax = kGoldMax;
        kinds.Add(kGoldRow, gold);
        m_Store.SetItemKinds(std::move(kinds));

        CardGroups rows;
        // The arguments are row, family and grade. The families matter to the costume cases: 70 is
        // the Warrior's and 71 the Mage's.
        rows.Add(kWarrior, 70, 3);
        rows.Add(kMage, 71, 3);
        rows.Add(kMade, 72, 4);
        rows.Add(kTool, 90, 1);
        CardGroups::Traits warrior;
        warrior.job = NJobType::Warrior;
        // The element decides which stones the hero's skills take and give back: for this Fire
        // hero kFireStone is right and kWaterStone is refused.
        warrior.attribute = NAttribute::Fire;
        // One active skill and an empty second place, so kStrike is the single skill the request
        // bodies can raise or extract for this hero.
        warrior.activeSkills = {kStrike, 0};
        rows.SetTraits(kWarrior, warrior);
        CardGroups::Traits mage;
        // The Mage gets a job and nothing more; it serves as the hero of another row and as a hero
        // to sell or break down.
        mage.job = NJobType::Mage;
        rows.SetTraits(kMage, mage);
        NCardSpecialRebirth recipe;
        recipe.m_Index = static_cast<int>(kMade);
        recipe.m_Grade = 4;
        // The recipe has two separate ways to pay. The hero, the shards and the goods make up the
        // normal form, and the soul list alone makes up the soul form.
        recipe.m_MatCardList = {{static_cast<int>(kWarrior), 1}};
        recipe.m_MatItemList = {{static_cast<int>(kShard), 2}};
        // The goods are named by item row; kRubyRow is of the type Ruby, so the 100 are taken from
        // the account's rubies and not from a stack in the bag.
        recipe.m_MatGoodsList = {{static_cast<int>(kRubyRow), 100}};
        recipe.m_MatSoulList = {{static_cast<int>(kSoul), 10}};
        rows.SetRebirthRecipe(recipe);
        m_Store.SetCardGroups(std::move(rows));
        // A fixed seed makes each run draw the same numbers. A test that wants other draws sets
        // its own seed after SetUp, since this line would overwrite an earlier one.
        m_Store.SetDrawSeed(7);

        // Clearing the whole account also drops worn items, costumes, achievement counts and the
        // title hero that a case before may have left.
        m_Account = {};
        // Hero 2 is at level 30, which opens the ring and necklace slots and is also the level cap
        // the random level-up refuses. The others are at level 1, where both slots are closed.
        m_Account.heroes = {Hero(1, kWarrior, 1), Hero(2, kWarrior, 30), Hero(3, kMage, 1),
                            Hero(4, kWarrior, 1)};
        // The stack sizes set the limits in the cases: 5 stones make a sale of 6 too many, and 20
        // souls make a request for 21 more than held. Two of each ticket let a test see that
        // exactly one was taken.
        m_Account.modes.items = {Item(100, kSword),          Item(101, kStaff),
                                 Item(102, kRing),           Item(103, kNecklace),
                                 Item(104, kSword),          Item(105, kArmor),
                                 Item(110, kResetTicket, 2), Item(111, kUnEquipTicket, 2),
                                 Item(112, kStone, 5),       Item(120, kSoul, 20),
                                 Item(121, kShard),          Item(122, kShard),
                                 Item(130, kFireStone, 20),  Item(131, kWaterStone, 10),
                                 Item(132, kDevilCrystal),   Item(140, kPeriodTicket, 2)};
        m_Account.userInfo.gold = 1000000;
        m_Account.userInfo.ruby = 500;
    }
    // The experience is the total for the level on the grade-3 curve, the grade of kWarrior and
    // kMage, whatever row is passed. It is static so that case lambdas can call it without
    // capturing the fixture.
    static NetCardInfo Hero(std::uint64_t seq, std::uint32_t index, int level) {
        NetCardInfo hero(static_cast<int>(index));
        hero.card_seq = seq;
        hero.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(level, 3));
        return hero;
    }
    // Builds an item that lies in the bag and is worn by nobody; static for the same reason as
    // Hero, as several preparations push items of their own.
    static NetItemInfo Item(std::uint64_t seq, std::uint32_t index, std::uint32_t count = 1) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = index;
        item.item_count = count;
        return item;
    }
    // Looks in the bag alone, so a worn item gives null, and the tests use that to tell a worn or
    // consumed item from a held one. The pointer goes stale once the item list grows or shrinks.
    NetItemInfo* Held(std::uint64_t seq) {
        for (NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return &item;
            }
        }
        return nullptr;
    }
    // Gives null for a number the account lacks, which is also how the tests check that a hero was
    // consumed. The pointer is good until the hero list changes, so the tests look a hero up again
    // after a request.
    NetCardInfo* FindHero(std::uint64_t seq) {
        for (NetCardInfo& hero : m_Account.heroes) {
            if (hero.card_seq == seq) {
                return &hero;
            }
        }
        return nullptr;
    }
    // Puts an item on a hero without the equip handler, so a case can start from a worn item even
    // where job or level would refuse it. The item must be in the bag and the hero must exist,
    // since neither lookup is checked.
    void Wear(std::uint64_t heroSeq, std::uint64_t itemSeq) {
        // Copied before the erase below, which would leave a pointer into the list invalid.
        NetItemInfo worn = *Held(itemSeq);
        worn.card_seq = heroSeq;
        // A worn item lives in the hero's list and no longer in the bag; leaving it in both would
        // make one number name two items.
        std::erase_if(m_Account.modes.items,
                      [itemSeq](const NetItemInfo& item) { return item.item_seq == itemSeq; });
        // The emplace starts a new list, so anything the hero wore before is dropped. A second
        // Wear on the same hero replaces the first.
        FindHero(heroSeq)->equip_items.emplace().push_back(worn);
    }
    // The answer to the packet, as the stand-in gives it to a signed-in account.
    std::string Send(const std::string& packet, const std::string& body) {
        // The item table is asked first, then the hero table, so a case needs only the packet's
        // name and not the family it belongs to.
        for (const GrowthHandlers::HandlerTable* table :
             {&GrowthHandlers::ItemTable(), &GrowthHandlers::HeroTable()}) {
            if (const auto handler = table->find(packet); handler != table->end()) {
                return handler->second(m_Store, m_Account, body);
            }
        }
        // A misspelt packet name fails the test by name here. The empty answer only lets the
        // function return.
        ADD_FAILURE() << "no handler for " << packet;
        return {};
    }
    // Reads just the common header, so one function serves every packet whose reply body a test
    // does not look at.
    C Code(const std::string& packet, const std::string& body) {
        ResponsePacketHeader header;
        EXPECT_TRUE(eng::JsonCodec::Decode(Send(packet, body), header));
        return header.ret_code;
    }
    // Encoding the whole account catches a change in any saved field, including ones a case's
    // author did not think of.
    std::string Saved() const { return testing_gameserver::AccountFile::EncodeAccount(m_Account); }

    // One row of a refusal table. The preparation may be null, which means the account as SetUp
    // leaves it; the body is raw JSON, so a case can send what a well-formed request object could
    // not express.
    struct Refusal {
        const char* name;
        std::function<void(HeroItemRuleCardsTest&)> prepare;
        const char* packet;
        std::string body;
        C code;
    };
    // Runs each case on a fresh account: prepare, save, send, then compare code and saved text. A
    // case therefore cannot lean on the one before it, and the cases may be reordered freely.
    void ExpectRefusals(const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            // A null preparation becomes an empty std::function, and calling that would throw.
            if (c.prepare) {
                c.prepare(*this);
            }
            // Saved after the preparation, so that only the request's own changes count as a
            // difference.
            const std::string before = Saved();
            EXPECT_EQ(Code(c.packet, c.body), c.code);
            EXPECT_EQ(Saved(), before) << "a refusal changes nothing";
        }
        // Leaves a fresh account behind, so the successful part of a test that follows starts
        // without the last case's preparation.
        SetUp();
    }

    AccountStore m_Store;
    // Handed to the handlers by Send and changed by them in place, so the checks read the result
    // here directly.
    AccountStore::Account m_Account;
};

// Sword 100 enchanted and amplified to +3.
void Amplified(HeroItemRuleCardsTest& t) {
    // Works on the sword in the bag, so it has to run before Wear moves the sword to a hero.
    NetItemInfo& sword = *t.Held(100);
    // Three points matter to the refund: at 100 gold a point the reset pays back 300.
    sword.item_amp_point = 3;
    sword.buffs.emplace().push_back(NetItemBuffInfo{3001});
}

// The refusals separate the kinds of wrong ticket. An empty list is too little material, a held
// item of another type has a code of its own, and a ticket that is repeated, not held or the
// target itself is wrong material.
TEST_F(HeroItemRuleCardsTest, AnAmplifyResetTakesItsResetTicketAndNothingElse) {
    ExpectRefusals({
        {"the item as its own ticket", Amplified, "ItemBuffReset",
         R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 100, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"no ticket at all", Amplified, "ItemBuffReset", R"({"ItemSeq": 100, "use_material": []})",
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a stone for a ticket", Amplified, "ItemBuffReset",
         R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 112, "UseCount": 1}]})",
         C::ERROR_ITEM_AMPLIFYRESET_WRONG_TYPE},
        {"the ticket named twice", Amplified, "ItemBuffReset",
         R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 110, "UseCount": 1}, {"ItemSeq": 110, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a ticket not held", Amplified, "ItemBuffReset",
         R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 999, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a locked ticket",
         [](HeroItemRuleCardsTest& t) {
             // Each preparation starts from a fresh account, so the sword must be amplified here
             // too; otherwise the request would break two rules and the code would not show which
             // was checked.
             Amplified(t);
             t.Held(110)->is_lock = 1;
         },
         "ItemBuffReset", R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 110, "UseCount": 1}]})",
         C::ERROR_ITEM_IS_LOCK},
        {"nothing to reset", nullptr, "ItemBuffReset",
         R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 110, "UseCount": 1}]})",
         C::ERROR_ITEM_AMPLIFYRESET_NOT_ENOUGH_AMPLIFY},
        {"no such item", Amplified, "ItemBuffReset",
         R"({"ItemSeq": 999, "use_material": [{"ItemSeq": 110, "UseCount": 1}]})",
         C::ERROR_ITEM_AMPLIFY_NOT_EXISTS_TARGET},
    });

    Amplified(*this);
    // Worn after it was amplified, so the request names an item that is no longer in the bag and
    // the handler has to find it on the hero.
    Wear(1, 100);
    ASSERT_EQ(Code("ItemBuffReset", R"({"ItemSeq": 100, "use_material": [{"ItemSeq": 110, "UseCount": 1}]})"),
              C::OK);
    const NetItemInfo& worn = FindHero(1)->equip_items->front();
    EXPECT_EQ(worn.item_amp_point, 0u) << "a worn item is reset where it is worn";
    EXPECT_FALSE(worn.buffs);
    // The stack held two, so one left means the single ticket named was taken and no more.
    EXPECT_EQ(Held(110)->item_count, 1u);
    EXPECT_EQ(m_Account.userInfo.gold, 1000300u) << "100 gold back per amplify point";
}

// Warrior 1 held for a limited period.
void Rented(HeroItemRuleCardsTest& t) {
    // Gives the hero a running period, the state a removal needs; a hero from SetUp has none, and
    // the case without this preparation is refused for it.
    t.FindHero(1)->expire_type = NItemExpireType::PeriodEnable;
}

// The step takes exactly one ticket, alone. The stack of 140 holds two, so the request for two is
// refused for its count and not for a shortage. A missing ticket is reported as not enough
// material here, unlike the amplify reset and the unequip, which call it wrong material.
TEST_F(HeroItemRuleCardsTest, APeriodRemovalTakesOneHeroPeriodTicket) {
    ExpectRefusals({
        {"a stone for a ticket", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 112, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"an unequip pass for a ticket", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 111, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"two tickets", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 140, "UseCount": 2}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"the ticket and a stone", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 140, "UseCount": 1}, {"ItemSeq": 112, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a ticket not held", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 999, "UseCount": 1}]})",
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"no ticket at all", Rented, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": []})", C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a hero without a period", nullptr, "RemovePeriodOfCard",
         R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 140, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
    });

    Rented(*this);
    ASSERT_EQ(Code("RemovePeriodOfCard",
                   R"({"CardSeq": 1, "UseTicket": true, "use_material": [{"ItemSeq": 140, "UseCount": 1}]})"),
              C::OK);
    // The hero stays in the account and merely loses its limit, while the ticket stack goes from 2
    // to 1.
    EXPECT_EQ(FindHero(1)->expire_type, NItemExpireType::None);
    EXPECT_EQ(Held(140)->item_count, 1u);
}

// An empty material list means payment in gold, and a named item means payment by ticket. A bad
// ticket is refused and does not fall back to gold, although the account has plenty.
TEST_F(HeroItemRuleCardsTest, TakingAnItemOffPaysTheFlatGoldOrItsOwnTicket) {
    // Sword 100 must be on hero 1 before it can be taken off. Item 101 stays in the bag, which
    // makes it an item the hero does not wear.
    const auto wearing = [](HeroItemRuleCardsTest& t) { t.Wear(1, 100); };
    ExpectRefusals({
        {"a stone for a ticket", wearing, "ItemUnEquip",
         R"({"card_seq": 1, "item_seq": 100, "use_material": [{"ItemSeq": 112, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a reset ticket for an unequip ticket", wearing, "ItemUnEquip",
         R"({"card_seq": 1, "item_seq": 100, "use_material": [{"ItemSeq": 110, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a ticket not held", wearing, "ItemUnEquip",
         R"({"card_seq": 1, "item_seq": 100, "use_material": [{"ItemSeq": 999, "UseCount": 1}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"short of gold",
         [](HeroItemRuleCardsTest& t) {
             t.Wear(1, 100);
             // SetUp gives no unequip price row, so the flat price of 100 gold applies and 99 is
             // one short.
             t.m_Account.userInfo.gold = 99;
         },
         "ItemUnEquip", R"({"card_seq": 1, "item_seq": 100, "use_material": []})", C::ERROR_NOT_ENOUGH_GOLD},
        {"an item the hero does not wear", wearing, "ItemUnEquip",
         R"({"card_seq": 1, "item_seq": 101, "use_material": []})", C::ERROR_ITEM_UNEQUIP_DB},
        {"no such hero", wearing, "ItemUnEquip", R"({"card_seq": 9, "item_seq": 100, "use_material": []})",
         C::ERROR_ITEM_UNEQUIP_DB},
    });

    Wear(1, 100);
    ASSERT_EQ(Code("ItemUnEquip",
                   R"({"card_seq": 1, "item_seq": 100, "use_material": [{"ItemSeq": 111, "UseCount": 1}]})"),
              C::OK);
    EXPECT_EQ(Held(111)->item_count, 1u);
    EXPECT_EQ(m_Account.userInfo.gold, 1000000u) << "the ticket pays instead of the gold";
    // The item is back in the bag, and its hero number is cleared to 0, the mark of an item nobody
    // wears.
    ASSERT_TRUE(Held(100));
    EXPECT_EQ(Held(100)->card_seq, 0u);
}

// The unequip popup's price: the grade's row of the unequip price table, the set price for a set item.
TEST_F(HeroItemRuleCardsTest, TakingAnItemOffCostsThePriceThePopupShows) {
    // Adds a price row for grade 3, the sword's grade, makes the sword a set item or a plain one,
    // and then puts it on hero 1. Short of SetUp, nothing takes the row away again.
    const auto priced = [](HeroItemRuleCardsTest& t, bool set) {
        // The table is copied, changed and given back whole, since the store takes a full item
        // table and not single rows.
        ItemKinds kinds = t.m_Store.Kinds();
        NPriceItemUnEquip price;
        price.m_Grade = 3;
        price.m_NormalPrice = {WealthType::Gold, 1000};
        price.m_SetPrice = {WealthType::Ruby, 20};
        kinds.SetUnEquipPrice(price);
        // Taken by value, so the row in the table changes only when the altered copy is added
        // under the same index.
        ItemKinds::Kind sword = *kinds.Find(kSword);
        // A set number other than 0 makes the sword a set item, which moves its price from 1000
        // gold to 20 rubies.
        sword.setId = set ? 5501 : 0;
        kinds.Add(kSword, sword);
        t.m_Store.SetItemKinds(std::move(kinds));
        t.Wear(1, 100);
    };
    const std::string off = R"({"card_seq": 1, "item_seq": 100, "use_material": []})";
    ExpectRefusals({
        {"short of the grade's gold",
         [&](HeroItemRuleCardsTest& t) {
             priced(t, false);
             // One below the row's 1000 gold, yet far above the flat 100, so the case also proves
             // that the row replaces the flat price.
             t.m_Account.userInfo.gold = 999;
         },
         "ItemUnEquip", off, C::ERROR_NOT_ENOUGH_GOLD},
        {"short of a set item's rubies",
         [&](HeroItemRuleCardsTest& t) {
             priced(t, true);
             // One ruby short of the set price. The gold is still 1,000,000, so a step that
             // charged gold for a set item would not be refused here.
             t.m_Account.userInfo.ruby = 19;
         },
         "ItemUnEquip", off, C::ERROR_NOT_ENOUGH_RUBY},
    });
    struct Case {
        const char* name;
        bool table;
        bool set;
        std::uint32_t gold;
        std::uint32_t ruby;
    };
    // Each case names both purses, because a price taken from the wrong one would leave the right
    // one too full: the set item costs 500 - 20 = 480 rubies and leaves the gold alone.
    const Case cases[] = {
        {"a plain item at its grade's gold", true, false, 1000000 - 1000, 500},
        {"a set item at the set price in rubies", true, true, 1000000, 480},
        {"no price row: the flat 100 gold", false, false, 1000000 - 100, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the item table, which removes the price row of the case before; the flat-price
        // case depends on that.
        SetUp();
        if (c.table) {
            priced(*this, c.set);
        } else {
            Wear(1, 100);
        }
        ASSERT_EQ(Code("ItemUnEquip", off), C::OK);
        EXPECT_EQ(m_Account.userInfo.gold, c.gold);
        EXPECT_EQ(m_Account.userInfo.ruby, c.ruby);
    }
}

// Two codes tell two failures apart. ERROR_ITEM_EQUIP_SEL_DB means the hero or the item could not
// be found, and an item on another hero counts as not found because it is out of the bag.
// ERROR_ITEM_EQUIP_DB means a held item that this hero may not wear.
TEST_F(HeroItemRuleCardsTest, AnEquipTakesAWearableItemOfTheHerosJobInItsOpenSlot) {
    ExpectRefusals({
        {"a stack of reset tickets", nullptr, "ItemEquip", R"({"card_seq": 1, "item_seq": 110})",
         C::ERROR_ITEM_EQUIP_DB},
        {"a Mage's staff on a Warrior", nullptr, "ItemEquip", R"({"card_seq": 1, "item_seq": 101})",
         C::ERROR_ITEM_EQUIP_DB},
        {"a ring below the ring slot's level", nullptr, "ItemEquip", R"({"card_seq": 1, "item_seq": 102})",
         C::ERROR_ITEM_EQUIP_DB},
        {"a necklace below the necklace slot's level", nullptr, "ItemEquip",
         R"({"card_seq": 4, "item_seq": 103})", C::ERROR_ITEM_EQUIP_DB},
        {"an item of no known row", [](HeroItemRuleCardsTest& t) { t.Held(105)->item_index = 6999; },
         "ItemEquip", R"({"card_seq": 1, "item_seq": 105})", C::ERROR_ITEM_EQUIP_DB},
        {"an item not held", nullptr, "ItemEquip", R"({"card_seq": 1, "item_seq": 999})",
         C::ERROR_ITEM_EQUIP_SEL_DB},
        {"an item another hero wears", [](HeroItemRuleCardsTest& t) { t.Wear(2, 100); }, "ItemEquip",
         R"({"card_seq": 1, "item_seq": 100})", C::ERROR_ITEM_EQUIP_SEL_DB},
        {"no such hero", nullptr, "ItemEquip", R"({"card_seq": 9, "item_seq": 100})",
         C::ERROR_ITEM_EQUIP_SEL_DB},
    });

    // One item a slot: the second sword sends the first back; the armor and the level-30 ring join it.
    ASSERT_EQ(Code("ItemEquip", R"({"card_seq": 2, "item_seq": 100})"), C::OK);
    // Sword 104 takes the weapon slot from sword 100 without an unequip request and without its
    // price.
    ASSERT_EQ(Code("ItemEquip", R"({"card_seq": 2, "item_seq": 104})"), C::OK);
    ASSERT_EQ(Code("ItemEquip", R"({"card_seq": 2, "item_seq": 105})"), C::OK);
    ASSERT_EQ(Code("ItemEquip", R"({"card_seq": 2, "item_seq": 102})"), C::OK);
    std::vector<std::uint64_t> worn;
    for (const NetItemInfo& item : *FindHero(2)->equip_items) {
        worn.push_back(item.item_seq);
    }
    // The order is part of the check: 104 stands where the weapon was, and armor and ring follow
    // as they were put on. A second weapon kept beside the first would show as an extra number.
    EXPECT_EQ(worn, (std::vector<std::uint64_t>{104, 105, 102}));
    ASSERT_TRUE(Held(100));
    // The sword sent back must lose its hero number, or it would lie in the bag while still marked
    // as worn.
    EXPECT_EQ(Held(100)->card_seq, 0u);
}

// The lock guards a sale, a breakdown and a material pick, not the equip: a locked item is worn and stays
// locked.
TEST_F(HeroItemRuleCardsTest, ALockedItemIsEquippedAndStaysLocked) {
    // Hero 2 and sword 100 fit in job and slot, so the lock is the one thing that could stand in
    // the way.
    Held(100)->is_lock = 1;
    ASSERT_EQ(Code("ItemEquip", R"({"card_seq": 2, "item_seq": 100})"), C::OK);
    // Asserted before the list is read, since the hero's equipment is optional and empty until
    // something is worn.
    ASSERT_TRUE(FindHero(2)->equip_items);
    ASSERT_EQ(FindHero(2)->equip_items->size(), 1u);
    EXPECT_EQ(FindHero(2)->equip_items->front().item_seq, 100u);
    EXPECT_EQ(FindHero(2)->equip_items->front().is_lock, 1);
}

// The screens ask the same rule before they send: the closed slot first, then the job.
TEST_F(HeroItemRuleCardsTest, TheEquipRuleTheScreensAskIsTheOneTheServerHolds) {
    using E = NCardInstance::EquipCheck;
    // The rule takes only types, jobs and a level, so the cases need no account and no request.
    struct Case {
        NItemType type;
        NJobType itemJob;
        NJobType heroJob;
        int level;
        E expected;
    };
    // The levels sit on both sides of each limit: the ring slot is closed at 24 and open at 25,
    // the necklace slot closed at 29 and open at 30. The Mage's necklace at 29 breaks both rules
    // and must report the closed slot. An item of job None fits any hero.
    const Case cases[] = {
        {NItemType::Weapon, NJobType::Warrior, NJobType::Warrior, 1, E::Ok},
        {NItemType::Weapon, NJobType::None, NJobType::Hunter, 1, E::Ok},
        {NItemType::Weapon, NJobType::Mage, NJobType::Warrior, 1, E::OtherJob},
        {NItemType::Ring, NJobType::None, NJobType::Warrior, 24, E::SlotLocked},
        {NItemType::Ring, NJobType::None, NJobType::Warrior, 25, E::Ok},
        {NItemType::Necklace, NJobType::Mage, NJobType::Warrior, 29, E::SlotLocked},
        {NItemType::Necklace, NJobType::None, NJobType::Warrior, 30, E::Ok},
        {NItemType::DevilCrystal, NJobType::None, NJobType::Warrior, 30, E::NotWearable},
        {NItemType::DisenchantFree, NJobType::None, NJobType::Warrior, 30, E::NotWearable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(NCardInstance::CheckEquip(c.type, c.itemJob, c.heroJob, c.level), c.expected);
    }
}

// The sale screens show the gold a sale pays (NItemData::SaleGain up to the gold row's maximum); the
// server pays that, for items by their rows' prices and for heroes by the hero price of grade and enhance.
TEST_F(HeroItemRuleCardsTest, ASalePaysThePriceTheSaleScreenShowsUpToTheGoldRowsMaximum) {
    // The price column is the full worth of the sale. What is really paid may be less near the cap
    // and is worked out from it in the check.
    struct Case {
        const char* name;
        const char* packet;
        const char* body;
        std::uint32_t gold;
        std::int64_t price;
    };
    // Read from the price table for grade 3 and enhance 0, which fits heroes 3 and 4, so the
    // expected sum follows the table if its numbers change.
    const std::int64_t heroPrice = NDataManager::GetPriceHeroSellGold(3, 0);
    // Two swords are 2 x 500 = 1000 and three stones 3 x 10 = 30. Starting at kGoldMax - 300, the
    // swords have room for only 300 of their 1000; at kGoldMax the stones have room for nothing,
    // and the sale still succeeds.
    const Case cases[] = {
        {"two swords", "ItemListSell", R"({"item_sell_list": [100, 104]})", 1000000, 1000},
        {"two swords past the cap", "ItemListSell", R"({"item_sell_list": [100, 104]})", kGoldMax - 300,
         1000},
        {"three stones", "ItemSell", R"({"item_list": [{"ItemSeq": 112, "UseCount": 3}]})", 1000000, 30},
        {"stones at the cap", "ItemSell", R"({"item_list": [{"ItemSeq": 112, "UseCount": 3}]})", kGoldMax,
         30},
        {"two heroes", "CardListSell", R"({"card_sell_list": [3, 4]})", 1000000, 2 * heroPrice},
        {"two heroes past the cap", "CardListSell", R"({"card_sell_list": [3, 4]})", kGoldMax - 1,
         2 * heroPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set after SetUp, which puts the gold back to 1,000,000.
        m_Account.userInfo.gold = c.gold;
        ASSERT_EQ(Code(c.packet, c.body), C::OK);
        // Compared in 64 bits, so a sum past the cap is seen as it is and cannot wrap in the
        // account's 32-bit gold.
        EXPECT_EQ(static_cast<std::int64_t>(m_Account.userInfo.gold),
                  c.gold + NItemData::SaleGain(c.gold, c.price, kGoldMax));
        // Holds the cap on its own, without SaleGain, so an error shared by the screen and the
        // server would still show.
        EXPECT_LE(m_Account.userInfo.gold, kGoldMax);
    }
    EXPECT_NE(heroPrice, 1000) << "a hero is priced by its grade, not a flat 1,000";
}

// The level-up draws CARD_RANDLEVEL_MIN to CARD_RANDLEVEL_MAX levels on the curve the hero screen reads.
TEST_F(HeroItemRuleCardsTest, ARandomLevelUpRaisesTheHeroByTheDrawnLevelsOnItsCurve) {
    ExpectRefusals({
        {"a hero at its level cap", nullptr, "CardRandLevel", R"({"card_seq": 2})",
         C::ERROR_RANDOM_LEVEL_MAX},
        {"short of rubies", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.ruby = 29; }, "CardRandLevel",
         R"({"card_seq": 1})", C::ERROR_NOT_ENOUGH_RUBY},
        {"no such hero", nullptr, "CardRandLevel", R"({"card_seq": 9})", C::ERROR_DB_RS_NULL},
    });
    using RandLevel = NConstantsCS::CardRandLevelDefine;
    // Several seeds give several draws, and the limits must hold for each. A single seed might
    // happen to draw a level inside the range.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        SetUp();
        // Must follow SetUp, which sets the seed to 7.
        m_Store.SetDrawSeed(seed);
        ASSERT_EQ(Code("CardRandLevel", R"({"card_seq": 1})"), C::OK);
        const NetCardInfo& hero = *FindHero(1);
        // The level is read back from the experience, as the hero record used here stores
        // experience and not a level. The first argument is the grade, 3 for kWarrior.
        const int level = NDataManager::GetCardLevel(3, hero.card_exp, 0);
        // Hero 1 starts at level 1, so the drawn number of levels is added to 1 at both ends of
        // the range.
        EXPECT_GE(level, 1 + RandLevel::CARD_RANDLEVEL_MIN);
        EXPECT_LE(level, 1 + RandLevel::CARD_RANDLEVEL_MAX);
        // The hero lands exactly on the start of its new level; experience left between two levels
        // would pass the range checks above and fail here.
        EXPECT_EQ(static_cast<int>(hero.card_exp), NDataManager::GetCardLevelExp(level, 3))
            << "the experience of the reached level";
        EXPECT_EQ(m_Account.userInfo.ruby, 500u - RandLevel::CARD_RANDLEVEL_RUBY_FACTOR);
    }
}

// The two forms of payment exclude each other. In the soul form the stack must come to exactly 10:
// 9 is too few, 11 is too many, and 5 + 5 from one stack named twice is refused although the sum
// is right.
TEST_F(HeroItemRuleCardsTest, ASpecialRebirthTakesItsRecipesMaterialsForAHeroTheRecipeMakes) {
    // The complete normal request for hero 7003: one Warrior, both shards and no soul list. Cases
    // that break the account and not the request send it unchanged.
    const std::string normal =
        R"({"targetCardIndex": 7003, "isSoul_material": false, "matCardSeqList": [1], "matItemSeqList": [121, 122], "rebirthItemList": []})";
    // Varies only the hero and shard lists, so each case breaks one part of a request that would
    // otherwise pass.
    const auto normalWith = [](const std::string& heroes, const std::string& pieces) {
        return R"({"targetCardIndex": 7003, "isSoul_material": false, "matCardSeqList": )" + heroes +
               R"(, "matItemSeqList": )" + pieces + R"(, "rebirthItemList": []})";
    };
    // Leaves the hero and shard lists out of the body altogether, since the soul form takes
    // neither.
    const auto souls = [](const std::string& list) {
        return R"({"targetCardIndex": 7003, "isSoul_material": true, "rebirthItemList": )" + list + "}";
    };
    // The normal form names the part that is wrong: SELECT_CARD for a missing, foreign or repeated
    // hero, SELECT_ITEM for the same faults in the shards. Title, lock, rubies and gold keep their
    // own codes. The ruby case has 99 against the recipe's 100.
    ExpectRefusals({
        {"a defence tool's card", nullptr, "CardSpecialRebirth",
         R"({"targetCardIndex": 9106, "isSoul_material": true, "rebirthItemList": [{"ItemSeq": 120, "UseCount": 10}]})",
         C::ERROR_SPECIAL_REBIRTH_WRONG_TARGET},
        {"a hero no recipe makes", nullptr, "CardSpecialRebirth",
         R"({"targetCardIndex": 1206, "isSoul_material": true, "rebirthItemList": []})",
         C::ERROR_SPECIAL_REBIRTH_WRONG_TARGET},
        {"souls: none", nullptr, "CardSpecialRebirth", souls("[]"),
         C::ERROR_SPECIAL_REBIRTH_NOT_ENOUGH_REBIRTH_ITEM},
        {"souls: one short", nullptr, "CardSpecialRebirth", souls(R"([{"ItemSeq": 120, "UseCount": 9}])"),
         C::ERROR_SPECIAL_REBIRTH_NOT_ENOUGH_REBIRTH_ITEM},
        {"souls: one too many", nullptr, "CardSpecialRebirth", souls(R"([{"ItemSeq": 120, "UseCount": 11}])"),
         C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL},
        {"souls: more than held", nullptr, "CardSpecialRebirth",
         souls(R"([{"ItemSeq": 120, "UseCount": 21}])"), C::ERROR_SPECIAL_REBIRTH_NOT_ENOUGH_REBIRTH_ITEM},
        {"souls: the stack named twice", nullptr, "CardSpecialRebirth",
         souls(R"([{"ItemSeq": 120, "UseCount": 5}, {"ItemSeq": 120, "UseCount": 5}])"),
         C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL},
        {"souls: stones beside them", nullptr, "CardSpecialRebirth",
         souls(R"([{"ItemSeq": 120, "UseCount": 10}, {"ItemSeq": 112, "UseCount": 1}])"),
         C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL},
        {"souls: heroes beside them", nullptr, "CardSpecialRebirth",
         R"({"targetCardIndex": 7003, "isSoul_material": true, "matCardSeqList": [1], "rebirthItemList": [{"ItemSeq": 120, "UseCount": 10}]})",
         C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL},
        {"no hero", nullptr, "CardSpecialRebirth", normalWith("[]", "[121, 122]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_CARD},
        {"a hero of another row", nullptr, "CardSpecialRebirth", normalWith("[3]", "[121, 122]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_CARD},
        {"the hero named twice", nullptr, "CardSpecialRebirth", normalWith("[1, 1]", "[121, 122]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_CARD},
        {"the title hero", [](HeroItemRuleCardsTest& t) { t.m_Account.masterCardSeq = 1; },
         "CardSpecialRebirth", normal, C::ERROR_SPECIAL_REBIRTH_INVALID_MASTER_CARD},
        {"a locked hero", [](HeroItemRuleCardsTest& t) { t.FindHero(1)->is_lock = 1; }, "CardSpecialRebirth",
         normal, C::ERROR_CARD_IS_LOCK},
        {"one shard short", nullptr, "CardSpecialRebirth", normalWith("[1]", "[121]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_ITEM},
        {"a stone for a shard", nullptr, "CardSpecialRebirth", normalWith("[1]", "[121, 112]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_ITEM},
        {"a shard named twice", nullptr, "CardSpecialRebirth", normalWith("[1]", "[121, 121]"),
         C::ERROR_SPECIAL_REBIRTH_SELECT_ITEM},
        {"short of the recipe's rubies", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.ruby = 99; },
         "CardSpecialRebirth", normal, C::ERROR_NOT_ENOUGH_RUBY},
        {"short of gold", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.gold = 1; },
         "CardSpecialRebirth", normal, C::ERROR_NOT_ENOUGH_GOLD},
    });

    // The hero made is a hero got, by its row, as the achievements count it.
    testing_gameserver::AchievementRules rules;
    // Counts heroes got of row kMade alone, so the count moves only if the handler reports the row
    // of the hero it made.
    rules.Add({kMadeGot, {{"Hero_Get", "ConditionCount", {kMade}, 5}}});
    m_Store.SetAchievementRules(rules);
    // The gold price goes by grade 4, the grade of the hero made, and not by the grade 3 of the
    // hero given.
    const std::int64_t price = NDataManager::GetPriceSpecialCardComposeGold(4);
    ASSERT_EQ(Code("CardSpecialRebirth", normal), C::OK);
    EXPECT_EQ(m_Account.modes.achievements[kMadeGot].count, 1u);
    EXPECT_FALSE(FindHero(1));
    EXPECT_FALSE(Held(121));
    EXPECT_FALSE(Held(122));
    // The 100 rubies are the recipe's goods, taken from the account's 500.
    EXPECT_EQ(m_Account.userInfo.ruby, 400u);
    EXPECT_EQ(static_cast<std::int64_t>(m_Account.userInfo.gold), 1000000 - price);
    // The new hero is appended, so it is the last in the list.
    EXPECT_EQ(m_Account.heroes.back().card_index, kMade);

    // Gives a new account with no achievement counts, while the rule set above stays in the store;
    // the count expected at the end is therefore 1 again and not 2.
    SetUp();
    ASSERT_EQ(Code("CardSpecialRebirth", souls(R"([{"ItemSeq": 120, "UseCount": 10}])")), C::OK);
    EXPECT_EQ(Held(120)->item_count, 10u);
    // The four heroes from SetUp plus the new one: the soul form consumes no hero.
    EXPECT_EQ(m_Account.heroes.size(), 5u);
    EXPECT_EQ(m_Account.userInfo.ruby, 500u) << "the soul form pays no goods";
    EXPECT_EQ(m_Account.modes.achievements[kMadeGot].count, 1u);
}

// The body "[1" is an array cut short, which no request can be read from. A hero not held and an
// item not held give different codes, as the hero and the item handlers each use their own.
TEST_F(HeroItemRuleCardsTest, ALockOrATitleTakesAHeroOrItemTheAccountHolds) {
    ExpectRefusals({
        {"a hero lock of a body that does not read", nullptr, "CardLockOrUnLock", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a lock of a hero not held", nullptr, "CardLockOrUnLock", R"({"CardSeq": 99, "IsLock": true})",
         C::ERROR_DB_RS_NULL},
        {"a title of a body that does not read", nullptr, "CardMasterChange", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a title hero not held", nullptr, "CardMasterChange", R"({"new_card_seq": 99})",
         C::ERROR_DB_RS_NULL},
        {"a lock of an item not held", nullptr, "ItemLockOrUnLock", R"({"ItemSeq": 999, "IsLock": true})",
         C::ERROR_WRONG_MATERIAL_INFO},
    });
    ASSERT_EQ(Code("CardLockOrUnLock", R"({"CardSeq": 1, "IsLock": true})"), C::OK);
    EXPECT_EQ(FindHero(1)->is_lock, 1);
    // The title moves to hero 2, which is neither locked nor placed; the account stores just the
    // hero's number.
    ASSERT_EQ(Code("CardMasterChange", R"({"new_card_seq": 2})"), C::OK);
    EXPECT_EQ(m_Account.masterCardSeq, 2u);
    ASSERT_EQ(Code("ItemLockOrUnLock", R"({"ItemSeq": 100, "IsLock": true})"), C::OK);
    EXPECT_EQ(Held(100)->is_lock, 1);
    // The same packet sets and clears the lock by its IsLock flag, so it is sent both ways; a
    // handler that toggled would need a repeated lock to be found out.
    ASSERT_EQ(Code("ItemLockOrUnLock", R"({"ItemSeq": 100, "IsLock": false})"), C::OK);
    EXPECT_EQ(Held(100)->is_lock, 0);
}

// A hero decomposition takes the heroes a growth step may consume and leaves each one's grade's items by the
// decomposition table (CardDeCombineDefine), never gold.
TEST_F(HeroItemRuleCardsTest, AHeroDecompositionLeavesItsGradesItemsAndNeverTakesTheTitleHero) {
    // Returns a preparation for the given troop type, so the case table can name the type in
    // place.
    const auto placed = [](TroopType type) {
        return [type](HeroItemRuleCardsTest& t) {
            // Assigns the whole troop list, so hero 3 stands in exactly one troop.
            t.FindHero(3)->card_troop_info = std::vector<NetCardTroopInfo>{{type, NTroopsNo::TroopsNo_1, 1}};
        };
    };
    // Where two heroes are named, the sound one comes first and must still be there after the
    // refusal: the heroes are all checked before one is taken.
    ExpectRefusals({
        {"a body that does not read", nullptr, "CardDeCombine", "[1", C::ERROR_WRONG_MATERIAL_INFO},
        {"an empty list", nullptr, "CardDeCombine", R"({"cardSeqList": []})", C::ERROR_WRONG_MATERIAL_INFO},
        {"a hero named twice", nullptr, "CardDeCombine", R"({"cardSeqList": [3, 3]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a hero not held", nullptr, "CardDeCombine", R"({"cardSeqList": [3, 99]})", C::ERROR_DB_RS_NULL},
        {"the title hero", [](HeroItemRuleCardsTest& t) { t.m_Account.masterCardSeq = 3; }, "CardDeCombine",
         R"({"cardSeqList": [1, 3]})", C::ERROR_ENHANCE_INVALID_MASTER_CARD},
        {"a locked hero", [](HeroItemRuleCardsTest& t) { t.FindHero(3)->is_lock = 1; }, "CardDeCombine",
         R"({"cardSeqList": [3]})", C::ERROR_CARD_IS_LOCK},
        {"a hero in a troop", placed(TroopType::Troop_Base), "CardDeCombine", R"({"cardSeqList": [3]})",
         C::ERROR_CARD_IS_TROOP},
        {"a hero in a guild troop", [](HeroItemRuleCardsTest& t) { t.FindHero(3)->card_guild_troop = 1; },
         "CardDeCombine", R"({"cardSeqList": [3]})", C::ERROR_CARD_IS_TROOP},
        {"a training hero", [](HeroItemRuleCardsTest& t) { t.FindHero(3)->card_guild_training = 1; },
         "CardDeCombine", R"({"cardSeqList": [3]})", C::ERROR_CARD_IS_TRAINING},
        {"more heroes than a batch",
         [](HeroItemRuleCardsTest& t) {
             // Twelve more heroes beside the four of SetUp, so all sixteen in the list are really
             // held and only the size of the batch is wrong.
             for (std::uint64_t seq = 11; seq <= 22; ++seq) {
                 t.m_Account.heroes.push_back(HeroItemRuleCardsTest::Hero(seq, kWarrior, 1));
             }
         },
         "CardDeCombine", R"({"cardSeqList": [1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22]})",
         C::ERROR_CARD_DECOMBINE_MATERIAL_CNT},
        {"a hero without a row",
         [](HeroItemRuleCardsTest& t) {
             // Row 7999 is in no table, so the hero is held but has no grade to look a reward up
             // by.
             t.m_Account.heroes.push_back(HeroItemRuleCardsTest::Hero(5, 7999, 1));
         },
         "CardDeCombine", R"({"cardSeqList": [3, 5]})", C::ERROR_CARD_DECOMBINE_NOT_EXISTS_XML_DATA},
    });

    // Each grade's count of the table's item, summed into one stack and one line.
    using Define = NConstantsCS::CardDeCombineDefine;
    // Heroes of grades 4 and 1 join the grade-3 ones, so the reward is summed over three different
    // entries of the table.
    m_Account.heroes.push_back(Hero(5, kMade, 1));  // grade 4
    m_Account.heroes.push_back(Hero(6, kTool, 1));  // grade 1
    const std::uint32_t gold = m_Account.userInfo.gold;
    WebPacket::CardDeCombineRecords::Response reply;
    // Decodes the full reply and not only the header, since the reward lines are checked against
    // the bag.
    ASSERT_TRUE(eng::JsonCodec::Decode(Send("CardDeCombine", R"({"cardSeqList": [1, 3, 5, 6]})"), reply));
    ASSERT_EQ(reply.ret_code, C::OK);
    // The table is indexed by grade less one: entry 2 for heroes 1 and 3 of grade 3, entry 3 for
    // hero 5 of grade 4, entry 0 for hero 6 of grade 1.
    const std::uint32_t count = Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT[2] * 2 +
                                Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT[3] +
                                Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT[0];
    // Pins the table's own numbers. Without it a changed table would move the expected and the
    // actual count together and pass unseen.
    ASSERT_EQ(count, 51u);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::ItemInven);
    EXPECT_EQ(reply.packages[0].RewardIndex, Define::CARD_DECOMBINE_REWARD_ITEM_INDEX[0]);
    EXPECT_EQ(reply.packages[0].RewardCount, count);
    // The reply names the stack by its number, and that number must lead to an item in the bag, or
    // the client would show a reward it cannot find.
    const NetItemInfo* left = Held(reply.packages[0].RewardGuid);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->item_index, Define::CARD_DECOMBINE_REWARD_ITEM_INDEX[0]);
    EXPECT_EQ(left->item_count, count);
    EXPECT_EQ(m_Account.userInfo.gold, gold) << "a decomposition pays in its items, not in gold";
    EXPECT_FALSE(FindHero(1) || FindHero(3) || FindHero(5) || FindHero(6));
    // Heroes 2 and 4 were not in the request and must survive, although hero 4 is of the same row
    // as hero 1.
    EXPECT_TRUE(FindHero(2) && FindHero(4));
}

// The extraction: the hero's extractable skills back to level 1 for their stones, paid with one ticket or
// the ruby price; the stones a stack of their own, numbered past every held and worn item.
TEST_F(HeroItemRuleCardsTest, ASkillExtractionPaysItsTicketOrRubiesForTheStonesOfTheHerosSkills) {
    // Gives hero 1 a single record, kStrike at the chosen level. At level 1 nothing was spent on
    // the skill, so an extraction has nothing to return.
    const auto skillAt = [](std::uint8_t level) {
        return [level](HeroItemRuleCardsTest& t) {
            t.FindHero(1)->card_skill_info = std::vector<NetCardSkillInfo>{{1, kStrike, level}};
            t.m_Account.modes.items.push_back(Item(140, kExtractTicket, 1));
        };
    };
    // Builds the body with the crystal and the ruby flag left out unless asked for, so a plain
    // ticket request has the shape of one that never mentions them.
    const auto extract = [](const std::string& tickets, std::uint64_t hero = 1, bool ruby = false,
                            std::uint64_t crystal = 0) {
        return R"({"base_card_seq": )" + std::to_string(hero) +
               (crystal ? R"(, "devil_item_seq": )" + std::to_string(crystal) : std::string()) +
               (ruby ? R"(, "use_ruby_flag": true)" : "") + R"(, "use_material": )" + tickets + "}";
    };
    const std::string ticket = R"([{"ItemSeq": 140, "UseCount": 1}])";
    ExpectRefusals({
        {"a body that does not read", skillAt(3), "SkillExtraction", "[1", C::ERROR_DB_RS_NULL},
        {"a hero not held", skillAt(3), "SkillExtraction", extract(ticket, 99), C::ERROR_DB_RS_NULL},
        {"a devil crystal the hero does not wear", skillAt(3), "SkillExtraction",
         extract(ticket, 1, false, 132), C::ERROR_ITEM_DEVIL_EMPTY},
        {"every skill at level 1", skillAt(1), "SkillExtraction", extract(ticket),
         C::ERROR_SKILL_EXTRACTION_NOT_EXISTS_SKILL_INFO},
        {"no ticket named", skillAt(3), "SkillExtraction", extract("[]"), C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a ticket not held", skillAt(3), "SkillExtraction", extract(R"([{"ItemSeq": 999, "UseCount": 1}])"),
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a stone for a ticket", skillAt(3), "SkillExtraction",
         extract(R"([{"ItemSeq": 130, "UseCount": 1}])"), C::ERROR_WRONG_MATERIAL_INFO},
        {"the ticket named twice", skillAt(3), "SkillExtraction",
         extract(R"([{"ItemSeq": 140, "UseCount": 1}, {"ItemSeq": 140, "UseCount": 1}])"),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"more tickets than the step takes",
         [&skillAt](HeroItemRuleCardsTest& t) {
             skillAt(3)(t);
             t.Held(140)->item_count = 2;
         },
         "SkillExtraction", extract(R"([{"ItemSeq": 140, "UseCount": 2}])"), C::ERROR_WRONG_MATERIAL_INFO},
        {"a locked ticket",
         [&skillAt](HeroItemRuleCardsTest& t) {
             skillAt(3)(t);
             t.Held(140)->is_lock = 1;
         },
         "SkillExtraction", extract(ticket), C::ERROR_ITEM_IS_LOCK},
        {"short of rubies",
         [&skillAt](HeroItemRuleCardsTest& t) {
             skillAt(3)(t);
             // The extraction costs 100 rubies, as the successful case below shows with 500
             // falling to 400, so 99 is one short.
             t.m_Account.userInfo.ruby = 99;
         },
         "SkillExtraction", extract("[]", 1, true), C::ERROR_NOT_ENOUGH_RUBY},
        {"tickets named beside the rubies", skillAt(3), "SkillExtraction", extract(ticket, 1, true),
         C::ERROR_WRONG_MATERIAL_INFO},
    });

    // The crystal, the highest number of all, worn: the stones never take its number.
    struct Case {
        const char* name;
        bool ruby;
        std::uint32_t rubyAfter;
        std::uint32_t ticketsAfter;
    };
    // The same extraction is paid once each way. With the ticket the rubies stay at 500 and the
    // ticket is gone; with rubies 100 are paid and the ticket stays.
    for (const Case& c : {Case{"tickets", false, 500, 0}, Case{"rubies", true, 400, 1}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Level 3 means two raises were paid, from 1 to 2 and from 2 to 3, which is what the
        // returned stones add up to.
        FindHero(1)->card_skill_info = std::vector<NetCardSkillInfo>{{1, kStrike, 3}};
        m_Account.modes.items.push_back(Item(31, kExtractTicket, 1));  // numbered below the crystal
        // The request names crystal 132, and a crystal the hero does not wear would be refused, so
        // it is put on first.
        Wear(1, 132);
        const std::string body =
            extract(c.ruby ? "[]" : R"([{"ItemSeq": 31, "UseCount": 1}])", 1, c.ruby, 132);
        WebPacket::SkillExtractionRecords::Response reply;
        // The full reply is needed for the number, row and count of the stones given.
        ASSERT_TRUE(eng::JsonCodec::Decode(Send("SkillExtraction", body), reply));
        ASSERT_EQ(reply.ret_code, C::OK);
        ASSERT_EQ(reply.package.size(), 1u);
        // Fire stones, because kWarrior's traits name Fire as its element.
        EXPECT_EQ(reply.package[0].RewardIndex, kFireStone);
        // The cost of each level raised is given back in full: the stones of level 3 plus those of
        // level 2. Level 1 costs nothing.
        EXPECT_EQ(reply.package[0].RewardCount, static_cast<std::uint32_t>(NSkillData::GetSkillStoneCost(3) +
                                                                           NSkillData::GetSkillStoneCost(2)));
        EXPECT_NE(reply.package[0].RewardGuid, 132u) << "the worn crystal keeps its number to itself";
        // Counts the bag items that carry the number in the reply. Exactly one means the stones
        // are there and share their number with nothing else in the bag.
        int numbered = 0;
        for (const NetItemInfo& item : m_Account.modes.items) {
            numbered += item.item_seq == reply.package[0].RewardGuid ? 1 : 0;
        }
        EXPECT_EQ(numbered, 1);
        EXPECT_EQ(FindHero(1)->card_skill_info->at(0).skill_level, 1);
        EXPECT_EQ(m_Account.userInfo.ruby, c.rubyAfter);
        EXPECT_EQ(reply.after_ruby, c.rubyAfter);
        // A used-up stack may be gone from the bag, and a missing stack is read as 0 so that the
        // pointer is not followed.
        EXPECT_EQ(Held(31) ? Held(31)->item_count : 0u, c.ticketsAfter);
    }
}

// The hero growth steps' bodies and targets (their table rows are held by the hero raise screens' tests), the
// library, the promotion message no screen sends, the costume and the state clearing.
TEST_F(HeroItemRuleCardsTest, TheCollectionsOtherRequestsTakeAHeroTheAccountHolds) {
    // Gives the account a costume under a family and tells the store's rules which family the
    // costume belongs to. The equip cases need both, as owning a costume and being allowed to wear
    // it are refused with different codes.
    const auto owning = [](std::uint32_t group, std::uint32_t costume, std::uint32_t costumeGroup) {
        return [=](HeroItemRuleCardsTest& t) {
            t.m_Account.modes.costumes[group] = {costume};
            testing_gameserver::ShopRules rules;
            rules.costumeGroups[costume] = costumeGroup;
            // The shop rules stay in the store through later SetUp calls, while the costume goes
            // with the account. A case without this preparation can thus still meet the rules of
            // an earlier one, but it owns no costume.
            t.m_Store.SetShopRules(std::move(rules));
        };
    };
    // The costume of family 71 is owned, so it is refused purely because hero 1 is of family 70.
    // The successor case at the last level and the one whose row has none send the same body and
    // differ only in the hero's level.
    ExpectRefusals({
        {"potential: a body that does not read", nullptr, "CardPotentialEnhance", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"potential: no material", nullptr, "CardPotentialEnhance",
         R"({"base_card_seq": 2, "material_card_seq_list": [], "material_item_seq_list": []})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"potential: a target not held", nullptr, "CardPotentialEnhance",
         R"({"base_card_seq": 99, "material_card_seq_list": [1], "material_item_seq_list": []})",
         C::ERROR_DB_RS_NULL},
        {"successor: a body that does not read", nullptr, "CardHeirEnhance", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"successor: no material", nullptr, "CardHeirEnhance",
         R"({"heri_card_seq": 2, "mat_card_seq_list": [], "isLevelUp": false})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"successor: a target not held", nullptr, "CardHeirEnhance",
         R"({"heri_card_seq": 99, "mat_card_seq_list": [1], "isLevelUp": false})", C::ERROR_DB_RS_NULL},
        {"successor: at the last level",
         [](HeroItemRuleCardsTest& t) {
             // Set to the table's own maximum, so the case keeps testing the limit if the limit is
             // moved.
             t.FindHero(2)->card_heir_level = NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL;
         },
         "CardHeirEnhance", R"({"heri_card_seq": 2, "mat_card_seq_list": [1], "isLevelUp": false})",
         C::ERROR_ENHANCE_INVALID_ENHANCE},
        {"successor: a hero whose row has none", nullptr, "CardHeirEnhance",
         R"({"heri_card_seq": 2, "mat_card_seq_list": [1], "isLevelUp": false})",
         C::ERROR_HEIR_BASE_NOT_CONDITION},
        {"library: a body that does not read", nullptr, "CardLibrary", "[1", C::ERROR_WRONG_MATERIAL_INFO},
        {"promotion message: a body that does not read", nullptr, "CardPromoteUpdate", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"promotion message: a hero not held", nullptr, "CardPromoteUpdate",
         R"({"card_seq": 99, "material_items": [1]})", C::ERROR_DB_RS_NULL},
        {"costume: a body that does not read", nullptr, "CardCostumeEquip", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"costume: a hero not held", owning(70, 501, 70), "CardCostumeEquip",
         R"({"card_seq": 99, "costume_index": 501})", C::ERROR_DB_RS_NULL},
        {"costume: one not owned", owning(70, 501, 70), "CardCostumeEquip",
         R"({"card_seq": 1, "costume_index": 502})", C::ERROR_CARD_COSTUME_NOT_EXIST_COSTUME},
        {"costume: another family's", owning(71, 511, 71), "CardCostumeEquip",
         R"({"card_seq": 1, "costume_index": 511})", C::ERROR_CARD_COSTUME_CARD_GROUP},
        {"state clearing: a body that does not read", nullptr, "CardUnLockForUse", "[1",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"state clearing: a hero not held", nullptr, "CardUnLockForUse", R"({"CardSeq": 99})",
         C::ERROR_DB_RS_NULL},
    });

    // Taken here by hand because the request succeeds and ExpectRefusals therefore does not cover
    // it.
    const std::string before = Saved();
    EXPECT_EQ(Code("CardPromoteUpdate", R"({"card_seq": 2, "material_items": [1]})"), C::OK);
    EXPECT_EQ(Saved(), before) << "the promotion message changes nothing";

    // The preparation is called on the fixture itself, as ExpectRefusals has just reset the
    // account and the costume must be owned again.
    owning(70, 501, 70)(*this);
    ASSERT_EQ(Code("CardCostumeEquip", R"({"card_seq": 1, "costume_index": 501})"), C::OK);
    EXPECT_EQ(FindHero(1)->costume_index, 501u);
    // The body leaves the costume out, and the missing field reads as 0, which takes the costume
    // off.
    ASSERT_EQ(Code("CardCostumeEquip", R"({"card_seq": 1})"), C::OK);
    EXPECT_EQ(FindHero(1)->costume_index, 0u) << "0 is the hero's own look";

    NetCardInfo& placed = *FindHero(3);
    placed.is_lock = 1;
    // Three troops of different types, so the test can tell an entry that is kept from those that
    // are cleared.
    placed.card_troop_info =
        std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1},
                                      {TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1, 2},
                                      {TroopType::Troop_Raid, NTroopsNo::TroopsNo_1, 3}};
    ASSERT_EQ(Code("CardUnLockForUse", R"({"CardSeq": 3})"), C::OK);
    EXPECT_EQ(FindHero(3)->is_lock, 0);
    ASSERT_TRUE(FindHero(3)->card_troop_info);
    // The lock and the other two places are gone. The size is checked first because front() on an
    // empty list is undefined.
    ASSERT_EQ(FindHero(3)->card_troop_info->size(), 1u);
    EXPECT_EQ(FindHero(3)->card_troop_info->front().troop_type, TroopType::Troop_GuildGate)
        << "the guild gate's guard stays";
}

// A skill level: the next level's stones (NSkillData::GetSkillStoneCost) of the hero's element and its gold.
TEST_F(HeroItemRuleCardsTest, ASkillLevelTakesTheNextLevelsStonesOfTheHerosElementAndItsGold) {
    // With the crystal left at 0 the request means one of the hero's own skills; another number
    // names a crystal that the hero must wear.
    const auto raise = [](const std::string& stones, std::uint64_t hero = 1, std::uint32_t skill = kStrike,
                          std::uint64_t crystal = 0) {
        return R"({"base_card_seq": )" + std::to_string(hero) + R"(, "base_skill_index": )" +
               std::to_string(skill) + R"(, "devil_item_seq": )" + std::to_string(crystal) +
               R"(, "use_material": )" + stones + "}";
    };
    // Three fire stones are what level 2 takes, so the cases with 2 and 4 stones are one short and
    // one over.
    const std::string three = R"([{"ItemSeq": 130, "UseCount": 3}])";
    // Cases without this preparation leave the hero with no skill records, and its kStrike then
    // counts as level 1: the successful raise below ends at level 2.
    const auto skillAt = [](std::uint8_t level) {
        return [level](HeroItemRuleCardsTest& t) {
            t.FindHero(1)->card_skill_info = std::vector<NetCardSkillInfo>{{1, kStrike, level}};
        };
    };
    // The stack of 130 holds 20. Naming 15 of it twice passes if each line is checked alone, so
    // the handler has to add up the lines of one stack, 30 in all, before comparing. The level
    // 0xff marks a sealed skill and has to be refused before it is taken for a level above the
    // top.
    ExpectRefusals({
        {"a body that does not read", nullptr, "SkillEnhance", "[1", C::ERROR_WRONG_MATERIAL_INFO},
        {"a hero not held", nullptr, "SkillEnhance", raise(three, 99), C::ERROR_DB_RS_NULL},
        {"a skill the hero lacks", nullptr, "SkillEnhance", raise(three, 1, 9999),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a sealed skill", skillAt(0xff), "SkillEnhance", raise(three), C::ERROR_WRONG_MATERIAL_INFO},
        {"a skill at its top", skillAt(NConstantsCS::SkillDefine::MAX_SKILL_LEVEL), "SkillEnhance",
         raise(three), C::ERROR_ENHANCE_INVALID_ENHANCE},
        {"a devil crystal the hero does not wear", nullptr, "SkillEnhance", raise(three, 1, kStrike, 132),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"stones not held", nullptr, "SkillEnhance", raise(R"([{"ItemSeq": 999, "UseCount": 3}])"),
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"stones of another element", nullptr, "SkillEnhance", raise(R"([{"ItemSeq": 131, "UseCount": 3}])"),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack named past its count", nullptr, "SkillEnhance",
         raise(R"([{"ItemSeq": 130, "UseCount": 15}, {"ItemSeq": 130, "UseCount": 15}])"),
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a stone short", nullptr, "SkillEnhance", raise(R"([{"ItemSeq": 130, "UseCount": 2}])"),
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a stone more than the level takes", nullptr, "SkillEnhance",
         raise(R"([{"ItemSeq": 130, "UseCount": 4}])"), C::ERROR_WRONG_MATERIAL_INFO},
        {"short of gold", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.gold = 1; }, "SkillEnhance",
         raise(three), C::ERROR_NOT_ENOUGH_GOLD},
    });

    // The bodies above have the number 3 written out. If the cost table changed, this stops the
    // test here with a clear reason.
    ASSERT_EQ(NSkillData::GetSkillStoneCost(2), 3);
    ASSERT_EQ(Code("SkillEnhance", raise(three)), C::OK);
    // The hero had no records before, so the raise must have created the list.
    ASSERT_TRUE(FindHero(1)->card_skill_info);
    EXPECT_EQ(FindHero(1)->card_skill_info->at(0).skill_level, 2);
    // Three of the stack's 20 stones are gone.
    EXPECT_EQ(Held(130)->item_count, 17u);
    EXPECT_EQ(static_cast<std::int64_t>(m_Account.userInfo.gold),
              1000000 - NSkillData::GetSkillEnhanceGoldCost(2));
}

// A worn devil crystal's skill is the crystal's: its level follows the crystal's enhance points, the raise
// takes the next level's stones and the gold of the crystal's grade, and lifts the crystal's points to the
// next level's, which the reply names with the crystal; the hero's own skill records stay as they were.
TEST_F(HeroItemRuleCardsTest, AWornCrystalsSkillRaisesTheCrystalsEnhancePoints) {
    // The number is also written as plain 150 in the request body below, so both have to change
    // together.
    constexpr std::uint64_t kWorn = 150;
    // The points one enhance step is worth at grade 3, the crystal's grade. A level is read as
    // points divided by this, plus 1.
    const std::uint32_t perLevel = NItemData::Enhance2EnhancePoint(3, 1);
    // At 0 all levels would have the same points, and the checks below would pass without proving
    // anything.
    ASSERT_GT(perLevel, 0u);
    // Builds the crystal directly on the hero with the wanted points. It does not pass through the
    // bag, so Wear is not used.
    const auto wearing = [](std::uint64_t heroSeq, std::uint32_t points) {
        return [heroSeq, points](HeroItemRuleCardsTest& t) {
            NetItemInfo crystal = Item(kWorn, kSkillCrystal);
            crystal.card_seq = heroSeq;
            crystal.item_enhance_point = points;
            t.FindHero(heroSeq)->equip_items.emplace().push_back(crystal);
        };
    };
    // The hero is always 1, so a crystal put on hero 2 makes the case of another hero's crystal.
    const auto raise = [](int stones, std::uint32_t skill = kCrystalSkill) {
        return R"({"base_card_seq": 1, "base_skill_index": )" + std::to_string(skill) +
               R"(, "devil_item_seq": 150, "use_material": [{"ItemSeq": 130, "UseCount": )" +
               std::to_string(stones) + "}]}";
    };
    const int stones = NSkillData::GetSkillStoneCost(2);
    // Five of the cases break the request or the account around a crystal that could be raised.
    // The last gives it MAX_SKILL_LEVEL - 1 steps of points, which reads as the top level because
    // no points already mean level 1.
    ExpectRefusals({
        {"a crystal not worn",
         [](HeroItemRuleCardsTest& t) { t.m_Account.modes.items.push_back(Item(kWorn, kSkillCrystal)); },
         "SkillEnhance", raise(stones), C::ERROR_WRONG_MATERIAL_INFO},
        {"a crystal of another hero", wearing(2, 0), "SkillEnhance", raise(stones),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a skill the crystal lacks", wearing(1, 0), "SkillEnhance", raise(stones, kStrike),
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a stone short", wearing(1, 0), "SkillEnhance", raise(stones - 1), C::ERROR_NOT_ENOUGH_MATERIAL},
        {"short of gold",
         [&](HeroItemRuleCardsTest& t) {
             wearing(1, 0)(t);
             t.m_Account.userInfo.gold = 1;
         },
         "SkillEnhance", raise(stones), C::ERROR_NOT_ENOUGH_GOLD},
        {"the top level", wearing(1, perLevel * (NConstantsCS::SkillDefine::MAX_SKILL_LEVEL - 1)),
         "SkillEnhance", raise(stones), C::ERROR_ENHANCE_INVALID_ENHANCE},
    });

    struct Step {
        std::uint32_t pointsBefore;
        int levelAfter;
    };
    // The middle step starts one point above level 2 and must end at exactly 2 x perLevel: the
    // raise sets the points to the next level's value, so the odd point is not carried along. The
    // other two start exactly on levels 1 and 3.
    for (const Step step : {Step{0, 2}, Step{perLevel + 1, 3}, Step{2 * perLevel, 4}}) {
        SCOPED_TRACE(step.levelAfter);
        SetUp();
        wearing(1, step.pointsBefore)(*this);
        // The price goes by the level reached and not by the level left, the same as for the
        // hero's own skills.
        const int cost = NSkillData::GetSkillStoneCost(step.levelAfter);
        WebPacket::SkillEnhanceRecords::Response reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(Send("SkillEnhance", raise(cost)), reply));
        ASSERT_EQ(reply.ret_code, C::OK);
        // Level 1 stands at no points, so level n stands at n - 1 steps.
        const std::uint32_t points = perLevel * static_cast<std::uint32_t>(step.levelAfter - 1);
        EXPECT_EQ(reply.devil_item_seq, kWorn);
        EXPECT_EQ(reply.after_enhance_point, points);
        EXPECT_EQ(reply.after_skill_level, static_cast<std::uint32_t>(step.levelAfter));
        EXPECT_EQ(FindHero(1)->equip_items->front().item_enhance_point, points);
        // The function counts from 0, while skill levels count from 1.
        EXPECT_EQ(NItemData::EnhancePoint2SkillLevel(3, points) + 1, step.levelAfter)
            << "the level the crystal screens read from the points";
        EXPECT_EQ(Held(130)->item_count, 20u - static_cast<std::uint32_t>(cost));
        // A crystal's skill has a gold table of its own, which takes the crystal's grade, 3,
        // beside the level.
        const std::int64_t gold = 1000000 - NSkillData::GetDevilSkillEnhanceGoldCost(step.levelAfter, 3);
        EXPECT_EQ(static_cast<std::int64_t>(m_Account.userInfo.gold), gold);
        EXPECT_EQ(reply.after_gold, static_cast<std::uint32_t>(gold));
        ASSERT_TRUE(FindHero(1)->card_skill_info)
            << "the hero's record of the crystal's skill, read at login";
        // One record, at the crystal's level: the hero had none before, and the raise adds none
        // for its own skill kStrike.
        ASSERT_EQ(FindHero(1)->card_skill_info->size(), 1u);
        EXPECT_EQ(FindHero(1)->card_skill_info->front().skill_level, step.levelAfter);
    }
}

// The sample recipes are the compose screen's: heroes 1004 to 1006, and none for a defence tool's card.
TEST_F(HeroItemRuleCardsTest, TheSampleRebirthTableReadsAsTheComposeScreenListsIt) {
    // A fresh set of rows, not the store's, so that only the recipes in the file are found and the
    // one from SetUp is not.
    CardGroups rows;
    std::string error;
    // The path is relative, so the tests have to run from the directory that holds samples. A
    // failure prints the reader's own message.
    ASSERT_TRUE(rows.ReadRebirthTable("samples/bundle/xml/CardSpecialRebirth.xml", error)) << error;
    for (std::uint32_t index : {1004u, 1005u, 1006u}) {
        EXPECT_TRUE(rows.RebirthRecipeOf(index)) << index;
    }
    EXPECT_FALSE(rows.RebirthRecipeOf(9106));
    // The same row 1206 stands for a hero no recipe makes in the rebirth cases, so the sample
    // table must agree.
    EXPECT_FALSE(rows.RebirthRecipeOf(1206));
    // Refers into rows, which has to outlive it. The loop above has already shown that the recipe
    // of 1004 exists.
    const NCardSpecialRebirth& first = *rows.RebirthRecipeOf(1004);
    // Sizes are asserted before entries are indexed, so a shorter table fails cleanly and is not
    // read past its end.
    ASSERT_EQ(first.m_MatCardList.size(), 2u);
    EXPECT_EQ(first.m_MatCardList[1].index, 1003);
    ASSERT_EQ(first.m_MatGoodsList.size(), 1u);
    EXPECT_EQ(first.m_MatGoodsList[0].count, 100);
    ASSERT_EQ(first.m_MatSoulList.size(), 1u);
    EXPECT_EQ(first.m_MatSoulList[0].index, 5044);
}

// The sample item table has the decomposition's item: a counted stack that holds a full batch of the
// highest grade's heroes, so the stack a decomposition leaves has its row (name, icon, count) in the pack.
TEST_F(HeroItemRuleCardsTest, TheSampleItemTableHasTheDecompositionsItem) {
    using Define = NConstantsCS::CardDeCombineDefine;
    std::string error;
    const std::optional<ItemKinds> sample = ItemKinds::ReadTable("samples/bundle/xml/Item.xml", error);
    ASSERT_TRUE(sample) << error;
    // The highest count of any grade, found by search, so the table need not be in rising order.
    const std::uint32_t most = *std::max_element(Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT.begin(),
                                                 Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT.end());
    for (const std::uint32_t index : Define::CARD_DECOMBINE_REWARD_ITEM_INDEX) {
        const ItemKinds::Kind* kind = sample->Find(index);
        // Stops at a missing row, since the checks below follow the pointer.
        ASSERT_TRUE(kind) << index;
        EXPECT_TRUE(kind->SellsByPiece()) << "a counted stack";
        // The worst case is a full batch of heroes of the most generous grade, all summed into one
        // stack. The product is taken in 64 bits so that it cannot overflow before the comparison.
        EXPECT_GE(kind->countMax, static_cast<std::int64_t>(most) * NConstantsCS::Restriction::CardDeCompose);
    }
}

// Whole items, pieces of a stack and heroes are sold by three packets, each with its own list. A
// worn item counts as not held, since it is out of the bag. The title hero has a sale code of its
// own here, while growth and decomposition use the enhance one.
TEST_F(HeroItemRuleCardsTest, ARefusedSaleNamesItsReasonAndChangesNothing) {
    ExpectRefusals({
        {"items: an empty list", nullptr, "ItemListSell", R"({"item_sell_list": []})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"items: one not held", nullptr, "ItemListSell", R"({"item_sell_list": [100, 999]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"items: one named twice", nullptr, "ItemListSell", R"({"item_sell_list": [100, 100]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"items: a worn one", [](HeroItemRuleCardsTest& t) { t.Wear(1, 100); }, "ItemListSell",
         R"({"item_sell_list": [100]})", C::ERROR_WRONG_MATERIAL_INFO},
        {"items: a locked one", [](HeroItemRuleCardsTest& t) { t.Held(100)->is_lock = 1; }, "ItemListSell",
         R"({"item_sell_list": [100]})", C::ERROR_ITEM_IS_LOCK},
        {"pieces: more than the stack holds", nullptr, "ItemSell",
         R"({"item_list": [{"ItemSeq": 112, "UseCount": 6}]})", C::ERROR_ITEM_SELL_COUNT_ERROR},
        {"pieces: none", nullptr, "ItemSell", R"({"item_list": [{"ItemSeq": 112, "UseCount": 0}]})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"heroes: the title hero", [](HeroItemRuleCardsTest& t) { t.m_Account.masterCardSeq = 3; },
         "CardListSell", R"({"card_sell_list": [3]})", C::ERROR_SELL_INVALID_MASTER_CARD},
        {"heroes: a locked one", [](HeroItemRuleCardsTest& t) { t.FindHero(3)->is_lock = 1; }, "CardListSell",
         R"({"card_sell_list": [3]})", C::ERROR_CARD_IS_LOCK},
        {"heroes: one in a troop",
         [](HeroItemRuleCardsTest& t) {
             // The guild troop and the training are plain fields of the hero, but a normal troop
             // is an entry in this list, so the handler has to look in both places to find a hero
             // that is in use.
             t.FindHero(3)->card_troop_info =
                 std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}};
         },
         "CardListSell", R"({"card_sell_list": [3]})", C::ERROR_CARD_IS_TROOP},
        {"heroes: one in a guild troop",
         [](HeroItemRuleCardsTest& t) { t.FindHero(3)->card_guild_troop = 1; }, "CardListSell",
         R"({"card_sell_list": [3]})", C::ERROR_CARD_IS_TROOP},
        {"heroes: one training", [](HeroItemRuleCardsTest& t) { t.FindHero(3)->card_guild_training = 1; },
         "CardListSell", R"({"card_sell_list": [3]})", C::ERROR_CARD_IS_TRAINING},
        {"heroes: one not held", nullptr, "CardListSell", R"({"card_sell_list": [9]})", C::ERROR_DB_RS_NULL},
        {"heroes: one named twice", nullptr, "CardListSell", R"({"card_sell_list": [3, 3]})",
         C::ERROR_WRONG_MATERIAL_INFO},
    });
}

// The isRuby flag picks the purse. The gold and ruby cases each lower just the purse their request
// names, so a handler that charged the other one would not refuse.
TEST_F(HeroItemRuleCardsTest, ARefusedDecompositionNamesItsReasonAndChangesNothing) {
    ExpectRefusals({
        {"an empty list", nullptr, "ItemDeCombine", R"({"ItemSeqList": [], "isRuby": false})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"an item not held", nullptr, "ItemDeCombine", R"({"ItemSeqList": [999], "isRuby": false})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"an item named twice", nullptr, "ItemDeCombine", R"({"ItemSeqList": [100, 100], "isRuby": false})",
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a locked item", [](HeroItemRuleCardsTest& t) { t.Held(100)->is_lock = 1; }, "ItemDeCombine",
         R"({"ItemSeqList": [100], "isRuby": false})", C::ERROR_ITEM_IS_LOCK},
        {"a material, which does not break", nullptr, "ItemDeCombine",
         R"({"ItemSeqList": [112], "isRuby": false})", C::ERROR_ITEM_DECOMPOSE_ITEM_RES_DATA},
        {"short of gold", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.gold = 8999; }, "ItemDeCombine",
         R"({"ItemSeqList": [100], "isRuby": false})", C::ERROR_NOT_ENOUGH_GOLD},
        {"short of rubies", [](HeroItemRuleCardsTest& t) { t.m_Account.userInfo.ruby = 2; }, "ItemDeCombine",
         R"({"ItemSeqList": [100], "isRuby": true})", C::ERROR_NOT_ENOUGH_RUBY},
    });
}

// A decomposition refuses a running or ended period; the attendance items that were never used break.
TEST_F(HeroItemRuleCardsTest, ADecompositionRefusesTimeLimitedItems) {
    struct Case {
        NItemExpireType expire;
        C code;
    };
    // Only the first two kinds may break. An attendance item counts as unlimited until it is first
    // used, and from AttendenceEnable on it is refused like any other running period.
    const Case cases[] = {
        {NItemExpireType::None, C::OK},
        {NItemExpireType::AttendenceNotUse, C::OK},
        {NItemExpireType::PeriodEnable, C::ERROR_ITEM_DECOMPOSE_ITEM_DECOMPOSE_RES_DATA},
        {NItemExpireType::PeriodDisable, C::ERROR_ITEM_DECOMPOSE_ITEM_DECOMPOSE_RES_DATA},
        {NItemExpireType::AttendenceEnable, C::ERROR_ITEM_DECOMPOSE_ITEM_DECOMPOSE_RES_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expire));
        SetUp();
        Held(100)->expire_type = c.expire;
        // Saved after the period is set, so that the comparison does not count the case's own
        // change.
        const std::string before = Saved();
        EXPECT_EQ(Code("ItemDeCombine", R"({"ItemSeqList": [100], "isRuby": false})"), c.code);
        // The accepted and the refused cases share one loop: a refusal must leave the account as
        // saved, and a success must have taken the sword out of the bag.
        if (c.code != C::OK) {
            EXPECT_EQ(Saved(), before);
        } else {
            EXPECT_FALSE(Held(100));
        }
    }
}

}  // namespace
