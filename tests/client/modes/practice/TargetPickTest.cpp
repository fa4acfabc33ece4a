// The practice battle's enemy pick: the battle's pause and its end, the hero list rebuild, the steppers.
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/modes/practice/NPraticeTargetPickDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds a card table of four heroes, opens the pick dialog on it and calls the dialog's methods
// directly instead of tapping widgets. Open comes after SetUp because the hero list is drawn from
// the rows the data manager holds, and the engine reset on both ends keeps one test's objects out
// of the next. Heroes 3001 to 3003 have grade 5 and 3004 has grade 4, which is the one the rebuild
// test expects to be left out.
class TargetPickTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::testing::ResetEngine();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> rows;
        for (int i = 0; i < 4; ++i) {
            NCardData& row = rows.emplace_back();
            row.m_CardIndex = 3001 + i;
            row.m_CardGroup = 3001 + i;
            row.m_InitGrade = i < 3 ? 5 : 4;
            row.m_bShow = true;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
    }
    void TearDown() override { eng::testing::ResetEngine(); }
    NPraticeTargetPickDlg* Open() {
        auto* dialog = eng::SceneObject::Create("Pick")->AddComponent<NPraticeTargetPickDlg>();
        eng::testing::RunFrames(1);
        return dialog;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(TargetPickTest, TheBattlePausesWhileOpenAndGetsItsOwnSpeedBack) {
    // The speed found is put back, not recomputed, so exact equality holds even for 1.6. A dialog
    // that went back to a fixed 1 would fail the other two passes.
    for (float found : {1.0f, 1.6f, 2.0f}) {
        SCOPED_TRACE(found);
        NSession::SetTimeScale(found);
        NPraticeTargetPickDlg* dialog = Open();
        EXPECT_EQ(NSession::TimeScale(), 0.0f);
        dialog->OnClick_Close();
        EXPECT_EQ(NSession::TimeScale(), found);
        eng::testing::RunFrames(1);
    }
}

TEST_F(TargetPickTest, AGradeStepDuringARebuildListsEachHeroOnce) {
    NPraticeTargetPickDlg* dialog = Open();
    eng::testing::RunFrames(2);
    // Grade steps down and up while the first rebuild still adds heroes: each stops the one before.
    dialog->SetEnemyGrade(0);
    dialog->SetEnemyGrade(1);
    eng::testing::RunFrames(10);
    std::set<int> listed;
    for (const auto& row : dialog->HeroList()) {
        listed.insert(row->m_CardIndex);
    }
    // The set alone would hide a hero listed twice, so the row count stands beside it: three rows
    // with three distinct indexes mean one row each.
    EXPECT_EQ(dialog->HeroList().size(), 3u);
    EXPECT_EQ(listed, (std::set<int>{3001, 3002, 3003}));
}

TEST_F(TargetPickTest, SteppersKeepToTheirRangesAndPicksToOneHeroPerGroup) {
    NPraticeTargetPickDlg* dialog = Open();
    struct Step {
        int grade;
        int arg;
        int after;
    };
    // An argument of 1 steps up, 0 and -3 step down; 6 with 1 stays 6, and 1 with 0 stays 1.
    for (const Step& s : {Step{6, 1, 6}, Step{1, 0, 1}, Step{5, 1, 6}, Step{2, -3, 1}}) {
        dialog->m_EnemyGrade = s.grade;
        dialog->SetEnemyGrade(s.arg);
        EXPECT_EQ(dialog->m_EnemyGrade, s.after);
    }
    for (const Step& s : {Step{30, 1, 30}, Step{1, 0, 1}, Step{29, 1, 30}}) {
        dialog->m_EnemyLevel = s.grade;
        dialog->SetEnemyLevel(s.arg);
        EXPECT_EQ(dialog->m_EnemyLevel, s.after);
    }
    const auto row = [this](int index) { return std::shared_ptr<const NCardData>(m_Data->FindCardData(index)); };
    dialog->SetEnemyTroops(row(3001));
    dialog->SetEnemyTroops(row(3001));
    // The second pick of 3001 took no slot, so 3002 lands in slot 1 and slot 2 stays null.
    dialog->SetEnemyTroops(row(3002));
    EXPECT_EQ(dialog->m_EnemyTroops[1], row(3002));
    EXPECT_EQ(dialog->m_EnemyTroops[2], nullptr);
    // Popping slot 0 leaves a gap ahead of 3002, which does not move up; the next pick fills that
    // gap.
    dialog->PopEnemyCard(0);
    dialog->SetEnemyTroops(row(3003));
    EXPECT_EQ(dialog->m_EnemyTroops[0], row(3003));
}

}  // namespace
