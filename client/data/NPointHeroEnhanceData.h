#pragma once

// The enhance points of a hero grade at an enhance level. No table fills it.
struct NPointHeroEnhanceData {
    int m_Grade = 0;
    int m_Enhance = 0;
    int m_Point = 0;
};
