// The stand-in's account store on its database at N = 1,000 and 100N = 100,000 accounts (each with 24 heroes
// and 20 items, as a played account holds): one request that changes its account (the push option, flipped
// each time), opened and closed as the server does (AccountStore::BeginRequest, Answer, EndRequest), and a
// hundred returning players' logins (a new session key each: one account changed a login), and the start
// (the store opened on the database). A request commits its account's row alone, so a change costs about the
// same at 100N as at N: the change goal is the 100N side over the N side. The logins and the start at 100N
// are budgets (a hundred logins within 0.2 s, 500 a second on one core; the start within 2 s; at some 2 G
// instructions a second), and the memory the store holds after the start is a figure over the accounts'
// text. Before the database, every change
// wrote the whole account file: 0.39 s a change at 100,000 accounts. The export of 1,000,000 plain accounts
// (nstandin --export's way, AccountStore::ExportDatabase) is held within 200 MB at its peak: it held every
// account's text (861 MB at 100,000, and 1,000,000 did not fit in 4 GB).
//
// The databases are made once a run (a folder under the temporary folder, named by the accounts' form) and
// opened by every side, so that the instruction form's processes do not make them again; the run removes
// them at its end.
#include "bench/common/Ratio.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "testing/gameserver/AccountDatabase.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_gameserver::AccountFile;
using testing_gameserver::AccountStore;

constexpr int kAccounts = 1'000;
constexpr int kManyAccounts = 100 * kAccounts;

std::vector<NetCardInfo> Heroes() {
    std::vector<NetCardInfo> heroes;
    for (std::uint32_t i = 0; i < 24; ++i) {
        NetCardInfo hero(1001u + i % 12);
        hero.card_seq = 1 + i;
        hero.card_exp = 100 * i;
        if (i < 5) {
            hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1,
                                static_cast<std::uint8_t>(i + 1));
        }
        heroes.push_back(hero);
    }
    return heroes;
}

std::vector<NetItemInfo> Items() {
    std::vector<NetItemInfo> items;
    for (std::uint32_t i = 0; i < 20; ++i) {
        NetItemInfo item;
        item.item_seq = 100 + i;
        item.item_index = 5001 + i;
        item.item_count = 1 + i;
        items.push_back(item);
    }
    return items;
}

std::string SocialId(int i) {
    return "bench-" + std::to_string(i);
}

// The folder of the database of that many accounts.
fs::path DatabaseFolder(int accounts) {
    AccountStore::Account sample;
    sample.heroes = Heroes();
    sample.modes.items = Items();
    const std::size_t form = std::hash<std::string>{}(AccountFile::EncodeAccount(sample));
    return fs::temp_directory_path() /
           ("account-store-bench-" + std::to_string(accounts) + "-" + std::to_string(form));
}

// The database of a folder, made when this run has none yet by `make` (into a temporary name, renamed when
// whole, so that two sides starting at once do not meet a half-made one); empty when it cannot be made.
std::string MadeOnce(const fs::path& folder, const std::function<bool(const fs::path&)>& make) {
    const fs::path file = folder / "accounts.db";
    std::error_code error;
    if (fs::exists(file, error)) {
        return file.string();
    }
    const fs::path making = folder.string() + ".making-" + std::to_string(::getpid());
    fs::remove_all(making, error);
    fs::create_directories(making, error);
    if (!make(making / "accounts.db")) {
        return std::string();
    }
    fs::rename(making, folder, error);
    fs::remove_all(making, error);
    return fs::exists(file, error) ? file.string() : std::string();
}

// The database of that many accounts, made when this run has none of this form yet.
std::string Database(int accounts) {
    const fs::path folder = DatabaseFolder(accounts);
    return MadeOnce(folder, [&](const fs::path& path) {
        {
            AccountStore store;
            store.SetStartHeroes(Heroes());
            store.SetStartItems(Items());
            for (int i = 0; i < accounts; ++i) {
                store.SetUserInfo(SocialId(i), NetUserInfo{});
            }
            std::string reason;
            if (!store.SetFile(path.string(), reason)) {
                std::fprintf(stderr, "the bench's database cannot be made: %s\n", reason.c_str());
                return false;
            }
        }
        return true;
    });
}

struct Store {
    AccountStore store;
    // The session of the account signed in last.
    std::string session;
    int push = 1;
    int next = 0;
    int accounts = 0;
};

std::string SessionOf(const std::string& login) {
    const std::string key = "\"session_key\":\"";
    const std::size_t at = login.find(key);
    return at == std::string::npos
               ? std::string()
               : login.substr(at + key.size(), login.find('"', at + key.size()) - at - key.size());
}

std::string Request(AccountStore& store, const std::string& packet, const std::string& body) {
    store.BeginRequest();
    std::optional<std::string> answer = store.Answer(packet, body, "127.0.0.1");
    return store.EndRequest(answer.value_or(std::string()), packet);
}

std::unique_ptr<Store> OpenStore(int accounts) {
    const std::string file = Database(accounts);
    auto made = std::make_unique<Store>();
    std::string error;
    if (file.empty() || !made->store.SetFile(file, error)) {
        return nullptr;
    }
    made->accounts = accounts;
    made->session =
        SessionOf(Request(made->store, "UserLogin", "{\"social_id\":\"" + SocialId(accounts - 1) + "\"}"));
    return made->session.empty() ? nullptr : std::move(made);
}

[[gnu::noinline]] void ChangedRequest(Store& made) {
    made.push = made.push == 1 ? 2 : 1;
    benchmark::DoNotOptimize(
        Request(made.store, "PushOption",
                "{\"session_key\":\"" + made.session + "\",\"push\":" + std::to_string(made.push) + "}"));
}

// A hundred returning players' logins, each time other ones'.
[[gnu::noinline]] void Logins(Store& made) {
    for (int i = 0; i < 100; ++i) {
        made.next = (made.next + 7919) % made.accounts;
        benchmark::DoNotOptimize(
            Request(made.store, "UserLogin", "{\"social_id\":\"" + SocialId(made.next) + "\"}"));
    }
}

void Run(benchmark::State& state, int accounts, void (*request)(Store&)) {
    const std::unique_ptr<Store> made = OpenStore(accounts);
    if (!made) {
        state.SkipWithError("the bench's account store could not be made and opened");
        return;
    }
    for (auto _ : state) {
        benchsupport::Count(request, *made);
    }
}

void BM_ChangedRequest1000(benchmark::State& state) {
    Run(state, kAccounts, ChangedRequest);
}
BENCHMARK(BM_ChangedRequest1000);
void BM_ChangedRequest100000(benchmark::State& state) {
    Run(state, kManyAccounts, ChangedRequest);
}
BENCHMARK(BM_ChangedRequest100000);
void BM_Logins100000(benchmark::State& state) {
    Run(state, kManyAccounts, Logins);
}
BENCHMARK(BM_Logins100000)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] std::size_t Start(const std::string& file) {
    AccountStore store;
    std::string error;
    store.SetFile(file, error);
    return store.Count();
}

void BM_Start100000(benchmark::State& state) {
    const std::string file = Database(kManyAccounts);
    if (file.empty()) {
        state.SkipWithError("the bench's database could not be made");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(Start, file));
    }
}
BENCHMARK(BM_Start100000)->Iterations(1)->Unit(benchmark::kMillisecond);

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The memory a store on that database holds once started, over the accounts' text (what the account file
// held). Run in a fresh process (this program with --resident-of), so that no memory freed before is reused
// unseen.
double ResidentOf(const std::string& file) {
    const std::size_t before = ResidentBytes();
    auto store = std::make_unique<AccountStore>();
    std::string error;
    store->SetFile(file, error);
    const std::size_t after = ResidentBytes();
    // The rows' texts, read once the memory is measured.
    std::size_t text = 0;
    testing_gameserver::AccountDatabase rows;
    std::uint32_t version = 0;
    if (rows.Open(file, version, error) == testing_gameserver::AccountDatabase::Opened::Current) {
        rows.ReadAccounts([&text](std::uint64_t, std::string_view row) { text += row.size(); }, error);
    }
    return text == 0 ? 0.0 : static_cast<double>(after - before) / static_cast<double>(text);
}

constexpr int kExportedAccounts = 1'000'000;

// The database of that many plain accounts (a new player's, a few hundred bytes each), written row by row
// straight into the database: a store holding a million accounts to save them would measure the maker.
std::string PlainDatabase(int accounts) {
    const fs::path folder = DatabaseFolder(-accounts);
    return MadeOnce(folder, [&](const fs::path& path) {
        {
            testing_gameserver::AccountDatabase rows;
            std::uint32_t version = 0;
            std::string reason;
            bool made = rows.Open(path.string(), version, reason) ==
                            testing_gameserver::AccountDatabase::Opened::Fresh &&
                        rows.Begin(reason) &&
                        rows.PutVersion(testing_gameserver::AccountDatabase::kFormatVersion, reason);
            for (int i = 0; made && i < accounts; ++i) {
                AccountStore::Account account;
                account.userNo = 1001 + static_cast<std::uint64_t>(i);
                account.socialId = SocialId(i);
                made = rows.PutAccount(account.userNo, account.socialId, AccountFile::EncodeAccount(account),
                                       eng::JsonCodec::Encode(AccountStore::EntryOf(account)), reason);
            }
            made = made && rows.PutNextUserNo(1001 + static_cast<std::uint64_t>(accounts), reason) &&
                   rows.Commit(reason);
            if (!made) {
                std::fprintf(stderr, "the bench's plain database cannot be made: %s\n", reason.c_str());
                return false;
            }
        }
        return true;
    });
}

// The peak of this process's memory (VmHWM), in bytes.
std::size_t PeakBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

// The peak memory, in MB, of an export of that database into a file beside it (removed after), in a fresh
// process (this program with --export-peak-of). 0 when the export fails.
double ExportPeakOf(const std::string& file) {
    const std::string exported = file + ".export.json";
    std::size_t count = 0;
    std::string error;
    const bool written =
        AccountStore::ExportDatabase(file, exported, count, error) == AccountStore::Streamed::Written;
    std::error_code ignored;
    fs::remove(exported, ignored);
    return written && count == static_cast<std::size_t>(kExportedAccounts)
               ? static_cast<double>(PeakBytes()) / (1024.0 * 1024.0)
               : 0.0;
}

// A figure this program prints in a fresh process of its own (`option` FILE).
std::optional<double> FigureOfChild(const char* option, const std::string& file) {
    const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + option + " '" + file + "'";
    FILE* child = file.empty() ? nullptr : ::popen(command.c_str(), "r");
    if (!child) {
        return std::nullopt;
    }
    double figure = 0.0;
    const bool read = std::fscanf(child, "%lf", &figure) == 1;
    ::pclose(child);
    if (!read || figure <= 0.0) {
        return std::nullopt;
    }
    return figure;
}

std::optional<double> ExportPeakMegabytes() {
    return FigureOfChild("--export-peak-of", PlainDatabase(kExportedAccounts));
}

std::optional<double> ResidentOverText() {
    return FigureOfChild("--resident-of", Database(kManyAccounts));
}

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    if (argc == 3 && std::string(argv[1]) == "--resident-of") {
        std::printf("%f\n", ResidentOf(argv[2]));
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--export-peak-of") {
        std::printf("%f\n", ExportPeakOf(argv[2]));
        return 0;
    }
    // The run (not one of its sides, each a process of this program) makes the databases first and
    // removes them at its end.
    bool side = false;
    for (int i = 1; i < argc; ++i) {
        side = side || std::string_view(argv[i]).starts_with("--count-side=");
    }
    if (!side) {
        Database(kAccounts);
        Database(kManyAccounts);
    }
    using benchsupport::GoalForm;
    const int result = benchsupport::RunWithRatios(
        argc, argv,
        {
            {"account_change_growth_100x", "BM_ChangedRequest100000", "BM_ChangedRequest1000", 1.5},
            // GuildTaxBench.cpp: a request that raised a member's gold at 100,000 guilds over 1,000.
            {"guild_tax_growth_100x", "BM_GoldIncome100000Guilds", "BM_GoldIncome1000Guilds", 1.5},
            {.name = "account_100_logins_at_100000_g_instructions",
             .numerator = "BM_Logins100000",
             .limit = 0.4,
             .form = GoalForm::Budget,
             .budgetUnit = 1.0e9,
             .wallName = "account_100_logins_at_100000_wall_s",
             .wallLimit = 0.2},
            {.name = "account_start_at_100000_g_instructions",
             .numerator = "BM_Start100000/iterations:1",
             .limit = 4.0,
             .form = GoalForm::Budget,
             .budgetUnit = 1.0e9,
             .wallName = "account_start_at_100000_wall_s",
             .wallLimit = 2.0,
             .singleRun = true},
            {.name = "account_rss_over_text_at_100000",
             .limit = 1.5,
             .form = GoalForm::Figure,
             .figure = ResidentOverText},
            {.name = "account_export_peak_mb_at_1000000",
             .limit = 200.0,
             .form = GoalForm::Figure,
             .figure = ExportPeakMegabytes},
        });
    if (!side) {
        std::error_code ignored;
        fs::remove_all(DatabaseFolder(kAccounts), ignored);
        fs::remove_all(DatabaseFolder(kManyAccounts), ignored);
        fs::remove_all(DatabaseFolder(-kExportedAccounts), ignored);
    }
    return result;
}
