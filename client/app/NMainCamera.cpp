#include "client/app/NMainCamera.h"

#include <algorithm>

void NMainCamera::Awake() {
    sm_GlobalMainCameraList.emplace_back(this);
}

void NMainCamera::OnDestroy() {
    std::erase_if(sm_GlobalMainCameraList,
                  [this](const eng::Ref<NMainCamera>& entry) { return !entry || entry.Get() == this; });
}
