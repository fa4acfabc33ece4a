#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

struct NChapterData;
struct NClearStarReward;

// The adventure chapters as the server described them, by chapter and difficulty: which of the five
// clear-star rewards were taken and the epic-monster charge. Only the adventure replies write it; a chapter
// or difficulty never described reads as every reward taken and charge 0, so nothing can be claimed before
// the chapter's information has arrived.
class NAdventureInven : public eng::Component {
    ENG_CLASS(NAdventureInven, eng::Component)
public:
    ENG_ENUM_IN_CLASS(RewardState, std::int32_t, (ImpossibleTake)(PossibleTake)(AlreadyTake))

    class NChapterInfo {
    public:
        class NLODInfo {
        public:
            // Reward numbers 1 to 5, true = taken; a new record holds them all taken.
            std::vector<bool> m_StarReward;
            int m_EpicSpawnCharge = 0;

            NLODInfo();
            // True for a number outside 1..5.
            bool IsReward(int rewardNum) const;
            // Ignored outside 1..5.
            void SetReward(int rewardNum, bool taken);
            int EpicSpawnCharge() const { return m_EpicSpawnCharge; }
            // Kept within 0..100 (a percentage).
            void SetEpicSpawnCharge(int charge);
        };

        std::map<NLevelOfDifficulty, NLODInfo> LODInfos;

        // Creates the difficulty's record when missing.
        NLODInfo& GetLODInfo(NLevelOfDifficulty lod);
        int GetEpicSpawnCharge(NLevelOfDifficulty lod) { return GetLODInfo(lod).EpicSpawnCharge(); }
        void SetEpicSpawnCharge(NLevelOfDifficulty lod, int charge) {
            GetLODInfo(lod).SetEpicSpawnCharge(charge);
        }
        bool IsAlreadyReward(NLevelOfDifficulty lod, int rewardNum) {
            return GetLODInfo(lod).IsReward(rewardNum);
        }
        void SetReward(NLevelOfDifficulty lod, int rewardNum, bool taken) {
            GetLODInfo(lod).SetReward(rewardNum, taken);
        }
    };

    static inline eng::Ref<NAdventureInven> sm_Instance;

    // By the chapter table's key.
    std::map<int, NChapterInfo> m_ChapterStarReward;

    void Awake() override;
    void OnDestroy() override;

    // 0 for a chapter never described; reading a known chapter at a new difficulty creates that record.
    int GetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod);
    void SetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod, int charge);
    // Reward numbers 1 to 5; others change nothing.
    void SetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum, bool taken);
    // True for a chapter never described and for a number outside 1..5.
    bool IsAlreadyStarReward(int chapter, NLevelOfDifficulty lod, int rewardNum);
    // Whether the reward can be claimed now; message gets the refusal text the map shows (empty when none).
    RewardState GetRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum, std::string& message);
    // The stars the reward at that 0-based position of the difficulty's list needs; 0 when missing.
    int GetNeedStarCount(int chapter, NLevelOfDifficulty lod, int position) const;
    // The chapter's stages at that difficulty times the stars a stage gives; 0 without the chapter row.
    int GetStarMaxCount(int chapter, NLevelOfDifficulty lod) const;
    void Clear() { m_ChapterStarReward.clear(); }

    // Epic takes the third list, Normal the second, every other difficulty (Hell too) the first.
    static const std::vector<NClearStarReward>& StarRewardList(const NChapterData& row,
                                                               NLevelOfDifficulty lod);

private:
    static std::shared_ptr<const NChapterData> ChapterRow(int chapter);
    // The player's clear stars and the number of stages of the chapter at that difficulty; stages of
    // another chapter filed in the list are skipped.
    static void CountChapterStars(const NChapterData& row, NLevelOfDifficulty lod, int& stars, int& stages);
};

ENG_OPERATIONS(NAdventureInven)
