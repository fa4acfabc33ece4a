// The bench programs' first check: run from a folder without the sample data pack they stop before
// measuring, naming the program, the folder and what is missing; from the project root they go on.
#include "bench/common/SamplesCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the check in a folder of the test's own, then returns to where the test started.
struct CheckIn {
    explicit CheckIn(const fs::path& folder) : start(fs::current_path()) { fs::current_path(folder); }
    ~CheckIn() { fs::current_path(start); }
    fs::path start;
};

TEST(SamplesCheckTest, AFolderWithoutSamplesStopsTheBenchNamingWhatIsMissing) {
    const fs::path folder = fs::temp_directory_path() / ("bench-no-samples-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Case {
        const char* name;
        bool samplesAsFile;
    };
    // A file of that name is no data pack either.
    for (const Case c : {Case{"no samples", false}, Case{"samples is a file", true}}) {
        SCOPED_TRACE(c.name);
        if (c.samplesAsFile) {
            std::FILE* file = std::fopen((folder / "samples").c_str(), "w");
            ASSERT_TRUE(file);
            std::fclose(file);
        }
        bool present = true;
        std::string out;
        {
            CheckIn in(folder);
            ::testing::internal::CaptureStdout();
            present = benchsupport::SamplesFolderPresent("bench_battle");
            out = ::testing::internal::GetCapturedStdout();
        }
        EXPECT_FALSE(present);
        EXPECT_EQ(out.rfind("bench_battle: no samples/ folder in ", 0), 0u) << out;
        EXPECT_NE(out.find(fs::canonical(folder).string()), std::string::npos) << out;
        EXPECT_NE(out.find("run them from the project root"), std::string::npos) << out;
    }
    fs::remove_all(folder);
}

TEST(SamplesCheckTest, TheProjectRootGoesOnQuietly) {
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(benchsupport::SamplesFolderPresent("bench_battle"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

}  // namespace
