#include "client/data/NDataManager.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

// Packs a folder of bundle sources into the resource host's layout: the bundles, the manifest and the
// bundle information file below "<out>/<platform>/". The table bundle also carries each table file's snapshot
// (".bytes" beside its ".xml"), which the client reads in snapshot mode.
int main(int argc, char** argv) {
    CLI::App app{"nbundlepack: packs data folders into resource bundles with their manifest and bundle info"};
    std::string source = "samples/bundle";
    std::string out = "samples/packed";
    std::string platform = "Linux";
    app.add_option("--source", source, "Folder of bundle sources, one bundle per folder");
    app.add_option("--out", out, "Resource host folder to write");
    app.add_option("--platform", platform, "Platform folder of the resource host");
    CLI11_PARSE(app, argc, argv);
    // The tables' own lines stay quiet but for their faults.
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);

    std::string error;
    if (!NDataManager::PackBundleFolder(source, out, platform, &error)) {
        std::fprintf(stderr, "nbundlepack: %s\n", error.c_str());
        return 1;
    }
    std::printf("nbundlepack: packed %s into %s/%s\n", source.c_str(), out.c_str(), platform.c_str());
    return 0;
}
