#pragma once

#include "client/app/NManagerBase.h"
#include "client/data/NDailyDungeonData.h"

#include <memory>

// The daily-dungeon screen's manager and the dungeon the player selected on it.
class NDailyDungeonManager : public NManagerBase {
    ENG_CLASS(NDailyDungeonManager, NManagerBase)
public:
    // The selection sent with the daily start.
    struct SendData {
        std::shared_ptr<const NDailyDungeonData> m_selectDaily;
        NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;

        // The selected dungeon's stage at the selected difficulty; nothing without a dungeon or past the
        // list.
        const NDailyDungeonStageData* GetStageData() const;
    };

    static inline eng::Ref<NDailyDungeonManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The selection (the type and the record share their name, so the record is the field).
    SendData m_SendData;

    // Today's free start and the starts made today, as the information answer gave them.
    bool m_CanFreeStart = false;
    int m_DailyStartCount = 0;
    void RemainTimer(bool canFreeStart) { m_CanFreeStart = canFreeStart; }

    // Whether the chosen dungeon is today's (by the server's clock); false with none chosen.
    bool IsDayOfWeak() const;
    // The ruby price of entering the chosen dungeon again at the chosen difficulty; 0 without the screen.
    static int GetUseRuby();
};

ENG_OPERATIONS(NDailyDungeonManager)
