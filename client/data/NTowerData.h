#pragma once

// The towers' table row: the first stage id of each tower.
struct NTowerData {
    int m_AngelStageBegin = 0;
    int m_DragonStageBegin = 0;
};
