#include "client/model/shop/DaggerInfo.h"

#include "client/data/NConstantsCS.h"

using Define = NConstantsCS::WealthDefine;

DaggerInfo::DaggerInfo()
    : WealthInfo(WealthType::Dagger, Define::DAGGER_CNT_MAX, Define::DAGGER_AUTO_CHARGE_CNT_MAX,
                 Define::DAGGER_AUTO_CHARGE_SEC) {}
