#pragma once

#include "client/wire/NGuildGrade.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildState.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the guild families of founding, membership, attendance, rewards and gold, over
// the guilds kept with the accounts. What the client only pre-checks (grades, permissions, wealth, join
// conditions, the support cool-down) is refused here by result code, with nothing changed.
class GuildHandlers {
public:
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    // The reply for the packet, or none when it is not one of these packets. A request without a signed-in
    // session is refused.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    // The account's grade in that guild; None when it is no member (the chat server's expulsion check).
    static NGuildGrade GradeOf(AccountStore& store, std::uint64_t userNo, std::uint64_t guildSeq);
    // Whether the member's grade and the guild's permissions allow what the flag guards (false for no
    // member).
    static bool Allows(GuildRecord& guild, std::uint64_t userNo, bool NetGuildPermission::*flag);
    // The start account's request to join the seeded guild, waiting from the new account's first login.
    static void SendStartRequest(AccountStore& store, std::uint64_t userNo);
    // The account's guild number, 0 for none (the login answer).
    static std::uint64_t GuildOf(AccountStore& store, std::uint64_t userNo);
    // The nickname the account registered, into its member rows, the guilds it masters and its join
    // requests: a guild founded at the first login (the start account's) was founded before it had one.
    static void NickRegistered(AccountStore& store, std::uint64_t userNo, const std::string& nickName);

    // The guild's tax, levied as a request ends: each member whose gold rose in it gives its guild's purse
    // the tax ratio's share of the rise (rounded down). The purse's own gold sent to a member and the
    // developer console's wealth are no income. The member keeps the whole rise: every reply has told the
    // client its gold by then, and a share taken later would leave the client showing gold the account no
    // longer holds.
    static void LevyTax(AccountStore& store, const std::string& packet);
    // Gold into the guild's purse, which keeps what fits in its 64 bits.
    static void PayIntoPurse(GuildRecord& guild, std::uint64_t gold);

    // Makes the seeded guild world (its guild, keepers and the first applicant) when the store holds none
    // yet, and saves it: the server does so as it starts, so that the first save holds the world and no
    // request, read or refusal, ever makes it.
    static void Seed(AccountStore& store);
    // Whether the account is one of the stand-in's own guild accounts (a keeper or an applicant).
    static bool IsOwnId(std::string_view socialId);
    static bool IsOwnAccount(const AccountStore::Account& account) { return IsOwnId(account.socialId); }
    static bool IsOwnAccount(const AccountStore::Entry& entry) { return IsOwnId(entry.socialId); }

    // The guild world (the seeded guild made on first use, for a store no server started), a guild by number
    // and a user's guild; for the castle and war families (GuildWarHandlers).
    static GuildWorld& WorldOf(AccountStore& store);
    static GuildRecord* FindGuild(GuildWorld& world, std::uint64_t guildSeq);
    static GuildRecord* GuildOfUser(GuildWorld& world, std::uint64_t userNo);
    // An account's member row in that grade from now: its nickname, level and experience as they stand.
    static NetGuildMemberInfo MemberRow(const AccountStore::Account& account, NGuildGrade grade, eng::DateTime now);

    // The seeded guild, of the stand-in's own stored accounts, and the applicant (a stored account in no
    // guild, made when the earlier ones found one) who asks to join every new guild.
    static constexpr std::uint64_t kSeedGuildSeq = 501;
    static constexpr const char* kSeedGuildName = "Lantern Keepers";
    static constexpr const char* kApplicantIdPrefix = "guild-applicant-";
    static constexpr const char* kApplicantName = "Wanderer";
};

}  // namespace testing_gameserver
