#pragma once

#include "client/shop/WealthInfo.h"

// The auto-charging state of the dagger counter.
class DaggerInfo : public WealthInfo {
public:
    DaggerInfo();
};
