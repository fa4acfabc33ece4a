// The story records held per chapter and difficulty, the request for the last story position, and the
// story entry check against the troop the start sends.
#include "client/data/NStoryData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>

namespace {

using namespace heroes::troops;

// Tests the story store from three sides: records put in directly, a record fetched through the
// server fixture, and the entry check that reads the selected troop. The fixture adds the store to
// the object that carries m_Stage. Requests are queued, so RunQueue has to run before the server's
// post counts and bodies are read. Those counts add up over a whole test.
NetStoryInfo Record(std::uint32_t chapter, NLevelOfDifficulty difficulty, std::uint8_t slot1) {
    NetStoryInfo info;
    info.chapter_index = chapter;
    info.difficulty = difficulty;
    info.slot1 = slot1;
    return info;
}

class StoryStoreTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Story = m_Stage->Owner().AddComponent<NStoryInven>();
    }

    NStoryInven* m_Story = nullptr;
};

// The key is the pair of chapter and difficulty. Of the three records, the third replaces the
// first (Easy goes from 1 to 3), while Normal keeps its 2.
TEST_F(StoryStoreTest, ALaterRecordReplacesTheHeldStarsOfItsChapterAndDifficultyOnly) {
    m_Story->AddStoryInfoDirty(Record(2, NLevelOfDifficulty::Easy, 1));
    m_Story->AddStoryInfoDirty(Record(2, NLevelOfDifficulty::Normal, 2));
    m_Story->AddStoryInfoDirty(Record(2, NLevelOfDifficulty::Easy, 3));

    struct Case {
        int chapter;
        NLevelOfDifficulty difficulty;
        int stars;  // -1: no record
    };
    // The cases without a record vary one part of the key at a time. Chapter -2 is there because
    // records hold an unsigned chapter while the lookup takes a signed one: it must not be taken
    // for chapter 2.
    const Case cases[] = {
        {2, NLevelOfDifficulty::Easy, 3},   {2, NLevelOfDifficulty::Normal, 2},
        {2, NLevelOfDifficulty::Epic, -1},  {3, NLevelOfDifficulty::Easy, -1},
        {-2, NLevelOfDifficulty::Easy, -1},
    };
    for (const Case& c : cases) {
        const NetStoryInfo* found = m_Story->FindStoryInfo(c.chapter, c.difficulty);
        SCOPED_TRACE(testing::Message()
                     << "chapter " << c.chapter << " difficulty " << static_cast<int>(c.difficulty));
        if (c.stars < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->slot1, c.stars);
        }
    }
}

TEST_F(StoryStoreTest, TheLastPositionIsAskedOnlyWhileItsRecordIsNotHeld) {
    // The request takes no arguments: chapter and difficulty come from the user's last position.
    // Normal goes out as 1, which is also the difficulty in the reply.
    m_User->SetLastStoryChapter(2);
    m_User->SetLastStoryLevelOfDifficulty(static_cast<int>(NLevelOfDifficulty::Normal));
    m_Server->SetReply("AdventureStoryInfo",
                       R"({"ret_code":0,"info":{"chapter_index":2,"difficulty":1,"slot1":3,"slot2":1}})");

    EXPECT_TRUE(m_Story->Request_AdventureStoryInfo());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AdventureStoryInfo"), 1u);
    ExpectBody("AdventureStoryInfo", {"chapterIdx\":2", "difficulty\":1"}, {});
    const NetStoryInfo* held = m_Story->FindStoryInfo(2, NLevelOfDifficulty::Normal);
    ASSERT_NE(held, nullptr);
    // The value of slot2 appears only in the reply, so finding it shows that the answer was
    // stored.
    EXPECT_EQ(held->slot2, 1);

    EXPECT_FALSE(m_Story->Request_AdventureStoryInfo()) << "held: nothing is sent";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AdventureStoryInfo"), 1u);

    // Clearing drops the record but not the user's last position, so the same request goes out
    // again and the count rises to 2.
    m_Story->Clear();
    EXPECT_TRUE(m_Story->Request_AdventureStoryInfo()) << "after a clear the record is asked anew";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AdventureStoryInfo"), 2u);
}

// The needed and forbidden heroes are looked for in the troop the start request will send.
TEST_F(StoryStoreTest, TheStoryCheckReadsTheSelectedTroop) {
    heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    // This is a copy, so turning it into a story stage leaves the table's own row as it was.
    NStageData row = *m_Data->FindStageData(2);
    row.m_GameMode = NGameMode::Story;
    NStoryData story;
    // The story row carries the index of its stage, which links the needed hero to the stage being
    // tried.
    story.m_StoryIndex = row.m_StageIndex;
    story.m_NeedHeros0 = 40;
    testsupport::SetTableRows(m_Data->m_StoryDataLoad, m_Data->m_StoryDataMap, {story},
                              &NStoryData::m_StoryIndex);
    m_Stage->TryGameData().SetTryStageData(std::make_shared<NStageData>(row));
    NCardTroopInven::Clear();
    // Group 41 stands in troop 1, the needed group 40 in troop 2.
    NCardTroopInven::TroopDic().TroopJoin(heroes::Card(1, 1002, {Entry{Base, T1, 1}}));
    NCardTroopInven::TroopDic().TroopJoin(heroes::Card(2, 1001, {Entry{Base, T2, 1}}));

    struct Case {
        int troop;
        bool starts;
    };
    // Troop 2 holds the needed group and starts, troop 1 does not. The single post expected at the
    // end, with troop 2 in its body, therefore belongs to the first case and shows that the
    // refusal sent nothing.
    const Case cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.troop);
        NCardTroopInven::SetSelectedTroopsNo(c.troop);
        EXPECT_EQ(m_Stage->CheckStoryGame(), c.starts);
        eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        // Only a box whose text begins with "Needs " counts as this refusal; a box with another
        // message does not.
        const bool refused =
            NOkMessageBox::sm_OkMessageBox.Get() && text && text->Text().rfind("Needs ", 0) == 0;
        EXPECT_EQ(refused, !c.starts);
        // The box is held in a static, so it is closed and a frame is run before the next case
        // looks at it.
        if (eng::SceneObject* ok = NOkMessageBox::sm_OkMessageBox.Get()) {
            ok->GetComponent<NOkMessageBox>()->Execute();
            eng::testing::RunFrames(1);
        }
        ASSERT_TRUE(RunQueue());
    }
    EXPECT_EQ(m_Server->PostCount("AdventureStoryStart"), 1u);
    ExpectBody("AdventureStoryStart", {"select_troops_no\":2"}, {});
}

}  // namespace
