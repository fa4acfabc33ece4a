/*
 * Carries out the console commands of a zCheat packet on the stored account. Answer reaches Zcheat
 * through Table, Zcheat checks the account's platform and unpacks the command string, and Apply
 * splits it at its commas, picks a branch by the first piece and changes the account or its guild
 * in place. Number and AddKept turn malformed or oversized parameters into values the counters can
 * hold. When a command is refused, the code is answered alone, without any command text.
 */
#include "testing/gameserver/CheatHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/net/packets/devtools/WebPacketzCheat.h"
#include "client/wire/PlatformCode.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;

// Cuts the text at every comma and keeps empty pieces, so parameters hold their positions:
// "additem,,5" gives "additem", "" and "5". The loop runs once even for an empty text, so there is
// at least one piece and Apply may call front() on the result.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

// Reads one parameter as a signed whole number. A missing or empty piece, trailing characters as
// in "12x" and a value beyond 64 bits all give 0, so callers cannot tell a bad parameter from a
// written 0.
std::int64_t Number(const std::vector<std::string>& pieces, std::size_t index) {
    std::int64_t value = 0;
    if (index < pieces.size()) {
        const std::string& text = pieces[index];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            return 0;
        }
    }
    return value;
}

// Adds the change to a counter and gives what was actually applied: the counter stays inside 0 and its type.
template <class T>
std::int64_t AddKept(T& counter, std::int64_t change) {
    // The bound is the smaller of the counter's maximum and the signed 64-bit maximum, so the
    // arithmetic below fits std::int64_t.
    const std::int64_t high = static_cast<std::int64_t>(
        std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max()));
    const std::int64_t before = static_cast<std::int64_t>(std::min<std::uint64_t>(counter, high));
    // Comparing with high - change avoids a sum that could overflow. A 32-bit unsigned counter at
    // 5 with a change of -8 ends at 0 and gives back -5, the part that was applied.
    const std::int64_t after = change > 0 ? (before > high - change ? high : before + change)
                                          : std::max<std::int64_t>(before + change, 0);
    counter = static_cast<T>(after);
    return after - before;
}

// Goes by the platform stored in the account, not by anything in the request.
bool IsDeveloper(const Account& account) {
    return account.platform == static_cast<std::int32_t>(PlatformCode::Dev);
}

std::string Zcheat(AccountStore& store, Account& account, const std::string& json) {
    if (!IsDeveloper(account)) {
        return handler::Code(WebResultCode::ERROR_CHEAT_NO_PERMISSION);
    }
    const auto request = handler::Read<WebPacket::zCheatRecords::Request>(json);
    if (request.CheatString.empty()) {
        return handler::Code(WebResultCode::ERROR_WRONG_COMMAND);
    }
    CheatHandlers::Applied applied = CheatHandlers::Apply(store, account, request.CheatString);
    if (applied.code != WebResultCode::OK) {
        return handler::Code(applied.code);
    }
    WebPacket::zCheatRecords::Response reply;
    reply.result = std::move(applied.result);
    return handler::Answer(reply);
}

}  // namespace

// Runs one command and gives the code and text to send back; the platform check has already been
// made in Zcheat and is not repeated here. Words are compared exactly, so case and spaces count. A
// branch that refuses does so before it changes anything.
CheatHandlers::Applied CheatHandlers::Apply(AccountStore& store, Account& account, const std::string& cheat) {
    const std::vector<std::string> pieces = Split(cheat);
    const std::string& word = pieces.front();
    NetUserInfo& info = account.userInfo;
    const std::int64_t change = Number(pieces, 1);
    // A wealth counter takes a loss only up to what it holds: a larger one changes nothing.
    auto wealth = [&](auto& counter, WebResultCode lacking) -> Applied {
        // Negating change + 1 and adding the 1 back as unsigned gives the size of the loss even
        // for the smallest 64-bit value, whose plain negation would overflow. A change of -5
        // becomes 4 + 1 = 5, which is refused when the counter holds 3.
        if (change < 0 &&
            static_cast<std::uint64_t>(-(change + 1)) + 1 > static_cast<std::uint64_t>(counter)) {
            return {lacking, {}};
        }
        return {WebResultCode::OK, word + "," + std::to_string(AddKept(counter, change))};
    };
    if (word == "setgold") {
        return wealth(info.gold, WebResultCode::ERROR_NOT_ENOUGH_GOLD);
    }
    if (word == "setcash") {
        return wealth(info.ruby, WebResultCode::ERROR_NOT_ENOUGH_RUBY);
    }
    if (word == "sett") {
        return wealth(info.crystal, WebResultCode::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    if (word == "setd") {
        return wealth(info.dagger, WebResultCode::ERROR_NOT_ENOUGH_DAGGER);
    }
    if (word == "additem") {
        // A new item record; the reply carries its sequence number as the fourth parameter.
        if (change <= 0 || Number(pieces, 2) <= 0) {
            return {WebResultCode::ERROR_WRONG_COMMAND, {}};
        }
        NetItemInfo& item = account.modes.items.emplace_back();
        item.item_seq = RewardGrants::NextItemSeq(account);
        // Numbers above the 32-bit maximum are cut to it instead of wrapping, and a missing
        // enhance point is read as 0.
        item.item_index = static_cast<std::uint32_t>(std::min<std::int64_t>(change, UINT32_MAX));
        item.item_count = static_cast<std::uint32_t>(std::min<std::int64_t>(Number(pieces, 2), UINT32_MAX));
        item.item_enhance_point =
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(Number(pieces, 3), 0, UINT32_MAX));
        return {WebResultCode::OK,
                "additem," + std::to_string(item.item_index) + "," + std::to_string(item.item_count) + "," +
                    std::to_string(item.item_enhance_point) + "," + std::to_string(item.item_seq)};
    }
    if (word == "heroexp") {
        // A negative number is looked up as 0 instead of wrapping to a huge sequence number.
        const auto seq = static_cast<std::uint64_t>(std::max<std::int64_t>(change, 0));
        auto hero = std::find_if(account.heroes.begin(), account.heroes.end(),
                                 [seq](const NetCardInfo& card) { return card.card_seq == seq; });
        if (hero == account.heroes.end()) {
            return {WebResultCode::ERROR_WRONG_COMMAND, {}};
        }
        return {WebResultCode::OK, "heroexp," + std::to_string(seq) + "," +
                                       std::to_string(AddKept(hero->card_exp, Number(pieces, 2)))};
    }
    // Both words add to the experience counter: the number is a change in experience for setlevel
    // too, and no level is written here.
    if (word == "addexp" || word == "setlevel") {
        return {WebResultCode::OK, word + "," + std::to_string(AddKept(info.user_exp, change))};
    }
    if (word == "inittuto") {
        // No tutorial cleared: the forced chain starts again at the next login.
        account.modes.tutorials.clear();
        return {WebResultCode::OK, word};
    }
    if (word == "openallmap" || word == "compallmap" || word == "gostageclear") {
        // The campaign cleared up to the stage the console found (never back).
        if (change <= 0) {
            return {WebResultCode::ERROR_WRONG_COMMAND, {}};
        }
        const auto stage = static_cast<std::uint32_t>(std::min<std::int64_t>(change, UINT32_MAX));
        // The larger value wins: with a depth of 40, naming stage 30 leaves 40, while the reply
        // still says 30.
        account.modes.adventureDepth = std::max(account.modes.adventureDepth, stage);
        return {WebResultCode::OK, word + "," + std::to_string(stage)};
    }
    if (word == "resetmap") {
        account.modes.adventureDepth = 0;
        account.modes.adventureStars.clear();
        return {WebResultCode::OK, "resetmap,0"};
    }
    if (word == "nextday") {
        // The default attendance board moves a day on (a cycle of 28) with the day's reward open again.
        for (NetAttendenceInfo& board : account.social.attendances) {
            const AttendanceRules::Row* row = store.Attendance().Find(board.AttendenceIndex);
            // A board whose index has no row, or whose row is of another type, stays as it is. Day
            // 27 moves to 28, and day 28 goes back to 1.
            if (row && row->type == "Default") {
                board.Day = static_cast<std::uint8_t>(board.Day <= 27 ? board.Day + 1 : 1);
                board.TodayRewarded = false;
            }
        }
        return {WebResultCode::OK, word};
    }
    if (word == "setguildgold" || word == "glc" || word == "gsc") {
        GuildRecord* guild = GuildHandlers::GuildOfUser(store.Shared().guilds, account.userNo);
        if (!guild) {
            return {WebResultCode::ERROR_GUILD_SEQ, {}};
        }
        // For setguildgold this is the new total, not a change, and a negative number gives 0; for
        // the other two words it names the laboratory type or the skill.
        const std::int64_t value = std::clamp<std::int64_t>(change, 0, INT32_MAX);
        const std::string applied = word + "," + std::to_string(value);
        if (word == "setguildgold") {
            guild->info.guild_gold = static_cast<std::uint64_t>(value);
            return {WebResultCode::OK, applied};
        }
        // A research cleared ends now: the guild's next answer finds its time up and raises its level.
        const eng::DateTime now = store.ServerNow();
        if (word == "glc") {
            for (NetGuildLabInfo& lab : guild->labs) {
                // Both the number and the Research state must match; a laboratory in any other
                // state falls through to the refusal after the loops.
                if (static_cast<std::int64_t>(lab.labType) == value &&
                    lab.labState == NGuildLabState::Research) {
                    lab.labResearchDate = now;
                    return {WebResultCode::OK, applied};
                }
            }
        } else {
            for (NetGuildSkillInfo& skill : guild->skills) {
                if (static_cast<std::int64_t>(skill.skillSeq) == value &&
                    skill.skillState == NGuildSkillState::Research) {
                    skill.skillResearchDate = now;
                    return {WebResultCode::OK, applied};
                }
            }
        }
        return {WebResultCode::ERROR_WRONG_COMMAND, {}};
    }
    if (word == "guildtax") {
        // The guild's tax ratio, held to the tax dialog's rules: the gold authority and a whole 0 to 50 %.
        // The second number names nothing the stand-in keeps, so the answer carries the ratio alone.
        GuildRecord* guild = GuildHandlers::GuildOfUser(store.Shared().guilds, account.userNo);
        if (!guild) {
            return {WebResultCode::ERROR_GUILD_SEQ, {}};
        }
        // Authority is asked before the ratio, so a member without it gets the permission code
        // even when the ratio is bad too.
        if (!GuildHandlers::Allows(*guild, account.userNo, &NetGuildPermission::gold)) {
            return {WebResultCode::ERROR_GUILD_PERMISSION, {}};
        }
        if (!NConstantsCS::GuildDefine::IsTaxRatio(change)) {
            return {WebResultCode::ERROR_GUILD_TAX_CHANGE_TAX_RATIO, {}};
        }
        guild->info.guild_taxratio = static_cast<std::uint8_t>(change);
        return {WebResultCode::OK, word + "," + std::to_string(change)};
    }
    // A word without a branch counts as success and goes back whole, parameters included, with the
    // account unchanged.
    return {WebResultCode::OK, cheat};
}

const std::map<std::string, CheatHandlers::Handler>& CheatHandlers::Table() {
    static const std::map<std::string, Handler> table = {{"zCheat", Zcheat}};
    return table;
}

std::optional<std::string> CheatHandlers::Answer(AccountStore& store, const std::string& packet,
                                                 const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
