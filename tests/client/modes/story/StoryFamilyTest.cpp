// The story family against the stand-in: a chapter's record carries the stars the account's clears earned.
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class StoryFamilyTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Story = m_Stage->Owner().AddComponent<NStoryInven>();
        // The server's layout: stage 2 is the second slot of story chapter 1 at Easy, stage 3 the first of
        // chapter 2.
        m_Server->SetStoryStages(
            {{2, {1, 2, NLevelOfDifficulty::Easy}}, {3, {2, 1, NLevelOfDifficulty::Easy}}});
    }
    const NetStoryInfo* Fetch(int chapter, NLevelOfDifficulty difficulty) {
        EXPECT_TRUE(Run(m_Session->Process_AdventureStoryInfo(chapter, difficulty)));
        return m_Story->FindStoryInfo(chapter, difficulty);
    }
    // The clear is sent while the battle is still on, before EndBattle. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void Clear(int stage) {
        TryStage(stage);
        ASSERT_TRUE(Run(m_Session->Process_StoryStart()));
        StartBattle(NGameMode::Story);
        ASSERT_TRUE(Run(m_Session->Process_StoryClear(0.0f, NGameResult::CLEAR)));
        EndBattle();
    }

    NStoryInven* m_Story = nullptr;
};

TEST_F(StoryFamilyTest, AFetchAfterAClearReplacesTheHeldRecordWithTheEarnedStars) {
    const NetStoryInfo* before = Fetch(1, NLevelOfDifficulty::Easy);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->slot2, 0);

    Clear(2);
    m_User->SetLastStoryChapter(1);
    m_User->SetLastStoryLevelOfDifficulty(0);
    // The clear leaves the old record held, so this request is turned down; Fetch below asks the
    // server directly.
    EXPECT_FALSE(m_Story->Request_AdventureStoryInfo()) << "the chapter is held";

    struct Case {
        int chapter;
        NLevelOfDifficulty difficulty;
        std::uint8_t slot1;
        std::uint8_t slot2;
    };
    // Stage 2 is slot 2 of chapter 1 at Easy, so only that byte turns 3; Normal and chapter 2 stay
    // at 0.
    const Case cases[] = {
        {1, NLevelOfDifficulty::Easy, 0, 3},
        {1, NLevelOfDifficulty::Normal, 0, 0},
        {2, NLevelOfDifficulty::Easy, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "chapter " << c.chapter << " at " << static_cast<int>(c.difficulty));
        const NetStoryInfo* info = Fetch(c.chapter, c.difficulty);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->chapter_index, static_cast<std::uint32_t>(c.chapter));
        EXPECT_EQ(info->slot1, c.slot1);
        EXPECT_EQ(info->slot2, c.slot2);
    }
}

}  // namespace
