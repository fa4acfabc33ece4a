#pragma once

#include "client/data/NDailyDungeonData.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <optional>

// The daily-dungeon screen: the day entries, the difficulty toggles and the reward view.
class NSceneDailyDungeonRootGui : public NGuiBase {
    ENG_CLASS(NSceneDailyDungeonRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneDailyDungeonRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Unlocks that dungeon's day entry, remembers the difficulty and switches its toggle on.
    void UpdateDifficulty(const std::shared_ptr<const NDailyDungeonData>& dailyDungeonData,
                          NLevelOfDifficulty difficulty);
    // Rebuilds the reward view from the selected dungeon's stage at the screen's difficulty.
    void Build_RewardInfo();

    // The unlocked day entry (day of the week), none before a selection.
    std::optional<int> m_UnlockDay;
    NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;
    // The stage the reward view shows, none when nothing is selected.
    std::optional<NDailyDungeonStageData> m_RewardStage;

private:
    std::shared_ptr<const NDailyDungeonData> m_SelectDaily;
};

ENG_OPERATIONS(NSceneDailyDungeonRootGui)
