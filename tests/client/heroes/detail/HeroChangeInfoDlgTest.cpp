// The growth change dialog: both columns read off a stat unit given a copy of the hero in each state, per
// mode; the level rows alone without a unit; a signed successor gain; the close that stays on the growth
// screen or leaves it; and the three growth screens' templates.
#include "client/base/NUtil.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardFactorData.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Mode = NHeroChangeInfoDlg::Mode;

// Rows 301 (grade 3) and 401 (grade 4) on stat row 7 and growth row 8: 1,000 life and 50 attack, growing
// by 100 and 10 a level. The target is hero 1.
class HeroChangeInfoDlgTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        std::vector<NCardData> cards(2);
        cards[0].m_CardIndex = 301;
        cards[0].m_InitGrade = 3;
        cards[1].m_CardIndex = 401;
        cards[1].m_InitGrade = 4;
        // Both cards share one stat row and one growth row, so they differ only in index and
        // grade. A test can pick either for its grade without getting other base stats.
        for (NCardData& card : cards) {
            card.m_AbilityDataId = 7;
            card.m_CardFactorId = 8;
            card.m_AbilityAmp = 1.0f;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        NAbilityData stats;
        stats.m_AbilityIndex = 7;
        stats.m_InitHP = 1000;
        stats.m_InitAD = 50;
        stats.m_InitAP = 40;
        stats.m_InitArmor = 30;
        stats.m_InitResist = 20;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap,
                                  std::vector<NAbilityData>{stats}, &NAbilityData::m_AbilityIndex);
        NCardFactorData growth;
        growth.m_FactorIndex = 8;
        growth.m_FactorHP = 100.0f;
        growth.m_FactorAD = 10.0f;
        growth.m_FactorAP = 10.0f;
        growth.m_FactorArmor = 5.0f;
        growth.m_FactorResist = 5.0f;
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap,
                                  std::vector<NCardFactorData>{growth}, &NCardFactorData::m_FactorIndex);
        // Register has to come before the lookup on the next line, which finds the player template
        // by its path. That template is what the dialog makes its stat unit from.
        NBattleContent::Register();
        m_Constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        // These statics outlive a test. Setting them to zero makes the before column start from
        // nothing, unless a test stores its own earlier values.
        NCardLevelUpManager::sm_LastSelectExpPoint = 0;
        NCardPotentialManager::sm_LastSelectPotentialPoint = 0;
        NSuccessorManager::sm_LastSuccessorPoint = 0;
        NSuccessorManager::sm_LastSuccessorLevel = 0;
    }
    // Files the hero, makes it the current target and returns the same instance. A test can
    // therefore change the hero through the returned pointer, as long as it does so before the
    // dialog opens and reads it.
    std::shared_ptr<NCardInstance> Owner(std::uint32_t row, std::uint32_t exp) {
        auto hero = File(1, row, 0, exp);
        Target(hero);
        return hero;
    }
    // The dialog pushed the way its opener pushes it, filled on its first frame.
    NHeroChangeInfoDlg* Open(Mode mode, const char* path = NHeroChangeInfoDlg::kLevelUpPath) {
        // The mode is static and PushDialog has no argument for it, so it has to be set before the
        // push. Set later, the dialog could fill with the mode of an earlier test.
        NHeroChangeInfoDlg::SetChangeMode(mode);
        eng::SceneObject* object =
            NManagerBase::sm_BaseInstance->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        eng::testing::RunFrames(1);
        return object ? object->GetComponent<NHeroChangeInfoDlg>() : nullptr;
    }
    // A label that was never wired reads "(none)", while a wired but empty one reads "". A test
    // that expects a blank therefore fails when the label itself is missing.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }
    // Turns the shown text back into a number, so that grouped amounts such as "4,000" can be
    // compared and subtracted.
    static std::int64_t Number(const eng::Ref<eng::GuiLabel>& label) {
        return static_cast<std::int64_t>(NUtil::GetMoneyNumber(Text(label)));
    }
};

TEST_F(HeroChangeInfoDlgTest, ALevelUpShowsTheLevelsExperienceAndStatsBeforeAndAfterWithTheGains) {
    // Level comes first, then grade. Both are 3 here, and the grade has to be that of row 301 for
    // the assert on Level() to hold.
    const int exp = NDataManager::GetCardLevelExp(3, 3);
    const auto hero = Owner(301, static_cast<std::uint32_t>(exp));
    ASSERT_EQ(hero->Level(), 3);
    // Zero experience before the step is what makes the before column read level 1 and 0
    // experience. The after column comes from the hero as it stands, at level 3.
    NCardLevelUpManager::sm_LastSelectExpPoint = 0;
    NHeroChangeInfoDlg* dialog = Open(Mode::LevelUp);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(NHeroChangeInfoDlg::sm_Instance.Get(), dialog);
    ASSERT_TRUE(dialog->m_Owner);
    EXPECT_EQ(dialog->m_Owner->Card_Inst(), hero);
    EXPECT_FALSE(dialog->m_Owner->Owner().GetComponent<eng::GuiWidget>()->HasCollider()) << "not tappable";
    EXPECT_EQ(Text(dialog->m_txBeforeLevel), "1");
    EXPECT_EQ(Text(dialog->m_txAfterLevel), "3");
    EXPECT_EQ(Text(dialog->m_txBeforeExp), "0");
    EXPECT_EQ(Text(dialog->m_txAfterExp), NUtil::GetMoneyString(std::to_string(exp)));
    // The members are references to the dialog's own label fields, not copies, so a Row is valid
    // only while the dialog lives.
    struct Row {
        const char* name;
        const eng::Ref<eng::GuiLabel>& before;
        const eng::Ref<eng::GuiLabel>& after;
        const eng::Ref<eng::GuiLabel>& gain;
    };
    const Row rows[] = {
        {"life", dialog->m_txBeforeLife, dialog->m_txAfterLife, dialog->m_txLife_Add},
        {"physical attack", dialog->m_txBeforeAd, dialog->m_txAfterAd, dialog->m_txAd_Add},
        {"magic attack", dialog->m_txBeforeAp, dialog->m_txAfterAp, dialog->m_txAp_Add},
        {"defence", dialog->m_txBeforeDef, dialog->m_txAfterDef, dialog->m_txDef_Add},
        {"resistance", dialog->m_txBeforeReg, dialog->m_txAfterReg, dialog->m_txReg_Add},
    };
    // No stat value is written down here. The expected gain is worked out from the two numbers
    // shown, so the test holds the three labels of a row to each other and still passes when the
    // stat formula changes.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::int64_t before = Number(row.before);
        const std::int64_t after = Number(row.after);
        EXPECT_GT(before, 0);
        EXPECT_GT(after, before) << "two levels raise it";
        EXPECT_EQ(Text(row.gain), "(" + NUtil::GetMoneyString(std::to_string(after - before)) + ")");
    }
    EXPECT_EQ(Text(dialog->m_txSuccessorLevel_Add), "(0)") << "a level-up gives no successor level";
    EXPECT_EQ(hero->m_CardExp(), exp) << "the preview never changes the hero";
    EXPECT_EQ(hero->Level(), 3);
}

// Each mode swaps in the stored earlier values of its own kind only. In successor mode the before
// column reads 100 points and level 1 from the statics, the after column reads 700 and 2 from the
// hero, and the gain is 2 - 1 = 1. The potential rows then read 4,000 and 1 on both sides.
TEST_F(HeroChangeInfoDlgTest, EachModeTakesItsOwnBeforeValuesAndTheRestStandsEqual) {
    struct Case {
        const char* name;
        Mode mode;
        std::vector<std::string> before;  // successor points, successor level, potential points, level
        std::vector<std::string> after;
        std::string successorGain;
    };
    const Case cases[] = {
        {"potential", Mode::Potential, {"700", "2", "0", "0"}, {"700", "2", "4,000", "1"}, "(0)"},
        {"successor", Mode::Successor, {"100", "1", "4,000", "1"}, {"700", "2", "4,000", "1"}, "(1)"},
        {"enhance: nothing changes",
         Mode::Enhance,
         {"700", "2", "4,000", "1"},
         {"700", "2", "4,000", "1"},
         "(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh world. The framework's own SetUp is undone before the first
        // case, and its own TearDown matches the SetUp of the last one, so the calls stay paired.
        TearDown();
        SetUp();
        // With no experience the hero stays at the same level in both columns, so the stats must
        // match and every gain in life is "(0)".
        const auto hero = Owner(401, 0);
        hero->SetSuccessorPoint(700);
        hero->SetSuccessorLevel(2);
        hero->SetPotentialTotalPoint(4000);
        NSuccessorManager::sm_LastSuccessorPoint = 100;
        NSuccessorManager::sm_LastSuccessorLevel = 1;
        NCardPotentialManager::sm_LastSelectPotentialPoint = 0;
        NCardLevelUpManager::sm_LastSelectExpPoint = 500;  // read by the level-up alone
        NHeroChangeInfoDlg* dialog = Open(c.mode);
        ASSERT_TRUE(dialog);
        EXPECT_EQ((std::vector<std::string>{
                      Text(dialog->m_txBeforeSuccessorPoint), Text(dialog->m_txBeforeSuccessorLevel),
                      Text(dialog->m_txBeforePotentialPoint), Text(dialog->m_txBeforePotentialLevel)}),
                  c.before);
        EXPECT_EQ((std::vector<std::string>{
                      Text(dialog->m_txAfterSuccessorPoint), Text(dialog->m_txAfterSuccessorLevel),
                      Text(dialog->m_txAfterPotentialPoint), Text(dialog->m_txAfterPotentialLevel)}),
                  c.after);
        // None of these modes may touch the experience. One that took the stored value by mistake
        // would show 500 here.
        EXPECT_EQ(Text(dialog->m_txBeforeExp), "0");
        EXPECT_EQ(Text(dialog->m_txSuccessorLevel_Add), c.successorGain);
        EXPECT_EQ(Text(dialog->m_txLife_Add), "(0)") << "no stat changed";
        EXPECT_EQ(Text(dialog->m_txBeforeLife), Text(dialog->m_txAfterLife));
        EXPECT_EQ(hero->SuccessorLevel(), 2u);
        EXPECT_EQ(hero->PotentialTotalPoint(), 4000u);
    }
}

// A successor level kept from an earlier step may stand above the hero's: the gain reads as the negative
// number it is, not as the unsigned wrap of it.
TEST_F(HeroChangeInfoDlgTest, TheSuccessorLevelGainKeepsItsSign) {
    const auto hero = Owner(401, 0);
    hero->SetSuccessorLevel(2);
    // The stored level 3 is above the hero's 2. Taken as 32-bit unsigned numbers, 2 - 3 would
    // print as 4294967295, so the difference has to be formed with a sign.
    NSuccessorManager::sm_LastSuccessorLevel = 3;
    // Opened through the successor screen's own path instead of the default level-up one, so that
    // template's gain label is the one tested.
    NHeroChangeInfoDlg* dialog = Open(Mode::Successor, NHeroChangeInfoDlg::kSuccessorPath);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Text(dialog->m_txSuccessorLevel_Add), "(-1)");
}

// Without a stat unit (no unit template) the dialog shows the level rows and leaves the stats blank instead
// of reading a unit that is not there.
TEST_F(HeroChangeInfoDlgTest, WithoutAStatUnitOnlyTheLevelRowsShow) {
    // Has to happen after SetUp, which sets the template, and before Open, which lets the dialog
    // look for it.
    m_Constants->NPlayerPrefab.reset();
    // Lives to the end of the test, so it also covers the frame in which the dialog fills without
    // a unit.
    eng::testing::LogCapture quiet;
    Owner(301, static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(3, 3)));
    NHeroChangeInfoDlg* dialog = Open(Mode::LevelUp);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Text(dialog->m_txBeforeLevel), "1");
    EXPECT_EQ(Text(dialog->m_txAfterLevel), "3");
    // Blank, not "(none)": the stat labels are there and have simply not been written.
    EXPECT_EQ(Text(dialog->m_txBeforeLife), "");
    EXPECT_EQ(Text(dialog->m_txAfterAd), "");
    EXPECT_EQ(Text(dialog->m_txLife_Add), "");
}

TEST_F(HeroChangeInfoDlgTest, WithoutTheSelectedHeroOnlyTheCardShows) {
    // This test files no hero through Owner, and no hero it knows has the id 99, so the selection
    // leads nowhere. The card widget m_Owner is still made, while the hero pointer m_OwnerInst
    // stays null.
    m_Session->SetSelectCardGuid("99");
    NHeroChangeInfoDlg* dialog = Open(Mode::LevelUp);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->m_Owner);
    EXPECT_FALSE(dialog->m_OwnerInst);
    EXPECT_EQ(Text(dialog->m_txBeforeLevel), "");
}

// Closing hands back to the growth screen while the hero can still grow that way, and leaves it otherwise.
TEST_F(HeroChangeInfoDlgTest, ClosingLeavesTheScreenOnlyWhenTheHeroCannotGrowFurther) {
    struct Case {
        const char* name;
        Mode mode;
        bool grown;  // the hero at its top level, top potential or top successor level
        bool leaves;
    };
    // The enhance case uses a hero at its top level and top successor level and still expects to
    // stay, so these limits must not decide the close in that mode.
    const Case cases[] = {
        {"level-up below the top level", Mode::LevelUp, false, false},
        {"level-up at the top level", Mode::LevelUp, true, true},
        {"potential at its top", Mode::Potential, true, true},
        {"successor below the top", Mode::Successor, false, false},
        {"successor at the top", Mode::Successor, true, true},
        {"enhance", Mode::Enhance, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that leaves the screen changes the session's action, and that must not carry over
        // into the next case, so each one starts from a new session.
        TearDown();
        SetUp();
        // The detail stage is on the session before the growth manager is made. A close that
        // leaves the screen shows at the end as the session action SessionAction_HeroDetail.
        m_Session->PushSceneStage(NSceneStage::SceneStage_Detail);
        switch (c.mode) {
            case Mode::LevelUp:
                eng::SceneObject::Create("Stage")->AddComponent<NCardLevelUpManager>();
                break;
            case Mode::Potential:
                eng::SceneObject::Create("Stage")->AddComponent<NCardPotentialManager>();
                break;
            // Successor and enhance share this branch, so the enhance case also runs on a
            // successor manager.
            default:
                eng::SceneObject::Create("Stage")->AddComponent<NSuccessorManager>();
                break;
        }
        // Gives the manager a frame to start before Open pushes the dialog through the current
        // base manager.
        eng::testing::RunFrames(1);
        // A grown hero has the experience of level 30 for grade 4, which is row 401's grade; the
        // others have none and stay at the first level.
        const auto hero =
            Owner(401, c.grown ? static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 4)) : 0u);
        // Level 5 is the top for a successor and 4 is one short of it, so the case below the top
        // tests the very edge.
        hero->SetSuccessorLevel(c.grown ? 5 : 4);
        NHeroChangeInfoDlg* dialog = Open(c.mode);
        ASSERT_TRUE(dialog);
        eng::testing::LogCapture quiet;  // the detail scene comes with the bundles
        dialog->OnClick_Close();
        // Closing is not immediate. The session's action is read only once the dialog is gone, and
        // the limit of 120 keeps a dialog that never closes from hanging the test.
        ASSERT_TRUE(eng::testing::RunUntil([] { return !NHeroChangeInfoDlg::sm_Instance; }, 120));
        EXPECT_EQ(m_Session->SessionAction() == NSessionAction::SessionAction_HeroDetail, c.leaves);
    }
}

TEST_F(HeroChangeInfoDlgTest, TheThreeGrowthScreensTemplatesAreTheDialogAndListedInTheBundle) {
    std::ifstream list("samples/bundle/gui/bundle.templates");
    // A vector rather than a set, because the check below counts entries: a path listed twice has
    // to fail, and a set would hide the duplicate.
    std::vector<std::string> listed;
    for (std::string line; std::getline(list, line);) {
        listed.push_back(line);
    }
    // The paths are taken from the growth managers' own constants, so what is tested is the
    // template each screen really opens for its result.
    for (const char* path : {NCardLevelUpManager::kResultDlgPath, NCardPotentialManager::kResultDlgPath,
                             NSuccessorManager::kResultDlgPath}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), path), 1);
        eng::SceneObject* object =
            NManagerBase::sm_BaseInstance->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->GetComponent<NHeroChangeInfoDlg>());
    }
}

}  // namespace
