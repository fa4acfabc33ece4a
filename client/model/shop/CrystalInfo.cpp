#include "client/model/shop/CrystalInfo.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"

using Define = NConstantsCS::WealthDefine;

CrystalInfo::CrystalInfo()
    : WealthInfo(WealthType::Crystal, Define::CRYSTAL_CNT_MAX,
                 NUserInstance::CrystalAutoChargeCountOf(NUserInstance::sm_Instance.Get()),
                 Define::CRYSTAL_AUTO_CHARGE_SEC) {}
