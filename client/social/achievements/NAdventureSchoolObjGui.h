#pragma once

#include "client/social/achievements/NAchieveObjectGui.h"

#include <cstdint>

// The school's mission entry: one step of a school mission, keyed and stepped by whoever shows it (the
// school dialog's detail, the lobby popup, the tutorial's copy), so it may show a step other than the current.
class NAdventureSchoolObjGui : public NAchieveObjectGui {
    ENG_CLASS(NAdventureSchoolObjGui, NAchieveObjectGui)
public:
    int m_DataKey = 0;
    std::uint16_t m_Step = 0;

    int DataKey() const override { return m_DataKey; }
    void SetDataKey(int key) override { m_DataKey = key; }
    std::uint16_t Step() const override { return m_Step; }
    void SetStep(std::uint16_t step) override { m_Step = step; }
    NAchieveState State() const override { return StateAtStep(m_Step); }
    // Shows that mission at that step.
    void Show(int id, std::uint16_t step);
    // Once the mission's progress has reached the entry's step: closes the school dialog and goes where the
    // step is played. Nothing before.
    void OnClick_ShortCut() override;
};

ENG_OPERATIONS(NAdventureSchoolObjGui)
