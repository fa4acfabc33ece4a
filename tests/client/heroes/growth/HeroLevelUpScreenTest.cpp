// The hero level-up screen: a material's experience and gold, the capped preview of the chosen materials,
// the material limits and slots, the button's checks, and a whole level-up against the stand-in, whose
// answer equals the preview, presented before its result, whose close ends the presentation.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"
#include "tests/client/modes/HeroGrowthFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

eng::GuiLabel* LevelUpTestLabel(const char* name) {
    return eng::SceneObject::Create(name)->AddComponent<eng::GuiLabel>();
}

// The level-up scene's parts as the tests hold them: the manager and the root screen with twelve slots, its
// texts and two gauges.
struct LevelUpScreen {
    NCardLevelUpManager* manager = nullptr;
    NSceneCardLevelUpRootGui* root = nullptr;
    // Cards made so far, by the hero's Card_Seq, so that a second tap on a hero reaches the same
    // card as the first.
    std::map<std::uint64_t, NUpdateCardInstInfo*> cards;

    void Build() {
        // Cards of an earlier Build belong to the scene of that time, so the map is emptied before
        // new ones are made.
        cards.clear();
        manager = eng::SceneObject::Create("NCardLevelUpManager")->AddComponent<NCardLevelUpManager>();
        root = eng::SceneObject::Create("Root")->AddComponent<NSceneCardLevelUpRootGui>();
        for (int i = 0; i < 12; ++i) {
            // Twelve slots match the "/12" in the count label and the limit that the thirteenth
            // tap runs into.
            root->m_MatSlots.emplace_back(
                eng::SceneObject::Create("Slot")->AddComponent<NUpdateCardInstInfo>());
        }
        root->m_lbMatCount = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("lbSelectCount"));
        root->m_Enhance = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("Enhance"));
        root->m_EnhanceTo = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("EnhanceTo"));
        root->m_EnhancePresent = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("EnhancePresent"));
        root->m_EnhancePersent = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("EnhancePersent"));
        root->m_CardEnchantPoint.emplace_back(LevelUpTestLabel("CardEnchantPoint"));
        root->m_NeedEnhanceGold = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("NeedEnhanceGold"));
        for (int i = 0; i < 2; ++i) {
            root->m_EnhanceSlider.emplace_back(
                eng::SceneObject::Create("Slider")->AddComponent<eng::GuiProgressBar>());
        }
    }
    void Tap(const std::shared_ptr<NCardInstance>& hero) {
        // The reference points into the map: operator[] adds a null entry for a hero not seen
        // before, and the assignment below fills that entry in place.
        NUpdateCardInstInfo*& card = cards[hero->Card_Seq()];
        if (!card) {
            card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
            card->SetCard_Inst(hero);
        }
        // Selecting is a toggle. The first tap on a hero adds it to the session's choice, and a
        // tap on a chosen one takes it out again.
        card->LevelUpSelect();
    }
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "-"; }
};

// Compares the open message box with the localized text of the key, so it holds in whatever
// language the terms are loaded. With no box text present it is false.
bool LevelUpRefusedWith(std::string_view key) {
    return NOkMessageBox::sm_ContentText && NOkMessageBox::sm_ContentText->Text() == NUtil::Localize(key);
}

// Rows: 201 grade 2 (family 2), 211 grade 2 of family 2 with experience multiplier 1.5, 202 grade 2 (family
// 3), 101 grade 1 (family 1), 301 grade 3 (family 4), 601 grade 6 (family 6).
class HeroLevelUpScreenTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{201, 2, 2}, {211, 2, 2, 1.0f, 1.5f}, {202, 2, 3}, {101, 1, 1}, {301, 3, 4}, {601, 6, 6}});
    }
    // Files the target as hero 1 and makes it the session's target before the screen is built,
    // since the screen takes its target from there. The one frame lets the new components start,
    // so that the labels are filled before the first tap.
    void Open(std::uint32_t targetRow, std::uint32_t exp) {
        m_TargetHero = File(1, targetRow, 0, exp);
        Target(m_TargetHero);
        m_Screen.Build();
        eng::testing::RunFrames(1);
    }
    // Files heroes of one row under consecutive sequence numbers: Spares(101, 3) gives 10, 11 and
    // 12. Starting at 10 keeps them clear of the target, which is 1. A count of 0 gives an empty
    // list.
    std::vector<std::shared_ptr<NCardInstance>> Spares(std::uint32_t row, int count,
                                                       std::uint64_t first = 10) {
        std::vector<std::shared_ptr<NCardInstance>> heroes;
        for (int i = 0; i < count; ++i) {
            heroes.push_back(File(first + static_cast<std::uint64_t>(i), row));
        }
        return heroes;
    }
    // The total experience at which a hero of this grade stands at level 30, the top that the
    // preview is capped to. Tests start a little below it, so they hold for any values in the
    // experience table.
    static int CapOf(int grade) { return NDataManager::GetCardLevelExp(30, grade); }

    LevelUpScreen m_Screen;
    std::shared_ptr<NCardInstance> m_TargetHero;
};

TEST_F(HeroLevelUpScreenTest, AMaterialGivesGradeCubedTimesSixtyItsFamilyFiveTimesAndCostsByItsGrade) {
    struct Case {
        const char* name;
        std::uint32_t target;
        std::uint32_t mat;
        int exp;
        int gold;
    };
    // The experience is grade cubed times 60 times the multiplier: for grade 2 that is 8 * 60 =
    // 480, times 5 in the target's family = 2400, or times 1.5 = 720. Grade 6 outside the family
    // gives 216 * 60 = 12960. The gold follows the material's grade alone, so the three grade-2
    // cases all cost 150.
    const Case cases[] = {
        {"a grade-2 material of the target's family", 201, 201, 2400, 150},
        {"of the family with multiplier 1.5: the multiplier, not 5", 201, 211, 720, 150},
        {"of another family", 201, 202, 480, 150},
        {"grade 1 of the family", 101, 101, 300, 100},
        {"grade 3", 201, 301, 1620, 300},
        {"grade 6", 201, 601, 12960, 1350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case files its heroes under 1 and 2 again, so those of the case before have to go
        // first.
        NCardTroopInven::Clear();
        const auto target = File(1, c.target);
        const auto mat = File(2, c.mat);
        EXPECT_EQ(NCardLevelUpManager::GetHeroLevelUpPoint(target.get(), mat.get()), c.exp);
        EXPECT_EQ(NCardLevelUpManager::GetHeroLevelUpNeedGold(target.get(), {mat}), c.gold);
    }
    const auto target = File(1, 201);
    // The costs of the materials add up: three of grade 1 at 100 each make 300. An empty choice
    // costs nothing, and a null target gives 0 experience.
    EXPECT_EQ(NCardLevelUpManager::GetHeroLevelUpNeedGold(target.get(), Spares(101, 3)), 300);
    EXPECT_EQ(NCardLevelUpManager::GetHeroLevelUpNeedGold(target.get(), {}), 0);
    EXPECT_EQ(NCardLevelUpManager::GetHeroLevelUpPoint(nullptr, target.get()), 0);
}

TEST_F(HeroLevelUpScreenTest, TheScreenPreviewsTheChoicesExperienceLevelAndGold) {
    Open(201, 0);
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_Enhance), "1");
    m_Screen.Tap(File(10, 201));
    int level = 0;
    float fraction = 0.0f;
    // The expected level and gauge position come from the calculator, given the 2400 of one
    // grade-2 family material, so the test does not depend on the numbers in the level table.
    NCardLevelUpManager::LevelUpCalculator(m_TargetHero.get(), 2400, level, fraction);
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_EnhanceTo), std::to_string(level));
    // The label joins the experience the hero has now with the amount the choice would add, the
    // second part behind a colour code.
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_CardEnchantPoint[0]), "0+[00FE00]2400");
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_EnhancePersent), "0+[00FE00]0");
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_NeedEnhanceGold), "150");
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_lbMatCount), "1/12");
    EXPECT_EQ(m_Screen.root->m_ToEnhance, level);
    EXPECT_FLOAT_EQ(m_Screen.root->m_ToPos, fraction);
    EXPECT_TRUE(m_Screen.root->m_LevelUpPosiible);
}

// The gauge's level text follows its animation; the end of a level-up snaps the gauge to the new level, and
// the text goes with it instead of keeping the level the animation had reached.
TEST_F(HeroLevelUpScreenTest, TheEndOfALevelUpShowsTheNewLevelOnTheGauge) {
    Open(201, 0);
    m_Screen.Tap(File(10, 201));
    eng::testing::RunFrames(1);
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_EnhancePresent), "+1") << "the gauge on its way";
    int level = 0;
    float fraction = 0.0f;
    NCardLevelUpManager::LevelUpCalculator(m_TargetHero.get(), 2400, level, fraction);
    // If the 2400 did not lift the hero past level 1, the final "+" text would equal the "+1" seen
    // on the way and the check below would prove nothing.
    ASSERT_GT(level, 1);
    // As the answer leaves it: the material spent, the experience taken.
    m_Session->m_SelectCardInstList.clear();
    m_TargetHero->SetCardExp(2400);
    // Called directly in place of a server answer. No further frame runs before the checks, so the
    // text has to be set by this call and not by the animation.
    m_Screen.root->UpdateEnd();
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_EnhancePresent), "+" + std::to_string(level));
    EXPECT_EQ(m_Screen.root->m_FromEnhance, level);
}

TEST_F(HeroLevelUpScreenTest, TheMaterialThatPassesTheTopIsTakenCappedAndTheNextRefused) {
    const int cap = CapOf(2);
    // Only 100 experience is left to the top, while the material brings 2400. It is still
    // accepted, the preview shows 100, and the flag for further choices goes false.
    Open(201, static_cast<std::uint32_t>(cap - 100));
    m_Screen.Tap(File(10, 201));
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 1u);
    EXPECT_FALSE(m_Screen.root->m_LevelUpPosiible);
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_EnhanceTo), "30");
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_CardEnchantPoint[0]),
              std::to_string(cap - 100) + "+[00FE00]100")
        << "the added amount stops at the top";
    // Enough frames for the gauge to finish its run, so that the checks below see its resting
    // state.
    eng::testing::RunFrames(120);
    EXPECT_EQ(m_Screen.root->m_FromEnhance, 30);
    // At level 30 there is no next level to measure progress toward, so the gauge is shown full
    // instead of empty.
    EXPECT_EQ(m_Screen.root->m_EnhanceSlider[0]->Value(), 1.0f) << "full at the top level";
    // With one of twelve places taken, this refusal comes from the reached cap and not from the
    // count.
    m_Screen.Tap(File(11, 201));
    EXPECT_TRUE(LevelUpRefusedWith("Message_Hero_SellSelectErr"));
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 1u);
}

TEST_F(HeroLevelUpScreenTest, AGradeSixHeroPastTheLevelThirtyTotalPreviewsThirtyAndFillsTheGauge) {
    // The family material brings 216 * 60 * 5 = 64800 against the 10 that are missing, so the
    // preview has to cut it off at the cap.
    Open(601, static_cast<std::uint32_t>(CapOf(6) - 10));
    m_Screen.Tap(File(10, 601));
    EXPECT_EQ(m_Screen.root->m_ToEnhance, 30);
    // A total equal to level 30's has a fraction of 0 within that level. The gauge checked below
    // must still end at 1, so it cannot take its resting value from this field alone.
    EXPECT_EQ(m_Screen.root->m_ToPos, 0.0f) << "capped exactly at level 30's total";
    eng::testing::RunFrames(120);
    EXPECT_EQ(m_Screen.root->m_FromEnhance, 30);
    EXPECT_EQ(m_Screen.root->m_EnhanceSlider[1]->Value(), 1.0f);
}

TEST_F(HeroLevelUpScreenTest, TheThirteenthMaterialIsRefusedBelowTheCapAndTheSlotsCloseRanks) {
    Open(601, 0);
    // Grade 1 outside the target's family brings 60 each, so twelve of them add just 720 and the
    // count is what stops the thirteenth.
    const auto spares = Spares(101, 13);
    for (int i = 0; i < 13; ++i) {
        m_Screen.Tap(spares[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u);
    EXPECT_TRUE(LevelUpRefusedWith("Message_Hero_SellSelectErr"));
    // Both limits answer with the same message. This flag, still true, shows that the refusal
    // above came from the count and not from the cap.
    EXPECT_TRUE(m_Screen.root->m_LevelUpPosiible) << "far below the cap";

    // Restarts the fixture by hand for a second scenario. The pair keeps the calls balanced, as
    // the framework runs its own TearDown once more after the test.
    TearDown();
    SetUp();
    Open(601, 0);
    const auto three = Spares(101, 3);
    for (const auto& hero : three) {
        m_Screen.Tap(hero);
    }
    // Tapping the first hero again removes it. The other two move up one slot each, which leaves
    // the third slot empty and the count at 2.
    m_Screen.Tap(three[0]);
    EXPECT_EQ(m_Screen.root->m_MatSlots[0]->Card_Inst(), three[1]);
    EXPECT_EQ(m_Screen.root->m_MatSlots[1]->Card_Inst(), three[2]);
    EXPECT_FALSE(m_Screen.root->m_MatSlots[2]->Card_Inst());
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_lbMatCount), "2/12");
}

// While the level-up stage lives, a hero card shows the experience multiplier a material would have toward
// the target the stage resolved: 5 for its own family.
TEST_F(HeroLevelUpScreenTest, AFamilyMaterialsCardShowsItsMultiplierTowardTheStagesTarget) {
    Open(201, 0);
    // The cards below compare their hero with the manager's target, so the test stops here if the
    // manager has not resolved it.
    ASSERT_EQ(m_Screen.manager->TargetCardInst(), m_TargetHero);
    struct Case {
        std::uint32_t row;
        bool shown;
    };
    for (const Case c : {Case{201, true}, Case{202, false}}) {
        SCOPED_TRACE(c.row);
        auto* card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        // The two parts are attached before SetCard_Inst, because that call decides whether the
        // multiplier is shown and no frame runs before the checks.
        card->m_objEnhanceAmp = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Amp"));
        card->m_lbEnhanceAmp = eng::Ref<eng::GuiLabel>(LevelUpTestLabel("lbAmp"));
        // Adding the row to 40 gives each case its own sequence number, 241 and 242, away from the
        // target's 1.
        card->SetCard_Inst(File(40 + c.row, c.row));
        EXPECT_EQ(card->m_objEnhanceAmp->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(card->m_lbEnhanceAmp->Text(),
                      eng::TextFormat::Format(NUtil::Localize("Format_EnhanceAMP"), 5.0f));
        }
    }
}

TEST_F(HeroLevelUpScreenTest, TheButtonChecksTheTopLevelThenTheChoiceBeforeTheGold) {
    struct Case {
        const char* name;
        bool atTop;
        int chosen;
        const char* refusal;
    };
    // Both cases run with no gold at all, so a gold check that came earlier would answer in place
    // of the expected message. The first also has a material chosen, which leaves the top level as
    // the reason.
    const Case cases[] = {
        {"a target at its top level", true, 1, "CardLevelUp_War_CantLevelUp"},
        {"nothing chosen, whatever the gold", false, 0, "Message_HeroRf_NoneSelectErr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open(201, c.atTop ? static_cast<std::uint32_t>(CapOf(2)) : 0);
        m_User->SetGold(0);
        Choose(Spares(101, c.chosen));
        m_Screen.root->OnClick_LevelUp();
        EXPECT_TRUE(LevelUpRefusedWith(c.refusal));
    }
}

// ---- A whole level-up against the stand-in ----

constexpr std::uint64_t kLevelUpTarget = 77;

// The account holds target 77 (row 201, grade 2, family 2) and spares 81 and 82 (row 201); client and
// stand-in know the same rows. The result dialog's template is a plain dialog here.
class HeroLevelUpRoundTest : public modestest::HeroGrowthServerTest {
public:
    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        NCardData row;
        row.m_CardIndex = 201;
        row.m_InitGrade = 2;
        row.m_CardGroup = 2;
        // The rows are set before the heroes are made, because each client card looks up its row
        // 201 further down.
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{row},
                                  &NCardData::m_CardIndex);
        testing_gameserver::CardGroups serverRows;
        serverRows.Add(201, 2, 2);
        m_Server->SetCardGroups(serverRows);
        std::vector<NetCardInfo> heroes;
        for (std::uint64_t seq : {kLevelUpTarget, std::uint64_t{81}, std::uint64_t{82}}) {
            NetCardInfo hero(201u);
            hero.card_seq = seq;
            heroes.push_back(hero);
        }
        m_Server->SetHeroes("mode", heroes);
        for (const NetCardInfo& hero : heroes) {
            auto card = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
            card->SetCardData(m_Data->FindCardData(201));
            card->SetCardExp(0);
            NCardTroopInven::TroopDic().TroopJoin(card);
        }
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        // The target is named before the screen is built, and the heroes are already in the
        // inventory, so the manager can find hero 77 when it starts.
        m_Session->SetSelectCardGuid(std::to_string(kLevelUpTarget));
        m_Screen.Build();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // The registration is not tied to a fixture, so a dialog template registered by one test
        // would otherwise still be found by the next.
        eng::Templates::Unregister(NCardLevelUpManager::kResultDlgPath);
        HeroGrowthServerTest::TearDown();
    }
    // The presentation of the answer, to its end.
    void LevelUp() {
        m_Screen.Tap(Hero(81));
        m_Screen.Tap(Hero(82));
        m_Screen.root->OnClick_LevelUp();
        // RunQueue lets the queued request and its answer pass. A failed ASSERT here leaves just
        // this helper, and the test that called it goes on.
        ASSERT_TRUE(RunQueue());
        // The answer starts an animation that moves on with the frames. The step returns to None
        // when it is over, and 600 frames bound the wait.
        ASSERT_TRUE(eng::testing::RunUntil(
            [&] { return m_Screen.manager->Step() == NHeroDirectionManager::EnhanceStep::None; }, 600));
    }

    LevelUpScreen m_Screen;
};

TEST_F(HeroLevelUpRoundTest, TheStandInsAnswerEqualsThePreviewAndTheResultsCloseEndsThePresentation) {
    // A plain NGuiBase is enough, since the test needs the dialog just to appear in the manager's
    // list and to close.
    NObjectTemplate::Register(NCardLevelUpManager::kResultDlgPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NGuiBase>(); });
    m_Screen.Tap(Hero(81));
    m_Screen.Tap(Hero(82));
    // Two family materials of grade 2 give 2 * 2400 = 4800 experience and cost 2 * 150 = 300 gold.
    ASSERT_EQ(LevelUpScreen::Text(m_Screen.root->m_CardEnchantPoint[0]), "0+[00FE00]4800");
    ASSERT_EQ(LevelUpScreen::Text(m_Screen.root->m_NeedEnhanceGold), "300");
    // Level and gold are kept before the click, because the answer changes the gold and the end of
    // the presentation resets the preview.
    const int previewed = m_Screen.root->m_ToEnhance;
    const auto goldBefore = m_User->Gold();
    m_Screen.root->OnClick_LevelUp();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Hero(kLevelUpTarget)->m_CardExp(), 4800);
    EXPECT_EQ(Hero(kLevelUpTarget)->Level(), previewed);
    EXPECT_EQ(m_User->Gold(), goldBefore - 300);
    // The two points hold the target's experience before and after the answer, the span that the
    // gauge has to run through.
    EXPECT_EQ(NCardLevelUpManager::sm_LastSelectExpPoint, 0);
    EXPECT_EQ(NCardLevelUpManager::sm_NextSelectExpPoint, 4800);
    EXPECT_FALSE(Hero(81));
    // The spent heroes have left the inventory, yet the presentation still needs them, so the
    // manager keeps its own two.
    ASSERT_EQ(m_Screen.manager->BackUpMatCount(), 2);
    EXPECT_TRUE(m_Screen.root->m_Fade);

    // The gauge starts from the experience before; each material adds its own.
    EXPECT_EQ(m_Screen.root->DirectPoint(), 0);
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] { return m_Screen.manager->Step() == NHeroDirectionManager::EnhanceStep::None; }, 600));
    // This is the share of a single material, 2400, and not the 4800 of both, since the gauge
    // takes them one after the other.
    EXPECT_EQ(NCardLevelUpManager::sm_LastPersentPoint, 2400);
    EXPECT_FALSE(m_Screen.root->m_Fade) << "back to choosing";
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_lbMatCount), "0/12");
    // What was the previewed level is now the hero's current one, so it moves to the label for the
    // present level.
    EXPECT_EQ(LevelUpScreen::Text(m_Screen.root->m_Enhance), std::to_string(previewed));

    // 2 s later the result; the scene presents while it is open and no longer once it closes.
    EXPECT_TRUE(m_Screen.manager->IsScenePresentation());
    NGuiBase* result = nullptr;
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            // The list is empty until the dialog opens, and back() must not be called on an empty
            // list. A null entry also keeps the wait going.
            result = m_Screen.manager->m_DialogList.empty() ? nullptr
                                                            : m_Screen.manager->m_DialogList.back().Get();
            return result != nullptr;
        },
        150));
    // Waits further with the dialog open, to show that time alone does not end the presentation.
    eng::testing::RunFrames(30);
    EXPECT_TRUE(m_Screen.manager->IsScenePresentation());
    result->OnClick_Close();
    // The manager notices the closed dialog in a later frame, not within the click itself.
    eng::testing::RunFrames(2);
    EXPECT_FALSE(m_Screen.manager->IsScenePresentation());
}

TEST_F(HeroLevelUpRoundTest, WithoutAResultDialogThePresentationEndsWhenItShouldHaveOpened) {
    // Makes sure that no template is there, whichever test ran before.
    eng::Templates::Unregister(NCardLevelUpManager::kResultDlgPath);
    eng::testing::LogCapture quiet;
    LevelUp();
    EXPECT_TRUE(m_Screen.manager->IsScenePresentation());
    // Long enough to pass the moment at which the dialog would open. With nothing to close, the
    // manager has to end the presentation by itself, or the scene would stay in it.
    eng::testing::RunFrames(125);
    EXPECT_FALSE(m_Screen.manager->IsScenePresentation());
}

}  // namespace
