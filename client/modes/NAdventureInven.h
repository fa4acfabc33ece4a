#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "engine/core/Component.h"

#include <array>
#include <map>
#include <utility>

// The adventure chapters' state by chapter and difficulty: which star rewards were taken and the
// epic-monster gauge.
class NAdventureInven : public eng::Component {
    ENG_CLASS(NAdventureInven, eng::Component)
public:
    static inline eng::Ref<NAdventureInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Reward numbers 1 to 5; others are ignored.
    void SetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum, bool taken);
    bool GetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum) const;
    void SetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod, int charge) {
        m_Chapters[{chapter, lod}].charge = charge;
    }
    int GetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod) const;
    void Clear() { m_Chapters.clear(); }

private:
    struct ChapterState {
        std::array<bool, 5> starRewards{};
        int charge = 0;
    };
    std::map<std::pair<int, NLevelOfDifficulty>, ChapterState> m_Chapters;
};

ENG_OPERATIONS(NAdventureInven)
