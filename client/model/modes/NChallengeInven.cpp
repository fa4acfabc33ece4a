/*
 * Turns league replies into the stored state that screens read: the league record, offered rivals,
 * current opponent and one ranking list per kind. Each ranking answer replaces its list whole,
 * with missing rows dropped and the rest sorted. The bits in m_DirtyFlags record what was already
 * asked for, so clearing a bit makes GetDirtyFlag true again, and rows kept under a bit must go
 * with it. PlayTierEffect is the one task here: it compares the points before the last battle with
 * the current ones and hands the resulting text to a hook.
 */
#include "client/model/modes/NChallengeInven.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/model/battle/NStageInstance.h"
#include "client/wire/WebPacketPvpInfoRecords.h"
#include "client/model/NSessionStores.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

}  // namespace

// Works in place, so whoever shares this record sees the emptied values; NChallengeInven::Clear
// instead lets go of its record.
void NPvpEnemyInfo::Clear() {
    m_Seq = 0;
    m_NickName.clear();
    m_UserExp = 0;
    m_UserSkill = 0;
    m_UserSpecialSkill = 0;
    m_PvpPoint = 0;
    m_TroopDic.Clear();
}

void NChallengeInven::Awake() {
    sm_Instance = eng::Ref<NChallengeInven>(this);
}

void NChallengeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kChallengeInvenStore{10, "NChallengeInven",
                                                       &NSessionStores::ClearInstance<NChallengeInven>};
// The reference is into a shared record that the store releases in Clear, so do not keep it across
// a session reset.
NPvpEnemyInfo& NChallengeInven::PvpEnemyInfo() {
    if (!m_PvpEnemyInfo) {
        m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    }
    return *m_PvpEnemyInfo;
}

// Empties the list without disengaging the optional: a list that was received and then cleared
// stays distinct from one that was never received.
void NChallengeInven::ClearSelectMatchList() {
    if (m_SelectMatchList) {
        m_SelectMatchList->clear();
    }
}

void NChallengeInven::RecvSelectMatchList(const std::vector<std::optional<NetRivalInfo>>* rivals) {
    // Done before the null check, so a missing answer still removes the old offers.
    ClearSelectMatchList();
    if (!rivals) {
        return;
    }
    if (!m_SelectMatchList) {
        m_SelectMatchList.emplace();
    }
    for (const auto& rival : *rivals) {
        if (rival) {
            // The rival starts without cards or formation, since the troop is fetched separately.
            m_SelectMatchList->push_back(
                RivalInstance{rival, false, {}, NFormationType::FormationType_None, 0});
        }
    }
}

void NChallengeInven::OnRecv_PvpRankingLists(RankingsType kind,
                                             const std::vector<std::optional<NetPvpRankingInfo>>& rows) {
    const int index = static_cast<int>(kind);
    // A kind without a list of its own, such as None, must not index the array; the signed index
    // also catches negative values.
    if (index < 0 || index >= static_cast<int>(m_RankingDic.size())) {
        return;
    }
    auto& list = m_RankingDic[static_cast<std::size_t>(index)];
    list.clear();
    // Missing rows are dropped before sorting: they would compare equal to anything. The rows are sorted by
    // reference and copied once, into the kept ranking: an answer holds hundreds of players.
    std::vector<const NetPvpRankingInfo*> sorted;
    sorted.reserve(rows.size());
    for (const auto& row : rows) {
        if (row) {
            // These pointers lead into the caller's rows, which must stay unchanged until the
            // copies below are made.
            sorted.push_back(&*row);
        }
    }
    // Stable, so players who share a rank keep the order of the answer: ranks 3, 1, 1 become the
    // first 1, the second 1, then 3.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const NetPvpRankingInfo* a, const NetPvpRankingInfo* b) { return a->rank < b->rank; });
    list.reserve(sorted.size());
    for (const NetPvpRankingInfo* row : sorted) {
        list.push_back(std::make_shared<NPvpUserRankInfo>(*row));
    }
}

// Sorts by season number, not by rank: seasons 3, 1, 2 are kept as 1, 2, 3. The rows are stored
// through the base class pointer, and its virtual getters read the hall-of-fame record. last_time
// has no override there and gives 0.
void NChallengeInven::OnRecv_Hof(const std::vector<std::optional<NetHallOfFameInfo>>& rows) {
    auto& list = m_RankingDic[static_cast<std::size_t>(RankingsType::HOF)];
    list.clear();
    std::vector<NetHallOfFameInfo> sorted;
    for (const auto& row : rows) {
        if (row) {
            sorted.push_back(*row);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.season_number < b.season_number; });
    for (auto& row : sorted) {
        list.push_back(std::make_shared<NPvpHofRankInfo>(std::move(row)));
    }
}

// The vector is copied but the row objects are shared, so a caller's list stays whole when the
// store later empties or refills its own.
std::vector<std::shared_ptr<NPvpUserRankInfo>> NChallengeInven::GetRankers(RankingsType kind) const {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(m_RankingDic.size())) {
        return {};
    }
    return m_RankingDic[static_cast<std::size_t>(index)];
}

void NChallengeInven::ClearDirtyFlag(NChallengeFlag flag) {
    // Other bits are untouched: with PvpInfo, PvpRegist and PvpRankFriend set (19), clearing
    // PvpRankFriend (16) leaves 3.
    m_DirtyFlags &= ~static_cast<std::int32_t>(flag);
    // Only the rankings asked once per session keep their rows under a bit.
    if (flag == NChallengeFlag::PvpRankFriend) {
        m_RankingDic[static_cast<std::size_t>(RankingsType::Friend)].clear();
    } else if (flag == NChallengeFlag::PvpRankHOF) {
        m_RankingDic[static_cast<std::size_t>(RankingsType::HOF)].clear();
    }
}

void NChallengeInven::OnProcess_PvpInfo(const WebPacket::PvpInfoRecords::Response* recvData) {
    if (!recvData) {
        return;
    }
    const auto& reply = *recvData;
    NPvpInfo& info = m_PvpInfo;
    info.m_PvpOverallRank = static_cast<std::int64_t>(reply.my_rank);
    info.m_PvpTireRank = static_cast<std::int64_t>(reply.tier_rank);
    info.m_WinCount = reply.win_count;
    info.m_DrawCount = reply.draw_count;
    info.m_LoseCount = reply.lose_count;
    info.m_SuccessiveWinCount = reply.SuccessiveWinCount;
    info.m_SuccessiveLoseCount = reply.SuccessiveLoseCount;
    info.SetPvpPoint(reply.pvp_point);
    // Taken from the same reply fields as m_WinCount and m_LoseCount, so both pairs are equal
    // after an answer.
    info.m_SeasonWinCount = reply.win_count;
    info.m_SeasonLoseCount = reply.lose_count;
    info.m_SeasonRewardDataId = reply.SeasonRewardDataId;
    info.m_SeasonRewardId = reply.SeasonRewardId;
    info.m_SeasonRewardDataId2 = reply.SeasonRewardDataId2;
    info.m_SeasonRewardId2 = reply.SeasonRewardId2;
    info.m_SeasonJoin = reply.IsSeasonJoin != 0;
    info.m_SeasonStartTime = reply.StartDT;
    info.m_SeasonEndTime = reply.EndDT;
    info.m_SeasonID = reply.SeasonId;
    info.m_CalculateEndTime = reply.CalculateEndDT;
    // The server says the player is not in the season, so an earlier registration mark is removed
    // and GetDirtyFlag reads true for it again. When the player has joined, the bit is left as it
    // was.
    if (!info.m_SeasonJoin) {
        ClearDirtyFlag(NChallengeFlag::PvpRegist);
    }
}

void NChallengeInven::Clear() {
    m_PvpInfo.Clear();
    // The next account's first start makes a fresh opponent record.
    m_PvpEnemyInfo.reset();
    ClearSelectMatchList();
    // A rival chosen by the last account is no choice of the next one.
    IsBot = 1;
    TrySelectMatchSeq = 0;
    for (auto& list : m_RankingDic) {
        list.clear();
    }
    // All bits go at once, after every ranking list was emptied above, so no list is left empty
    // while marked as already fetched.
    m_DirtyFlags = 0;
    m_LastReqInfoTime = eng::DateTime();
}

// Returns string literals, so the pointer stays valid. PlayTierEffect leaves before the lookup
// when the group is None.
const char* NChallengeInven::TierEffectPath(TierGroup group) {
    switch (group) {
        case TierGroup::Brons:
            return "bundle/gui/challenge/NSceneChallengeTierBronze.prefab";
        case TierGroup::Silver:
            return "bundle/gui/challenge/NSceneChallengeTierSilver.prefab";
        case TierGroup::Gold:
            return "bundle/gui/challenge/NSceneChallengeTierGold.prefab";
        case TierGroup::Platinum:
            return "bundle/gui/challenge/NSceneChallengeTierPlat.prefab";
        case TierGroup::Diamond:
            return "bundle/gui/challenge/NSceneChallengeTierDia.prefab";
        case TierGroup::Champion:
            return "bundle/gui/challenge/NSceneChallengeTierChell.prefab";
        default:
            return "";
    }
}

eng::Task NChallengeInven::PlayTierEffect(float waitTime, bool changeOnly) {
    co_await eng::NextFrame{};
    // The store is read afresh after each wait: the task runs on the caller's object.
    const NChallengeInven* league = sm_Instance.Get();
    if (!league) {
        co_return;
    }
    // Stays 0 without a stage instance, and the earlier tier is then the one that 0 points give.
    std::uint32_t last = 0;
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        last = stage->ResultGameData().PvpLastPoint;
    }
    const std::uint32_t current = league->m_PvpInfo.PvpPoint();
    const Tier lastTier = NDataManager::FindPvpTierByLP(last);
    const Tier currentTier = NDataManager::FindPvpTierByLP(current);
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(current);
    std::string tierName = NUtil::Localize("TierGroup_" + std::string(eng::EnumName(group)));
    // A tier number below 1 means the group name stands alone; otherwise a name "Gold" with number
    // 2 reads "Gold 2".
    if (const std::int32_t number = NPvpInfo::ConvertTierNum(currentTier); number >= 1) {
        tierName = eng::TextFormat::Format("{0} {1}", tierName, number);
    }
    // Checked before the timed wait, so a call with nothing to show ends without the delay.
    if (group == TierGroup::None || currentTier == Tier::None || (changeOnly && currentTier == lastTier)) {
        co_return;
    }
    // Tiers and name are already held in locals, so the text describes the points as they were
    // before this wait, even if a new league answer arrives meanwhile.
    co_await eng::Seconds(waitTime);
    std::string format;
    // The comparison relies on Tier values growing from lower to higher tiers. Equal tiers leave
    // the format empty, and the message is then the bare tier name.
    if (lastTier < currentTier) {
        format = NUtil::Localize("FormatTierChangeUp");
    } else if (currentTier < lastTier) {
        format = NUtil::Localize("FormatTierChangeDown");
    }
    const std::string message = format.empty() ? tierName : eng::TextFormat::Format(format, tierName);
    // Camera and template are fetched after the wait, so neither pointer is held across it. If
    // either is missing, nothing is shown.
    eng::Camera* camera = NUtil::GetUICamera();
    auto prefab = AssetLoader::LoadAsset<NObjectTemplate>(TierEffectPath(group), true,
                                                          GameLoad::CachingType::Mortality_LoadStep);
    if (camera && prefab) {
        if (eng::SceneObject* effect = NGuiBase::AddChild(&camera->Owner(), *prefab, false)) {
            // The text is not written into the object here; the league screens' hook receives both
            // and does that part.
            sm_OnTierEffectMade.Run(*effect, message);
        }
    }
    co_await eng::NextFrame{};
}
