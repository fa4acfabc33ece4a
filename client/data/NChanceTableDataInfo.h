#pragma once

// One entry of a lottery's odds list: a hero or item id and its count range.
struct NChanceTableDataInfo {
    int m_DataID = 0;
    int m_Min = 0;
    int m_Max = 0;
};
