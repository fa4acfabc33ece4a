#include "client/model/shop/CrystalInfo.h"

#include "client/data/NConstantsCS.h"

#include <algorithm>
#include "client/model/NUserInstance.h"

using Define = NConstantsCS::WealthDefine;

CrystalInfo::CrystalInfo()
    : WealthInfo(WealthType::Crystal, Define::CRYSTAL_CNT_MAX,
                 NUserInstance::CrystalAutoChargeCountOf(NUserInstance::sm_Instance.Get()),
                 Define::CRYSTAL_AUTO_CHARGE_SEC) {}

void CrystalInfo::OnRecv_Count(int count) {
    // The account keeps the crystal count and hands it on to this object.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetCrystal(static_cast<std::uint32_t>(std::max(count, 0)));
    }
}
