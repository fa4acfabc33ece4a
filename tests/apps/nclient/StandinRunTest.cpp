// The stand-ins' own program (nstandin) serving a client started apart from it, the --server URL as a person
// types it, and the lock that keeps a second run off a --data folder.
#include "apps/nclient/RunOptions.h"
#include "engine/platform/FolderLock.h"
#include "tests/apps/nclient/ProgramRun.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using nclient_test::Launch;
using nclient_test::ProgramRun;
using nclient_test::ReadFile;
namespace fs = std::filesystem;

TEST(ServiceInfoUrlTest, AnAddressWithoutItsPathNamesTheApiPath) {
    struct Case {
        const char* typed;
        const char* meant;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/api/"},
        {"http://localhost:8080", "http://localhost:8080/api/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://127.0.0.1:8080/api", "http://127.0.0.1:8080/api/"},
        {"http://127.0.0.1:8080/api/", "http://127.0.0.1:8080/api/"},
        {"https://example.org", "https://example.org/api/"},
        {"http://[::1]:9000", "http://[::1]:9000/api/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nclient_app::RunOptions::ServiceInfoUrl(c.typed), c.meant) << c.typed;
    }
}

class StandinRunTest : public nclient_test::ProgramRunTest {
protected:
    // Starts nstandin in the background on the data folder NAME of the test's folder, its output in
    // NAME-out.txt there.
    // Started in `folder` when one is given (the test's own folder otherwise).
    pid_t StartStandin(const std::vector<std::string>& extra, const std::string& name = "standin",
                       const fs::path& folder = {}) {
        std::vector<std::string> args{NSTANDIN_PROGRAM, "--data", (m_Root / name).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::string out = (m_Root / (name + "-out.txt")).string();
        const std::string err = (m_Root / (name + "-err.txt")).string();
        const std::string workingFolder = folder.string();
        const pid_t child = ::fork();
        if (child == 0) {
            if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
                ::_exit(126);
            }
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }
    std::string StandinOut(const std::string& name = "standin") const {
        return ReadFile(m_Root / (name + "-out.txt"));
    }
    // The URL it prints, waited for; empty when it never comes.
    std::string WaitForUrl(const std::string& name = "standin") const {
        const std::string label = "service-info URL, for nclient --server: ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string out = StandinOut(name);
            const std::size_t at = out.find(label);
            const std::size_t end = at == std::string::npos ? at : out.find('\n', at);
            if (end != std::string::npos) {
                return out.substr(at + label.size(), end - at - label.size());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::string();
    }
    // Its exit within 20 seconds; one still running then is killed and reads as -1.
    static int WaitForExitWithin(pid_t child) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static int WaitForExit(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // nstandin on the data folder "standin" to its end (an --export), its exit code.
    int RunStandin(const std::vector<std::string>& extra) { return WaitForExit(StartStandin(extra)); }
};

TEST_F(StandinRunTest, AClientWalksToTheLobbyOnTheStandinAndTheAccountIsKept) {
    const pid_t standin = StartStandin({"--port", "0"});
    const std::string url = WaitForUrl();
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << StandinOut();
    ASSERT_TRUE(url.ends_with("/api/")) << url;
    // The URL to pass on is the first line, and the resource host's line says it is not that one.
    EXPECT_EQ(StandinOut().rfind("service-info URL, for nclient --server: " + url + "\n", 0), 0u)
        << StandinOut();
    EXPECT_NE(
        StandinOut().find("\nresource host, named by the service info (not for --server): http://127.0.0.1:"),
        std::string::npos)
        << StandinOut();
    // The address as a person types it: without its path.
    Launch launch;
    launch.args = {"--data",     Data().string(), "--server", url.substr(0, url.size() - 5),
                   "--nickname", "Kept"};
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.Says("scene sceneLobby")) << run.out;

    ::kill(standin, SIGTERM);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
    const std::string accountFile = (m_Root / "standin" / "accounts.db").string();
    EXPECT_TRUE(StandinOut().ends_with("end: exit 0, stopped by SIGTERM, the accounts saved in " +
                                       accountFile + "\n"))
        << StandinOut();
    // What a tester reads of them: the export, in the account file's form, the same at every export.
    const std::string exported = (m_Root / "exported.json").string();
    EXPECT_EQ(RunStandin({"--export", exported}), 0) << StandinOut();
    EXPECT_NE(StandinOut().find(" accounts of " + accountFile + " exported to " + exported),
              std::string::npos)
        << StandinOut();
    const std::string accounts = ReadFile(exported);
    EXPECT_NE(accounts.find("\"nickName\":\"Kept\""), std::string::npos) << accounts;
    EXPECT_NE(accounts.find("\"version\":2"), std::string::npos) << accounts;
    EXPECT_EQ(RunStandin({"--export", exported + ".again"}), 0) << StandinOut();
    EXPECT_EQ(ReadFile(exported + ".again"), accounts) << "byte-stable";
}

// Every signal that ends a process by default and that it can catch ends nstandin through its one stop, with
// the end line and a last save (SIGHUP, SIGQUIT, SIGUSR1 and SIGALRM killed it without either); SIGPIPE is
// ignored by choice.
TEST_F(StandinRunTest, EveryCatchableEndingSignalStopsWithTheEndLineAndASave) {
    struct Case {
        int signal;
        std::string name;
    };
    const std::vector<Case> cases = {
        {SIGHUP, "SIGHUP"},           {SIGQUIT, "SIGQUIT"},   {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"},
        {SIGALRM, "SIGALRM"},         {SIGXCPU, "SIGXCPU"},   {SIGPWR, "SIGPWR"},   {SIGVTALRM, "SIGVTALRM"},
        {SIGRTMIN + 2, "SIGRTMIN+2"}, {SIGRTMAX, "SIGRTMAX"}, {SIGPIPE, "SIGPIPE"},
    };
    std::vector<pid_t> standins;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        standins.push_back(StartStandin({}, "standin-" + std::to_string(i)));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "standin-" + std::to_string(i);
        ASSERT_FALSE(WaitForUrl(name).empty()) << StandinOut(name);
        ::kill(standins[i], cases[i].signal);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "standin-" + std::to_string(i);
        if (cases[i].signal == SIGPIPE) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            int status = 0;
            EXPECT_EQ(::waitpid(standins[i], &status, WNOHANG), 0) << "SIGPIPE is ignored";
            ::kill(standins[i], SIGTERM);
        }
        const std::string by = cases[i].signal == SIGPIPE ? "SIGTERM" : cases[i].name;
        EXPECT_EQ(WaitForExitWithin(standins[i]), 0) << cases[i].name << StandinOut(name);
        EXPECT_NE(StandinOut(name).find("end: exit 0, stopped by " + by + ", the accounts saved"),
                  std::string::npos)
            << cases[i].name << StandinOut(name);
        EXPECT_TRUE(fs::exists(m_Root / name / "accounts.db")) << cases[i].name;
    }
}

TEST_F(StandinRunTest, ASecondRunOnADataFolderInUseExitsNamingItsLock) {
    fs::create_directories(Data());
    eng::FolderLock held;
    std::string error;
    ASSERT_EQ(held.Take(Data().string(), error), eng::FolderLock::Outcome::Taken) << error;
    const std::string message = "--data " + Data().string() + " is in use by another run (its lock file " +
                                (Data() / ".lock").string() + " is held)";
    const ProgramRun run = Walk();
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.LastLine(), "end: exit 3, " + message);

    const pid_t standin = StartStandin({});
    ASSERT_FALSE(WaitForUrl().empty()) << StandinOut();
    const pid_t second = [&] {
        std::vector<std::string> args{NSTANDIN_PROGRAM, "--data", (m_Root / "standin").string()};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::string out = (m_Root / "second-out.txt").string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }();
    EXPECT_EQ(WaitForExit(second), 3);
    EXPECT_NE(ReadFile(m_Root / "second-out.txt").find("is in use by another run"), std::string::npos);
    ::kill(standin, SIGINT);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
    EXPECT_NE(StandinOut().find("stopped by SIGINT"), std::string::npos) << StandinOut();
}

// One run a database: a second folder whose accounts.db is the first's by a hard link is refused, naming
// the database (both started, since the lock was the folder's, gave the same user numbers to different
// players, and one side's accounts were gone after both stopped). A database the folder held and that is
// now empty starts with a warning, where SQLite's fresh start said nothing.
TEST_F(StandinRunTest, ASecondRunOnTheSameDatabaseByAnotherPathExitsNamingIt) {
    const pid_t standin = StartStandin({});
    ASSERT_FALSE(WaitForUrl().empty()) << StandinOut();
    const fs::path linked = m_Root / "linked";
    fs::create_directories(linked);
    fs::create_hard_link(m_Root / "standin" / "accounts.db", linked / "accounts.db");
    const pid_t second = StartStandin({}, "linked");
    EXPECT_EQ(WaitForExitWithin(second), 3) << StandinOut("linked");
    EXPECT_NE(StandinOut("linked").find("end: exit 3, --data " + linked.string() + ": its account database " +
                                        (linked / "accounts.db").string() + " is in use by another run"),
              std::string::npos)
        << StandinOut("linked");
    ::kill(standin, SIGTERM);
    ASSERT_EQ(WaitForExit(standin), 0) << StandinOut();

    // The first run noted the database in its lock file: emptied, it is warned of at the next start.
    fs::remove(linked / "accounts.db");
    fs::resize_file(m_Root / "standin" / "accounts.db", 0);
    fs::remove(m_Root / "standin-out.txt");
    const pid_t emptied = StartStandin({});
    ASSERT_FALSE(WaitForUrl().empty()) << StandinOut();
    ::kill(emptied, SIGTERM);
    EXPECT_EQ(WaitForExit(emptied), 0) << StandinOut();
    const std::string log = ReadFile(m_Root / "standin-err.txt");
    EXPECT_NE(log.find("held an account database (its lock file says so), and " +
                       (m_Root / "standin" / "accounts.db").string() + " is now empty"),
              std::string::npos)
        << log;
}

TEST_F(StandinRunTest, AnAccountFileOfANewerFormatStopsTheRunAndStaysAsItIs) {
    const std::string text = R"({"version":99,"accounts":[]})";
    WriteAccounts(text);
    const ProgramRun run = Walk();
    EXPECT_EQ(run.exitCode, 3) << run.out;
    const std::string file = (Data() / "accounts.json").string();
    EXPECT_EQ(run.LastLine(),
              "end: exit 3, the stand-in servers: the account file " + file +
                  " is of format version 99, newer than this stand-in's 2 (it is left as it is; "
                  "use a newer program or another --data folder)");
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_FALSE(fs::exists(file + ".unreadable"));
    EXPECT_FALSE(fs::exists(Data() / "accounts.db")) << "no database is left half made";
}

TEST_F(StandinRunTest, ABadStartAccountFileExitsTwoNamingItsFault) {
    const fs::path file = m_Root / "start.json";
    std::ofstream(file) << R"({"heroes": [{"hero": 1001, "grade": 7}]})";
    const pid_t standin = StartStandin({"--start-account", file.string()});
    EXPECT_EQ(WaitForExit(standin), 2);
    EXPECT_NE(StandinOut().find("end: exit 2, --start-account " + file.string() +
                                ": heroes[0].grade: must be a whole number between 1 and 6"),
              std::string::npos)
        << StandinOut();
    Launch launch;
    launch.args = {"--data", Data().string(), "--start-account", file.string()};
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.LastLine(), "end: exit 2, --start-account " + file.string() +
                                  ": heroes[0].grade: must be a whole number between 1 and 6");
    EXPECT_FALSE(fs::exists(Data())) << "nothing is made before the file is accepted";
    EXPECT_FALSE(fs::exists(m_Root / "standin")) << "nothing is made before the file is accepted";
    // A key given twice would keep one of its values unseen; a syntax error is placed by line and column.
    for (const auto& [text, says] : std::vector<std::pair<std::string, std::string>>{
             {R"({"level": 3, "level": 4})", "level: the key is given twice in one object"},
             {"{\n  \"level\": 3,\n  \"wealth\" {}\n}", "is not JSON: a syntax error at line 3, column 12"},
         }) {
        std::ofstream(file, std::ios::trunc) << text;
        const ProgramRun refused = Start(launch);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.LastLine(), "end: exit 2, --start-account " + file.string() + ": " + says);
        EXPECT_FALSE(fs::exists(Data()));
    }
}

TEST_F(StandinRunTest, APortAnotherStandinHoldsEndsTheSecondWithExitFour) {
    const pid_t first = StartStandin({"--port", "0"});
    const std::string url = WaitForUrl();
    ASSERT_FALSE(url.empty()) << StandinOut();
    const std::string port = url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 1 - 5);
    const pid_t second = StartStandin({"--port", port}, "second");
    EXPECT_EQ(WaitForExitWithin(second), 4) << StandinOut("second");
    EXPECT_TRUE(
        StandinOut("second").ends_with("end: exit 4, the stand-in servers: the game server cannot listen "
                                       "on port " +
                                       port + " (in use, or not a port this user may take)\n"))
        << StandinOut("second");
    ::kill(first, SIGTERM);
    EXPECT_EQ(WaitForExit(first), 0) << StandinOut();
}

// A client started apart meets the peers the built-in stand-ins give: it logs on to the chat servers and its
// store's receipts pass the stand-in's check.
TEST_F(StandinRunTest, AClientApartChatsAndBuysAsBesideTheBuiltInStandins) {
    // The scripts skip the tutorials (their options files), which the stand-in apart is told itself.
    const pid_t standin = StartStandin({"--skip-tutorials"});
    const std::string url = WaitForUrl();
    ASSERT_FALSE(url.empty()) << StandinOut();
    struct Case {
        const char* script;
        const char* nickname;
        const char* says;
    };
    // Two players of one server: the chat script's own nickname, and another.
    for (const Case& c : {Case{"chat", "Nova", "chat community 127.0.0.1 room 1"},
                          Case{"shop", "Buyer", "Wealth_Ruby/lbValue active=true | [label] text=\"355\""}}) {
        SCOPED_TRACE(c.script);
        Launch launch;
        launch.args = {"--data",     (m_Root / c.script).string(),
                       "--server",   url,
                       "--nickname", c.nickname,
                       "--seed",     "1",
                       "--script",   std::string("testing/scripts/") + c.script + ".txt"};
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, 0) << run.LastLine();
        EXPECT_TRUE(run.Says(c.says)) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    }
    ::kill(standin, SIGTERM);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
}

// A request the stand-in does not know is refused, and the transcript names the refusal.
TEST_F(StandinRunTest, ARequestNoFamilyTakesIsRefusedAsAnUnknownCommand) {
    std::ofstream(m_Root / "script.txt") << "# an unknown request\n"
                                            "walk lobby\n"
                                            "send NoSuchRequest {\"card_seq\":1}\n"
                                            "expect \"request NoSuchRequest: ERROR_WRONG_COMMAND\"\n";
    const ProgramRun run = Walk({"--script", (m_Root / "script.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_FALSE(run.Says("request NoSuchRequest: OK")) << run.out;
}

}  // namespace

namespace {

// nstandin reads the texts the built-in stand-ins read (the name rule's kana set, the forbidden words): the
// same nicknames get the same answers from both.
TEST_F(StandinRunTest, TheStandinProgramJudgesNamesAsTheBuiltInStandins) {
    std::ofstream(m_Root / "names.txt") << "# the server's own judgement of three names\n"
                                           "walk lobby\n"
                                           "send UserNickRegist {\"nick_name\":\"cheater\"}\n"
                                           "expect \"request UserNickRegist: ERROR_NICK_IS_SLANG\"\n"
                                           // The forbidden word written with a large kana where it has
                                           // a small one: both stand-ins hold it forbidden.
                                           "send UserNickRegist {\"nick_name\":\"ぼつたくり\"}\n"
                                           "expect \"request UserNickRegist: ERROR_NICK_IS_SLANG\"\n"
                                           "send UserNickRegist {\"nick_name\":\"ノヴァ\"}\n"
                                           "expect \"request UserNickRegist: OK\"\n";
    const std::vector<std::string> script{"--script", (m_Root / "names.txt").string()};
    const ProgramRun builtIn = Walk(script);
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.LastLine();

    // From another folder, so that only its --samples can lead it to the texts.
    const pid_t standin = StartStandin({"--samples", fs::absolute("samples").string()}, "standin", m_Root);
    const std::string url = WaitForUrl();
    ASSERT_FALSE(url.empty()) << StandinOut();
    std::vector<std::string> apart{"--server", url};
    apart.insert(apart.end(), script.begin(), script.end());
    const ProgramRun run = RunIn("apart", apart);
    EXPECT_EQ(run.exitCode, 0) << run.LastLine();
    ::kill(standin, SIGTERM);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
    const std::string err = ReadFile(m_Root / "standin-err.txt");
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}

// Many clients against one stand-in, none given a nickname: each walk passes the names others hold over and
// registers a free one.
TEST_F(StandinRunTest, ClientsWithoutANicknameEachRegisterAFreeName) {
    const pid_t standin = StartStandin({});
    const std::string url = WaitForUrl();
    ASSERT_FALSE(url.empty()) << StandinOut();
    const char* names[] = {"Nova", "Nova2", "Nova3"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        const ProgramRun run = RunIn("client-" + std::to_string(i), {"--server", url});
        EXPECT_EQ(run.exitCode, 0) << run.LastLine();
        EXPECT_TRUE(run.Says("nickname " + std::string(names[i]) + " registered: the lobby opens"))
            << run.out;
        if (i > 0) {
            EXPECT_TRUE(run.Says("the nickname \"Nova\" is taken: trying \"Nova2\"")) << run.out;
        }
    }
    ::kill(standin, SIGTERM);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
}

}  // namespace

namespace {

// Eight plays at once against one stand-in, none given a nickname, and a script's walk after them: each takes
// a free name as the plain walk does, so every play clears its chapter and the script reaches the lobby.
TEST_F(StandinRunTest, PlaysAndAScriptsWalkAtOnceEachTakeAFreeName) {
    const pid_t standin = StartStandin({});
    const std::string url = WaitForUrl();
    ASSERT_FALSE(url.empty()) << StandinOut();
    constexpr int kPlays = 8;
    std::vector<pid_t> plays;
    for (int i = 0; i < kPlays; ++i) {
        std::vector<std::string> args{
            NCLIENT_PROGRAM, "--data",  (m_Root / ("play-" + std::to_string(i))).string(), "--server", url,
            "--play",        "chapter1"};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::string out = (m_Root / ("play-" + std::to_string(i) + ".txt")).string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open("/dev/null", O_WRONLY), 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        plays.push_back(child);
    }
    std::set<std::string> names;
    for (int i = 0; i < kPlays; ++i) {
        const int code = WaitForExit(plays[static_cast<std::size_t>(i)]);
        const std::string out = ReadFile(m_Root / ("play-" + std::to_string(i) + ".txt"));
        const std::size_t end = out.rfind("\nend: ");
        EXPECT_EQ(code, 0) << (end == std::string::npos ? out : out.substr(end));
        EXPECT_NE(out.find("\nend: exit 0, chapter 1 cleared; "), std::string::npos);
        static const std::regex registered("nickname (Nova[0-9]*) registered: the lobby opens");
        std::smatch match;
        if (std::regex_search(out, match, registered)) {
            names.insert(match[1].str());
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kPlays)) << "each play its own name";

    std::ofstream(m_Root / "walk.txt") << "walk lobby\nexpect \"registered: the lobby opens\"\nquit\n";
    const ProgramRun script = RunIn("script", {"--server", url, "--script", (m_Root / "walk.txt").string()});
    EXPECT_EQ(script.exitCode, 0) << script.LastLine();
    EXPECT_TRUE(script.Says("the nickname \"Nova\" is taken: trying \"Nova2\"")) << script.out;
    ::kill(standin, SIGTERM);
    EXPECT_EQ(WaitForExit(standin), 0) << StandinOut();
}

}  // namespace

// New accounts of both stand-ins (nclient's built-in one and nstandin, which share the game server) have
// cleared no tutorial, as a real server's have, so the lobby's lesson plays over the lobby; --skip-tutorials
// starts them with the sample tutorials cleared (the last optional one among them), and none plays there.
TEST_F(StandinRunTest, NewAccountsOfBothStandinsHaveClearedNoTutorialUnlessTheyAreSkipped) {
    struct Case {
        bool program;
        bool skip;
    };
    std::ofstream(m_Root / "walk.txt") << "# To the lobby.\nwalk lobby\n";
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        const std::string name = std::string(c.program ? "program" : "builtin") + (c.skip ? "-skip" : "");
        const fs::path data = m_Root / ("data-" + name);
        Launch launch;
        launch.args = {"--data", data.string(), "--seed", "1", "--script", (m_Root / "walk.txt").string()};
        pid_t standin = -1;
        if (c.program) {
            standin = StartStandin(c.skip ? std::vector<std::string>{"--skip-tutorials"}
                                          : std::vector<std::string>{},
                                   name);
            const std::string url = WaitForUrl(name);
            ASSERT_FALSE(url.empty()) << StandinOut(name);
            launch.args.insert(launch.args.end(), {"--server", url});
        } else if (c.skip) {
            launch.args.push_back("--skip-tutorials");
        }
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.out;
        // The start-up battle's lessons play for every new account (the client holds no list before the
        // lobby); the lobby's lesson, which leads to the map, only for one that has cleared none.
        EXPECT_TRUE(run.Says(" tutorial 1 cleared\n")) << name;
        EXPECT_EQ(run.Says(" the tutorial 15 talk \"The adventure map waits beyond the lobby.\": next\n"), !c.skip)
            << name;
        EXPECT_EQ(run.Says(" scene sceneAdventure\n"), !c.skip) << name;
        // The account as the stand-in keeps it, in the folder of its accounts.
        if (c.program) {
            ::kill(standin, SIGTERM);
            EXPECT_EQ(WaitForExit(standin), 0) << StandinOut(name);
        }
        const std::string kept = c.program ? name : "data-" + name;
        const std::string exported = (m_Root / (name + ".json")).string();
        EXPECT_EQ(WaitForExit(StartStandin({"--export", exported}, kept)), 0) << StandinOut(kept);
        const std::string text = ReadFile(exported);
        EXPECT_EQ(text.find("\"TutorialIndex\":9045") != std::string::npos, c.skip) << name << "\n" << text;
    }
}
