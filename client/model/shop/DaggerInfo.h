#pragma once

#include "client/model/shop/WealthInfo.h"

// The auto-charging state of the dagger counter.
class DaggerInfo : public WealthInfo {
public:
    DaggerInfo();
    void OnRecv_Count(int count) override;
};
