#pragma once

// The game modes are a data-layer enumeration: stages, replies and battles share the one definition.
#include "client/data/NGameMode.h"
