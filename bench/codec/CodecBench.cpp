/*
 * Times JSON and XML record codecs against the bare library doing the nearest plain work on the
 * same data, and checks each pair as a ratio. One set of generated rows feeds everything: the rows
 * are encoded into a JSON text, and that text is turned into the XML one, so both sides of a pair
 * see the same content. Each text is built on first use and kept. Every benchmark therefore calls
 * its function once before its timed loop, which makes one Count call per iteration.
 */
#include "bench/common/Ratio.h"
#include "engine/codec/JsonCodec.h"
#include "engine/codec/XmlRowReader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {

// A table row of about thirty fields, the shape of the game's server records.
struct BenchRow {
    std::int64_t f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;
    std::int32_t g0 = 0, g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0, g7 = 0, g8 = 0, g9 = 0;
    std::string s0, s1, s2, s3, s4;
    double d0 = 0, d1 = 0, d2 = 0;
    bool b0 = false, b1 = false;
    ENG_RECORD(BenchRow, ENG_FIELD(f0), ENG_FIELD(f1), ENG_FIELD(f2), ENG_FIELD(f3), ENG_FIELD(f4),
               ENG_FIELD(f5), ENG_FIELD(f6), ENG_FIELD(f7), ENG_FIELD(f8), ENG_FIELD(f9), ENG_FIELD(g0),
               ENG_FIELD(g1), ENG_FIELD(g2), ENG_FIELD(g3), ENG_FIELD(g4), ENG_FIELD(g5), ENG_FIELD(g6),
               ENG_FIELD(g7), ENG_FIELD(g8), ENG_FIELD(g9), ENG_FIELD(s0), ENG_FIELD(s1), ENG_FIELD(s2),
               ENG_FIELD(s3), ENG_FIELD(s4), ENG_FIELD(d0), ENG_FIELD(d1), ENG_FIELD(d2), ENG_FIELD(b0),
               ENG_FIELD(b1))
};

// Fills the rows from one running counter, so each run yields the same data. Row one gets f0 = 1 *
// 7919 % 100000007 + 1 = 7920, g0 = 12 (counter at 11) and s0 = "name_21".
std::vector<BenchRow> MakeRows() {
    std::vector<BenchRow> rows(5000);
    std::int64_t n = 1;
    for (BenchRow& row : rows) {
        for (std::int64_t* f :
             {&row.f0, &row.f1, &row.f2, &row.f3, &row.f4, &row.f5, &row.f6, &row.f7, &row.f8, &row.f9}) {
            *f = (n++ * 7919) % 100000007 + 1;
        }
        for (std::int32_t* g :
             {&row.g0, &row.g1, &row.g2, &row.g3, &row.g4, &row.g5, &row.g6, &row.g7, &row.g8, &row.g9}) {
            *g = static_cast<std::int32_t>(n++ % 1000 + 1);
        }
        for (std::string* s : {&row.s0, &row.s1, &row.s2, &row.s3, &row.s4}) {
            *s = "name_" + std::to_string(n++);
        }
        // The counter stands at 26 after the first row, giving 6.5, 39 and 3.25. The factors are
        // multiples of an eighth, so the doubles hold these values exactly.
        row.d0 = n * 0.25;
        row.d1 = n * 1.5;
        row.d2 = n * 0.125;
        row.b0 = true;
        // A row advances the counter by 25, an odd number, so this flag alternates from row to
        // row.
        row.b1 = n % 2 == 0;
    }
    return rows;
}

const std::vector<BenchRow>& Rows() {
    static const std::vector<BenchRow> rows = MakeRows();
    return rows;
}
const std::string& JsonText() {
    static const std::string text = eng::JsonCodec::Encode(Rows());
    return text;
}
const std::string& XmlText() {
    // The default nlohmann object sorts its keys, so a row's elements come in alphabetical order
    // and not in the order BenchRow declares them.
    static const std::string text = [] {
        nlohmann::json dom = nlohmann::json::parse(JsonText());
        std::string out = "<Table>";
        for (const auto& row : dom) {
            out += "<Row>";
            for (const auto& [key, value] : row.items()) {
                // dump() would put quotes around a string, so strings are taken raw. Nothing is
                // escaped, which holds only while the generated strings stay free of markup
                // characters, as "name_21" is.
                out += "<" + key + ">" + (value.is_string() ? value.get<std::string>() : value.dump()) +
                       "</" + key + ">";
            }
            out += "</Row>";
        }
        return out + "</Table>";
    }();
    return text;
}

// Each measured call under its own name; the first call of each benchmark builds the shared texts and is
// not measured.
[[gnu::noinline]] eng::CodecResult DecodeRows() {
    // Starts empty on each call, so growing the vector and destroying its rows belong to the
    // measured work.
    std::vector<BenchRow> rows;
    return eng::JsonCodec::Decode(JsonText(), rows);
}
[[gnu::noinline]] nlohmann::json ParseDom() {
    return nlohmann::json::parse(JsonText());
}
[[gnu::noinline]] std::string EncodeRows() {
    return eng::JsonCodec::Encode(Rows());
}
[[gnu::noinline]] std::string DumpDom(const nlohmann::json& dom) {
    return dom.dump();
}
[[gnu::noinline]] eng::CodecResult ReadXmlRows() {
    std::vector<BenchRow> rows;
    return eng::XmlRowReader::ReadText(XmlText(), rows, nullptr);
}
[[gnu::noinline]] bool ParseXml() {
    // The in-place parse writes into its buffer, and the shared text has to survive for the next
    // call. The copy is thus part of the measured cost.
    std::string copy = XmlText();
    pugi::xml_document document;
    return static_cast<bool>(document.load_buffer_inplace(copy.data(), copy.size()));
}

void JsonDecode(benchmark::State& state) {
    DecodeRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeRows));
    }
}
void JsonParseDom(benchmark::State& state) {
    ParseDom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseDom));
    }
}
void JsonEncode(benchmark::State& state) {
    EncodeRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(EncodeRows));
    }
}
void JsonDumpDom(benchmark::State& state) {
    // Parsed ahead of the loop and passed in, so that only the dump is measured.
    const nlohmann::json dom = nlohmann::json::parse(JsonText());
    DumpDom(dom);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DumpDom, dom));
    }
}
void XmlRead(benchmark::State& state) {
    ReadXmlRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ReadXmlRows));
    }
}
void XmlParse(benchmark::State& state) {
    ParseXml();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseXml));
    }
}

BENCHMARK(JsonDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonParseDom)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonDumpDom)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlRead)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry gives a name, the measured side, the side it is divided by and the limit: 1.25
    // lets the codec cost a quarter more than the bare library.
    return benchsupport::RunWithRatios(argc, argv,
                                       {{"json_decode_vs_dom_parse", "JsonDecode", "JsonParseDom", 1.25},
                                        {"json_encode_vs_dom_dump", "JsonEncode", "JsonDumpDom", 1.25},
                                        {"xml_rows_vs_bare_parse", "XmlRead", "XmlParse", 1.25}});
}
