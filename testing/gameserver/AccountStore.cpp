#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/StartGuild.h"
#include "testing/gameserver/EventRules.h"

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
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/HandlerSupport.h"

#include <fcntl.h>
#include <unistd.h>
#include <sys/uio.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace testing_gameserver {

namespace {

// The troops' formations and the formation levels the troop family keeps, in the login's record: the
// client finds each troop's formation in the same byte it reads (NCardTroopInven::FormationField).
NetTroopsDisposition TroopsDispositionOf(const ModeState& modes) {
    NetTroopsDisposition troops;
    for (const auto& [troop, formation] : modes.troopFormations) {
        if (std::uint8_t* field = NCardTroopInven::FormationField(troops, static_cast<TroopType>(troop.first),
                                                                  static_cast<NTroopsNo>(troop.second), false)) {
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

// A kept text as the kernel takes it, not copied.
iovec PartOf(std::string_view text) {
    return {const_cast<char*>(text.data()), text.size()};
}

// Writes the parts, one after the other, through a temporary file beside the target, flushed to the disk
// and renamed over it: a save cut short (a crash, a full disk) leaves the old file whole. The parts go to the
// kernel as they are kept, in batches (no whole text is put together first); a part written in part is
// moved on in place.
bool WriteWhole(const std::string& path, std::vector<iovec> parts, std::string& error) {
    const std::string temporary = path + ".saving";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    constexpr std::size_t kBatch = 1024;  // IOV_MAX on Linux
    std::size_t next = 0;                 // the first part not yet written whole
    bool whole = true;
    errno = 0;
    while (next < parts.size()) {
        if (parts[next].iov_len == 0) {
            ++next;
            continue;
        }
        const std::size_t count = std::min(kBatch, parts.size() - next);
        std::size_t size = 0;
        for (std::size_t i = next; i < next + count; ++i) {
            size += parts[i].iov_len;
        }
        const ssize_t n = ::writev(fd, parts.data() + next, static_cast<int>(count));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            whole = false;
            break;
        }
        if (static_cast<std::size_t>(n) == size) {
            next += count;
            continue;
        }
        for (auto left = static_cast<std::size_t>(n); left > 0;) {
            iovec& part = parts[next];
            const std::size_t taken = std::min(left, part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            left -= taken;
            next += part.iov_len == 0 ? 1 : 0;
        }
    }
    if (!whole) {
        error = std::strerror(errno != 0 ? errno : EIO);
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
            return true;
        }
        error = renameError.message();
    } else if (flushed) {
        error = std::strerror(errno);
    }
    fs::remove(temporary, renameError);
    return false;
}

// Each account that does not read is kept whole in its own side file "NAME.spoiled[-N]" and named in a
// warning with the key path of its fault; the other accounts are served. False when a side file cannot be
// written: the store then keeps to memory, so that the account file is never written without that account.
bool SetAsideSpoiled(const std::string& file, const std::vector<AccountFile::Spoiled>& spoiled) {
    for (const AccountFile::Spoiled& account : spoiled) {
        std::error_code exists;
        std::string aside = file + ".spoiled";
        for (int n = 2; fs::exists(aside, exists) && n < 1000; ++n) {
            aside = file + ".spoiled-" + std::to_string(n);
        }
        const std::string who = account.socialId.empty() ? "account " + std::to_string(account.index + 1)
                                                         : "account " + account.socialId;
        if (std::string error; !WriteWhole(aside, {PartOf(account.text)}, error)) {
            eng::Log::Error(
                "stand-in accounts: {} of {} does not read ({}) and cannot be set aside ({}); "
                "accounts are kept in memory only",
                who, file, account.fault, error);
            return false;
        }
        eng::Log::Warning(
            "stand-in accounts: {} of {} does not read ({}); kept whole in {}, the other "
            "accounts are served",
            who, file, account.fault, aside);
    }
    return true;
}

}  // namespace

AccountStore::Account& AccountStore::AccountOf(const std::string& socialId) {
    // No save here: the caller's change comes first, and its own save writes both.
    auto* account = Touched(const_cast<Account*>(FindBySocialId(socialId)));
    return account ? *account : NewAccount(socialId);
}

AccountStore::Account* AccountStore::Touched(Account* account) {
    if (!account) {
        return nullptr;
    }
    const auto place = static_cast<std::size_t>(account - m_Accounts.data());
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
    return m_Shared;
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

void AccountStore::SetStartTutorials(std::vector<NetTutorialInfo> tutorials) {
    m_StartTutorials = std::move(tutorials);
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
        Account* account = nullptr;
        for (Account& candidate : m_Accounts) {
            if (candidate.socialId == lender.socialId) {
                account = &candidate;
            }
        }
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
    fresh.modes.tutorials = m_StartTutorials;
    for (const NetPostInfo& post : m_StartPosts) {
        AddPost(fresh, post);
    }
    if (m_StartAccount) {
        m_StartAccount->ApplyTo(fresh.userInfo, fresh.platform, fresh.heroes, fresh.modes);
        for (std::uint32_t n = 1; n <= m_StartAccount->letters; ++n) {
            NetPostInfo letter;
            letter.postGroup = static_cast<std::uint8_t>(POST_GROUP::LETTER);
            letter.senderNickname = "Game Master";
            letter.message = "Letter " + std::to_string(n);
            AddPost(fresh, std::move(letter));
        }
        // The sample rivals, created through here too, are the friends, not the ones befriending.
        const bool rival = std::any_of(m_League.rivals.begin(), m_League.rivals.end(),
                                       [&socialId](const LeagueSettings::Rival& r) { return r.socialId == socialId; });
        const eng::DateTime now = ServerNow();
        for (const std::string& name : rival ? std::vector<std::string>{} : m_StartAccount->friends) {
            for (Account& other : m_Accounts) {
                if (other.nickName == name) {
                    fresh.social.friends[other.userNo] = now;
                    Touched(&other)->social.friends[fresh.userNo] = now;
                }
            }
        }
        if (!rival && m_StartAccount->shieldedRivals) {
            const eng::DateTime shieldEnd = ServerNow().AddDays(1);
            for (Account& other : m_Accounts) {
                Touched(&other)->modes.invadeShieldEnd = std::max(other.modes.invadeShieldEnd, shieldEnd);
            }
        }
    }
    // A new player's first hero is its title hero until it chooses another.
    fresh.masterCardSeq = fresh.heroes.empty() ? 0 : fresh.heroes.front().card_seq;
    m_Places.try_emplace(fresh.userNo, m_Accounts.size());
    m_Accounts.push_back(std::move(fresh));
    m_Touched.insert(m_Accounts.size() - 1);
    return m_Accounts.back();
}

bool AccountStore::SetFile(std::string path, std::string& error) {
    m_File = std::move(path);
    m_FileCurrent = false;
    std::error_code missing;
    if (!fs::exists(m_File, missing)) {
        EncodeAll();
        return true;
    }
    const std::optional<std::string> text = eng::Files::ReadAll(m_File);
    // A file that is there and cannot be read (its permissions, a folder of that name) may hold every
    // account: nothing is moved or written over, and the run stops.
    if (!text) {
        error = "the account file " + m_File +
                " exists and cannot be read (check its permissions; it is left as it is)";
        m_File.clear();
        return false;
    }
    AccountFile::Contents contents;
    if (!AccountFile::Decode(*text, contents)) {
        MoveAside("is not an account list");
        EncodeAll();
        return true;
    }
    // A later stand-in's file holds what this one cannot read whole; writing it would lose that.
    if (contents.version > AccountFile::kFormatVersion) {
        error = "the account file " + m_File + " is of format version " + std::to_string(contents.version) +
                ", newer than this stand-in's " + std::to_string(AccountFile::kFormatVersion) +
                " (it is left as it is; use a newer program or another --data folder)";
        m_File.clear();
        return false;
    }
    if (!SetAsideSpoiled(m_File, contents.spoiled)) {
        m_File.clear();
    }
    m_Accounts = std::move(contents.accounts);
    PlaceAccounts();
    m_Shared = std::move(contents.shared);
    for (Account& account : m_Accounts) {
        // The first form of the file kept the identities alone: the rest starts from the start values.
        if (contents.version == 0) {
            account.userInfo = m_StartWealth;
            account.heroes = m_StartHeroes;
            account.modes.items = m_StartItems;
            account.modes.tutorials = m_StartTutorials;
        }
        m_NextUserNo = std::max(m_NextUserNo, account.userNo + 1);
    }
    for (const AccountFile::Spoiled& spoiled : contents.spoiled) {
        // A spoiled account's number is never given to a new account.
        m_NextUserNo = std::max(m_NextUserNo, spoiled.userNo + 1);
    }
    // Every account is encoded once here; later saves encode again only what a request touched. A file of
    // an older form, or one with a spoiled account set aside, is written again at the first save.
    EncodeAll();
    m_FileCurrent = !m_File.empty() && contents.version == AccountFile::kFormatVersion &&
                    contents.spoiled.empty() && AccountFile::Holds(*text, m_AccountTexts, m_SharedText);
    return true;
}

// An unreadable account file is kept for whoever wants to look at it: it moves to the first free
// "NAME.unreadable[-N]" and the store starts empty. When it cannot move, the store keeps to memory so that
// the file is never written over.
void AccountStore::MoveAside(const std::string& reason) {
    std::error_code error;
    std::string aside = m_File + ".unreadable";
    for (int n = 2; fs::exists(aside, error) && n < 1000; ++n) {
        aside = m_File + ".unreadable-" + std::to_string(n);
    }
    fs::rename(m_File, aside, error);
    if (error) {
        eng::Log::Error(
            "stand-in accounts: {} {} and cannot be moved aside ({}); accounts are kept in memory only",
            m_File, reason, error.message());
        m_File.clear();
        return;
    }
    eng::Log::Warning("stand-in accounts: {} {}; moved aside to {}, starting with no accounts", m_File,
                      reason, aside);
}

void AccountStore::EncodeAll() {
    m_Touched.clear();
    m_SharedTouched = false;
    m_AccountTexts.clear();
    m_SharedText.clear();
    if (m_File.empty()) {
        return;
    }
    m_AccountTexts.reserve(m_Accounts.size());
    for (const Account& account : m_Accounts) {
        m_AccountTexts.push_back(AccountFile::EncodeAccount(account));
    }
    m_SharedText = AccountFile::EncodeShared(m_Shared);
}

AccountStore::Encoded AccountStore::EncodeTouched() {
    Encoded encoded;
    if (m_File.empty()) {
        m_Touched.clear();
        m_SharedTouched = false;
        return encoded;
    }
    // A place without a text yet (an account made since) is encoded too.
    for (std::size_t place = m_AccountTexts.size(); place < m_Accounts.size(); ++place) {
        m_Touched.insert(place);
    }
    m_AccountTexts.resize(m_Accounts.size());
    for (const std::size_t place : m_Touched) {
        if (place >= m_Accounts.size()) {
            continue;
        }
        std::string text = AccountFile::EncodeAccount(m_Accounts[place]);
        if (text != m_AccountTexts[place]) {
            encoded.accounts.emplace_back(place, std::exchange(m_AccountTexts[place], std::move(text)));
        }
    }
    m_Touched.clear();
    if (m_SharedTouched) {
        std::string text = AccountFile::EncodeShared(m_Shared);
        if (text != m_SharedText) {
            encoded.shared = std::exchange(m_SharedText, std::move(text));
        }
        m_SharedTouched = false;
    }
    return encoded;
}

bool AccountStore::WriteFile(std::string& error) {
    if (!m_WriteFault.empty()) {
        error = m_WriteFault;
        return false;
    }
    const std::string head = AccountFile::Head();
    const std::string tail = AccountFile::Tail(m_SharedText);
    static constexpr std::string_view kComma = ",";
    // The head, each account's text with a comma after it, the last comma the tail.
    std::vector<iovec> parts(m_AccountTexts.empty() ? 2 : 2 * m_AccountTexts.size() + 1);
    parts.front() = PartOf(head);
    for (std::size_t i = 0; i < m_AccountTexts.size(); ++i) {
        parts[2 * i + 1] = PartOf(m_AccountTexts[i]);
        parts[2 * i + 2] = PartOf(kComma);
    }
    parts.back() = PartOf(tail);
    if (!WriteWhole(m_File, std::move(parts), error)) {
        return false;
    }
    m_FileCurrent = true;
    return true;
}

bool AccountStore::Save() {
    if (m_Request || m_File.empty()) {
        return true;
    }
    const Encoded encoded = EncodeTouched();
    if (!encoded.Changed() && m_FileCurrent) {
        return true;
    }
    if (std::string error; !WriteFile(error)) {
        eng::Log::Error("stand-in accounts: saving {} failed ({}); the file keeps its last saved accounts",
                        m_File, error);
        m_FileCurrent = false;
        return false;
    }
    return true;
}

void AccountStore::BeginRequest() {
    if (m_Request || m_File.empty()) {
        return;
    }
    // What was handed out before the request (a look-up between requests) is encoded first, so that the kept
    // texts are the store's as it stands and a failed save puts back both together.
    if (EncodeTouched().Changed()) {
        m_FileCurrent = false;
    }
    m_Request.emplace();
    m_Request->accounts = m_Accounts.size();
    m_Request->nextUserNo = m_NextUserNo;
}

std::string AccountStore::EndRequest(std::string reply, const std::string& packet) {
    if (!m_Request) {
        return reply;
    }
    Before before = std::move(*m_Request);
    m_Request.reset();
    Encoded encoded = EncodeTouched();
    if (!encoded.Changed() && m_FileCurrent) {
        return reply;
    }
    std::string error;
    if (WriteFile(error)) {
        return reply;
    }
    if (!encoded.Changed()) {
        // The file was behind before the request (an older form, a failed save), and this one changed
        // nothing of it: the answer stands, the next save tries again.
        eng::Log::Error("stand-in accounts: saving {} failed ({}); the file keeps its last saved accounts",
                        m_File, error);
        return reply;
    }
    // The request is undone whole: the accounts it made are gone, those it touched and the shared state are
    // as they were, with the texts they had, which the file holds as before.
    for (auto& [place, text] : encoded.accounts) {
        if (place < before.accounts) {
            m_AccountTexts[place] = std::move(text);
        }
    }
    for (std::size_t place = before.accounts; place < m_Accounts.size(); ++place) {
        m_Places.erase(m_Accounts[place].userNo);
    }
    m_Accounts.erase(m_Accounts.begin() + static_cast<std::ptrdiff_t>(before.accounts), m_Accounts.end());
    m_AccountTexts.resize(before.accounts);
    for (auto& [place, account] : before.changed) {
        m_Accounts[place] = std::move(account);
    }
    if (before.shared) {
        m_Shared = std::move(*before.shared);
    }
    if (encoded.shared) {
        m_SharedText = std::move(*encoded.shared);
    }
    m_NextUserNo = before.nextUserNo;
    eng::Log::Error(
        "stand-in accounts: saving {} failed ({}); {} is answered ERROR_DB_PO and undone (every account as "
        "before it)",
        m_File, error, packet);
    return handler::Code(WebResultCode::ERROR_DB_PO);
}

const AccountStore::Account* AccountStore::FindBySocialId(const std::string& socialId) const {
    auto found = std::find_if(m_Accounts.begin(), m_Accounts.end(),
                              [&](const Account& a) { return !socialId.empty() && a.socialId == socialId; });
    return found == m_Accounts.end() ? nullptr : &*found;
}

AccountStore::Account* AccountStore::AtNumber(std::uint64_t userNo) {
    const auto found = m_Places.find(userNo);
    return userNo == 0 || found == m_Places.end() ? nullptr : &m_Accounts[found->second];
}

void AccountStore::PlaceAccounts() {
    m_Places.clear();
    for (std::size_t place = 0; place < m_Accounts.size(); ++place) {
        m_Places.try_emplace(m_Accounts[place].userNo, place);
    }
}

AccountStore::Account* AccountStore::FindBySession(const std::string& sessionKey) {
    if (sessionKey.empty()) {
        return nullptr;
    }
    // A login's key begins with the account's number ("N:..."), which finds the account at once; any other
    // key is looked for among all.
    std::uint64_t userNo = 0;
    const auto [end, fault] = std::from_chars(sessionKey.data(), sessionKey.data() + sessionKey.size(), userNo);
    if (Account* numbered = fault == std::errc() && end != sessionKey.data() + sessionKey.size() && *end == ':'
                                ? AtNumber(userNo)
                                : nullptr;
        numbered && numbered->sessionKey == sessionKey) {
        return Touched(numbered);
    }
    auto found = std::find_if(m_Accounts.begin(), m_Accounts.end(),
                              [&](const Account& a) { return a.sessionKey == sessionKey; });
    return Touched(found == m_Accounts.end() ? nullptr : &*found);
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
    auto found = std::find_if(m_Accounts.begin(), m_Accounts.end(), [&](const Account& a) {
        return std::find(a.credentials.begin(), a.credentials.end(), credential) != a.credentials.end();
    });
    return Touched(found == m_Accounts.end() ? nullptr : &*found);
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
        reply.push_alram = account->push;
        // The guild the account belongs to, as the guild families keep it.
        if (const std::uint64_t guildSeq = GuildHandlers::GuildOf(*this, account->userNo)) {
            reply.guild_seq = guildSeq;
            reply.guild_grade = static_cast<std::uint8_t>(GuildHandlers::GradeOf(*this, account->userNo, guildSeq));
            reply.guild_level = 1;
            for (const GuildRecord& guild : m_Shared.guilds.guilds) {
                if (guild.info.guild_seq == guildSeq) {
                    reply.guild_name = guild.info.guild_name;
                }
            }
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
        const bool taken = std::any_of(m_Accounts.begin(), m_Accounts.end(), [&](const Account& a) {
            return &a != account && !request.nick_name.empty() && a.nickName == request.nick_name;
        });
        if (taken) {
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
