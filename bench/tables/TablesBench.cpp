#include "bench/common/AllocationCount.h"
#include "bench/common/Ratio.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

// Every allocation is counted, so that the peak of the start-up load can be weighed against the rows it
// leaves and the largest file it reads.
BENCH_COUNT_ALLOCATIONS()

namespace {

// The synthetic set written by samples/tools/gen_synthetic_tables.py (scripts/bench writes it).
std::string Folder() {
    const char* folder = std::getenv("NCLIENT_SYNTHETIC_TABLES");
    return folder ? folder : "build/release/synthetic-tables";
}

// The list keys of the tables the short start-up load reads.
const char* const kShortLoadKeys[] = {
    "SecurityData",
    "StringPathData",
    "CardFactorPathData",
    "AbilityPathData",
    "ProjectilePathData",
    "ExplosionPathData",
    "BuffTypePathData",
    "BuffPathData",
    "OnHitPathData",
    "SkillPathData",
    "ItemPathData",
    "ItemSetPathData",
    "CardPathData",
    "CardEmotionPathData",
    "TroopEquipSet",
    "TroopDevilSet",
    "TroopPathData",
    "ChapterPathData",
    "WorldPathData",
    "StagePathData",
    "AchievementDetailPathData",
    "AchievementPathData",
    "AttendancePathData",
    "PvpMMRPointDataPaths",
    "TowerPathData",
    "TutoData",
    "RaidDataPath",
    "PostSenderData",
    "DailyDungeonDataPath",
    "InAppPathData",
    "PluginAchievementPathData",
};

// The files of the short load, on disk.
std::vector<std::string> ShortLoadFiles() {
    std::vector<std::string> files;
    pugi::xml_document list;
    if (!list.load_file((Folder() + "/xml/xmlLoadingList_Varento.xml").c_str())) {
        return files;
    }
    for (const char* key : kShortLoadKeys) {
        for (pugi::xml_node node : list.document_element().children(key)) {
            for (pugi::xml_node path : node.children("xmlPath")) {
                std::string relative = path.child_value();
                if (relative.rfind("bundle/", 0) == 0) {
                    std::string file = Folder() + "/" + relative.substr(7);
                    if (std::filesystem::exists(file)) {
                        files.push_back(file);
                    }
                }
            }
        }
    }
    return files;
}

NDataManager* Manager() {
    static NDataManager* data = [] {
        eng::testing::ResetEngine();
        NBuiltinText::SetBundleRoot(Folder());
        eng::SceneObject* loader = eng::SceneObject::Create("Loader");
        loader->AddComponent<AssetLoader>();
        return eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }();
    return data;
}

[[gnu::noinline]] void RunShortLoad() {
    NDataManager* data = Manager();
    data->ClearData();
    data->StartTask(data->LoadDataCo());
    eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 200);
}

void StartupLoad(benchmark::State& state) {
    if (ShortLoadFiles().empty()) {
        state.SkipWithError("no synthetic table set: run scripts/bench, which writes it");
        return;
    }
    // The first load of a run reads the files into the system's cache and is not measured.
    RunShortLoad();
    for (auto _ : state) {
        benchsupport::Count(RunShortLoad);
    }
}

[[gnu::noinline]] void ParseFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(file.c_str()));
    }
}

void PugixmlParse(benchmark::State& state) {
    std::vector<std::string> files = ShortLoadFiles();
    if (files.empty()) {
        state.SkipWithError("no synthetic table set: run scripts/bench, which writes it");
        return;
    }
    ParseFiles(files);
    for (auto _ : state) {
        benchsupport::Count(ParseFiles, files);
    }
}

BENCHMARK(StartupLoad)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(PugixmlParse)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The transient memory of one short load (its peak above the rows it leaves) over the largest file read:
// counted allocations, the same figure in both forms.
std::optional<double> MemoryRatio() {
    std::vector<std::string> files = ShortLoadFiles();
    if (files.empty()) {
        std::printf("tables: no synthetic table set: run scripts/bench, which writes it\n");
        return std::nullopt;
    }
    std::uintmax_t largest = 0;
    for (const std::string& file : files) {
        largest = std::max(largest, std::filesystem::file_size(file));
    }
    // A load before the counted one, as the timed runs leave it: what the first load of a run keeps for the
    // later ones is not the load's transient memory.
    RunShortLoad();
    NDataManager* data = Manager();
    data->ClearData();
    benchsupport::allocations::Start();
    data->StartTask(data->LoadDataCo());
    eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 200);
    benchsupport::allocations::Stop();
    const std::int64_t rows = benchsupport::allocations::Current();
    double transient = static_cast<double>(benchsupport::allocations::Peak() - rows);
    std::printf("tables: %zu files, largest %ju bytes, rows %lld bytes, transient peak %.0f bytes\n",
                files.size(), largest, static_cast<long long>(rows), transient);
    return transient / static_cast<double>(largest);
}

}  // namespace

int main(int argc, char** argv) {
    // The synthetic set's rows name rows it leaves out; the table check's lines about them say nothing here.
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"startup_load_vs_pugixml_parse", "StartupLoad/min_time:3.000", "PugixmlParse/min_time:3.000", 1.3},
         {.name = "startup_load_peak_over_largest_file",
          .limit = 3.0,
          .form = benchsupport::GoalForm::Figure,
          .figure = MemoryRatio}});
}
