// The story, quest and temple scenes as the sample bundle lists them: every listed path is registered, and
// the story screen's template covers a chapter change with its transition and builds the chapter's map.
#include "client/app/NMainCamera.h"
#include "client/app/NSceneStageRow.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/story/NStoryWorldMap.h"
#include "client/modes/temple/NTempleManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks the sample bundle's path lists against the registered templates and scenes, then runs the
// story screen from its own template on campaign rows made in the test. Listed feeds the first
// test. The two screen tests share one order: the manager's screen, the data manager with its
// rows, BuildStageInfo, the user instance, and only then the root prefab. From there they run
// frames until the transition or the map reaches the state to be checked.
std::vector<std::string> Listed(const std::string& list, const std::vector<std::string>& prefixes) {
    std::vector<std::string> paths;
    // The path is relative, so the test depends on its working directory. A list that cannot be
    // opened yields no lines and an empty result, which the callers' checks on count and content
    // turn into a failure.
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        for (const std::string& prefix : prefixes) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a starts-with test. A line that fits two prefixes would be added twice; the
            // prefixes passed in this test exclude one another.
            if (line.rfind(prefix, 0) == 0) {
                paths.push_back(line);
            }
        }
    }
    return paths;
}

using StorySceneTest = testsupport::ClientTest;

TEST_F(StorySceneTest, EveryListedStoryQuestAndTemplePathIsRegistered) {
    const auto templates = Listed("samples/bundle/gui/bundle.templates",
                                  {"bundle/gui/story/", "bundle/gui/quest/", "bundle/gui/temple/"});
    // The count guards the loop below, which would pass without checking anything if the list came
    // back empty.
    EXPECT_EQ(templates.size(), 14u);
    for (const std::string& path : templates) {
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
    auto scenes = Listed("samples/bundle/scene/bundle.templates", {"bundle/scene/story/", "bundle/scene/quest/"});
    // The temple scene stands in a list of its own. It is appended last, which gives the order the
    // comparison below expects.
    for (const std::string& path : Listed("samples/bundle/scene/inlobby/bundle.templates",
                                          {"bundle/scene/inlobby/sceneTemple"})) {
        scenes.push_back(path);
    }
    // Vector equality covers number and order too, so an extra scene under these prefixes fails
    // here. Listed keeps the order of the file's lines, not of the prefixes, so the story scene
    // has to be listed before the quest scene.
    const std::vector<std::string> expected{NStoryManager::kScenePath, NQuestManager::kScenePath,
                                            NTempleManager::kScenePath};
    EXPECT_EQ(scenes, expected);
    for (const std::string& path : scenes) {
        EXPECT_TRUE(eng::SceneManager::Has(path)) << path;
    }
    struct Case {
        NSceneStage stage;
        const char* path;
    };
    // The stage table has to lead to the same paths as the lists, otherwise a scene could be
    // registered and still not be the one its stage opens.
    for (const Case& c : {Case{NSceneStage::SceneStage_Story, NStoryManager::kScenePath},
                          Case{NSceneStage::SceneStage_Quest, NQuestManager::kScenePath},
                          Case{NSceneStage::SceneStage_Temple, NTempleManager::kScenePath}}) {
        const NSceneStageRow& row = NSceneStageRow::Of(c.stage);
        EXPECT_EQ(row.action, NSceneStageAction::Scene) << c.path;
        EXPECT_EQ(row.path, c.path);
    }
}

TEST_F(StorySceneTest, TheStoryScreenCoversAChapterChangeAndBuildsTheChapterMap) {
    MakeScreen<NStoryManager>();
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    NWorldData world;
    world.m_WorldIndex = static_cast<int>(NAdvStageDepth::WorldStory1);
    NStageData stage;
    // A story stage's index is the offset plus a number, here 1 for the stage in slot 1.
    stage.m_StageIndex = NConstantsCS::StoryDefine::StageOffset + 1;
    stage.m_World = NAdvStageDepth::WorldStory1;
    stage.m_Chapter = 1;
    stage.m_Slot = 1;
    stage.m_GameMode = NGameMode::Story;
    // The stage, the chapter entry and the world row all name WorldStory1, which ties the three
    // together. They are set before BuildStageInfo is called.
    testsupport::SetCampaignRows(*data, {stage}, {{1, NAdvStageDepth::WorldStory1}}, {world});
    data->BuildStageInfo();
    eng::SceneObject::Create("NUserInstance")->AddComponent<NUserInstance>();
    eng::SceneObject* object = NObjectTemplate::Find("bundle/gui/story/NSceneStoryRootGui.prefab")->Instantiate();
    auto* root = object->GetComponent<NSceneStoryRootGui>();
    ASSERT_NE(root, nullptr);
    NWorldChapterChangePresentGui* transition = root->m_WorldChapterChangePresentGu.Get();
    ASSERT_NE(transition, nullptr);
    // The first frame selects the saved chapter (none: chapter 1), which covers the map.
    eng::testing::RunFrames(1);
    EXPECT_EQ(transition->m_MapScreen.Get(), root);
    EXPECT_TRUE(transition->Covering());
    // The wait is bounded, so a transition that stays closed fails the test instead of hanging it.
    // Since the map is checked right after the cover lifts, it must have been built by then.
    ASSERT_TRUE(eng::testing::RunUntil([transition] { return !transition->Covering(); }, 120));
    ASSERT_NE(root->m_StoryWorldMap.Get(), nullptr);
    EXPECT_EQ(root->m_StoryWorldMap->m_Chapter, 1);
    // Only slot 1 has a stage row here, yet three selectors are expected, so their number does not
    // follow the stage rows.
    EXPECT_EQ(root->m_SlotSelectGuiList.size(), 3u) << "a selector over each slot";
    // Uncovering the map and switching the transition's object off are checked apart, because the
    // object may stay active for some frames after it stops covering.
    EXPECT_TRUE(eng::testing::RunUntil([transition] { return !transition->Owner().ActiveSelf(); }, 120));
}

// The story map opens on the stage to play, as the chapter map does: from the frame its chapter is built the
// camera stands over that slot, not over the middle slot where the scene's camera began.
TEST_F(StorySceneTest, TheStoryMapOpensOnTheStageToPlay) {
    auto* manager = MakeScreen<NStoryManager>();
    // The manager gets its camera before any root is instantiated, and the same camera is read in
    // both cases below.
    manager->m_MainCamera = eng::Ref<NMainCamera>(NMainCamera::CreateMapCamera());
    NMainCamera* camera = manager->m_MainCamera.Get();
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    NWorldData world;
    world.m_WorldIndex = static_cast<int>(NAdvStageDepth::WorldStory1);
    std::vector<NStageData> stages;
    for (int slot = 1; slot <= 3; ++slot) {
        NStageData& stage = stages.emplace_back();
        stage.m_StageIndex = NConstantsCS::StoryDefine::StageOffset + slot;
        stage.m_World = NAdvStageDepth::WorldStory1;
        stage.m_Chapter = 1;
        stage.m_Slot = slot;
        stage.m_GameMode = NGameMode::Story;
    }
    testsupport::SetCampaignRows(*data, stages, {{1, NAdvStageDepth::WorldStory1}}, {world});
    data->BuildStageInfo();
    auto* user = eng::SceneObject::Create("NUserInstance")->AddComponent<NUserInstance>();
    struct Case {
        const char* name;
        int progress;
        int slot;
    };
    // Progress holds the index of the last cleared stage, and the stage to play is the one after
    // it: offset + 2 stands for slot 2 cleared, so slot 3 is expected.
    for (const Case& c : {Case{"a new player: slot 1", 0, 1},
                          Case{"slot 2 cleared: slot 3", NConstantsCS::StoryDefine::StageOffset + 2, 3}}) {
        SCOPED_TRACE(c.name);
        user->SetStageDepth(NStageDepth::Story, c.progress, false);
        eng::SceneObject* object =
            NObjectTemplate::Find("bundle/gui/story/NSceneStoryRootGui.prefab")->Instantiate();
        auto* root = object->GetComponent<NSceneStoryRootGui>();
        ASSERT_NE(root, nullptr);
        // The wait ends as soon as the map exists, so the camera checks below see it before any
        // further frame could move it into place.
        ASSERT_TRUE(eng::testing::RunUntil([root] { return root->m_StoryWorldMap.Get() != nullptr; }, 120));
        // Slots count from 1 and the list from 0: slot 3 is read from entry 2.
        const eng::Vector3 slot = root->m_StoryWorldMap->m_StorySlotList[c.slot - 1]->Owner().Position();
        EXPECT_EQ(camera->CamTarPos(), slot);
        EXPECT_EQ(camera->CamPos(), slot + manager->m_ZoomInOffset);
        eng::testing::RunFrames(1);
        EXPECT_EQ(camera->CamTarPos(), slot) << "and stays there";
        // The map is reached through the root, so it has to go first. Both are destroyed at once,
        // which leaves neither for the next case to find.
        eng::World::DestroyImmediate(&root->m_StoryWorldMap->Owner());
        eng::World::DestroyImmediate(object);
    }
}

}  // namespace
