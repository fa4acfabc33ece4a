// The item upgrade replies reach the crafting screens that are open: the make screen, the enhance screen
// and the awaken panel; and those screens' own senders check what they must before a request goes out.
// Every reply also runs with no screen open in the upgrade family tests.
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/items/crafting/NItemAmplifyProtectionGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/NUpdateAwakenItemInfo.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// These are item table rows, not held items. ItemRecord takes the item's sequence first and its
// row second, so row 601 is held as the two stacks 600 and 610. The first weapon has the number
// 501 both as its sequence and as its row.
constexpr std::uint32_t kWeapon = 501;
constexpr std::uint32_t kStone = 601;
constexpr std::uint32_t kProtect = 602;
constexpr std::uint32_t kResetPass = 603;

// A signed-in player with a weapon 501 (amplify point 2, grade 4), amplify stone stacks 600 (60) and 610 (2),
// protection 620 (3), reset passes 630 (2) and weapons 701-703.
class CraftingRepliesTest : public modestest::ItemServerTest {
public:
    // The rows go to the client's table and, as kinds, to the test server before the item list is
    // read, so both sides judge the items by the same data. The read at the end brings the
    // account's items to the client.
    void SetUp() override {
        ItemServerTest::SetUp();
        NItemData weapon = testsupport::ItemRow(kWeapon, NItemType::Weapon, NItemUseType::Permanent, 1);
        // The grade sets the prices the cases below work with: 2,000 gold for an enhance material,
        // and 50 stones with 100,000 gold for the first enchant.
        weapon.m_ItemGrade = 4;
        const std::vector<NItemData> rows{
            weapon, testsupport::ItemRow(kStone, NItemType::MaterialAmplify, NItemUseType::Count, 99),
            testsupport::ItemRow(kProtect, NItemType::BrokeAmplifyProtect, NItemUseType::Count, 99),
            testsupport::ItemRow(kResetPass, NItemType::DisenchantFree, NItemUseType::Count, 99)};
        testsupport::SetItemRows(*m_Data, rows);
        m_Server->SetItemKinds(testsupport::ServerKinds(rows));
        std::vector<NetItemInfo> items{
            testsupport::ItemRecord(501, kWeapon, 1), testsupport::ItemRecord(600, kStone, 60),
            testsupport::ItemRecord(610, kStone, 2), testsupport::ItemRecord(620, kProtect, 3),
            testsupport::ItemRecord(630, kResetPass, 2)};
        // The first record is weapon 501. Its amplify point 2 is the starting value of the later
        // checks: an enchant makes it 3, a reset makes it 0.
        items[0].item_amp_point = 2;
        // Three spare weapons serve as enhance materials. With the five records above they make
        // the eight items that the count check below expects.
        for (std::uint64_t seq = 701; seq <= 703; ++seq) {
            items.push_back(testsupport::ItemRecord(seq, kWeapon, 1));
        }
        m_Server->SetItems("mode", items);
        // Recipe 9 makes the weapon from five stones and 400 gold.
        testing_gameserver::CombineRules recipes;
        // Prices and materials are for one make, so two makes take ten stones and 800 gold.
        recipes.Add(9, {kWeapon, 400, {{kStone, 5, 0}}});
        m_Server->SetCombineRules(std::move(recipes));
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 8u);
        m_Session->m_SelectItemInstList.clear();
    }
    // The chosen recipe, the make count and the chosen materials are put back by hand, since a
    // test leaves its choices there. It comes before the base tear-down because it still uses the
    // session. The table-driven tests also call it between cases.
    void TearDown() override {
        NItemInven::Instance().m_SelectCombineData.reset();
        NItemInven::Instance().SelectCombineCnt = 1;
        m_Session->m_SelectItemInstList.clear();
        ItemServerTest::TearDown();
    }
    // Gives a bare pointer to a component that belongs to its new scene object, so callers must
    // not delete it. It is static so that the case lambdas, which capture nothing, can call it.
    template <class T>
    static T* Open(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
    // The weapon 501 gets that many option lines, on the stand-in and on the client.
    void GiveLines(std::size_t lines) {
        // A copy of the account's items is edited and written back. The client learns of it
        // through the list read at the end, so take Held(501) after this call and not before.
        std::vector<NetItemInfo> items = m_Server->FindAccount("mode")->modes.items;
        for (NetItemInfo& item : items) {
            if (item.item_seq == 501) {
                // The option lines are an optional list, and emplace with a number fills it with
                // that many default lines.
                item.buffs.emplace(lines);
            }
        }
        m_Server->SetItems("mode", items);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    // This changes the account on the test server and leaves the client's own gold as it was. A
    // case can so be refused by the server although the client still believes it can pay.
    void SetAccountGold(std::uint32_t gold) {
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.gold = gold;
        m_Server->SetUserInfo("mode", info);
    }
};

// In each case, start opens the screen and returns the request, Run carries it to its reply, and
// check looks at what the reply did. The lambdas share no locals, so check finds the screen again
// through its sm_Instance.
TEST_F(CraftingRepliesTest, EachUpgradeReplyReachesTheOpenCraftingScreen) {
    struct Case {
        const char* name;
        std::function<eng::Task(CraftingRepliesTest&)> start;
        std::function<void(CraftingRepliesTest&)> check;
    };
    using T = CraftingRepliesTest;
    const Case cases[] = {
        {"a make plays the make presentation with what it made and drops the screen's materials",
         [](T& t) {
             auto* make = T::Open<NSceneItemMakeRootGuiV3>("Make");
             auto* cut = make->Owner().AddComponent<eng::CutScene>();
             // Five seconds keep the presentation running while the checks look, so m_SendDirty
             // can still be seen as false. With a presentation already over, the permission would
             // be back.
             cut->SetDuration(5.0f);
             make->m_DirectCutscene = eng::Ref<eng::CutScene>(cut);
             // m_SendDirty is the permission to send: true lets a make go out and false holds it
             // back. The case starts as if the screen had just sent its make.
             make->m_SendDirty = false;
             make->m_LastSelectNetUseMat = {{600, 8}};
             // Two makes of recipe 9 need 2 x 5 = 10 stones, taken as 8 from stack 600 and 2 from
             // stack 610. They leave two entries in the results, one for each make.
             return t.m_Session->Process_ItemCombine2(2, 9, {{600, 8}, {610, 2}});
         },
         [](T&) {
             NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get();
             EXPECT_EQ(make->CombinedResultRewards.size(), 2u);
             EXPECT_TRUE(make->m_LastSelectNetUseMat.empty());
             EXPECT_FALSE(make->m_SendDirty) << "the permission comes back when the presentation ends";
         }},
        {"a refused make hands the make screen back its send permission and drops its materials",
         [](T& t) {
             t.SetAccountGold(0);
             auto* make = T::Open<NSceneItemMakeRootGuiV3>("Make");
             make->m_SendDirty = false;
             make->m_LastSelectNetUseMat = {{600, 3}};
             return t.m_Session->Process_ItemCombine2(2, 9, {{600, 3}});
         },
         [](T&) {
             NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get();
             EXPECT_TRUE(make->m_SendDirty);
             EXPECT_TRUE(make->m_LastSelectNetUseMat.empty());
             EXPECT_TRUE(make->CombinedResultRewards.empty());
             // The stack keeps its 60 stones: a refused make must not take the materials it named.
             EXPECT_EQ(T::Count(600), 60);
         }},
        {"an enhance starts the enhance screen's presentation, which spends the chosen materials",
         [](T& t) {
             // Two materials on a grade-4 weapon cost 4,000 gold.
             t.SetAccountGold(5000);
             T::Open<NSceneItemEnhanceRootGui>("Enhance");
             // The request takes no arguments. The item to enhance and its materials are read from
             // the session, so both must be set before it starts.
             t.m_Session->m_SelectItemGuid = "501";
             t.m_Session->m_SelectItemInstList = {T::Held(701), T::Held(702)};
             return t.m_Session->Process_ItemEnhancePoint();
         },
         [](T& t) {
             NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get();
             EXPECT_EQ(screen->m_DirectCount, 1);
             // A lower bound, because the case asks that the screen was refreshed and not how
             // often. The presentation itself must start exactly once.
             EXPECT_GE(screen->m_RefreshCount, 1);
             EXPECT_TRUE(t.m_Session->m_SelectItemInstList.empty());
             EXPECT_FALSE(screen->m_EnhanceProcess) << "the presentation ended";
         }},
        {"an enchant shows the item before and after",
         [](T& t) {
             // The first line of a grade-4 weapon: 50 stones and 100,000 gold.
             t.SetAccountGold(100000);
             T::Open<NpanelAwakenItemGui>("Awaken");
             return t.m_Session->Process_ItemAwaken(T::Held(501), {{600, 50}});
         },
         [](T&) {
             NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get();
             EXPECT_EQ(panel->LastPresent(), NpanelAwakenItemGui::Present::Awake);
             ASSERT_TRUE(panel->OldItem());
             // This compares pointers. Were both the same object, the old item would also read 3
             // after the enchant and the panel would have no earlier state to show.
             EXPECT_NE(panel->OldItem(), T::Held(501)) << "a copy, kept apart from the item";
             EXPECT_EQ(panel->OldItem()->BaseInfo().item_amp_point, 2u);
             EXPECT_EQ(panel->ShownItem(), T::Held(501));
             EXPECT_EQ(panel->ShownItem()->BaseInfo().item_amp_point, 3u);
         }},
        {"a conversion plays the conversion",
         [](T& t) {
             // Converting the weapon's one line: 25 stones and 10,000 gold.
             t.GiveLines(1);
             t.SetAccountGold(10000);
             T::Open<NpanelAwakenItemGui>("Awaken");
             return t.m_Session->Process_ItemBuffChange(T::Held(501), {{600, 25}});
         },
         [](T&) {
             EXPECT_EQ(NpanelAwakenItemGui::sm_Instance->LastPresent(), NpanelAwakenItemGui::Present::Change);
         }},
        {"an amplify reset shows the item, the passes left and the refund with its own caption",
         [](T& t) {
             T::Open<NpanelAwakenItemGui>("Awaken");
             // The reset takes the item's sequence, not the held item. One of the two passes in
             // stack 630 is spent, which gives the 1 left that the panel must show.
             return t.m_Session->Process_ItemBuffReset(501, {{630, 1}});
         },
         [](T&) {
             NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get();
             EXPECT_EQ(panel->ShownItem(), T::Held(501));
             EXPECT_EQ(panel->ShownItem()->BaseInfo().item_amp_point, 0u);
             EXPECT_EQ(panel->m_InitAmpPassCount, 1);
             NAchieveRewardResultDlg* rewards = testsupport::TopDialog<NAchieveRewardResultDlg>();
             ASSERT_TRUE(rewards);
             EXPECT_EQ(rewards->m_TxCaption->Text(), "Reset complete");
             EXPECT_EQ(rewards->m_TxMessage->Text(), "The item's options and amplification were reset. Returned:");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each round closes the open set-up
        // first and then makes a new one. The framework's own TearDown closes the last round.
        TearDown();
        SetUp();
        eng::testing::LogCapture quiet;
        ASSERT_TRUE(Run(c.start(*this)));
        c.check(*this);
    }
}

// The replies are fixed texts, so each kind of result can be forced. The client has to work out
// the message and the protection count from failType, the success mark and whether it sent a
// protection.
TEST_F(CraftingRepliesTest, AnAmplifyResultNamesWhatTheFailureDidOrTheProtectionLeft) {
    struct Case {
        const char* name;
        const char* reply;
        bool protect;
        const char* message;
        // The count expected in stack 620, which starts at 3. It drops when a sent protection
        // averted a loss, and stays when there was nothing to avert.
        int protectLeft;
    };
    // Compare "no change" with the last case: both sent a protection, failed and stayed at level
    // 2. With failType 0 nothing was averted and 3 remain. With failType 1 the protection stopped
    // a step down, so 2 remain and the message names the ticket.
    const Case cases[] = {
        {"success", R"({"ret_code":0,"result_item_amp_level":3,"IsSucc":true,"failType":0,"Gold":900})", true,
         "", 3},
        {"no change", R"({"ret_code":0,"result_item_amp_level":2,"IsSucc":false,"failType":0,"Gold":900})",
         true, "Message_Amplify_NoChange", 3},
        {"down", R"({"ret_code":0,"result_item_amp_level":1,"IsSucc":false,"failType":1,"Gold":900})", false,
         "Message_Amplify_Down", 3},
        {"reset", R"({"ret_code":0,"result_item_amp_level":0,"IsSucc":false,"failType":2,"Gold":900})", false,
         "Message_Amplify_Reset", 3},
        {"broken", R"({"ret_code":0,"result_item_amp_level":0,"IsSucc":false,"failType":3,"Gold":900})",
         false, "", 3},
        {"down softened by protection",
         R"({"ret_code":0,"result_item_amp_level":2,"IsSucc":false,"failType":1,"Gold":900})", true,
         "Message_Amplify_NoChange_ByTicket", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Server().SetReply("ItemAmplify", c.reply);
        auto* panel = Open<NpanelAwakenItemGui>("Awaken");
        // An empty optional means that no protection goes with the request, and the cases without
        // one leave it so.
        std::optional<std::vector<NetUseMaterial>> protect;
        if (c.protect) {
            protect = std::vector<NetUseMaterial>{{620, 1}};
        }
        ASSERT_TRUE(Run(m_Session->Process_ItemAmplify(Held(501), {{600, 1}}, protect)));
        EXPECT_EQ(panel->ResultMessage(), c.message);
        EXPECT_EQ(Count(620), c.protectLeft);
        EXPECT_FALSE(panel->m_isProtection) << "the mark lasts one result";
        // The old item shows the amplify point from before the reply, 2 in every case, whatever
        // level the result gives.
        EXPECT_EQ(panel->OldItem()->BaseInfo().item_amp_point, 2u);
        // The name is made a string because comparing two character pointers would compare
        // addresses. The name also picks the expected presentation, so renaming the "success" case
        // changes what is checked.
        EXPECT_EQ(panel->LastPresent(), std::string(c.name) == "success"
                                            ? NpanelAwakenItemGui::Present::AmplifySuccess
                                            : NpanelAwakenItemGui::Present::AmplifyFail);
    }
}

// The steps build on one another: each supplies what the one before lacked, until a single make
// goes out. PostCount adds up over the whole test, so the final 1 also shows that no earlier
// attempt was sent late.
TEST_F(CraftingRepliesTest, TheMakeScreenSendsOneMakeAtATimeAndOnlyWhatItMayPay) {
    auto recipe = std::make_shared<NItemCombineData>();
    // The index must match recipe 9 on the test server. The price is what the screen's own gold
    // check reads, before the server is asked.
    recipe->m_ItemCombineIndex = 9;
    recipe->m_Activity = true;
    recipe->m_Price = 400;
    NItemInven& items = NItemInven::Instance();
    auto* make = Open<NSceneItemMakeRootGuiV3>("Make");
    eng::testing::LogCapture quiet;

    make->TrySendCombine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 0u) << "no recipe chosen";

    items.m_SelectCombineData = recipe;
    make->TrySendCombine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 0u) << "no materials chosen";

    make->m_LastSelectNetUseMat = {{600, 1}};
    items.SelectCombineCnt = 3;
    make->TrySendCombine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 0u) << "three makes cost 1,200 gold; 1,000 are held";
    // An attempt stopped for lack of gold must leave the permission in place, or the next press
    // would be blocked with no make under way.
    EXPECT_TRUE(make->m_SendDirty);

    items.SelectCombineCnt = 2;
    // Two makes cost 2 x 400 = 800 of the 1,000 gold held. Both presses come before the queue
    // runs, so the second meets a make that was started and not yet answered.
    make->TrySendCombine();
    make->TrySendCombine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 1u) << "the second press waits for the first make";
    // The first list holds pieces the body must contain, the second those it must not. A piece may
    // start inside a key, which is why the opening quotes are left out.
    ExpectBody("ItemCombine2", {"make_cnt\":2", "itemcombine_index\":9", "ItemSeq\":600"}, {});
}

// The conditions are lifted one by one: no screen, a running presentation, too little gold, then a
// send. The selection in the session is set from the start, so it is not what stops the first
// attempt.
TEST_F(CraftingRepliesTest, TheEnhanceManagerSendsOnlyWhileTheEnhanceScreenIsOpenAndNotPresenting) {
    m_Session->m_SelectItemGuid = "501";
    m_Session->m_SelectItemInstList = {Held(701)};
    auto* manager = Open<NItemEnhanceManager>("EnhanceManager");
    eng::testing::LogCapture quiet;
    manager->Process_ItemEnhancePoint();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemEnhancePoint"), 0u) << "no enhance screen";

    auto* screen = Open<NSceneItemEnhanceRootGui>("Enhance");
    eng::testing::RunFrames(1);
    auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
    slot->SetItem_Inst(Held(701));
    ASSERT_TRUE(screen->AddItemInfo(slot));
    manager->ItemEnhance();
    // The flag is set by hand in place of a running presentation.
    screen->m_EnhanceProcess = true;
    manager->Process_ItemEnhancePoint();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemEnhancePoint"), 0u) << "a presentation runs";

    screen->m_EnhanceProcess = false;
    manager->Process_ItemEnhancePoint();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemEnhancePoint"), 0u) << "a grade 4 item's material costs 2,000 gold";

    // This raises the client's gold, which is what the manager checks before it sends. The count
    // of 1 below shows that none of the stopped attempts stayed in the queue.
    m_User->SetGold(5000);
    manager->Process_ItemEnhancePoint();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemEnhancePoint"), 1u);
}

TEST_F(CraftingRepliesTest, TheEnhanceScreenTakesMaterialsUpToItsLimitAndNeverTheItemItself) {
    // The screen learns from this selection which item is being enhanced, and refuses that item as
    // a material.
    m_Session->m_SelectItemGuid = "501";
    auto* screen = Open<NSceneItemEnhanceRootGui>("Enhance");
    // Every call makes a new slot, even for the same item. The checks below therefore show that
    // the screen compares the items in the slots and not the slots themselves.
    const auto slotOf = [](std::uint64_t seq) {
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        slot->SetItem_Inst(Held(seq));
        return slot;
    };
    EXPECT_FALSE(screen->AddItemInfo(slotOf(501))) << "the enhanced item is no material";
    EXPECT_TRUE(screen->AddItemInfo(slotOf(701)));
    // A repeated material is answered with true but adds no second entry.
    EXPECT_TRUE(screen->AddItemInfo(slotOf(701)));
    EXPECT_EQ(screen->m_matItemList.size(), 1u) << "one entry a material";
    EXPECT_TRUE(screen->IsContainItem(slotOf(701)));
    // The list is filled directly, past the rule of one entry a material: weapon 701 and eleven
    // times 702 make twelve.
    while (screen->m_matItemList.size() < 12) {
        screen->m_matItemList.push_back(Held(702));
    }
    EXPECT_FALSE(screen->AddItemInfo(slotOf(703))) << "twelve materials at most";
    // All eleven entries of 702 go at once, which leaves 701. With one entry the limit is far off,
    // so the last refusal comes from the running presentation.
    screen->RemoveItemInfo(slotOf(702));
    EXPECT_EQ(screen->m_matItemList.size(), 1u);
    screen->m_EnhanceProcess = true;
    EXPECT_FALSE(screen->AddItemInfo(slotOf(703))) << "none while the presentation runs";
}

TEST_F(CraftingRepliesTest, TheAwakenStepsPayWithAmplifyStonesAndTheProtectionDialogWithItsProtection) {
    eng::testing::LogCapture quiet;
    auto* widget = eng::SceneObject::Create("Upgrade")->AddComponent<NUpdateAwakenItemInfo>();
    widget->SetItem_Inst(Held(501));
    // The first enchant costs 100,000 gold and 50 stones; it asks first, and the yes checks the gold.
    widget->OnClick_Awaken();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance) << "the enchant question";
    // The yes leads to the gold check: the client holds 1,000 of the 100,000 needed, so the
    // exchange dialog opens instead of a request going out.
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemAwaken"), 0u) << "1,000 gold held";
    EXPECT_TRUE(NExchangeWealthDlg::sm_Instance) << "the ruby exchange is offered";
    NExchangeWealthDlg::CloseMessageBox();
    m_User->SetGold(200000);
    // Called directly, this passes over the question that was tested above and goes to the check
    // and the send.
    widget->SendItemAwaken();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemAwaken"), 1u);
    // The 50 stones are taken from the smaller stack first: both from 610, then 48 of the 60 in
    // stack 600.
    ExpectBody("ItemAwaken",
               {"use_material\":[{\"ItemSeq\":610,\"UseCount\":2},{\"ItemSeq\":600,\"UseCount\":48}]"}, {});

    auto* dialog = Open<NItemAmplifyProtectionGui>("Protect");
    dialog->m_ItemInstance = Held(501);
    dialog->m_useMaterialList = {{600, 1}};
    dialog->m_useProtectionCount = 4;
    dialog->OnClick_AmplifyProtect();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemAmplify"), 0u) << "3 protections held, 4 needed";
    // An attempt that cannot be paid leaves the dialog open.
    EXPECT_FALSE(dialog->m_WillClose);

    dialog->m_useProtectionCount = 2;
    // The dialog may be gone once the frames ran: it is watched through a reference.
    const eng::Ref<NItemAmplifyProtectionGui> open(dialog);
    dialog->OnClick_AmplifyProtect();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemAmplify"), 1u);
    ExpectBody("ItemAmplify", {"use_protect\":[{\"ItemSeq\":620,\"UseCount\":2}]"}, {});
    // The closing dialog may already be destroyed, which empties the reference, or may just be
    // marked for it. Either counts, and the empty case is tested first so that no destroyed dialog
    // is read.
    EXPECT_TRUE(!open || open->m_WillClose) << "the dialog closes itself after sending";
}

TEST_F(CraftingRepliesTest, TheAmplifyButtonSendsTheProtectionWhenItsToggleIsOnAndSendsOnce) {
    eng::testing::LogCapture quiet;
    struct Case {
        const char* name;
        bool toggleOn;
        int cost;
        bool protectedSend;
    };
    // A protection goes out when the toggle is on and the step's cost is above zero. The last case
    // has the toggle on with cost 0 and must still send none.
    const std::vector<Case> cases = {
        {"toggle on", true, 2, true},
        {"toggle off", false, 2, false},
        {"a step that takes no protection", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* dialog = Open<NItemAmplifyProtectionGui>("Protect");
        auto* toggle = eng::SceneObject::Create("Toggle")->AddComponent<eng::GuiToggle>();
        toggle->Set(c.toggleOn);
        dialog->m_btnToggle = eng::Ref<eng::GuiToggle>(toggle);
        dialog->m_ItemInstance = Held(501);
        dialog->m_useMaterialList = {{600, 1}};
        dialog->m_useProtectionCount = c.cost;
        dialog->OnClick_Amplify();
        // The second tap comes before the queue has run, so the dialog must refuse it without
        // waiting for the first reply.
        dialog->OnClick_Amplify();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("ItemAmplify"), 1u) << "a second tap sends nothing";
        if (c.protectedSend) {
            // The cost of 2 becomes the use count, taken from stack 620 with its three
            // protections.
            ExpectBody("ItemAmplify", {"use_protect\":[{\"ItemSeq\":620,\"UseCount\":2}]"}, {});
        } else {
            ExpectBody("ItemAmplify", {}, {"use_protect"});
        }
    }
}

}  // namespace
