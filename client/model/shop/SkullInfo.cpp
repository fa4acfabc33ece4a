#include "client/model/shop/SkullInfo.h"

#include "client/data/NConstantsCS.h"

using Define = NConstantsCS::WealthDefine;

SkullInfo::SkullInfo()
    : WealthInfo(WealthType::Skull, Define::SKULL_CNT_MAX, Define::SKULL_AUTO_CHARGE_CNT_MAX,
                 Define::SKULL_AUTO_CHARGE_SEC) {}
