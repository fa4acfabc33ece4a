#include "client/content/NClientContent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_player::StageRun;

// The sample's three-wave stage, on a seed whose fight reaches the healer's ultimate.
const int kCastStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
constexpr std::uint32_t kCastSeed = 1;

class StageRunCastTest : public testsupport::LocalRunTest,
                         public ::testing::WithParamInterface<eng::LogLevel> {
protected:
    void SetUp() override {
        m_Level = eng::Log::ConsoleLevel();
        LocalRunTest::SetUp();
        StandBelow(kCastStage);
    }
    void TearDown() override {
        eng::Log::SetConsoleLevel(m_Level);
        eng::Log::SetConsoleEnabled(true);
        LocalRunTest::TearDown();
    }

    // The lines of a held run of the stage with the log telling from that level on (kept off the console).
    std::vector<std::string> Play(eng::LogLevel level) {
        eng::Log::SetConsoleLevel(level);
        eng::Log::SetConsoleEnabled(false);
        std::vector<std::string> lines;
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        StageRun run(
            kCastStage, [&lines](const std::string& text) { lines.push_back(text); }, StageRun::Plan::Hold,
            kCastSeed);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
            eng::testing::RunFrames(1);
            walk.OnFrame();
            if (walk.Done()) {
                run.OnFrame();
            }
            // The stand-ins answer on their own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_FALSE(run.Stuck()) << run.StuckAt();
        EXPECT_EQ(run.End(), StageRun::Outcome::Won) << run.Why();
        return lines;
    }

    eng::LogLevel m_Level = eng::LogLevel::Info;
};

// A cast line: the caster as the transcript names units, "ultimate " for an ultimate, the skill's index and
// name, and the first target with the count of the others.
const std::regex kCastLine(
    R"(^(hero \d+ \(seq \d+\)|monster \d+ \((?:enemy|player) (?:slot \d+|side)\)) casts (ultimate )?(\d+) ([A-Z][A-Za-z ]+?)(?: on (?:hero \d+ \(seq \d+\)|monster \d+ \((?:enemy|player) (?:slot \d+|side)\))(?: and \d+ more)?)?$)");

// Each level plays the stage from a new account, so that every run meets the same battle.
TEST_P(StageRunCastTest, ASeededStageTellsItsHeroesCastsAtInfoLevelWithTheUltimatesMarked) {
    const eng::LogLevel level = GetParam();
    const bool tellsInfo = level <= eng::LogLevel::Info;
    const std::vector<std::string> lines = Play(level);
    // caster -> skill -> ultimate or not, as the lines tell them
    std::map<std::string, std::map<int, bool>> casts;
    int told = 0;
    for (const std::string& line : lines) {
        if (line.find(" casts ") == std::string::npos) {
            continue;
        }
        ++told;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, kCastLine)) << line;
        casts[match[1]][std::stoi(match[3])] = match[2].matched;
    }
    if (!tellsInfo) {
        EXPECT_EQ(told, 0);
        return;
    }
    // The troop's three heroes each cast; the healer's water orb is her ultimate and is marked, her holy
    // light and the fire bursts are not (Kaya's holy light is hers); a base attack (2001, 2004) is never a
    // cast line.
    const std::map<std::string, int> ultimates = {
        {"hero 1001 (seq 5001)", 2005}, {"hero 1003 (seq 5003)", 2006}, {"hero 1006 (seq 5006)", 2005}};
    EXPECT_TRUE(casts.count("hero 1001 (seq 5001)"));
    EXPECT_TRUE(casts.count("hero 1003 (seq 5003)"));
    ASSERT_TRUE(casts.count("hero 1006 (seq 5006)"));
    const std::map<int, bool>& healer = casts["hero 1006 (seq 5006)"];
    ASSERT_TRUE(healer.count(2005));
    for (const auto& [caster, skills] : casts) {
        for (const auto& [skill, ultimate] : skills) {
            EXPECT_NE(skill, 2001) << caster;
            EXPECT_NE(skill, 2004) << caster;
            const auto own = ultimates.find(caster);
            EXPECT_EQ(ultimate, own != ultimates.end() && skill == own->second) << caster << " " << skill;
        }
    }
    const std::string ultimate = "hero 1006 (seq 5006) casts ultimate 2005 Water Orb on ";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(ultimate, 0) == 0; }));
}

INSTANTIATE_TEST_SUITE_P(LogLevels, StageRunCastTest,
                         ::testing::Values(eng::LogLevel::Info, eng::LogLevel::Warning),
                         [](const ::testing::TestParamInfo<eng::LogLevel>& info) {
                             return std::string(eng::Log::LevelName(info.param));
                         });

}  // namespace
