#pragma once

#include "engine/anim/StateMachineBehaviour.h"

// Marks a projectile state; projectiles are fired by the animation signals.
class NMecanimProjectileBehaviour : public eng::ConfiguredBehaviour<NMecanimProjectileBehaviour> {};
