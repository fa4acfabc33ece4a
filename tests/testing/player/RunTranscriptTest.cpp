#include "testing/player/RunTranscript.h"

#include "client/app/NManagerBase.h"
#include "client/resources/AssetLoader.h"

#include <gtest/gtest.h>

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

}  // namespace
