/*
 * Measures three jobs on resource bundles, namely opening and indexing them, finding paths in the
 * index, and listing the bundles to download, each against a plainer baseline over the same data.
 * Two fixtures feed the benchmarks: real bundle files in a temporary folder, and a large manifest
 * held in memory. Each fixture is built on first use, shared by the benchmarks that need it and
 * deleted at normal exit. A benchmark makes its setup and one uncounted call, then passes the same
 * function to benchsupport::Count in the loop. The main function pairs the benchmarks by name and
 * gives each pair a ratio limit.
 */
#include "bench/common/Ratio.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleCache.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundlePathIndex.h"
#include "client/resources/NBundleWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kBundles = 500;
constexpr int kPathsPerBundle = 40;  // 20,000 paths in all

// 500 cached bundles of 40 paths each (half data files, half templates), written once per run.
struct CachedBundles {
    fs::path folder;
    std::vector<std::string> files;
    // Kept in writing order, which UnorderedMapProbe relies on: path i lies in files[i /
    // kPathsPerBundle], and an even i is a data file. The second part holds because
    // kPathsPerBundle is even, so that i and the entry number p have the same parity.
    std::vector<std::string> paths;

    CachedBundles() {
        // The process id gives each running bench its own folder, so one run's cleanup cannot
        // delete another's bundles.
        folder = fs::temp_directory_path() / ("nclient_bench_bundles_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (int b = 0; b < kBundles; ++b) {
            NBundleWriter::Files data;
            std::vector<std::string> templates;
            for (int p = 0; p < kPathsPerBundle; ++p) {
                std::string path = "bundle/gui/screen" + std::to_string(b) + "/entry" + std::to_string(p);
                if (p % 2 == 0) {
                    data.emplace_back(path + ".xml", "<rows><row id=\"" + std::to_string(p) + "\"/></rows>");
                } else {
                    templates.push_back(path + ".prefab");
                }
                paths.push_back(p % 2 == 0 ? path + ".xml" : path + ".prefab");
            }
            std::string file = (folder / ("screen" + std::to_string(b) + ".abdf")).string();
            std::string error;
            // A failed write is reported, but the file name is still added below, which keeps
            // files[b] matched to bundle b.
            if (!NBundleWriter::WriteBundle(file, data, templates, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), error.c_str());
            }
            files.push_back(std::move(file));
        }
    }
    ~CachedBundles() {
        std::error_code error;
        // The error_code form reports a failed removal through its argument; a filesystem
        // exception leaving a destructor would end the process.
        fs::remove_all(folder, error);
    }
};

CachedBundles& Cached() {
    static CachedBundles cached;
    return cached;
}

// Each measured call under its own name; the first call of each benchmark is not measured.
// The least a collect must do: read every cached bundle's bytes, which hold its path list.
[[gnu::noinline]] std::size_t ReadAllBundleBytes(const CachedBundles& cached) {
    std::size_t total = 0;
    for (const std::string& file : cached.files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        // The bytes are copied into the stream's buffer and once more by str(), so the baseline
        // contains these copies besides the file reads.
        bytes << in.rdbuf();
        total += bytes.str().size();
    }
    return total;
}

void ReadBundleBytes(benchmark::State& state) {
    const CachedBundles& cached = Cached();
    ReadAllBundleBytes(cached);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ReadAllBundleBytes, cached));
    }
}

// Opening every cached bundle and indexing its paths, as the registry does when they register.
[[gnu::noinline]] bool CollectAndIndexBundles(const CachedBundles& cached) {
    // Holds an owner of every opened bundle until the function returns. Being declared before the
    // index, it is destroyed after it, and both destructions fall inside the counted call.
    std::vector<std::shared_ptr<NAssetBundle>> bundles;
    bundles.reserve(cached.files.size());
    NBundlePathIndex index;
    for (const std::string& file : cached.files) {
        std::shared_ptr<NAssetBundle> bundle = NAssetBundle::Open(file);
        if (bundle) {
            index.Add(file, bundle);
            bundles.push_back(std::move(bundle));
        }
    }
    // One lookup makes the result depend on the finished index. The front path is entry 0 of
    // bundle 0, a data file, hence FindFile and not FindTemplate.
    return static_cast<bool>(index.FindFile(cached.paths.front()));
}

void CollectAndIndex(benchmark::State& state) {
    const CachedBundles& cached = Cached();
    CollectAndIndexBundles(cached);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(CollectAndIndexBundles, cached));
    }
}

[[gnu::noinline]] std::size_t LookUpPaths(NBundlePathIndex& index, const CachedBundles& cached) {
    std::size_t found = 0;
    for (const std::string& path : cached.paths) {
        // The sum adds 1 for a path found either way. FindTemplate is asked only when FindFile
        // finds nothing, so a template path costs two queries.
        found += index.FindFile(path) || index.FindTemplate(path) ? 1 : 0;
    }
    return found;
}

void IndexLookup(benchmark::State& state) {
    const CachedBundles& cached = Cached();
    // The index is filled before the loop, so opening and adding the bundles stay out of the
    // counted lookups.
    NBundlePathIndex index;
    std::vector<std::shared_ptr<NAssetBundle>> bundles;
    for (const std::string& file : cached.files) {
        if (std::shared_ptr<NAssetBundle> bundle = NAssetBundle::Open(file)) {
            index.Add(file, bundle);
            bundles.push_back(std::move(bundle));
        }
    }
    LookUpPaths(index, cached);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(LookUpPaths, index, cached));
    }
}

// The same keys probed in a plain unordered_map, twice over as the index has two maps to ask.
using PathMap = std::unordered_map<std::string, std::string>;

[[gnu::noinline]] std::size_t ProbePathMaps(const PathMap& files, const PathMap& templates,
                                            const CachedBundles& cached) {
    std::size_t found = 0;
    for (const std::string& path : cached.paths) {
        // Asks in the same order as LookUpPaths: the 10,000 data paths stop at the first map and
        // the 10,000 templates go on to the second, 30,000 finds a pass.
        found += files.find(path) != files.end() || templates.find(path) != templates.end() ? 1 : 0;
    }
    return found;
}

void UnorderedMapProbe(benchmark::State& state) {
    const CachedBundles& cached = Cached();
    std::unordered_map<std::string, std::string> files;
    std::unordered_map<std::string, std::string> templates;
    // Rebuilds path to bundle file from the position alone. For example i = 83 is odd, so it goes
    // to templates, and 83 / 40 = 2 gives the file of screen2, whose entry 3 it is.
    for (std::size_t i = 0; i < cached.paths.size(); ++i) {
        (i % 2 == 0 ? files : templates).emplace(cached.paths[i], cached.files[i / kPathsPerBundle]);
    }
    ProbePathMaps(files, templates, cached);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ProbePathMaps, files, templates, cached));
    }
}

constexpr int kTaggedBundles = 100000;

// A resource host with 100,000 tagged bundles, every one depending on a shared one, none of them cached:
// the manifest's text and the bundle information, as the download step holds them.
struct TaggedBundles {
    fs::path cacheFolder;
    std::string manifestText;
    std::vector<GameLoad::BundleInfomation> infos;

    TaggedBundles() {
        cacheFolder = fs::temp_directory_path() / ("nclient_bench_cache_" + std::to_string(::getpid()));
        fs::create_directories(cacheFolder);
        const std::string hash(64, 'a');
        // A row is four fields parted by tabs, the last one naming the dependency. The shared
        // bundle's row comes first and leaves that field empty. It gets no entry in infos, so no
        // tag leads to it, just the dependencies of the others.
        manifestText =
            std::string(NBundleManifest::kHeader) + "\nassets/bundle/common.abdf\t100\t" + hash + "\t\n";
        for (int b = 0; b < kTaggedBundles; ++b) {
            std::string name = "assets/bundle/gui/screen" + std::to_string(b) + ".abdf";
            manifestText += name + "\t1000\t" + hash + "\tassets/bundle/common.abdf\n";
            GameLoad::BundleInfomation info;
            info.Name = name;
            // Every bundle carries "all", the tag ListTaggedBundles asks for. The second tag
            // spreads them over ten groups: bundle 27 gets "screen7".
            info.Tags = {"all", "screen" + std::to_string(b % 10)};
            infos.push_back(std::move(info));
        }
    }
    ~TaggedBundles() {
        std::error_code error;
        fs::remove_all(cacheFolder, error);
    }
};

TaggedBundles& Tagged() {
    static TaggedBundles tagged;
    return tagged;
}

// The floor of any work on such a manifest: reading its text once.
[[gnu::noinline]] auto ParseManifest(const TaggedBundles& tagged) {
    return NBundleManifest::Parse(tagged.manifestText);
}

void ParseLargeManifest(benchmark::State& state) {
    const TaggedBundles& tagged = Tagged();
    ParseManifest(tagged);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseManifest, tagged));
    }
}

// Takes no arguments because it works on AssetLoader's static manifest and bundle information,
// which the caller must have set.
[[gnu::noinline]] std::size_t ListTaggedBundles() {
    return AssetLoader::CheckVersionCached(
               AssetLoader::CollectDependencies(AssetLoader::GetBundleNames({"all"})))
        .size();
}

// What the download step does with it before the first transfer: the tagged names, their dependencies and
// the ones not cached, each list by name without repeats, and the download size.
void TaggedBundleLists(benchmark::State& state) {
    TaggedBundles& tagged = Tagged();
    // Points the cache at the fixture's empty folder before the first listing, so that no tagged
    // bundle counts as cached.
    NBundleCache::SetFolder(tagged.cacheFolder.string());
    AssetLoader::m_Manifest = NBundleManifest::Parse(tagged.manifestText);
    // Assigned as a copy: the benchmark library may call this function several times to settle the
    // iteration count, and each call needs the fixture whole.
    AssetLoader::m_BundleInfomations = tagged.infos;
    ListTaggedBundles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ListTaggedBundles));
    }
    // These are process-wide statics, so they are emptied once the loop ends and not left filled
    // for later benchmarks.
    AssetLoader::m_BundleInfomations.clear();
    AssetLoader::m_Manifest.reset();
}

// The registered function names are the strings by which main pairs the benchmarks, so a rename
// has to be made in both places.
BENCHMARK(ReadBundleBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectAndIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnorderedMapProbe)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseLargeManifest)->Unit(benchmark::kMillisecond);
BENCHMARK(TaggedBundleLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each row gives the ratio's name, the measured benchmark, its baseline and the limit. With a
    // limit of 2.0, a baseline cost of 10 allows the measured one 20.
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"collect_and_index_vs_read_bytes", "CollectAndIndex", "ReadBundleBytes", 2.0},
         {"path_lookup_vs_unordered_map", "IndexLookup", "UnorderedMapProbe", 2.0},
         {"tagged_bundle_lists_vs_manifest_parse", "TaggedBundleLists", "ParseLargeManifest", 4.0}});
}
