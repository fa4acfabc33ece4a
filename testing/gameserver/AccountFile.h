#pragma once

#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_gameserver {

// The stand-in's account file: every account whole (identity, wealth, heroes, items, troops, save data,
// progress and the whole mode state) and what all accounts share, under a format version. A file without a
// version is of the first form, which kept the identities alone; version 1 had no trade market (it reads
// with an empty one).
class AccountFile {
public:
    static constexpr std::uint32_t kFormatVersion = 2;

    // An account of the file that does not read (a value of the wrong type or out of range): its place, the
    // key path of the fault and its text as the file holds it.
    struct Spoiled {
        std::size_t index = 0;
        std::string fault;
        std::string text;
        // Its identity when that much reads (0 and empty otherwise).
        std::uint64_t userNo = 0;
        std::string socialId;
    };
    struct Contents {
        std::uint32_t version = kFormatVersion;
        std::vector<AccountStore::Account> accounts;
        SharedModeState shared;
        std::vector<Spoiled> spoiled;
    };

    static std::string Encode(const std::vector<AccountStore::Account>& accounts,
                              const SharedModeState& shared);
    // The file in two steps, as a store of many accounts writes it: each account's text (kept while the
    // account is unchanged), then the whole file around them. Encode is the two together.
    static std::string EncodeAccount(const AccountStore::Account& account);
    static std::string Assemble(const std::vector<std::string>& accountTexts, const SharedModeState& shared);
    // The same file in the parts a store keeps and writes one after the other: the head, the account texts
    // with a comma between two, and the tail around the shared record's text.
    static std::string EncodeShared(const SharedModeState& shared);
    static std::string Head();
    static std::string Tail(const std::string& sharedText);
    // Whether the text is, byte for byte, the file of those parts (a file read back needs no writing).
    static bool Holds(std::string_view text, const std::vector<std::string>& accountTexts,
                      const std::string& sharedText);
    // False when the text is no account file. A file of a newer version reads as its version alone: its
    // accounts are not this stand-in's to read. A version-0 file gives identities alone, the rest at
    // defaults. Each account of a current file reads on its own: one that does not is set aside in
    // `spoiled` and the others are read.
    static bool Decode(const std::string& text, Contents& contents);
    // One account's text as EncodeAccount writes it (a database row): false, with `spoiled` filled (the
    // fault's key path below `where`, the text, the identity as far as it reads), when it does not read.
    static bool DecodeAccount(std::string_view text, const std::string& where, AccountStore::Account& account,
                              Spoiled& spoiled);
    // The shared state in its parts (raids, war castle, guilds, market), each a row of the database written
    // only when it changed; DecodeSharedPart reads one back (false when the name or the text does not read).
    static std::vector<std::pair<std::string, std::string>> EncodeSharedParts(const SharedModeState& shared);
    static bool DecodeSharedPart(std::string_view name, std::string_view text, SharedModeState& shared);
};

}  // namespace testing_gameserver
