#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace testing_gameserver {

// The stand-in's accounts on the disk: an SQLite database in WAL mode with one row an account (its number,
// its user id and its text as the account file writes it), one row each part of the shared state and the
// next account number. Every write goes through one transaction, which commits whole or not at all.
class AccountDatabase {
public:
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
    };
    // Opens (or makes) the database; `version` is the form it holds (0 when fresh), `error` SQLite's reason
    // when it is not Current or Fresh.
    Opened Open(const std::string& path, std::uint32_t& version, std::string& error);
    void Close();

    // The rows, in the order of the account numbers; false with SQLite's reason when a read fails.
    bool ReadAccounts(const std::function<void(std::uint64_t userNo, std::string_view text)>& row,
                      std::string& error);
    bool ReadShared(const std::function<void(std::string_view name, std::string_view text)>& row,
                    std::string& error);
    // The next account number kept (0 when none is).
    std::uint64_t NextUserNo(std::string& error);

    // One transaction: Begin, the writes, Commit; after a failed step Rollback puts the database back.
    bool Begin(std::string& error);
    bool PutAccount(std::uint64_t userNo, std::string_view socialId, std::string_view text,
                    std::string& error);
    bool RemoveAccount(std::uint64_t userNo, std::string& error);
    bool PutShared(std::string_view name, std::string_view text, std::string& error);
    bool PutNextUserNo(std::uint64_t userNo, std::string& error);
    // Gives a fresh database its form (inside the transaction that fills it).
    bool PutVersion(std::uint32_t version, std::string& error);
    bool Commit(std::string& error);
    void Rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_gameserver
