#include "apps/nclient/RunOptions.h"
#include "client/base/NConfigManager.h"
#include "client/battle/NBuffKindRecord.h"
#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NetProxyBase.h"
#include "client/resources/NBundleCache.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/Settings.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"
#include "testing/gameserver/AccountDatabase.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/gameserver/StartAccount.h"
#include "testing/player/AccountLine.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/HeroWalk.h"
#include "testing/player/InputLog.h"
#include "testing/player/LockStep.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/MapWalk.h"
#include "testing/player/PlayWalk.h"
#include "testing/player/RequestWatch.h"
#include "testing/player/RunTranscript.h"
#include "testing/player/ShippedLoader.h"
#include "testing/player/StageRun.h"
#include "testing/player/WallPace.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nclient_app::Exit;

volatile std::sig_atomic_t g_Signal = 0;

void OnSignal(int signal) {
    g_Signal = signal;
}

// Without SA_RESTART, so that a read of standard input waiting for the next command returns at once.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Whoever reads the transcript as it is told: the commands' expectations.
std::function<void(const std::string&)> g_Heard;

// The last box with a text the client showed ("NAME "CAPTION" "CONTENT""): a run that the client ends by
// itself names it, since the player's OK closed it before the end.
std::string g_LastBox;
// The last request whose refusal ended the session ("request NAME: CODE"), empty while none did.
std::string g_SessionFailure;
// The last request that was refused or got no readable answer ("request NAME: failed (WHY)"): what a box
// of a text that stands over a stuck run tells the player about.
std::string g_LastFailure;

// Every line may carry a peer's text (a name, a box, a refusal): nothing of it steers the terminal.
void Step(const std::string& told) {
    const std::string text = eng::Utf::Printable(told, true);
    std::printf("frame %lld %s\n", static_cast<long long>(eng::Time::FrameCount()), text.c_str());
    std::fflush(stdout);
    if (g_Heard) {
        g_Heard(text);
    }
    if (text.rfind("dialog ", 0) == 0 && text.find('"') != std::string::npos) {
        g_LastBox = text.substr(7);
    }
}

// The codes whose box ends the session: its key failed or expired, or the server asks for a login again.
bool EndsTheSession(WebResultCode code) {
    using C = WebResultCode;
    return code == C::ERROR_SESSION_KEY_FAIL || code == C::ERROR_SESSION_KEY_FAIL2 ||
           code == C::ERROR_SESSION_KEY_EXPIRE || code == C::RET_COMMAND_RELOGIN;
}

// What the client showed and was refused before an end it chose: its last box and the session's refusal.
std::string ClientCause() {
    std::string cause;
    if (!g_LastBox.empty()) {
        cause += " after its box " + g_LastBox;
    }
    if (!g_SessionFailure.empty()) {
        cause += " (the session was refused: " + g_SessionFailure + ")";
    }
    return cause;
}

// The logout's own warning, written as the quit road flushes it: it tells nothing of why a run failed.
constexpr std::string_view kLogoutWarning = "FlushLogoutPacket";

// The scene the client goes back to when it starts again from nothing.
constexpr std::string_view kLogoScene = "sceneLogo";

// The last line of every run: how it ended, and what the player was looking at.
std::string EndLine(Exit exit, const std::string& why, bool started) {
    std::string line = "end: exit " + std::to_string(static_cast<int>(exit)) + ", " + why;
    if (started) {
        line += "; scene " + testing_player::CommandPlayer::SceneName();
        const std::vector<testing_player::DialogView> dialogs = testing_player::CommandPlayer::OpenDialogs();
        line += dialogs.empty() ? "; no dialog" : "; dialog " + dialogs.back().Describe();
    }
    return line;
}

int End(Exit exit, const std::string& line) {
    std::printf("%s\n", eng::Utf::Printable(line).c_str());
    std::fflush(stdout);
    return static_cast<int>(exit);
}

int End(Exit exit, const std::string& why, bool started) {
    return End(exit, EndLine(exit, why, started));
}

// The adventure stages a run can play, in the order of play, each with its place: "stage 31: world 1,
// chapter 1-1 Normal" (chapter 1's slot 1, which --stage also takes as 1-1:Normal).
int ListStages(const std::string& samples) {
    std::string problem;
    const std::optional<testing_gameserver::AdventureTables> tables =
        testing_gameserver::AdventureTables::Read((fs::path(samples) / "bundle/xml").string(), problem);
    if (!tables) {
        return End(Exit::BadOptions, "--list stages: the samples' tables do not read: " + problem, false);
    }
    const auto places = tables->Places();
    for (const auto& [stage, place] : places) {
        std::printf("stage %u: world %d, chapter %d-%d %s\n", stage, place.world, place.chapter, place.slot,
                    eng::EnumToString(place.difficulty).c_str());
    }
    return End(Exit::Done, "end: exit 0, " + std::to_string(places.size()) + " adventure stages");
}

// The game server's result codes, each with the text the player is shown for it (its message key's English
// text in the samples' built-in terms): the table of docs/reference/results.md.
int ListResults(const std::string& samples) {
    nclient_app::RunOptions::UseSamplesTexts(samples);
    NDataManager::LoadTerm();
    std::printf("| code | name | the player reads |\n|---|---|---|\n");
    std::size_t count = 0;
    for (const WebResultCode code : eng::EnumValues<WebResultCode>()) {
        const std::string name = eng::EnumToString(code);
        std::string shown;
        if (const auto term = NDataManager::m_BuildInTerm.find(name);
            term != NDataManager::m_BuildInTerm.end()) {
            const auto english = term->second.Languages.find("en");
            shown = english == term->second.Languages.end() ? "" : english->second;
        }
        for (std::size_t at = shown.find('|'); at != std::string::npos; at = shown.find('|', at + 2)) {
            shown.replace(at, 1, "\\|");
        }
        for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at)) {
            shown.replace(at, 1, " ");
        }
        std::printf("| %d | `%s` | %s |\n", static_cast<int>(code), name.c_str(), shown.c_str());
        ++count;
    }
    return End(Exit::Done, "end: exit 0, " + std::to_string(count) + " result codes");
}

// The warnings and errors a failed run repeats in its transcript.
constexpr std::size_t kProblemsTold = 10;

std::set<std::string> FileNames(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.insert(entry->path().filename().string());
    }
    return names;
}

// Reads one line of standard input, at most the command language's length; a longer line is read to its end
// and refused. None at the end of input or when a signal interrupts the wait.
std::optional<std::string> ReadCommandLine(bool& tooLong) {
    tooLong = false;
    std::string line;
    for (int c = std::fgetc(stdin); c != EOF; c = std::fgetc(stdin)) {
        if (c == '\n') {
            return line;
        }
        if (line.size() < testing_player::PlayerCommand::kMaxLineLength) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (line.empty() || g_Signal != 0) {
        return std::nullopt;
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    nclient_app::RunOptions options;
    std::string problem;
    switch (nclient_app::RunOptions::Parse(argc, argv, options, problem)) {
        case nclient_app::RunOptions::Outcome::Run:
            break;
        case nclient_app::RunOptions::Outcome::Shown:
            return 0;
        case nclient_app::RunOptions::Outcome::Refused:
            return End(Exit::BadOptions, problem, false);
    }
    eng::Log::SetConsoleLevel(options.logLevel);
    // The exit codes are the program's own: no folder is needed to list them.
    if (options.list == "exits") {
        std::printf("%s", nclient_app::RunOptions::ExitRows().c_str());
        return End(Exit::Done,
                   "end: exit 0, " + std::to_string(nclient_app::RunOptions::ExitCodeCount()) + " exit codes");
    }
    // The samples are checked before anything is made: a run started in the wrong folder leaves nothing.
    if ((options.server.empty() || !options.list.empty()) &&
        !nclient_app::RunOptions::CheckSamplesFolder(options.samples, problem)) {
        return End(Exit::UnusableFolder, problem, false);
    }
    if (options.list == "stages") {
        return ListStages(options.samples);
    }
    if (options.list == "results") {
        return ListResults(options.samples);
    }
    // The log's warnings and errors are kept; a run that fails tells the last of them in its transcript, so
    // that standard output alone says why, while a run that succeeds keeps its transcript free of them.
    // A warning about a file of the data folder (a damaged cached bundle that is fetched again, say) changes
    // this run and the next, so it is told at once whatever the ending.
    std::deque<std::string> problems;
    const std::string dataFolder = options.dataFolder;
    eng::Log::AddListener([&problems, dataFolder](eng::LogLevel level, std::string_view text) {
        if (level >= eng::LogLevel::Warning && !dataFolder.empty() &&
            text.find(dataFolder) != std::string_view::npos) {
            Step(std::string(eng::Log::LevelName(level)) + ": " + std::string(text));
        }
        // Once the run's end is set, the quit road's lines (the logout flush) are no part of why it ended.
        if (level >= eng::LogLevel::Warning && !eng::Application::IsQuitting() && text != kLogoutWarning) {
            problems.push_back("frame " + std::to_string(eng::Time::FrameCount()) + " " +
                               std::string(eng::Log::LevelName(level)) + ": " + std::string(text));
            if (problems.size() > kProblemsTold) {
                problems.pop_front();
            }
        }
    });

    // A replay takes the seed and the step of its log; a log of another seed is refused.
    testing_player::InputLog replayLog;
    if (!options.replay.empty()) {
        if (!testing_player::InputLog::Read(options.replay, replayLog, problem)) {
            return End(Exit::BadOptions, problem, false);
        }
        if (options.seed && *options.seed != replayLog.seed) {
            return End(Exit::PlayFailed,
                       "--replay: the log was recorded with seed " + std::to_string(replayLog.seed) +
                           ", not " + std::to_string(*options.seed),
                       false);
        }
        if (options.stepGiven && options.stepText != replayLog.step) {
            Step("--replay: the log was recorded with --step " + replayLog.step +
                 ", which the replay uses instead of " + options.stepText);
        }
        // Another start account makes another road: said at once, not at the first widget it lacks.
        const std::string start = testing_player::InputLog::StartDigest(options.startAccount);
        if (!replayLog.start.empty() && start != replayLog.start) {
            const std::string why =
                replayLog.start == "none"
                    ? "without --start-account, and this run has one (its digest " + start.substr(0, 12) + ")"
                : start == "none"
                    ? "with a --start-account (its digest " + replayLog.start.substr(0, 12) +
                          ") and this run has none: pass the recording's --start-account"
                    : "with another --start-account (its digest " + replayLog.start.substr(0, 12) +
                          ", this run's " + start.substr(0, 12) + ")";
            return End(Exit::PlayFailed, "--replay: the log was recorded " + why, false);
        }
        options.seed = replayLog.seed;
        options.stepText = replayLog.step;
        options.step = static_cast<float>(eng::NumberText::ParseDouble(replayLog.step).value_or(1.0 / 60.0));
    }
    // A refused start account ends the run before the data folder is made or locked: nothing is written.
    std::optional<testing_gameserver::StartAccount> startAccount;
    if (!options.startAccount.empty() && options.server.empty()) {
        // The guild name rule reads its kana set through the samples' texts.
        nclient_app::RunOptions::UseSamplesTexts(options.samples);
        startAccount =
            testing_gameserver::StartAccount::ReadWithSamples(options.startAccount, options.samples, problem);
        if (!startAccount) {
            return End(Exit::BadOptions, problem, false);
        }
    }
    for (const std::string* option : {&options.record, &options.replay}) {
        if (!option->empty() &&
            !nclient_app::RunOptions::CheckFreshDataFolder(
                options.dataFolder, option == &options.record ? "--record" : "--replay", problem)) {
            return End(Exit::UnusableFolder, problem, false);
        }
    }
    if (!nclient_app::RunOptions::PrepareDataFolder(options.dataFolder, problem)) {
        return End(Exit::UnusableFolder, problem, false);
    }
    // Two runs on one data folder would write over each other's settings, bundles and accounts.
    eng::FolderLock dataLock;
    if (!nclient_app::RunOptions::LockDataFolder(options.dataFolder, dataLock, problem)) {
        return End(Exit::UnusableFolder, problem, false);
    }
    // The stage is looked up in the tables the stand-ins serve before the walk spends its frames on it; a
    // run against --server learns its tables only from the walk.
    // A stage named by its place is found in the samples' tables, which also name it in the transcript.
    if (options.stagePlace.chapter != 0) {
        const std::optional<testing_gameserver::AdventureTables> tables =
            testing_gameserver::AdventureTables::Read((fs::path(options.samples) / "bundle/xml").string(),
                                                      problem);
        const std::optional<std::uint32_t> stage =
            tables ? tables->StageAt(options.stagePlace.chapter, options.stagePlace.difficulty,
                                     options.stagePlace.slot)
                   : std::nullopt;
        if (!stage) {
            return End(
                Exit::BadOptions,
                "--stage " + options.stagePlace.text + ": " +
                    (tables ? "no adventure stage at chapter " + std::to_string(options.stagePlace.chapter) +
                                  ", slot " + std::to_string(options.stagePlace.slot) + " at " +
                                  eng::EnumToString(options.stagePlace.difficulty) + " in the samples' tables"
                            : "the samples' tables do not read: " + problem),
                false);
        }
        options.stage = static_cast<int>(*stage);
        Step("--stage " + options.stagePlace.text + " is stage " + std::to_string(options.stage));
    }
    if (options.stage > 0 && options.server.empty()) {
        const std::optional<testing_gameserver::AdventureTables> tables =
            testing_gameserver::AdventureTables::Read((fs::path(options.samples) / "bundle/xml").string(),
                                                      problem);
        // Unreadable tables are the stand-ins' to report as they start.
        if (tables) {
            const auto row = tables->stages.find(static_cast<std::uint32_t>(options.stage));
            const char* why = row == tables->stages.end() ? "no such stage in the stage table"
                              : !row->second.adventure    ? "a stage of another mode, not an adventure stage"
                                                          : nullptr;
            if (why) {
                return End(Exit::BadOptions, "--stage " + std::to_string(options.stage) + ": " + why, false);
            }
        }
    }
    std::vector<std::string> scriptLines;
    if (!options.script.empty() &&
        !nclient_app::RunOptions::ReadScript(options.script, scriptLines, problem)) {
        return End(Exit::BadOptions, problem, false);
    }
    std::string pack;
    if (!options.record.empty() || !options.replay.empty()) {
        pack = testing_player::InputLog::PackDigest(options.samples);
    }
    if (!options.replay.empty() && pack != replayLog.pack) {
        return End(Exit::PlayFailed,
                   "--replay: the log was recorded on another data pack (its digest " +
                       replayLog.pack.substr(0, 12) + ", this samples folder's " + pack.substr(0, 12) + ")",
                   false);
    }
    // Every file the client reads comes from the samples folder, wherever the run was started.
    nclient_app::RunOptions::UseSamplesTexts(options.samples);
    const std::set<std::string> dataFiles = FileNames(options.dataFolder);
    eng::Settings::SetPath((fs::path(options.dataFolder) / "settings").string());
    NBundleCache::SetFolder((fs::path(options.dataFolder) / "bundles").string());
    if (const std::string told = nclient_app::RunOptions::SaveLanguage(options); !told.empty()) {
        Step(told);
    }
    // The local store keeps what the player paid and the game did not yet settle, as a store does.
    eng::Platform::Config().Set("store.ownedFile",
                                (fs::path(options.dataFolder) / "store-owned.json").string());
    for (const std::string& pair : options.device) {
        const std::size_t equals = pair.find('=');
        eng::Platform::Config().Set(pair.substr(0, equals), pair.substr(equals + 1));
    }

    // The stand-ins on loopback (the game server, which is also the service-info host, and the resource
    // host), unless the run is pointed at a service-info host of its own.
    // Before the stand-ins start, so that their threads read the pinned clock from the first request.
    if (options.seed) {
        // The folder's accounts were saved up to some time: a pinned clock that started before it again would
        // make their saved times go backwards.
        testing_player::LockStep::Install(
            *options.seed, options.server.empty()
                               ? testing_gameserver::AccountDatabase::LatestTime(
                                     nclient_app::RunOptions::AccountDatabase(options.dataFolder))
                               : std::nullopt);
    } else if (!options.fastWaits) {
        testing_player::WallPace::Install(options.step);
    }
    std::unique_ptr<testing_gameserver::LocalPeers> peers;
    if (options.server.empty()) {
        peers = std::make_unique<testing_gameserver::LocalPeers>();
        if (startAccount) {
            peers->SetStartAccount(std::move(*startAccount));
        }
        peers->SetSkipTutorials(options.skipTutorials);
        if (!peers->Start(options.samples, nclient_app::RunOptions::AccountDatabase(options.dataFolder))) {
            return End(Exit::UnusableFolder, "the stand-in servers: " + peers->Error(), false);
        }
        if (!nclient_app::RunOptions::HoldAccountDatabase(options.dataFolder, dataLock, problem)) {
            return End(Exit::UnusableFolder, problem, false);
        }
        if (options.seed) {
            peers->Server().SetDrawSeed(*options.seed);
        }
    } else {
        if (!options.startAccount.empty()) {
            Step("warning: --start-account " + options.startAccount +
                 " is ignored: the accounts of --server are that server's");
        }
        if (options.skipTutorials) {
            Step("warning: --skip-tutorials is ignored: the accounts of --server are that server's");
        }
        NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {options.server};
        // A server on this machine is a stand-in program (nstandin): the client takes the test values the
        // built-in stand-ins would give it, so that its chat logon and store receipts pass there too.
        if (eng::Http::IsLoopbackHttp(options.server)) {
            testing_gameserver::LocalPeers::GiveClientTestValues();
        }
    }

    testing_player::InputRecorder recorder;
    if (!options.record.empty()) {
        if (!recorder.Open(options.record, *options.seed, options.stepText, pack,
                           testing_player::InputLog::StartDigest(options.startAccount), problem)) {
            return End(Exit::BadOptions, problem, false);
        }
        testing_player::CommandPlayer::SetStartHook(
            [&recorder](const testing_player::PlayerCommand& command, std::int64_t frame) {
                if (command.IsInput()) {
                    recorder.Input(frame, command.source);
                }
            });
    }
    const bool replaying = !options.replay.empty();
    // Every dialog the run opens, dumped once as it first shows, beside the transcript.
    std::ofstream screens;
    if (!options.screens.empty()) {
        screens.open(options.screens, std::ios::binary | std::ios::trunc);
        if (!screens) {
            return End(Exit::BadOptions, "--screens " + options.screens + ": cannot be written", false);
        }
        testing_player::RunTranscript::SetScreenLog([&screens](const std::string& dump) {
            screens << dump << "\n";
            screens.flush();
        });
    }

    // The buff kinds the battles begin, each with the stage of the first battle that began it, written at the
    // run's end; the file is opened now so that one that cannot be written refuses the run before it starts.
    std::ofstream buffKindsFile;
    std::map<NBuffType, int> buffKinds;
    if (!options.buffKinds.empty()) {
        buffKindsFile.open(options.buffKinds, std::ios::binary | std::ios::trunc);
        if (!buffKindsFile) {
            return End(Exit::BadOptions, "--buff-kinds " + options.buffKinds + ": cannot be written", false);
        }
        NBuffKindRecord::SetOn(true);
    }

    NDataManager::sm_StartOptions = {.readFromBin = options.tableSnapshots,
                                     .writeToBin = options.fullTableLoad};
    NClientContent::Register();
    // Every request of the run, in every mode, ends in one line with its result code.
    testing_player::RequestWatch::SetTold(true);
    // The transcript is the same at every log level: the reply's size and wait go to the log.
    const int requestListener = testing_player::RequestWatch::Listen([](const NetProxyBase::ReplyNote& note) {
        Step(testing_player::RequestWatch::Line(note, false));
        if (testing_player::RequestWatch::Failed(note)) {
            g_LastFailure = testing_player::RequestWatch::Line(note, false);
        }
        if (note.read && EndsTheSession(note.code)) {
            g_SessionFailure = testing_player::RequestWatch::Line(note, false);
        }
        eng::Log::Debug(testing_player::RequestWatch::Line(note, true));
    });
    // The catalogue the lobby reads says how many products the shop holds.
    NShopReplyHooks::OnShopInfoReceived.Add([] {
        Step("shop catalogue: " + std::to_string(NShopInven::Instance().ProductInstMap().size()) +
             " products");
    });
    // Every battle of the run, whoever plays it, ends in one line with its result and end state.
    testing_player::BattleWatch battles([&recorder, &buffKinds](const std::string& line) {
        Step(line);
        recorder.Battle(line);
        if (NBuffKindRecord::On()) {
            // "battle STAGE ...": the kinds this battle began are its stage's unless an earlier one began them.
            const int stage = std::atoi(line.c_str() + std::strlen("battle "));
            for (const NBuffType kind : NBuffKindRecord::Take()) {
                buffKinds.try_emplace(kind, stage);
            }
        }
    });
    // --play walks on from the lobby through its whole play (in lock-step: each battle comes in seeded).
    std::unique_ptr<testing_player::PlayWalk> play;
    if (!options.play.empty()) {
        play = std::make_unique<testing_player::PlayWalk>(testing_player::PlayWalk::Goal{options.playChapter},
                                                          options.nickname, !options.nicknameGiven, battles,
                                                          Step);
    }
    // The walk tells its own transcript; commands from a person or a file get one beside them.
    std::unique_ptr<testing_player::LoginWalk> walk;
    std::unique_ptr<testing_player::RunTranscript> transcript;
    std::unique_ptr<testing_player::CommandPlayer> script;
    if (options.interactive || !options.script.empty() || replaying) {
        transcript = std::make_unique<testing_player::RunTranscript>(Step);
        script = std::make_unique<testing_player::CommandPlayer>(Step);
        script->SetNickname(options.nickname, !options.nicknameGiven);
        g_Heard = [&script](const std::string& text) {
            if (script) {
                script->Heard(text);
            }
        };
        for (std::size_t i = 0; i < scriptLines.size(); ++i) {
            script->Add(scriptLines[i], static_cast<int>(i) + 1);
        }
        for (const testing_player::InputLog::Input& input : replayLog.inputs) {
            script->AddAt(input.command, input.line, input.frame);
        }
        // A script is read whole before it plays: a bad line ends the run at once, naming it.
        if (!options.script.empty() && !script->BadLine().empty()) {
            return End(Exit::BadOptions, "--script " + options.script + ": " + script->BadLine(), false);
        }
    } else if (!play) {
        testing_player::LoginWalk::Options walkOptions;
        walkOptions.freeName = !options.nicknameGiven;
        walk = std::make_unique<testing_player::LoginWalk>(options.nickname, Step, walkOptions);
    }
    // The stage is played once the walk stands in the lobby; its heroes fight it out on their own.
    std::unique_ptr<testing_player::StageRun> stageRun;
    if (options.stage > 0) {
        stageRun = std::make_unique<testing_player::StageRun>(
            options.stage, Step, testing_player::StageRun::Plan::Hold, options.seed);
        stageRun->SetBackToLobby(true);
        // A new guest's chain starts the stages after stage 1 from their results: the run plays them too.
        stageRun->SetFollowsChain(true);
    }
    // Without a stage the walk goes on from the lobby onto the adventure map and opens the next stage's start
    // dialog.
    // Before the map the walk visits the hero scene and moves a hero of troop 1 through its troop-in marker.
    std::unique_ptr<testing_player::HeroWalk> heroWalk;
    std::unique_ptr<testing_player::MapWalk> mapWalk;
    if (walk && !stageRun) {
        heroWalk = std::make_unique<testing_player::HeroWalk>(Step);
        mapWalk = std::make_unique<testing_player::MapWalk>(Step);
    }
    // A new guest's forced chain leads from the lobby onto the adventure map, its lesson waiting in the next
    // stage: the plain walk plays that stage as the chain asks (its lessons answered by the login walk), and
    // every stage the chain's lessons start after it, and comes back to the lobby before the hero scene.
    std::unique_ptr<testing_player::StageRun> chainStage;
    bool chainChecked = false;
    const auto playingStage = [&walk, &stageRun] { return stageRun && walk && walk->Done(); };
    const auto walkingHeroes = [&walk, &heroWalk] {
        return heroWalk && walk && walk->Done() && !heroWalk->Done();
    };
    const auto playingChain = [&walkingHeroes, &chainStage] {
        return walkingHeroes() && chainStage && !chainStage->Done();
    };
    const auto walkingMap = [&walk, &heroWalk, &mapWalk] {
        return mapWalk && walk && walk->Done() && (!heroWalk || heroWalk->Done());
    };
    auto lastStep = [&walk, &script, &stageRun, &heroWalk, &mapWalk, &play, &playingStage, &walkingHeroes,
                     &walkingMap, &chainStage, &playingChain] {
        if (play) {
            return "\"" + play->LastStep() + "\"";
        }
        if (playingStage()) {
            return "\"" + stageRun->LastStep() + "\"";
        }
        if (playingChain()) {
            return "\"" + chainStage->LastStep() + "\"";
        }
        if (walkingHeroes()) {
            return "\"" + heroWalk->LastStep() + "\"";
        }
        if (walkingMap()) {
            return "\"" + mapWalk->LastStep() + "\"";
        }
        return walk ? "\"" + walk->LastStep() + "\"" : script->LastStep();
    };
    auto stuck = [&walk, &script, &stageRun, &heroWalk, &mapWalk, &play, &playingStage, &walkingHeroes,
                  &walkingMap, &chainStage, &playingChain] {
        if (play) {
            return play->Stuck();
        }
        if (playingStage()) {
            return stageRun->Stuck();
        }
        if (playingChain()) {
            return chainStage->Stuck();
        }
        if (walkingHeroes()) {
            return heroWalk->Stuck();
        }
        if (walkingMap()) {
            return mapWalk->Stuck();
        }
        return walk ? walk->Stuck() : script->Stuck();
    };
    auto stuckAt = [&walk, &script, &stageRun, &heroWalk, &mapWalk, &play, &playingStage, &walkingHeroes,
                    &walkingMap, &chainStage, &playingChain]() -> std::string {
        if (play) {
            return play->StuckAt();
        }
        if (playingStage()) {
            return stageRun->StuckAt();
        }
        if (playingChain()) {
            return chainStage->StuckAt();
        }
        if (walkingHeroes()) {
            return heroWalk->StuckAt();
        }
        if (walkingMap()) {
            return mapWalk->StuckAt();
        }
        return walk ? walk->StuckAt() : script->StuckAt();
    };

    CatchStopSignals();
    const char* promptEnd = ::isatty(STDIN_FILENO) ? "> " : ">\n";
    const auto started = std::chrono::steady_clock::now();
    Exit exit = Exit::OutOfFrames;
    std::string why = "out of frames (--frames " + std::to_string(options.frames) + ")";
    int inputLine = static_cast<int>(scriptLines.size());
    bool screenShown = false;
    // Whether the run's end was ordered here; a quit that was not is the client's own.
    bool ordered = false;
    // The logo scene was shown and left: a later logo is the client starting again.
    bool logoSeen = false;
    bool logoLeft = false;
    auto finish = [&exit, &why, &ordered](Exit code, std::string text) {
        ordered = true;
        exit = code;
        why = std::move(text);
        eng::Application::Quit(static_cast<int>(code));
    };
    eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, [&] {
        if (eng::Application::IsQuitting()) {
            return;
        }
        if (g_Signal != 0) {
            const bool interrupt = g_Signal == SIGINT;
            finish(interrupt ? Exit::Interrupted : Exit::Terminated,
                   std::string(interrupt ? "interrupted (SIGINT)" : "terminated (SIGTERM)") + " at " +
                       lastStep());
            return;
        }
        if (options.timeout > 0.0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
                options.timeout) {
            finish(Exit::OutOfFrames, "out of time (--timeout " + options.timeoutText + ") at " + lastStep());
            return;
        }
        const bool atLogo = testing_player::CommandPlayer::SceneName() == kLogoScene;
        logoLeft = logoLeft || (logoSeen && !atLogo);
        logoSeen = logoSeen || atLogo;
        if (atLogo && logoLeft && !options.interactive) {
            finish(Exit::BackToLogo,
                   "the client went back to the logo scene" + ClientCause() + " at " + lastStep());
            return;
        } else if (atLogo && logoLeft && std::exchange(logoLeft, false)) {
            Step("the client went back to the logo scene" + ClientCause());
        }
        battles.OnFrame();
        if (play) {
            play->OnFrame();
        } else if (walk) {
            // The walk keeps telling scenes and dialogs while the stage is played.
            walk->OnFrame();
            if (playingStage()) {
                stageRun->OnFrame();
            } else if (walkingHeroes()) {
                if (!chainChecked) {
                    using Standing = testing_player::MapWalk::Standing;
                    const Standing where = testing_player::MapWalk::Where();
                    chainChecked = where != Standing::Changing;
                    const std::shared_ptr<const NStageData> next =
                        where == Standing::Map ? testing_player::MapWalk::NextStageOfAccount() : nullptr;
                    if (next) {
                        Step("the tutorial chain leads to the adventure map: stage " +
                             std::to_string(next->m_StageIndex) + " first");
                        chainStage = std::make_unique<testing_player::StageRun>(
                            next->m_StageIndex, Step, testing_player::StageRun::Plan::Hold, options.seed);
                        chainStage->SetBackToLobby(true);
                        chainStage->SetFollowsChain(true);
                        chainStage->SetCastsTold(false);
                    }
                }
                if (playingChain()) {
                    chainStage->OnFrame();
                } else if (chainChecked) {
                    heroWalk->OnFrame();
                }
            } else if (walkingMap()) {
                mapWalk->OnFrame();
            }
        } else {
            testing_player::ShippedLoader::Apply();
            transcript->OnFrame();
            script->OnFrame();
        }
        if (replaying && !script->Diverged().empty()) {
            finish(Exit::PlayFailed, "the replay left its log at " + script->Diverged());
            return;
        }
        // Input that found no widget to take it: a script ends there, a person at the prompt has been told.
        if (script && !script->Failure().empty() && !replaying) {
            if (!options.interactive) {
                finish(Exit::Stuck, "failed at " + script->Failure());
                return;
            }
            script->ClearFailure();
        }
        if (replaying && eng::Time::FrameCount() >= replayLog.endFrame) {
            finish(Exit::Done,
                   "the replay reached the log's end (frame " + std::to_string(replayLog.endFrame) + ")");
            return;
        }
        if (stuck() && options.interactive) {
            Step(script->StuckAt());
            script->ClearStuck();
        } else if (play && stuck()) {
            // A failed battle start is told as --stage tells it; a failed result or an unreadable reply left
            // the player behind a box.
            using Failed = testing_player::PlayWalk::FailedRequest;
            finish(play->Failed() == Failed::Start    ? Exit::StageRefused
                   : play->Failed() == Failed::Result ? Exit::Refused
                                                      : Exit::PlayFailed,
                   "the play stopped at " + stuckAt() + testing_player::RequestWatch::PendingNote());
            return;
        } else if (stuck()) {
            // A box with a text is how the client tells the player that something failed.
            const std::vector<testing_player::DialogView> dialogs =
                testing_player::CommandPlayer::OpenDialogs();
            // A box of a text after a failed request stands over the screen wherever the dialogs' order puts
            // it (a popup camera's box comes before the lobby's panels): the run is stuck behind it.
            const auto box = std::find_if(dialogs.rbegin(), dialogs.rend(),
                                          [](const auto& dialog) { return !dialog.content.empty(); });
            const bool boxAfterFailure = box != dialogs.rend() && !g_LastFailure.empty();
            const bool behindBox = (!dialogs.empty() && !dialogs.back().content.empty()) ||
                                   (walk && walk->Refused()) || boxAfterFailure;
            const std::string at = stuckAt();
            const std::string boxNote =
                boxAfterFailure && at.find(box->Describe()) == std::string::npos
                    ? "; behind the box " + box->Describe() + " after " + g_LastFailure
                    : "";
            // The session's box may lie under a screen of the scene (the title's): any box with a text
            // counts.
            const bool sessionFailed =
                !g_SessionFailure.empty() &&
                std::any_of(dialogs.begin(), dialogs.end(),
                            [](const testing_player::DialogView& dialog) { return !dialog.content.empty(); });
            finish(sessionFailed ? Exit::SessionFailed
                   : behindBox   ? Exit::Refused
                                 : Exit::Stuck,
                   "stuck at " + at + testing_player::RequestWatch::PendingNote() +
                       (sessionFailed ? " (the session was refused: " + g_SessionFailure + ")" : "") +
                       boxNote);
            return;
        }
        if (play && play->Done()) {
            finish(Exit::Done, play->LastStep());
            return;
        }
        using Outcome = testing_player::StageRun::Outcome;
        const auto stageExit = [](Outcome outcome) {
            return outcome == Outcome::Won            ? Exit::Done
                   : outcome == Outcome::Lost         ? Exit::BattleLost
                   : outcome == Outcome::ResultFailed ? Exit::Refused
                                                      : Exit::StageRefused;
        };
        if (playingStage() && stageRun->Done()) {
            finish(stageExit(stageRun->End()), stageRun->Why());
            return;
        }
        // The chain's stage must be won for the walk to go on: the lobby would lead to the map again.
        if (chainStage && chainStage->Done() && chainStage->End() != Outcome::Won) {
            finish(stageExit(chainStage->End()), chainStage->Why());
            return;
        }
        if (script && script->QuitRequested()) {
            finish(Exit::Done, "quit at " + lastStep());
            return;
        }
        // The first prompt waits for start-up's first screen, so that a first dump shows it; a start-up that
        // shows none within the waits' default bound is prompted all the same.
        if (options.interactive && !screenShown) {
            screenShown = testing_player::CommandPlayer::ScreenStands() ||
                          eng::Time::FrameCount() >= testing_player::PlayerCommand::kDefaultWaitBound;
        }
        if (options.interactive) {
            if (script->Idle() && screenShown) {
                // At a terminal the typed line ends the prompt's line; from a pipe the prompt ends its own.
                std::fputs(promptEnd, stdout);
                std::fflush(stdout);
                bool tooLong = false;
                std::optional<std::string> line = ReadCommandLine(tooLong);
                if (!line) {
                    if (g_Signal == 0) {
                        finish(Exit::Done, "end of input");
                    }
                    return;
                }
                ++inputLine;
                if (tooLong) {
                    Step(testing_player::PlayerCommand::Where(
                             inputLine, static_cast<int>(testing_player::PlayerCommand::kMaxLineLength) + 1) +
                         ": error: line longer than " +
                         std::to_string(testing_player::PlayerCommand::kMaxLineLength) + " characters");
                } else {
                    script->Add(*line, inputLine);
                }
            }
        } else if (!stageRun && !play && !replaying &&
                   (mapWalk ? walkingMap() && mapWalk->Done()
                    : walk  ? walk->Done()
                            : script->Idle())) {
            finish(Exit::Done, walk ? "the walk reached its end" : "the script reached its end");
            return;
        }
        // Loopback answers take real time: a few milliseconds a frame keep the fixed-step clock from running
        // past them. In lock-step the next frame waits for them instead.
        if (!testing_player::LockStep::Installed()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (options.frameLines) {
            std::printf("frame %lld time %.3f\n", static_cast<long long>(eng::Time::FrameCount()),
                        eng::Time::TimeSinceStart());
        }
    });
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);

    eng::RunOptions run;
    run.fixedStep = true;
    run.step = options.step;
    run.frames = options.frames > 0 ? options.frames : -1;
    eng::Application::Run(run);
    if (!ordered && eng::Application::IsQuitting()) {
        exit = Exit::ClientQuit;
        why = "the client quit" + ClientCause() + " at " + lastStep();
    } else if (exit == Exit::OutOfFrames && why.rfind("out of frames", 0) == 0) {
        why += " at " + lastStep();
    }
    // A play that ends before its end, whatever stopped it, says where and exits as stopped.
    if (play && exit == Exit::OutOfFrames) {
        exit = Exit::PlayFailed;
        why = "the play stopped: " + why;
    }
    // A play ends with the account as the client holds it and as the stand-in holds it; they must agree.
    if (play && exit == Exit::Done) {
        const testing_gameserver::AccountSummary client = testing_player::AccountLine::Client();
        std::printf("account: %s\n", client.Text().c_str());
        if (peers) {
            if (const auto server = peers->Server().AccountSummaryOf(NConfigManager::UserGuid())) {
                std::printf("server account: %s\n", server->Text().c_str());
                if (client != *server) {
                    exit = Exit::PlayFailed;
                    why = "the client's account differs from the server's: " + client.Differences(*server);
                }
            }
        }
        std::fflush(stdout);
    }
    // Files moved aside change the next run too: they are told whatever the ending.
    for (const std::string& name : FileNames(options.dataFolder)) {
        if (!dataFiles.contains(name) &&
            (name.find(".corrupt") != std::string::npos || name.find(".unreadable") != std::string::npos)) {
            Step("moved aside as unreadable: " + (fs::path(options.dataFolder) / name).string());
        }
    }
    if (recorder.IsOpen() && !recorder.End(eng::Time::FrameCount(), problem)) {
        Step(problem);
    }
    if (replaying) {
        // A replay stopped before the log's end (by --frames, --timeout or a signal) keeps its own ending;
        // only the battles it fought are compared.
        std::vector<std::string> recorded = replayLog.battles;
        if (exit != Exit::Done && recorded.size() > battles.Lines().size()) {
            recorded.resize(battles.Lines().size());
        }
        const std::string difference = testing_player::InputLog::FirstDifference(recorded, battles.Lines());
        if (!difference.empty() && exit != Exit::PlayFailed) {
            exit = Exit::PlayFailed;
            why = "the replay differs: " + difference;
        } else if (exit == Exit::Done) {
            why += ": " + std::to_string(recorded.size()) + (recorded.size() == 1 ? " battle" : " battles") +
                   " matched";
        }
    }
    if (exit != Exit::Done) {
        for (const std::string& problem : problems) {
            std::printf("log %s\n", problem.c_str());
        }
    }
    if (buffKindsFile.is_open()) {
        for (const auto& [kind, stage] : buffKinds) {
            buffKindsFile << eng::EnumName(kind) << ' ' << stage << '\n';
        }
        buffKindsFile.flush();
        if (!buffKindsFile && exit == Exit::Done) {
            exit = Exit::PlayFailed;
            why = "--buff-kinds " + options.buffKinds + ": cannot be written";
        }
        NBuffKindRecord::SetOn(false);
    }
    const std::string line = EndLine(exit, why, true);
    testing_player::CommandPlayer::SetStartHook(nullptr);
    // The client's own quit road: the quit events, with the bounded logout flush. Then every object goes,
    // and with them the tasks still waiting, as at the end of a process on a device.
    eng::Application::Shutdown();
    stageRun.reset();
    play.reset();
    walk.reset();
    transcript.reset();
    testing_player::RunTranscript::SetScreenLog(nullptr);
    g_Heard = nullptr;
    script.reset();
    testing_player::RequestWatch::Stop(requestListener);
    eng::World::Reset();
    if (peers) {
        peers->Server().Stop();
    }
    return End(exit, line);
}
