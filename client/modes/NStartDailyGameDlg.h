#pragma once

#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"

#include <memory>

// The daily-dungeon start dialog; it reads the stage to start from its class-level value when it opens.
class NStartDailyGameDlg : public NGuiBase {
    ENG_CLASS(NStartDailyGameDlg, NGuiBase)
public:
    static inline std::shared_ptr<const NStageData> sm_TryStageData;
};

ENG_OPERATIONS(NStartDailyGameDlg)
