/*
 * Keeps the player's hired and lent mercenaries, the details fetched for other owners, the hire
 * list and the ranking, all reached through one instance that the component registers itself.
 * Whether a hire counts depends on two values set separately, a hero and an end time, and the
 * battle lookup, the remaining time and the cleanup all judge that pair against the server clock.
 * Details are filed under their owner first and can then be turned into a hire by that owner's
 * number. The hire list and the ranking are replaced whole whenever they are set.
 */
#include "client/model/modes/NMercenaryInven.h"
#include "client/base/NUtil.h"

#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <limits>

void NMercenaryInven::Awake() {
    sm_Instance = eng::Ref<NMercenaryInven>(this);
}

void NMercenaryInven::OnDestroy() {
    // Only the registered instance resets the pointer, so destroying an older component after a
    // newer one has awoken leaves the newer one reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::DateTime NMercenaryInven::NowForHire() {
    return NUtil::ServerNow();
}

bool NMercenaryInven::IsEffectiveHireAt(eng::DateTime now) const {
    // Both parts are needed: no hero, or an end still at the earliest time, means no hire. The
    // hire setters leave the end alone, so SetHireExpire has to supply it.
    if (!m_HireInfo.card || m_HireExpire_dt == eng::DateTime::MinValue()) {
        return false;
    }
    // The hire still holds at its very end.
    return m_HireExpire_dt >= now;
}

eng::TimeSpan NMercenaryInven::RemainTimeAt(eng::DateTime now) const {
    if (m_HireInfo.card && m_HireExpire_dt != eng::DateTime::MinValue()) {
        if (m_HireExpire_dt > now) {
            return m_HireExpire_dt - now;
        }
    }
    // With the end and now both at 12:00:00 the hire still counts as effective, yet this span is
    // returned, so zero never comes out as a remaining time.
    return eng::TimeSpan(std::numeric_limits<std::int64_t>::min());
}

bool NMercenaryInven::UpdateHireEffective() {
    if (IsEffectiveHire()) {
        return true;
    }
    // Only the hero and the price go; the old end stays, but the null card is enough to keep
    // IsEffectiveHireAt false.
    SetHireMercenary(nullptr, 0);
    return false;
}

void NMercenaryInven::SetRegistMercenary(std::shared_ptr<NCardInstance> card, std::uint32_t payment) {
    m_RegistInfo.card = std::move(card);
    m_RegistInfo.downPayment = payment;
}

void NMercenaryInven::SetHireMercenary(std::shared_ptr<NCardInstance> card, std::uint32_t payment) {
    m_HireInfo.card = std::move(card);
    m_HireInfo.downPayment = payment;
}

void NMercenaryInven::SetHireMercenary(std::uint64_t friend_seq) {
    if (const NMercenaryInfo* fetched = GetFriendMercenaryInfo(friend_seq)) {
        SetHireMercenary(fetched->card, fetched->downPayment);
    }
}

// Unlike the other two overloads, this one also replaces the owner's name and number.
void NMercenaryInven::SetHireMercenary(const NMercenaryInfo& chosen) {
    m_HireInfo = chosen;
}

std::optional<NMercenaryInven::NMercenaryInfo> NMercenaryInven::GetMercenaryInfoForGame() const {
    const std::optional<NGameMode> battleMode =
        sm_BattleGameModeQuery ? sm_BattleGameModeQuery() : std::nullopt;
    // An unset query counts as no running battle, so a hire is handed out only while a battle
    // reports its mode.
    if (!battleMode || !IsEffectiveHire()) {
        return std::nullopt;
    }
    switch (*battleMode) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::Raid:
            // The caller gets a copy of the record, but its card pointer shares the hero object
            // with m_HireInfo.
            return m_HireInfo;
        default:
            return std::nullopt;
    }
}

void NMercenaryInven::SetEnhance(std::uint8_t level) {
    m_Enhance = std::min<std::uint8_t>(level, NConstantsCS::Mercenary::ENHANCE_MAX);
}

void NMercenaryInven::Clear() {
    m_HireInfo = NMercenaryInfo();
    m_RegistInfo = NMercenaryInfo();
    m_HireExpire_dt = eng::DateTime::MinValue();
    ProfitsGold = 0;
    TotalHireCount = 0;
    HireCount = 0;
    m_Enhance = 0;
    m_FriendMercenaryInfos.clear();
    // The earliest time makes the next unforced asks due at once instead of waiting out the delay
    // of the previous account.
    DirtyFriendListTime = eng::DateTime::MinValue();
    DirtyProfitsTime = eng::DateTime::MinValue();
    DirtyRankTime = eng::DateTime::MinValue();
    m_DirtyInfo = true;
}

const NMercenaryInven::NMercenaryInfo* NMercenaryInven::GetFriendMercenaryInfo(std::uint64_t owenr_seq) const {
    if (owenr_seq == 0) {
        return nullptr;
    }
    const auto found = m_FriendMercenaryInfos.find(owenr_seq);
    return found == m_FriendMercenaryInfos.end() ? nullptr : &found->second;
}

void NMercenaryInven::SetFriendMercenaryInfo(const NMercenaryInfo& info) {
    // A record with owner 0 would be stored but never found, because GetFriendMercenaryInfo
    // rejects that number.
    m_FriendMercenaryInfos[info.owenr_seq] = info;
}

void NMercenaryInven::SetHireList(const std::vector<NetFriendMercenaryInfo>& friend_list,
                                  const std::vector<NetMercenaryRankInfo>& topRanks) {
    // The old list is destroyed here before the arguments are read, so friend_list must not be the
    // vector that NetFriendInfos points to. From here on the list is non-null, even if it ends up
    // empty.
    std::vector<NetFriendMercenaryInfo>& list = m_NetFriendInfos.emplace();
    // The player is known by the account's number (the saved session's): another player may carry the
    // same nickname.
    const std::uint64_t self = NEncoder::StrToULong(NConfigManager::LastSessionKey());
    // Searches the list as built so far, which also drops an owner repeated within one input.
    // Ranks A, self, B and friends B, C give A, B, C, with B taken from its rank entry.
    const auto listed = [&list](std::uint64_t userSeq) {
        return std::any_of(list.begin(), list.end(),
                           [userSeq](const NetFriendMercenaryInfo& e) { return e.user_seq == userSeq; });
    };
    for (const NetMercenaryRankInfo& ranked : topRanks) {
        // The player's own mercenary is never offered for hire, and an owner is listed once.
        if ((self != 0 && ranked.user_seq == self) || listed(ranked.user_seq)) {
            continue;
        }
        NetFriendMercenaryInfo& entry = list.emplace_back();
        entry.nick_name = ranked.nick_name;
        entry.user_seq = ranked.user_seq;
        entry.mercenary_card_seq = ranked.mercenary_card_seq;
        entry.mercenary_card_index = ranked.mercenary_card_index;
        entry.mercenary_card_level = ranked.mercenary_card_level;
        entry.mercenary_card_enhance = ranked.mercenary_card_enhance;
        entry.mercenary_costume_index = ranked.mercenary_costume_index;
    }
    for (const NetFriendMercenaryInfo& friendInfo : friend_list) {
        if ((self == 0 || friendInfo.user_seq != self) && !listed(friendInfo.user_seq)) {
            list.push_back(friendInfo);
        }
    }
}

void NMercenaryInven::SetRanks(std::vector<NetMercenaryRankInfo> rankList) {
    // Hire counts 3, 7, 3 become 7, 3, 3, and the two threes keep their incoming order.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const NetMercenaryRankInfo& a, const NetMercenaryRankInfo& b) {
                         return a.hired_cnt > b.hired_cnt;
                     });
    m_RankList = std::move(rankList);
}

// The price is linear: three levels cost three times the factor, whatever level the raise starts
// from.
int NMercenaryInven::GetEnhanceRuby(int levels) {
    return levels * static_cast<int>(NConstantsCS::Mercenary::ENHANCE_RUBY_FACTOR);
}

float NMercenaryInven::GetSpawnTime(int enhance_level) {
    return NConstants::MERCENARY_DEFUALT_SPAWN_TIME +
           static_cast<float>(enhance_level) * NConstants::MERCENARY_ENHANCE_SPAWN_TIME_FACTOR;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kMercenaryInvenStore{23, "NMercenaryInven",
                                                       &NSessionStores::ClearInstance<NMercenaryInven>};
