#include "engine/prefs/SettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>
#include <variant>

namespace eng {
namespace {

// The revisions of every store, one count: a store's first revision is already its own.
std::atomic<std::uint64_t> sm_Revisions{0};

std::uint64_t NextRevision() {
    return ++sm_Revisions;
}

enum class Kind : int { Int = 0, Float = 1, Text = 2 };

// How long an open or a write waits for another process's lock before it gives up.
constexpr int kBusyMilliseconds = 2000;
// Damaged files kept aside before a further one is removed instead.
constexpr int kMaxSavedCopies = 100;

// Only these results mean the file's content is damaged; any other failure leaves the file where it is.
bool IsDamaged(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool IsUnwritable(int code) {
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
}

using Value = std::variant<int, float, std::string>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

struct SettingsStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> cache;
    // Keys whose cached value waits for the next Save; ordered, so a commit writes them in one order.
    std::set<std::string, std::less<>> pending;
    bool readOnly = false;
    bool refusalReported = false;
    std::uint64_t revision = NextRevision();

    // What the cache holds changed.
    void Changed() { revision = NextRevision(); }

    ~Impl() {
        CommitPending();
        CloseDb();
    }

    void CloseDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        upsert = nullptr;
        remove = nullptr;
        if (db) {
            sqlite3_close(db);
            db = nullptr;
        }
    }

    std::string DbError() const { return db ? sqlite3_errmsg(db) : "cannot open"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The failure of the last step, with SQLite's result code, which tells a damaged file from one that
    // cannot be written.
    int Failed(std::string& reason) {
        int code = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
        reason = DbError();
        CloseDb();
        return code;
    }

    // Opens the file and loads every entry into the cache: SQLITE_OK, or the result code of the step that
    // failed with its reason.
    int TryOpen(std::string& reason) {
        cache.clear();
        Changed();
        readOnly = false;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            return Failed(reason);
        }
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        // A file the process may not write opens for reading only, as its read-only road does.
        if (sqlite3_db_readonly(db, "main") == 1) {
            reason = "attempt to write a readonly database";
            CloseDb();
            return SQLITE_READONLY;
        }
        // WAL with normal sync keeps every committed write through a crash of the process.
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
            !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                  "value)")) {
            return Failed(reason);
        }
        if (int code = Load(reason); code != SQLITE_OK) {
            return code;
        }
        if (sqlite3_prepare_v2(db,
                               "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                               -1, &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
            return Failed(reason);
        }
        return SQLITE_OK;
    }

    // Opens a file that cannot be written (a read-only file, or a folder where the write-ahead log cannot
    // be made) for reading only and loads its values; the file is never changed.
    int TryOpenReadOnly(std::string& reason) {
        cache.clear();
        Changed();
        // Without its log files a WAL database opens only as unchanging.
        std::string uri = "file:" + UriPath(path) + "?immutable=1";
        for (const std::string& name : {path, uri}) {
            CloseDb();
            int flags = SQLITE_OPEN_READONLY | (name == uri ? SQLITE_OPEN_URI : 0);
            if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
                Failed(reason);
                continue;
            }
            sqlite3_busy_timeout(db, kBusyMilliseconds);
            if (Load(reason) == SQLITE_OK) {
                readOnly = true;
                return SQLITE_OK;
            }
        }
        CloseDb();
        return SQLITE_CANTOPEN;
    }

    static std::string UriPath(const std::string& file) {
        std::string out;
        for (char c : file) {
            if (c == '%' || c == '?' || c == '#') {
                static const char* hex = "0123456789ABCDEF";
                out += '%';
                out += hex[static_cast<unsigned char>(c) >> 4];
                out += hex[static_cast<unsigned char>(c) & 15];
            } else {
                out += c;
            }
        }
        return out;
    }

    // Reads every entry into the cache.
    int Load(std::string& reason) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
            return Failed(reason);
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            auto key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (!key) {
                continue;
            }
            switch (static_cast<Kind>(sqlite3_column_int(select, 1))) {
                case Kind::Int:
                    cache[key] = sqlite3_column_int(select, 2);
                    break;
                case Kind::Float:
                    cache[key] = static_cast<float>(sqlite3_column_double(select, 2));
                    break;
                case Kind::Text: {
                    auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                    cache[key] = std::string(text ? text : "",
                                             static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
                    break;
                }
            }
        }
        sqlite3_finalize(select);
        Changed();
        if (step != SQLITE_DONE) {
            cache.clear();
            return Failed(reason);
        }
        return SQLITE_OK;
    }

    // A write the file cannot take: the value lives on in memory for this run, and the first one says so.
    bool RefuseWrite(std::string_view key) {
        if (!readOnly) {
            return false;
        }
        if (!refusalReported) {
            refusalReported = true;
            Log::Error(
                "Settings: cannot save {}: the settings file {} is read-only; changes last this run only",
                key, path);
        }
        return true;
    }

    // Moves the damaged file to the first free name of "PATH.corrupt", "PATH.corrupt.1", ..., so that an
    // earlier saved copy is never overwritten; the name used, empty when none could be.
    std::string MoveAside() {
        std::error_code error;
        std::string aside;
        for (int n = 0; n < kMaxSavedCopies; ++n) {
            std::string candidate = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
            if (!std::filesystem::exists(candidate, error) && !error) {
                std::filesystem::rename(path, candidate, error);
                aside = error ? std::string() : candidate;
                break;
            }
        }
        if (aside.empty()) {
            std::filesystem::remove(path, error);
        }
        std::filesystem::remove(path + "-wal", error);
        std::filesystem::remove(path + "-shm", error);
        return aside;
    }

    void Write(std::string_view key, const Value& value) {
        if (RefuseWrite(key) || !upsert) {
            return;
        }
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int));
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float));
            sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Text));
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            Log::Error("Settings: cannot save {}: {}", key, DbError());
        }
        sqlite3_reset(upsert);
    }

    // The cached entry after the change; null when the value was already there.
    const Value* Cache(std::string_view key, Value value) {
        auto found = cache.find(key);
        if (found != cache.end()) {
            if (found->second == value) {
                return nullptr;
            }
            found->second = std::move(value);
        } else {
            found = cache.emplace(std::string(key), std::move(value)).first;
        }
        Changed();
        return &found->second;
    }

    // A write or a delete of the key overtakes its waiting value.
    void DropPending(std::string_view key) {
        if (auto waiting = pending.find(key); waiting != pending.end()) {
            pending.erase(waiting);
        }
    }

    void Set(std::string_view key, Value value) {
        if (const Value* cached = Cache(key, std::move(value))) {
            DropPending(key);
            Write(key, *cached);
        }
    }

    void SetDeferred(std::string_view key, Value value) {
        if (Cache(key, std::move(value)) && pending.find(key) == pending.end()) {
            pending.emplace(key);
        }
    }

    // One transaction for every waiting value: a commit costs about as much as one write.
    void CommitPending() {
        if (pending.empty()) {
            return;
        }
        std::set<std::string, std::less<>> keys;
        keys.swap(pending);
        if (!db || readOnly) {
            RefuseWrite(*keys.begin());
            return;
        }
        const bool batched = Exec("BEGIN");
        for (const std::string& key : keys) {
            if (auto found = cache.find(key); found != cache.end()) {
                Write(key, found->second);
            }
        }
        if (batched && !Exec("COMMIT")) {
            Log::Error("Settings: cannot save {} waiting values: {}", keys.size(), DbError());
            Exec("ROLLBACK");
        }
    }

    const Value* Find(std::string_view key) const {
        auto found = cache.find(key);
        return found == cache.end() ? nullptr : &found->second;
    }
};

SettingsStore::SettingsStore() : m_Impl(std::make_unique<Impl>()) {}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::Open(const std::string& path) {
    Close();
    m_Impl->path = path;
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    m_Impl->refusalReported = false;
    std::string reason;
    int code = m_Impl->TryOpen(reason);
    if (code == SQLITE_OK) {
        return true;
    }
    if (IsUnwritable(code) && std::filesystem::is_regular_file(path, error)) {
        std::string readReason;
        if (m_Impl->TryOpenReadOnly(readReason) == SQLITE_OK) {
            Log::Error(
                "Settings file {} is read-only ({}); its values are read and changes last this run only",
                path, reason);
            return true;
        }
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        // Another process holds the file: it is healthy, and it stays where it is.
        Log::Error(
            "Settings file {} is locked by another process ({} after {} ms); settings are kept in memory "
            "only for this run",
            path, reason, kBusyMilliseconds);
        return false;
    }
    if (IsDamaged(code)) {
        std::string aside = m_Impl->MoveAside();
        Log::Error(
            "Settings file {} is unreadable ({}); it is moved aside to {} and the settings start empty", path,
            reason, aside.empty() ? std::string("nowhere (removed)") : aside);
        if (m_Impl->TryOpen(reason) == SQLITE_OK) {
            return true;
        }
    }
    Log::Error("Settings file {} cannot be used ({}); settings are kept in memory only", path, reason);
    return false;
}

void SettingsStore::Close() {
    m_Impl->CommitPending();
    m_Impl->CloseDb();
    m_Impl->cache.clear();
    m_Impl->Changed();
}

const std::string& SettingsStore::Path() const {
    return m_Impl->path;
}

bool SettingsStore::IsPersistent() const {
    return m_Impl->db != nullptr && !m_Impl->readOnly;
}

bool SettingsStore::IsReadOnly() const {
    return m_Impl->db != nullptr && m_Impl->readOnly;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = m_Impl->Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = m_Impl->Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = m_Impl->Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    m_Impl->Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    m_Impl->Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    m_Impl->Set(key, std::string(value));
}

void SettingsStore::SetIntDeferred(std::string_view key, int value) {
    m_Impl->SetDeferred(key, value);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_Impl->Find(key) != nullptr;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Impl->cache.size());
    for (const auto& [key, value] : m_Impl->cache) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = m_Impl->cache.find(key);
    if (found == m_Impl->cache.end()) {
        return;
    }
    m_Impl->cache.erase(found);
    m_Impl->Changed();
    m_Impl->DropPending(key);
    if (m_Impl->RefuseWrite(key)) {
        return;
    }
    if (sqlite3_stmt* remove = m_Impl->remove) {
        sqlite3_reset(remove);
        sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(remove) != SQLITE_DONE) {
            Log::Error("Settings: cannot delete {}: {}", key, m_Impl->DbError());
        }
        sqlite3_reset(remove);
    }
}

void SettingsStore::DeleteAll() {
    m_Impl->cache.clear();
    m_Impl->Changed();
    m_Impl->pending.clear();
    if (m_Impl->RefuseWrite("every key")) {
        return;
    }
    if (m_Impl->db && !m_Impl->Exec("DELETE FROM prefs")) {
        Log::Error("Settings: cannot delete all: {}", m_Impl->DbError());
    }
}

std::uint64_t SettingsStore::Revision() const {
    return m_Impl->revision;
}

void SettingsStore::Save() {
    m_Impl->CommitPending();
}

bool SettingsStore::HasWaitingWrites() const {
    return !m_Impl->pending.empty();
}

}  // namespace eng
