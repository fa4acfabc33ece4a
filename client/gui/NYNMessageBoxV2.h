#pragma once

#include "client/gui/NYNMessageBoxBase.h"

// The yes/no box of its own template, which localises only its Yes label; otherwise as NYNMessageBox, with
// slots of its own.
class NYNMessageBoxV2 : public NYNMessageBoxBase<NYNMessageBoxV2> {
    ENG_CLASS(NYNMessageBoxV2, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NYNMessageBoxV2PreFab.prefab";
};

ENG_OPERATIONS(NYNMessageBoxV2, ENG_OP(OnClick_Yes))
