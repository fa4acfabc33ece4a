#pragma once

#include "client/model/shop/WealthInfo.h"

// The auto-charging state of the crystal counter.
class CrystalInfo : public WealthInfo {
public:
    CrystalInfo();
    void OnRecv_Count(int count) override;
    std::string DisplayCount() const override { return WealthInfo::DisplayCount(); }
};
