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

void BM_LoginDecode(benchmark::State& state) {
    for (auto _ : state) {
        LoginReply reply;
        eng::JsonCodec::Decode(LoginJson(), reply);
        benchmark::DoNotOptimize(reply.card_list.size());
    }
}
BENCHMARK(BM_LoginDecode)->Unit(benchmark::kMillisecond);

void BM_LoginApply(benchmark::State& state) {
    LoginReply reply;
    eng::JsonCodec::Decode(LoginJson(), reply);
    for (auto _ : state) {
        // Each login starts from an emptied collection, as the session's clearing leaves it.
        NCardTroopInven::Clear();
        NCardTroopInven::ApplyLogin(reply.troops_info, reply.card_list);
        benchmark::DoNotOptimize(NCardTroopInven::TroopDic().Count());
    }
    state.counters["heroes"] = static_cast<double>(NCardTroopInven::TroopDic().Count());
}
BENCHMARK(BM_LoginApply)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(argc, argv,
                                       {{"login_apply_vs_decode", "BM_LoginApply", "BM_LoginDecode", 2.0}});
}
