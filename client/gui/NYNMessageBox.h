#pragma once

#include "client/gui/NYNMessageBoxBase.h"

namespace eng {
class GuiLabel;
}

// The yes/no box with a callback record for each answer, given as component and operation name, and both
// answer labels localised.
class NYNMessageBox : public NYNMessageBoxBase<NYNMessageBox> {
    ENG_CLASS(NYNMessageBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NYNMessageBoxPreFab.prefab";

    eng::Ref<eng::GuiLabel> m_Label_No;
};

ENG_OPERATIONS(NYNMessageBox, ENG_OP(OnClick_Yes))
