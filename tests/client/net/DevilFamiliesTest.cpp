// The devil crystal and skill stone families: the packet each sends, the keys of its body and what its answer
// changes on the client; and that a refused, unreadable or lost answer changes nothing and leaves no cover.
#include "client/data/NItemData.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/NItemInven.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/codec/JsonCodec.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::Fault;

// 801 and 802 are item table indexes, shared by all stacks of a kind; 77 and 500 are sequence
// numbers, each naming one card or one item.
constexpr std::uint32_t kCrystal = 801;
constexpr std::uint32_t kPass = 802;
constexpr std::uint64_t kHero = 77;
constexpr std::uint64_t kWorn = 500;

// A signed-in player holding crystal 501, a stack of three crystals 520 and free passes 600 (3) and 610 (1),
// with hero 77 wearing crystal 500.
class DevilFamiliesTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The rows give 801 and 802 their item types. Worn() depends on this, as it finds the
        // crystal by type.
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Count, 99),
                      testsupport::ItemRow(kPass, NItemType::ContractCancleFree, NItemUseType::Count, 99)});
        m_Server->SetItems(
            "mode", {testsupport::ItemRecord(501, kCrystal, 1), testsupport::ItemRecord(520, kCrystal, 3),
                     testsupport::ItemRecord(600, kPass, 3), testsupport::ItemRecord(610, kPass, 1)});
        // The worn crystal reaches the client inside the hero's card and not in the server's item
        // list, which is why the inventory holds four entries below and not five.
        NetCardInfo hero;
        hero.card_seq = kHero;
        NetItemInfo worn = testsupport::ItemRecord(kWorn, kCrystal, 1);
        worn.card_seq = kHero;
        hero.equip_items = std::vector<NetItemInfo>{worn};
        auto held = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
        // Builds the equipment from the card's equip_items; Worn() reads that equipment.
        held->BuildEquipItem();
        NCardTroopInven::TroopDic().TroopJoin(held);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 4u);
    }
    void TearDown() override {
        // The inventory is a single shared instance, so its items would carry over into the next
        // setup.
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    // The lambdas of the tables below stand outside the class, so they reach the server and the
    // items through these public members.
    testing_gameserver::GameServer& Server() { return *m_Server; }
    // Null when the inventory has no such item; a worn crystal is not held in this sense.
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
    static std::shared_ptr<NCardInstance> Hero() { return NCardTroopInven::TroopDic().FindCardInst(kHero); }
    // Needs hero 77 in the troop, as the pointer is used unchecked; null when the hero wears no
    // crystal.
    static std::shared_ptr<NItemInstance> Worn() { return Hero()->GetEquipItem(NItemType::DevilCrystal); }
    // A stack that is gone counts as 0.
    static int Count(std::uint64_t seq) {
        const auto item = Held(seq);
        return item ? item->ItemCount() : 0;
    }
    // Writes gold, rubies, the held items and the hero's equipment into one string, so that a
    // single comparison catches a changed field, a lost or added item and a changed order.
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

// One request with its canned answer: start makes the task, sent and absent list fragments the
// posted body must and must not hold, and applied checks the client afterwards. The fragments
// begin inside the key, without its opening quote.
struct Family {
    const char* name;
    std::function<eng::Task(DevilFamiliesTest&)> start;
    const char* packet;
    const char* reply;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    std::function<void(DevilFamiliesTest&)> applied;
};

// The start lambdas look up Worn() and Held() when they are called, not when the table is built,
// so they get the items of the current setup even after a rebuild.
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
             // An ASSERT in a lambda leaves the lambda alone; the test goes on with its next
             // check.
             ASSERT_TRUE(T::Worn());
             EXPECT_EQ(T::Worn()->ItemSeq(), 501u);
             EXPECT_EQ(T::Worn()->m_EquipCardSeq(), kHero);
             // One entry means the new crystal took the old one's place and was not added beside
             // it.
             EXPECT_EQ(T::Hero()->EquipList().size(), 1u);
             EXPECT_FALSE(T::Held(501));
             ASSERT_TRUE(T::Held(kWorn)) << "the replaced crystal is held again";
             EXPECT_EQ(T::Held(kWorn)->m_EquipCardSeq(), 0u);
             EXPECT_EQ(t.m_User->Gold(), 400);
         }},
        {"a cancel paid in rubies sends no materials and returns the crystal",
         [](T& t) { return t.m_Session->Process_DevilContractCancle("77", std::nullopt); },
         "DevilContractCancle",
         R"({"ret_code":0,"after_Ruby":40})",
         {"card_seq\":77", "use_material\":[]"},
         {},
         [](T& t) {
             EXPECT_FALSE(T::Worn());
             ASSERT_TRUE(T::Held(kWorn));
             EXPECT_EQ(T::Held(kWorn)->m_EquipCardSeq(), 0u);
             EXPECT_EQ(t.m_User->Ruby(), 40u);
         }},
        {"a cancel with free passes lowers them and drops an emptied stack",
         [](T& t) {
             // Two of the three passes in 600 and the single one in 610: 3 - 2 leaves 1, and 1 - 1
             // leaves nothing, so stack 610 must vanish and not stay with a count of 0.
             return t.m_Session->Process_DevilContractCancle("77", {{{600, 2}, {610, 1}}});
         },
         "DevilContractCancle",
         R"({"ret_code":0,"after_Ruby":50})",
         {"use_material\":[{\"ItemSeq\":600,\"UseCount\":2},{\"ItemSeq\":610,\"UseCount\":1}]"},
         {},
         [](T&) {
             EXPECT_EQ(T::Count(600), 1);
             EXPECT_FALSE(T::Held(610));
             // Paying with passes gives the crystal back just as paying in rubies does.
             EXPECT_TRUE(T::Held(kWorn));
         }},
        {"an enhance of the worn crystal uses one piece of the material stack",
         [](T& t) { return t.m_Session->Process_ItemDevilEnhance(T::Worn(), T::Held(520)); },
         "ItemDevilEnhance",
         R"({"ret_code":0,"after_gold":700,"item_enhance_point":30})",
         {"base_item_seq\":500", "material_item_seq\":520"},
         {},
         [](T& t) {
             // The points are those of the answer, here 30, and land on the crystal the hero
             // wears.
             EXPECT_EQ(T::Worn()->BaseInfo().item_enhance_point, 30u);
             EXPECT_EQ(T::Count(520), 2) << "one piece used, the rest held";
             EXPECT_EQ(t.m_User->Gold(), 700);
         }},
        {"a ticket extraction names the crystal and sends no ruby flag",
         [](T& t) {
             // Uses up all three passes of stack 600, so the stack is gone afterwards. The false
             // is the ruby choice and leaves its key out of the body.
             return t.m_Session->Process_SkillExtraction("77", {{{600, 3}}}, kWorn, false);
         },
         "SkillExtraction",
         R"({"ret_code":0,"after_ruby":70})",
         {"base_card_seq\":77", "devil_item_seq\":500", "use_material\":[{\"ItemSeq\":600,\"UseCount\":3}]"},
         {"use_ruby_flag"},
         [](T& t) {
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
        // Rebuilds the fixture for each family, because an applied answer changes the crystal, the
        // stacks and the money the next one counts on. The test framework's own SetUp is undone
        // first, and its TearDown closes the last round.
        TearDown();
        SetUp();
        // Set after the rebuild, so that the reply belongs to this round's server.
        Server().SetReply(family.packet, family.reply);
        ASSERT_TRUE(Run(family.start(*this)));
        ExpectBody(family.packet, family.sent, family.absent);
        family.applied(*this);
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
    }
}

TEST_F(DevilFamiliesTest, ARefusedUnreadableOrLostAnswerChangesNothingAndLeavesNoCover) {
    struct Failure {
        const char* name;
        std::function<void(DevilFamiliesTest&, const Family&)> arrange;
    };
    const Failure failures[] = {
        {"refused",
         [](DevilFamiliesTest& t, const Family& f) {
             // The refusal carries gold and ruby values of 1, so a client that applied them
             // despite the code would change the snapshot. Both spellings of the ruby key are
             // present because the families differ in it.
             t.Server().SetReply(f.packet,
                                 R"({"ret_code":210001,"after_gold":1,"after_Ruby":1,"after_ruby":1})");
         }},
        {"no ret_code",
         [](DevilFamiliesTest& t, const Family& f) {
             // The family's good reply stays in place under the fault, so its values would show if
             // the client used them.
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
            // Captures the log for this round, in which a failure is expected.
            eng::testing::LogCapture quiet;
            eng::Task task = family.start(*this);
            // Taken after the task is made and before Run hands it to the session, so the
            // comparison spans the request and its answer.
            const std::string before = Snapshot();
            ASSERT_TRUE(Run(std::move(task)));
            // At least one post proves that the request went out, without which an unchanged
            // snapshot would mean nothing; the number of tries is left open.
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            EXPECT_EQ(Snapshot(), before);
            EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

TEST_F(DevilFamiliesTest, AGuidThatIsNoNumberSendsNothing) {
    // Three kinds of bad text: a letter, an empty string and digits followed by a letter. The last
    // shows that 7a is not read as 7. Run still returns true, so the tasks leave no request
    // waiting.
    ASSERT_TRUE(Run(m_Session->Process_DevilItemContract("x", "501")));
    ASSERT_TRUE(Run(m_Session->Process_DevilContractCancle("", std::nullopt)));
    ASSERT_TRUE(Run(m_Session->Process_SkillExtraction("7a", std::nullopt, 0, true)));
    EXPECT_EQ(m_Server->PostCount("ItemDevilContract"), 0u);
    EXPECT_EQ(m_Server->PostCount("DevilContractCancle"), 0u);
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
}

}  // namespace

namespace {

// The skill-stone extraction dialog pays with the smallest ticket stack or in rubies, names the crystal the
// hero wears and closes; the answer rebuilds the live hero screen's skill list.
TEST_F(DevilFamiliesTest, TheExtractionDialogPaysWithATicketOrRubiesAndTheAnswerRedrawsTheSkillList) {
    // A further item index, needed by this test alone.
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
        // The crystal's row is passed again beside the ticket's, so that worn crystal 500 keeps
        // its type.
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Count, 99),
                      testsupport::ItemRow(kTicket, NItemType::Skill100Extract, NItemUseType::Count, 99)});
        // The stack of one is listed second: a dialog that took the first stack would send 630,
        // and the body check would fail.
        Server().SetItems(
            "mode", {testsupport::ItemRecord(630, kTicket, 3), testsupport::ItemRecord(631, kTicket, 1)});
        // Fetches the list again, so that the inventory holds the ticket stacks before the dialog
        // looks for one.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_User->SetRuby(150);
        Server().SetReply("SkillExtraction", R"({"ret_code":0,"after_ruby":50})");
        // No scene is loaded, so the chain from root to menu to skill list is linked by hand, and
        // it must stand before the answer arrives.
        auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
        auto* menu = eng::SceneObject::Create("DetailMenu")->AddComponent<NHeroDetailMenuGui>();
        menu->m_SkillInvenGui = eng::Ref<NSkillInvenGui>(menu->Owner().AddComponent<NSkillInvenGui>());
        root->CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(menu);
        auto* dialog =
            eng::SceneObject::Create("Extraction")->AddComponent<NPanelHeroSkillStoneExtractionDlg>();
        // The dialog takes its hero from here; item 500 in the ticket row's body is the crystal
        // this card wears.
        dialog->m_CardInst = Hero();
        if (c.ruby) {
            dialog->OnClick_UseRuby();
        } else {
            dialog->OnClick_UseTicket();
        }
        // The click only starts the request; the body, the closing and the redraw are checked once
        // the answer is in.
        ASSERT_TRUE(RunQueue());
        ExpectBody("SkillExtraction", c.sent, c.absent);
        EXPECT_FALSE(NPanelHeroSkillStoneExtractionDlg::sm_Instance) << "the dialog closed";
        // The menu is new in each row, so exactly 1 means this answer redrew the list once,
        // neither missed nor repeated.
        EXPECT_EQ(menu->SkillExtraRedraws(), 1);
    }
}

}  // namespace
