/*
 * Checks the bundle formats without a host or a loader: which paths are accepted, how the manifest
 * and the information file are parsed, how a written bundle reads back, and how the path index
 * maps a path to its bundle. Bundles are written to a temporary folder by NBundleWriter and then
 * opened from the file or from changed bytes of it. The index tests delete the folder before the
 * first look-up, so open bundles must serve without their files. They also use the reference
 * counts of the shared bundles to see when the index has let go.
 */
#include "client/resources/BundleInfomation.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NBundlePathIndex.h"
#include "client/resources/NBundleWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

TEST(NBundlePath, RejectsEverythingThatCouldLeaveTheCacheFolder) {
    struct Case {
        const char* path;
        // A segment is refused when it is exactly "." or "..", not because it has dots in it:
        // "..." and "..a/b." pass. Empty segments, backslashes, colons, spaces, control characters
        // and bytes outside ASCII are refused as well.
        bool safe;
    } cases[] = {{"bundle/gui/lobby.abdf", true},
                 {"a.abdf", true},
                 {"../a.abdf", false},
                 {"a/../../b", false},
                 {"/etc/passwd", false},
                 {"a//b", false},
                 {"a/", false},
                 {"a\\b", false},
                 {"./a", false},
                 {"C:/a", false},
                 {"", false},
                 {"a b", false},
                 {"a/.", false},
                 {"a/..", false},
                 {"...", true},
                 {"..a/b.", true},
                 {"a/\xc3\xa9", false},
                 {"a\n", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(NBundlePath::IsSafe(c.path), c.safe) << c.path;
    }
    // The length limit is inclusive: 512 characters pass, 513 do not.
    EXPECT_TRUE(NBundlePath::IsSafe(std::string(512, 'a')));
    EXPECT_FALSE(NBundlePath::IsSafe(std::string(513, 'a')));
}

TEST(NBundleManifest, DependenciesComeInManifestOrderEachOnce) {
    // A hash must have 64 characters; the tests for bad input use "abc" as one that is too short.
    std::string hash(64, 'a');
    std::string text = std::string(NBundleManifest::kHeader) + "\nc\t1\t" + hash + "\t\nb\t2\t" + hash +
                       "\tc\na\t3\t" + hash + "\tb c\n";
    std::optional<NBundleManifest> manifest = NBundleManifest::Parse(text);
    ASSERT_TRUE(manifest);
    // a lists "b c" and b needs c, so c is reached twice but named once. It comes first because
    // its line stands first in the manifest, not because of the order in a's list.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"c", "b"}));
    EXPECT_TRUE(manifest->GetAllDependencies("zz").empty());
    // Writing, parsing and writing again must give the same text, so nothing is lost on the way.
    EXPECT_EQ(NBundleManifest::Parse(manifest->Write())->Write(), manifest->Write());
}

TEST(NBundleManifest, RejectsBadInput) {
    std::string hash(64, 'a');
    // Apart from "garbage", each text has a correct header, so the refusal comes from its bundle
    // lines: a path that leaves the folder, a short hash, a negative or too large size, a
    // dependency that is not listed, or a name given twice.
    std::string header = std::string(NBundleManifest::kHeader) + "\n";
    for (std::string text :
         {std::string("garbage"), header + "../x\t1\t" + hash + "\t\n", header + "x\t1\tabc\t\n",
          header + "x\t-1\t" + hash + "\t\n", header + "x\t1\t" + hash + "\tmissing\n",
          // Sizes that would overflow the download total, or that no bundle has.
          header + "x\t9223372036854775807\t" + hash + "\t\n", header + "x\t4294967297\t" + hash + "\t\n",
          header + "x\t99999999999999999999\t" + hash + "\t\n",
          header + "x\t1\t" + hash + "\t\nx\t1\t" + hash + "\t\n"}) {
        // Fresh for each text, so a message from the one before can't hide a refusal without a
        // reason.
        std::string error;
        EXPECT_FALSE(NBundleManifest::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(BundleInfomation, ReadsEntriesAndRejectsBadFiles) {
    auto entries = GameLoad::GameLoadTools::ReadXml(
        R"(<r><bundleinfo name="a" size="1048576" preload="1"><tags>Lobby</tags><tags>Common</tags>)"
        R"(<component_files>x</component_files><component_files>x</component_files><tags>Lobby</tags></bundleinfo>)"
        R"(<bundleinfo name="A" size="zz"/></r>)");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    const auto& a = (*entries)[0];
    EXPECT_EQ(a.Size, 1048576);
    EXPECT_TRUE(a.IsPreload);
    // Tags are lowered but repeats are kept, while a repeated component file is dropped: the two
    // "x" entries leave one.
    EXPECT_EQ(a.Tags, (std::vector<std::string>{"lobby", "common", "lobby"}));
    EXPECT_EQ(a.ComponentFiles.size(), 1u);
    EXPECT_TRUE(a.CompareTag("LOBBY"));
    // An empty tag matches no bundle, not every bundle.
    EXPECT_FALSE(a.CompareTag(""));
    // The size "zz" is no number and reads as 0; it does not spoil the file. The names "a" and "A"
    // differ by case, so they don't count as duplicates.
    EXPECT_EQ((*entries)[1].Size, 0);
    EXPECT_FALSE((*entries)[1].IsPreload);
    // A root without entries is a valid, empty list, unlike the texts below, which give no list at
    // all: an empty text, an entry without a name, a name used twice and a tag left open.
    EXPECT_TRUE(GameLoad::GameLoadTools::ReadXml("<r/>")->empty());
    for (const char* bad :
         {"", "<r><bundleinfo/></r>", R"(<r><b name="a"/><b name="a"/></r>)", "<r><unclosed></r>"}) {
        EXPECT_FALSE(GameLoad::GameLoadTools::ReadXml(bad)) << bad;
    }
}

TEST(NAssetBundle, WrittenBundleReadsBackAndForeignBytesAreRefused) {
    const testsupport::TempFolder folder("nclient-bundle-format");
    std::string path = (folder / "t.abdf").string();
    std::string error;
    ASSERT_TRUE(
        NBundleWriter::WriteBundle(path, {{"bundle/xml/a.xml", "<a/>"}}, {"bundle/gui/x.prefab"}, &error))
        << error;
    auto bundle = NAssetBundle::Open(path, &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Files(), (std::vector<std::string_view>{"bundle/xml/a.xml"}));
    EXPECT_EQ(bundle->Templates(), (std::vector<std::string_view>{"bundle/gui/x.prefab"}));
    EXPECT_EQ(bundle->ReadFile("bundle/xml/a.xml"), std::optional<std::string>("<a/>"));
    // A path the bundle does not hold gives no value, which is different from an empty file.
    EXPECT_FALSE(bundle->ReadFile("bundle/xml/b.xml"));
    EXPECT_FALSE(NAssetBundle::OpenBytes("not a zip", &error));
}

TEST(NAssetBundle, IndexOutsideThePackersLayoutReadsThroughTheArchiveAndACutBundleIsRefused) {
    const testsupport::TempFolder folder("nclient-bundle-layout");
    std::string path = (folder / "t.abdf").string();
    std::string error;
    ASSERT_TRUE(NBundleWriter::WriteBundle(path, {{"bundle/xml/a.xml", "<a/>"}}, {}, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first local header no longer says "stored" (its central record still does) or no longer
    // holds its sizes: the index is read from the archive.
    for (std::size_t at : {std::size_t{8}, std::size_t{18}}) {
        // A new copy for each offset, so the changes don't add up.
        std::string changed = bytes;
        // In a zip local header the compression method is at offset 8 and the packed size at
        // offset 18. Adding 8 turns method 0, stored, into 8, deflate; at 18 it makes the packed
        // size 8 too large.
        changed[at] = static_cast<char>(changed[at] + 8);
        auto bundle = NAssetBundle::OpenBytes(changed, &error);
        ASSERT_TRUE(bundle) << at << ": " << error;
        EXPECT_EQ(bundle->Files(), (std::vector<std::string_view>{"bundle/xml/a.xml"}));
        EXPECT_EQ(bundle->ReadFile("bundle/xml/a.xml"), std::optional<std::string>("<a/>"));
    }
    error.clear();
    // A zip archive ends with the record that leads to its central directory. Cutting 10 bytes
    // breaks that record, and without it the archive can't be opened.
    EXPECT_FALSE(NAssetBundle::OpenBytes(bytes.substr(0, bytes.size() - 10), &error));
    EXPECT_NE(error.find("not a bundle"), std::string::npos) << error;
}

namespace {

// The writer works on a path, so the bundle goes through a file that is read back as raw bytes.
// The folder is removed each time, and the next call makes it again.
std::string BundleBytes(const NBundleWriter::Files& files) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nclient_bundle_bytes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "t.abdf").string();
    std::string error;
    EXPECT_TRUE(NBundleWriter::WriteBundle(path, files, {}, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    return bytes;
}

// Writes a size into the archive's central record of the entry (where the reader takes it from).
std::string WithDeclaredSize(std::string bytes, std::string_view entry, std::uint32_t size) {
    // Steps from one central record to the next by its signature; the + 4 moves past the one just
    // seen.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
         at = bytes.find("PK\x01\x02", at + 4)) {
        // In a central record the name begins at offset 46 and the unpacked size at offset 24.
        // Only the length of entry is compared, so a longer name with the same beginning would
        // match too.
        if (bytes.compare(at + 46, entry.size(), entry) == 0) {
            for (int i = 0; i < 4; ++i) {
                // Lowest byte first, as zip stores numbers: 0x60000000 is written as 00 00 00 60.
                bytes[at + 24 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
            }
        }
    }
    return bytes;
}

// The peak of a process does not go down, so a difference of two readings shows how far the later
// work rose above everything before it. Linux gives the value in KiB.
long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST(NAssetBundle, AnEntryIsBoundedByItsPackedSizeAndNeverAllocatedOnItsWord) {
    // Over 2 MiB of changing numbers, which pack far less than repeated bytes. The product wraps
    // as an unsigned value, so it is defined for every i.
    std::string varied;
    for (int i = 0; varied.size() < 2 * 1024 * 1024; ++i) {
        varied += std::to_string(i * 2654435761u) + ",";
    }
    struct Case {
        const char* what;
        std::string bytes;
        // Whether the entry may be read. 32 MiB of zeros are refused while 4000 equal bytes pass,
        // so packing well is not in itself a reason to refuse.
        bool read;
    } cases[] = {
        // A few hundred bytes that claim 1.5 GiB.
        {"forged size",
         WithDeclaredSize(BundleBytes({{"bundle/xml/a.xml", "<a/>"}}), "bundle/xml/a.xml", 0x60000000u),
         false},
        {"zip bomb", BundleBytes({{"bundle/xml/a.xml", std::string(32 * 1024 * 1024, '\0')}}), false},
        {"small and very compressible", BundleBytes({{"bundle/xml/a.xml", std::string(4000, 'c')}}), true},
        {"large and honest", BundleBytes({{"bundle/xml/a.xml", varied}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto bundle = NAssetBundle::OpenBytes(c.bytes, &error);
        // Opening succeeds in every case, the forged one included; the limit is applied when the
        // entry is read.
        ASSERT_TRUE(bundle) << error;
        long before = PeakResidentKiB();
        std::optional<std::string> file = bundle->ReadFile("bundle/xml/a.xml");
        EXPECT_EQ(file.has_value(), c.read);
        // The bound is 256 MiB: far above the 2 MiB of the honest entry and far below the 1.5 GiB
        // the forged one claims, so a buffer filled to the claimed size would be seen.
        EXPECT_LT(PeakResidentKiB() - before, 256 * 1024) << "KiB taken by one read";
    }
}

TEST(NBundlePathIndex, FirstRegisteredKeepsAPathAndTheIndexOutlivesItsCallersCopies) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "nclient_bundle_index";
    std::filesystem::create_directories(folder);
    // Each bundle also gets a template named after it, so template look-ups can tell a from b.
    auto write = [&folder](const std::string& name, NBundleWriter::Files files) {
        std::string path = (folder / name).string();
        std::string error;
        EXPECT_TRUE(NBundleWriter::WriteBundle(path, files, {"bundle/gui/" + name + ".prefab"}, &error))
            << error;
        return NAssetBundle::Open(path, &error);
    };
    auto a = write("a", {{"bundle/xml/one.xml", "1"}, {"bundle/xml/shared.xml", "a"}});
    auto b = write("b", {{"bundle/xml/shared.xml", "b"}, {"bundle/xml/three.xml", "3"}});
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(a && b);
    NBundlePathIndex index;
    index.Add("a", a);
    index.Add("b", b);
    // Remove needs the bundle whose paths are to go, so one reference is kept. It also shows at
    // the end that the index holds none: the count is then 1.
    std::shared_ptr<const NAssetBundle> aHeld = a;
    // Only the index holds the bundles now; their path texts are its keys.
    a.reset();
    b.reset();
    ASSERT_TRUE(index.FindFile("bundle/xml/shared.xml"));
    EXPECT_EQ(*index.FindFile("bundle/xml/shared.xml"), "a");
    EXPECT_EQ(*index.FindTemplate("bundle/gui/b.prefab"), "b");
    // Files and templates are looked up apart; a file's path is not found as a template.
    EXPECT_FALSE(index.FindTemplate("bundle/xml/one.xml"));
    index.Remove("a", *aHeld);
    EXPECT_FALSE(index.FindFile("bundle/xml/one.xml"));
    // The path is not handed on to b, although b holds a file of that name as well: it was skipped
    // when b was added.
    EXPECT_FALSE(index.FindFile("bundle/xml/shared.xml"));
    EXPECT_EQ(*index.FindFile("bundle/xml/three.xml"), "b");
    EXPECT_EQ(aHeld.use_count(), 1);
    index.Clear();
    EXPECT_FALSE(index.FindTemplate("bundle/gui/b.prefab"));
}

TEST(NBundlePathIndex, BundlesAddedBetweenLookUpsAndRemovedBeforeOneAreIndexedInOrder) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nclient_bundle_batches_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&folder](const std::string& name, NBundleWriter::Files files) {
        std::string path = (folder / name).string();
        std::string error;
        EXPECT_TRUE(NBundleWriter::WriteBundle(path, files, {}, &error)) << error;
        return NAssetBundle::Open(path, &error);
    };
    auto a = write("a", {{"bundle/xml/shared.xml", "a"}, {"bundle/xml/a.xml", "a"}});
    auto b = write("b", {{"bundle/xml/shared.xml", "b"}});
    auto c = write("c", {{"bundle/xml/shared.xml", "c"}, {"bundle/xml/c.xml", "c"}});
    auto d = write("d", {{"bundle/xml/d.xml", "d"}});
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(a && b && c && d);
    NBundlePathIndex index;
    index.Add("a", a);
    // This look-up makes the index take in a, so b and c come in as a second batch.
    ASSERT_TRUE(index.FindFile("bundle/xml/a.xml"));
    // A later batch: its shared path stays with the first bundle, and a bundle with nothing of its own
    // is not held.
    index.Add("b", b);
    index.Add("c", c);
    EXPECT_EQ(*index.FindFile("bundle/xml/shared.xml"), "a");
    EXPECT_EQ(*index.FindFile("bundle/xml/c.xml"), "c");
    // The only path of b already belongs to a, so the index keeps no reference and the test's own
    // is the last one.
    EXPECT_EQ(b.use_count(), 1);
    // Removed before any look-up: its paths go, and the next look-up indexes what came after.
    index.Add("d", d);
    // Added and removed with no look-up between: d must leave the waiting bundles too, or the
    // look-up below would bring it back.
    index.Remove("d", *d);
    index.Remove("a", *a);
    EXPECT_FALSE(index.FindFile("bundle/xml/d.xml"));
    EXPECT_FALSE(index.FindFile("bundle/xml/shared.xml"));
    EXPECT_EQ(*index.FindFile("bundle/xml/c.xml"), "c");
    EXPECT_EQ(d.use_count(), 1);
    // Clear must drop bundles that are still waiting to be indexed; the count of 1 shows that this
    // one was let go.
    index.Add("d", d);
    index.Clear();
    EXPECT_FALSE(index.FindFile("bundle/xml/d.xml"));
    EXPECT_EQ(d.use_count(), 1);
}

TEST(NBundlePathIndex, EveryPathLeftFindsItsBundleAfterManyRemovals) {
    // Its files go before the look-ups; the folder goes too when a bundle is not written.
    const testsupport::TempFolder folder("nclient-bundle-many");
    // 12 bundles with 50 files and 50 templates each give 1200 paths, enough for many of them to
    // meet in the table.
    constexpr int kBundles = 12;
    constexpr int kPaths = 50;
    auto pathOf = [](int bundle, int p) {
        return "bundle/xml/b" + std::to_string(bundle) + "/p" + std::to_string(p) + ".xml";
    };
    std::vector<std::shared_ptr<NAssetBundle>> bundles;
    for (int b = 0; b < kBundles; ++b) {
        NBundleWriter::Files files;
        std::vector<std::string> templates;
        for (int p = 0; p < kPaths; ++p) {
            files.emplace_back(pathOf(b, p), "x");
            templates.push_back("bundle/gui/b" + std::to_string(b) + "/t" + std::to_string(p) + ".prefab");
        }
        std::string path = (folder / ("b" + std::to_string(b))).string();
        std::string error;
        ASSERT_TRUE(NBundleWriter::WriteBundle(path, files, templates, &error)) << error;
        bundles.push_back(NAssetBundle::Open(path, &error));
        ASSERT_TRUE(bundles.back()) << error;
    }
    // The open bundles stay in the vector, which is what allows b7 to be added again at the end.
    std::filesystem::remove_all(folder.Path());
    NBundlePathIndex index;
    for (int b = 0; b < kBundles; ++b) {
        index.Add("b" + std::to_string(b), bundles[static_cast<std::size_t>(b)]);
    }
    // Removed out of order, with look-ups between, so that freed places are refilled and runs of the table
    // close up over them.
    std::vector<bool> removed(kBundles, false);
    // After each removal all 12 bundles are checked, not just the removed one, because closing a
    // gap could lose a path of another bundle.
    for (int b : {7, 0, 11, 4, 5, 9}) {
        index.Remove("b" + std::to_string(b), *bundles[static_cast<std::size_t>(b)]);
        removed[static_cast<std::size_t>(b)] = true;
        for (int other = 0; other < kBundles; ++other) {
            const std::string name = "b" + std::to_string(other);
            for (int p = 0; p < kPaths; ++p) {
                const std::string* file = index.FindFile(pathOf(other, p));
                const std::string* found = index.FindTemplate("bundle/gui/b" + std::to_string(other) + "/t" +
                                                              std::to_string(p) + ".prefab");
                if (removed[static_cast<std::size_t>(other)]) {
                    EXPECT_FALSE(file) << pathOf(other, p);
                    EXPECT_FALSE(found);
                } else {
                    // Must stop the test here, since the next lines follow both pointers.
                    ASSERT_TRUE(file && found) << pathOf(other, p) << " after removing b" << b;
                    EXPECT_EQ(*file, name);
                    EXPECT_EQ(*found, name);
                }
            }
        }
    }
    // A removed bundle registered again takes its paths back.
    index.Add("b7", bundles[7]);
    ASSERT_TRUE(index.FindFile(pathOf(7, 3)));
    EXPECT_EQ(*index.FindFile(pathOf(7, 3)), "b7");
}
