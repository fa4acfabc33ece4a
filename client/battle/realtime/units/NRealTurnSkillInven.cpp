/*
 * Hands start and frame steps to the base inventory unchanged.
 */
#include "client/battle/realtime/units/NRealTurnSkillInven.h"

void NRealTurnSkillInven::Start() {
    NSkillInven::Start();
}

void NRealTurnSkillInven::Update() {
    NSkillInven::Update();
}
