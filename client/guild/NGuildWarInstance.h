#pragma once

#include "client/guild/NGuildGate.h"

// The guild war being fought: the enemy gate the player attacks.
class NGuildWarInstance {
public:
    NGuildGate TryGuildGate = NGuildGate::GateDoor;
};
