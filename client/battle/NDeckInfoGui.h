#pragma once

#include "client/battle/NVitalGauge.h"

#include <vector>

// A hero's gauge on the battle screen's deck bar (also the boss gauge): the vital gauge with skill icons.
class NDeckInfoGui : public NVitalGauge {
    ENG_CLASS(NDeckInfoGui, NVitalGauge)
public:
    // The skill icons; a gauge without them shows no skills.
    std::vector<eng::Ref<eng::SceneObject>> m_IconSkillList;
};

ENG_OPERATIONS(NDeckInfoGui)
