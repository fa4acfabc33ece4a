// The random level result dialog: the hero's level and base stats before and after its new experience, the
// gains, and the notice of a hero that has just reached the top level.
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NConstantsCS.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NNotifyInven.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"

#include <string>

namespace {

using namespace detailtest;

// Every test files hero 11 of the row kMage at a chosen level, hands the dialog an experience
// total and reads the labels back at once, without running a frame.
class RandomLevelResultTest : public DetailStageTest {
protected:
    void SetUp() override {
        DetailStageTest::SetUp();
        // The notice list stands before the dialog is made, so whatever the dialog announces can
        // be counted from it.
        m_Notices = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
        m_Dialog = NObjectTemplate::Find("bundle/gui/hero/NRandomLevelResultDlg.prefab")
                       ->Instantiate()
                       ->GetComponent<NRandomLevelResultDlg>();
        ASSERT_TRUE(m_Dialog);
    }
    // A missing label reads "(none)", so a reference left unset fails differently from a label
    // whose text is empty.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }

    // Running achievements counting the two top-level kinds and the deck strength (ids 1, 2, 3), far from
    // their goals; each report adds its count.
    void WatchAchievements() {
        m_Achieves = eng::SceneObject::Create("Achieves")->AddComponent<NAchieveInven>();
        const NAchieveDetailType kinds[] = {NAchieveDetailType::Hero_SystemMaxLevel,
                                            NAchieveDetailType::Hero_MaxLevel,
                                            NAchieveDetailType::Deck_Strength};
        std::vector<AchievementParser::Achievement::Unit> units;
        for (std::uint32_t id = 1; id <= 3; ++id) {
            units.emplace_back().id = id;
        }
        // The instances must exist before the loop below looks them up by id; they come from this
        // list of ids 1 to 3.
        m_Achieves->Recv_AchieveList(units);
        for (int id = 1; id <= 3; ++id) {
            auto detail = std::make_shared<NAchieveDetailData>();
            // Ids start at 1 and the array at 0, so id 2 takes kinds[1], Hero_MaxLevel.
            detail->m_DetailType = kinds[id - 1];
            auto row = std::make_shared<NAchieveData>();
            NAchieveData::DetailStep& step = row->m_DetailStep.emplace_back();
            step.m_DetailData = detail;
            step.m_MethodType = NAchieveMethod::Count;
            step.m_ConditionCount = 100;
            m_Achieves->FindAchieveInstances(id)->m_Data = row;
        }
    }
    std::uint32_t Reported(int id) { return m_Achieves->FindAchieveInstances(id)->Count(); }

    NAchieveInven* m_Achieves = nullptr;
    NNotifyInven* m_Notices = nullptr;
    NRandomLevelResultDlg* m_Dialog = nullptr;
};

TEST_F(RandomLevelResultTest, TheDialogShowsBeforeAfterAndGainAndGivesTheHeroItsExperience) {
    File({DetailRecord(11, kMage, 12)});
    // Level 15 from level 12 gives the gain of 3. The experience for a level depends on the grade,
    // so it is computed for the row's own.
    const int exp = static_cast<int>(ExpOf(15, GradeOfRow(kMage)));
    EXPECT_EQ(Text(m_Dialog->m_txAfterLevel), "") << "woken empty";
    m_Dialog->UpdateRandomLevelResultDlg(Hero(11), exp);
    EXPECT_EQ(Hero(11)->m_CardExp(), exp);
    EXPECT_EQ(Hero(11)->Level(), 15);
    EXPECT_EQ(Text(m_Dialog->m_txBeforeLevel), "12");
    EXPECT_EQ(Text(m_Dialog->m_txAfterLevel), "15");
    EXPECT_EQ(Text(m_Dialog->m_txAddLevel), "[00aa00](+3)");
    // rfind at position 0 matches only at the start, so this pins the colour and the plus sign and
    // leaves the amount of life open.
    EXPECT_EQ(Text(m_Dialog->m_txAddLife).rfind("[00aa00](+", 0), 0u) << Text(m_Dialog->m_txAddLife);
    EXPECT_TRUE(m_Notices->NotifyInfoList().empty()) << "far from the top level";
}

// The random level answer gives the hero its experience before any screen presents it: the presentations
// hand over the experience it had, so "before" is not the hero as it already stands.
TEST_F(RandomLevelResultTest, TheBeforeFiguresAreThoseOfTheExperienceHandedOver) {
    File({DetailRecord(11, kMage, 12)});
    const int before = Hero(11)->m_CardExp();
    const int after = static_cast<int>(ExpOf(14, GradeOfRow(kMage)));
    // The hero already stands at level 14 when the dialog is called. Were "before" read from it,
    // the labels would show 14 and (+0) instead of 12 and (+2).
    Hero(11)->SetCardExp(after);
    m_Dialog->UpdateRandomLevelResultDlg(Hero(11), before, after);
    EXPECT_EQ(Text(m_Dialog->m_txBeforeLevel), "12");
    EXPECT_EQ(Text(m_Dialog->m_txAfterLevel), "14");
    EXPECT_EQ(Text(m_Dialog->m_txAddLevel), "[00aa00](+2)");
}

TEST_F(RandomLevelResultTest, ReachingTheTopLevelIsNoticedOnceAndANoGainShowsPlusNought) {
    constexpr int kTop = NConstantsCS::Restriction::MaxCardLevel;
    struct Case {
        const char* name;
        int from;
        int to;
        std::size_t notices;
        const char* gain;
    };
    const Case cases[] = {
        {"to the top level", kTop - 1, kTop, 1, "[00aa00](+1)"},
        {"already at the top level", kTop, kTop, 0, "[00aa00](+0)"},
    };
    WatchAchievements();
    // Deck strength is reported in both cases, so its count is compared as a running total, 1 then
    // 2, while the top-level counts are compared as differences.
    std::uint32_t deckStrength = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the notice of the first case would still be listed in the second, which
        // expects none.
        m_Notices->Clear();
        const std::uint32_t topReports[] = {Reported(1), Reported(2)};
        // Hero 11 is filed anew at the case's starting level, so the second case does not build on
        // the first.
        File({DetailRecord(11, kMage, c.from)});
        m_Dialog->UpdateRandomLevelResultDlg(Hero(11), static_cast<int>(ExpOf(c.to, GradeOfRow(kMage))));
        EXPECT_EQ(Text(m_Dialog->m_txAddLevel), c.gain);
        EXPECT_EQ(m_Notices->NotifyInfoList().size(), c.notices);
        EXPECT_EQ(Reported(1) - topReports[0], c.notices) << "system top level";
        EXPECT_EQ(Reported(2) - topReports[1], c.notices) << "top level";
        EXPECT_EQ(Reported(3), ++deckStrength) << "the deck strength on every call";
    }
}

TEST_F(RandomLevelResultTest, WithoutAHeroOrAPreviewUnitNothingChanges) {
    // With no hero the call must leave the labels alone: the text is still the empty one the
    // dialog woke with.
    m_Dialog->UpdateRandomLevelResultDlg(nullptr, 500);
    EXPECT_EQ(Text(m_Dialog->m_txAfterLevel), "");

    File({DetailRecord(11, kMage, 12)});
    const int exp = Hero(11)->m_CardExp();
    NConstants::sm_Instance->NPlayerPrefab.reset();
    // The extra 10000 makes a written experience differ from the old one, so an unwanted write
    // would be seen.
    m_Dialog->UpdateRandomLevelResultDlg(Hero(11), exp + 10000);
    EXPECT_EQ(Hero(11)->m_CardExp(), exp) << "no preview unit: the experience stays";
    EXPECT_EQ(Text(m_Dialog->m_txAfterLevel), "");
}

}  // namespace
