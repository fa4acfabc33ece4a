/*
 * Checks how the table manager turns text, slang, security, policy and fallback-term files into
 * records, by writing small XML or snapshot files and comparing what the manager then holds and
 * logs. A case writes its files, puts their keys into one of the manager's path lists and calls a
 * load, or a getter that loads on demand. The path lists and load flags carry the state between
 * calls: strings and security empty their list after a good read, while the policy keeps its list
 * and reads again. The fallback terms live in static members instead, so they are shared by every
 * manager and have a fixture of their own.
 */
#include "client/data/AES256Cipher.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NSecurityData.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBuiltinText.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/app/TermFixture.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// A table manager with a loader, reading "bundle/..." keys from a fixture folder of the test's own.
class TextTablesTest : public testsupport::FrameTest {
protected:
    // The folder stands before the loader and the manager are made, so neither exists at a time
    // when "bundle/..." keys would lead somewhere else.
    void SetUp() override {
        FrameTest::SetUp();
        m_Bundle.emplace();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        m_Bundle.reset();
        FrameTest::TearDown();
    }
    // Writes bundle/xml/NAME with the rows inside a document element.
    void WriteTable(const std::string& name, const std::string& rows) {
        // The rows go in unescaped, so a caller must pass well-formed markup. The declared
        // encoding matters for the cases that write Japanese text.
        WriteFile(name, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>" + rows + "</Table>\n");
    }
    // Takes any bytes, so it serves for XML, key files and binary snapshots alike. The name is
    // relative to xml/: "K.bin" written here is read back under the key "bundle/xml/K.bin".
    void WriteFile(const std::string& name, const std::string& bytes) {
        m_Bundle->Write("xml/" + name, bytes);
    }
    // Looks through the lines of every log level, because a secret printed as a mere warning would
    // be as bad as one in an error.
    static bool AnyLineContains(const eng::testing::LogCapture& log, std::string_view text) {
        for (const auto& line : log.Lines()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Optional so that the folder's life is bound to SetUp and TearDown, not to the construction
    // of the fixture object.
    std::optional<testsupport::BundleFolder> m_Bundle;
    // Not owned here: the component belongs to the "Data" scene object.
    NDataManager* m_Data = nullptr;
};

// ---- the sample pack ----

TEST(TextTablesSample, TheSamplePackReadsEveryTextTableAndItsSecurityTableMatchesTheTestServersFile) {
    // No fixture stands behind this case, so it resets the engine itself at both ends; otherwise
    // its loader and manager could still be there for the next test.
    eng::testing::ResetEngine();
    eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    eng::testing::LogCapture log;
    // Must come first: no path is set by hand here, so the loads below depend on the path lists
    // this call fills.
    data->LoadXmlList();
    data->LoadStringData();
    EXPECT_EQ(data->FindStringDataMap(1), "bundle/model/hero/h1001/h1001.prefab");
    EXPECT_EQ(data->FindStringDataMap(60), "The Vale");
    // The count is checked next to the two lookups because a row lost elsewhere in the table would
    // leave both of them right.
    EXPECT_EQ(data->m_StringDataMap.Size(), 77u);
    data->LoadSlangData();
    EXPECT_EQ(data->m_SlangDataList,
              (std::vector<std::string>{"badword", "cheater", "scammer", "idiot", "ぼったくり"}));

    // No load call is needed before this, as the getter reads the table on demand. The server's
    // JSON is read on its own and must give the same key and IV, since text sealed on one side can
    // be opened on the other only with equal values.
    const NSecurityData* security = data->SecurityData();
    std::optional<NSecurityData> server = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    ASSERT_TRUE(security);
    ASSERT_TRUE(server);
    EXPECT_EQ(security->key, server->key);
    EXPECT_EQ(security->iv, server->iv);
    EXPECT_EQ(security->key_file, "bundle/xml/String.xml");
    EXPECT_TRUE(data->m_SecurityDataPaths.empty());

    // Unlike SecurityData, PolicyData does not load on demand, so this call has to precede it.
    data->LoadContentsData();
    std::shared_ptr<const NPolicyData> policy = data->PolicyData();
    ASSERT_TRUE(policy);
    EXPECT_EQ(policy->m_BundleVersion, 10203u);
    EXPECT_EQ(policy->m_Visible, 1);
    EXPECT_EQ(policy->m_LockContent.size(), 3u);
    // The same content gets two answers on two platforms, so a lock is matched on the pair and not
    // on the content alone.
    EXPECT_TRUE(policy->IsLock(NPolicyLockContent::Guild_War, eng::RuntimePlatform::IPhonePlayer));
    EXPECT_FALSE(policy->IsLock(NPolicyLockContent::Guild_War, eng::RuntimePlatform::Android));
    EXPECT_TRUE(policy->IsLock(NPolicyLockContent::DragonTower_Over_6, eng::RuntimePlatform::LinuxPlayer));
    EXPECT_EQ(policy->m_LockLanguageLIVE, std::vector<std::string>{"繁體中文"});
    EXPECT_EQ(policy->m_ForumURL_Live, "forum.example.com/sample");
    EXPECT_FALSE(data->HasLoadFailures());
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    eng::testing::ResetEngine();
}

// ---- fallback terms ----

// The fallback term table of the test's own, under any document element name.
class FallbackTermTest : public apptest::TermTest {
protected:
    void WriteTerms(const std::string& terms) { WriteRaw("<Anything>" + terms + "</Anything>"); }
};

// Of the five records two are stored. The first has no name, the second has no text, and the
// fourth repeats Label_Ok, so it is dropped whole and does not replace "OK". Label_Ok keeps five
// languages, ko, en, ja, zh-CN and zh-TW, because its second ko text is ignored. Within one record
// the rule for Keys is the reverse: the last one names it, which gives Label_New.
TEST_F(FallbackTermTest, TermsAreKeptByTheirFirstRecordAndTheFirstTextOfEachLanguage) {
    WriteTerms(
        "<T><ko>없음</ko></T>"                      // no Keys: not stored
        "<T><Keys>Label_Empty</Keys><en></en></T>"  // no text: not stored
        "<T><Keys>Label_Ok</Keys><ko>확인</ko><ko>둘째</ko><en>OK</en><ja>了解</ja>"
        "<zh-CN>确定</zh-CN><zh-TW>確定</zh-TW></T>"
        "<T><Keys>Label_Ok</Keys><en>Second</en></T>"                        // a later record of the name
        "<T><Keys>Label_Old</Keys><Keys>Label_New</Keys><en>New</en></T>");  // a later Keys wins
    NDataManager::LoadTerm();
    EXPECT_TRUE(NDataManager::IsLoadTerm);
    ASSERT_EQ(NDataManager::m_BuildInTerm.size(), 2u);
    EXPECT_EQ(NDataManager::m_BuildInTerm.at("Label_Ok").Languages.size(), 5u);
    EXPECT_TRUE(NDataManager::m_BuildInTerm.contains("Label_New"));

    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    // The language is given by its display name, and an empty one reads the Japanese text. Where a
    // language is unknown, or the record has no text in it, the term's own name comes back.
    // Label_New has only an English text, yet Korean gets "Label_New" and not "New", so there is
    // no detour through another language.
    const Case cases[] = {
        {"한국어", "Label_Ok", "확인"},
        {"English", "Label_Ok", "OK"},
        {"日本語", "Label_Ok", "了解"},
        {"", "Label_Ok", "了解"},
        {"簡體中文", "Label_Ok", "确定"},
        {"繁體中文", "Label_Ok", "確定"},
        {"Deutsch", "Label_Ok", "Label_Ok"},
        {"한국어", "Label_New", "Label_New"},
        {"English", "Label_Empty", "Label_Empty"},
        {"English", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term);
        // The language is looked up at the time of each translation, so switching it between cases
        // needs no reload of the table.
        eng::TermStore::Get().SetCurrentLanguage(c.language);
        EXPECT_EQ(NDataManager::GetTermTranslation(c.term), c.expected);
    }
}

// IsLoadTerm records that a read was tried, not that it found something. While it is set, a lookup
// works with the table as it is, even an empty one.
TEST_F(FallbackTermTest, TheTableIsReadOnceAndOutlivesClearData) {
    eng::testing::LogCapture log;
    NDataManager::LoadTerm();  // no resource: silent, and not tried again
    EXPECT_TRUE(NDataManager::IsLoadTerm);
    EXPECT_EQ(log.Lines().size(), 0u);
    {
        // Written behind the table's back: it is not read again.
        std::ofstream out(m_Folder / "Language" / "NSimpleTermDatas.xml", std::ios::binary);
        // The enclosing block closes the stream and so flushes it. The lookup below then returns
        // the bare name because the table is not read again, and not because the file was still
        // incomplete.
        out << "<A><T><Keys>Label_Ok</Keys><en>OK</en></T></A>";
    }
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "Label_Ok");

    // The reset lets the next lookup read the file without a call to LoadTerm, which shows that
    // translation loads the table on demand.
    NDataManager::ResetTermTable();
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "OK");
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    // ClearData works on one manager, while the terms are static. Fallback texts therefore stay
    // available after a manager has dropped its tables.
    data->ClearData();
    EXPECT_TRUE(NDataManager::IsLoadTerm);
    EXPECT_EQ(NDataManager::m_BuildInTerm.size(), 1u);
}

// ---- strings and slang ----

TEST_F(TextTablesTest, StringRowsStartEmptyAndTheFirstTextOfAnIdStays) {
    // Five rows leave two entries, ids 5 and 0. Ids 6 and 7 have no text and are not stored, and a
    // lookup answers an empty string for them just as for an unknown id, so the map's size is
    // needed to tell the difference.
    WriteTable("String.xml",
               "<r><id>5</id><string>five</string></r>"
               "<r><id>6</id></r>"                        // no text: nothing, not the row before's
               "<r><id>7</id><string></string></r>"       // empty text: nothing
               "<r><id>5</id><string>again</string></r>"  // repeated id: the first text stays
               "<r><string>no id</string></r>");          // no id: its own default, not the row before's
    eng::testing::LogCapture log;
    // Setting the path is enough: the first lookup below triggers the read, and the list is empty
    // afterwards.
    m_Data->m_StringDataPaths = {"bundle/xml/String.xml"};
    EXPECT_EQ(m_Data->FindStringDataMap(5), "five");
    EXPECT_EQ(m_Data->FindStringDataMap(6), "");
    EXPECT_EQ(m_Data->FindStringDataMap(7), "");
    EXPECT_EQ(m_Data->FindStringDataMap(0), "no id");
    EXPECT_EQ(m_Data->m_StringDataMap.Size(), 2u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LoadStringData: 5 duplicated."));
    EXPECT_TRUE(m_Data->m_StringDataPaths.empty());
}

// Files of one table are not merged. Reading B.xml discards what A.xml gave, even though their ids
// 1 and 2 do not collide, and a warning names the file that lost its rows.
TEST_F(TextTablesTest, ALaterFileReplacesTheRowsOfAnEarlierOneAndSaysSo) {
    WriteTable("A.xml", "<r><id>1</id><string>a</string></r>");
    WriteTable("B.xml", "<r><id>2</id><string>b</string></r>");
    WriteTable("SlangA.xml", "<r><string>x</string></r>");
    WriteTable("SlangB.xml", "<r><string>a</string></r><r><string>b</string></r><r><string>a</string></r>");
    eng::testing::LogCapture log;
    m_Data->m_StringDataPaths = {"bundle/xml/A.xml", "bundle/xml/B.xml"};
    m_Data->LoadStringData();
    EXPECT_EQ(m_Data->FindStringDataMap(1), "");
    EXPECT_EQ(m_Data->FindStringDataMap(2), "b");
    EXPECT_TRUE(log.Contains(
        eng::LogLevel::Warning,
        "LoadStringData: the rows of bundle/xml/A.xml are replaced by those of bundle/xml/B.xml"));
    m_Data->m_SlangDataPaths = {"bundle/xml/SlangA.xml", "bundle/xml/SlangB.xml"};
    m_Data->LoadSlangData();
    // The word "a" stays in the list twice: slang rows are kept in file order without a check for
    // repeats, unlike string ids.
    EXPECT_EQ(m_Data->m_SlangDataList, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "LoadSlangData: the rows of bundle/xml/SlangA.xml"));
}

// ---- security ----

constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";
// Sixteen characters against the key's thirty-two, the two lengths that Build_KeyIv also produces.
// A value of another length is refused when the table loads.
constexpr const char* kIv = "fedcba9876543210";

// Security rows share one record, where string rows each start empty. The second row carries a key
// alone, so it replaces the first key while the IV and key_file of the first row remain.
TEST_F(TextTablesTest, SecurityRowsWriteIntoOneRecordAndTheValuesNeverReachTheLog) {
    WriteTable("Security.xml", std::string("<r><key>first-key-that-is-replaced</key><iv>") + kIv +
                                   "</iv><key_file>bundle/xml/K.bin</key_file></r><r><key>" + kKey +
                                   "</key></r>");
    eng::testing::LogCapture log;
    m_Data->m_SecurityDataPaths = {"bundle/xml/Security.xml"};
    const NSecurityData* security = m_Data->SecurityData();
    ASSERT_TRUE(security);
    EXPECT_EQ(security->key, kKey);
    EXPECT_EQ(security->iv, kIv);
    EXPECT_EQ(security->key_file, "bundle/xml/K.bin");
    EXPECT_TRUE(m_Data->m_SecurityDataPaths.empty());
    // The cipher takes its key from the table.
    std::optional<std::string> sealed = AES256Cipher::AES_encrypt("body");
    ASSERT_TRUE(sealed);
    // Opened with the key and IV spelled out, so the text comes back only if the sealing above
    // really used the table's values.
    EXPECT_EQ(AES256Cipher::AES_decrypt(*sealed, kKey, kIv), "body");

    // A key of the wrong length is an error that names no value.
    WriteTable("Security.xml", "<r><key>short-secret</key></r>");
    // Both lines are needed for a second read: while the flag is set a load returns without
    // reading, and the first read has emptied the path list.
    m_Data->m_SecurityDataLoad = false;
    m_Data->m_SecurityDataPaths = {"bundle/xml/Security.xml"};
    m_Data->LoadSecurityData();
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "LoadSecurityData: the key or IV is not of the cipher's length"));
    // The log spans both loads. "first-key" is just the start of the replaced key, so even a
    // shortened print of that value would be found.
    for (const char* secret : {kKey, kIv, "short-secret", "first-key"}) {
        EXPECT_FALSE(AnyLineContains(log, secret)) << secret;
    }
}

// A failed read gives a null record, lists the file among the failures and leaves its path in
// place, which is what makes another try possible.
TEST_F(TextTablesTest, AMissingSecurityFileIsAFailureThatTheNextLoadRetries) {
    eng::testing::LogCapture log;
    m_Data->m_SecurityDataPaths = {"bundle/xml/Security.xml"};
    EXPECT_EQ(m_Data->SecurityData(), nullptr);
    EXPECT_TRUE(m_Data->HasLoadFailures());
    EXPECT_EQ(m_Data->LoadFailures(), std::vector<std::string>{"bundle/xml/Security.xml"});
    EXPECT_EQ(m_Data->m_SecurityDataPaths.size(), 1u);  // kept for the next try

    // The next start-up load reads the table again once its file is there.
    WriteTable("Security.xml", std::string("<r><key>") + kKey + "</key><iv>" + kIv + "</iv></r>");
    // The start-up load takes its paths from this list file, so the security table has to be named
    // in it.
    WriteFile("xmlLoadingList_Varento.xml",
              "<XmlLoadingList><SecurityData><xmlPath>bundle/xml/Security.xml</xmlPath></SecurityData>"
              "</XmlLoadingList>");
    // LoadDataCo is a task spread over frames, so the case steps the engine until
    // sm_LoadedComplete is set, giving up at the limit of 100.
    m_Data->StartTask(m_Data->LoadDataCo());
    ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 100));
    EXPECT_FALSE(m_Data->HasLoadFailures());
    // The member is read directly. SecurityData() would load on demand and could hide a start-up
    // load that had skipped this table.
    ASSERT_TRUE(m_Data->m_SecurityData);
    EXPECT_EQ(m_Data->m_SecurityData->key, kKey);
}

// Build_KeyIv takes the key file's digest and the IV file's digest, then writes the key and the
// IV. The key must follow from the first digest alone and the IV must change with the second. An
// empty digest is valid input and still gives the full lengths of 32 and 16.
TEST(SecurityKeyBuilding, TheProtectingKeyAndIvAreOfTheCiphersLengthsAndDependOnTheirDigest) {
    // MD5_HashString returns 32 lowercase hex digits. The case matters because the digest text
    // itself goes into Build_KeyIv.
    EXPECT_EQ(NDataManager::MD5_HashString("abc"), "9098b617171e5464c43a69093fed6963");
    EXPECT_EQ(NDataManager::MD5_HashString(""), "d41d8cd98f00b204e9800998ecf8427e");
    std::string key;
    std::string iv;
    NDataManager::Build_KeyIv("", "", key, iv);
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(iv.size(), 16u);
    std::string sameKey;
    std::string otherIv;
    NDataManager::Build_KeyIv("", "9098b617171e5464c43a69093fed6963", sameKey, otherIv);
    EXPECT_EQ(sameKey, key);
    EXPECT_NE(otherIv, iv);
    // Key and IV stay apart even when both come from the same digest.
    NDataManager::Build_KeyIv("9098b617171e5464c43a69093fed6963", "9098b617171e5464c43a69093fed6963", key,
                              iv);
    // Were both values derived in the same way from one digest, the IV would simply repeat the
    // first half of the key.
    EXPECT_NE(key.substr(0, 16), iv);
    // A digest is 32 characters long too, so the length check alone would not notice a key that is
    // merely the digest passed through.
    EXPECT_NE(key, "9098b617171e5464c43a69093fed6963");
}

// Puts the manager into snapshot mode. The path list still names Security.xml, but the manager
// then reads Security.bytes beside it. Key and IV files must be written before WriteSnapshot is
// called, because it hashes their content at that moment.
class SecuritySnapshotTest : public TextTablesTest {
protected:
    // A snapshot of the record with key and IV sealed under the key and IV built from the two files' digests.
    void WriteSnapshot(const std::string& keyFile, const std::string& ivFile) {
        std::string protectKey;
        std::string protectIv;
        auto digest = [&](const std::string& path) {
            // No path gives an empty digest, which is not the same as the MD5 of empty bytes. The
            // loader has to treat a missing file name in the same way, or it would build another
            // key and fail to open the record.
            return path.empty() ? std::string() : NDataManager::MD5_HashString(ReadFixture(path));
        };
        NDataManager::Build_KeyIv(digest(keyFile), digest(ivFile), protectKey, protectIv);
        NSecurityData record;
        // If sealing fails, value() throws and ends the case here, before a half-filled snapshot
        // is written.
        record.key = AES256Cipher::AES_encrypt(kKey, protectKey, protectIv).value();
        record.iv = AES256Cipher::AES_encrypt(kIv, protectKey, protectIv).value();
        // The file names stay in plain text: the loader needs them to compute the digests before
        // it can open the sealed values.
        record.key_file = keyFile;
        record.iv_file = ivFile;
        WriteFile("Security.bytes", eng::BinarySnapshot::Write(std::vector<NSecurityData>{record}));
        m_Data->m_ReadFromBin = true;
        m_Data->m_SecurityDataPaths = {"bundle/xml/Security.xml"};
    }
    std::string ReadFixture(const std::string& key) {
        // The fixture folder takes paths without the "bundle/" prefix, so "bundle/xml/K.bin"
        // becomes "xml/K.bin". The key must begin with that prefix, since its length is cut off
        // unchecked.
        return m_Bundle->Read(key.substr(std::string("bundle/").size()));
    }
};

// The caller sees plain values: the getter opens the sealed key and IV in place, so they equal
// kKey and kIv. The second pass repeats this with no key file, where the empty digest takes part
// in building the protecting key.
TEST_F(SecuritySnapshotTest, TheSnapshotsValuesAreDecipheredOnceWithTheDigestsOfItsFiles) {
    WriteFile("K.bin", "bytes of the key file");
    WriteFile("V.bin", "bytes of the iv file");
    for (bool keyFileEmpty : {false, true}) {
        SCOPED_TRACE(keyFileEmpty ? "no key file" : "both files");
        // Without this the second pass would be answered from the record of the first, and the
        // snapshot without a key file would not be read at all.
        m_Data->m_SecurityDataLoad = false;
        WriteSnapshot(keyFileEmpty ? "" : "bundle/xml/K.bin", "bundle/xml/V.bin");
        eng::testing::LogCapture log;
        const NSecurityData* security = m_Data->SecurityData();
        ASSERT_TRUE(security);
        EXPECT_EQ(security->key, kKey);
        EXPECT_EQ(security->iv, kIv);
        EXPECT_TRUE(m_Data->m_SecurityDataPaths.empty());
        // A second call reads nothing and deciphers nothing again.
        m_Data->LoadSecurityData();
        // The record now holds the plain key. Deciphering it again would treat that key as sealed
        // text and spoil it.
        EXPECT_EQ(m_Data->SecurityData()->key, kKey);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    }
}

// The key file is changed after sealing, so its digest and the protecting key built from it no
// longer fit. The record is still returned, but its key is empty, so callers must look at the key
// and not just at the pointer.
TEST_F(SecuritySnapshotTest, AChangedKeyFileLeavesNoKeyAndNamesNoValue) {
    WriteFile("K.bin", "bytes of the key file");
    WriteSnapshot("bundle/xml/K.bin", "");
    WriteFile("K.bin", "other bytes");
    eng::testing::LogCapture log;
    const NSecurityData* security = m_Data->SecurityData();
    ASSERT_TRUE(security);
    EXPECT_TRUE(security->key.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the snapshot's key or IV does not decipher"));
    EXPECT_FALSE(AnyLineContains(log, kKey));
    // With no usable key in the table the cipher returns nothing; it does not go on with an empty
    // key.
    EXPECT_FALSE(AES256Cipher::AES_encrypt("body"));
}

// In snapshot mode a missing snapshot ends the reading as a missing file does; the XML form is not read.
TEST_F(SecuritySnapshotTest, WithoutASnapshotTheReadEnds) {
    // This XML is valid and would load, so a fallback to it would make the null check below fail.
    WriteTable("Security.xml", std::string("<r><key>") + kKey + "</key><iv>" + kIv + "</iv></r>");
    m_Data->m_ReadFromBin = true;
    m_Data->m_SecurityDataPaths = {"bundle/xml/Security.xml"};
    eng::testing::LogCapture log;
    EXPECT_FALSE(m_Data->SecurityData());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LoadSecurityData::xmlbundle/xml/Security.bytes not exist."));
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

// ---- content policy ----

TEST(PolicyConverters, NamesAreMatchedExactlyAndAnUnknownNameIsLoggedAsNone) {
    struct Case {
        const char* text;
        NPolicyLockContent content;
        NPlatform platform;
    };
    // Each name goes through both converters, so a content name is expected to be unknown as a
    // platform and the other way round. "storymode" differs from "StoryMode" only in case and
    // matches nothing.
    const Case cases[] = {
        {"StoryMode", NPolicyLockContent::StoryMode, NPlatform::None},
        {"Promote_Core", NPolicyLockContent::Promote_Core, NPlatform::None},
        {"IOS", NPolicyLockContent::None, NPlatform::IOS},
        {"Android", NPolicyLockContent::None, NPlatform::Android},
        {"storymode", NPolicyLockContent::None, NPlatform::None},
        {"", NPolicyLockContent::None, NPlatform::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case keeps an error of an earlier name from satisfying the
        // checks of the next.
        eng::testing::LogCapture log;
        EXPECT_EQ(NPolicyData::StrToLockContent(c.text), c.content);
        EXPECT_EQ(NPolicyData::StrToPlatform(c.text), c.platform);
        EXPECT_EQ(
            log.Contains(eng::LogLevel::Error, std::string("StrToLockContent Error, Can not find ") + c.text),
            c.content == NPolicyLockContent::None);
        EXPECT_EQ(
            log.Contains(eng::LogLevel::Error, std::string("StrToPlatform Error, Can not find ") + c.text),
            c.platform == NPlatform::None);
    }
    // Pins the numbers as well as the names: a value inserted earlier in the enumeration would
    // shift these two.
    EXPECT_EQ(static_cast<int>(NPolicyLockContent::Coupon), 3);
    EXPECT_EQ(static_cast<int>(NPolicyLockContent::Promote_Core), 34);
}

// Each row starts a new policy, so the Arena lock of the first row is gone when the second has
// been read. This is the opposite of the security rows, which add to one record.
TEST_F(TextTablesTest, ThePolicyIsTheLastRowAndEveryCallReadsTheFilesAgain) {
    WriteTable(
        "Contents.xml",
        "<a><bundleVersion>1</bundleVersion><lock><content>Arena</content><platform>IOS</platform></lock></a>"
        "<b><bundleVersion>4294967296123</bundleVersion>"
        "<lock><content>StoryMode</content></lock>"  // no platform: no entry
        "<lock><content>Coupon</content><platform>Android</platform></lock>"
        "<lock><content>Coupon</content><platform>Android</platform></lock>"
        "<locklanguageLIVE>English</locklanguageLIVE><locklanguageLIVE>English</locklanguageLIVE>"
        "<locklanguageTEST>日本語</locklanguageTEST><needStage7DayPackage>-1</needStage7DayPackage></b>");
    m_Data->m_ContentsDataPaths = {"bundle/xml/Contents.xml"};
    EXPECT_FALSE(m_Data->PolicyData());
    m_Data->LoadContentsData();
    std::shared_ptr<const NPolicyData> first = m_Data->PolicyData();
    ASSERT_TRUE(first);
    // The value does not fit in 32 bits, so it comes back whole only if it is parsed and stored as
    // a wider number.
    EXPECT_EQ(first->m_BundleVersion, 4294967296123u);
    EXPECT_EQ(first->m_NeedStage7DayPackage, -1);
    // The second row has three locks. The one without a platform is dropped and the repeated
    // Coupon is stored twice, giving 2, while the repeated lock language below is stored once.
    EXPECT_EQ(first->m_LockContent.size(), 2u);
    EXPECT_TRUE(first->IsLock(NPolicyLockContent::Coupon, eng::RuntimePlatform::Android));
    EXPECT_FALSE(first->IsLock(NPolicyLockContent::Arena, eng::RuntimePlatform::IPhonePlayer));
    EXPECT_FALSE(first->IsLock(NPolicyLockContent::StoryMode, eng::RuntimePlatform::Android));
    EXPECT_EQ(first->m_LockLanguageLIVE, std::vector<std::string>{"English"});
    EXPECT_EQ(first->m_LockLanguageTEST, std::vector<std::string>{"日本語"});
    // The path stays listed after a good read, and that is what allows the next call to read the
    // file again.
    EXPECT_EQ(m_Data->m_ContentsDataPaths.size(), 1u);

    WriteTable("Contents.xml", "<r><visible>1</visible></r>");
    m_Data->LoadContentsData();
    // A reload publishes a new record instead of changing the old one, so a holder of the earlier
    // shared pointer keeps a consistent policy. Fields absent from the new row are back at their
    // defaults, as the empty lock list shows.
    ASSERT_NE(m_Data->PolicyData(), first);
    EXPECT_EQ(m_Data->PolicyData()->m_Visible, 1);
    EXPECT_TRUE(m_Data->PolicyData()->m_LockContent.empty());

    // A missing file is logged and keeps the record read before.
    m_Bundle->Remove("xml/Contents.xml");
    std::shared_ptr<const NPolicyData> kept = m_Data->PolicyData();
    eng::testing::LogCapture log;
    m_Data->LoadContentsData();
    // The same pointer is expected, not just equal content: a failed load must leave the published
    // record alone, while still being listed as a failure.
    EXPECT_EQ(m_Data->PolicyData(), kept);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "LoadContentsData::xmlbundle/xml/Contents.xml not exist."));
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

}  // namespace
