#pragma once

#include "client/data/NRewardPvpData.h"

// One guild-war reward band, laid out as a PvP reward band.
struct NGuildWarRewardData : NRewardPvpData {};
