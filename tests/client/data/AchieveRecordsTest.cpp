/*
 * Checks how an achievement row turns its steps into display text, finds a step by position or
 * type, and reports progress. The steps are built in memory by Detail and MakeStep and placed in
 * an NAchieveData, so no achievement table is read. Conditions name items, stages and heroes by
 * number, and the fixture puts those few rows straight into the data manager and supplies three
 * translated terms. An expected text is therefore the sum of a format, the rows found and the
 * terms known.
 */
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/model/social/NAchieveInven.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

namespace {

using Step = NAchieveData::DetailStep;

// The target formats stand in the order of the methods None, Count, Condition and ConditionCount,
// so the method serves as the position in the list. A ConditionCount step with "3" and 8 takes the
// fourth entry, "{0} {1}", and reads "3 8".
std::shared_ptr<NAchieveDetailData> Detail(NAchieveDetailType type) {
    auto detail = std::make_shared<NAchieveDetailData>();
    detail->m_DetailType = type;
    detail->m_DetailTitleNs = "Title_" + std::string(eng::EnumName(type));
    // Untranslated keys show themselves, so the formats are written as keys.
    detail->m_TargetNs = {"none", "count {0}", "all of {0}", "{0} {1}"};
    detail->m_DescNs = {"", "desc {0}"};
    // The step's override position counts from one: 1 picks this entry, 0 means no override, and 2
    // lies past the end and falls back to the ordinary format.
    detail->m_OverrideTarget = {{NAchieveMethod::Count, "override {0}"}};
    return detail;
}

// Each step receives its own detail object, so changing one step's formats leaves the others
// alone.
Step MakeStep(NAchieveDetailType type, NAchieveMethod method, std::vector<std::uint32_t> conditions,
              std::uint32_t count) {
    Step step;
    step.m_DetailData = Detail(type);
    step.m_MethodType = method;
    step.m_Condition = std::move(conditions);
    step.m_ConditionCount = count;
    return step;
}

class AchieveRecordsTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        std::vector<NItemData> items(2);
        items[0].m_ItemIndex = 5;
        items[0].m_ItemName = "Item_Name_5";
        items[1].m_ItemIndex = 7;
        // This name has no term in m_Terms, so the key itself appears in the expected text, while
        // item 5 appears as "Sword".
        items[1].m_ItemName = "Item_Name_7";
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        NStageData stage;
        // The stage is looked up by its index but shown as chapter and slot, which is why
        // condition 3 reads "1-3".
        stage.m_StageIndex = 3;
        stage.m_Chapter = 1;
        stage.m_Slot = 3;
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {stage},
                                  &NStageData::m_StageIndex);
        NCardData card;
        card.m_CardIndex = 1001;
        card.m_CardNameNsId = "Hero_Name_1001";
        card.m_InitGrade = 3;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {card},
                                  &NCardData::m_CardIndex);
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Format_Hero_GradeName", "[ffcc00]{0}*[ffffff] {1}"},
                {"Hero_Name_1001", "Knight"},
                {"Item_Name_5", "Sword"}});
    }
    void TearDown() override {
        // The terms go before the base fixture is torn down, the reverse of the order in SetUp.
        m_Terms.reset();
        TableFixture::TearDown();
    }
    std::unique_ptr<testsupport::TestTerms> m_Terms;
};

TEST_F(AchieveRecordsTest, FormatsAreFilledWithConditionsAndCounts) {
    struct Case {
        Step step;
        std::string target;
    } cases[] = {
        {MakeStep(NAchieveDetailType::Item_Get, NAchieveMethod::ConditionCount, {5, 7}, 10),
         "Sword, Item_Name_7 10"},
        // Heroes show their coloured grade and name; a missing hero adds nothing.
        {MakeStep(NAchieveDetailType::Hero_Get, NAchieveMethod::Condition, {1001, 1999}, 0),
         "all of [ffcc00]3*[ffffff] Knight"},
        // A condition naming a missing item adds nothing; the format is still filled.
        {MakeStep(NAchieveDetailType::Item_Get, NAchieveMethod::Condition, {99}, 0), "all of "},
        {MakeStep(NAchieveDetailType::Adven_StageClear, NAchieveMethod::Condition, {3}, 0), "all of 1-3"},
        {MakeStep(NAchieveDetailType::Item_Combine_Grade, NAchieveMethod::Condition, {2, 7}, 0),
         "all of Label_Item_Grade_2"},
        {MakeStep(NAchieveDetailType::Pvp_Win, NAchieveMethod::ConditionCount, {3, 4}, 2), "3, 4 2"},
        {MakeStep(NAchieveDetailType::Pvp_Win, NAchieveMethod::Count, {}, 25), "count 25"},
        {MakeStep(NAchieveDetailType::Pvp_Win, NAchieveMethod::None, {}, 25), "none"},
    };
    for (const Case& c : cases) {
        NAchieveData achieve;
        achieve.m_DetailStep = {c.step};
        EXPECT_EQ(achieve.GetAchieveTarget(0), c.target) << eng::EnumName(c.step.DetailType());
    }
}

TEST_F(AchieveRecordsTest, OverridesApplyOnlyAtAValidPosition) {
    NAchieveData achieve;
    achieve.m_DetailStep = {MakeStep(NAchieveDetailType::Pvp_Win, NAchieveMethod::ConditionCount, {3}, 8)};
    struct Case {
        std::uint32_t position;
        std::string target;
    } cases[] = {{0, "3 8"}, {1, "override 8"}, {2, "3 8"}};
    for (const Case& c : cases) {
        // With position 1 the entry's own method, Count, decides what is filled in: "{0}" receives
        // the count 8 instead of the condition 3, giving "override 8".
        achieve.m_DetailStep[0].m_OverrideTarget = c.position;
        EXPECT_EQ(achieve.GetAchieveTarget(0), c.target) << c.position;
    }
    // The description list has no key for ConditionCount: the empty format is answered as it is.
    EXPECT_EQ(achieve.GetAchieveDesc(0), "");
    EXPECT_EQ(achieve.GetAchieveDetailTitle(0), "Title_Pvp_Win");
    EXPECT_EQ(achieve.GetAchieveTarget(1), "");
}

TEST_F(AchieveRecordsTest, StepsByPositionAndType) {
    NAchieveData achieve;
    achieve.m_DetailStep = {MakeStep(NAchieveDetailType::Hero_Get, NAchieveMethod::Count, {}, 1),
                            MakeStep(NAchieveDetailType::Potential_Grade_Equip, NAchieveMethod::Count, {}, 1),
                            Step()};
    EXPECT_EQ(achieve.StepMax(), 3);
    // The valid positions are 0 to 2; one past the end and a negative position both give null.
    EXPECT_FALSE(achieve.GetDetail(3));
    EXPECT_FALSE(achieve.GetDetail(-1));
    // A default step answers to the type None, and the lookup returns the address of the element
    // inside m_DetailStep, not a copy.
    EXPECT_EQ(achieve.GetDetail(NAchieveDetailType::None), &achieve.m_DetailStep[2]);
    EXPECT_TRUE(achieve.IsContainDetailType(NAchieveDetailType::Potential_Grade_Equip));
    EXPECT_FALSE(achieve.HaveDetailStep(NAchieveDetailType::Shop_Buy));
    EXPECT_EQ(achieve.GetShortCutSceneType(0), NSceneStage::SceneStage_Lobby);
    EXPECT_EQ(achieve.GetShortCutSceneType(1), NSceneStage::SceneStage_None);
    // A position without a step gives the same answer as a step whose type has no shortcut.
    EXPECT_EQ(achieve.GetShortCutSceneType(5), NSceneStage::SceneStage_None);
    EXPECT_EQ(achieve.m_DetailStep[2].DetailTarget(), "");
}

TEST_F(AchieveRecordsTest, ProgressFigures) {
    auto row = std::make_shared<NAchieveData>();
    row->m_DetailStep = {MakeStep(NAchieveDetailType::Hero_Get, NAchieveMethod::Condition, {1, 2, 3, 4}, 0),
                         MakeStep(NAchieveDetailType::Pvp_Win, NAchieveMethod::Count, {}, 5)};
    NAchieveInven::AchieveInstance instance;
    instance.m_Data = row;
    AchievementParser::Achievement::Unit unit;
    unit.state = NAchieveState::Complete;
    // The unit lists the conditions still open, so the count is the row's total less this list: 4
    // - 1 = 3 of 4. The state is passed on as it stands, even though it says Complete.
    unit.conditionList = {4};
    instance.Unit = unit;
    std::uint32_t count = 0, countMax = 0;
    EXPECT_EQ(NAchieveData::GetAchieveProgress(&instance, count, countMax), NAchieveState::Complete);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(countMax, 4u);

    // The edits go through instance.Unit because the local unit was copied into it. The second
    // step wants 5, so a count of 9 is capped at 5.
    instance.Unit->step = 1;
    instance.Unit->count = 9;
    NAchieveData::GetAchieveProgress(&instance, count, countMax);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(countMax, 5u);

    instance.Unit->step = 7;  // no such step
    EXPECT_EQ(NAchieveData::GetAchieveProgress(&instance, count, countMax), NAchieveState::Complete);
    EXPECT_EQ(count, 0u);
    // The maximum falls back to 1, not 0, when the step does not exist, while the state still
    // comes from the unit.
    EXPECT_EQ(countMax, 1u);
    EXPECT_EQ(NAchieveData::GetAchieveProgress(nullptr, count, countMax), NAchieveState::None);
}

}  // namespace
