#include "bench/common/Ratio.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "engine/codec/JsonCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using LoginReply = WebPacket::UserLoginRecords::Response;

constexpr int kHeroes = 2000;
constexpr int kItems = 5000;

// A login reply of a large account: 2,000 heroes, a third of them in base troops 1 to 3 and a few in the
// PvP troop too, wearing 5,000 items between them.
const std::string& LoginJson() {
    static const std::string text = [] {
        std::string json =
            R"({"ret_code":0,"session_key":"21:bench","user_info":{"nick_name":"Rhea"},)"
            R"("troops_info":{"formation_1":2,"formation_2":3,"formation_pvp":1},"card_list":[)";
        int item = 0;
        for (int hero = 0; hero < kHeroes; ++hero) {
            const std::string seq = std::to_string(100000 + hero);
            json += hero ? "," : "";
            json += R"({"card_seq":)" + seq + R"(,"card_index":)" + std::to_string(1001 + hero % 4) +
                    R"(,"card_exp":12345,"card_promotion":3,"equip_items":[)";
            const int worn = hero % 2 == 0 ? 3 : 2;
            for (int i = 0; i < worn && item < kItems; ++i, ++item) {
                json += i ? "," : "";
                json += R"({"card_seq":)" + seq + R"(,"item_seq":)" + std::to_string(500000 + item) +
                        R"(,"item_index":)" + std::to_string(5001 + item % 10) +
                        R"(,"item_enhance_point":40,"item_count":1})";
            }
            json += "]";
            if (hero % 3 == 0) {
                const int troop = hero / 3 % 3 + 1;
                json += R"(,"card_troop_info":[{"troop_type":1,"troop_no":)" + std::to_string(troop) +
                        R"(,"troop_slot":)" + std::to_string(hero / 9 % 5 + 1) + "}";
                if (hero % 30 == 0) {
                    json += R"(,{"troop_type":2,"troop_no":1,"troop_slot":1})";
                }
                json += "]";
            }
            json += "}";
        }
        json += "]}";
        return json;
    }();
    return text;
}

// The measured calls under their own names; the first call of each benchmark writes the reply's text and is
// not measured.
[[gnu::noinline]] std::size_t DecodeLogin() {
    LoginReply reply;
    eng::JsonCodec::Decode(LoginJson(), reply);
    return reply.card_list.size();
}

void BM_LoginDecode(benchmark::State& state) {
    DecodeLogin();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeLogin));
    }
}
BENCHMARK(BM_LoginDecode)->Unit(benchmark::kMillisecond);

// Each login starts from an emptied collection, as the session's clearing leaves it.
[[gnu::noinline]] std::size_t ApplyLogin(const LoginReply& reply) {
    NCardTroopInven::Clear();
    NCardTroopInven::ApplyLogin(reply.troops_info, reply.card_list);
    return NCardTroopInven::TroopDic().Count();
}

void BM_LoginApply(benchmark::State& state) {
    LoginReply reply;
    eng::JsonCodec::Decode(LoginJson(), reply);
    ApplyLogin(reply);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyLogin, reply));
    }
    state.counters["heroes"] = static_cast<double>(NCardTroopInven::TroopDic().Count());
}
BENCHMARK(BM_LoginApply)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(argc, argv,
                                       {{"login_apply_vs_decode", "BM_LoginApply", "BM_LoginDecode", 2.0}});
}
