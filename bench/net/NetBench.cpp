/*
 * Times the reading of an enciphered reply of about 1 MiB and the building of an enciphered
 * request of about 100 KiB, each beside nlohmann handling the same JSON without a cipher. The
 * texts and the request are function statics, made on first use and then shared. Each benchmark
 * therefore makes one call before its loop, which keeps that work out of the timing. At the end
 * main sets limits on the two ratios and on a separate memory figure.
 */
#include "bench/common/Ratio.h"
#include "bench/net/ReplyMemory.h"
#include "client/data/AES256Cipher.h"
#include "client/net/session/NetProxyBase.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// AES-256 takes a key of 32 bytes and an IV of 16. ReplyWire and ReadAndApplyReply have to use the
// same pair, or the reply would not decipher.
const std::string kKey(32, 'k');
const std::string kIv(16, 'v');

// A list of hero-like entries, the bulk of a large reply or request.
struct BenchCard {
    std::uint64_t card_seq = 0;
    std::int32_t card_index = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::string name;
    bool is_lock = false;
    ENG_RECORD(BenchCard, ENG_FIELD(card_seq), ENG_FIELD(card_index), ENG_FIELD(level), ENG_FIELD(exp),
               ENG_FIELD(name), ENG_FIELD(is_lock))
};
struct BenchReply : ResponsePacketHeader {
    std::vector<BenchCard> cards;
    ENG_RECORD_DERIVED(BenchReply, ResponsePacketHeader, ENG_FIELD(cards))
};
struct BenchRequest : RequestPacketHeader {
    std::vector<BenchCard> cards;
    ENG_RECORD_DERIVED(BenchRequest, RequestPacketHeader, ENG_FIELD(cards))
};

// Adds cards until their encoded size reaches the target, so the list may pass it by part of one
// card, and a target of 0 gives an empty list. The values come from n alone and are the same on
// each run: card 3 has index 4, level 4, exp 111 and is locked.
std::vector<BenchCard> MakeCards(std::size_t bytes) {
    std::vector<BenchCard> cards;
    std::size_t size = 0;
    for (std::uint64_t n = 1; size < bytes; ++n) {
        BenchCard card{n * 1000003,
                       static_cast<std::int32_t>(n % 900 + 1),
                       static_cast<std::int32_t>(n % 30 + 1),
                       static_cast<std::int32_t>(n * 37 % 100000),
                       "hero_" + std::to_string(n),
                       n % 3 == 0};
        // The extra byte is the comma between entries. The card is measured before the move below,
        // which may leave its name empty.
        size += eng::JsonCodec::Encode(card).size() + 1;
        cards.push_back(std::move(card));
    }
    return cards;
}

const std::string& ReplyJson() {
    static const std::string json = [] {
        BenchReply reply;
        reply.cards = MakeCards(1 << 20);
        return eng::JsonCodec::Encode(reply);
    }();
    return json;
}

const std::string& ReplyWire() {
    // The cipher text goes between the quotes unescaped, which holds as long as it contains no
    // quote or backslash.
    static const std::string wire =
        "{\"Data\":\"" + *AES256Cipher::AES_encrypt(ReplyJson(), kKey, kIv) + "\"}";
    return wire;
}

// The measured calls under their own names; the first call of each benchmark writes the shared texts and is
// not measured.
[[gnu::noinline]] std::size_t ReadAndApplyReply() {
    // The proxy's own reading of the wrapper.
    std::string storage;
    std::string error;
    // The result is a view and owns no text, so storage has to outlive the deciphering on the next
    // line.
    std::optional<std::string_view> data = NetProxyBase::EnvelopeData(ReplyWire(), storage, error);
    std::optional<std::string> plain = AES256Cipher::AES_decrypt(*data, kKey, kIv);
    BenchReply reply;
    eng::JsonCodec::Decode(*plain, reply);
    return reply.cards.size();
}

void BM_ReplyReadAndApply(benchmark::State& state) {
    ReadAndApplyReply();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ReadAndApplyReply));
    }
}
BENCHMARK(BM_ReplyReadAndApply)->Unit(benchmark::kMillisecond);

// Parses the plain text that ReplyWire enciphers, with no envelope or cipher, into a full tree.
// The size returned counts top-level members, not cards.
[[gnu::noinline]] std::size_t ParseReplyDom() {
    return nlohmann::json::parse(ReplyJson()).size();
}

void BM_NlohmannParseReply(benchmark::State& state) {
    ParseReplyDom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseReplyDom));
    }
}
BENCHMARK(BM_NlohmannParseReply)->Unit(benchmark::kMillisecond);

const BenchRequest& Request() {
    static const BenchRequest request = [] {
        BenchRequest r;
        r.session_key = "1:abc";
        r.cards = MakeCards(100 << 10);
        return r;
    }();
    return request;
}

// The cards are already made, so only the encoding and the enciphering are timed.
[[gnu::noinline]] std::size_t BuildAndEncipherRequest() {
    return AES256Cipher::AES_encrypt(eng::JsonCodec::Encode(Request()), kKey, kIv)->size();
}

void BM_RequestBuildAndEncipher(benchmark::State& state) {
    BuildAndEncipherRequest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BuildAndEncipherRequest));
    }
}
BENCHMARK(BM_RequestBuildAndEncipher)->Unit(benchmark::kMicrosecond);

[[gnu::noinline]] std::size_t DumpRequestDom(const nlohmann::json& tree) {
    return tree.dump().size();
}

void BM_NlohmannDumpRequest(benchmark::State& state) {
    // Parsed from the codec's own output, so both sides write the same data. The parse stays
    // outside the loop and only the dump is timed.
    const nlohmann::json tree = nlohmann::json::parse(eng::JsonCodec::Encode(Request()));
    DumpRequestDom(tree);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DumpRequestDom, tree));
    }
}
BENCHMARK(BM_NlohmannDumpRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The first two entries compare benchmarks by their names; the third has no pair and takes its
    // figure from a function.
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"net_reply_read_vs_nlohmann_parse", "BM_ReplyReadAndApply", "BM_NlohmannParseReply", 2.0},
         {"net_request_build_vs_nlohmann_dump", "BM_RequestBuildAndEncipher", "BM_NlohmannDumpRequest",
          2.0},
         {.name = "net_reply_at_bound_peak_over_bound",
          .limit = 4.0,
          .form = benchsupport::GoalForm::Figure,
          .figure = ReplyAtBoundPeakOverBound}});
}
