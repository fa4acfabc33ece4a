#include "client/data/NDataManager.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundleWriter.h"
#include "engine/testing/Testing.h"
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

// The committed pack under samples/packed is what the packer (nbundlepack) makes of samples/bundle today, its
// table bundle with the tables' snapshots.
TEST(BundlePack, CommittedSamplePackMatchesAFreshPack) {
    eng::testing::ResetEngine();
    const testsupport::TempFolder out("nclient-pack");
    std::string error;
    ASSERT_TRUE(NDataManager::PackBundleFolder("samples/bundle", out.Path().string(), "Linux", &error))
        << error;
    eng::testing::ResetEngine();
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

    // The table bundle holds each table file that has a snapshot form twice: its XML and its snapshot; a
    // table without one (the quests) its XML alone.
    auto xml = NAssetBundle::OpenBytes(committed.at("Linux/assets/bundle/xml.abdf"), &error);
    ASSERT_TRUE(xml) << error;
    auto holds = [&xml](const std::string& path) {
        for (const auto& file : xml->Files()) {
            if (file == path) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(holds("bundle/xml/card.xml"));
    EXPECT_TRUE(holds("bundle/xml/card.bytes"));
    EXPECT_TRUE(holds("bundle/xml/security.bytes"));
    EXPECT_TRUE(holds("bundle/xml/quest.xml"));
    EXPECT_FALSE(holds("bundle/xml/quest.bytes"));
}

// A table that does not read makes no pack: the packer names its file and writes nothing, rather than a pack
// whose snapshots would stop every client in snapshot mode.
TEST(BundlePack, ATableThatDoesNotReadMakesNoPack) {
    eng::testing::ResetEngine();
    const testsupport::TempFolder source("nclient-pack-broken");
    const testsupport::TempFolder out("nclient-pack-out");
    fs::copy("samples/bundle", source.Path(), fs::copy_options::recursive);
    std::ofstream(source.Path() / "xml" / "Card.xml", std::ios::binary) << "<Card><row><id>1</id></Card>";
    std::string error;
    EXPECT_FALSE(
        NDataManager::PackBundleFolder(source.Path().string(), out.Path().string(), "Linux", &error));
    EXPECT_EQ(error, "the table file bundle/xml/Card.xml does not read; no snapshots made");
    EXPECT_FALSE(fs::exists(out.Path() / "Linux" / "Linux.manifest"));
    eng::testing::ResetEngine();
}

}  // namespace
