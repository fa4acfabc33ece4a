#pragma once

#include <string>
#include <utility>
#include <vector>

// Writes bundles in the format NAssetBundle reads, and packs a folder of bundle sources into the resource
// host's layout: "<out>/<platform>/<bundle name>", "<platform>.manifest" and "bundle_infos.xml".
class NBundleWriter {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    static bool WriteBundle(const std::string& zipPath, const Files& files,
                            const std::vector<std::string>& templates, std::string* error);

    // Every folder below source that holds files (meta files included) is one bundle, named after its asset
    // folder in lower case ("assets/bundle/<path>.abdf", the name the loader finds for the folder's keys);
    // its files go in under "bundle/<path>". Three optional meta files in the folder are read, not packed:
    // "bundle.tags", "bundle.deps" (bundle names) and "bundle.templates" (template paths), one entry a line.
    static bool PackFolder(const std::string& source, const std::string& out, const std::string& platform,
                           std::string* error);
};
