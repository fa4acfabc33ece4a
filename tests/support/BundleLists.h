#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The paths of a sample bundle's list file (one a line) that start with the prefix, in the list's order.
inline std::vector<std::string> BundleListed(const std::string& list, const std::string& prefix) {
    std::vector<std::string> paths;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            paths.push_back(line);
        }
    }
    return paths;
}

// The list file of the sample bundle that holds a "bundle/..." key, as the loader picks it: the bundle of the
// most specific folder of the key that has one ("bundle/model/costume/c1/c1.prefab" the costumes' below the
// models'); empty when no folder of the key has a bundle.
inline std::string SampleBundleListOf(const std::string& key) {
    for (std::size_t slash = key.rfind('/'); slash != std::string::npos && slash > 7;
         slash = key.rfind('/', slash - 1)) {
        const std::filesystem::path list =
            std::filesystem::path("samples") / key.substr(0, slash) / "bundle.templates";
        if (std::filesystem::exists(list)) {
            return list.string();
        }
    }
    return {};
}

}  // namespace testsupport
