#include "client/battle/NSpawn.h"

void NSpawn::Start() {
    Spawn();
}

void NSpawn::Spawn() {}  // filled by the side's owner
