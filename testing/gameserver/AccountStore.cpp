#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/StartGuild.h"

#include "client/model/NCardTroopInven.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "client/net/packets/heroes/WebPacketCardDetailInfo.h"
#include "client/net/packets/heroes/WebPacketCardInvenInfo.h"
#include "client/net/packets/heroes/WebPacketTroopsDetailInfo.h"
#include "client/net/packets/heroes/WebPacketTroopsInfo.h"
#include "client/net/session/WebPacketNotifyDisplay.h"
#include "client/net/session/WebPacketSetSaveData.h"
#include "client/wire/NetPlatformAuthInfo.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/platform/Files.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/AccountDatabase.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>

namespace testing_gameserver {

namespace {

// The troops' formations and the formation levels the troop family keeps, in the login's record: the
// client finds each troop's formation in the same byte it reads (NCardTroopInven::FormationField).
NetTroopsDisposition TroopsDispositionOf(const ModeState& modes) {
    NetTroopsDisposition troops;
    for (const auto& [troop, formation] : modes.troopFormations) {
        if (std::uint8_t* field = NCardTroopInven::FormationField(
                troops, static_cast<TroopType>(troop.first), static_cast<NTroopsNo>(troop.second), false)) {
            *field = static_cast<std::uint8_t>(formation);
        }
    }
    troops.fmt_32_level = modes.formationLevels[0];
    troops.fmt_23_level = modes.formationLevels[1];
    troops.fmt_41_level = modes.formationLevels[2];
    troops.fmt_14_level = modes.formationLevels[3];
    return troops;
}

namespace fs = std::filesystem;

// What the stand-in reads of the account requests: every member any of them carries.
struct AccountRequest {
    std::string session_key;
    std::string social_id;
    std::string nick_name;
    NetPlatformAuthInfo platformAuth;
    std::int32_t platform_type = 0;
    std::int32_t push = 0;
    TroopType troops_type = TroopType::None;
    NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
    std::uint8_t last_troop_num = 0;
    std::uint64_t card_seq = 0;
    ENG_RECORD(AccountRequest, ENG_FIELD(session_key), ENG_FIELD(social_id), ENG_FIELD(nick_name),
               ENG_FIELD(platformAuth), ENG_FIELD(platform_type), ENG_FIELD(push), ENG_FIELD(troops_type),
               ENG_FIELD(troops_no), ENG_FIELD(last_troop_num), ENG_FIELD(card_seq))
};

struct LinkReply {
    std::int32_t ret_code = 0;
    std::string nick_name;
    std::uint32_t user_level = 0;
    ENG_RECORD(LinkReply, ENG_FIELD(ret_code), ENG_FIELD(nick_name), ENG_FIELD(user_level))
};

std::string LinkAnswer(WebResultCode code, const std::string& nickName) {
    LinkReply reply{static_cast<std::int32_t>(code), nickName, 1};
    return eng::JsonCodec::Encode(reply);
}

using handler::Code;

std::string Credential(const NetPlatformAuthInfo& auth) {
    std::string token;
    if (auth.aosAuth) {
        token = auth.aosAuth->OathToken;
    } else if (auth.faceBookAuth) {
        token = auth.faceBookAuth->OathToken;
    } else if (auth.hubkitAuth) {
        token = auth.hubkitAuth->UID;
    } else if (auth.iosAuth) {
        token = auth.iosAuth->PlayerId;
    }
    return token.empty() ? std::string() : std::to_string(static_cast<int>(auth.platform_type)) + ":" + token;
}

// A save list holds each kind of play position at most once (so no more entries than there are kinds), of
// a kind the client saves.
bool SaveListFits(const std::vector<NetSaveData>& list) {
    std::set<NSaveData> kinds;
    for (const NetSaveData& entry : list) {
        if (entry.type < NSaveData::All || entry.type >= NSaveData::Max || !kinds.insert(entry.type).second) {
            return false;
        }
    }
    return true;
}

// The account's heroes placed in the troop.
std::vector<const NetCardInfo*> TroopHeroes(const AccountStore::Account& account, TroopType type,
                                            NTroopsNo no) {
    std::vector<const NetCardInfo*> troop;
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.GetDeckSlotPos(type, no) != 0) {
            troop.push_back(&hero);
        }
    }
    return troop;
}

// A hero as the troop lists send it: without its worn items and skills, which the detail request brings.
NetCardInfo WithoutDetails(const NetCardInfo& hero) {
    NetCardInfo record = hero;
    record.equip_items.reset();
    record.card_skill_info.reset();
    return record;
}

// A troop's heroes without their details, or the details alone, each entry naming its hero.
std::string TroopAnswer(const std::string& packet, const AccountStore::Account& account, TroopType type,
                        NTroopsNo no) {
    const std::vector<const NetCardInfo*> troop = TroopHeroes(account, type, no);
    if (packet == "TroopsInfo") {
        WebPacket::TroopsInfoRecords::Response reply;
        for (const NetCardInfo* hero : troop) {
            reply.troop_card_list.emplace_back(WithoutDetails(*hero));
        }
        return eng::JsonCodec::Encode(reply);
    }
    WebPacket::TroopsDetailInfoRecords::Response reply;
    for (const NetCardInfo* hero : troop) {
        for (NetItemInfo item : hero->equip_items.value_or(std::vector<NetItemInfo>{})) {
            item.card_seq = hero->card_seq;
            reply.equip_items.push_back(std::move(item));
        }
        for (NetCardSkillInfo skill : hero->card_skill_info.value_or(std::vector<NetCardSkillInfo>{})) {
            skill.card_seq = hero->card_seq;
            reply.card_skills.push_back(skill);
        }
    }
    return eng::JsonCodec::Encode(reply);
}

// One hero's worn items and skills; a hero the account does not hold is refused.
std::string CardDetailAnswer(const AccountStore::Account& account, std::uint64_t seq) {
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.card_seq != seq) {
            continue;
        }
        WebPacket::CardDetailInfoRecords::Response reply;
        reply.items = hero.equip_items.value_or(std::vector<NetItemInfo>{});
        for (NetCardSkillInfo skill : hero.card_skill_info.value_or(std::vector<NetCardSkillInfo>{})) {
            skill.card_seq = hero.card_seq;
            reply.skills.push_back(skill);
        }
        return eng::JsonCodec::Encode(reply);
    }
    return std::string();
}

// Writes what `fill` hands to its writer, part after part, through a temporary file beside the target,
// flushed to the disk and renamed over it: a save cut short (a crash, a full disk) leaves the old file whole.
// The parts go to the kernel in batches of about a megabyte as they come (no whole text is put together
// first), so that what a write holds does not grow with what it writes. False, with the reason, when `fill`
// gives up (its own `error`) or a write fails.
bool WriteStreamed(
    const std::string& path,
    const std::function<bool(const std::function<bool(std::string_view)>&, std::string&)>& fill,
    std::string& error) {
    const std::string temporary = path + ".saving";
    // A temporary a cut-short write left is no one's: it goes before the new one is made, a link included
    // (the write would go through it to whatever it names).
    std::error_code stale;
    if (const fs::file_status left = fs::symlink_status(temporary, stale);
        fs::is_regular_file(left) || fs::is_symlink(left)) {
        fs::remove(temporary, stale);
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    constexpr std::size_t kBatch = 1024 * 1024;
    std::string batch;
    int failure = 0;
    const auto drain = [&](std::string_view bytes) {
        while (!bytes.empty() && failure == 0) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                failure = n < 0 ? errno : EIO;
                break;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return failure == 0;
    };
    const std::function<bool(std::string_view)> put = [&](std::string_view part) {
        if (batch.size() + part.size() < kBatch) {
            batch.append(part);
            return true;
        }
        const bool written = drain(batch) && drain(part);
        batch.clear();
        return written;
    };
    std::string filled;
    const bool whole = fill(put, filled) && drain(batch);
    if (!whole) {
        error = failure != 0 ? std::strerror(failure) : filled;
    }
    const bool flushed = whole && ::fsync(fd) == 0;
    if (whole && !flushed) {
        error = std::strerror(errno);
    }
    const bool closed = ::close(fd) == 0;
    std::error_code renameError;
    if (flushed && closed) {
        fs::rename(temporary, path, renameError);
        if (!renameError) {
            // The rename is the folder's change: flushed too, so that the new name outlives a power cut.
            const std::string folder = fs::path(path).parent_path().empty()
                                           ? std::string(".")
                                           : fs::path(path).parent_path().string();
            if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
            return true;
        }
        error = renameError.message();
    } else if (flushed) {
        error = std::strerror(errno);
    }
    fs::remove(temporary, renameError);
    return false;
}

// One text written whole (a side file), as WriteStreamed writes.
bool WriteWhole(const std::string& path, std::string_view text, std::string& error) {
    return WriteStreamed(
        path, [text](const std::function<bool(std::string_view)>& put, std::string&) { return put(text); },
        error);
}

// The first free side file name: BASE, then BASE-2 to BASE-999; none when every one is taken, so that a side
// file (an account's only kept text) is never written over.
std::optional<std::string> FreeSideName(const std::string& base) {
    std::error_code error;
    if (!fs::exists(base, error)) {
        return base;
    }
    for (int n = 2; n < 1000; ++n) {
        std::string name = base + "-" + std::to_string(n);
        if (!fs::exists(name, error)) {
            return name;
        }
    }
    return std::nullopt;
}

// Each account that does not read is kept whole in its own side file "NAME.spoiled[-N]" and named in a
// warning with the key path of its fault; the other accounts are served. False when a side file cannot be
// written (named in an error, with `instead`: what the store does then), so that the account is never
// dropped from where it is without its text kept.
bool SetAsideSpoiled(const std::string& file, const std::vector<AccountFile::Spoiled>& spoiled,
                     std::string_view instead = "accounts are kept in memory only") {
    for (const AccountFile::Spoiled& account : spoiled) {
        const std::optional<std::string> free = FreeSideName(file + ".spoiled");
        const std::string aside = free.value_or(file + ".spoiled");
        const std::string who = account.socialId.empty() ? "account " + std::to_string(account.index + 1)
                                                         : "account " + account.socialId;
        if (std::string error = free ? "" : "every name up to " + aside + "-999 is taken";
            !free || !WriteWhole(aside, account.text, error)) {
            eng::Log::Error("stand-in accounts: {} of {} does not read ({}) and cannot be set aside ({}); {}",
                            who, file, account.fault, error, instead);
            return false;
        }
        eng::Log::Warning(
            "stand-in accounts: {} of {} does not read ({}); kept whole in {}, the other "
            "accounts are served",
            who, file, account.fault, aside);
    }
    return true;
}

// Each shared part that does not read is kept whole in its own side file, as a spoiled account is; false
// (named in an error) when one cannot be written, so that the part is never written over unkept.
bool SetAsideSpoiledParts(const std::string& file,
                          const std::vector<std::pair<std::string, std::string>>& parts) {
    for (const auto& [name, text] : parts) {
        const std::optional<std::string> free = FreeSideName(file + ".spoiled");
        const std::string aside = free.value_or(file + ".spoiled");
        if (std::string error = free ? "" : "every name up to " + aside + "-999 is taken";
            !free || !WriteWhole(aside, text, error)) {
            eng::Log::Error(
                "stand-in accounts: the shared part {} of {} does not read and cannot be set aside ({}); "
                "accounts are kept in memory only",
                name, file, error);
            return false;
        }
        eng::Log::Warning(
            "stand-in accounts: the shared part {} of {} does not read; kept whole in {}, it "
            "starts again",
            name, file, aside);
    }
    return true;
}

// The next account number past every account read (accounts or entries) and every spoiled one: a spoiled
// account's number is never given to a new account.
template <class Read>
std::uint64_t NextPast(std::uint64_t next, const std::vector<Read>& read,
                       const std::vector<AccountFile::Spoiled>& spoiled) {
    for (const Read& one : read) {
        next = std::max(next, one.userNo + 1);
    }
    for (const AccountFile::Spoiled& row : spoiled) {
        next = std::max(next, row.userNo + 1);
    }
    return next;
}

}  // namespace

AccountStore::AccountStore() = default;
AccountStore::~AccountStore() = default;

AccountStore::Account& AccountStore::AccountOf(const std::string& socialId) {
    // No save here: the caller's change comes first, and its own save writes both.
    auto* account = Touched(const_cast<Account*>(FindBySocialId(socialId)));
    return account ? *account : NewAccount(socialId);
}

std::size_t AccountStore::PlaceOf(const Account& account) const {
    // Through the number's place; an account file may hold a number twice, whose second holder is found
    // by its address.
    if (const auto found = m_Places.find(account.userNo);
        found != m_Places.end() && m_Slots[found->second].account.get() == &account) {
        return found->second;
    }
    const auto held =
        std::ranges::find_if(m_Slots, [&](const Slot& slot) { return slot.account.get() == &account; });
    return static_cast<std::size_t>(held - m_Slots.begin());
}

AccountStore::Account* AccountStore::Touched(Account* account) {
    if (!account) {
        return nullptr;
    }
    const std::size_t place = PlaceOf(*account);
    if (m_Request && place < m_Request->accounts) {
        m_Request->changed.try_emplace(place, *account);
    }
    m_Touched.insert(place);
    return account;
}

SharedModeState& AccountStore::Shared() {
    if (m_Request && !m_Request->shared) {
        m_Request->shared = m_Shared;
    }
    m_SharedTouched = true;
    m_GuildIndex.reset();
    return m_Shared;
}

const AccountStore::GuildIndex& AccountStore::IndexedGuilds() const {
    if (!m_GuildIndex) {
        const std::vector<GuildRecord>& guilds = m_Shared.guilds.guilds;
        m_GuildIndex.emplace();
        for (std::size_t place = 0; place < guilds.size(); ++place) {
            for (const NetGuildMemberInfo& member : guilds[place].members) {
                m_GuildIndex->members.try_emplace(member.user_seq, place);  // the first guild listing it
            }
            for (const NetGuildJoinReqRecvInfo& request : guilds[place].requests) {
                std::vector<std::size_t>& asked = m_GuildIndex->requests[request.user_seq];
                if (asked.empty() || asked.back() != place) {
                    asked.push_back(place);
                }
            }
        }
    }
    return *m_GuildIndex;
}

std::optional<std::size_t> AccountStore::GuildPlaceOfMember(std::uint64_t userNo) const {
    const std::vector<GuildRecord>& guilds = m_Shared.guilds.guilds;
    // The guilds handed out for change may still be changing through the reference handed out.
    if (m_SharedTouched) {
        const auto found = std::ranges::find_if(guilds, [userNo](const GuildRecord& guild) {
            return std::ranges::find(guild.members, userNo, &NetGuildMemberInfo::user_seq) !=
                   guild.members.end();
        });
        return found == guilds.end()
                   ? std::nullopt
                   : std::optional<std::size_t>(static_cast<std::size_t>(found - guilds.begin()));
    }
    const auto found = IndexedGuilds().members.find(userNo);
    return found == m_GuildIndex->members.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

const GuildRecord* AccountStore::GuildOfMember(std::uint64_t userNo) const {
    const std::optional<std::size_t> place = GuildPlaceOfMember(userNo);
    return place ? &m_Shared.guilds.guilds[*place] : nullptr;
}

std::vector<std::size_t> AccountStore::GuildPlacesAskedBy(std::uint64_t userNo) const {
    const std::vector<GuildRecord>& guilds = m_Shared.guilds.guilds;
    if (m_SharedTouched) {
        std::vector<std::size_t> asked;
        for (std::size_t place = 0; place < guilds.size(); ++place) {
            if (std::ranges::find(guilds[place].requests, userNo, &NetGuildJoinReqRecvInfo::user_seq) !=
                guilds[place].requests.end()) {
                asked.push_back(place);
            }
        }
        return asked;
    }
    const auto found = IndexedGuilds().requests.find(userNo);
    return found == m_GuildIndex->requests.end() ? std::vector<std::size_t>{} : found->second;
}

void AccountStore::SetHeroes(const std::string& socialId, std::vector<NetCardInfo> heroes) {
    AccountOf(socialId).heroes = std::move(heroes);
    Save();
}

void AccountStore::SetItems(const std::string& socialId, std::vector<NetItemInfo> items) {
    AccountOf(socialId).modes.items = std::move(items);
    Save();
}

void AccountStore::SetUserInfo(const std::string& socialId, NetUserInfo userInfo) {
    AccountOf(socialId).userInfo = std::move(userInfo);
    Save();
}

void AccountStore::SetCostumes(const std::string& socialId,
                               std::map<std::uint32_t, std::vector<std::uint32_t>> costumes) {
    AccountOf(socialId).modes.costumes = std::move(costumes);
    Save();
}

void AccountStore::SetComposeResult(const std::string& socialId, std::uint64_t cardSeq,
                                    std::uint32_t retryDiamond) {
    Account& account = AccountOf(socialId);
    account.modes.composeResult = cardSeq;
    account.modes.composeRetryDiamond = retryDiamond;
    Save();
}

void AccountStore::SetStartWealth(NetUserInfo wealth) {
    m_StartWealth = std::move(wealth);
}

void AccountStore::SetStartHeroes(std::vector<NetCardInfo> heroes) {
    m_StartHeroes = std::move(heroes);
}

void AccountStore::SetStartItems(std::vector<NetItemInfo> items) {
    m_StartItems = std::move(items);
}

UserTypeCode AccountStore::UserTypeOf(const Account& account) {
    return account.platform == static_cast<std::int32_t>(PlatformCode::Guest) ? UserTypeCode::Guest
           : account.platform == static_cast<std::int32_t>(PlatformCode::Dev) ? UserTypeCode::QA
                                                                              : UserTypeCode::Normal;
}

void AccountStore::SetClearedTutorials(std::vector<NetTutorialInfo> tutorials) {
    m_ClearedTutorials = std::move(tutorials);
}

std::vector<NetTutorialInfo> AccountStore::StartTutorials() const {
    if (m_SkipTutorials || (m_StartAccount && m_StartAccount->allTutorialsCleared)) {
        return m_ClearedTutorials;
    }
    std::vector<NetTutorialInfo> cleared;
    if (m_StartAccount) {
        // A listed index that is no sample tutorial is passed over.
        std::copy_if(m_ClearedTutorials.begin(), m_ClearedTutorials.end(), std::back_inserter(cleared),
                     [this](const NetTutorialInfo& record) {
                         return std::ranges::find(m_StartAccount->tutorialsCleared, record.TutorialIndex) !=
                                m_StartAccount->tutorialsCleared.end();
                     });
    }
    return cleared;
}

// Stage rows are numbered in the order of play and a stage is open up to the progress plus one: a player who
// has cleared nothing stands just below the first chapter's first stage, so that stage is the one to play.
// Progress only ever moves up here: a player read back from the file keeps what it cleared.
void AccountStore::OpenFirstStage(Account& account) const {
    if (m_ChapterRules.empty()) {
        return;
    }
    const std::vector<std::uint32_t>& first = m_ChapterRules.begin()->second.stages[0];
    if (first.empty() || first.front() == 0 || account.modes.adventureDepth >= first.front() - 1) {
        return;
    }
    account.modes.adventureDepth = first.front() - 1;
    account.userInfo.highest_clear_advstage_index = account.modes.adventureDepth;
}

void AccountStore::SetLeague(LeagueSettings settings) {
    m_League = std::move(settings);
    m_Season = LeagueSeason::From(m_League, ServerNow());
    // A rival the store already keeps (from its file) plays on with what it has.
    for (const LeagueSettings::Rival& rival : m_League.rivals) {
        if (FindBySocialId(rival.socialId)) {
            continue;
        }
        // Made and given its league form before the save below, which writes it as it is served.
        Account& account = AccountOf(rival.socialId);
        account.nickName = rival.nickName;
        account.heroes = rival.heroes;
        account.modes.pvpPoint = rival.pvpPoint;
        account.modes.pvpSeasonJoin = true;
        if (rival.battlePoint != 0) {
            account.modes.battlePoints[static_cast<int>(TroopType::Troop_Pvp)] = rival.battlePoint;
        }
        account.modes.goldOre = rival.goldOre;
        account.modes.invadeWeapons = rival.invadeWeapons;
        account.modes.invadeWeaponTroops = rival.invadeWeaponTroops;
    }
    Save();
}

void AccountStore::SetMercenaries(const MercenaryLenders& lenders) {
    for (const MercenaryLenders::Lender& lender : lenders.lenders) {
        auto* account = const_cast<Account*>(FindBySocialId(lender.socialId));
        if (!account || !mercenary_rules::Register(Touched(account)->heroes, account->modes.mercenary,
                                                   lender.card_seq, lender.price)) {
            continue;
        }
        account->modes.mercenary.totalHired = lender.hired_cnt;
        account->modes.mercenary.hired = lender.hired_cnt;
    }
    Save();
}

const LeagueSeason& AccountStore::Season() {
    if (!m_Season) {
        m_Season = LeagueSeason::From(m_League, ServerNow());
    }
    return *m_Season;
}

AccountStore::Account& AccountStore::NewAccount(const std::string& socialId) {
    Account fresh;
    fresh.userNo = m_NextUserNo++;
    fresh.socialId = socialId;
    fresh.userInfo = m_StartWealth;
    fresh.heroes = m_StartHeroes;
    fresh.modes.items = m_StartItems;
    fresh.modes.tutorials = StartTutorials();
    for (const NetPostInfo& post : m_StartPosts) {
        AddPost(fresh, post);
    }
    if (m_StartAccount) {
        m_StartAccount->ApplyTo(fresh.userInfo, fresh.platform, fresh.heroes, fresh.modes, ServerNow());
        for (std::uint32_t n = 1; n <= m_StartAccount->letters; ++n) {
            NetPostInfo letter;
            letter.postGroup = static_cast<std::uint8_t>(POST_GROUP::LETTER);
            letter.senderNickname = "Game Master";
            letter.message = "Letter " + std::to_string(n);
            AddPost(fresh, std::move(letter));
        }
        // The sample rivals, created through here too, are the friends, not the ones befriending.
        const bool rival =
            std::any_of(m_League.rivals.begin(), m_League.rivals.end(),
                        [&socialId](const LeagueSettings::Rival& r) { return r.socialId == socialId; });
        if (const std::string& name = m_StartAccount->nickname;
            !rival && !name.empty() &&
            Texts().Check(NPlayerTextKind::NickName, name) == NPlayerTextFault::None &&
            Places(m_ByNickName, name, [&name](const auto& a) { return a.nickName == name; }).empty()) {
            fresh.nickName = name;
        }
        const eng::DateTime now = ServerNow();
        // Each account of those nicknames already in the store (a name no account carries is passed over).
        const auto eachNamed = [&](const std::vector<std::string>& names, const auto& with) {
            for (const std::string& name : rival ? std::vector<std::string>{} : names) {
                for (const std::size_t place :
                     Places(m_ByNickName, name, [&name](const auto& a) { return a.nickName == name; })) {
                    if (Account* other = Touched(Decoded(place))) {
                        with(*other);
                    }
                }
            }
        };
        eachNamed(m_StartAccount->friends, [&](Account& other) {
            fresh.social.friends[other.userNo] = now;
            other.social.friends[fresh.userNo] = now;
        });
        eachNamed(m_StartAccount->friendRequestsFrom, [&](Account& other) {
            fresh.social.friendRequestsRecv.push_back(other.userNo);
            other.social.friendRequestsSent.push_back(fresh.userNo);
        });
        if (const auto& invaded = m_StartAccount->invadedBy; !rival && invaded) {
            const std::string& name = invaded->rival;
            const auto places =
                Places(m_ByNickName, name, [&name](const auto& a) { return a.nickName == name; });
            // The invasion suffered an hour ago, its whole progress made, its revenge still to take.
            if (Account* attacker = places.empty() ? nullptr : Touched(Decoded(*places.begin()))) {
                mode_support::RecordInvasion(*this, *attacker, &fresh, 100, invaded->ore, now.AddHours(-1));
            }
        }
        fresh.left = !rival && m_StartAccount->leftGame;
        if (!rival && m_StartAccount->shieldedRivals) {
            const eng::DateTime shieldEnd = ServerNow().AddDays(1);
            for (std::size_t place = 0; place < m_Slots.size(); ++place) {
                if (Account* other = Touched(Decoded(place))) {
                    other->modes.invadeShieldEnd = std::max(other->modes.invadeShieldEnd, shieldEnd);
                }
            }
        }
    }
    // A new player's first hero is its title hero until it chooses another.
    fresh.masterCardSeq = fresh.heroes.empty() ? 0 : fresh.heroes.front().card_seq;
    const std::size_t place = m_Slots.size();
    m_Places.try_emplace(fresh.userNo, place);
    m_Slots.push_back({std::make_unique<Account>(std::move(fresh))});
    m_Entries.emplace_back();
    m_DecodedOrder.push_back(place);
    m_Touched.insert(place);
    Reindex(place);
    return *m_Slots.back().account;
}

bool AccountStore::SetFile(std::string path, std::string& error) {
    // The accounts held go with the store to its new place (as new rows there, unless it holds its own).
    for (std::size_t place = 0; place < m_Slots.size(); ++place) {
        Decoded(place);
        m_Slots[place].stored = false;
        m_Slots[place].rowHash = 0;
        if (m_Entries[place].userNo != 0) {
            m_Touched.insert(place);
        }
    }
    m_Database.reset();
    m_File = std::move(path);
    m_SharedHashes.clear();
    m_Pending.clear();
    m_SharedPending = false;
    if (m_File.empty()) {
        return true;
    }
    if (!OpenDatabase(error)) {
        m_Database.reset();
        m_File.clear();
        return false;
    }
    TrimDecoded();
    return true;
}

bool AccountStore::OpenDatabase(std::string& error) {
    std::error_code ignored;
    const bool existed = fs::exists(m_File, ignored);
    m_Database = std::make_unique<AccountDatabase>();
    std::uint32_t version = 0;
    std::string reason;
    AccountDatabase::Opened opened = m_Database->Open(m_File, version, reason);
    if (opened == AccountDatabase::Opened::NotADatabase) {
        // A file that is no database (a damaged one) is kept for whoever wants to look at it.
        MoveAside(m_File, "is not an account database (" + reason + ")");
        if (m_File.empty()) {
            m_Database.reset();
            return true;
        }
        opened = m_Database->Open(m_File, version, reason);
    }
    if (opened == AccountDatabase::Opened::Foreign) {
        error = "the account database " + m_File + " is not the stand-in's (" + reason +
                "; it is left as it is; name another --data folder)";
        return false;
    }
    if (opened == AccountDatabase::Opened::DiskFull) {
        error = "the account database " + m_File + (existed ? " cannot be opened" : " cannot be made") +
                ": the disk is full (" + reason + "; it is left as it is; free some space)";
        if (!existed) {
            fs::remove(m_File, ignored);
            fs::remove(m_File + "-wal", ignored);
            fs::remove(m_File + "-shm", ignored);
        }
        return false;
    }
    if (opened == AccountDatabase::Opened::Unusable || opened == AccountDatabase::Opened::NotADatabase) {
        error = "the account database " + m_File +
                (existed ? " exists and cannot be read (" : " cannot be made (") + reason +
                "; check its permissions; it is left as it is)";
        return false;
    }
    // A later stand-in's database holds what this one cannot read whole; writing it would lose that.
    if (version > AccountDatabase::kFormatVersion) {
        error = "the account database " + m_File + " is of format version " + std::to_string(version) +
                ", newer than this stand-in's " + std::to_string(AccountDatabase::kFormatVersion) +
                " (it is left as it is; use a newer program or another --data folder)";
        return false;
    }
    if (opened == AccountDatabase::Opened::Current) {
        if (!ReadDatabase(error) || (version < AccountDatabase::kFormatVersion && !FillEntries(error))) {
            return false;
        }
        const std::string json = fs::path(m_File).replace_extension(".json").string();
        if (json != m_File && fs::exists(json, ignored)) {
            eng::Log::Warning(
                "stand-in accounts: {} is not read: the accounts are kept in {} (export them with "
                "--export)",
                json, m_File);
        }
        return true;
    }
    // The first start: an account file beside the database is imported once, in the transaction that gives
    // the database its form, and then kept aside.
    bool imported = false;
    const std::string json = fs::path(m_File).replace_extension(".json").string();
    // A first start that fails leaves no database half made: the next start imports again.
    const auto abandon = [&] {
        m_Database.reset();
        if (!existed) {
            fs::remove(m_File, ignored);
            fs::remove(m_File + "-wal", ignored);
            fs::remove(m_File + "-shm", ignored);
        }
        return false;
    };
    if (!ImportFile(json == m_File ? std::string() : json, imported, error)) {
        return abandon();
    }
    if (!m_Database) {
        return true;
    }
    std::string why;
    Encoded all = EncodeChanged(m_Slots.size());
    if (!m_Database->Begin(why) || !m_Database->PutVersion(AccountDatabase::kFormatVersion, why) ||
        !Commit(all, why, true)) {
        m_Database->Rollback();
        error = "the account database " + m_File + " cannot be written (" + why + ")";
        return abandon();
    }
    if (imported) {
        const std::optional<std::string> free = FreeSideName(json + ".imported");
        const std::string aside = free.value_or(json + ".imported");
        std::error_code moved;
        if (free) {
            fs::rename(json, aside, moved);
        }
        if (!free || moved) {
            eng::Log::Warning(
                "stand-in accounts: {} accounts of {} imported into {}; the file cannot be moved "
                "aside ({}) and is not read again",
                Count(), json, m_File,
                free ? moved.message() : "every name up to " + aside + "-999 is taken");
        } else {
            eng::Log::Info(
                "stand-in accounts: {} accounts of {} imported into {}; the file is kept aside as {}",
                Count(), json, m_File, aside);
        }
    }
    return true;
}

bool AccountStore::ImportFile(const std::string& json, bool& imported, std::string& error) {
    std::error_code missing;
    if (json.empty() || !fs::exists(json, missing)) {
        return true;
    }
    const std::optional<std::string> text = eng::Files::ReadAll(json);
    // A file that is there and cannot be read (its permissions, a folder of that name) may hold every
    // account: nothing is moved or written over, and the run stops.
    if (!text) {
        error = "the account file " + json +
                " exists and cannot be read (check its permissions; it is left as it is)";
        return false;
    }
    AccountFile::Contents contents;
    if (!AccountFile::Decode(*text, contents)) {
        MoveAside(json, "is not an account list");
        return true;
    }
    if (contents.version > AccountFile::kFormatVersion) {
        error = "the account file " + json + " is of format version " + std::to_string(contents.version) +
                ", newer than this stand-in's " + std::to_string(AccountFile::kFormatVersion) +
                " (it is left as it is; use a newer program or another --data folder)";
        return false;
    }
    if (!SetAsideSpoiled(json, contents.spoiled)) {
        // The side file cannot be written: the file stays the only place of that account, so the store keeps
        // to memory and the database is not given its form.
        m_Database.reset();
        m_File.clear();
    }
    m_Shared = std::move(contents.shared);
    m_GuildIndex.reset();
    for (Account& account : contents.accounts) {
        // The first form of the file kept the identities alone: the rest starts from the start values.
        if (contents.version == 0) {
            account.userInfo = m_StartWealth;
            account.heroes = m_StartHeroes;
            account.modes.items = m_StartItems;
            account.modes.tutorials = StartTutorials();
        }
    }
    m_NextUserNo = NextPast(m_NextUserNo, contents.accounts, contents.spoiled);
    PlaceAccounts(std::move(contents.accounts));
    imported = m_Database != nullptr;
    return true;
}

namespace {

// One row read as the account of that number: false, with `bad` filled (the fault, the text, the identity
// as far as it reads), when its text does not read or names another account.
bool ReadRowText(std::string_view text, std::uint64_t userNo, AccountStore::Account& account,
                 AccountFile::Spoiled& bad) {
    if (AccountFile::DecodeAccount(text, "user " + std::to_string(userNo), account, bad) &&
        account.userNo == userNo) {
        return true;
    }
    if (bad.fault.empty()) {
        bad.fault = "user " + std::to_string(userNo) + ": its text names another account number";
        bad.text = std::string(text);
        bad.socialId = account.socialId;
    }
    bad.userNo = userNo;
    return false;
}

// One transaction: the spoiled rows leave, the entries are written and (when not 0) the form is set; false
// with the database's reason, the database as before, when any of it fails.
bool WriteEntries(AccountDatabase& database, const std::vector<AccountFile::Spoiled>& spoiled,
                  const std::vector<AccountStore::Entry>& entries, std::uint32_t version,
                  std::string& reason) {
    bool written = database.Begin(reason);
    for (const AccountFile::Spoiled& row : spoiled) {
        written = written && database.RemoveAccount(row.userNo, reason);
    }
    for (const AccountStore::Entry& entry : entries) {
        written = written && database.PutEntry(entry.userNo, eng::JsonCodec::Encode(entry), reason);
    }
    written = written && (version == 0 || database.PutVersion(version, reason));
    if (!written || !database.Commit(reason)) {
        database.Rollback();
        return false;
    }
    return true;
}

}  // namespace

bool AccountStore::ReadDatabase(std::string& error) {
    std::vector<Entry> entries;
    // The entries that do not read (a damaged row's), made again from their accounts' rows below.
    std::vector<std::size_t> unread;
    std::string reason;
    const bool read = m_Database->ReadEntries(
        [&](std::uint64_t userNo, std::string_view text) {
            Entry& entry = entries.emplace_back();
            if (!eng::JsonCodec::Decode(text, entry) || entry.userNo != userNo) {
                entry = Entry{};
                entry.userNo = userNo;
                unread.push_back(entries.size() - 1);
            }
        },
        reason);
    SharedModeState shared;
    std::map<std::string, std::size_t> sharedHashes;
    // The parts that do not read, by name, with their texts.
    std::vector<std::pair<std::string, std::string>> spoiledParts;
    const bool readShared = read && m_Database->ReadShared(
                                        [&](std::string_view name, std::string_view text) {
                                            if (!AccountFile::DecodeSharedPart(name, text, shared)) {
                                                spoiledParts.emplace_back(name, text);
                                                return;
                                            }
                                            sharedHashes[std::string(name)] =
                                                std::hash<std::string_view>{}(text);
                                        },
                                        reason);
    const std::uint64_t next = readShared ? m_Database->NextUserNo(reason) : 0;
    if (!readShared) {
        error = "the account database " + m_File + " cannot be read (" + reason + "; it is left as it is)";
        return false;
    }
    std::vector<AccountFile::Spoiled> spoiled;
    std::vector<Entry> remade;
    for (const std::size_t at : unread) {
        Entry& entry = entries[at];
        std::string text;
        Account account;
        AccountFile::Spoiled bad;
        if (!m_Database->ReadAccount(entry.userNo, text, reason)) {
            // An entry without its row names no account: there is nothing to keep.
            eng::Log::Warning("stand-in accounts: the entry of user {} of {} names no account ({}); dropped",
                              entry.userNo, m_File, reason);
        } else if (ReadRowText(text, entry.userNo, account, bad)) {
            eng::Log::Warning(
                "stand-in accounts: the entry of user {} of {} does not read; made again from its row",
                entry.userNo, m_File);
            entry = EntryOf(account);
            remade.push_back(entry);
            continue;
        } else {
            bad.index = at;
            spoiled.push_back(std::move(bad));
        }
        entry.userNo = 0;
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.userNo == 0; });
    m_Shared = std::move(shared);
    m_GuildIndex.reset();
    m_NextUserNo = NextPast(std::max(m_NextUserNo, next), entries, spoiled);
    PlaceEntries(std::move(entries));
    m_SharedHashes = std::move(sharedHashes);
    m_StoredNextUserNo = next;
    // A part that does not read starts at its defaults (the shared state is the stand-in's own, no player's),
    // once its text is kept whole beside the database as a spoiled account's is: the next commit writes the
    // part again.
    if (!SetAsideSpoiledParts(m_File, spoiledParts)) {
        KeepToMemory();
        return true;
    }
    // A spoiled row leaves the database only once it is kept whole beside it; a remade entry is written back.
    if (!SetAsideSpoiled(m_File, spoiled)) {
        KeepToMemory();
        return true;
    }
    if (spoiled.empty() && remade.empty()) {
        return true;
    }
    if (!WriteEntries(*m_Database, spoiled, remade, 0, reason)) {
        eng::Log::Error(
            "stand-in accounts: the spoiled rows of {} cannot be dropped ({}); accounts are kept in memory "
            "only",
            m_File, reason);
        KeepToMemory();
    }
    return true;
}

bool AccountStore::FillEntries(std::string& error) {
    std::vector<AccountFile::Spoiled> spoiled;
    std::vector<Account> accounts;
    std::vector<std::size_t> hashes;
    std::string reason;
    const bool read = m_Database->ReadAccounts(
        [&](std::uint64_t userNo, std::string_view text) {
            Account account;
            AccountFile::Spoiled bad;
            if (ReadRowText(text, userNo, account, bad)) {
                accounts.push_back(std::move(account));
                hashes.push_back(std::hash<std::string_view>{}(text));
                return;
            }
            bad.index = accounts.size() + spoiled.size();
            spoiled.push_back(std::move(bad));
        },
        reason);
    if (!read) {
        error = "the account database " + m_File + " cannot be read (" + reason + "; it is left as it is)";
        return false;
    }
    m_NextUserNo = NextPast(m_NextUserNo, accounts, spoiled);
    PlaceAccounts(std::move(accounts));
    for (std::size_t place = 0; place < m_Slots.size(); ++place) {
        m_Slots[place].stored = true;
        m_Slots[place].rowHash = hashes[place];
    }
    m_Touched.clear();
    if (!SetAsideSpoiled(m_File, spoiled)) {
        KeepToMemory();
        return true;
    }
    // The entries, the spoiled rows' leaving and the new form in one transaction: a start cut short gives
    // them again at the next.
    if (!WriteEntries(*m_Database, spoiled, m_Entries, AccountDatabase::kFormatVersion, reason)) {
        error = "the account database " + m_File + " cannot be given its accounts' entries (" + reason +
                "; it is left as it is)";
        // The store keeps to memory without the database's accounts, as for any database it cannot use.
        ClearPlaces();
        m_Shared = SharedModeState{};
        m_GuildIndex.reset();
        return false;
    }
    eng::Log::Info("stand-in accounts: the {} accounts of {} are given their entries (format version {})",
                   Count(), m_File, AccountDatabase::kFormatVersion);
    return true;
}

void AccountStore::KeepToMemory() {
    for (std::size_t place = 0; place < m_Slots.size(); ++place) {
        Decoded(place);
    }
    m_Database.reset();
    m_File.clear();
}

// An unreadable file is kept for whoever wants to look at it: it moves to the first free
// "NAME.unreadable[-N]" and the store starts empty. When it cannot move, the store keeps to memory so that
// the file is never written over.
void AccountStore::MoveAside(const std::string& file, const std::string& reason) {
    std::error_code error;
    const std::optional<std::string> free = FreeSideName(file + ".unreadable");
    const std::string aside = free.value_or(file + ".unreadable");
    if (free) {
        fs::rename(file, aside, error);
    }
    if (!free || error) {
        eng::Log::Error(
            "stand-in accounts: {} {} and cannot be moved aside ({}); accounts are kept in memory only", file,
            reason, free ? error.message() : "every name up to " + aside + "-999 is taken");
        m_Database.reset();
        m_File.clear();
        return;
    }
    eng::Log::Warning("stand-in accounts: {} {}; moved aside to {}, starting with no accounts", file, reason,
                      aside);
}

bool AccountStore::Export(const std::string& file, std::string& error) const {
    // Each account's text as the file writes it, read from its row when it is not held, and written as it
    // comes: the export holds one account at a time, not the texts.
    return WriteStreamed(
        file,
        [this](const std::function<bool(std::string_view)>& put, std::string&) {
            bool written = put(AccountFile::Head());
            bool first = true;
            EveryAccount([&](const Account& account) {
                written = written && (first || put(",")) && put(AccountFile::EncodeAccount(account));
                first = false;
            });
            return written && put(AccountFile::Tail(AccountFile::EncodeShared(m_Shared)));
        },
        error);
}

AccountStore::Streamed AccountStore::ExportDatabase(const std::string& database, const std::string& file,
                                                    std::size_t& count, std::string& error) {
    count = 0;
    std::error_code missing;
    if (!fs::exists(database, missing)) {
        return Streamed::NotStored;
    }
    AccountDatabase db;
    std::uint32_t version = 0;
    std::string reason;
    const AccountDatabase::Opened opened = db.Open(database, version, reason);
    if (opened == AccountDatabase::Opened::Fresh) {
        return Streamed::NotStored;
    }
    if (opened != AccountDatabase::Opened::Current) {
        error = "the account database " + database + " cannot be read (" + reason + "; it is left as it is)";
        return Streamed::Unusable;
    }
    if (version > AccountDatabase::kFormatVersion) {
        error = "the account database " + database + " is of format version " + std::to_string(version) +
                ", newer than this stand-in's " + std::to_string(AccountDatabase::kFormatVersion) +
                " (it is left as it is; use a newer program)";
        return Streamed::Unusable;
    }
    // The shared state first (a few rows): a part that does not read is written at its defaults, as a start
    // would serve it (the start keeps its text aside).
    SharedModeState shared;
    if (!db.ReadShared(
            [&](std::string_view name, std::string_view text) {
                if (!AccountFile::DecodeSharedPart(name, text, shared)) {
                    eng::Log::Warning(
                        "stand-in accounts: the shared part {} of {} does not read; exported at "
                        "its defaults (the next start keeps it aside)",
                        name, database);
                }
            },
            reason)) {
        error = "the account database " + database + " cannot be read (" + reason + "; it is left as it is)";
        return Streamed::Unusable;
    }
    bool unreadable = false;
    const bool written = WriteStreamed(
        file,
        [&](const std::function<bool(std::string_view)>& put, std::string& why) {
            bool going = put(AccountFile::Head());
            const bool read = db.ReadAccounts(
                [&](std::uint64_t userNo, std::string_view text) {
                    Account account;
                    AccountFile::Spoiled bad;
                    if (!going) {
                        return;
                    }
                    if (!ReadRowText(text, userNo, account, bad)) {
                        // A start would keep it aside and serve the others: so is it left out here.
                        eng::Log::Warning(
                            "stand-in accounts: user {} of {} does not read ({}); not exported "
                            "(the next start keeps it aside)",
                            userNo, database, bad.fault);
                        return;
                    }
                    going = (count == 0 || put(",")) && put(AccountFile::EncodeAccount(account));
                    ++count;
                },
                why);
            unreadable = !read;
            return going && read && put(AccountFile::Tail(AccountFile::EncodeShared(shared)));
        },
        error);
    if (unreadable) {
        error = "the account database " + database + " cannot be read (" + error + "; it is left as it is)";
        return Streamed::Unusable;
    }
    return written ? Streamed::Written : Streamed::Unwritable;
}

std::vector<AccountStore::Account> AccountStore::AccountsForTest() const {
    std::vector<Account> accounts;
    EveryAccount([&accounts](const Account& account) { accounts.push_back(account); });
    return accounts;
}

template <class Take>
void AccountStore::EveryAccount(Take take) const {
    for (std::size_t place = 0; place < m_Slots.size(); ++place) {
        if (m_Entries[place].userNo == 0) {
            continue;
        }
        if (const Account* held = m_Slots[place].account.get()) {
            take(*held);
        } else if (std::size_t hash = 0; const std::optional<Account> read = ReadRow(place, hash)) {
            take(*read);
        }
    }
}

std::uint32_t AccountStore::LeagueTitleIndex(const Account& account) {
    if (const NetCardInfo* title = TitleHero(account)) {
        return title->card_index;
    }
    const std::vector<NetCardInfo> troop = mode_support::PvpTroop(account);
    return troop.empty() ? 0 : troop.front().card_index;
}

AccountStore::Entry AccountStore::EntryOf(const Account& account) {
    Entry entry;
    entry.userNo = account.userNo;
    entry.socialId = account.socialId;
    entry.nickName = account.nickName;
    entry.sessionKey = account.sessionKey;
    entry.credentials = account.credentials;
    entry.userExp = account.userInfo.user_exp;
    const ModeState& modes = account.modes;
    entry.pvpPoint = modes.pvpPoint;
    entry.leagueTitle = LeagueTitleIndex(account);
    entry.leagueTroop = !mode_support::PvpTroop(account).empty();
    entry.invadeShieldEnd = modes.invadeShieldEnd;
    for (const NetInvadeHistory& kept : modes.invadeHistory) {
        entry.invadeHistorySeq = std::max(entry.invadeHistorySeq, kept.history_seq);
    }
    for (const auto& [raidSeq, attacks] : modes.raidAttacks) {
        const auto dealt = modes.raidDamage.find(raidSeq);
        entry.raids.push_back({raidSeq, dealt == modes.raidDamage.end() ? 0 : dealt->second});
    }
    entry.lends = mercenary_rules::LentHero(account.heroes) != nullptr;
    entry.hired = modes.mercenary.totalHired;
    entry.deathTempleLp = modes.deathTempleLp;
    entry.deathTempleBest = modes.deathTempleBest;
    return entry;
}

void AccountStore::Reindex(std::size_t place) {
    Unindex(place);
    m_Entries[place] = EntryOf(*m_Slots[place].account);
    IndexEntry(place);
}

void AccountStore::IndexEntry(std::size_t place) {
    const Entry& entry = m_Entries[place];
    const auto add = [place](Index& index, const std::string& key) {
        if (!key.empty()) {
            index.emplace(key, place);
        }
    };
    add(m_BySocialId, entry.socialId);
    add(m_ByNickName, entry.nickName);
    add(m_BySession, entry.sessionKey);
    for (const std::string& credential : entry.credentials) {
        add(m_ByCredential, credential);
    }
}

void AccountStore::Unindex(std::size_t place) {
    const auto drop = [place](Index& index, const std::string& key) {
        auto [at, end] = index.equal_range(key);
        while (at != end) {
            at = at->second == place ? index.erase(at) : std::next(at);
        }
    };
    const Entry& entry = m_Entries[place];
    drop(m_BySocialId, entry.socialId);
    drop(m_ByNickName, entry.nickName);
    drop(m_BySession, entry.sessionKey);
    for (const std::string& credential : entry.credentials) {
        drop(m_ByCredential, credential);
    }
}

void AccountStore::IndexTouched() {
    for (const std::size_t place : m_Touched) {
        if (place < m_Slots.size() && m_Slots[place].account) {
            Reindex(place);
        }
    }
}

void AccountStore::RefreshEntries() const {
    // An account handed out stays among the places a look-up checks whole (it may change again) until the
    // next encoding, so indexing it here early changes no look-up.
    const_cast<AccountStore&>(*this).IndexTouched();
}

// The places (in the order the accounts were made) whose key is `key`: among those the index names and
// those handed out since they were last indexed (whose accounts, not entries, are asked).
template <class Key>
std::set<std::size_t> AccountStore::Places(const Index& index, const std::string& key, Key keyOf) const {
    std::set<std::size_t> places;
    if (key.empty()) {
        return places;
    }
    for (auto [at, end] = index.equal_range(key); at != end; ++at) {
        const std::size_t place = at->second;
        if (place < m_Slots.size() && m_Touched.count(place) == 0 && keyOf(m_Entries[place])) {
            places.insert(place);
        }
    }
    for (const std::size_t place : m_Touched) {
        if (place < m_Slots.size() && m_Slots[place].account && keyOf(*m_Slots[place].account)) {
            places.insert(place);
        }
    }
    return places;
}

template <class Key>
std::size_t AccountStore::Look(const Index& index, const std::string& key, Key keyOf) const {
    const std::set<std::size_t> places = Places(index, key, keyOf);
    return places.empty() ? std::string::npos : *places.begin();
}

AccountStore::Encoded AccountStore::EncodeChanged(std::size_t requestAccounts) {
    Encoded encoded;
    IndexTouched();
    if (!m_Database) {
        m_Touched.clear();
        m_Pending.clear();
        m_SharedTouched = false;
        m_SharedPending = false;
        return encoded;
    }
    // Every place without a row yet (an account made since) was handed out when made, or is pending.
    std::set<std::size_t> places = std::move(m_Pending);
    m_Pending.clear();
    places.insert(m_Touched.begin(), m_Touched.end());
    for (const std::size_t place : places) {
        if (place >= m_Slots.size() || !m_Slots[place].account) {
            continue;
        }
        const Slot& slot = m_Slots[place];
        std::string text = AccountFile::EncodeAccount(*slot.account);
        const std::size_t hash = std::hash<std::string_view>{}(text);
        if (slot.stored && slot.rowHash == hash && hash != 0) {
            continue;
        }
        // The entry follows the text it is written with: both from the account as it is now.
        if (m_Touched.count(place) == 0) {
            Reindex(place);
        }
        encoded.own = encoded.own || m_Touched.count(place) != 0 || place >= requestAccounts;
        encoded.accounts.push_back({place, std::move(text), eng::JsonCodec::Encode(m_Entries[place]), hash});
    }
    m_Touched.clear();
    if (m_SharedTouched || m_SharedPending) {
        for (auto& [name, text] : AccountFile::EncodeSharedParts(m_Shared)) {
            const std::size_t hash = std::hash<std::string_view>{}(text);
            const auto kept = m_SharedHashes.find(name);
            if (kept == m_SharedHashes.end() || kept->second != hash) {
                encoded.own = encoded.own || m_SharedTouched;
                encoded.shared.push_back({std::move(name), std::move(text), hash});
            }
        }
    }
    m_SharedTouched = false;
    m_SharedPending = false;
    encoded.nextUserNo = m_NextUserNo != m_StoredNextUserNo;
    return encoded;
}

bool AccountStore::Commit(const Encoded& encoded, std::string& error, bool begun) {
    const auto pend = [&] {
        for (const Encoded::Row& row : encoded.accounts) {
            m_Pending.insert(row.place);
        }
        m_SharedPending = m_SharedPending || !encoded.shared.empty();
    };
    if (!m_WriteFault.empty()) {
        error = m_WriteFault;
        pend();
        return false;
    }
    // A transaction already open (the first start's) takes the rows; otherwise they get their own.
    bool written = begun || m_Database->Begin(error);
    for (const Encoded::Row& row : encoded.accounts) {
        const Account& account = *m_Slots[row.place].account;
        written =
            written && m_Database->PutAccount(account.userNo, account.socialId, row.text, row.entry, error);
    }
    for (const Encoded::Part& part : encoded.shared) {
        written = written && m_Database->PutShared(part.name, part.text, error);
    }
    if (encoded.nextUserNo) {
        written = written && m_Database->PutNextUserNo(m_NextUserNo, error);
    }
    // The time the saved rows were written at: a run with a pinned clock starts past it.
    written = written && m_Database->PutLatestTime(ServerNow().Ticks(), error);
    if (!written || !m_Database->Commit(error)) {
        m_Database->Rollback();
        pend();
        return false;
    }
    for (const Encoded::Row& row : encoded.accounts) {
        m_Slots[row.place].stored = true;
        m_Slots[row.place].rowHash = row.hash;
    }
    for (const Encoded::Part& part : encoded.shared) {
        m_SharedHashes[part.name] = part.hash;
    }
    m_StoredNextUserNo = m_NextUserNo;
    return true;
}

void AccountStore::TrimDecoded() {
    if (!m_Database || m_Request) {
        return;
    }
    // The oldest first; one changed and not yet committed, or without a row, is kept (and looked at again
    // after the others).
    for (std::size_t looked = m_DecodedOrder.size(); looked > 0 && m_DecodedOrder.size() > kDecodedAccounts;
         --looked) {
        const std::size_t place = m_DecodedOrder.front();
        m_DecodedOrder.pop_front();
        Slot& slot = m_Slots[place];
        if (slot.stored && slot.rowHash != 0 && m_Touched.count(place) == 0 && m_Pending.count(place) == 0) {
            slot.account.reset();
        } else {
            m_DecodedOrder.push_back(place);
        }
    }
}

bool AccountStore::Save() {
    if (m_Request) {
        return true;
    }
    const Encoded encoded = EncodeChanged(m_Slots.size());
    bool saved = true;
    if (std::string error; encoded.Changed() && !Commit(encoded, error)) {
        eng::Log::Error(
            "stand-in accounts: saving {} failed ({}); the database keeps its last saved accounts", m_File,
            error);
        saved = false;
    }
    TrimDecoded();
    return saved;
}

void AccountStore::BeginRequest() {
    if (m_Request) {
        return;
    }
    // What was handed out before the request (a look-up between requests) is indexed and left pending, so
    // that a failed commit puts back the request's own changes alone.
    IndexTouched();
    m_Pending.insert(m_Touched.begin(), m_Touched.end());
    m_SharedPending = m_SharedPending || m_SharedTouched;
    m_Touched.clear();
    m_SharedTouched = false;
    m_Request.emplace();
    m_Request->accounts = m_Slots.size();
    m_Request->nextUserNo = m_NextUserNo;
}

void AccountStore::Undo(Before& before) {
    // The request is undone whole: the accounts it made are gone, those it touched and the shared state are
    // as they were (the database holds them as before). The accounts handed out during the request are all
    // still held: none is dropped inside a request.
    for (std::size_t place = before.accounts; place < m_Slots.size(); ++place) {
        Unindex(place);
        m_Places.erase(m_Entries[place].userNo);
        m_Pending.erase(place);
    }
    m_Slots.resize(before.accounts);
    m_Entries.resize(before.accounts);
    std::erase_if(m_DecodedOrder, [&before](std::size_t place) { return place >= before.accounts; });
    for (auto& [place, account] : before.changed) {
        *m_Slots[place].account = std::move(account);
        Reindex(place);
    }
    if (before.shared) {
        m_Shared = std::move(*before.shared);
        m_GuildIndex.reset();
    }
    m_NextUserNo = before.nextUserNo;
}

std::size_t AccountStore::MadeInRequest() const {
    return m_Request ? m_Slots.size() - m_Request->accounts : 0;
}

std::map<std::uint64_t, std::uint32_t> AccountStore::GoldGainedInRequest() const {
    std::map<std::uint64_t, std::uint32_t> gains;
    if (!m_Request) {
        return gains;
    }
    for (const auto& [place, before] : m_Request->changed) {
        const Account* now = m_Slots[place].account.get();
        if (now && now->userInfo.gold > before.userInfo.gold) {
            gains[now->userNo] = now->userInfo.gold - before.userInfo.gold;
        }
    }
    return gains;
}

void AccountStore::RefuseRequest() {
    if (!m_Request) {
        return;
    }
    Before before = std::move(*m_Request);
    m_Request.reset();
    Undo(before);
    TrimDecoded();
}

std::string AccountStore::EndRequest(std::string reply, const std::string& packet) {
    if (!m_Request) {
        return reply;
    }
    Before before = std::move(*m_Request);
    m_Request.reset();
    const Encoded encoded = EncodeChanged(before.accounts);
    std::string error;
    if (!encoded.Changed() || Commit(encoded, error)) {
        TrimDecoded();
        return reply;
    }
    if (!encoded.own) {
        // Only rows a failed commit left behind, and this request changed nothing of them: the answer
        // stands, the next commit tries again.
        eng::Log::Error(
            "stand-in accounts: saving {} failed ({}); the database keeps its last saved accounts", m_File,
            error);
        TrimDecoded();
        return reply;
    }
    Undo(before);
    eng::Log::Error(
        "stand-in accounts: saving {} failed ({}); {} is answered ERROR_DB_PO and undone (every account as "
        "before it)",
        m_File, error, packet);
    TrimDecoded();
    return handler::Code(WebResultCode::ERROR_DB_PO);
}

const AccountStore::Account* AccountStore::FindBySocialId(const std::string& socialId) const {
    const std::size_t place =
        Look(m_BySocialId, socialId, [&socialId](const auto& a) { return a.socialId == socialId; });
    return place == std::string::npos ? nullptr : Decoded(place);
}

const AccountStore::Account* AccountStore::FindByNickName(const std::string& nickName) const {
    const std::size_t place =
        Look(m_ByNickName, nickName, [&nickName](const auto& a) { return a.nickName == nickName; });
    return place == std::string::npos ? nullptr : Decoded(place);
}

std::optional<AccountStore::Account> AccountStore::ReadRow(std::size_t place, std::size_t& hash) const {
    const std::uint64_t userNo = m_Entries[place].userNo;
    std::string text;
    std::string reason;
    if (!m_Database || !m_Database->ReadAccount(userNo, text, reason)) {
        eng::Log::Error(
            "stand-in accounts: user {} of {} cannot be read ({}); answered as an unknown account", userNo,
            m_File, reason);
        return std::nullopt;
    }
    Account account;
    AccountFile::Spoiled bad;
    if (!ReadRowText(text, userNo, account, bad)) {
        // A spoiled row changes what the store holds, not an account: a look may meet it.
        const_cast<AccountStore&>(*this).DropSpoiled(place, bad.fault, bad.text);
        return std::nullopt;
    }
    hash = std::hash<std::string_view>{}(text);
    return account;
}

AccountStore::Account* AccountStore::Decoded(std::size_t place) const {
    if (place >= m_Slots.size() || m_Entries[place].userNo == 0) {
        return nullptr;
    }
    if (Account* held = m_Slots[place].account.get()) {
        return held;
    }
    std::size_t hash = 0;
    std::optional<Account> read = ReadRow(place, hash);
    if (!read) {
        return nullptr;
    }
    // Reading a row changes what the store holds, not what it tells.
    auto& self = const_cast<AccountStore&>(*this);
    Slot& slot = self.m_Slots[place];
    slot.account = std::make_unique<Account>(std::move(*read));
    slot.rowHash = hash;
    self.m_DecodedOrder.push_back(place);
    return slot.account.get();
}

void AccountStore::DropSpoiled(std::size_t place, const std::string& fault, const std::string& text) {
    const Entry& entry = m_Entries[place];
    AccountFile::Spoiled spoiled;
    spoiled.index = place;
    spoiled.fault = fault;
    spoiled.text = text;
    spoiled.userNo = entry.userNo;
    spoiled.socialId = entry.socialId;
    // Its row leaves the database once its text is kept whole beside it; otherwise the row stays where it
    // is, and the account is answered as unknown until the next start meets it again.
    std::string reason;
    if (SetAsideSpoiled(m_File, {spoiled}, "its row is left in the database") && m_WriteFault.empty()) {
        if (!WriteEntries(*m_Database, {spoiled}, {}, 0, reason)) {
            eng::Log::Error("stand-in accounts: the spoiled row of user {} of {} cannot be dropped ({})",
                            entry.userNo, m_File, reason);
        }
    }
    Unindex(place);
    m_Places.erase(entry.userNo);
    m_Entries[place] = Entry{};
    m_Slots[place] = Slot{};
    m_Touched.erase(place);
    m_Pending.erase(place);
    ++m_Gone;
}

AccountStore::Account* AccountStore::AtNumber(std::uint64_t userNo) const {
    const auto found = m_Places.find(userNo);
    return userNo == 0 || found == m_Places.end() ? nullptr : Decoded(found->second);
}

const AccountStore::Account* AccountStore::AccountAt(std::uint64_t userNo) const {
    return AtNumber(userNo);
}

const AccountStore::Account* AccountStore::AccountNamed(const std::string& userSeq) const {
    std::uint64_t userNo = 0;
    const auto [end, fault] = std::from_chars(userSeq.data(), userSeq.data() + userSeq.size(), userNo);
    const bool whole = fault == std::errc() && end == userSeq.data() + userSeq.size();
    return whole && std::to_string(userNo) == userSeq ? AccountAt(userNo) : nullptr;
}

void AccountStore::ClearPlaces() {
    m_Slots.clear();
    m_Entries.clear();
    m_DecodedOrder.clear();
    m_Gone = 0;
    m_Places.clear();
    m_BySocialId.clear();
    m_ByNickName.clear();
    m_BySession.clear();
    m_ByCredential.clear();
    m_Touched.clear();
    m_InvadeHistorySeq.reset();
}

std::uint64_t AccountStore::NextInvadeHistorySeq() {
    if (!m_InvadeHistorySeq) {
        std::uint64_t highest = 0;
        ForEachEntry([&highest](const Entry& held) { highest = std::max(highest, held.invadeHistorySeq); });
        m_InvadeHistorySeq = highest;
    }
    return ++*m_InvadeHistorySeq;
}

void AccountStore::PlaceAccounts(std::vector<Account> accounts) {
    ClearPlaces();
    m_Slots.resize(accounts.size());
    m_Entries.resize(accounts.size());
    for (std::size_t place = 0; place < accounts.size(); ++place) {
        m_Places.try_emplace(accounts[place].userNo, place);
        m_Slots[place].account = std::make_unique<Account>(std::move(accounts[place]));
        m_DecodedOrder.push_back(place);
        // Without a row yet: the next commit writes it.
        m_Touched.insert(place);
        Reindex(place);
    }
}

void AccountStore::PlaceEntries(std::vector<Entry> entries) {
    ClearPlaces();
    m_Entries = std::move(entries);
    m_Slots.resize(m_Entries.size());
    for (std::size_t place = 0; place < m_Entries.size(); ++place) {
        m_Places.try_emplace(m_Entries[place].userNo, place);
        m_Slots[place].stored = true;
        IndexEntry(place);
    }
}

AccountStore::Account* AccountStore::FindBySession(const std::string& sessionKey) {
    if (sessionKey.empty()) {
        return nullptr;
    }
    // A login's key begins with the account's number ("N:..."), which finds the account at once; any other
    // key through the index of keys.
    const std::optional<std::uint64_t> userNo = SessionKeyUserNo(sessionKey);
    if (Account* numbered = userNo ? AtNumber(*userNo) : nullptr;
        numbered && numbered->sessionKey == sessionKey) {
        return Touched(numbered);
    }
    const std::size_t place =
        Look(m_BySession, sessionKey, [&sessionKey](const auto& a) { return a.sessionKey == sessionKey; });
    return Touched(place == std::string::npos ? nullptr : Decoded(place));
}

AccountStore::Account* AccountStore::FindByUserNo(std::uint64_t userNo) {
    return Touched(AtNumber(userNo));
}

std::string AccountStore::SessionKeyOf(const std::string& requestJson) {
    struct SessionOnly {
        std::string session_key;
        ENG_RECORD(SessionOnly, ENG_FIELD(session_key))
    };
    SessionOnly session;
    eng::JsonCodec::Decode(requestJson, session);
    return session.session_key;
}

AccountStore::Account* AccountStore::FindByRequest(const std::string& requestJson) {
    return FindBySession(SessionKeyOf(requestJson));
}

AccountStore::Account* AccountStore::FindByCredential(const std::string& credential) {
    const std::size_t place = Look(m_ByCredential, credential, [&credential](const auto& a) {
        return std::find(a.credentials.begin(), a.credentials.end(), credential) != a.credentials.end();
    });
    return Touched(place == std::string::npos ? nullptr : Decoded(place));
}

AccountStore::Account* AccountStore::FindSignedIn(const std::string& credential,
                                                  const std::string& socialId) {
    // A platform credential names its account first (a linked guest forgets its user id); the user id
    // names the rest.
    Account* account = credential.empty() ? nullptr : FindByCredential(credential);
    return account ? account : Touched(const_cast<Account*>(FindBySocialId(socialId)));
}

const NetCardInfo* AccountStore::TitleHero(const Account& account) {
    const auto chosen =
        std::find_if(account.heroes.begin(), account.heroes.end(), [&](const NetCardInfo& hero) {
            return account.masterCardSeq != 0 && hero.card_seq == account.masterCardSeq;
        });
    return chosen == account.heroes.end() ? nullptr : &*chosen;
}

const std::vector<std::string>& AccountStore::Packets() {
    // The login and the restore first: every other packet needs a signed-in session.
    static const std::vector<std::string> packets = {
        "UserLogin",         "AccountRestore", "UserNickRegist", "AccountLink",           "Account1st",
        "GetLinkedPlatform", "LeaveGame",      "ChatServerList", "ChatGuildServerList",   "GetSaveData",
        "SetSaveData",       "PushEventCheck", "PushOption",     "NotifyDisplay",         "TroopsInfo",
        "TroopsDetailInfo",  "CardInvenInfo",  "CardAllList",    "TroopsFormationChange", "CardDetailInfo"};
    return packets;
}

std::optional<std::string> AccountStore::Answer(const std::string& packet, const std::string& requestJson,
                                                const std::string& chatHost) {
    using C = WebResultCode;
    AccountRequest request;
    eng::JsonCodec::Decode(requestJson, request);
    if (packet == "UserLogin") {
        const std::string credential = Credential(request.platformAuth);
        Account* account = FindSignedIn(credential, request.social_id);
        if (!account && request.social_id.empty() && credential.empty()) {
            return Code(C::ERROR_DB_RS_NULL);
        }
        if (!account) {
            account = &NewAccount(request.social_id);
            // The start account's type, when it names one, stands over the signing-in platform's.
            if (!m_StartAccount || !m_StartAccount->accountType) {
                account->platform = static_cast<std::int32_t>(request.platformAuth.platform_type);
            }
            if (!credential.empty()) {
                account->credentials.push_back(credential);
            }
            if (m_StartAccount && m_StartAccount->guild) {
                const std::uint64_t userNo = account->userNo;
                FoundStartGuild(*this, userNo, *m_StartAccount->guild);
                account = FindByUserNo(userNo);
            }
            if (m_StartAccount && m_StartAccount->guildRequestSent) {
                const std::uint64_t userNo = account->userNo;
                GuildHandlers::SendStartRequest(*this, userNo);
                account = FindByUserNo(userNo);
            }
        }
        if (account->left) {
            return Code(C::ERROR_LEAVE_ACCOUNT);
        }
        account->sessionKey = std::to_string(account->userNo) + ":" + eng::SecureRandom::Uuid();
        OpenFirstStage(*account);
        AchievementHandlers::NoteLogin(*this, *account);
        // The heroes held are in the library from the login on, as every later answer keeps them.
        CollectRules::NoteLibrary(account->heroes, account->modes.cardLibrary);
        WebPacket::UserLoginRecords::Response reply;
        reply.user_type = UserTypeOf(*account);
        reply.session_key = account->sessionKey;
        reply.user_info = account->userInfo;
        reply.user_info.nick_name = account->nickName;
        reply.user_info.server_time = ServerNow();
        // The base troop the player last used comes with the login; the other troops and every hero's worn
        // items and skills are asked for later.
        const auto lastTroop = static_cast<NTroopsNo>(
            request.last_troop_num >= 1 && request.last_troop_num <= 3 ? request.last_troop_num : 1);
        for (const NetCardInfo* hero : TroopHeroes(*account, TroopType::Troop_Base, lastTroop)) {
            reply.card_list.push_back(WithoutDetails(*hero));
        }
        reply.troops_info = TroopsDispositionOf(account->modes);
        // The title hero signs the player's chat lines and stands for it in the lists of others.
        if (const NetCardInfo* title = TitleHero(*account)) {
            reply.master_card = WithoutDetails(*title);
        }
        reply.attendInfoList = m_AttendanceRules.Boards(account->social, ServerNow());
        // The account buffs still running, with their ends.
        for (const NetBuffInfo& buff : account->modes.itemBuffs) {
            if (buff.end_date >= ServerNow()) {
                reply.buffList.push_back(buff);
            }
        }
        // The lobby tells the last invasion of the player's base once.
        reply.invade_history = mode_support::LastInvasionSuffered(*account);
        reply.push_alram = account->push;
        // The guild the account belongs to, as the guild families keep it.
        if (const GuildRecord* guild = std::as_const(*this).GuildOfMember(account->userNo)) {
            reply.guild_seq = guild->info.guild_seq;
            reply.guild_grade = static_cast<std::uint8_t>(
                GuildHandlers::GradeOf(*this, account->userNo, guild->info.guild_seq));
            reply.guild_level = 1;
            reply.guild_name = guild->info.guild_name;
        }
        reply.chatServer = m_ChatPeers ? m_ChatPeers->community : std::vector<std::string>{chatHost};
        reply.chatGuildServer = m_ChatPeers ? m_ChatPeers->guild : std::vector<std::string>{chatHost};
        reply.chatServerPort = m_ChatPeers ? m_ChatPeers->port : 1605;
        reply.chatGuildServerPort = m_ChatPeers ? m_ChatPeers->guildPort : 1605;
        // Saved once the login's changes (a new account, its session) are all made.
        Save();
        return eng::JsonCodec::Encode(reply);
    }
    if (packet == "AccountRestore") {
        Account* account = FindSignedIn(Credential(request.platformAuth), request.social_id);
        if (!account || !account->left) {
            return Code(C::ERROR_ACCOUNT_RESTORE);
        }
        account->left = false;
        Save();
        return Code(C::OK);
    }
    if (std::find(Packets().begin(), Packets().end(), packet) == Packets().end()) {
        return std::nullopt;
    }
    Account* account = FindBySession(request.session_key);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    if (packet == "TroopsInfo" || packet == "TroopsDetailInfo") {
        return TroopAnswer(packet, *account, request.troops_type, request.troops_no);
    }
    if (packet == "CardDetailInfo") {
        std::string answer = CardDetailAnswer(*account, request.card_seq);
        return answer.empty() ? Code(C::ERROR_DB_RS_NULL) : answer;
    }
    if (packet == "CardInvenInfo" || packet == "CardAllList") {
        // Every hero of the account as the troop lists send them, without worn items and skills.
        WebPacket::CardInvenInfoRecords::Response reply;
        for (const NetCardInfo& hero : account->heroes) {
            reply.card_list.push_back(WithoutDetails(hero));
        }
        return eng::JsonCodec::Encode(reply);
    }
    if (packet == "UserNickRegist") {
        if (const std::optional<C> refused =
                Texts().Refusal(NPlayerTextKind::NickName, request.nick_name,
                                {C::ERROR_NICK_LENGTH, C::ERROR_NICK_SP, C::ERROR_NICK_IS_SLANG})) {
            return Code(*refused);
        }
        const std::string& nick = request.nick_name;
        const std::set<std::size_t> holders =
            Places(m_ByNickName, nick, [&nick](const auto& a) { return a.nickName == nick; });
        const std::size_t own = PlaceOf(*account);
        if (std::any_of(holders.begin(), holders.end(), [own](std::size_t place) { return place != own; })) {
            return Code(C::ERROR_NICK_DUPLICATE);
        }
        account->nickName = request.nick_name;
        GuildHandlers::NickRegistered(*this, account->userNo, account->nickName);
        Save();
        return Code(C::OK);
    }
    if (packet == "AccountLink") {
        const std::string credential = Credential(request.platformAuth);
        const auto linked = static_cast<std::int32_t>(request.platformAuth.platform_type);
        if (Account* holder = credential.empty() ? nullptr : FindByCredential(credential); holder) {
            if (holder != account) {
                return LinkAnswer(C::ERROR_ACCOUNT_LINK_ALREADY_OTHER, holder->nickName);
            }
            return Code(C::ERROR_ACCOUNT_LINK_ALREADY_PLATFORM);
        }
        if (std::find(account->linkedPlatforms.begin(), account->linkedPlatforms.end(), linked) !=
            account->linkedPlatforms.end()) {
            return Code(C::ERROR_ACCOUNT_LINK_ALREADY_PLATFORM);
        }
        account->linkedPlatforms.push_back(linked);
        if (!credential.empty()) {
            account->credentials.push_back(credential);
        }
        Save();
        return LinkAnswer(C::OK, account->nickName);
    }
    if (packet == "GetLinkedPlatform") {
        std::string list = "[" + std::to_string(account->platform);
        for (std::int32_t code : account->linkedPlatforms) {
            list += "," + std::to_string(code);
        }
        return "{\"ret_code\":0,\"platformList\":" + list + "]}";
    }
    if (packet == "LeaveGame") {
        account->left = true;
        account->sessionKey.clear();
        Save();
        return Code(C::OK);
    }
    if (packet == "ChatServerList" || packet == "ChatGuildServerList") {
        const bool guild = packet == "ChatGuildServerList";
        const std::vector<std::string> hosts = m_ChatPeers
                                                   ? (guild ? m_ChatPeers->guild : m_ChatPeers->community)
                                                   : std::vector<std::string>{chatHost};
        std::string list;
        for (const std::string& host : hosts) {
            list += (list.empty() ? "\"" : ",\"") + host + "\"";
        }
        return std::string("{\"ret_code\":0,\"") + (guild ? "chatGuildServer" : "chatServer") + "\":[" +
               list + "]}";
    }
    if (packet == "SetSaveData") {
        WebPacket::SetSaveDataRecords::Request save;
        if (!eng::JsonCodec::Decode(requestJson, save) || !SaveListFits(save.saveDataList)) {
            return Code(C::PacketError);
        }
        account->saveData = eng::JsonCodec::Encode(save.saveDataList);
        return Code(C::OK);
    }
    if (packet == "GetSaveData") {
        return "{\"ret_code\":0,\"saveDataList\":" + account->saveData + "}";
    }
    if (packet == "PushOption") {
        account->push = request.push;
        Save();
        return Code(C::OK);
    }
    if (packet == "NotifyDisplay") {
        // The display answer carries every running event with the account's progress in it.
        WebPacket::NotifyDisplayRecords::Response reply;
        reply.display.IsCRMDisplay = !account->social.offersOff;
        if (m_EventRules) {
            reply.eventInfoList = m_EventRules->Records(*account, ServerNow());
        }
        return eng::JsonCodec::Encode(reply);
    }
    // Account1st, PushEventCheck, TroopsFormationChange: nothing to keep.
    return Code(C::OK);
}

std::uint64_t AccountStore::AddRewardPost(Account& account, NetPostInfo post, NetRewardData reward) {
    const bool hero = reward.RewardReposit == NRewardReposit::CardInven;
    post.postGroup = static_cast<std::uint8_t>(hero ? POST_GROUP::CARD : POST_GROUP::GIFT);
    post.senderNickname = "Game Master";
    post.package = std::move(reward);
    return AddPost(account, std::move(post));
}

std::uint64_t AccountStore::AddPost(Account& account, NetPostInfo post) {
    post.postSeq = ++account.social.lastPostSeq;
    account.social.posts.push_back(std::move(post));
    return account.social.lastPostSeq;
}

}  // namespace testing_gameserver
