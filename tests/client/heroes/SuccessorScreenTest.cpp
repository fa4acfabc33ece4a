// The successor stage against the stand-in: the need table and the gold of both roads, the material check of
// each tapped hero, the road buttons, and a point step and a level step from the tap to the presentation,
// whose answers equal the screen's preview. The gate of level 44 lies above the level cap of 40, so these
// tests lower it (testsupport::SuccessorGateLowered); one test shows that with 44 no hero may take part.
#include "client/base/NSceneStage.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/gui/GuiSlider.h"
#include "tests/client/heroes/HeroRaiseFixture.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace hr = testsupport::heroraise;
using testsupport::RaiseHeroRecord;

// Material heroes by what they are to a grade-6 fire target of family 1.
constexpr std::uint64_t kSuccessorScreenMat2811 =
    81;  // grade 3 of the successor group: 450 x 2^3 = 3600 points
// A second hero of the same kind as 81, so that a test can tap another material once the first is
// already chosen.
constexpr std::uint64_t kSuccessorScreenMat2811b = 82;
constexpr std::uint64_t kSuccessorScreenCoreFire = 83;
// The core heroes matter on the level road. The fire core of grade 6 and the Super core are
// accepted for the fire target, while the water core and the grade-5 fire core differ from the
// accepted one in a single trait each and are refused.
constexpr std::uint64_t kSuccessorScreenCoreWater = 84;
constexpr std::uint64_t kSuccessorScreenCoreSuper = 85;
constexpr std::uint64_t kSuccessorScreenCoreFire5 = 86;
// Counts as point material because it shares the target's family, although it is not of the
// successor group; the stranger shares neither and is refused.
constexpr std::uint64_t kSuccessorScreenFamily = 87;
constexpr std::uint64_t kSuccessorScreenStranger = 88;

class SuccessorScreenTest : public heroraisetest::HeroRaiseTest {
public:
    // The base fixture must be up first, since filing heroes needs its session. The two last
    // values are statics that outlive a test, so they are set to 0 here; otherwise a step in one
    // test could leak into what the next one reads.
    void SetUp() override {
        HeroRaiseTest::SetUp();
        // The lowered gate lasts as long as this object does. It sits in an optional so that a
        // test can drop it early and see the data's own gate; resetting it a second time in
        // TearDown then does nothing.
        m_Gate.emplace();
        NSuccessorManager::sm_LastSuccessorPoint = 0;
        NSuccessorManager::sm_LastSuccessorLevel = 0;
        FileTarget(RaiseHeroRecord(kTarget, hr::kTarget6, 40, 5, 5));
    }
    void TearDown() override {
        m_Gate.reset();
        HeroRaiseTest::TearDown();
    }
    // The target (level 40, transcended 5, enhanced 5 unless told) and every material hero.
    void FileTarget(const NetCardInfo& target) {
        // The whole roster is filed on each call, so a case that changes only the target still has
        // the same eight materials to tap. Heroes are looked up again by their seq after a call,
        // not kept from before it.
        FileHeroes({target, RaiseHeroRecord(kSuccessorScreenMat2811, hr::kSuccessorMat3, 1),
                    RaiseHeroRecord(kSuccessorScreenMat2811b, hr::kSuccessorMat3, 1),
                    RaiseHeroRecord(kSuccessorScreenCoreFire, hr::kCoreFire6, 1),
                    RaiseHeroRecord(kSuccessorScreenCoreWater, hr::kCoreWater6, 1),
                    RaiseHeroRecord(kSuccessorScreenCoreSuper, hr::kCoreSuper6, 1),
                    RaiseHeroRecord(kSuccessorScreenCoreFire5, hr::kCoreFire5, 1),
                    RaiseHeroRecord(kSuccessorScreenFamily, hr::kFamily4, 30),
                    RaiseHeroRecord(kSuccessorScreenStranger, hr::kStranger4, 30)});
    }
    // Level 40, transcended 5 and enhanced 5 meet the lowered gate, so with these targets only the
    // points and the successor level decide which road applies.
    NetCardInfo TargetAt(std::uint32_t points, std::uint16_t level) const {
        NetCardInfo target = RaiseHeroRecord(kTarget, hr::kTarget6, 40, 5, 5);
        target.card_heir_point = points;
        target.card_heir_level = level;
        return target;
    }
    // The stage and its root with every label, two material slots, the two road objects and the gauges; both
    // have started (and the root has set its road) once this returns.
    void OpenStage() {
        m_Stage = Open<NSuccessorManager>("Stage");
        m_Root = Open<NSceneSuccessorRootGui>("Root");
        m_Root->m_Enhance = {Label("lbEnhance")};
        m_Root->m_EnhanceTo = {Label("lbEnhanceTo")};
        m_Root->m_lbCurrentPoint = Label("lbCurrent");
        m_Root->m_lbAddPoint = Label("lbAdd");
        m_Root->m_lbNeedPoint = Label("lbNeed");
        m_Root->m_lbPointNeedGold = Label("lbPointGold");
        m_Root->m_lbEnhanceNeedGold = Label("lbLevelGold");
        m_Root->m_lbMatCount = Label("lbCount");
        m_Root->m_lbPointPresent = Label("lbPointPresent");
        m_Root->m_slPoint = eng::Ref<eng::GuiSlider>(Open<eng::GuiSlider>("slPoint"));
        // The order matters: index 0 is the point road and index 1 the level road, and
        // LevelRoadShown reads them by these positions.
        for (const char* name : {"PointRoad", "LevelRoad"}) {
            m_Root->m_SuccessorStateObj.emplace_back(eng::SceneObject::Create(name));
        }
        for (const char* name : {"Mat1", "Mat2"}) {
            m_Root->m_MatSlots.emplace_back(Open<NUpdateCardInstInfo>(name));
        }
        eng::testing::RunFrames(2);
    }
    // True only when the level road is active and the point road is not. A false answer therefore
    // says that the level road is not shown alone, not that the point road is up.
    bool LevelRoadShown() const {
        return m_Root->m_SuccessorStateObj[1]->ActiveSelf() && !m_Root->m_SuccessorStateObj[0]->ActiveSelf();
    }
    // Frames until the presentation and its result wait are over.
    void RunPresentation() {
        eng::testing::LogCapture quiet;  // the result dialog's template is not in the test's pack
        // The limit of 400 turns a presentation that does not end into a failure instead of a
        // hang. A fatal assertion inside a helper leaves only the helper, so the calling test goes
        // on to its own checks afterwards.
        ASSERT_TRUE(
            RunPaced([this] { return m_Stage->Step() == NHeroDirectionManager::EnhanceStep::None; }, 400));
        eng::testing::RunFrames(100);
    }

    std::optional<testsupport::SuccessorGateLowered> m_Gate;
    NSuccessorManager* m_Stage = nullptr;
    NSceneSuccessorRootGui* m_Root = nullptr;
};

TEST_F(SuccessorScreenTest, TheNeedOfEachLevelAndTheGoldOfBothRoads) {
    // The five needs follow 160 x (level + 1)^2: level 1 gives 160 x 4 = 640 and level 5 gives 160
    // x 36 = 5760. Level 0 is outside this rule, which would give 160; it is expected to need 0.
    const int needs[] = {640, 1440, 2560, 4000, 5760};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(NCardInstance::NeedSuccessorPointByLevel(level), needs[level - 1]) << level;
    }
    EXPECT_EQ(NCardInstance::NeedSuccessorPointByLevel(0), 0);
    struct Case {
        std::uint32_t points;
        // The level is the one already reached, while the need is that of the next one: a hero at
        // level 0 reads 640, the need of level 1. At level 5 no level follows, and the need stays
        // at 5760.
        std::uint16_t level;
        int need;
        bool levelRoad;
        int pointGold;  // with one grade-3 successor material (3600 points) chosen
        std::uint32_t levelGold;
    };
    // Point gold is 500 for each point still missing, since the 3600 offered are more than what is
    // missing in each row. 3000 points at level 4 lack 5760 - 3000 = 2760 and cost 1,380,000. A
    // reached need costs 0 and opens the level road, except at level 5, where the points are
    // complete but no level is left to buy.
    const Case cases[] = {
        {0, 0, 640, false, 640 * 500, 400000}, {600, 0, 640, false, 40 * 500, 400000},
        {640, 0, 640, true, 0, 400000},        {640, 1, 1440, false, 800 * 500, 800000},
        {4000, 3, 4000, true, 0, 1600000},     {3000, 4, 5760, false, 2760 * 500, 2000000},
        {5760, 5, 5760, false, 0, 2400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points at level " + std::to_string(c.level));
        FileTarget(TargetAt(c.points, c.level));
        const auto target = Hero(kTarget);
        EXPECT_EQ(target->NeedSuccessorPoint(), c.need);
        EXPECT_EQ(target->IsSuccessorLevelUp(), c.levelRoad);
        // SelectTotalPoint and NeedGold_Point take no arguments and work from the session's shared
        // selection, so the material has to be put there before they are asked.
        m_Session->m_SelectCardInstList = {Hero(kSuccessorScreenMat2811)};
        EXPECT_EQ(NSuccessorManager::SelectTotalPoint(), 3600);
        EXPECT_EQ(NSuccessorManager::NeedGold_Point(), c.pointGold);
        // The price is asked for the level to be bought, one above the current one, at 400,000 a
        // level: level 0 asks for 1 and gets 400,000. The last row asks for level 6 and gets
        // 2,400,000 although the level road is closed there.
        EXPECT_EQ(NSuccessorManager::NeedGoldByLevel(static_cast<int>(target->SuccessorLevel()) + 1),
                  c.levelGold);
    }
}

// The check of each tapped hero, by the target's state and road: accepted, refused silently, or refused with
// its box.
TEST_F(SuccessorScreenTest, EachTappedHeroIsCheckedByTheRoadThatApplies) {
    // The placeholders make the refusal show the numbers it was given, so the expected box also
    // proves which grade, level and enhancement the gate asked for.
    testsupport::TestTerms terms({{"SUCCESSOR_NEED_CONDITION", "grade {0}, level {1}, enhance {2}"},
                                  {"Message_Hero_SellSelectErr", "full"}});
    struct Case {
        const char* name;
        NetCardInfo target;
        std::vector<std::uint64_t> chosen;
        std::uint64_t tapped;
        bool accepted;
        // An empty text together with a refusal means that the hero was turned away without a box.
        const char* box;
    };
    // Each of these three targets misses the gate by one trait only: the grade, the level 39 under
    // the lowered gate of 40, or the enhancement. A passing refusal can thus be put down to that
    // trait.
    const NetCardInfo grade5 = RaiseHeroRecord(kTarget, hr::kTarget5, 40, 5, 5);
    const NetCardInfo level39 = RaiseHeroRecord(kTarget, hr::kTarget6, 39, 5, 5);
    const NetCardInfo enhance4 = RaiseHeroRecord(kTarget, hr::kTarget6, 40, 5, 4);
    // Which road applies follows from the target's points. At level 0 the need is 640, so a target
    // with 0 points takes point material and one with 640 takes a core. One material gives 3600:
    // at level 4 that is short of 5760 and a second is accepted, while at level 0 it already
    // covers 640 and a second is refused as full.
    const Case cases[] = {
        {"a grade-5 target", grade5, {}, kSuccessorScreenMat2811, false, "grade 6, level 40, enhance 5"},
        {"a target below the gate",
         level39,
         {},
         kSuccessorScreenMat2811,
         false,
         "grade 6, level 40, enhance 5"},
        {"a target of enhance 4",
         enhance4,
         {},
         kSuccessorScreenMat2811,
         false,
         "grade 6, level 40, enhance 5"},
        {"a target at the last level",
         TargetAt(0, 5),
         {},
         kSuccessorScreenMat2811,
         false,
         "grade 6, level 40, enhance 5"},
        {"points: the successor group", TargetAt(0, 0), {}, kSuccessorScreenMat2811, true, ""},
        {"points: the target's family", TargetAt(0, 0), {}, kSuccessorScreenFamily, true, ""},
        {"points: another family, silently", TargetAt(0, 0), {}, kSuccessorScreenStranger, false, ""},
        {"points: the target itself, silently", TargetAt(0, 0), {}, kTarget, false, ""},
        {"points: a second while short of the need",
         TargetAt(0, 4),
         {kSuccessorScreenMat2811},
         kSuccessorScreenMat2811b,
         true,
         ""},
        {"points: the chosen already reach the need",
         TargetAt(0, 0),
         {kSuccessorScreenMat2811},
         kSuccessorScreenMat2811b,
         false,
         "full"},
        {"level: a fire core of grade 6", TargetAt(640, 0), {}, kSuccessorScreenCoreFire, true, ""},
        {"level: a Super core", TargetAt(640, 0), {}, kSuccessorScreenCoreSuper, true, ""},
        {"level: a water core, silently", TargetAt(640, 0), {}, kSuccessorScreenCoreWater, false, ""},
        {"level: a grade-5 core, silently", TargetAt(640, 0), {}, kSuccessorScreenCoreFire5, false, ""},
        {"level: the successor group, silently", TargetAt(640, 0), {}, kSuccessorScreenMat2811, false, ""},
        {"level: one core a level",
         TargetAt(640, 0),
         {kSuccessorScreenCoreFire},
         kSuccessorScreenCoreSuper,
         false,
         "full"},
    };
    auto* stage = Open<NSuccessorManager>("Stage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileTarget(c.target);
        // The selection is emptied and refilled after the target is filed, so that it holds the
        // heroes of this case and nothing chosen in the one before.
        m_Session->m_SelectCardInstList.clear();
        for (std::uint64_t seq : c.chosen) {
            m_Session->m_SelectCardInstList.push_back(Hero(seq));
        }
        EXPECT_EQ(stage->IsAddtiveMat(Hero(c.tapped)), c.accepted);
        // Taking the text also removes the box. Without that, the case after a refusal with a box
        // would read the old text where it expects none.
        EXPECT_EQ(TakeOkText(), c.box);
    }
}

// The data's gate of level 44 lies above the cap of 40: no hero may take a successor step. Kept as the data
// gives it until its owner says otherwise.
TEST_F(SuccessorScreenTest, WithTheShippedGateOfLevel44NoHeroMayTakePart) {
    m_Gate.reset();
    testsupport::TestTerms terms({{"SUCCESSOR_NEED_CONDITION", "grade {0}, level {1}, enhance {2}"}});
    EXPECT_EQ(NConstantsCS::CardSuccessorDefine::CARD_SUCCESSOR_NEED_LEVEL, 44);
    EXPECT_EQ(NCardInstance::MaxLevelFromTranscendence(6), 40);
    EXPECT_FALSE(Hero(kTarget)->IsTrySuccessor()) << "a hero at the top level of 40";
    OpenStage();
    m_Root->OnClick_Successor();
    EXPECT_EQ(TakeOkText(), "grade 6, level 44, enhance 5");
    EXPECT_FALSE(m_Stage->IsAddtiveMat(Hero(kSuccessorScreenMat2811)));
    EXPECT_EQ(TakeOkText(), "grade 6, level 44, enhance 5");
    // The stand-in keeps the same gate.
    testsupport::ReplyCodes codes;
    ASSERT_TRUE(Run(m_Session->Process_CardHeirEnhance(kTarget, {kSuccessorScreenMat2811}, false)));
    EXPECT_EQ(codes.Codes(), std::vector<WebResultCode>{WebResultCode::ERROR_HEIR_BASE_NOT_CONDITION});
    TakeOkText();
    // A refused request must not consume its material.
    EXPECT_TRUE(Stored(kSuccessorScreenMat2811));
}

TEST_F(SuccessorScreenTest, TheRoadButtonsAskBeforeTheySend) {
    OpenStage();
    struct Case {
        const char* name;
        std::function<void(NSceneSuccessorRootGui&)> press;
        std::vector<std::uint64_t> chosen;
        const char* box;
    };
    const Case cases[] = {
        {"points with nothing chosen",
         [](NSceneSuccessorRootGui& r) { r.OnClick_SuccessorPoint(); },
         {},
         "Message_HeroRf_NoneSelectErr"},
        {"level with nothing chosen",
         [](NSceneSuccessorRootGui& r) { r.OnClick_SuccessorEnhance(); },
         {},
         "Message_HeroRf_NoneSelectErr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.press(*m_Root);
        EXPECT_EQ(TakeOkText(), NUtil::Localize(c.box));
    }
    // Both refusals come before a request is made; the count stays at 0 after the two presses.
    EXPECT_EQ(m_Server->PostCount("CardHeirEnhance"), 0u);

    // A material of grade 5 or more is asked about first: no sends nothing.
    m_Session->m_SelectCardInstList = {Hero(kSuccessorScreenFamily), Hero(kSuccessorScreenCoreFire5)};
    m_Root->OnClick_SuccessorPoint();
    ASSERT_TRUE(NYNMessageBox::sm_Instance);
    EXPECT_EQ(LabelText(NYNMessageBox::sm_Instance->Owner(), "spContentText"),
              NUtil::Localize("Warring_Hero_Grade5_Successor"));
    NYNMessageBox::sm_Instance->OnClick_Close();
    // The queue is run even though nothing should be in it: a request wrongly queued by the close
    // would be posted here and show in the count below.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardHeirEnhance"), 0u);
    // Yes sends.
    m_Root->OnClick_SuccessorPoint();
    ASSERT_TRUE(NYNMessageBox::sm_Instance);
    NYNMessageBox::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardHeirEnhance"), 1u);
    TakeOkText();  // the stand-in refuses a second grade-5 core as point material

    // Short of gold: the exchange dialog offers rubies, and nothing is sent.
    SetGold(100);
    // One grade-3 material raises no grade question, so the gold check is what stops this press:
    // the 640 missing points cost 320,000 and the account holds 100.
    m_Session->m_SelectCardInstList = {Hero(kSuccessorScreenMat2811)};
    m_Root->OnClick_SuccessorPoint();
    EXPECT_TRUE(NExchangeWealthDlg::sm_Instance);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardHeirEnhance"), 1u) << "no second request";
}

// A point step from the taps to the presentation: the preview's points and gold, the answer equal to them,
// the presentation of the consumed hero, then the level road.
TEST_F(SuccessorScreenTest, APointStepPaysWhatThePreviewShowsAndOpensTheLevelRoad) {
    OpenStage();
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Successor);
    EXPECT_FALSE(LevelRoadShown());
    EXPECT_EQ(Text(m_Root->m_Enhance[0]), "0");
    EXPECT_EQ(Text(m_Root->m_EnhanceTo[0]), "+1");
    EXPECT_EQ(Text(m_Root->m_lbNeedPoint), "640");

    TapCard(kSuccessorScreenMat2811);
    EXPECT_EQ(Listed(), std::vector<std::uint64_t>{kSuccessorScreenMat2811});
    // The preview shows the full worth of the material, 3600, although only 640 of it will be kept
    // and paid for.
    EXPECT_EQ(Text(m_Root->m_lbAddPoint), "+3600");
    EXPECT_EQ(Text(m_Root->m_lbCurrentPoint), "0");
    EXPECT_EQ(Text(m_Root->m_lbPointNeedGold), "320,000") << "only the 640 points that count are paid for";
    EXPECT_EQ(Text(m_Root->m_lbEnhanceNeedGold), "400,000");
    EXPECT_EQ(Text(m_Root->m_lbMatCount), "1/12");
    ASSERT_TRUE(m_Root->m_MatSlots[0]->Card_Inst());
    EXPECT_EQ(m_Root->m_MatSlots[0]->Card_Inst()->Card_Seq(), kSuccessorScreenMat2811);
    TapCard(kSuccessorScreenMat2811b);  // the need is reached already
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Hero_SellSelectErr"));
    EXPECT_EQ(Listed(), std::vector<std::uint64_t>{kSuccessorScreenMat2811});

    const std::uint32_t before = AccountGold();
    m_Root->OnClick_SuccessorPoint();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(AccountGold(), before - 320000);
    EXPECT_EQ(m_User->Gold(), AccountGold());
    EXPECT_EQ(Stored(kTarget)->card_heir_point, 640u) << "held to the need";
    EXPECT_EQ(Hero(kTarget)->SuccessorPoint(), 640u);
    EXPECT_FALSE(Stored(kSuccessorScreenMat2811));
    EXPECT_FALSE(Hero(kSuccessorScreenMat2811));
    // Holds the points from before the step, 0, while the hero itself already stands at 640.
    EXPECT_EQ(NSuccessorManager::sm_LastSuccessorPoint, 0);
    EXPECT_TRUE(m_Stage->IsScenePresentation());
    EXPECT_EQ(Text(m_Root->m_lbMatCount), "1/12") << "the consumed hero is still counted";
    // The hero has left both the account and the inventory by now; the backup still holds it for
    // the presentation, and the count of 1 rests on such a material until the presentation ends.
    ASSERT_EQ(m_Stage->m_BackupMaterials.size(), 1u);

    RunPresentation();
    // The presentation shows what the material was worth, 3600, not the 640 that were credited.
    EXPECT_EQ(Text(m_Root->m_lbPointPresent), "3600");
    EXPECT_FALSE(m_Stage->IsScenePresentation());
    EXPECT_EQ(Text(m_Root->m_lbMatCount), "0/12");
    EXPECT_EQ(Text(m_Root->m_lbCurrentPoint), "640");
    EXPECT_TRUE(LevelRoadShown()) << "the need is reached: the level road";
}

TEST_F(SuccessorScreenTest, ALevelStepTakesOneCoreHeroAndTheLevelsPrice) {
    // The target is filed before the stage opens, so the root finds 640 points at level 0 when it
    // starts and sets the level road at once.
    FileTarget(TargetAt(640, 0));
    OpenStage();
    EXPECT_TRUE(LevelRoadShown());
    for (std::uint64_t refused :
         {kSuccessorScreenCoreWater, kSuccessorScreenCoreFire5, kSuccessorScreenMat2811}) {
        TapCard(refused);
        EXPECT_EQ(TakeOkText(), "") << refused;
    }
    EXPECT_TRUE(Listed().empty());
    // The Super core fills the single place for a core. The fire core would be accepted on its
    // own, so its refusal with a box comes from the count and not from its kind.
    TapCard(kSuccessorScreenCoreSuper);
    TapCard(kSuccessorScreenCoreFire);
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Hero_SellSelectErr"));
    EXPECT_EQ(Listed(), std::vector<std::uint64_t>{kSuccessorScreenCoreSuper});
    EXPECT_EQ(Text(m_Root->m_lbEnhanceNeedGold), "400,000");

    const std::uint32_t before = AccountGold();
    m_Root->OnClick_SuccessorEnhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(AccountGold(), before - 400000);
    EXPECT_EQ(Stored(kTarget)->card_heir_level, 1u);
    EXPECT_EQ(Hero(kTarget)->SuccessorLevel(), 1u);
    EXPECT_EQ(NSuccessorManager::sm_LastSuccessorLevel, 0);
    EXPECT_FALSE(Stored(kSuccessorScreenCoreSuper));
    EXPECT_FALSE(m_Root->m_lbPointPresent->Owner().ActiveSelf()) << "a level step shows no points";

    RunPresentation();
    EXPECT_EQ(Text(m_Root->m_Enhance[0]), "+1");
    EXPECT_EQ(Text(m_Root->m_EnhanceTo[0]), "+2");
    EXPECT_EQ(Text(m_Root->m_lbNeedPoint), "1440");
    // Level 2 needs 1440 points, and the target had 640 before the step, so the need is open again
    // and the screen returns to the point road.
    EXPECT_FALSE(LevelRoadShown()) << "points again for the next level";
}

}  // namespace
