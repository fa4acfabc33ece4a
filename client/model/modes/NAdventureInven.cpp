/*
 * Keeps star-reward flags and epic-monster charges in nested maps, by chapter and then difficulty,
 * and works out from them whether a reward can be claimed. Setters create missing records, while
 * getters look the chapter up first so that a question about an unknown chapter adds nothing.
 * GetRewardState joins three sources: the stored flags, the star requirement in the chapter table
 * and the player's clear stars. Table and user are reached through their own singletons at each
 * call, so their absence is handled here rather than by the caller.
 */
#include "client/model/modes/NAdventureInven.h"

#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {
constexpr int kRewardCount = NConstantsCS::AdventureDefine::STAR_REWARD_DIVISION_FACTOR;

bool IsRewardNumber(int rewardNum) {
    return rewardNum >= 1 && rewardNum <= kRewardCount;
}
}  // namespace

NAdventureInven::NChapterInfo::NLODInfo::NLODInfo() : m_StarReward(kRewardCount, true) {}

bool NAdventureInven::NChapterInfo::NLODInfo::IsReward(int rewardNum) const {
    // The vector is a public member and may have been resized from outside, so its real length is
    // checked as well as the number.
    if (!IsRewardNumber(rewardNum) || static_cast<std::size_t>(rewardNum) > m_StarReward.size()) {
        return true;
    }
    // Numbers start at 1 and the vector at 0: reward 5 is read from index 4.
    return m_StarReward[static_cast<std::size_t>(rewardNum - 1)];
}

void NAdventureInven::NChapterInfo::NLODInfo::SetReward(int rewardNum, bool taken) {
    if (IsRewardNumber(rewardNum) && static_cast<std::size_t>(rewardNum) <= m_StarReward.size()) {
        m_StarReward[static_cast<std::size_t>(rewardNum - 1)] = taken;
    }
}

void NAdventureInven::NChapterInfo::NLODInfo::SetEpicSpawnCharge(int charge) {
    // An out-of-range charge is moved to the nearest end, so 130 is kept as 100 and -5 as 0.
    m_EpicSpawnCharge = std::clamp(charge, 0, 100);
}

NAdventureInven::NChapterInfo::NLODInfo& NAdventureInven::NChapterInfo::GetLODInfo(NLevelOfDifficulty lod) {
    // Indexing inserts a default record for a new difficulty. That is harmless on a read, because
    // a fresh record gives the same answers as none: all taken, charge 0. Map entries do not move,
    // so the reference survives later insertions.
    return LODInfos[lod];
}

void NAdventureInven::Awake() {
    sm_Instance = eng::Ref<NAdventureInven>(this);
}

void NAdventureInven::OnDestroy() {
    // The reference is dropped only if it still names this object; an instance that woke later and
    // took its place stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NAdventureInven::GetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod) {
    auto found = m_ChapterStarReward.find(chapter);
    return found == m_ChapterStarReward.end() ? 0 : found->second.GetEpicSpawnCharge(lod);
}

void NAdventureInven::SetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod, int charge) {
    m_ChapterStarReward[chapter].SetEpicSpawnCharge(lod, charge);
}

void NAdventureInven::SetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum, bool taken) {
    m_ChapterStarReward[chapter].SetReward(lod, rewardNum, taken);
}

bool NAdventureInven::IsAlreadyStarReward(int chapter, NLevelOfDifficulty lod, int rewardNum) {
    auto found = m_ChapterStarReward.find(chapter);
    if (found == m_ChapterStarReward.end() || !IsRewardNumber(rewardNum)) {
        return true;
    }
    return found->second.IsAlreadyReward(lod, rewardNum);
}

NAdventureInven::RewardState NAdventureInven::GetRewardState(int chapter, NLevelOfDifficulty lod,
                                                             int rewardNum, std::string& message) {
    message.clear();
    // This comes first, so an unknown chapter or a number outside the range ends here as
    // AlreadyTake, with that message.
    if (IsAlreadyStarReward(chapter, lod, rewardNum)) {
        message = NUtil::Localize("ERROR_RAID_REWARD_ALREADY_RECV_REWARD");
        return RewardState::AlreadyTake;
    }
    std::shared_ptr<const NChapterData> row = ChapterRow(chapter);
    if (!row) {
        return RewardState::PossibleTake;
    }
    int stars = 0;
    int stages = 0;
    CountChapterStars(*row, lod, stars, stages);
    // Reward 3 takes its requirement from position 2. If that entry needs 10 stars, 9 are refused
    // with the 10 put into the message, and 10 pass.
    const int need = GetNeedStarCount(chapter, lod, std::max(rewardNum - 1, 0));
    if (stars < need) {
        message = eng::TextFormat::Format(NUtil::Localize("ERROR_ADVENTRUE_CAN_NOT_STAR_REWARD"), need);
        return RewardState::ImpossibleTake;
    }
    return RewardState::PossibleTake;
}

int NAdventureInven::GetNeedStarCount(int chapter, NLevelOfDifficulty lod, int position) const {
    std::shared_ptr<const NChapterData> row = ChapterRow(chapter);
    if (!row || position < 0) {
        return 0;
    }
    // The list is a reference into the row, so the row's shared pointer must stay held while it is
    // read.
    const std::vector<NClearStarReward>& list = StarRewardList(*row, lod);
    return static_cast<std::size_t>(position) < list.size() ? list[static_cast<std::size_t>(position)].star
                                                            : 0;
}

int NAdventureInven::GetStarMaxCount(int chapter, NLevelOfDifficulty lod) const {
    std::shared_ptr<const NChapterData> row = ChapterRow(chapter);
    if (!row) {
        return 0;
    }
    int stars = 0;
    int stages = 0;
    CountChapterStars(*row, lod, stars, stages);
    return stages * NConstantsCS::AdventureDefine::MAX_CLEAR_STAR;
}

std::shared_ptr<const NChapterData> NAdventureInven::ChapterRow(int chapter) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindChapterData(chapter) : nullptr;
}

const std::vector<NClearStarReward>& NAdventureInven::StarRewardList(const NChapterData& row,
                                                                     NLevelOfDifficulty lod) {
    // The returned reference belongs to the row and must not outlive it.
    switch (lod) {
        case NLevelOfDifficulty::Epic:
            return row.m_StarReward03;
        case NLevelOfDifficulty::Normal:
            return row.m_StarReward02;
        default:
            return row.m_StarReward01;
    }
}

void NAdventureInven::CountChapterStars(const NChapterData& row, NLevelOfDifficulty lod, int& stars,
                                        int& stages) {
    stars = 0;
    stages = 0;
    const auto* list = row.GetStagetList(static_cast<int>(lod));
    if (!list) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    for (const std::shared_ptr<const NStageData>& stage : *list) {
        // Skipped before either count, so stars and stages cover the same set.
        if (!stage || stage->m_Chapter != row.m_ChapterIndex) {
            continue;
        }
        ++stages;
        // Without a user the stages are still counted, which keeps GetStarMaxCount right while
        // stars stay 0.
        stars += user ? user->GetStageClearStar(stage->m_StageIndex) : 0;
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kAdventureInvenStore{28, "NAdventureInven",
                                                       &NSessionStores::ClearInstance<NAdventureInven>};
