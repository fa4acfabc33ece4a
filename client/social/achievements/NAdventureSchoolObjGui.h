#pragma once

#include "client/social/achievements/NAchieveStepObjGui.h"

#include <cstdint>

// The school's mission entry: one step of a school mission, keyed and stepped by whoever shows it (the
// school dialog's detail, the lobby popup, the tutorial's copy), so it may show a step other than the
// current.
class NAdventureSchoolObjGui : public NAchieveStepObjGui {
    ENG_CLASS(NAdventureSchoolObjGui, NAchieveStepObjGui)
public:
    // Shows that mission at that step.
    void Show(int id, std::uint16_t step);
    // Once the mission's progress has reached the entry's step: closes the school dialog and goes where the
    // step is played. Nothing before.
    void OnClick_ShortCut() override;
};

ENG_OPERATIONS(NAdventureSchoolObjGui)
