#include "client/model/shop/DaggerInfo.h"

#include "client/data/NConstantsCS.h"

#include <algorithm>
#include "client/model/NUserInstance.h"

using Define = NConstantsCS::WealthDefine;

DaggerInfo::DaggerInfo()
    : WealthInfo(WealthType::Dagger, Define::DAGGER_CNT_MAX, Define::DAGGER_AUTO_CHARGE_CNT_MAX,
                 Define::DAGGER_AUTO_CHARGE_SEC) {}

void DaggerInfo::OnRecv_Count(int count) {
    // The account keeps the dagger count and hands it on to this object.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetDagger(static_cast<std::uint32_t>(std::max(count, 0)));
    }
}
