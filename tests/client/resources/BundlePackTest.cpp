#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundleWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Every file below the folder by its relative path, with its bytes.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().lexically_relative(root).generic_string()] = bytes.str();
        }
    }
    return files;
}

// The committed pack under samples/packed is what the packer makes of samples/bundle today.
TEST(BundlePack, CommittedSamplePackMatchesAFreshPack) {
    const testsupport::TempFolder out("nclient-pack");
    std::string error;
    ASSERT_TRUE(NBundleWriter::PackFolder("samples/bundle", out.Path().string(), "Linux", &error)) << error;
    std::map<std::string, std::string> fresh = ReadTree(out.Path());
    std::map<std::string, std::string> committed = ReadTree("samples/packed");
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(fresh.size(), committed.size());
    for (const auto& [path, bytes] : fresh) {
        auto it = committed.find(path);
        ASSERT_NE(it, committed.end()) << path << " is not committed; run nbundlepack";
        EXPECT_TRUE(it->second == bytes) << path << " differs from a fresh pack; run nbundlepack";
    }

    // The screen bundle holds templates only and names each one.
    auto manifest = NBundleManifest::Parse(committed.at("Linux/Linux.manifest"), &error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_TRUE(manifest->Find("assets/bundle/gui.abdf"));
    auto gui = NAssetBundle::OpenBytes(committed.at("Linux/assets/bundle/gui.abdf"), &error);
    ASSERT_TRUE(gui) << error;
    EXPECT_TRUE(gui->Files().empty());
    EXPECT_EQ(gui->Templates().front(), "bundle/gui/etc/Dlg.prefab");
}

}  // namespace
