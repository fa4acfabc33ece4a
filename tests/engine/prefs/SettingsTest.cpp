/*
 * Puts the settings stores through reopening, killed processes, locks, corruption, missing
 * permissions and lost or wrong keys, and checks what is left in memory, in the file and in the
 * log. Where a test is about the file, it reads through a reopened or separate store, because a
 * value still held in memory would prove nothing. The protected store needs two files, a database
 * and a key, and tests remove or replace the key between openings. Tests of the process-wide
 * settings choose their path first, and the fixture resets it afterwards.
 */
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::SettingsStore;

namespace {

// Gives each test a temporary folder and a database path one level below it. The "data" folder is
// not created here: a store that opens the path has to make it, and tests that write the file by
// hand create it themselves.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        m_Path = (m_Folder / "data" / "prefs.db").string();
    }
    void TearDown() override {
        // The path is shared by the whole process, so it is reset before the folder goes; a later
        // test would otherwise inherit a path into a deleted folder.
        eng::Settings::SetPath({});
        std::error_code error;
        fs::remove_all(m_Folder, error);
    }
    // Returns the raw bytes of a file. A missing file gives an empty string, so a caller can
    // append a "-wal" file that may not exist.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Runs the body in a child process that cannot write where root could (root ignores file modes, so a
    // root test drops to the unprivileged user first); the child's findings come back as text, empty when
    // every check held.
    static std::string InUnprivilegedChild(const std::function<std::string()>& body) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            return "no pipe";
        }
        pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::string findings;
            // The group is dropped first, because after setuid the process would no longer have
            // the right to change it. A run that is not root skips this and goes straight to the
            // body.
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                findings = "cannot drop privileges";
            } else {
                findings = body();
            }
            // The exit status tells the parent whether the findings were written whole. Leaving
            // through _exit keeps the child from returning into the test runner, where it would go
            // on as a second copy of it.
            ssize_t written = ::write(pipeEnds[1], findings.data(), findings.size());
            ::_exit(written == static_cast<ssize_t>(findings.size()) ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        std::string findings;
        char buffer[256];
        // Reading stops at end of file, which comes only once every write end is closed; that is
        // why the parent closes its own copy before this loop. Draining the pipe before waiting
        // also keeps a child with long findings from blocking on a full pipe while the parent
        // waits for it.
        for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) {
            findings.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that crashes may have written nothing, and empty findings mean success, so any
        // abnormal end adds text of its own.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            findings += " (child failed)";
        }
        return findings;
    }

    fs::path m_Folder;
    std::string m_Path;
};

TEST_F(SettingsTest, ValuesSurviveReopening) {
    {
        // The inner scope destroys this store before the next one opens, so the values below come
        // from the file.
        SettingsStore store;
        ASSERT_TRUE(store.Open(m_Path));
        store.SetInt("N_LAST_DECK", 3);
        store.SetFloat("N_MUSIC_VOLUME", 0.55f);
        store.SetString("N_USER_GUID", "guid-1");
        store.SetString("N_LAST_PVP_SEASON", "");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
    }
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetInt("N_LAST_DECK"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("N_MUSIC_VOLUME"), 0.55f);
    EXPECT_EQ(store.GetString("N_USER_GUID"), "guid-1");
    // An empty string is a stored value, not an absent one: the key has to be there after
    // reopening.
    EXPECT_TRUE(store.HasKey("N_LAST_PVP_SEASON"));
    EXPECT_FALSE(store.HasKey("gone"));
    // Closing and opening again shows that the deletion reached the file and not just the values
    // in memory.
    store.DeleteAll();
    store.Close();
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_FALSE(store.HasKey("N_LAST_DECK"));
}

TEST_F(SettingsTest, TheRevisionMovesWithEveryChangeOfWhatTheStoreHolds) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    store.SetString("kept", "a");
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool moves;
    };
    // The cases run in order on one store, and each starts from what the one before left. "The
    // same value" changes nothing only because the case above it wrote "b", and the second
    // deletion finds no key because the first removed it.
    const Case cases[] = {
        {"a new value", [&] { store.SetString("kept", "b"); }, true},
        {"the same value", [&] { store.SetString("kept", "b"); }, false},
        {"a deferred value", [&] { store.SetIntDeferred("later", 2); }, true},
        {"a deleted key", [&] { store.DeleteKey("kept"); }, true},
        {"a key that is not there deleted", [&] { store.DeleteKey("kept"); }, false},
        {"every key deleted", [&] { store.DeleteAll(); }, true},
        {"closed", [&] { store.Close(); }, true},
        {"opened", [&] { ASSERT_TRUE(store.Open(m_Path)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::uint64_t before = store.Revision();
        c.apply();
        // Only a difference is required, so one change may move the revision by more than one
        // step.
        EXPECT_EQ(store.Revision() != before, c.moves);
    }
    // Another store never shows a revision this one has shown.
    SettingsStore other;
    // This store has not been opened, so even its starting revision is already above the other's.
    EXPECT_GT(other.Revision(), store.Revision());
}

TEST_F(SettingsTest, MissingOrOtherTypeReadsTheDefault) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    // Types are not converted on reading: "12" would parse as a number, yet GetInt gives -1, and
    // the integer 7 is not read as a float or a string.
    store.SetString("text", "12");
    store.SetInt("number", 7);
    EXPECT_EQ(store.GetInt("missing", 30), 30);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("number", 0.7f), 0.7f);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    // A new type replaces the old one.
    store.SetFloat("number", 1.5f);
    // A key holds one type at a time: once the float is stored, the integer 7 is gone and GetInt
    // falls back to -1.
    EXPECT_EQ(store.GetInt("number", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("number"), 1.5f);
}

TEST_F(SettingsTest, KeysAndValuesNeverBecomeSql) {
    // Pasted into a statement, this key would end the quoted text and drop the table. The value
    // tries the same with a DELETE, and adds a newline, a double quote and bytes outside ASCII
    // that must come back unchanged.
    const std::string key = "a'); DROP TABLE prefs; --";
    const std::string value = "'; DELETE FROM prefs; --\n\"\xed\x95\x9c";
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(m_Path));
        store.SetString("other", "kept");
        store.SetString(key, value);
        // Spliced into a WHERE clause, this would match every row. Bound as plain text it matches
        // none, so both stored values must survive it.
        store.DeleteKey("x' OR '1'='1");
    }
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetString(key), value);
    EXPECT_EQ(store.GetString("other"), "kept");
}

TEST_F(SettingsTest, AKilledProcessLosesNoCompletedWrite) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store;
        store.Open(m_Path);
        for (int i = 0; i < 20; ++i) {
            store.SetInt("count", i);
        }
        // No save or close follows. SIGKILL lets no destructor run, so whatever the parent reads
        // must have been committed by the Set calls themselves.
        store.SetString("last", "written");
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child died by the signal and did not get as far as its own exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    // The loop writes 0 to 19 under one key, so the last completed write is 19.
    EXPECT_EQ(store.GetInt("count"), 19);
    EXPECT_EQ(store.GetString("last"), "written");
}

// A deferred value reads at once and reaches the file only with a save (one commit for the lot); an
// immediate write or a delete of the same key in between wins over it.
TEST_F(SettingsTest, DeferredWritesReadAtOnceAndReachTheFileWithTheSave) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    store.SetInt("N_LAST_DECK", 1);
    // The last deferred value counts: after 2, 3, 2 the store reads 2, while the file still holds
    // the 1 written at once above.
    for (int deck : {2, 3, 2}) {
        store.SetIntDeferred("N_LAST_DECK", deck);
    }
    store.SetIntDeferred("overwritten", 5);
    store.SetInt("overwritten", 6);
    store.SetIntDeferred("deleted", 7);
    store.DeleteKey("deleted");
    EXPECT_EQ(store.GetInt("N_LAST_DECK"), 2);
    EXPECT_TRUE(store.HasWaitingWrites());
    {
        // A second store sees only what is committed: the old 1 for the deck, but 6 for the other
        // key, since SetInt does not wait for a save.
        SettingsStore other;
        ASSERT_TRUE(other.Open(m_Path));
        EXPECT_EQ(other.GetInt("N_LAST_DECK"), 1);
        EXPECT_EQ(other.GetInt("overwritten"), 6);
    }
    store.Save();
    EXPECT_FALSE(store.HasWaitingWrites());
    // Set after the save, so only Close can carry this value into the file. Reading 4 after
    // reopening shows that closing saves what is waiting.
    store.SetIntDeferred("N_LAST_DECK", 4);
    store.Close();
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetInt("N_LAST_DECK"), 4);
    EXPECT_EQ(store.GetInt("overwritten"), 6);
    // The deferred 7 must have been dropped by the delete; otherwise the save would have brought
    // the key back.
    EXPECT_FALSE(store.HasKey("deleted"));
}

// The application commits the main store's deferred values at the end of every frame.
TEST_F(SettingsTest, AFrameEndsWithTheDeferredValuesSaved) {
    eng::Settings::SetPath(m_Path);
    eng::Settings::Main().SetIntDeferred("N_LAST_DECK", 3);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(eng::Settings::Main().HasWaitingWrites());
    // Reads through a store of its own, so the value must have come from the file and not from the
    // main store's memory.
    SettingsStore other;
    ASSERT_TRUE(other.Open(m_Path));
    EXPECT_EQ(other.GetInt("N_LAST_DECK"), 3);
    eng::testing::ResetEngine();
}

TEST_F(SettingsTest, CorruptFileIsReportedOnceMovedAsideAndReplaced) {
    fs::create_directories(fs::path(m_Path).parent_path());
    std::string garbage(8192, '\0');
    // The first byte comes out as (0 * 131 + 7) % 251 = 7, which is not how an SQLite file starts,
    // so the content cannot pass for a database.
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    }
    std::ofstream(m_Path, std::ios::binary) << garbage;

    eng::testing::LogCapture log;
    SettingsStore store;
    // Opening succeeds even so, because a new database takes the place of the one moved aside.
    EXPECT_TRUE(store.Open(m_Path));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
    EXPECT_EQ(ReadAll(m_Path + ".corrupt"), garbage);
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("N_RENDER", 30);
    store.Close();
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetInt("N_RENDER"), 30);
    // Still one error after the second opening: the replacement is a valid file and is not
    // reported again.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(SettingsTest, ASecondCorruptionKeepsTheFirstSavedCopy) {
    fs::create_directories(fs::path(m_Path).parent_path());
    // The expected names by round. The first copy gets the plain suffix; the next two find it
    // taken and get .1 and .2.
    const std::string copies[] = {m_Path + ".corrupt", m_Path + ".corrupt.1", m_Path + ".corrupt.2"};
    for (int round = 0; round < 3; ++round) {
        std::string garbage(4096, static_cast<char>('a' + round));
        // From the second round on, this overwrites the valid database that the round before
        // created in place of its garbage.
        std::ofstream(m_Path, std::ios::binary | std::ios::trunc) << garbage;
        eng::testing::LogCapture log;
        SettingsStore store;
        EXPECT_TRUE(store.Open(m_Path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside to " + copies[round]));
    }
    // Compared only after all three rounds, so a later copy that had overwritten an earlier one
    // would show: the files must hold 'a', 'b' and 'c' in turn.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ReadAll(copies[round]), std::string(4096, static_cast<char>('a' + round))) << copies[round];
    }
}

TEST_F(SettingsTest, AFileLockedByAnotherConnectionIsRefusedClearlyAndNeverMovedAside) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(m_Path));
        store.SetInt("N_LAST_DECK", 3);
    }
    // Another process's connection that holds the file exclusively, as a second running client would.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_Path.c_str(), &holder), SQLITE_OK);
    // The DELETE matches no row, so the holder takes its locks without touching the value checked
    // at the end. The transaction stays open until the COMMIT below.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE 0;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        eng::testing::LogCapture log;
        SettingsStore store;
        EXPECT_FALSE(store.Open(m_Path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is locked by another process"));
        EXPECT_FALSE(log.Contains("moved aside"));
        // The refused store goes on in memory: it reads back its own 4, while the file keeps the 3
        // that the last check finds.
        store.SetInt("N_LAST_DECK", 4);
        EXPECT_EQ(store.GetInt("N_LAST_DECK"), 4);
    }
    EXPECT_FALSE(fs::exists(m_Path + ".corrupt"));
    // The holder has to commit and close before the final opening, which would be refused as well
    // while the lock stands.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetInt("N_LAST_DECK"), 3);
}

TEST_F(SettingsTest, UnusableFolderKeepsValuesInMemory) {
    std::ofstream(m_Folder / "blocker") << "x";
    eng::testing::LogCapture log;
    SettingsStore store;
    // A path below a plain file can never be created.
    EXPECT_FALSE(store.Open((m_Folder / "blocker" / "prefs.db").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only"));
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetInt("k"), 5);
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenKeepsItsValuesAndRefusesWrites) {
    // Two ways to be unable to write. In the read-only folder the file itself is writable, but
    // SQLite cannot create its journal files beside it; in the other case the folder is open and
    // the file is not.
    struct Case {
        const char* what;
        fs::perms folder;
        fs::perms file;
    } cases[] = {{"read-only folder", fs::perms(0555), fs::perms(0644)},
                 {"read-only file", fs::perms(0777), fs::perms(0444)}};
    const fs::path data = fs::path(m_Path).parent_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // Each case starts from nothing. On the first pass the folder does not exist yet, and the
        // error from that is ignored on purpose.
        fs::permissions(data, fs::perms::all, ignored);
        fs::remove_all(data, ignored);
        {
            SettingsStore store;
            ASSERT_TRUE(store.Open(m_Path));
            store.SetInt("N_LAST_DECK", 3);
            store.SetString("N_USER_GUID", "guid-1");
        }
        // SQLite removes its write-ahead log when the last connection closes cleanly. A log still
        // here could hold the values outside the main file, and the child's reading would then
        // prove little.
        ASSERT_FALSE(fs::exists(m_Path + "-wal"));
        // mkdtemp makes the folder accessible to its owner alone; without this the unprivileged
        // child could not even reach the database below it.
        fs::permissions(m_Folder, fs::perms(0755));
        fs::permissions(m_Path, c.file);
        fs::permissions(data, c.folder);
        const std::string path = m_Path;
        // A failed expectation inside the child would be counted only in the child's copy of the
        // test program, so the checks collect text that the parent compares.
        std::string findings = InUnprivilegedChild([&path] {
            std::string found;
            eng::testing::LogCapture log;
            SettingsStore store;
            if (!store.Open(path)) {
                found += "not opened; ";
            }
            // Opening succeeds here, so the caller has to learn from these two that changes will
            // not last.
            if (!store.IsReadOnly() || store.IsPersistent()) {
                found += "not read-only; ";
            }
            if (store.GetInt("N_LAST_DECK") != 3 || store.GetString("N_USER_GUID") != "guid-1") {
                found += "values lost; ";
            }
            if (!log.Contains(LogLevel::Error, "is read-only") || log.Contains("moved aside")) {
                found += "not reported as read-only; ";
            }
            // Drops the report made on opening, so the count below covers only the refused writes.
            log.Clear();
            store.SetInt("N_LAST_DECK", 4);
            store.DeleteKey("N_USER_GUID");
            // One set and one delete are refused, but only one error is logged. The new value 4 is
            // still readable from memory.
            if (store.GetInt("N_LAST_DECK") != 4 ||
                !log.Contains(LogLevel::Error, "cannot save N_LAST_DECK") ||
                log.Count(LogLevel::Error) != 1) {
                found += "write not refused once; ";
            }
            return found;
        });
        EXPECT_EQ(findings, "");
        // The rights come back before the store is opened for writing again, and they also let the
        // next case and the fixture delete the folder.
        fs::permissions(data, fs::perms::all);
        fs::permissions(m_Path, fs::perms(0644));
        EXPECT_FALSE(fs::exists(m_Path + ".corrupt"));
        SettingsStore store;
        ASSERT_TRUE(store.Open(m_Path));
        // The file still holds 3: the child's 4 stayed in its memory, and its delete did not reach
        // the file.
        EXPECT_EQ(store.GetInt("N_LAST_DECK"), 3);
        EXPECT_EQ(store.GetString("N_USER_GUID"), "guid-1");
    }
}

TEST_F(SettingsTest, ProtectedValuesAreNeverStoredInTheClear) {
    const std::string dbPath = (m_Folder / "p.protected.db").string();
    const std::string keyPath = (m_Folder / "p.key").string();
    const std::string secret = "session-key-0123456789";
    {
        eng::ProtectedSettingsStore store;
        ASSERT_TRUE(store.Open(dbPath, keyPath));
        store.SetString("N_LAST_SESSIONKEY", secret);
        EXPECT_EQ(store.GetString("N_LAST_SESSIONKEY"), secret);
        EXPECT_EQ(store.StoredForm("N_LAST_SESSIONKEY").find(secret), std::string::npos);
    }
    // The write-ahead log is searched as well, since a recent write may sit there before it
    // reaches the main file.
    std::string raw = ReadAll(dbPath) + ReadAll(dbPath + "-wal");
    EXPECT_EQ(raw.find(secret), std::string::npos);

    struct stat info {};
    ASSERT_EQ(::stat(keyPath.c_str(), &info), 0);
    // The key file is readable and writable by its owner only, and holds 32 bytes, the size of an
    // AES-256 key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    eng::ProtectedSettingsStore again;
    // The second store has to use the key file that is already there; with a newly made key the
    // value could not be read back.
    ASSERT_TRUE(again.Open(dbPath, keyPath));
    EXPECT_EQ(again.GetString("N_LAST_SESSIONKEY"), secret);
}

TEST_F(SettingsTest, ProtectedValueUnderALostKeyReadsTheDefault) {
    const std::string dbPath = (m_Folder / "p.protected.db").string();
    const std::string keyPath = (m_Folder / "p.key").string();
    {
        eng::ProtectedSettingsStore store;
        ASSERT_TRUE(store.Open(dbPath, keyPath));
        store.SetString("secret", "value");
    }
    fs::remove(keyPath);
    eng::testing::LogCapture log;
    eng::ProtectedSettingsStore store;
    // Opening works without the old key file. Only the value written under it is lost: it reads as
    // the default and is reported by its name.
    ASSERT_TRUE(store.Open(dbPath, keyPath));
    EXPECT_EQ(store.GetString("secret", "default"), "default");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "secret cannot be read"));
}

TEST_F(SettingsTest, ProtectedValuesUnderAWrongKeyAllReadAsAbsentNeverAsGarbage) {
    const std::string dbPath = (m_Folder / "p.protected.db").string();
    const std::string keyPath = (m_Folder / "p.key").string();
    // Padding alone passes a wrong key about once in 256 values: this many make a pass by chance unlikely.
    constexpr int kValues = 3000;
    {
        eng::ProtectedSettingsStore store;
        ASSERT_TRUE(store.Open(dbPath, keyPath));
        for (int i = 0; i < kValues; ++i) {
            store.SetString("k" + std::to_string(i), "v" + std::to_string(i));
        }
    }
    // Both keys have the right length of 32 bytes, so size alone cannot reveal them; the values
    // themselves must show that the key does not fit.
    struct Case {
        const char* what;
        std::string key;
    } cases[] = {{"another install's key", eng::SecureRandom::Bytes(32)},
                 {"a key of zeros", std::string(32, '\0')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(keyPath, std::ios::binary | std::ios::trunc) << c.key;
        eng::testing::LogCapture log;
        eng::ProtectedSettingsStore store;
        ASSERT_TRUE(store.Open(dbPath, keyPath));
        // Counts values that read as something other than the default. If padding were the only
        // check, about 3000 / 256, or roughly 12, would slip through with each key.
        int garbage = 0;
        for (int i = 0; i < kValues; ++i) {
            garbage += store.GetString("k" + std::to_string(i), "default") != "default" ? 1 : 0;
        }
        EXPECT_EQ(garbage, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "k0 cannot be read"));
    }
}

TEST_F(SettingsTest, ProtectedValuesOfTheEarlierFormAreReadOnceAndRewrittenSealed) {
    const std::string dbPath = (m_Folder / "p.protected.db").string();
    const std::string keyPath = (m_Folder / "p.key").string();
    const std::string key = eng::SecureRandom::Bytes(32);
    // The key is written before any protected store opens, so the value prepared below and the
    // store that reads it share one key.
    std::ofstream(keyPath, std::ios::binary) << key;
    {
        // The earlier form: Base64 of the vector and the cipher bytes, without a seal.
        const std::string iv(16, 'i');
        // A plain store on the same database puts the text in as it is, without the protection
        // that a protected store would add.
        SettingsStore raw;
        ASSERT_TRUE(raw.Open(dbPath));
        raw.SetString("N_LAST_SESSIONKEY",
                      eng::Base64::Encode(iv + *eng::Aes256::EncryptBytes("old-secret", key, iv)));
    }
    // The first pass meets the earlier form and must leave the "2:" form behind; the second pass
    // reads that rewritten form, so the conversion itself is checked as well.
    for (int open = 0; open < 2; ++open) {
        eng::ProtectedSettingsStore store;
        ASSERT_TRUE(store.Open(dbPath, keyPath));
        EXPECT_EQ(store.GetString("N_LAST_SESSIONKEY"), "old-secret");
        EXPECT_TRUE(store.StoredForm("N_LAST_SESSIONKEY").starts_with("2:"));
    }
}

TEST_F(SettingsTest, PathIsChosenByCallThenEnvironmentThenDataHome) {
    ::setenv("XDG_DATA_HOME", m_Folder.c_str(), 1);
    ::unsetenv("NCLIENT_PREFS");
    EXPECT_EQ(eng::Settings::DefaultPath(), (m_Folder / "nclient" / "prefs.db").string());
    ::setenv("NCLIENT_PREFS", m_Path.c_str(), 1);
    // The variable now wins over the data home, which is still set.
    EXPECT_EQ(eng::Settings::Path(), m_Path);
    ::unsetenv("NCLIENT_PREFS");

    const std::string chosen = (m_Folder / "run" / "prefs.db").string();
    eng::Settings::SetPath(chosen);
    eng::Settings::Main().SetInt("N_LAST_SERVER", 2);
    eng::Settings::Protected().SetString("N_LAST_SESSIONKEY", "k");
    EXPECT_TRUE(fs::exists(chosen));
    // The protected database and its key take their names from the chosen path and lie beside it:
    // prefs.db leads to prefs.protected.db and prefs.key.
    EXPECT_TRUE(fs::exists(m_Folder / "run" / "prefs.protected.db"));
    EXPECT_TRUE(fs::exists(m_Folder / "run" / "prefs.key"));
    // After closing, the next use opens the stores again at the same chosen path, so both values
    // are read back from their files.
    eng::Settings::Close();
    EXPECT_EQ(eng::Settings::Main().GetInt("N_LAST_SERVER"), 2);
    EXPECT_EQ(eng::Settings::Protected().GetString("N_LAST_SESSIONKEY"), "k");
}

// Each case starts on an empty settings file, whatever the case before it in the same process saved: a shard
// runs many cases in one program.
TEST(SettingsPerCase, ACaseSavesAChoice) {
    eng::Settings::Main().SetInt("N_PER_CASE_PROBE", 7);
    EXPECT_EQ(eng::Settings::Main().GetInt("N_PER_CASE_PROBE"), 7);
}

// Says something only when it runs after the case above in the same process; run alone, it has
// nothing to find.
TEST(SettingsPerCase, TheNextCaseStartsWithoutIt) {
    EXPECT_FALSE(eng::Settings::Main().HasKey("N_PER_CASE_PROBE"));
}

TEST_F(SettingsTest, DeleteAllEmptiesTheOpenStoresAndOpensNone) {
    eng::Settings::SetPath(m_Path);
    // No store has been opened on this path yet, so there is nothing to empty, and the call must
    // not create the file by opening one.
    eng::Settings::DeleteAll();
    EXPECT_FALSE(fs::exists(m_Path));
    eng::Settings::Main().SetInt("N_LAST_SERVER", 2);
    // Now the main store is open and gets emptied, while the protected one, still unused, must
    // again leave no file behind.
    eng::Settings::DeleteAll();
    EXPECT_FALSE(eng::Settings::Main().HasKey("N_LAST_SERVER"));
    EXPECT_FALSE(fs::exists(eng::Settings::ProtectedPath())) << "the protected store was never used";
}

}  // namespace
