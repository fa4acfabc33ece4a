#pragma once

#include "client/model/shop/WealthInfo.h"

// The auto-charging state of the skull counter.
class SkullInfo : public WealthInfo {
public:
    SkullInfo();
    void OnRecv_Count(int count) override;
};
