/*
 * Passes Start and Update straight to NSkillInven and adds nothing.
 */
#include "client/battle/realtime/NRealTurnSkillInven.h"

void NRealTurnSkillInven::Start() {
    NSkillInven::Start();
}

void NRealTurnSkillInven::Update() {
    NSkillInven::Update();
}
