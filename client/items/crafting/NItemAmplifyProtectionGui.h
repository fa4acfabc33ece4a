#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetUseMaterial.h"

#include <memory>
#include <vector>

class NItemInstance;
namespace eng {
class GuiToggle;
}  // namespace eng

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
    // The protection choice: on, a step that takes protection sends it.
    eng::Ref<eng::GuiToggle> m_btnToggle;
    // The step has been sent; further taps send nothing.
    bool m_bOnClick_Amplify = false;

    void Awake() override;
    void OnDestroy() override;

    // The amplify button: with the protection toggle on (and a step that takes protection) the protected
    // step, otherwise the plain one; once.
    void OnClick_Amplify();
    // Without enough protection items nothing is sent and the dialog stays.
    void OnClick_AmplifyProtect();
    void _NotUseTicketAmplify();
    void _UseTicketAmplify() { OnClick_AmplifyProtect(); }
};

ENG_OPERATIONS(NItemAmplifyProtectionGui, ENG_OP(OnClick_Amplify), ENG_OP(OnClick_AmplifyProtect),
               ENG_OP(_NotUseTicketAmplify), ENG_OP(_UseTicketAmplify))
