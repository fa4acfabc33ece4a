#include "client/battle/NBattleCage.h"

#include "client/battle/NPlayer.h"
#include "engine/physics/BoxCollider.h"

void NBattleCage::Start() {}  // filled by the side's owner

void NBattleCage::Update() {}  // filled by the side's owner

bool NBattleCage::CheckInside(const NPlayer* /*nPlayer*/) const {
    return true;  // filled by the side's owner
}
