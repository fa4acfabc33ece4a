// The item enhance screen: the materials it takes, the bar's walk between levels, the price question and
// its over-grade warning, the enhance sent to the stand-in and its presentation with the toast and the
// result dialog, the summary widget's chance and gold.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NItemEnhanceGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemEnhanceResultDlg.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The three kinds differ in grade, and the grade drives what these tests measure: the price, the
// over-grade warning and the chance.
constexpr std::uint32_t kEnhSword = 901;  // grade 1
constexpr std::uint32_t kEnhAxe = 902;    // grade 3
constexpr std::uint32_t kEnhHeavy = 903;  // grade 4

// A signed-in player with a sword 510 one point short of +5 (29 points), an axe 511 half-way to +1
// (27 points), new swords 520-532 and a heavy blade 540; 50,000 gold on the stand-in.
class ItemEnhanceScreenTest : public modestest::ItemServerTest {
public:
    // Also called by hand for every case of the cut-scene test, so it has to build the whole state
    // anew and not lean on what an earlier call left.
    void SetUp() override {
        ItemServerTest::SetUp();
        std::vector<NItemData> rows;
        for (auto [index, grade] :
             {std::pair{kEnhSword, 1}, std::pair{kEnhAxe, 3}, std::pair{kEnhHeavy, 4}}) {
            NItemData row = testsupport::ItemRow(index, NItemType::Weapon, NItemUseType::Permanent, 1);
            row.m_ItemGrade = static_cast<std::uint8_t>(grade);
            row.m_EnhanceAmp = 1.0f;
            // Each kind is a family of its own, so no two of them count as the same material line.
            row.m_MaterialKey = static_cast<int>(index);
            rows.push_back(row);
        }
        testsupport::SetItemRows(*m_Data, rows);
        m_Server->SetItemKinds(testsupport::ServerKinds(rows));
        std::vector<NetItemInfo> items{testsupport::ItemRecord(510, kEnhSword, 1),
                                       testsupport::ItemRecord(511, kEnhAxe, 1),
                                       testsupport::ItemRecord(540, kEnhHeavy, 1)};
        // These indexes follow the order of the list above: the sword 510 comes first and the axe
        // 511 second. A new record belongs at the end, or the points land on the wrong item.
        items[0].item_enhance_point = 29;
        items[1].item_enhance_point = 27;
        // Both ends are included, which makes thirteen swords, one more than the screen accepts as
        // materials.
        for (std::uint64_t seq = 520; seq <= 532; ++seq) {
            items.push_back(testsupport::ItemRecord(seq, kEnhSword, 1));
        }
        m_Server->SetItems("mode", items);
        // The account's record is read, given the new gold and written back whole, so its other
        // fields survive. The client's user gets the same amount just below, so that the two sides
        // agree.
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.gold = 50000;
        m_Server->SetUserInfo("mode", info);
        m_User->SetGold(50000);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_Session->m_SelectItemInstList.clear();
    }
    void TearDown() override {
        // A scene change in the test may have replaced the session the fixture started with.
        if (NSession* session = NSession::Existing()) {
            session->m_SelectItemInstList.clear();
        }
        // The skipped presentation raises the time scale to 4. Resetting it here keeps a test that
        // stops half-way from leaving the following ones running fast.
        NSession::SetTimeScale(1.0f);
        ItemServerTest::TearDown();
    }
    // Wraps a held item in a slot, the form in which AddItemInfo takes a material. The item must
    // be in the inventory at the time of the call.
    static NUpdateItemInfo* SlotOf(std::uint64_t seq) {
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        slot->SetItem_Inst(Held(seq));
        return slot;
    }
    // The screen on that target, started; its labels and, when asked, a cut-scene of one second.
    NSceneItemEnhanceRootGui* OpenScreen(std::uint64_t target, bool withCutScene = false) {
        // The screen is not handed its target but takes it from the session's guid, so this must
        // be set before the frame in which the screen starts.
        m_Session->m_SelectItemGuid = std::to_string(target);
        eng::SceneObject* object = eng::SceneObject::Create("Enhance");
        auto* screen = object->AddComponent<NSceneItemEnhanceRootGui>();
        // The labels are wired before that frame too, so that the screen can write its first texts
        // into them.
        for (auto* label : {&screen->m_Enhance, &screen->m_EnhanceTo, &screen->m_GoldPrice}) {
            *label = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Label", object)->AddComponent<eng::GuiLabel>());
        }
        if (withCutScene) {
            eng::SceneObject* direct = eng::SceneObject::Create("Direct", object);
            auto* cut = direct->AddComponent<eng::CutScene>();
            cut->SetDuration(1.0f);
            screen->m_DirectCutscene = eng::Ref<eng::CutScene>(cut);
            screen->m_DirectObj = eng::Ref<eng::SceneObject>(direct);
        }
        eng::testing::RunFrames(1);
        return screen;
    }
    NItemEnhanceManager* OpenManager() {
        auto* manager = eng::SceneObject::Create("NItemEnhanceManager")->AddComponent<NItemEnhanceManager>();
        eng::testing::RunFrames(1);
        return manager;
    }
    // The box keeps its parts in static references that are unset while none is open, so both are
    // tested before the text is read.
    static std::string OkBoxText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : "";
    }
};

TEST_F(ItemEnhanceScreenTest, MaterialsStopAtTwelveAndAtTheTopLevelsPoints) {
    NSceneItemEnhanceRootGui* screen = OpenScreen(511);
    // Each grade-1 sword is worth 6 points, so twelve of them bring the axe from 27 to 99 of its
    // 270. There is still room for points, and the thirteenth is refused by the count alone.
    for (std::uint64_t seq = 520; seq < 532; ++seq) {
        EXPECT_TRUE(screen->AddItemInfo(SlotOf(seq))) << seq;
    }
    EXPECT_TRUE(screen->m_EnhancePosiible) << "twelve grade-1 swords give 72 of the axe's 270";
    EXPECT_FALSE(screen->AddItemInfo(SlotOf(532))) << "the thirteenth is refused";
    EXPECT_EQ(screen->GetMatCount(), 12);
    EXPECT_EQ(screen->m_GoldPrice->Text(), "18,000") << "500 x grade 3 x 12";

    screen->ClearItemInfo();
    eng::World::DestroyImmediate(&screen->Owner());
    // Now the points are the limit. The sword has 29 of the 30 it can take, so a single material
    // fills it to +5 and the second is refused although only one place is used.
    screen = OpenScreen(510);
    EXPECT_EQ(screen->m_Enhance->Text(), "+4");
    EXPECT_TRUE(screen->AddItemInfo(SlotOf(520)));
    EXPECT_EQ(screen->m_EnhanceTo->Text(), "+5");
    EXPECT_EQ(screen->m_ToEnhance, 5);
    EXPECT_FALSE(screen->m_EnhancePosiible);
    EXPECT_FALSE(screen->AddItemInfo(SlotOf(521))) << "the sword takes no point more";
}

TEST_F(ItemEnhanceScreenTest, TheBarWalksThroughTheLevelsAtItsSpeedAndStopsOnItsGoal) {
    struct Case {
        const char* name;
        int from;
        float cur;
        int to;
        float goal;
        int steps;  // frames of 0.1 s: 1.2 levels a second
        std::vector<int> levels;
    };
    // A position is the level plus the fraction within it. From 0.5 to 2.25 the bar covers 1.75
    // levels at 0.12 a step, about 15 steps; from 1.1 to 1.7 it covers 0.6, which is 5 steps.
    const std::vector<Case> cases = {
        {"up from half of +0 to a quarter of +2", 0, 0.5f, 2, 0.25f, 16, {0, 1, 2}},
        {"down from a quarter of +2 to half of +0", 2, 0.25f, 0, 0.5f, 16, {2, 1, 0}},
        {"up within one level", 1, 0.1f, 1, 0.7f, 5, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame runs here. The test sets the start and the goal directly and calls StepSlider
        // itself, so the step length is fixed.
        NSceneItemEnhanceRootGui& bar =
            *eng::SceneObject::Create("Bar")->AddComponent<NSceneItemEnhanceRootGui>();
        bar.m_FromEnhance = c.from;
        bar.m_CurPos = c.cur;
        bar.m_ToEnhance = c.to;
        bar.m_ToPos = c.goal;
        std::vector<int> seen{c.from};
        int steps = 0;
        // The limit of 100 turns a bar that never reaches its goal into a failed check instead of
        // an endless loop.
        while (!bar.IsSlideComplete() && steps < 100) {
            bar.StepSlider(0.1f);
            ++steps;
            // Notes the level only when it changes, so a level that is jumped over or visited
            // twice shows up in the comparison.
            if (seen.back() != bar.m_FromEnhance) {
                seen.push_back(bar.m_FromEnhance);
            }
        }
        EXPECT_EQ(bar.m_FromEnhance, c.to);
        EXPECT_FLOAT_EQ(bar.m_CurPos, c.goal) << "it stops exactly on its goal";
        EXPECT_EQ(seen, c.levels);
        // The tolerance leaves room for a step cut short at a level's border or at the goal.
        EXPECT_NEAR(steps, c.steps, 2);
    }
}

TEST_F(ItemEnhanceScreenTest, TheEnhanceButtonAsksThePriceAndWarnsOfHighGradeMaterials) {
    eng::testing::LogCapture quiet;
    OpenManager();
    NSceneItemEnhanceRootGui* screen = OpenScreen(511);
    // With no material added the click must stop at a message and not reach the price question.
    screen->OnClick_ItemEnhance();
    EXPECT_EQ(OkBoxText(), NUtil::Localize("NoItemMaterialForEnhance"));

    struct Case {
        const char* name;
        std::vector<std::uint64_t> materials;
        const char* content;
        int gold;
    };
    // The price is 500 x grade 3 x 2 materials, 3,000 in both cases, so it follows the axe's grade
    // and not the materials'. The heavy blade is grade 4, above the axe, and that changes only the
    // question asked.
    const std::vector<Case> cases = {
        {"grade-1 materials", {520, 521}, "BeginItemEnhance", 3000},
        {"a grade-4 material", {520, 540}, "Message_Item_Are_you_enhance_over_grade", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is reused, so the materials of the case before must go first or they would
        // count towards the price.
        screen->ClearItemInfo();
        for (std::uint64_t seq : c.materials) {
            ASSERT_TRUE(screen->AddItemInfo(SlotOf(seq)));
        }
        screen->OnClick_ItemEnhance();
        NOkPriceDlg* dialog = testsupport::TopDialog<NOkPriceDlg>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_strContent, NUtil::Localize(c.content));
        ASSERT_EQ(dialog->Prices().size(), 1u);
        EXPECT_EQ(dialog->Prices()[0].second, c.gold);
        EXPECT_EQ(m_Session->m_SelectItemGuid, "511");
        // The click also stores the chosen materials in the session, one entry for each, before
        // the question is answered.
        EXPECT_EQ(m_Session->m_SelectItemInstList.size(), c.materials.size());
        // The question is removed unanswered, so nothing is sent and the next case finds its own
        // dialog on top.
        eng::World::DestroyImmediate(&dialog->Owner());
        eng::testing::RunFrames(1);
    }
    // The screen still holds the last case's materials, so the message comes from the target that
    // cannot be found and not from a lack of materials.
    m_Session->m_SelectItemGuid = "999";
    screen->OnClick_ItemEnhance();
    EXPECT_EQ(OkBoxText(), NUtil::Localize("NotExistItem"));
}

TEST_F(ItemEnhanceScreenTest, AnAppliedEnhancePlaysItsCutSceneThenShowsTheToastAndTheResult) {
    struct Case {
        const char* name;
        std::uint64_t target;
        std::vector<std::uint64_t> materials;
        bool skip;
        const char* toast;
        std::string base;
        std::string to;
        bool plusShown;
    };
    // The axe stands at 27 points and reaches +1 at 54. Five swords add 30 and make 57, a new
    // level; one sword makes 33, which is still +0, and so only the points toast appears.
    const std::vector<Case> cases = {
        {"the axe gains a level",
         511,
         {520, 521, 522, 523, 524},
         false,
         "Label_Item_Enhance_Success",
         "0",
         "1",
         true},
        {"points without a new level, skipped",
         511,
         {520},
         true,
         "Label_Item_Enhance_Apply",
         "0",
         "0",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An enhance spends materials and raises the target, so every case starts on a fresh
        // fixture and ends with its own TearDown. The test framework calls both once more around
        // the whole test, so they must bear being repeated.
        SetUp();
        NItemEnhanceManager* manager = OpenManager();
        NSceneItemEnhanceRootGui* screen = OpenScreen(c.target, true);
        for (std::uint64_t seq : c.materials) {
            ASSERT_TRUE(screen->AddItemInfo(SlotOf(seq)));
        }
        manager->ItemEnhance();
        NOkPriceDlg* price = testsupport::TopDialog<NOkPriceDlg>();
        ASSERT_NE(price, nullptr);
        // Accepting the price is what sends the enhance, and RunQueue then carries it through to
        // the answer that starts the presentation.
        price->OnClick_Ok();
        ASSERT_TRUE(RunQueue());
        EXPECT_TRUE(screen->m_EnhanceProcess) << "the presentation plays";
        EXPECT_TRUE(screen->IsPresentCut());
        // Sword 530 is used by neither case and would otherwise be accepted, so only the running
        // presentation can refuse it.
        EXPECT_FALSE(screen->AddItemInfo(SlotOf(530))) << "no material while it plays";
        if (c.skip) {
            screen->OnClick_Skip();
            // Skipping does not cut the presentation off but plays the rest at four times the
            // speed, so the result still has to be waited for below.
            EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 4.0f);
        }
        ASSERT_TRUE(RunPaced([] { return testsupport::TopDialog<NItemEnhanceResultDlg>() != nullptr; }));
        EXPECT_FALSE(screen->m_EnhanceProcess);
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f) << "back to normal speed with the result";
        const NNotice* notice = nullptr;
        // The result dialog lies on top by now, so the toast is searched for in the whole list.
        // Entries may be empty references, hence the test before each is used.
        for (const eng::Ref<NGuiBase>& dialog : NManagerBase::sm_BaseInstance->m_DialogList) {
            if (const NNotice* shown = dialog ? dialog->Owner().GetComponent<NNotice>() : nullptr) {
                notice = shown;
            }
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->NOTICE(), NUtil::Localize(c.toast));
        NItemEnhanceResultDlg* result = testsupport::TopDialog<NItemEnhanceResultDlg>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_ItemInst, Held(c.target));
        EXPECT_EQ(m_Session->m_SelectItemInstList.size(), 0u) << "the materials are spent";
        // The materials must also have left the inventory, not just the session's selection.
        for (std::uint64_t seq : c.materials) {
            EXPECT_EQ(Held(seq), nullptr) << seq;
        }
        // The result dialog's levels, as a template would show them.
        auto* labels = eng::SceneObject::Create("Labels");
        for (auto* label : {&result->m_BaseEnhance, &result->m_ToEnhance, &result->m_PlusEnhance}) {
            *label = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Label", labels)->AddComponent<eng::GuiLabel>());
        }
        // The labels were wired after the dialog had opened, so it is filled once more. The
        // screen's m_BaseEnhance already holds the new level: for the gained level this passes 1 -
        // 1 = 0 and 1, otherwise 0 and 0, and equal levels hide the plus label.
        result->InitItemEnhanceResult(Held(c.target), screen->m_BaseEnhance - (c.plusShown ? 1 : 0),
                                      screen->m_BaseEnhance);
        EXPECT_EQ(result->m_BaseEnhance->Text(), c.base);
        EXPECT_EQ(result->m_ToEnhance->Text(), c.to);
        EXPECT_EQ(result->m_PlusEnhance->Owner().ActiveSelf(), c.plusShown);
        TearDown();
    }
}

TEST_F(ItemEnhanceScreenTest, ClosingTheResultOfAPlusFiveItemLeavesTheScreen) {
    // Gives the session a stage to return to; the last check expects exactly this one.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Item);
    OpenManager();
    const NSceneStage before = m_Session->ToSceneStage();
    auto* result = eng::SceneObject::Create("Result")->AddComponent<NItemEnhanceResultDlg>();
    // Both results are closed in the same way. Whether the screen is left depends on the item
    // having reached +5, and the axe is still at +0.
    result->InitItemEnhanceResult(Held(511), 0, 0);
    result->OnNotify_Close();
    EXPECT_EQ(m_Session->ToSceneStage(), before) << "the axe can take more: the screen stays";

    // The missing thirtieth point puts the sword at +5, so closing its result has to leave the
    // screen.
    Held(510)->SetEnchancePoint(1, 30);
    auto* top = eng::SceneObject::Create("Result")->AddComponent<NItemEnhanceResultDlg>();
    top->InitItemEnhanceResult(Held(510), 4, 5);
    top->OnNotify_Close();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Item) << "back to the stage before";
}

TEST_F(ItemEnhanceScreenTest, TheSummaryShowsTheChanceByGradeGapAndItsOwnGoldRule) {
    struct Chance {
        std::uint64_t target;
        std::uint64_t material;
        int chance;
    };
    // A material of the target's grade or above gives 100, two grades below gives 25 and three
    // below gives 12. The axe paired with itself merely stands for two items of equal grade.
    for (const Chance& c :
         std::vector<Chance>{{511, 540, 100}, {511, 511, 100}, {511, 520, 25}, {540, 520, 12}}) {
        EXPECT_EQ(NItemEnhanceGui::GetEnhanceChance(Held(c.target).get(), Held(c.material).get()), c.chance)
            << c.target << " " << c.material;
    }
    // A missing target gives 0 for the chance, as it does for the gold at the end.
    EXPECT_EQ(NItemEnhanceGui::GetEnhanceChance(nullptr, Held(520).get()), 0);
    struct Gold {
        std::uint64_t target;
        int gold;
    };
    // Grade 1 at +4: 200 x (1 + 4 x 0.5); grade 3 at +0: 1,480; grade 4 at +0: 2,600.
    for (const Gold& c : std::vector<Gold>{{510, 600}, {511, 1480}, {540, 2600}}) {
        // This sum depends on the target's grade and level alone and takes no materials, unlike
        // the enhance button's price, which grows with each one added.
        EXPECT_EQ(NItemEnhanceGui::GetNeedGold(Held(c.target).get()), c.gold) << c.target;
    }
    EXPECT_EQ(NItemEnhanceGui::GetNeedGold(nullptr), 0);
}

}  // namespace
