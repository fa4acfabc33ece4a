/*
 * Drives the cover shown at a chapter change, the chapter info request behind it, and the checks
 * on chapter and stage numbers. When the cover reports the end of its visible phase, a chapter
 * still marked dirty is requested from the test server, and running the queue delivers the answer
 * and lifts the cover. A refusal keeps the mark and a successful answer clears it, which decides
 * whether the next cover asks again.
 */
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "engine/core/SceneObject.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ChapterChangeTest = modestest::ModeServerTest;

TEST_F(ChapterChangeTest, ARefusedChapterRequestUncoversAndIsAskedAgainOnTheNextCover) {
    m_User->SetLastChapter(1);
    m_User->SetLastLevelOfDifficulty(NLevelOfDifficulty::Normal);
    auto* transition =
        eng::SceneObject::Create("ChapterChange")->AddComponent<NWorldChapterChangePresentGui>();
    struct Case {
        std::string reply;
        bool dueAfter;
    };
    // A refusal, then an answer: the refused chapter is asked once more, the answered one no more.
    const Case cases[] = {{R"({"ret_code":301506})", true},
                          {R"({"ret_code":0,"epic_monster_charge":40})", false}};
    // The order matters: the refusal leaves the chapter dirty, so the second pass posts again and
    // both passes add exactly one request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        m_Server->SetReply("AdventureCrystalInfo", c.reply);
        const std::size_t before = m_Server->PostCount("AdventureCrystalInfo");
        transition->SetChapterChangePresent(true, true);
        transition->OnNotify_EndOfVisible();
        EXPECT_TRUE(transition->Covering());
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("AdventureCrystalInfo"), before + 1);
        // Answered or refused, the map is uncovered.
        EXPECT_FALSE(transition->Covering());
        EXPECT_EQ(m_User->IsChapterInfoDirty(1, NLevelOfDifficulty::Normal), c.dueAfter);
    }
    EXPECT_EQ(NAdventureInven::sm_Instance->GetEpicSpawnCharge(1, NLevelOfDifficulty::Normal), 40);
    // Already fetched: the next cover finishes at once without a request.
    const std::size_t before = m_Server->PostCount("AdventureCrystalInfo");
    transition->SetChapterChangePresent(true, false);
    transition->OnNotify_EndOfVisible();
    EXPECT_FALSE(transition->Covering());
    EXPECT_EQ(m_Server->PostCount("AdventureCrystalInfo"), before);
}

TEST_F(ChapterChangeTest, TheChapterGridIsSizedFromTheChapterTable) {
    eng::testing::RunFrames(1);
    // Two rows, yet chapter 20 is accepted: the limit is the highest chapter number, 25, not the
    // number of rows.
    testsupport::SetCampaignRows(*m_Data, {}, {{1, NAdvStageDepth::World1}, {25, NAdvStageDepth::World1}},
                                 {});
    struct Case {
        int chapter;
        bool asked;
    };
    for (const Case& c : {Case{20, true}, Case{25, true}, Case{26, false}, Case{-1, false}}) {
        EXPECT_EQ(m_User->Request_AdventureCrystalInfo(c.chapter, NLevelOfDifficulty::Easy), c.asked)
            << c.chapter;
    }
    ASSERT_TRUE(RunQueue());
    // Chapters 26 and -1 are turned down before anything is posted, which leaves the requests for
    // 20 and 25.
    EXPECT_EQ(m_Server->PostCount("AdventureCrystalInfo"), 2u);
}

TEST_F(ChapterChangeTest, AStageOpensUpToOnePastTheProgress) {
    // With stage 4 as the progress, 5 is the furthest playable stage and 6 stays shut.
    m_User->SetStageDepth(NStageDepth::Adventure, 4, false);
    struct Case {
        int stage;
        bool playable;
    };
    for (const Case& c : {Case{1, true}, Case{5, true}, Case{6, false}}) {
        EXPECT_EQ(NAdventureManager::IsPlayableStage(c.stage), c.playable) << c.stage;
    }
}

}  // namespace
