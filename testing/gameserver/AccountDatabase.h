#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace testing_gameserver {

// The stand-in's accounts on the disk: an SQLite database in WAL mode with one row an account (its number,
// its user id and its text as the account file writes it) and beside it, in a table of its own, the
// account's entry (its keys and the figures the walks over every account read, a few hundred bytes, which
// the start reads alone), one row each part of the shared state and the next account number. Every write
// goes through one transaction, which commits whole or not at all.
class AccountDatabase {
public:
    // The database's form: 2 kept the rows alone (in the account file's form 2); 3 keeps each row's entry
    // beside it. A form 2 database is given its entries once, at its first open.
    static constexpr std::uint32_t kFormatVersion = 3;

    AccountDatabase();
    ~AccountDatabase();
    AccountDatabase(const AccountDatabase&) = delete;
    AccountDatabase& operator=(const AccountDatabase&) = delete;

    enum class Opened {
        // A database of this stand-in's form (`version`).
        Current,
        // A database made now, or one whose first start did not end (no form yet): the caller fills it.
        Fresh,
        // The file is no database (or a damaged one); nothing was changed.
        NotADatabase,
        // The file cannot be opened or read (permissions, a folder of that name); nothing was changed.
        Unusable,
        // A database of another program: a table that is not the stand-in's, or one of its names without its
        // columns (`error` names it); nothing was changed.
        Foreign,
        // The disk is full: the database cannot be made, or the last run's log folded back into it.
        DiskFull,
    };
    // Opens (or makes) the database; `version` is the form it holds (0 when fresh), `error` SQLite's reason
    // when it is not Current or Fresh. The log a run left (its last commits, after a kill) is folded back
    // into the database first, so that it does not wait on a disk that was full when the run ended.
    Opened Open(const std::string& path, std::uint32_t& version, std::string& error);
    void Close();

    // The rows, in the order of the account numbers; false with SQLite's reason when a read fails.
    bool ReadAccounts(const std::function<void(std::uint64_t userNo, std::string_view text)>& row,
                      std::string& error);
    // Each account's entry, in the order of the account numbers.
    bool ReadEntries(const std::function<void(std::uint64_t userNo, std::string_view entry)>& row,
                     std::string& error);
    // One account's text: false when there is no such row or the read fails (`error` then says why).
    bool ReadAccount(std::uint64_t userNo, std::string& text, std::string& error);
    bool ReadShared(const std::function<void(std::string_view name, std::string_view text)>& row,
                    std::string& error);
    // The next account number kept (0 when none is).
    std::uint64_t NextUserNo(std::string& error);

    // One transaction: Begin, the writes, Commit; after a failed step Rollback puts the database back.
    bool Begin(std::string& error);
    // The account's row and its entry's row.
    bool PutAccount(std::uint64_t userNo, std::string_view socialId, std::string_view text,
                    std::string_view entry, std::string& error);
    // The entry's row alone (an older database given its entries).
    bool PutEntry(std::uint64_t userNo, std::string_view entry, std::string& error);
    bool RemoveAccount(std::uint64_t userNo, std::string& error);
    bool PutShared(std::string_view name, std::string_view text, std::string& error);
    bool PutNextUserNo(std::uint64_t userNo, std::string& error);
    // The latest server time a commit saved (DateTime ticks), so that a later run with a pinned clock can
    // start past it and nothing saved goes backwards.
    bool PutLatestTime(std::int64_t ticks, std::string& error);
    // The latest server time the database at `path` saved, read without changing it; none when there is no
    // such database or it holds no time.
    static std::optional<std::int64_t> LatestTime(const std::string& path);
    // Gives a fresh database its form (inside the transaction that fills it).
    bool PutVersion(std::uint32_t version, std::string& error);
    bool Commit(std::string& error);
    void Rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_gameserver
