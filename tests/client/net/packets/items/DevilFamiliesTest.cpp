// The devil crystal and skill stone families: the packet each sends, the keys of its body and what its answer
// changes on the client; and that a refused, unreadable or lost answer changes nothing and leaves no cover.
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NItemData.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemUnEquipPopup.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiLabel.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"
#include "tests/support/ReplyCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::Fault;

// The first two are item table rows. kHero and kWorn are the sequences of one hero and one held
// item, which is why they are 64 bits wide.
constexpr std::uint32_t kCrystal = 801;
constexpr std::uint32_t kPass = 802;
constexpr std::uint64_t kHero = 77;
constexpr std::uint64_t kWorn = 500;

// A signed-in player holding crystal 501, a stack of three crystals 520 and free passes 600 (3) and 610 (1),
// with hero 77 wearing crystal 500.
class DevilFamiliesTest : public modestest::ItemServerTest {
public:
    // The rows are set before any item or hero is filed. The hero is put straight into the
    // client's troop here. The derived fixture also gives the test server a hero 77, because there
    // the server judges the requests itself.
    void SetUp() override {
        ItemServerTest::SetUp();
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Count, 99),
                      testsupport::ItemRow(kPass, NItemType::ContractCancleFree, NItemUseType::Count, 99)});
        m_Server->SetItems(
            "mode", {testsupport::ItemRecord(501, kCrystal, 1), testsupport::ItemRecord(520, kCrystal, 3),
                     testsupport::ItemRecord(600, kPass, 3), testsupport::ItemRecord(610, kPass, 1)});
        testsupport::FileHero(testsupport::HeroWearing(kHero, testsupport::ItemRecord(kWorn, kCrystal, 1)));
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // Four stacks, not five: the crystal on the hero is not counted among the held items. The
        // contract and cancel checks rely on that when they expect crystal 500 to turn up there.
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 4u);
    }
    // The hero is looked up again on every call, so the checks see the state after the reply. Both
    // helpers are static for the case lambdas, which capture nothing. Worn gives null when the
    // hero has no crystal.
    static std::shared_ptr<NCardInstance> Hero() { return NCardTroopInven::TroopDic().FindCardInst(kHero); }
    static std::shared_ptr<NItemInstance> Worn() { return Hero()->GetEquipItem(NItemType::DevilCrystal); }
    // Joins gold, rubies, the held items and the hero's worn items into one text, so two equal
    // texts mean that none of these changed. The hero's skills are not part of it.
    std::string Snapshot() const {
        std::string text = std::to_string(m_User->Gold()) + ";" + std::to_string(m_User->Ruby()) + ";";
        for (const auto& item : NItemInven::Instance().Items()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
        }
        for (const auto& item : Hero()->EquipList()) {
            text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
        }
        return text;
    }
};

// One request with its fixed reply: how it starts, which packet it sends, which pieces the body
// must and must not hold, and what the client must show afterwards. The success test and the
// failure test share these entries.
struct Family {
    const char* name;
    std::function<eng::Task(DevilFamiliesTest&)> start;
    const char* packet;
    const char* reply;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    std::function<void(DevilFamiliesTest&)> applied;
};

std::vector<Family> Families() {
    using T = DevilFamiliesTest;
    return {
        {"a contract replaces the worn crystal, which comes back unworn",
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "501"); },
         "ItemDevilContract",
         R"({"ret_code":0,"after_gold":400,"card_skill":{"card_seq":77,"skill_index":3,"skill_level":2}})",
         {"card_seq\":77", "item_seq\":501"},
         {},
         [](T& t) {
             // The reply brings gold and a skill but no items, so the client has to move the
             // crystals itself: 501 from the held items to the hero, and 500 back with its wearer
             // set to 0.
             ASSERT_TRUE(T::Worn());
             EXPECT_EQ(T::Worn()->ItemSeq(), 501u);
             EXPECT_EQ(T::Worn()->m_EquipCardSeq(), kHero);
             EXPECT_EQ(T::Hero()->EquipList().size(), 1u);
             EXPECT_FALSE(T::Held(501));
             ASSERT_TRUE(T::Held(kWorn)) << "the replaced crystal is held again";
             EXPECT_EQ(T::Held(kWorn)->m_EquipCardSeq(), 0u);
             // The amount is taken over from after_gold as it stands; the client does not subtract
             // a price of its own.
             EXPECT_EQ(t.m_User->Gold(), 400);
         }},
        {"a cancel paid in rubies sends no materials and returns the crystal",
         [](T& t) { return t.m_Session->Process_DevilContractCancle("77", std::nullopt); },
         "DevilContractCancle",
         R"({"ret_code":0,"after_Ruby":40})",
         {"card_seq\":77", "use_material\":[]"},
         {},
         [](T& t) {
             // The reply gives the rubies left and nothing about the crystal. Taking it off the
             // hero and filing it as held is again the client's work.
             EXPECT_FALSE(T::Worn());
             ASSERT_TRUE(T::Held(kWorn));
             EXPECT_EQ(T::Held(kWorn)->m_EquipCardSeq(), 0u);
             EXPECT_EQ(t.m_User->Ruby(), 40u);
         }},
        {"a cancel with free passes lowers them and drops an emptied stack",
         [](T& t) {
             return t.m_Session->Process_DevilContractCancle("77", {{{600, 2}, {610, 1}}});
         },
         "DevilContractCancle",
         R"({"ret_code":0,"after_Ruby":50})",
         {"use_material\":[{\"ItemSeq\":600,\"UseCount\":2},{\"ItemSeq\":610,\"UseCount\":1}]"},
         {},
         [](T&) {
             // Stack 600 goes from 3 to 1 and stays. Stack 610 goes from 1 to 0 and must be gone,
             // not kept with a count of zero.
             EXPECT_EQ(T::Count(600), 1);
             EXPECT_FALSE(T::Held(610));
             EXPECT_TRUE(T::Held(kWorn));
         }},
        {"an enhance of the worn crystal uses one piece of the material stack",
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520)); },
         "ItemDevilEnhance",
         R"({"ret_code":0,"after_gold":700,"item_enhance_point":30})",
         {"base_item_seq\":500", "material_item_seq\":520"},
         {},
         [](T& t) {
             // The points come from the reply, but the reply says nothing of the material. The
             // client lowers stack 520 from 3 to 2 by itself.
             EXPECT_EQ(T::Worn()->BaseInfo().item_enhance_point, 30u);
             EXPECT_EQ(T::Count(520), 2) << "one piece used, the rest held";
             EXPECT_EQ(t.m_User->Gold(), 700);
         }},
        {"a ticket extraction names the crystal and sends no ruby flag",
         [](T& t) {
             // The reply is fixed, so the kind of stack 600 plays no part here; the derived
             // fixture tests that. The worn crystal's sequence becomes devil_item_seq, and a 0 in
             // its place, as in the next entry, leaves that key out.
             return t.m_Session->Process_SkillExtraction("77", {{{600, 3}}}, kWorn, false);
         },
         "SkillExtraction",
         R"({"ret_code":0,"after_ruby":70})",
         {"base_card_seq\":77", "devil_item_seq\":500", "use_material\":[{\"ItemSeq\":600,\"UseCount\":3}]"},
         {"use_ruby_flag"},
         [](T& t) {
             // All three pieces of stack 600 were named, so the whole stack goes.
             EXPECT_FALSE(T::Held(600));
             EXPECT_EQ(t.m_User->Ruby(), 70u);
         }},
        {"a ruby extraction without a crystal sends no crystal key",
         [](T& t) { return t.m_Session->Process_SkillExtraction("77", std::nullopt, 0, true); },
         "SkillExtraction",
         R"({"ret_code":0,"after_ruby":10})",
         {"use_ruby_flag\":true", "use_material\":[]"},
         {"devil_item_seq"},
         [](T& t) { EXPECT_EQ(t.m_User->Ruby(), 10u); }},
    };
}

TEST_F(DevilFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        TearDown();
        SetUp();
        // The fixed reply replaces the server's own answer, so this test covers the client's
        // request and what it does with the answer, not the server's rules.
        Server().SetReply(family.packet, family.reply);
        ASSERT_TRUE(Run(family.start(*this)));
        ExpectBody(family.packet, family.sent, family.absent);
        family.applied(*this);
        // The cover that blocks the screen during a request must be gone once the answer was
        // handled.
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
    }
}

// Every failure is combined with every family, which makes 3 x 6 = 18 runs. The client's state
// before and after the request has to be the same text.
TEST_F(DevilFamiliesTest, ARefusedUnreadableOrLostAnswerChangesNothingAndLeavesNoCover) {
    struct Failure {
        const char* name;
        std::function<void(DevilFamiliesTest&, const Family&)> arrange;
    };
    const Failure failures[] = {
        {"refused",
         [](DevilFamiliesTest& t, const Family& f) {
             // The refusal carries amounts of 1 on purpose. A client that took them over before
             // looking at ret_code would end with 1 gold or 1 ruby and fail the comparison. Both
             // spellings of the ruby key are there because the cancel and the extraction use
             // different ones.
             t.Server().SetReply(f.packet,
                                 R"({"ret_code":210001,"after_gold":1,"after_Ruby":1,"after_ruby":1})");
         }},
        {"no ret_code",
         [](DevilFamiliesTest& t, const Family& f) {
             // The good reply is set first and the fault is laid over it, so the missing code is
             // the one thing that may keep the amounts from being applied.
             t.Server().SetReply(f.packet, f.reply);
             t.Server().SetFault(f.packet, Fault::NoResultCode);
         }},
        {"lost",
         [](DevilFamiliesTest& t, const Family& f) {
             t.Server().SetReply(f.packet, f.reply);
             t.Server().SetFault(f.packet, Fault::ErrorStatus);
         }},
    };
    for (const Failure& failure : failures) {
        for (const Family& family : Families()) {
            SCOPED_TRACE(std::string(failure.name) + ": " + family.name);
            TearDown();
            SetUp();
            failure.arrange(*this, family);
            eng::testing::LogCapture quiet;
            // The task is made before the snapshot and run after it, so the comparison covers the
            // run of the request and the handling of its answer.
            eng::Task task = family.start(*this);
            const std::string before = Snapshot();
            ASSERT_TRUE(Run(std::move(task)));
            // A lower bound, because the test does not fix how often a request is sent when its
            // answer is lost.
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            EXPECT_EQ(Snapshot(), before);
            EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
            // A message box left open would block the player just as a cover would, so the failure
            // must not leave one behind either.
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

// The whole text has to be a number. The case "7a" is the telling one: a reader that stops at the
// first letter would take it for hero 7 and send the request.
TEST_F(DevilFamiliesTest, AGuidThatIsNoNumberSendsNothing) {
    ASSERT_TRUE(Run(m_Session->Process_DevilItemContract("x", "501")));
    ASSERT_TRUE(Run(m_Session->Process_DevilContractCancle("", std::nullopt)));
    ASSERT_TRUE(Run(m_Session->Process_SkillExtraction("7a", std::nullopt, 0, true)));
    EXPECT_EQ(m_Server->PostCount("ItemDevilContract"), 0u);
    EXPECT_EQ(m_Server->PostCount("DevilContractCancle"), 0u);
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
}

// The same families answered by the stand-in from the account: the item table's kinds tell the crystals,
// passes and tickets apart. Hero 77 (a row of the attribute Super) wears crystal 500 (grade 2) and has its
// first active skill at level 2, worth three stones; hero 78 wears nothing; the player also holds two
// extraction tickets 630 and a devil stone 640.
class DevilStandInTest : public DevilFamiliesTest {
public:
    // Item table rows again; the stacks held of them are 630 for the ticket and 640 for the devil
    // stone. No kStone is held at the start, so stones found later came from an extraction.
    static constexpr std::uint32_t kTicket = 803;
    static constexpr std::uint32_t kStone = 804;
    static constexpr std::uint32_t kDevilStone = 805;
    // Enough for one contract at 80,000 but not for two. A test that makes a second one has to
    // refill the account first.
    static constexpr std::uint32_t kGoldHeld = 100000;
    static constexpr std::uint32_t kHeroRow = 901;
    static constexpr std::uint32_t kActive = 2003;

    // The base set-up runs first, then the item rows and the account's items are replaced with a
    // fuller set. Kinds, card groups and heroes are added for the server, which needs them to
    // judge requests without a fixed reply.
    void SetUp() override {
        DevilFamiliesTest::SetUp();
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kCrystal, {NItemType::DevilCrystal, 2, 2008});
        kinds.Add(kPass, {NItemType::ContractCancleFree, 1, 0});
        kinds.Add(kTicket, {NItemType::Skill100Extract, 1, 0});
        kinds.Add(kStone, {NItemType::MatSkillSuper, 1, 0});
        kinds.Add(kDevilStone, {NItemType::MaterialDevilStone, 1, 0});
        Server().SetItemKinds(kinds);
        NItemData crystal = testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Count, 99);
        // The grade must be the same here and in the kinds above. The client works out its price
        // from this row and the server charges by its kind, so different grades would make the two
        // sides disagree.
        crystal.m_ItemGrade = 2;
        testsupport::SetItemRows(
            *m_Data,
            {crystal, testsupport::ItemRow(kPass, NItemType::ContractCancleFree, NItemUseType::Count, 99),
             testsupport::ItemRow(kTicket, NItemType::Skill100Extract, NItemUseType::Count, 99),
             testsupport::ItemRow(kStone, NItemType::MatSkillSuper, NItemUseType::Count, 999),
             testsupport::ItemRow(kDevilStone, NItemType::MaterialDevilStone, NItemUseType::Count, 99)});
        m_Server->SetItems(
            "mode", {testsupport::ItemRecord(501, kCrystal, 1), testsupport::ItemRecord(520, kCrystal, 3),
                     testsupport::ItemRecord(600, kPass, 3), testsupport::ItemRecord(610, kPass, 1),
                     testsupport::ItemRecord(630, kTicket, 2), testsupport::ItemRecord(640, kDevilStone, 1)});
        testing_gameserver::CardGroups groups;
        groups.Add(kHeroRow, kHeroRow, 4);
        testing_gameserver::CardGroups::Traits traits;
        // The attribute decides which stones an extraction pays out. A hero of Super gives the
        // kind MatSkillSuper, which is row kStone.
        traits.attribute = NAttribute::Super;
        traits.activeSkills = {kActive, 0};
        traits.ultimateSkill = 2005;
        groups.SetTraits(kHeroRow, traits);
        Server().SetCardGroups(groups);
        NetCardInfo hero(kHeroRow);
        hero.card_seq = kHero;
        // This counts the raises, while the list below holds the level, so 1 raise goes with level
        // 2. An extraction must bring them to 0 and 1 together.
        hero.skill_enhance_active1 = 1;
        hero.card_skill_info = std::vector<NetCardSkillInfo>{{kHero, kActive, 2}, {kHero, 2005, 1}};
        NetItemInfo worn = testsupport::ItemRecord(kWorn, kCrystal, 1);
        // A worn item is recorded in two places: in the hero's own list and by the hero's sequence
        // in the item. Both are set so that the record agrees with itself.
        worn.card_seq = kHero;
        hero.equip_items = std::vector<NetItemInfo>{worn};
        // Hero 78 has no crystal and no skills. The refusal cases use it for requests that need
        // one or the other.
        NetCardInfo bare;
        bare.card_seq = 78;
        m_Server->SetHeroes("mode", {hero, bare});
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        // The contract tests need more gold than the base account is given. The client's own
        // amount is not touched here; the replies bring it into line.
        info.gold = kGoldHeld;
        m_Server->SetUserInfo("mode", info);
        // Filed again from the start, so that every item takes the rows above.
        NItemInven::Instance().Clear();
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 6u);
    }
    // Gives a copy, so a value read before a request keeps the old state and has to be read again
    // afterwards.
    testing_gameserver::AccountStore::Account Account() const { return *m_Server->FindAccount("mode"); }
    // The pointer leads into the member copy, which the next call overwrites. Use a result before
    // asking for another item, and do not keep two at once. Null means that the account has no
    // such item.
    const NetItemInfo* Stored(std::uint64_t seq) const {
        m_Account = Account();
        for (const NetItemInfo& item : m_Account.modes.items) {
            if (item.item_seq == seq) {
                return &item;
            }
        }
        return nullptr;
    }
    // Gives the sequences the server has on a hero's list. The result is empty for an unknown hero
    // as well as for one that wears nothing.
    std::vector<std::uint64_t> StoredWorn(std::uint64_t heroSeq) const {
        std::vector<std::uint64_t> seqs;
        // The loop runs over a member of the returned copy, and binding to that member keeps the
        // whole copy alive until the loop ends. A function that handed out a reference into the
        // copy would not do so.
        for (const NetCardInfo& hero : Account().heroes) {
            if (hero.card_seq == heroSeq && hero.equip_items) {
                for (const NetItemInfo& item : *hero.equip_items) {
                    seqs.push_back(item.item_seq);
                }
            }
        }
        return seqs;
    }

    // One family started afresh from the set-up, then what it left checked.
    struct Step {
        const char* name;
        std::function<eng::Task(DevilStandInTest&)> start;
        std::function<void(DevilStandInTest&)> check;
    };
    void RunEach(const std::vector<Step>& steps, const std::function<void()>& openScreens = {}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            TearDown();
            SetUp();
            // The screens are opened after the set-up and before the request, so that they are
            // there when its reply arrives. Without an opener the function is empty and is
            // skipped.
            if (openScreens) {
                openScreens();
            }
            eng::testing::LogCapture quiet;
            ASSERT_TRUE(Run(step.start(*this)));
            step.check(*this);
        }
    }

private:
    // Mutable because Stored is a const method that refills this copy on every call.
    mutable testing_gameserver::AccountStore::Account m_Account;
};

// The requests are those of the family test, but now the answer follows from the account. Most
// checks read the same fact twice, once from the server's record and once from the client, so that
// the two cannot drift apart.
TEST_F(DevilStandInTest, TheStandInAnswersEachFamilyFromTheAccountAndTheClientAgrees) {
    using T = DevilStandInTest;
    RunEach({
        {"a contract costs the grade's gold and gives the worn crystal back",
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "501"); },
         [](T& t) {
             EXPECT_EQ(t.StoredWorn(kHero), (std::vector<std::uint64_t>{501}));
             ASSERT_TRUE(t.Stored(kWorn));
             // A wearer of 0 marks the replaced crystal as free in the server's record.
             EXPECT_EQ(t.Stored(kWorn)->card_seq, 0u);
             // The grade 2 contract costs 80,000, which leaves 20,000 of the 100,000 gold on the
             // server and on the client.
             EXPECT_EQ(t.Account().userInfo.gold, kGoldHeld - 80000);
             EXPECT_EQ(t.m_User->Gold(), kGoldHeld - 80000);
             EXPECT_EQ(T::Worn()->ItemSeq(), 501u);
             EXPECT_TRUE(T::Held(kWorn));
         }},
        {"a paid cancel costs the grade's rubies",
         [](T& t) { return t.m_Session->Process_DevilContractCancle("77", std::nullopt); },
         [](T& t) {
             EXPECT_TRUE(t.StoredWorn(kHero).empty());
             // A cancel for a grade 2 crystal costs 40 rubies when no material is sent.
             EXPECT_EQ(t.Account().userInfo.ruby, kRuby - 40);
             EXPECT_EQ(t.m_User->Ruby(), kRuby - 40);
             EXPECT_TRUE(t.Stored(kWorn));
             EXPECT_TRUE(T::Held(kWorn));
         }},
        {"a cancel with a free pass spends the pass",
         [](T& t) {
             return t.m_Session->Process_DevilContractCancle("77", {{{610, 1}}});
         },
         [](T& t) {
             // Stack 610 had a single pass, so spending it removes the record on both sides. The
             // rubies must stay untouched, since the pass paid for everything.
             EXPECT_FALSE(t.Stored(610));
             EXPECT_FALSE(T::Held(610));
             EXPECT_EQ(t.Account().userInfo.ruby, kRuby);
             EXPECT_TRUE(T::Held(kWorn));
         }},
        {"an enhance takes one piece of another crystal",
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520)); },
         [](T& t) {
             EXPECT_EQ(t.Stored(520)->item_count, 2u);
             EXPECT_EQ(T::Count(520), 2);
             // A crystal fed to a crystal gives a whole skill level of its grade (2 in the stand-in's table).
             EXPECT_EQ(T::Worn()->BaseInfo().item_enhance_point, NItemData::Enhance2EnhancePoint(2, 1));
             // The exact price is left open: the gold must have gone down, and the client must
             // show the same amount as the account.
             EXPECT_LT(t.Account().userInfo.gold, kGoldHeld);
             EXPECT_EQ(t.m_User->Gold(), t.Account().userInfo.gold);
         }},
        {"an enhance takes a devil stone",
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Held(501), T::Held(640)); },
         [](T& t) {
             // The one devil stone is used up and gives 10 points. The crystal enhanced here is a
             // held one, so this also shows that it need not be worn.
             EXPECT_FALSE(t.Stored(640));
             EXPECT_FALSE(T::Held(640));
             EXPECT_EQ(t.Stored(501)->item_enhance_point, 10u);
         }},
        {"a ticket extraction gives the stones of the raised levels and lowers them to 1",
         [](T& t) {
             return t.m_Session->Process_SkillExtraction("77", {{{630, 1}}}, kWorn, false);
         },
         [](T& t) {
             EXPECT_EQ(t.Stored(630)->item_count, 1u);
             EXPECT_EQ(T::Count(630), 1);
             // The stones are a new item whose sequence the test cannot know in advance, so they
             // are found by their table row. The ASSERT stops the check before an empty result is
             // read.
             const auto stones = NItemInven::Instance().FindItemInstListByIndex(kStone);
             ASSERT_TRUE(stones);
             EXPECT_EQ((*stones)[0]->ItemCount(), 3);
             // The raise count and the level are two records of the same fact, so both must fall:
             // from 1 to 0 and from 2 to 1.
             EXPECT_EQ(t.Account().heroes[0].skill_enhance_active1, 0u);
             EXPECT_EQ(t.Account().heroes[0].card_skill_info->at(0).skill_level, 1u);
         }},
        {"a ruby extraction costs its rubies",
         [](T& t) { return t.m_Session->Process_SkillExtraction("77", std::nullopt, 0, true); },
         [](T& t) { EXPECT_EQ(t.m_User->Ruby(), kRuby - 100); }},
    });
}

// Each case breaks one rule and names the code the server must give. Afterwards the account and
// the client must both be exactly as they were.
TEST_F(DevilStandInTest, TheStandInRefusesBadInputAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(DevilStandInTest&)> arrange;
        std::function<eng::Task(DevilStandInTest&)> start;
        WebResultCode code;
    };
    using T = DevilStandInTest;
    // Makes an arrange step that sets the account's gold and rubies. The amounts are captured by
    // value because the step runs after this call has ended. The cases stay one below the price:
    // 79,999 of 80,000 gold, 39 of 40 rubies, 99 of 100.
    const auto shortOf = [](std::uint32_t gold, std::uint32_t ruby) {
        return [gold, ruby](T& t) {
            NetUserInfo info = t.Account().userInfo;
            info.gold = gold;
            info.ruby = ruby;
            t.Server().SetUserInfo("mode", info);
        };
    };
    // An arrange step of nullptr becomes an empty function, which the loop tests for before
    // calling it.
    const Case cases[] = {
        {"a contract of a pass", nullptr,
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "600"); },
         WebResultCode::ERROR_ITEM_DEVIL_ITEM_XML_DATA},
        {"a contract of a crystal not held", nullptr,
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "999"); },
         WebResultCode::ERROR_ITEM_DEVIL_EMPTY},
        {"a contract to an unknown hero", nullptr,
         [](T& t) { return t.m_Session->Process_DevilItemContract("79", "501"); },
         WebResultCode::ERROR_DB_RS_NULL},
        {"a contract short of gold", shortOf(79999, kRuby),
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "501"); },
         WebResultCode::ERROR_NOT_ENOUGH_GOLD},
        {"a cancel for a hero without a crystal", nullptr,
         [](T& t) { return t.m_Session->Process_DevilContractCancle("78", std::nullopt); },
         WebResultCode::ERROR_ITEM_DEVIL_EMPTY},
        {"a cancel short of rubies", shortOf(kGoldHeld, 39),
         [](T& t) { return t.m_Session->Process_DevilContractCancle("77", std::nullopt); },
         WebResultCode::ERROR_NOT_ENOUGH_RUBY},
        {"a cancel paid with a crystal", nullptr,
         [](T& t) {
             // Stack 520 is held and large enough, but it is a crystal and not a pass, so it is
             // the kind that is refused.
             return t.m_Session->Process_DevilContractCancle("77", {{{520, 1}}});
         },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"a cancel with more passes than held", nullptr,
         [](T& t) {
             // Stack 610 holds one pass and two are asked for. The kind is right here, so the
             // count alone is refused.
             return t.m_Session->Process_DevilContractCancle("77", {{{610, 2}}});
         },
         WebResultCode::ERROR_ITEM_SELL_COUNT_ERROR},
        {"an enhance of a pass", nullptr,
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Held(600), T::Held(520)); },
         WebResultCode::ERROR_ITEM_DEVIL_EMPTY},
        {"an enhance fed a pass", nullptr,
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(600)); },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an enhance fed a crystal of another level",
         [](T& t) {
             // Stack 520 gets so many points that its level differs from that of the worn crystal,
             // which has none. The list is read again so that the client holds the same points and
             // the later comparison starts from equal states.
             auto items = t.Account().modes.items;
             for (NetItemInfo& item : items) {
                 item.item_enhance_point = item.item_seq == 520 ? 100000 : item.item_enhance_point;
             }
             t.Server().SetItems("mode", items);
             ASSERT_TRUE(t.Run(t.m_Session->Process_ItemListAll()));
         },
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520)); },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an enhance fed itself", nullptr,
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Held(501), T::Held(501)); },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an enhance short of gold", shortOf(0, kRuby),
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520)); },
         WebResultCode::ERROR_NOT_ENOUGH_GOLD},
        {"an extraction naming a crystal the hero does not wear", nullptr,
         [](T& t) {
             // Crystal 501 is held by the player but not worn by hero 77. Owning it is not enough
             // to name it here.
             return t.m_Session->Process_SkillExtraction("77", {{{630, 1}}}, 501, false);
         },
         WebResultCode::ERROR_ITEM_DEVIL_EMPTY},
        {"an extraction paid with a pass", nullptr,
         [](T& t) {
             return t.m_Session->Process_SkillExtraction("77", {{{600, 1}}}, 0, false);
         },
         WebResultCode::ERROR_WRONG_MATERIAL_INFO},
        {"an extraction paid with nothing", nullptr,
         [](T& t) { return t.m_Session->Process_SkillExtraction("77", std::nullopt, 0, false); },
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"an extraction paid with more tickets than held", nullptr,
         [](T& t) {
             return t.m_Session->Process_SkillExtraction("77", {{{630, 3}}}, 0, false);
         },
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"an extraction paid with a ticket not held", nullptr,
         [](T& t) {
             // There is no item 699. The answer is the same code as for too few tickets in the
             // case before.
             return t.m_Session->Process_SkillExtraction("77", {{{699, 1}}}, 0, false);
         },
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"an extraction of a hero without raised skills", nullptr,
         [](T& t) {
             // Hero 78 has no skill records at all. The ticket is valid, so the refusal comes from
             // the hero.
             return t.m_Session->Process_SkillExtraction("78", {{{630, 1}}}, 0, false);
         },
         WebResultCode::ERROR_SKILL_EXTRACTION_NOT_EXISTS_SKILL_INFO},
        {"a ruby extraction short of rubies", shortOf(kGoldHeld, 99),
         [](T& t) { return t.m_Session->Process_SkillExtraction("77", std::nullopt, 0, true); },
         WebResultCode::ERROR_NOT_ENOUGH_RUBY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.arrange) {
            c.arrange(*this);
        }
        // Taken after the arrange step, so a shortage or changed item made there belongs to the
        // starting state and is not mistaken for a change by the request.
        const std::string before = eng::JsonCodec::Encode(Account().modes.items) +
                                   eng::JsonCodec::Encode(Account().heroes) +
                                   eng::JsonCodec::Encode(Account().userInfo);
        const std::string client = Snapshot();
        eng::testing::LogCapture quiet;
        std::vector<WebResultCode> codes;
        {
            // The recorder lives just for this block, so it sees the answers to this request and
            // nothing from the set-up or the checks. The codes are copied out before it goes.
            testsupport::ReplyCodes replies;
            ASSERT_TRUE(Run(c.start(*this)));
            codes = replies.Codes();
        }
        // This has to stop the test, because the lines below read the first code and step past it,
        // which needs at least one.
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), c.code);
        // A refused contract, release or crystal enhance reads the items again: any later answer is that
        // list.
        EXPECT_LE(codes.size(), 2u);
        EXPECT_TRUE(std::all_of(codes.begin() + 1, codes.end(),
                                [](WebResultCode code) { return code == WebResultCode::OK; }));
        // All three parts are compared: items, heroes and user. A refusal that had already taken
        // the gold or a material would show up here.
        EXPECT_EQ(eng::JsonCodec::Encode(Account().modes.items) + eng::JsonCodec::Encode(Account().heroes) +
                      eng::JsonCodec::Encode(Account().userInfo),
                  before);
        EXPECT_EQ(Snapshot(), client);
    }
}

// Every step runs with both crystal screens open. The replies must find them through their
// sm_Instance, as no screen is passed to the requests.
TEST_F(DevilStandInTest, TheRepliesReachTheOpenDevilCrystalScreens) {
    using T = DevilStandInTest;
    const std::vector<Step> steps = {
        {"a contract plays the contract presentation",
         [](T& t) { return t.m_Session->Process_DevilItemContract("77", "501"); },
         [](T&) {
             EXPECT_EQ(NSceneDevilCrystalRootGui::sm_Instance->m_ContractPresents, 1);
             EXPECT_EQ(NSceneDevilCrystalRootGui::sm_Instance->m_CancelPresents, 0);
         }},
        {"a cancel plays the cancel presentation",
         [](T& t) { return t.m_Session->Process_DevilContractCancle("77", std::nullopt); },
         [](T&) { EXPECT_EQ(NSceneDevilCrystalRootGui::sm_Instance->m_CancelPresents, 1); }},
        {"an enhance clears the chosen material and shows the crystal's new level",
         [](T& t) {
             NSceneDevilCrystalEnhanceRootGui* screen = NSceneDevilCrystalEnhanceRootGui::sm_Instance.Get();
             // The screen is given the same crystal and material as the request, as if the player
             // had chosen them. The reply must empty the material and keep the crystal on show.
             screen->m_OwnerItem = T::Worn();
             screen->m_MatItem = T::Held(520);
             return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520));
         },
         [](T&) {
             NSceneDevilCrystalEnhanceRootGui* screen = NSceneDevilCrystalEnhanceRootGui::sm_Instance.Get();
             EXPECT_FALSE(screen->m_MatItem);
             // The label counts from 1 while the enhance value counts from 0: a value of 0 gives
             // "Lv 1" and a value of 1 gives "Lv 2".
             EXPECT_EQ(screen->m_TxResultLevel->Text(),
                       "Lv " + std::to_string(
                                   T::Worn()->GetItemEnhance() < 1 ? 1 : T::Worn()->GetItemEnhance() + 1));
         }},
        {"an extraction shows the stones in the reward result with its own caption",
         [](T& t) {
             return t.m_Session->Process_SkillExtraction("77", {{{630, 1}}}, kWorn, false);
         },
         [](T&) {
             // The reward dialog is a general one, so the caption and message are checked to make
             // sure that the extraction set its own words.
             auto* rewards = testsupport::TopDialog<NAchieveRewardResultDlg>();
             ASSERT_TRUE(rewards);
             EXPECT_EQ(rewards->m_TxCaption->Text(), "Skill stones extracted");
             EXPECT_EQ(rewards->m_TxMessage->Text(), "You received these skill stones.");
         }},
    };
    // The opener runs again for every step, since each starts from a new set-up. The counts of
    // presentations therefore start at zero each time.
    RunEach(steps, [] {
        eng::SceneObject::Create("DevilRoot")->AddComponent<NSceneDevilCrystalRootGui>();
        auto* enhance =
            eng::SceneObject::Create("DevilEnhance")->AddComponent<NSceneDevilCrystalEnhanceRootGui>();
        // The screen writes the new level into this label, so it needs a real one before the
        // enhance reply arrives.
        enhance->m_TxResultLevel =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxResultLevel")->AddComponent<eng::GuiLabel>());
    });
}

// Follows the manager through a whole exchange: the question, the price dialog, the contract, a
// cancel with a pass, a second contract and a cancel in rubies. PostCount runs on through the
// test, so the expected numbers grow from 0 to 2.
TEST_F(DevilStandInTest, TheDevilCrystalManagerAsksChecksAndSendsTheContractAndBothCancels) {
    // The manager gets no hero passed in; it works on the one selected in the session.
    m_Session->SetSelectCardGuid("77");
    auto* devil = eng::SceneObject::Create("DevilManager")->AddComponent<NDevilCrystalManager>();
    eng::testing::LogCapture quiet;

    // A hero that wears a crystal is asked first; nothing is sent before the answers.
    devil->AskContract(Held(501));
    EXPECT_TRUE(testsupport::TopDialog<NYNMessageBox>());
    // The steps that the dialogs' buttons would start are called directly here, in the order in
    // which a player would reach them.
    devil->TryContractPopup();
    ASSERT_TRUE(testsupport::TopDialog<NYSPriceDlg>());
    m_User->SetGold(1000);
    devil->TryContract();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemDevilContract"), 0u) << "80,000 gold needed, 1,000 held";
    m_User->SetGold(kGoldHeld);
    // The second try needs no new question: the manager kept the chosen crystal when the gold was
    // short. Once the contract is sent and answered, the choice is cleared.
    devil->TryContract();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemDevilContract"), 1u);
    EXPECT_FALSE(devil->TryContractItem);
    EXPECT_EQ(Worn()->ItemSeq(), 501u);

    // The unequip popup's answers on a crystal go to the manager: a free pass, then rubies.
    m_Session->m_SelectItemGuid = "501";
    // Each popup has an action dialog of its own: a cancel's reply closes the open one.
    const auto popupFor = [](std::shared_ptr<NItemInstance> crystal) {
        // The popup calls back into an item dialog, so a new one is made for every popup along
        // with its own target. The target is moved in, because the popup keeps it after the call.
        auto* itemDialog = eng::SceneObject::Create("ItemDialog")->AddComponent<NPanelItemInfoBaseGui>();
        auto* popup = eng::SceneObject::Create("UnEquip")->AddComponent<NPanelItemUnEquipPopup>();
        popup->m_call_obj = eng::Ref<NPanelItemInfoBaseGui>(itemDialog);
        popup->m_target = std::move(crystal);
        return popup;
    };
    // Hero 77 now wears 501. The passes are held as stack 600 with three and stack 610 with one,
    // and the manager takes the pass from the smaller stack.
    popupFor(Worn())->UseTicket();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Server->PostCount("DevilContractCancle"), 1u);
    ExpectBody("DevilContractCancle", {"card_seq\":77", "use_material\":[{\"ItemSeq\":610,\"UseCount\":1}]"},
               {});
    EXPECT_FALSE(Worn());

    NetUserInfo info = Account().userInfo;
    // The first contract left 20,000 gold, too little for another at 80,000, so the account is
    // filled up again.
    info.gold = kGoldHeld;
    Server().SetUserInfo("mode", info);
    // Crystal 500 came back to the held items with the first contract, so it can be contracted
    // again. The request is made directly because the manager's own road was tested above.
    ASSERT_TRUE(Run(m_Session->Process_DevilItemContract("77", "500")));
    ASSERT_TRUE(Worn());
    popupFor(Worn())->NoTicket();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Server->PostCount("DevilContractCancle"), 2u);
    ExpectBody("DevilContractCancle", {"use_material\":[]"}, {});
    // Just one of the two cancels was paid in rubies, so 40 are missing and not 80.
    EXPECT_EQ(m_User->Ruby(), kRuby - 40);

    // Without a crystal on the hero the paid cancel says so and sends nothing.
    devil->TryUnContract(Held(500));
    ASSERT_TRUE(RunQueue());
    // Still 2: crystal 500 is held but no longer worn, and the manager notices this before it
    // sends anything.
    EXPECT_EQ(m_Server->PostCount("DevilContractCancle"), 2u);
}

TEST_F(DevilStandInTest, OnTheDevilCrystalScreenTheEquipActionAsksForTheContract) {
    m_Session->SetSelectCardGuid("77");
    auto* devil = eng::SceneObject::Create("DevilManager")->AddComponent<NDevilCrystalManager>();
    // The current stage decides what the equip action does. On this one it hands the crystal to
    // the manager instead of equipping it at once.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_DevilCrystal);
    auto* itemDialog = eng::SceneObject::Create("ItemDialog")->AddComponent<NPanelItemInfoBaseGui>();
    eng::testing::LogCapture quiet;
    itemDialog->Try_Equip(Held(501));
    // The crystal is kept as the pending choice until the player answers, which is why no request
    // may have gone out at the end of the test.
    EXPECT_EQ(devil->TryContractItem, Held(501));
    EXPECT_TRUE(testsupport::TopDialog<NYNMessageBox>())
        << "the hero's worn crystal would be replaced: the player is asked";
    EXPECT_EQ(m_Server->PostCount("ItemDevilContract"), 0u);
}

}  // namespace

namespace {

// The skill-stone extraction dialog pays with the smallest ticket stack or in rubies, names the crystal the
// hero wears and closes; the answer rebuilds the live hero screen's skill list.
TEST_F(DevilFamiliesTest, TheExtractionDialogPaysWithATicketOrRubiesAndTheAnswerRedrawsTheSkillList) {
    // The test uses the base fixture, which knows no tickets, so the row is named here and the
    // item table is replaced in the loop.
    constexpr std::uint32_t kTicket = 803;
    struct Case {
        const char* name;
        bool ruby;
        std::vector<std::string> sent;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"a ticket",
         false,
         {"devil_item_seq\":500", "use_material\":[{\"ItemSeq\":631,\"UseCount\":1}]"},
         {"use_ruby_flag"}},
        {"rubies", true, {"use_ruby_flag\":true", "use_material\":[]"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Count, 99),
                      testsupport::ItemRow(kTicket, NItemType::Skill100Extract, NItemUseType::Count, 99)});
        // The two stacks differ in size so that the choice can be seen: the dialog must take its
        // ticket from 631 with one piece and not from 630 with three, although 630 comes first.
        Server().SetItems(
            "mode", {testsupport::ItemRecord(630, kTicket, 3), testsupport::ItemRecord(631, kTicket, 1)});
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // The client's rubies must cover the price, or the dialog would not send the paid request.
        // The fixed reply then sets them to 50.
        m_User->SetRuby(150);
        Server().SetReply("SkillExtraction", R"({"ret_code":0,"after_ruby":50})");
        // The reply reaches the skill list through a chain: the hero screen, its current detail
        // menu, and the menu's skill list. All three must be linked before the dialog sends.
        auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
        auto* menu = eng::SceneObject::Create("DetailMenu")->AddComponent<NHeroDetailMenuGui>();
        menu->m_SkillInvenGui = eng::Ref<NSkillInvenGui>(menu->Owner().AddComponent<NSkillInvenGui>());
        root->CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(menu);
        auto* dialog =
            eng::SceneObject::Create("Extraction")->AddComponent<NPanelHeroSkillStoneExtractionDlg>();
        dialog->m_Target = Hero();
        // The confirmed roads, as the question boxes call them back.
        if (c.ruby) {
            // NoTicket pays in rubies and UseTicket with a ticket. The crystal is not passed in
            // either case; the dialog takes it from its target hero.
            dialog->NoTicket();
        } else {
            dialog->UseTicket();
        }
        ASSERT_TRUE(RunQueue());
        ExpectBody("SkillExtraction", c.sent, c.absent);
        EXPECT_FALSE(NPanelHeroSkillStoneExtractionDlg::sm_Instance) << "the dialog closed";
        // Exactly one redraw: none would leave the old skills on show, and the menu is new in each
        // case, so nothing is carried over from the last one.
        EXPECT_EQ(menu->SkillExtraRedraws(), 1);
    }
}

}  // namespace
