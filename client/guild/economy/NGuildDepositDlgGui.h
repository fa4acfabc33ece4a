#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiInput;
}  // namespace eng

// A deposit form: it reads its input and sends nothing (no request of the game takes a deposit).
class NGuildDepositDlgGui : public NGuiBase {
    ENG_CLASS(NGuildDepositDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildDepositDlgGui.prefab";
    static inline eng::Ref<NGuildDepositDlgGui> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiInput> mUIInput;

    void Start() override;
    void OnDestroy() override;
    void OnClick_Ok();
};

ENG_OPERATIONS(NGuildDepositDlgGui, ENG_OP(OnClick_Ok))
