#pragma once

#include "engine/anim/StateMachineBehaviour.h"

// Marks a state with sound; the sounds play from the animation signals.
class NMecanimSoundBehaviour : public eng::ConfiguredBehaviour<NMecanimSoundBehaviour> {};
