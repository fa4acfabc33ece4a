/*
 * Closing the portrait destroys its whole scene object, component included.
 */
#include "client/tutorial/NTutoLive3DGui.h"

#include "engine/core/World.h"

void NTutoLive3DGui::CloseLive3DGui() {
    eng::World::Destroy(&Owner());
}
