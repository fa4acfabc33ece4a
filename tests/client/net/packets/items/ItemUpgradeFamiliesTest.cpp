// The item upgrade families against the stand-in: the packet each sends, the keys of its body, what its
// answer changes on the client and in the account; and that a refused, unreadable or lost answer changes
// nothing and leaves no wait cover.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemData.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "engine/codec/JsonCodec.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/FailedAnswers.h"
#include "tests/support/ItemRows.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives the session's item upgrade calls through a table whose entries pair a call with its
// packet, fragments of the request body and checks on the result. One test walks the table with
// good answers, another walks it again for a set of failed answers and compares a text snapshot of
// the client before and after. Smaller tests cover the parsing of remaining counts, an enhance
// that must not be sent, the detail figure of the selected hero and the rereading of items after a
// refusal. The fixture gives server and client the same items, and the looping tests rebuild it
// for each case, so no case sees the stones or gold another one spent.
constexpr std::uint32_t kItemUpgradeFamiliesWeapon = 501;
constexpr std::uint32_t kItemUpgradeFamiliesStone = 601;
constexpr std::uint32_t kItemUpgradeFamiliesResetTicket = 602;
// This and the worn number below are sequence numbers of single records, while the three above are
// item kinds. 501 is used as both: it is the weapon kind and also the sequence number of one bag
// weapon, so a literal 501 in a request names that one item.
constexpr std::uint64_t kItemUpgradeFamiliesHero = 77;
constexpr std::uint64_t kItemUpgradeFamiliesWorn = 500;
// A successful amplify to level 3 that leaves the start gold.
constexpr const char* kAmplifiedToThree =
    R"({"ret_code":0,"result_item_amp_level":3,"IsSucc":true,"failType":0,"Gold":1000})";

// A signed-in player with a weapon 501 (amplify point 2), stone stacks 600 (5) and 610 (2), a reset ticket
// 620, weapons 701-714 and a hero wearing weapon 500 (amplify point 3).
class ItemUpgradeFamiliesTest : public modestest::ItemServerTest {
public:
    void SetUp() override {
        ItemServerTest::SetUp();
        // Enhance points by the rows: a weapon of grade 3 (54 points a level) gives ceil(54 x 0.1) = 6 as a
        // material, a stone of grade 1 its 6.
        NItemData weapon =
            testsupport::ItemRow(kItemUpgradeFamiliesWeapon, NItemType::Weapon, NItemUseType::Permanent, 1);
        weapon.m_ItemGrade = 3;
        weapon.m_EnhanceAmp = 0.1f;
        NItemData stone =
            testsupport::ItemRow(kItemUpgradeFamiliesStone, NItemType::Material, NItemUseType::Count, 99);
        stone.m_ItemGrade = 1;
        stone.m_EnhanceAmp = 1.0f;
        const NItemData ticket = testsupport::ItemRow(kItemUpgradeFamiliesResetTicket,
                                                      NItemType::DisenchantFree, NItemUseType::Count, 99);
        testsupport::SetItemRows(*m_Data, {weapon, stone, ticket});
        // The server's kinds come from the same rows as the client's, so both sides work out
        // points and prices from the same grades.
        m_Server->SetItemKinds(testsupport::ServerKinds({weapon, stone, ticket}));
        std::vector<NetItemInfo> items{testsupport::ItemRecord(501, kItemUpgradeFamiliesWeapon, 1),
                                       testsupport::ItemRecord(600, kItemUpgradeFamiliesStone, 5),
                                       testsupport::ItemRecord(610, kItemUpgradeFamiliesStone, 2),
                                       testsupport::ItemRecord(620, kItemUpgradeFamiliesResetTicket, 1)};
        // Point 2 leaves room for one step up: an enchant or a fixed amplify answer takes it to 3,
        // and a conversion leaves it at 2.
        items[0].item_amp_point = 2;
        for (std::uint64_t seq = 701; seq <= 714; ++seq) {
            items.push_back(testsupport::ItemRecord(seq, kItemUpgradeFamiliesWeapon, 1));
        }
        m_Server->SetItems("mode", items);
        // Recipe 9 makes the weapon from five stones and 400 gold.
        testing_gameserver::CombineRules recipes;
        recipes.Add(9, {kItemUpgradeFamiliesWeapon, 400, {{kItemUpgradeFamiliesStone, 5, 0}}});
        m_Server->SetCombineRules(std::move(recipes));
        NetItemInfo worn = testsupport::ItemRecord(kItemUpgradeFamiliesWorn, kItemUpgradeFamiliesWeapon, 1);
        worn.item_amp_point = 3;
        const NetCardInfo hero = testsupport::HeroWearing(kItemUpgradeFamiliesHero, worn);
        m_Server->SetHeroes("mode", {hero});
        // The hero goes to the server and is also filed on the client, because the item list read
        // below fills the bag and Worn() looks the weapon up among the heroes.
        testsupport::FileHero(hero);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // Four single records plus the fourteen weapons 701 to 714 make 18. The worn weapon is not
        // in the bag and so is not counted.
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 18u);
        m_Session->m_SelectItemInstList.clear();
    }
    void TearDown() override {
        // Cleared while the session is still up, before the base class takes its part down, so
        // materials picked by one case do not reach the next.
        m_Session->m_SelectItemInstList.clear();
        ItemServerTest::TearDown();
    }
    // Searches the heroes' gear by the sequence number as text, not the bag, so Held() and Count()
    // are no substitute for it. Callers use the result without a null check, which relies on SetUp
    // having filed the hero.
    static std::shared_ptr<NItemInstance> Worn() {
        return NCardTroopInven::FindItemInst(std::to_string(kItemUpgradeFamiliesWorn));
    }
    std::optional<NetItemInfo> Stored(std::uint64_t seq) const {
        // Copies the account as it is now, so a result does not follow later requests; call again
        // after each one. An item the account's list does not hold gives nullopt, so read the
        // result directly just where the item must still exist.
        const auto account = *m_Server->FindAccount("mode");
        for (const NetItemInfo& item : account.modes.items) {
            if (item.item_seq == seq) {
                return item;
            }
        }
        return std::nullopt;
    }
    // The stand-in prices an enchant or a conversion in amplify stones and gold: stack 600 becomes amplify
    // stones (for the stand-in) of that count, the weapon 501 gets that many option lines and the account
    // 200,000 gold; the client reads the items again.
    void PrepareAwaken(std::uint32_t stones, std::size_t lines) {
        NItemData weapon =
            testsupport::ItemRow(kItemUpgradeFamiliesWeapon, NItemType::Weapon, NItemUseType::Permanent, 1);
        weapon.m_ItemGrade = 3;
        const NItemData stone = testsupport::ItemRow(kItemUpgradeFamiliesStone, NItemType::MaterialAmplify,
                                                     NItemUseType::Count, 99);
        // Replaces the server's kinds alone; the client keeps the rows from SetUp. The reset
        // ticket is not among the new kinds, so a case that needs it should not run after this
        // call.
        m_Server->SetItemKinds(testsupport::ServerKinds({weapon, stone}));
        // Starts from the current items and writes the whole list back, so the other stacks and
        // the weapons 701 to 714 stay in the account.
        std::vector<NetItemInfo> items = m_Server->FindAccount("mode")->modes.items;
        for (NetItemInfo& item : items) {
            if (item.item_seq == 600) {
                item.item_count = stones;
            } else if (item.item_seq == 501) {
                // Builds a list of that many default lines. With 0 the list is present but empty,
                // which is the state from which an enchant adds its first line.
                item.buffs.emplace(lines);
            }
        }
        m_Server->SetItems("mode", items);
        NetUserInfo wealth = m_Server->FindAccount("mode")->userInfo;
        wealth.gold = 200000;
        m_Server->SetUserInfo("mode", wealth);
        // Sends an ItemListAll of its own, so a test that counts those packets must take its
        // starting count after this call.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    std::uint32_t AccountGold() const { return m_Server->FindAccount("mode")->userInfo.gold; }
    // Flattens the client's state into one text so that a single comparison catches a change in
    // gold, in a bag item's record, in the order of the items or in the worn weapon. The amplify
    // level is added by itself because it is held beside the record. The account on the server is
    // not part of it.
    std::string Snapshot() const {
        std::string text = std::to_string(m_User->Gold()) + ";";
        for (const auto& item : NItemInven::Instance().Items()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo()) +
                    std::to_string(item->GetItemAmplify());
        }
        text += eng::JsonCodec::Encode(Worn()->BaseInfo().ToNetItemInfo());
        return text;
    }
};

// The start step may first change the account or the selection, and then returns a task that the
// test still has to run. The sent and absent texts are pieces of the request body, and the applied
// step is called after a good answer alone. Its lambdas are not members of the fixture, which is
// why the fixture's helpers are public.
struct ItemUpgradeFamiliesFamily {
    const char* name;
    std::function<eng::Task(ItemUpgradeFamiliesTest&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    std::function<void(ItemUpgradeFamiliesTest&)> applied;
};

std::vector<ItemUpgradeFamiliesFamily> ItemUpgradeFamilies() {
    using T = ItemUpgradeFamiliesTest;
    return {
        {"a make applies the remaining counts and files what it made",
         [](T& t) {
             // The recipe's five stones are drawn from two stacks, 3 from 600 and 2 from 610. That
             // leaves 5 - 3 = 2 in the first and empties the second, which must then disappear
             // from the bag.
             return t.m_Session->Process_ItemCombine2(1, 9, {{600, 3}, {610, 2}});
         },
         "ItemCombine2",
         {"make_cnt\":1", "itemcombine_index\":9",
          "material_item_list\":[{\"ItemSeq\":600,\"UseCount\":3},{\"ItemSeq\":610,\"UseCount\":2}]"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Count(600), 2);
             EXPECT_FALSE(T::Held(610));
             EXPECT_EQ(t.Stored(600)->item_count, 2u);
             EXPECT_EQ(NItemInven::Instance().ItemCount(), 18u) << "one stack gone, one made";
         }},
        {"an enhance sends the first 12 materials and uses one piece of each",
         [](T& t) {
             // Eleven materials on a grade-3 weapon cost 16,500 gold.
             NetUserInfo wealth = t.Server().FindAccount("mode")->userInfo;
             wealth.gold = 20000;
             t.Server().SetUserInfo("mode", wealth);
             t.m_Session->m_SelectItemGuid = "501";
             for (std::uint64_t seq = 701; seq <= 713; ++seq) {
                 t.m_Session->m_SelectItemInstList.push_back(T::Held(seq));
             }
             // The list starts as 701 to 713. The null goes in at index 1 and the stone stack
             // replaces 701, giving 600, null, 702 to 713. The first 12 entries are thus 600, null
             // and 702 to 711: the null uses up a place but is not sent, so 11 materials go out
             // and 712 stays.
             t.m_Session->m_SelectItemInstList.insert(t.m_Session->m_SelectItemInstList.begin() + 1, nullptr);
             t.m_Session->m_SelectItemInstList[0] = T::Held(600);
             return t.m_Session->Process_ItemEnhancePoint();
         },
         "ItemEnhancePoint",
         {"base_item_seq\":501", "material_item_seq\":[600,702,703,704,705,706,707,708,709,710,711]"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Count(600), 4) << "a stack keeps its other pieces";
             EXPECT_FALSE(T::Held(702));
             EXPECT_TRUE(T::Held(712)) << "beyond the first 12";
             EXPECT_EQ(T::Held(501)->BaseInfo().item_enhance_point, 66u) << "11 materials of 6 points";
             EXPECT_EQ(t.Stored(501)->item_enhance_point, 66u);
         }},
        {"an enchant takes the options and the amplify level follows the point",
         [](T& t) {
             // The first line of a grade-3 weapon: 50 stones and 100,000 gold.
             t.PrepareAwaken(53, 0);
             // 53 stones less the 50 used leave 3, and 200,000 gold less 100,000 leaves 100,000.
             // The small remainder keeps the stack alive so that its count can be checked.
             return t.m_Session->Process_ItemAwaken(T::Held(501), {{600, 50}});
         },
         "ItemAwaken",
         {"ItemSeq\":501", "use_material\":[{\"ItemSeq\":600,\"UseCount\":50}]"},
         {},
         [](T& t) {
             EXPECT_EQ(T::Held(501)->AmpPoint(), 3u);
             EXPECT_EQ(T::Held(501)->GetItemAmplify(), 3);
             ASSERT_TRUE(T::Held(501)->BaseInfo().buffs);
             EXPECT_EQ(T::Held(501)->BaseInfo().buffs->size(), 1u);
             EXPECT_EQ(T::Count(600), 3);
             EXPECT_EQ(t.Stored(600)->item_count, 3u);
             EXPECT_EQ(t.AccountGold(), 100000u);
         }},
        {"a conversion recomputes the amplify level too",
         [](T& t) {
             // One line to convert: 25 stones and 10,000 gold.
             t.PrepareAwaken(26, 1);
             return t.m_Session->Process_ItemBuffChange(T::Held(501), {{600, 25}});
         },
         "ItemBuffChange",
         {"ItemSeq\":501"},
         {},
         [](T& t) {
             // A conversion changes a line without raising the point, so the level stays at the 2
             // set in SetUp. The stack goes from 26 to 1 and the gold from 200,000 to 190,000.
             EXPECT_EQ(T::Held(501)->GetItemAmplify(), 2);
             EXPECT_EQ(T::Count(600), 1);
             EXPECT_EQ(t.AccountGold(), 190000u);
         }},
        {"an amplification without protection",
         [](T& t) {
             // No protection is passed as nullopt, and the body must then leave the key out
             // altogether instead of sending an empty list.
             return t.m_Session->Process_ItemAmplify(T::Held(501), {{600, 1}}, std::nullopt);
         },
         "ItemAmplify",
         {"ItemSeq\":501"},
         {"use_protect"},
         [](T&) {
             EXPECT_EQ(T::Held(501)->AmpPoint(), 3u);
             EXPECT_EQ(T::Held(501)->GetItemAmplify(), 3);
             // The fixed answer carries no remaining count, so 5 - 1 = 4 shows that the client
             // takes off the used piece itself.
             EXPECT_EQ(T::Count(600), 4);
         }},
        {"a success leaves the protection",
         [](T& t) {
             return t.m_Session->Process_ItemAmplify(T::Held(501), {{600, 1}}, {{{610, 1}}});
         },
         "ItemAmplify",
         {"use_protect\":[{\"ItemSeq\":610,\"UseCount\":1}]"},
         {},
         [](T&) { EXPECT_EQ(T::Count(610), 2); }},
        {"a reset of a worn item finds it on its hero",
         [](T& t) {
             // Takes a sequence number, not an instance, so the client has to find weapon 500 on
             // its hero when the answer arrives.
             return t.m_Session->Process_ItemBuffReset(kItemUpgradeFamiliesWorn, {{620, 1}});
         },
         "ItemBuffReset",
         {"ItemSeq\":500", "use_material\":[{\"ItemSeq\":620,\"UseCount\":1}]"},
         {},
         [](T& t) {
             EXPECT_FALSE(T::Held(620)) << "the ticket is spent";
             EXPECT_EQ(T::Worn()->AmpPoint(), 0u);
             EXPECT_EQ(T::Worn()->GetItemAmplify(), 0);
             // Resetting the weapon from amplify point 3 to 0 pays 300 gold back.
             EXPECT_EQ(t.m_User->Gold(), modestest::ModeServerTest::kGold + 300);
         }},
    };
}

TEST_F(ItemUpgradeFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    for (const ItemUpgradeFamiliesFamily& family : ItemUpgradeFamilies()) {
        SCOPED_TRACE(family.name);
        // The framework has already run SetUp once before the body, so each pass first takes that
        // state down and builds a new one. The last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        // The stand-in's own amplify draws by its table (AmplifyItemTest); here its answer is fixed.
        if (std::string(family.packet) == "ItemAmplify") {
            // A fixed answer leaves the account uncharged, so its gold must equal the starting
            // gold or the comparison with AccountGold() below would fail.
            Server().SetReply("ItemAmplify", kAmplifiedToThree);
        }
        ASSERT_TRUE(Run(family.start(*this)));
        ExpectBody(family.packet, family.sent, family.absent);
        family.applied(*this);
        // Checked for each family: whatever the answer charged or paid, the client's gold must end
        // equal to the account's.
        EXPECT_EQ(m_User->Gold(), AccountGold());
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
    }
}

TEST_F(ItemUpgradeFamiliesTest, ARefusedUnreadableOrLostAnswerChangesNothingAndLeavesNoCover) {
    // The refusal carries gold and point values that differ from the client's, so a client that
    // applied fields before looking at ret_code would show up in the snapshot.
    for (const testsupport::FailedAnswer& failure :
         testsupport::FailedAnswers(R"({"ret_code":210001,"Gold":1,"after_gold":1,"enchance_point":9})")) {
        for (const ItemUpgradeFamiliesFamily& family : ItemUpgradeFamilies()) {
            SCOPED_TRACE(std::string(failure.name) + ": " + family.name);
            TearDown();
            SetUp();
            failure.arrange(Server(), family.packet);
            eng::testing::LogCapture quiet;
            // Starting comes before the snapshot because the start step may itself change stacks
            // and read the items again. The snapshot and the list count are then taken before the
            // task is run, so what differs afterwards comes from the answer.
            eng::Task task = family.start(*this);
            const std::string before = Snapshot();
            const std::size_t lists = m_Server->PostCount("ItemListAll");
            ASSERT_TRUE(Run(std::move(task)));
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            // An enhance the server applied but whose answer was lost is read back as the server holds it.
            const bool readsAgain = std::string(family.packet) == "ItemEnhancePoint";
            // The second read is queued and not awaited by the task, so the queue has to run
            // before the packet is counted.
            if (readsAgain && std::string(failure.name) != "no ret_code") {
                ASSERT_TRUE(RunQueue());
                EXPECT_EQ(m_Server->PostCount("ItemListAll"), lists + 1) << "the items are read again";
            }
            // A lost enhance is the one case left out of the comparison: the server has used the
            // materials, and the new read brings that to the client.
            if (!readsAgain || std::string(failure.name) != "lost") {
                EXPECT_EQ(Snapshot(), before);
            }
            EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
            // A failure must not leave a message box open either.
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

// The remaining-count texts pair by position; a count that is no number is skipped, not taken as 0, and a
// pair that does not match changes no count.
TEST_F(ItemUpgradeFamiliesTest, AMakeAppliesOnlyTheRemainingCountsThatRead) {
    struct Case {
        const char* name;
        const char* seqs;
        const char* counts;
        int left600;
        int left610;
    };
    // In the third row the parts are 600, empty, 610 against 1, 4, empty. The first pair sets 600
    // to 1, the second has no item and the third no count, so 610 keeps its 2. In the fourth row
    // two items meet one count, and neither stack changes, not even 600, which has a count at its
    // position.
    const Case cases[] = {
        {"both apply", "600,610", "3,0", 3, 0},
        {"a count that is no number", "600,610", "3,x", 3, 2},
        {"an empty part", "600,,610", "1,4,", 1, 2},
        {"parts that do not pair", "600,610", "3", 5, 2},
        {"an empty text", "", "", 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::testing::LogCapture quiet;
        Server().SetReply("ItemCombine2",
                          std::string(R"({"ret_code":0,"after_gold":900,"mat_m_item_seq":")") + c.seqs +
                              R"(","mat_m_item_count":")" + c.counts + R"("})");
        // The request names one stone, yet no row expects 5 - 1 = 4. The stacks must follow the
        // counts in the answer and not what was asked for.
        ASSERT_TRUE(Run(m_Session->Process_ItemCombine2(1, 9, {{600, 1}})));
        EXPECT_EQ(Count(600), c.left600);
        EXPECT_EQ(Count(610), c.left610);
        // The gold is applied in each row, even when the count texts are unusable.
        EXPECT_EQ(m_User->Gold(), 900);
    }
}

TEST_F(ItemUpgradeFamiliesTest, AnEnhanceWithoutMaterialsOrWithAGuidThatIsNoNumberSendsNothing) {
    m_Session->m_SelectItemGuid = "501";
    ASSERT_TRUE(Run(m_Session->Process_ItemEnhancePoint()));
    // With a material now selected, the unreadable guid is the one thing left to stop the request.
    // Both calls must still finish normally.
    m_Session->m_SelectItemInstList.push_back(Held(701));
    m_Session->m_SelectItemGuid = "abc";
    ASSERT_TRUE(Run(m_Session->Process_ItemEnhancePoint()));
    EXPECT_EQ(m_Server->PostCount("ItemEnhancePoint"), 0u);
}

}  // namespace

namespace {

// An upgrade answer rebuilds the live deck scene's detail figure from the selected hero, which may wear the
// upgraded item.
TEST_F(ItemUpgradeFamiliesTest, AnUpgradeRebuildsTheSelectedHerosDetailFigure) {
    auto* deckScene = eng::SceneObject::Create("DeckScene")->AddComponent<NRtHeroManager>();
    eng::SceneObject* figure = eng::SceneObject::Create("DetailFigure");
    auto* detail = figure->AddComponent<NPlayer>();
    // The ability is attached by hand because the rebuild puts the hero's card on it, and that
    // card is what the test looks at.
    detail->m_Ability = eng::Ref<NAbilityBase>(figure->AddComponent<NAbilityBase>());
    deckScene->m_PlayerDetail = eng::Ref<NPlayer>(detail);
    m_Session->SetSelectCardGuid(std::to_string(kItemUpgradeFamiliesHero));
    PrepareAwaken(50, 0);
    // The upgraded weapon 501 lies in the bag while the selected hero wears 500, so the figure is
    // rebuilt whether or not the hero wears the upgraded item.
    ASSERT_TRUE(Run(m_Session->Process_ItemAwaken(Held(501), {{600, 50}})));
    ASSERT_TRUE(detail->m_Ability->Card());
    EXPECT_EQ(detail->m_Ability->Card()->Card_Seq(), kItemUpgradeFamiliesHero);
    // The fixture's own SetUp and TearDown clear the picked materials but not the selected hero,
    // so the test undoes its selection here.
    m_Session->SetSelectCardGuid("");
}

}  // namespace

namespace {

TEST_F(ItemUpgradeFamiliesTest, ARefusedEnhanceContractReleaseOrCrystalEnhanceReadsTheItemsAgain) {
    struct Case {
        const char* packet;
        std::function<eng::Task(ItemUpgradeFamiliesTest&)> start;
    };
    const std::vector<Case> cases = {
        {"ItemEnhancePoint",
         [](ItemUpgradeFamiliesTest& t) {
             t.m_Session->m_SelectItemGuid = "501";
             // Guid and material must both be set, since an enhance without either sends no packet
             // and the refusal would never arrive.
             t.m_Session->m_SelectItemInstList = {Held(701)};
             return t.m_Session->Process_ItemEnhancePoint();
         }},
        {"ItemDevilContract",
         [](ItemUpgradeFamiliesTest& t) { return t.m_Session->Process_DevilItemContract("77", "501"); }},
        {"DevilContractCancle",
         [](ItemUpgradeFamiliesTest& t) {
             return t.m_Session->Process_DevilContractCancle("77", std::nullopt);
         }},
        {"ItemDevilEnhance",
         [](ItemUpgradeFamiliesTest& t) {
             return t.m_Session->Process_ItemDevilEnhance(Held(501), Held(701));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        TearDown();
        SetUp();
        eng::testing::LogCapture quiet;
        Server().SetReply(c.packet, R"({"ret_code":210023})");
        // SetUp reads the item list itself, so the count is taken after it and just the reads
        // caused by the refusal are measured.
        const std::size_t lists = m_Server->PostCount("ItemListAll");
        ASSERT_TRUE(Run(c.start(*this)));
        // The read after a refusal waits in the queue when the call finishes; without this step
        // the count below would not have risen.
        ASSERT_TRUE(RunQueue());
        // Exactly one packet: a refusal is a final answer and must not cause the request to be
        // sent again.
        EXPECT_EQ(m_Server->PostCount(c.packet), 1u);
        EXPECT_EQ(m_Server->PostCount("ItemListAll"), lists + 1) << "the items are read again";
    }
}

}  // namespace
