// The enhance result dialog: the progress each consumed material brought, the gold, the six values before
// and after computed on a stat unit (or the level alone when no unit can be had), the way it closes; and the
// buff comparison row.
#include "client/base/NUtil.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardFactorData.h"
#include "client/heroes/growth/NEnhanceCompareBuffObjGui.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows: 301 grade 3 and 101 grade 1, on stat row 7 and growth row 8 (1,000 life and 50 attack, growing by
// 100 and 10 a level). The target is hero 1 of row 301.
class EnhanceResultDlgTest : public growthtest::GrowthScreenTest {
protected:
    // Builds its own tables instead of using SetRows, because the stat comparison needs cards that
    // lead on to a stat row and a growth row. The ids have to agree: each card names stat row 7
    // and growth row 8, and those are the indices given to the two rows below.
    void SetUp() override {
        GrowthScreenTest::SetUp();
        std::vector<NCardData> cards(2);
        cards[0].m_CardIndex = 301;
        cards[0].m_InitGrade = 3;
        cards[1].m_CardIndex = 101;
        cards[1].m_InitGrade = 1;
        cards[1].m_CardGroup = 2;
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
        // The index the cards refer to. With every growth value above zero, a higher level can
        // raise each of the compared stats.
        growth.m_FactorIndex = 8;
        growth.m_FactorHP = 100.0f;
        growth.m_FactorAD = 10.0f;
        growth.m_FactorAP = 10.0f;
        growth.m_FactorArmor = 5.0f;
        growth.m_FactorResist = 5.0f;
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap,
                                  std::vector<NCardFactorData>{growth}, &NCardFactorData::m_FactorIndex);
        m_Target = File(1, 301);
        Target(m_Target);
    }
    // Opens the dialog through the manager, as the game does, and gives null when no object came
    // back. Callers assert on it before they use the dialog.
    NEnhanceResultDlg* Push() {
        eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
            NEnhanceResultDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        return object ? object->GetComponent<NEnhanceResultDlg>() : nullptr;
    }
    // Leaves the state that follows an enhance: the hero already holds the new total, so the old
    // one is known only from the static. Must run before UpdateGui, which compares the two.
    void Points(int before, int after) {
        NEnhanceManager::sm_LastSelectEnhancePoint = before;
        NEnhanceManager::sm_NextSelectEnhancePoint = after;
        m_Target->SetEnchancePoint(after);
    }
    // Blank labels are skipped, so the list holds just the texts shown, in icon order. A gap
    // between two filled labels would not be noticed.
    std::vector<std::string> Progress(const NEnhanceResultDlg& dialog) const {
        std::vector<std::string> texts;
        for (const auto& label : dialog.m_lbEnhanceValue) {
            if (!label->Text().empty()) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    }

    std::shared_ptr<NCardInstance> m_Target;
};

// Traces the running total from the points before. From 100, three grade-3 materials of 117 reach
// 217, 334 and 451, each crossing a level (117, 234, 351). The last 13 reach 464, which is 113
// into level 3, or 97%. A lone grade-1 material after 100 shows 113 / 117, not its own 13 / 117.
// From 0, two of them show 13 and then 26 of 117: 11% and 22%.
TEST_F(EnhanceResultDlgTest, EachMaterialShowsTheLevelsItRaisedOrTheShareOfTheLevelItReached) {
    struct Case {
        const char* name;
        int before;
        std::vector<std::uint32_t> rows;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"three grade-3 materials then a grade-1",
         100,
         {301, 301, 301, 101},
         {"[00AE00]0 > 1", "[00AE00]1 > 2", "[00AE00]2 > 3", "97%"}},
        {"a material that completes no level: its level's share, not its own", 100, {101}, {"97%"}},
        {"from nothing", 0, {101, 101}, {"11%", "22%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<NCardInstance>> mats;
        std::uint64_t seq = 10;
        int added = 0;
        for (std::uint32_t row : c.rows) {
            mats.push_back(File(seq++, row));
            // The total after is summed from the materials' own points, so the two totals passed
            // to Points agree with the rows of the case.
            added += NEnhanceManager::GetMaterialEnhancePoint(mats.back().get());
        }
        Points(c.before, c.before + added);
        NEnhanceResultDlg* dialog = Push();
        ASSERT_TRUE(dialog);
        dialog->UpdateGui(mats);
        EXPECT_EQ(Progress(*dialog), c.texts);
        // One icon for each material, and the icons past the last material are switched off.
        for (std::size_t i = 0; i < dialog->m_Mats.size(); ++i) {
            EXPECT_EQ(dialog->m_Mats[i]->Owner().ActiveSelf(), i < mats.size()) << i;
        }
        EXPECT_EQ(dialog->m_Owner->Card_Inst(), m_Target);
        // Destroyed at once, so that the next case starts with a new dialog and no labels left
        // from this one.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(EnhanceResultDlgTest, MaterialsPastTheIconsAreNeitherShownNorCountedButPaidFor) {
    // Both totals are 0, so the 11% below can come only from the first material's 13 points of
    // 117.
    Points(0, 0);
    NEnhanceResultDlg* dialog = Push();
    ASSERT_TRUE(dialog);
    // Shrinks the icons and the labels together, after the dialog is made and before it is filled.
    // Two materials then meet a single icon, yet the cost still adds up both.
    dialog->m_wgtMatCardIconList.resize(1);
    dialog->m_lbEnhanceValue.resize(1);
    dialog->UpdateGui({File(10, 101), File(11, 301)});
    EXPECT_EQ(Progress(*dialog), (std::vector<std::string>{"11%"}));
    EXPECT_EQ(dialog->m_txCost->Text(), "400") << "100 and 300 gold";
}

TEST_F(EnhanceResultDlgTest, TheSixValuesComeFromAStatUnitAtTheTwoPointTotals) {
    NBattleContent::Register();
    // The stat unit is made from this template, so it must be set before UpdateGui. The next test
    // takes it away to get the other branch.
    m_Constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
    ASSERT_TRUE(m_Constants->NPlayerPrefab);
    // 100 is level 0, and 256 is 2 x 117 + 22, level 2. The single grade-3 material would reach
    // only 217, level 1, so a shown level of 2 proves that the totals decide and not the
    // materials.
    Points(100, 256);
    NEnhanceResultDlg* dialog = Push();
    ASSERT_TRUE(dialog);
    dialog->UpdateGui({File(10, 301)});
    EXPECT_EQ(dialog->m_txBeforeEnhance->Text(), "0");
    EXPECT_EQ(dialog->m_txAfterEnhance->Text(), "2");
    EXPECT_EQ(dialog->m_txEnhance_Add->Text(), "(+2)");
    // Holds references to the dialog's own labels, so the rows are valid only while the dialog
    // lives.
    struct Row {
        const char* name;
        const eng::Ref<eng::GuiLabel>& before;
        const eng::Ref<eng::GuiLabel>& after;
        const eng::Ref<eng::GuiLabel>& increase;
    };
    const Row rows[] = {
        {"life", dialog->m_txBeforeLife, dialog->m_txAfterLife, dialog->m_txLife_Add},
        {"physical attack", dialog->m_txBeforeAd, dialog->m_txAfterAd, dialog->m_txAd_Add},
        {"magic attack", dialog->m_txBeforeAp, dialog->m_txAfterAp, dialog->m_txAp_Add},
        {"defence", dialog->m_txBeforeDef, dialog->m_txAfterDef, dialog->m_txDef_Add},
        {"resistance", dialog->m_txBeforeReg, dialog->m_txAfterReg, dialog->m_txReg_Add},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The labels hold formatted amounts. They are read back as numbers for the comparison, and
        // the difference is formatted again the same way to match the increase label.
        const auto before = NUtil::GetMoneyNumber(row.before->Text());
        const auto after = NUtil::GetMoneyNumber(row.after->Text());
        EXPECT_GT(before, 0u);
        EXPECT_GT(after, before) << "two enhance levels raise it";
        EXPECT_EQ(row.increase->Text(), "(+" + NUtil::GetMoneyString(std::to_string(after - before)) + ")");
    }
    // 256 is what Points stored. Computing the values at 100 points must not leave the hero at
    // that total.
    EXPECT_EQ(m_Target->EnhancePoint(), 256u) << "the preview never changes the hero";
}

// Without a stat unit (no unit template) the dialog still shows its levels and leaves the stat rows blank,
// instead of building on a unit that is not there.
TEST_F(EnhanceResultDlgTest, WithoutAStatUnitOnlyTheLevelsAreCompared) {
    // Without the template no stat unit can be made.
    m_Constants->NPlayerPrefab.reset();
    eng::testing::LogCapture quiet;
    Points(100, 256);
    NEnhanceResultDlg* dialog = Push();
    ASSERT_TRUE(dialog);
    dialog->UpdateGui({File(10, 301)});
    EXPECT_EQ(dialog->m_txBeforeEnhance->Text(), "0");
    EXPECT_EQ(dialog->m_txAfterEnhance->Text(), "2");
    EXPECT_EQ(dialog->m_txBeforeLife->Text(), "");
    EXPECT_EQ(dialog->m_txLife_Add->Text(), "");
    // The cost does not depend on the stat unit, so it is still filled in.
    EXPECT_EQ(dialog->m_txCost->Text(), "300");
}

TEST_F(EnhanceResultDlgTest, ClosingAtPlusFiveLeavesTheScreenBelowItTheScreenStays) {
    // 585 is 5 x 117, the top level, where the screen is left. 256 is level 2, where the hero can
    // go on and the screen stays.
    for (const int after : {585, 256}) {
        SCOPED_TRACE(after);
        // Rebuilds the whole fixture by hand, so the second pass does not see the session, manager
        // and panel of the first. The framework's own TearDown then ends the last SetUp.
        TearDown();
        SetUp();
        // The stage to return to, expected further down when the screen is left.
        m_Session->PushSceneStage(NSceneStage::SceneStage_Detail);
        auto* manager = eng::SceneObject::Create("NEnhanceManager")->AddComponent<NEnhanceManager>();
        auto* panel = eng::SceneObject::Create("Panel")->AddComponent<NHeroEnhanceGui>();
        // The manager and the panel need a frame to start; after it the current stage is the
        // enhance stage.
        eng::testing::RunFrames(1);
        ASSERT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Enhance);
        Points(100, after);
        NEnhanceResultDlg* dialog = Push();
        ASSERT_TRUE(dialog);
        dialog->UpdateGui({File(10, 301)});
        // Switched on by hand, since no presentation ran here; otherwise the check that closing
        // ends it would prove nothing.
        manager->SetIsScenePresentation(true);
        eng::testing::LogCapture quiet;  // the detail scene comes with the bundles
        dialog->OnNotify_Close();
        // The close is checked after one more frame, once the dialog is gone and the stage change
        // has been asked for.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(NEnhanceResultDlg::sm_Instance);
        EXPECT_FALSE(manager->IsScenePresentation());
        const bool left = after == 585;
        // Compared with the flag instead of being asserted true, so the same line also proves that
        // at 256 points no way out was taken.
        EXPECT_EQ(m_Session->SessionAction() == NSessionAction::SessionAction_HeroDetail, left);
        EXPECT_EQ(m_Session->ToSceneStage() == NSceneStage::SceneStage_Detail, left);
        EXPECT_EQ(panel->EnhanceSuccess(), !left) << "the panel recomputes from the empty choice";
    }
}

// ---- The buff comparison row ----

NBuffCompare ComparedBuff(NBuffType buff, float per) {
    // The kind is Per, so the value goes in per, and the row's IsPer is expected to be true for
    // each case.
    NBuffCompare compare;
    compare.buff = buff;
    compare.desc = NBuffDescType::Per;
    compare.per = per;
    return compare;
}

// The two formats differ. The values drop trailing zeros, as in +3 and +1.5, while the difference
// keeps two decimals, as in 1.25 from 1.5 to 2.75. A fall from 3 to 1 shows 2.00 without a sign,
// and the colour and the text tell the direction. Equal values skip the text template and show a
// bare 0.
TEST_F(EnhanceResultDlgTest, AComparisonRowShowsBothValuesAndTheColouredDifference) {
    struct Case {
        const char* name;
        // An empty optional is a buff that is absent on that side.
        std::optional<NBuffCompare> origin;
        std::optional<NBuffCompare> next;
        std::string before;
        std::string after;
        std::string adjustment;
    };
    // Taken from the same lookup as the row, so the expected texts follow whatever strings are
    // loaded.
    const std::string name = NUtil::Localize("BuffType_Name_AD");
    const Case cases[] = {
        {"up", ComparedBuff(NBuffType::AD, 1.5f), ComparedBuff(NBuffType::AD, 2.75f), name + " +1.5",
         name + " +2.75", "[00FF00]" + eng::TextFormat::Format(NUtil::Localize("BuffCompareUp"), "1.25")},
        {"down", ComparedBuff(NBuffType::AD, 3.0f), ComparedBuff(NBuffType::AD, 1.0f), name + " +3",
         name + " +1", "[FF0000]" + eng::TextFormat::Format(NUtil::Localize("BuffCompareDn"), "2.00")},
        {"no change: 0 in white", ComparedBuff(NBuffType::AD, 2.0f), ComparedBuff(NBuffType::AD, 2.0f),
         name + " +2", name + " +2", "[FFFFFF]0"},
        {"only the new value: before is 0", std::nullopt, ComparedBuff(NBuffType::AD, 2.0f), name + " +0",
         name + " +2", "[00FF00]" + eng::TextFormat::Format(NUtil::Localize("BuffCompareUp"), "2.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = eng::SceneObject::Create("Row")->AddComponent<NEnhanceCompareBuffObjGui>();
        row->m_lbBefore =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("B")->AddComponent<eng::GuiLabel>());
        row->m_lbAfter =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("A")->AddComponent<eng::GuiLabel>());
        row->m_lbAdjustment =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("D")->AddComponent<eng::GuiLabel>());
        row->SetOrigin(c.origin);
        row->SetNext(c.next);
        // The texts are read after a frame, once both sides have been set.
        eng::testing::RunFrames(1);
        EXPECT_EQ(row->m_lbBefore->Text(), c.before);
        EXPECT_EQ(row->m_lbAfter->Text(), c.after);
        EXPECT_EQ(row->m_lbAdjustment->Text(), c.adjustment);
        // Also holds for the case without an old value, so the type has to come from whichever
        // side is present.
        EXPECT_EQ(row->BuffType(), NBuffType::AD);
        EXPECT_TRUE(row->IsPer());
    }
    // The reverse case: an old value and no new one. Only the after label is attached, so the row
    // also has to cope with the two missing labels.
    auto* empty = eng::SceneObject::Create("Row")->AddComponent<NEnhanceCompareBuffObjGui>();
    empty->m_lbAfter = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("A")->AddComponent<eng::GuiLabel>());
    empty->SetOrigin(ComparedBuff(NBuffType::AD, 1.0f));
    eng::testing::RunFrames(1);
    EXPECT_EQ(empty->m_lbAfter->Text(), "") << "nothing without the new value";
}

}  // namespace
