// One request of the stand-in's account store on a file of N = 250 and 16N = 4,000 accounts (each with 24
// heroes and 20 items, as a played account holds): a request that changes nothing (the signed-in account's
// hero list) and one that changes its account (the push option, flipped each time), each opened and closed
// as the server does (AccountStore::BeginRequest, Answer, EndRequest). The store keeps each account's text
// and encodes again only what a request touched, so a request costs the same at 16N as at N: the goals are
// the 16N side over the N side. The changed request also writes the file: each account's kept text is
// handed to the kernel as it is (some 30 instructions an account, hence its looser limit), and the kernel's
// copy of the bytes and the flush to the disk are outside the instruction count (the wall form shows them:
// one file is rewritten whole). Before the texts were kept apart, every request put the whole file's text
// together and compared it with the last one written.
#include "bench/common/Ratio.h"
#include "engine/core/Log.h"
#include "testing/gameserver/AccountStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_gameserver::AccountStore;

constexpr int kAccounts = 250;

struct Store {
    std::unique_ptr<AccountStore> store = std::make_unique<AccountStore>();
    fs::path folder;
    // The session of the account made last, which a look-up by session meets last.
    std::string session;
    int push = 1;

    ~Store() {
        store.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

std::string SessionOf(const std::string& login) {
    const std::string key = "\"session_key\":\"";
    const std::size_t at = login.find(key);
    return at == std::string::npos ? std::string()
                                   : login.substr(at + key.size(), login.find('"', at + key.size()) - at - key.size());
}

// A store of that many accounts, made in memory and then given its file, which is written once.
std::unique_ptr<Store> MakeStore(int accounts) {
    auto made = std::make_unique<Store>();
    std::vector<NetCardInfo> heroes;
    for (std::uint32_t i = 0; i < 24; ++i) {
        NetCardInfo hero(1001u + i % 12);
        hero.card_seq = 1 + i;
        hero.card_exp = 100 * i;
        if (i < 5) {
            hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(i + 1));
        }
        heroes.push_back(hero);
    }
    std::vector<NetItemInfo> items;
    for (std::uint32_t i = 0; i < 20; ++i) {
        NetItemInfo item;
        item.item_seq = 100 + i;
        item.item_index = 5001 + i;
        item.item_count = 1 + i;
        items.push_back(item);
    }
    made->store->SetStartHeroes(heroes);
    made->store->SetStartItems(items);
    for (int i = 0; i < accounts; ++i) {
        made->session = SessionOf(*made->store->Answer(
            "UserLogin", "{\"social_id\":\"bench-" + std::to_string(i) + "\"}", "127.0.0.1"));
    }
    made->folder = fs::temp_directory_path() /
                   ("account-save-bench-" + std::to_string(::getpid()) + "-" + std::to_string(accounts));
    fs::create_directories(made->folder);
    std::string error;
    if (!made->store->SetFile((made->folder / "accounts.json").string(), error) || !made->store->Save() ||
        made->session.empty()) {
        return nullptr;
    }
    return made;
}

std::string Request(AccountStore& store, const std::string& packet, const std::string& body) {
    store.BeginRequest();
    std::optional<std::string> answer = store.Answer(packet, body, "127.0.0.1");
    return store.EndRequest(answer.value_or(std::string()), packet);
}

[[gnu::noinline]] void UnchangedRequest(Store& made) {
    benchmark::DoNotOptimize(
        Request(*made.store, "CardInvenInfo", "{\"session_key\":\"" + made.session + "\"}"));
}

[[gnu::noinline]] void ChangedRequest(Store& made) {
    made.push = made.push == 1 ? 2 : 1;
    benchmark::DoNotOptimize(Request(*made.store, "PushOption",
                                     "{\"session_key\":\"" + made.session +
                                         "\",\"push\":" + std::to_string(made.push) + "}"));
}

void Run(benchmark::State& state, int accounts, void (*request)(Store&)) {
    const std::unique_ptr<Store> made = MakeStore(accounts);
    if (!made) {
        state.SkipWithError("the bench's account store could not be made and saved");
        return;
    }
    for (auto _ : state) {
        benchsupport::Count(request, *made);
    }
}

void BM_UnchangedRequest250(benchmark::State& state) { Run(state, kAccounts, UnchangedRequest); }
BENCHMARK(BM_UnchangedRequest250);
void BM_UnchangedRequest4000(benchmark::State& state) { Run(state, 16 * kAccounts, UnchangedRequest); }
BENCHMARK(BM_UnchangedRequest4000);
void BM_ChangedRequest250(benchmark::State& state) { Run(state, kAccounts, ChangedRequest); }
BENCHMARK(BM_ChangedRequest250);
void BM_ChangedRequest4000(benchmark::State& state) { Run(state, 16 * kAccounts, ChangedRequest); }
BENCHMARK(BM_ChangedRequest4000);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"account_unchanged_request_growth_16x", "BM_UnchangedRequest4000", "BM_UnchangedRequest250", 1.1},
            {"account_changed_request_growth_16x", "BM_ChangedRequest4000", "BM_ChangedRequest250", 2.0},
        });
}
