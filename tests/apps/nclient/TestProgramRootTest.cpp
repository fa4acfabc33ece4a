// The test programs read the sample pack and testing/ by paths from the project root: started elsewhere, one
// says so and fails rather than crashing on data that is not there.
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_program_root {

namespace fs = std::filesystem;

TEST(TestProgramRootTest, AProgramStartedOutsideTheProjectRootFailsNamingTheFolderItNeeds) {
    // The program started elsewhere runs this case too, when it does not stop first: it goes no deeper.
    if (std::getenv("NCLIENT_ROOT_TEST_CHILD")) {
        GTEST_SKIP() << "the copy started outside the project root";
    }
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const testsupport::TempFolder elsewhere("nclient-elsewhere");
    const std::string command = "cd '" + elsewhere.Path().string() + "' && NCLIENT_ROOT_TEST_CHILD=1 '" +
                                self.string() + "' --gtest_filter=TestProgramRootTest.* 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status)) << "a crash, not a failure:\n" << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find(": no samples/ folder in " + elsewhere.Path().string() +
                       ": the test programs read the sample data "
                       "pack and testing/ from the project root"),
              std::string::npos)
        << out;
}

}  // namespace test_program_root
