/*
 * Records, reads back and compares input logs, each test working in a scratch folder of its own
 * process that is removed afterwards. A recorder is opened, fed inputs and battle lines by frame,
 * and ended, after which the finished file is read into a log or compared as raw text.
 * Hand-written texts drive the reader's refusals, each matched by a fragment of its message. The
 * last tests need no log file: they compare lists of battle lines and digest a small folder tree.
 */
#include "testing/player/InputLog.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_player::InputLog;

// As long as a real pack digest, which the last test finds to be 64 characters; a shorter one such
// as "abc" is refused by the reader.
const std::string kPack(64, 'a');

class InputLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once out of each other's folder. Tests
        // within one process share the path, so each relies on TearDown having emptied it.
        m_Folder = fs::temp_directory_path() / ("input-log-" + std::to_string(::getpid()));
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string Write(const std::string& text) {
        const fs::path path = m_Folder / "run.log";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Opening it also truncates, so a second call replaces the first
        // text.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string Header() {
        return std::string(InputLog::kHeader) + "\nseed 7\nstep 0.0166667\npack " + kPack + "\n";
    }

    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Stream-buffer iterators keep spaces and newlines, which formatted reading would skip, so
        // the comparisons are exact.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_Folder;
};

TEST_F(InputLogTest, AWholeLogReadsBackAsRecorded) {
    {
        testing_player::InputRecorder recorder;
        std::string problem;
        ASSERT_TRUE(recorder.Open((m_Folder / "run.log").string(), 7, "0.0166667", kPack, kPack, problem))
            << problem;
        recorder.Input(12, "tap Dlg/Btn_Accept");
        recorder.Input(12, "type \"Root/Name Input\" \"Nova Two\"");
        // A battle line has no frame and is kept apart from the inputs, hence three inputs and one
        // battle below.
        recorder.Battle("battle 1 won stars 3 frames 900 rewards none digest 0a1b");
        recorder.Input(40, "drag Slot1 Slot4");
        ASSERT_TRUE(recorder.End(55, problem)) << problem;
    }
    InputLog log;
    std::string problem;
    ASSERT_TRUE(InputLog::Read((m_Folder / "run.log").string(), log, problem)) << problem;
    EXPECT_EQ(log.seed, 7u);
    EXPECT_EQ(log.step, "0.0166667");
    EXPECT_EQ(log.pack, kPack);
    EXPECT_EQ(log.start, kPack);
    ASSERT_EQ(log.inputs.size(), 3u);
    EXPECT_EQ(log.inputs[1].frame, 12);
    EXPECT_EQ(log.inputs[1].command, "type \"Root/Name Input\" \"Nova Two\"");
    EXPECT_EQ(log.inputs[1].line, 7);
    EXPECT_EQ(log.inputs[2].frame, 40);
    ASSERT_EQ(log.battles.size(), 1u);
    EXPECT_EQ(log.battles[0], "battle 1 won stars 3 frames 900 rewards none digest 0a1b");
    EXPECT_EQ(log.endFrame, 55);
}

// A recording goes to "FILE.part" and takes FILE's place at its end only: a run cut short (here: the recorder
// goes without its end, as when the process is killed) leaves the earlier log whole.
TEST_F(InputLogTest, ARecordingReplacesTheEarlierLogOnlyAtItsEnd) {
    const std::string path = Write("the earlier log\n");
    const std::string part = path + ".part";
    std::string problem;
    {
        testing_player::InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path, 7, "0.0166667", kPack, "none", problem)) << problem;
        recorder.Input(12, "tap Dlg/Btn_Accept");
        EXPECT_EQ(ReadText(path), "the earlier log\n");
    }
    EXPECT_EQ(ReadText(path), "the earlier log\n");
    EXPECT_EQ(ReadText(part), Header() + "start none\n12 tap Dlg/Btn_Accept\n")
        << "the cut run shows how far it came";

    testing_player::InputRecorder recorder;
    // Opening again starts the part file afresh: the cut run's frame 12 is absent from the
    // finished log below.
    ASSERT_TRUE(recorder.Open(path, 7, "0.0166667", kPack, "none", problem)) << problem;
    recorder.Input(30, "tap Dlg/Btn_Yes");
    ASSERT_TRUE(recorder.End(31, problem)) << problem;
    EXPECT_EQ(ReadText(path), Header() + "start none\n30 tap Dlg/Btn_Yes\nend 31\n");
    EXPECT_FALSE(fs::exists(part));

    // A log that cannot take FILE's place (a folder there) is reported, and the folder stays.
    const fs::path folder = m_Folder / "taken.log";
    // The inner folder gives the target content whose loss the test would notice.
    fs::create_directories(folder / "inside");
    testing_player::InputRecorder blocked;
    ASSERT_TRUE(blocked.Open(folder.string(), 7, "0.0166667", kPack, "none", problem)) << problem;
    // Open succeeded although the target is a folder, so the failure shows only here. Unlike a
    // recorder that goes without its end, a failed End leaves no part file.
    EXPECT_FALSE(blocked.End(5, problem));
    EXPECT_NE(
        problem.find("--record " + folder.string() + " not written (an earlier log there stays as it was): "),
        std::string::npos)
        << problem;
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_FALSE(fs::exists(folder.string() + ".part"));
}

TEST_F(InputLogTest, ABadLogIsRefusedWithItsLineNumber) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const std::string header = Header();
    const Case cases[] = {
        {"another file", "hello\n", "line 1: not an nclient input log"},
        {"an empty file", "", "line 0: empty"},
        {"a bad seed", std::string(InputLog::kHeader) + "\nseed -1\n", "line 2: the seed must be"},
        {"a bad step", std::string(InputLog::kHeader) + "\nstep 0\n", "line 2: the step must be"},
        {"a short digest", std::string(InputLog::kHeader) + "\npack abc\n", "line 2: the pack digest"},
        {"a bad start digest", std::string(InputLog::kHeader) + "\nstart some\n", "line 2: the start digest"},
        {"no frame", header + "tap A\n", "line 5: neither a header line"},
        {"a negative frame", header + "-3 tap A\n", "line 5: neither a header line"},
        {"frames going back", header + "9 tap A\n8 tap B\n", "line 6: frame 8 comes before"},
        {"a wait as input", header + "9 wait 5\n", "line 5: only tap, drag, type, touch, key and send are inputs"},
        {"a file as a command", header + "9 /bin/sh\n", "line 5: unknown command"},
        {"an open quote", header + "9 tap \"A\n", "line 5: "},
        {"a line too long", header + "9 tap " + std::string(InputLog::kMaxLineLength, 'x') + "\n",
         "line 5: longer than"},
        {"an end before the last input", header + "9 tap A\nend 3\n", "line 6: the end frame"},
        {"a line after the end", header + "end 3\n9 tap A\n", "line 6: a line after the end line"},
        {"no end", header + "9 tap A\n", "no end line"},
        {"no pack", std::string(InputLog::kHeader) + "\nseed 1\nstep 0.5\nend 3\n", "pack line is missing"},
    };
    for (const Case& c : cases) {
        InputLog log;
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy this one.
        std::string problem;
        EXPECT_FALSE(InputLog::Read(Write(c.text), log, problem)) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
    InputLog log;
    std::string problem;
    EXPECT_FALSE(InputLog::Read((m_Folder / "missing.log").string(), log, problem));
    EXPECT_NE(problem.find("is not a readable file"), std::string::npos) << problem;
}

// Battles are numbered by position from 1, and an empty result means the lists agree. The last two
// calls cover a list that ends early on either side: one recorded battle against two replayed
// names battle 2.
TEST_F(InputLogTest, TheFirstDifferentBattleIsNamed) {
    const std::vector<std::string> recorded = {"battle 1 won", "battle 2 won"};
    EXPECT_EQ(InputLog::FirstDifference(recorded, recorded), "");
    EXPECT_EQ(InputLog::FirstDifference(recorded, {"battle 1 won", "battle 2 lost"}),
              "battle 2 differs: recorded \"battle 2 won\", replayed \"battle 2 lost\"");
    EXPECT_EQ(InputLog::FirstDifference(recorded, {"battle 1 won"}),
              "battle 2 of the log was not fought again: recorded \"battle 2 won\"");
    EXPECT_EQ(InputLog::FirstDifference({"battle 1 won"}, recorded),
              "battle 2 is not in the log: replayed \"battle 2 won\"");
}

TEST_F(InputLogTest, ThePackDigestFollowsTheServedFilesOnly) {
    fs::create_directories(m_Folder / "packed" / "Linux");
    fs::create_directories(m_Folder / "GameServer");
    fs::create_directories(m_Folder / "tools");
    std::ofstream(m_Folder / "packed" / "Linux" / "a.abdf") << "bundle";
    std::ofstream(m_Folder / "GameServer" / "StartHeroes.json") << "{}";
    const std::string first = InputLog::PackDigest(m_Folder.string());
    EXPECT_EQ(first.size(), 64u);
    std::ofstream(m_Folder / "tools" / "gen.py") << "print()";
    // The new file lies under tools, so the digest must stay equal; the rewrite below keeps the
    // file's name and changes only its content, which must be enough to alter it.
    EXPECT_EQ(InputLog::PackDigest(m_Folder.string()), first) << "a file the stand-ins do not serve";
    std::ofstream(m_Folder / "GameServer" / "StartHeroes.json") << "{\"heroes\":[]}";
    EXPECT_NE(InputLog::PackDigest(m_Folder.string()), first);
}

}  // namespace
