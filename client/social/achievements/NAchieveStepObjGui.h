#pragma once

#include "client/social/achievements/NAchieveObjectGui.h"

#include <cstdint>

// An achievement row keyed and stepped by whoever shows it, so it may show a step other than the current
// one: a step behind it reads as rewarded, a later one as not begun.
class NAchieveStepObjGui : public NAchieveObjectGui {
    ENG_CLASS(NAchieveStepObjGui, NAchieveObjectGui)
public:
    int m_DataKey = 0;
    std::uint16_t m_Step = 0;

    int DataKey() const override { return m_DataKey; }
    void SetDataKey(int key) override { m_DataKey = key; }
    std::uint16_t Step() const override { return m_Step; }
    void SetStep(std::uint16_t step) override { m_Step = step; }
    NAchieveState State() const override { return StateAtStep(m_Step); }
};

ENG_OPERATIONS(NAchieveStepObjGui)
