// A story stage's first clear moves the story map to the next chapter and announces a completed world.
#include "client/model/social/NNotifyInven.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class StoryClearTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Story world: chapter 1 holds stage 7, chapter 2 stage 8, the world's last.
        std::vector<NStageData> stages;
        for (int index : {7, 8}) {
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = index;
            row.m_World = NAdvStageDepth::WorldStory1;
            row.m_Chapter = index - 6;
            row.m_Slot = 1;
            row.m_GameMode = NGameMode::Story;
        }
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::WorldStory1);
        testsupport::SetCampaignRows(*m_Data, std::move(stages),
                                     {{1, NAdvStageDepth::WorldStory1}, {2, NAdvStageDepth::WorldStory1}},
                                     {world});
        m_Data->BuildStageInfo();
        // The clear hands over to the lobby, whose load destroys every object that is not kept across
        // loads: the notice store is kept, as the game's is.
        eng::SceneObject* notices = eng::SceneObject::Create("Notices");
        notices->DontDestroyOnLoad();
        m_Notices = notices->AddComponent<NNotifyInven>();
    }
    void ClearStory(int stage) {
        TryStage(stage);
        m_Server->SetReply("AdventureStoryClear", R"({"ret_code":0})");
        ASSERT_TRUE(Run(m_Session->Process_StoryClear(0.0f, NGameResult::CLEAR)));
    }

    NNotifyInven* m_Notices = nullptr;
};

TEST_F(StoryClearTest, AFirstClearMovesTheMapToTheNextChapterAndTheWorldsLastAnnouncesTheWorld) {
    ClearStory(7);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Story), 7);
    EXPECT_EQ(m_User->LastStoryChapter(), 2);
    EXPECT_EQ(m_User->LastStoryStage(), 8);
    EXPECT_EQ(m_User->LastStoryWorld(), static_cast<int>(NAdvStageDepth::WorldStory1));
    EXPECT_TRUE(m_Notices->NotifyInfoList().empty()) << "the world is not complete yet";

    ClearStory(8);
    EXPECT_EQ(m_User->LastStoryStage(), 8) << "no next stage: the map stays";
    ASSERT_EQ(m_Notices->NotifyInfoList().size(), 1u);
    EXPECT_EQ(m_Notices->NotifyInfoList()[0].m_NotifyType, NNotifyInven::NNotifyType::ClearAdv_Easy);

    // A second clear of the same stage is no first clear: nothing more is announced.
    ClearStory(8);
    EXPECT_EQ(m_Notices->NotifyInfoList().size(), 1u);
}

}  // namespace
