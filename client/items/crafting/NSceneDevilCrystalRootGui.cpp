#include "client/items/crafting/NSceneDevilCrystalRootGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NNotice.h"

void NSceneDevilCrystalRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDevilCrystalRootGui>(this);
}

void NSceneDevilCrystalRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneDevilCrystalRootGui::StartPresent(bool contract) {
    ++(contract ? m_ContractPresents : m_CancelPresents);
    const std::string text =
        NUtil::Localize(contract ? "Label_DevilContractSuccess" : "Label_DevilContractCancleSuccess");
    if (!text.empty()) {
        NNotice::OpenNotice(text);
    }
}
