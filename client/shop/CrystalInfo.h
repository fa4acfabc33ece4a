#pragma once

#include "client/shop/WealthInfo.h"

// The auto-charging state of the crystal counter.
class CrystalInfo : public WealthInfo {
public:
    CrystalInfo();
};
