/*
 * Sets up the skull counter with its caps and interval from the constants, and stores received
 * counts, negative ones as 0.
 */
#include "client/model/shop/SkullInfo.h"

#include "client/data/NConstantsCS.h"

#include <algorithm>

using Define = NConstantsCS::WealthDefine;

SkullInfo::SkullInfo()
    : WealthInfo(WealthType::Skull, Define::SKULL_CNT_MAX, Define::SKULL_AUTO_CHARGE_CNT_MAX,
                 Define::SKULL_AUTO_CHARGE_SEC) {}

void SkullInfo::OnRecv_Count(int count) {
    // The skull count lives here alone.
    StoreCount(static_cast<std::uint32_t>(std::max(count, 0)));
}
