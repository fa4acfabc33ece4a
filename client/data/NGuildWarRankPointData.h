#pragma once

#include "client/data/NPvpRankPointData.h"

// One guild-war tier, laid out and converted as a PvP tier.
struct NGuildWarRankPointData : NPvpRankPointData {};
