#include "testing/player/RunTranscript.h"

#include "client/gui/NManagerBase.h"
#include "client/model/NUserInstance.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_player::RunTranscript;
using Step = GameLoad::LoadAndDownloadStep;

// The loader's one shared counter, as each frame leaves it, and the lines the transcript tells of it.
struct LoadFrame {
    Step step;
    int current;
    int max;
    std::vector<std::string> lines;
};

class RunTranscriptTest : public ::testing::Test {
protected:
    void TearDown() override {
        AssetLoader::SetCurrentStep(Step::None);
        AssetLoader::Current = 0;
        AssetLoader::Max = 0;
    }
};

TEST_F(RunTranscriptTest, LoadCountsStayWithinTheirTotals) {
    // A battle's preload whose first object collects a bundle through the same counter, then the end of the
    // load, then a later table load.
    const LoadFrame frames[] = {
        {Step::PreloadObject, 1, 19, {"preloading 1/19"}},
        {Step::PreloadObject, 0, 1, {"preloading bundles 0/1"}},
        {Step::PreloadObject, 1, 1, {"preloading bundles 1/1"}},
        {Step::PreloadObject, 18, 1, {}},
        {Step::None, 18, 1, {}},
        {Step::RegistLoad, 0, 1, {"loading 0/1"}},
        {Step::RegistLoad, 1, 1, {"loading 1/1"}},
        {Step::None, 1, 1, {}},
        {Step::LoadCoroutines, 1, 31, {"loading tables 1/31"}},
        {Step::LoadCoroutines, 9, 31, {}},
        {Step::LoadCoroutines, 31, 31, {"loading tables 31/31"}},
    };
    std::vector<std::string> told;
    RunTranscript transcript([&told](const std::string& line) { told.push_back(line); });
    for (const LoadFrame& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.current) + "/" + std::to_string(frame.max));
        told.clear();
        AssetLoader::SetCurrentStep(frame.step);
        AssetLoader::Current = frame.current;
        AssetLoader::Max = frame.max;
        transcript.OnFrame();
        EXPECT_EQ(told, frame.lines);
    }
}

// A screen template that cannot load is an error line of the transcript, naming the template.
TEST_F(RunTranscriptTest, AScreenTemplateThatCannotLoadIsAnErrorLine) {
    std::vector<std::string> told;
    {
        RunTranscript transcript([&told](const std::string& line) { told.push_back(line); });
        NManagerBase::sm_OnTemplateMissing.Run("bundle/gui/x/NMissing.prefab");
    }
    EXPECT_EQ(told, std::vector<std::string>{"error: template bundle/gui/x/NMissing.prefab cannot load"});
    // A transcript that is gone tells nothing.
    NManagerBase::sm_OnTemplateMissing.Run("bundle/gui/x/NMissing.prefab");
    EXPECT_EQ(told.size(), 1u);
}

// The account's tutorial list as each frame leaves it, and the lines the transcript tells of it.
struct TutorialFrame {
    std::optional<std::vector<NetTutorialInfo>> list;
    std::vector<std::string> lines;
    // The list is the server's list reply, not records a battle's lessons made before it.
    bool listed = true;
};

class RunTranscriptTutorialTest : public testsupport::FrameTest {};

TEST_F(RunTranscriptTutorialTest, EachTutorialIsToldOnceAsItStartsAndAsItClears) {
    constexpr auto kStart = NTutorialState::TutorialStart;
    const auto kCleared =
        static_cast<NTutorialState>(static_cast<std::int32_t>(NTutorialState::TutorialStart) |
                                    static_cast<std::int32_t>(NTutorialState::TutorialClear));
    const TutorialFrame frames[] = {
        // The first list is taken as it stands.
        {std::vector<NetTutorialInfo>{{1, kStart}}, {}},
        {std::vector<NetTutorialInfo>{{1, kStart}}, {}},
        {std::vector<NetTutorialInfo>{{1, kCleared}}, {"tutorial 1 cleared"}},
        // A row the list gains later starts from nothing.
        {std::vector<NetTutorialInfo>{{1, kCleared}, {2, kStart}}, {"tutorial 2 start"}},
        {std::vector<NetTutorialInfo>{{1, kCleared}, {2, kStart}}, {}},
        // The same rows in another order are nothing new.
        {std::vector<NetTutorialInfo>{{2, kStart}, {1, kCleared}}, {}},
        {std::vector<NetTutorialInfo>{{2, kCleared}, {1, kCleared}}, {"tutorial 2 cleared"}},
        // A logout drops the list; the next account's is taken as it stands again.
        {std::nullopt, {}},
        {std::vector<NetTutorialInfo>{{3, kStart}}, {}},
        {std::vector<NetTutorialInfo>{{3, kCleared}}, {"tutorial 3 cleared"}},
        // The records the start-up battle's lessons make before the server's list are told as they come; the
        // list then is taken as it stands where it tells of tutorials not seen yet.
        {std::nullopt, {}},
        {std::vector<NetTutorialInfo>{{1, kStart}}, {"tutorial 1 start"}, false},
        {std::vector<NetTutorialInfo>{{1, kCleared}}, {"tutorial 1 cleared"}, false},
        {std::vector<NetTutorialInfo>{{1, kCleared}, {15, kCleared}, {20, kCleared}}, {}},
        {std::vector<NetTutorialInfo>{{1, kCleared}, {15, kCleared}, {20, kCleared}, {25, kStart}},
         {"tutorial 25 start"}},
    };
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    std::vector<std::string> told;
    RunTranscript transcript([&told](const std::string& line) { told.push_back(line); });
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        told.clear();
        user->m_Tutolist = frames[i].list;
        user->m_TutolistListed = frames[i].listed;
        transcript.OnFrame();
        EXPECT_EQ(told, frames[i].lines);
    }
}

}  // namespace
