#pragma once

#include "client/battle/units/NSkillInven.h"

// The skill inventory of a fighting unit: the battle's units are built with it. Its start and frame steps are
// the base inventory's.
class NRealTurnSkillInven : public NSkillInven {
    ENG_CLASS(NRealTurnSkillInven, NSkillInven)
public:
    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NRealTurnSkillInven)
