#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NTrapData.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// The snapshots the bundle packer writes: made from the sample pack's XML tables, they read back in snapshot
// mode to the same tables, with no XML file opened.
namespace table_snapshots_test {

namespace fs = std::filesystem;

class TableSnapshotsTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        for (const fs::directory_entry& entry : fs::directory_iterator("samples/bundle/xml")) {
            std::ifstream in(entry.path(), std::ios::binary);
            WriteFile("xml/" + entry.path().filename().string(),
                      std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    static std::map<std::string, std::string> ByPath(const std::vector<NDataManager::TableSnapshot>& files) {
        std::map<std::string, std::string> byPath;
        for (const NDataManager::TableSnapshot& file : files) {
            byPath[file.path] = file.bytes;
        }
        return byPath;
    }
};

TEST_F(TableSnapshotsTest, TheSamplePackReadsBackFromItsSnapshotsAlone) {
    const std::map<std::string, std::string> fromXml = ByPath(m_Data->MakeTableSnapshots());
    ASSERT_FALSE(m_Data->HasLoadFailures());
    EXPECT_TRUE(fromXml.contains("bundle/xml/Card.bytes"));
    EXPECT_TRUE(fromXml.contains("bundle/xml/Security.bytes"));
    EXPECT_TRUE(fromXml.contains("bundle/xml/Trap.bytes"));
    EXPECT_FALSE(fromXml.contains("bundle/xml/Quest.bytes"));  // no snapshot form: always XML
    const std::string key = m_Data->m_SecurityData->key;
    const std::string iv = m_Data->m_SecurityData->iv;

    // Every table XML with a snapshot is made unreadable, but the security key's two files (their digests
    // protect the snapshot's key and IV): snapshot mode must not open them.
    for (const auto& [path, bytes] : fromXml) {
        const std::string relative = path.substr(std::string("bundle/").size());
        WriteFile(relative, bytes);
        const std::string xml = relative.substr(0, relative.size() - std::string(".bytes").size()) + ".xml";
        if (xml != "xml/String.xml" && xml != "xml/Slang.xml") {
            WriteFile(xml, "not a table");
        }
    }
    m_Log->Clear();
    m_Data->m_ReadFromBin = true;
    const std::map<std::string, std::string> fromSnapshots = ByPath(m_Data->MakeTableSnapshots());
    EXPECT_FALSE(m_Data->HasLoadFailures());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(fromSnapshots.size(), fromXml.size());
    for (const auto& [path, bytes] : fromXml) {
        EXPECT_TRUE(fromSnapshots.contains(path) && fromSnapshots.at(path) == bytes) << path;
    }
    // The security record deciphers to the XML's key and IV; a trap finds its heroes again.
    ASSERT_TRUE(m_Data->m_SecurityData);
    EXPECT_EQ(m_Data->m_SecurityData->key, key);
    EXPECT_EQ(m_Data->m_SecurityData->iv, iv);
    std::shared_ptr<const NTrapData> trap = m_Data->FindTrapData(4301);
    ASSERT_TRUE(trap);
    ASSERT_TRUE(trap->m_TrapData);
    EXPECT_EQ(trap->m_TrapData->m_CardIndex, 1003);
    EXPECT_GT(m_Data->m_CardDataMap.Size(), 0u);
}

}  // namespace table_snapshots_test
