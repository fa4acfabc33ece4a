#include "testing/gameserver/AccountDatabase.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace testing_gameserver {

namespace {

// How long a step waits for another connection's write lock before it fails: the folder lock keeps other
// stand-ins away, so a lock held longer is a fault, answered as a failed commit.
constexpr int kBusyMilliseconds = 300;

enum Statement : std::size_t {
    kPutAccount,
    kPutEntry,
    kRemoveAccount,
    kRemoveEntry,
    kPutShared,
    kPutMeta,
    kReadAccount,
    kStatements
};

constexpr std::array<const char*, kStatements> kStatementTexts = {
    "INSERT INTO accounts (user_no, social_id, account) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(user_no) DO UPDATE SET social_id = excluded.social_id, account = excluded.account",
    "INSERT INTO account_entries (user_no, entry) VALUES (?1, ?2) "
    "ON CONFLICT(user_no) DO UPDATE SET entry = excluded.entry",
    "DELETE FROM accounts WHERE user_no = ?1",
    "DELETE FROM account_entries WHERE user_no = ?1",
    "INSERT INTO shared (name, state) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET state = excluded.state",
    "INSERT INTO meta (name, value) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET value = excluded.value",
    "SELECT account FROM accounts WHERE user_no = ?1",
};

// The stand-in's tables and the columns it reads and writes in each.
struct Table {
    const char* name;
    std::array<const char*, 3> columns;
};
constexpr std::array<Table, 4> kTables = {{
    {"accounts", {"user_no", "social_id", "account"}},
    {"account_entries", {"user_no", "entry", nullptr}},
    {"shared", {"name", "state", nullptr}},
    {"meta", {"name", "value", nullptr}},
}};

// Empty when every table of the database is one of the stand-in's with its columns; else what is not (a
// table of another program, or one of the names without a column the stand-in writes).
std::string ForeignTables(sqlite3* db) {
    sqlite3_stmt* tables = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                           -1, &tables, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db);
    }
    std::string foreign;
    while (foreign.empty() && sqlite3_step(tables) == SQLITE_ROW) {
        const std::string name(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        const auto table = std::find_if(kTables.begin(), kTables.end(),
                                        [&](const Table& known) { return name == known.name; });
        if (table == kTables.end()) {
            foreign = "it holds the table " + name + ", which is not the stand-in's";
            continue;
        }
        for (const char* column : table->columns) {
            sqlite3_stmt* info = nullptr;
            if (column == nullptr ||
                sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2", -1, &info,
                                   nullptr) != SQLITE_OK) {
                continue;
            }
            sqlite3_bind_text(info, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(info, 2, column, -1, SQLITE_STATIC);
            if (sqlite3_step(info) != SQLITE_ROW && foreign.empty()) {
                foreign = "its table " + name + " has no column " + column;
            }
            sqlite3_finalize(info);
        }
    }
    sqlite3_finalize(tables);
    return foreign;
}

// Whether SQLite's last failure was a full disk. SQLite says so for a write the disk took in part; a write
// refused whole is an I/O error to it, which is a full disk when the folder has no block left for us or the
// process's file size limit stopped it (a writer meets the two alike).
bool DiskFull(sqlite3* db, const std::string& path) {
    const int code = sqlite3_extended_errcode(db);
    if ((code & 0xff) == SQLITE_FULL) {
        return true;
    }
    // Any I/O error: on a full disk the log's index (the -shm file) fails to grow as well as the log.
    if ((code & 0xff) != SQLITE_IOERR) {
        return false;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return true;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    struct statvfs disk {};
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

}  // namespace

struct AccountDatabase::Impl {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kStatements> statements{};
    bool open = false;

    std::string Reason() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool Exec(const char* sql, std::string& error) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = Reason();
            return false;
        }
        return true;
    }

    // The statement, prepared at its first use and kept; null (with `error`) when it does not prepare.
    sqlite3_stmt* Prepared(Statement which, std::string& error) {
        if (!statements[which] &&
            sqlite3_prepare_v3(db, kStatementTexts[which], -1, SQLITE_PREPARE_PERSISTENT, &statements[which],
                               nullptr) != SQLITE_OK) {
            error = Reason();
            return nullptr;
        }
        return statements[which];
    }

    // Runs a prepared write with its values bound by `bind`, and makes it ready for the next use.
    template <class Bind>
    bool Run(Statement which, std::string& error, Bind&& bind) {
        sqlite3_stmt* statement = Prepared(which, error);
        if (!statement) {
            return false;
        }
        bind(statement);
        const int step = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (step != SQLITE_DONE) {
            error = Reason();
            return false;
        }
        return true;
    }

    void Close() {
        for (sqlite3_stmt*& statement : statements) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        if (db) {
            sqlite3_close(db);
            db = nullptr;
        }
        open = false;
    }
};

AccountDatabase::AccountDatabase() : m_Impl(std::make_unique<Impl>()) {}

AccountDatabase::~AccountDatabase() {
    m_Impl->Close();
}

void AccountDatabase::Close() {
    m_Impl->Close();
}

AccountDatabase::Opened AccountDatabase::Open(const std::string& path, std::uint32_t& version,
                                              std::string& error) {
    Impl& impl = *m_Impl;
    impl.Close();
    version = 0;
    if (sqlite3_open_v2(path.c_str(), &impl.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = impl.Reason();
        impl.Close();
        return Opened::Unusable;
    }
    sqlite3_busy_timeout(impl.db, kBusyMilliseconds);
    sqlite3_stmt* read = nullptr;
    // The form is read first: a file that is no database says so here, before anything is written to it.
    const int prepared = sqlite3_prepare_v2(impl.db, "PRAGMA user_version", -1, &read, nullptr);
    const int stepped = prepared == SQLITE_OK ? sqlite3_step(read) : prepared;
    if (stepped == SQLITE_ROW) {
        version = static_cast<std::uint32_t>(sqlite3_column_int64(read, 0));
    }
    sqlite3_finalize(read);
    if (stepped != SQLITE_ROW) {
        const int code = sqlite3_errcode(impl.db);
        error = impl.Reason();
        impl.Close();
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::NotADatabase : Opened::Unusable;
    }
    if (sqlite3_db_readonly(impl.db, "main") == 1) {
        error = "attempt to write a readonly database";
        impl.Close();
        return Opened::Unusable;
    }
    // Another program's database (an SQLite file put in its place) is not written to: its tables are read
    // before anything is made.
    if (std::string foreign = ForeignTables(impl.db); !foreign.empty()) {
        error = std::move(foreign);
        impl.Close();
        return Opened::Foreign;
    }
    const auto failed = [&impl, &path] {
        const Opened why = DiskFull(impl.db, path) ? Opened::DiskFull : Opened::Unusable;
        impl.Close();
        return why;
    };
    // WAL with normal sync, as the settings store: every committed write outlives a crash of the process
    // (a kill -9 included); the log is flushed to the disk at its checkpoints, not at every commit, so a
    // power cut may lose the last commits but never leaves a torn database.
    if (!impl.Exec("PRAGMA journal_mode=WAL", error) || !impl.Exec("PRAGMA synchronous=NORMAL", error) ||
        !impl.Exec(
            "CREATE TABLE IF NOT EXISTS accounts (user_no INTEGER PRIMARY KEY, social_id TEXT NOT NULL, "
            "account TEXT NOT NULL)",
            error) ||
        !impl.Exec(
            "CREATE TABLE IF NOT EXISTS account_entries (user_no INTEGER PRIMARY KEY, entry TEXT NOT NULL)",
            error) ||
        !impl.Exec("CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY NOT NULL, state TEXT NOT NULL)",
                   error) ||
        !impl.Exec("CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY NOT NULL, value)", error)) {
        return failed();
    }
    // The last run's log (its last commits when it was killed) goes into the database now and is emptied:
    // on a disk that is full the start says so, where it used to start and refuse every write after.
    sqlite3_stmt* checkpoint = nullptr;
    int folded = sqlite3_prepare_v2(impl.db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &checkpoint, nullptr);
    if (folded == SQLITE_OK) {
        folded = sqlite3_step(checkpoint);
        // Its first column says whether the checkpoint was blocked (busy), which no other run can be here.
        folded = folded == SQLITE_ROW && sqlite3_column_int(checkpoint, 0) == 0 ? SQLITE_OK : folded;
    }
    sqlite3_finalize(checkpoint);
    if (folded != SQLITE_OK && folded != SQLITE_ROW) {
        error = impl.Reason();
        return failed();
    }
    impl.open = true;
    return version == 0 ? Opened::Fresh : Opened::Current;
}

namespace {

// Every row of a query of (number, text), in its order.
bool ReadNumbered(sqlite3* db, const char* sql,
                  const std::function<void(std::uint64_t, std::string_view)>& row, std::string& error) {
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &read, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(read)) == SQLITE_ROW) {
        row(static_cast<std::uint64_t>(sqlite3_column_int64(read, 0)), ColumnText(read, 1));
    }
    sqlite3_finalize(read);
    if (step != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

bool AccountDatabase::ReadAccounts(const std::function<void(std::uint64_t, std::string_view)>& row,
                                   std::string& error) {
    return ReadNumbered(m_Impl->db, "SELECT user_no, account FROM accounts ORDER BY user_no", row, error);
}

bool AccountDatabase::ReadEntries(const std::function<void(std::uint64_t, std::string_view)>& row,
                                  std::string& error) {
    return ReadNumbered(m_Impl->db, "SELECT user_no, entry FROM account_entries ORDER BY user_no", row,
                        error);
}

bool AccountDatabase::ReadAccount(std::uint64_t userNo, std::string& text, std::string& error) {
    sqlite3_stmt* read = m_Impl->db ? m_Impl->Prepared(kReadAccount, error) : nullptr;
    if (!read) {
        error = error.empty() ? "the database is not open" : error;
        return false;
    }
    sqlite3_bind_int64(read, 1, static_cast<sqlite3_int64>(userNo));
    const int step = sqlite3_step(read);
    if (step == SQLITE_ROW) {
        text = ColumnText(read, 0);
    } else if (step != SQLITE_DONE) {
        error = m_Impl->Reason();
    } else {
        error = "no row of account " + std::to_string(userNo);
    }
    sqlite3_reset(read);
    sqlite3_clear_bindings(read);
    return step == SQLITE_ROW;
}

bool AccountDatabase::ReadShared(const std::function<void(std::string_view, std::string_view)>& row,
                                 std::string& error) {
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(m_Impl->db, "SELECT name, state FROM shared ORDER BY name", -1, &read, nullptr) !=
        SQLITE_OK) {
        error = m_Impl->Reason();
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(read)) == SQLITE_ROW) {
        row(ColumnText(read, 0), ColumnText(read, 1));
    }
    sqlite3_finalize(read);
    if (step != SQLITE_DONE) {
        error = m_Impl->Reason();
        return false;
    }
    return true;
}

std::uint64_t AccountDatabase::NextUserNo(std::string& error) {
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(m_Impl->db, "SELECT value FROM meta WHERE name = 'next_user_no'", -1, &read,
                           nullptr) != SQLITE_OK) {
        error = m_Impl->Reason();
        return 0;
    }
    const std::uint64_t next =
        sqlite3_step(read) == SQLITE_ROW ? static_cast<std::uint64_t>(sqlite3_column_int64(read, 0)) : 0;
    sqlite3_finalize(read);
    return next;
}

bool AccountDatabase::Begin(std::string& error) {
    return m_Impl->open ? m_Impl->Exec("BEGIN IMMEDIATE", error)
                        : (error = "the database is not open", false);
}

bool AccountDatabase::PutAccount(std::uint64_t userNo, std::string_view socialId, std::string_view text,
                                 std::string_view entry, std::string& error) {
    return m_Impl->Run(kPutAccount, error, [&](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(userNo));
        sqlite3_bind_text(s, 2, socialId.data(), static_cast<int>(socialId.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }) && PutEntry(userNo, entry, error);
}

bool AccountDatabase::PutEntry(std::uint64_t userNo, std::string_view entry, std::string& error) {
    return m_Impl->Run(kPutEntry, error, [&](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(userNo));
        sqlite3_bind_text(s, 2, entry.data(), static_cast<int>(entry.size()), SQLITE_STATIC);
    });
}

bool AccountDatabase::RemoveAccount(std::uint64_t userNo, std::string& error) {
    const auto number = [&](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(userNo));
    };
    return m_Impl->Run(kRemoveAccount, error, number) && m_Impl->Run(kRemoveEntry, error, number);
}

bool AccountDatabase::PutShared(std::string_view name, std::string_view text, std::string& error) {
    return m_Impl->Run(kPutShared, error, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    });
}

bool AccountDatabase::PutNextUserNo(std::uint64_t userNo, std::string& error) {
    return m_Impl->Run(kPutMeta, error, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, "next_user_no", -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(userNo));
    });
}

bool AccountDatabase::PutLatestTime(std::int64_t ticks, std::string& error) {
    return m_Impl->Run(kPutMeta, error, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, "latest_time", -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(ticks));
    });
}

std::optional<std::int64_t> AccountDatabase::LatestTime(const std::string& path) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    std::optional<std::int64_t> ticks;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE name = 'latest_time'", -1, &read, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW) {
            ticks = sqlite3_column_int64(read, 0);
        }
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return ticks;
}

bool AccountDatabase::PutVersion(std::uint32_t version, std::string& error) {
    const std::string pragma = "PRAGMA user_version = " + std::to_string(version);
    return m_Impl->Exec(pragma.c_str(), error);
}

bool AccountDatabase::Commit(std::string& error) {
    return m_Impl->Exec("COMMIT", error);
}

void AccountDatabase::Rollback() {
    if (m_Impl->db && sqlite3_get_autocommit(m_Impl->db) == 0) {
        sqlite3_exec(m_Impl->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace testing_gameserver
