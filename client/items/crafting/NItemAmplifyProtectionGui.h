#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetUseMaterial.h"

#include <memory>
#include <vector>

class NItemInstance;

// The amplify confirmation: amplify with or without protection items, which soften a failure. It sends the
// step and closes.
class NItemAmplifyProtectionGui : public NGuiBase {
    ENG_CLASS(NItemAmplifyProtectionGui, NGuiBase)
public:
    static inline eng::Ref<NItemAmplifyProtectionGui> sm_Instance;

    std::shared_ptr<NItemInstance> m_ItemInst;
    // The amplify stones the step uses, and how many protection items one step takes.
    std::vector<NetUseMaterial> m_UseMaterials;
    int m_ProtectCost = 1;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_Amplify();
    // Without enough protection items nothing is sent and the dialog stays.
    void OnClick_AmplifyProtect();
};

ENG_OPERATIONS(NItemAmplifyProtectionGui, ENG_OP(OnClick_Amplify), ENG_OP(OnClick_AmplifyProtect))
