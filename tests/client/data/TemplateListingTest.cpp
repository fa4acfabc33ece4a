#include "client/content/NClientContent.h"
#include "client/resources/NObjectTemplate.h"
#include "tests/support/BundleLists.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// Every template the client builds under a bundle path is listed by the sample bundle of its folder, as the
// loader finds a key only in a bundle that lists it: the lobby's school dialog was built but not listed, and
// its button only logged "cant find".
namespace {

class TemplateListingTest : public testsupport::SamplePackTest {};

std::set<std::string> Listed(const std::filesystem::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.insert(line);
        }
    }
    return lines;
}

TEST_F(TemplateListingTest, EveryBuiltTemplateOfABundleFolderIsListedByThatBundle) {
    NClientContent::Register();
    std::map<std::string, std::set<std::string>> bundles;
    std::vector<std::string> unlisted;
    int checked = 0;
    for (const std::string& path : NObjectTemplate::Paths()) {
        // "bundle/gui/achievement/X.prefab": the gui bundle's. Tests register their own under "test/".
        if (path.rfind("bundle/", 0) != 0 || path.find('/', 7) == std::string::npos ||
            path.find("/test/") != std::string::npos) {
            continue;
        }
        const std::string index = testsupport::SampleBundleListOf(path);
        if (index.empty()) {
            continue;
        }
        if (!bundles.count(index)) {
            bundles[index] = Listed(index);
        }
        ++checked;
        if (!bundles[index].count(path)) {
            unlisted.push_back(path);
        }
    }
    ASSERT_GE(checked, 300);
    std::string lines;
    for (const std::string& path : unlisted) {
        lines += "\n  " + path;
    }
    EXPECT_TRUE(unlisted.empty()) << "built but listed by no bundle:" << lines;
}

}  // namespace
