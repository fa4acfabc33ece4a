#pragma once

#include "client/gui/NGuiBase.h"

class NUpdateItemInfo;

// The catalogue's make-info panel for the chosen item; its button opens the combine screen on it.
class NItemMakeInfoGui : public NGuiBase {
    ENG_CLASS(NItemMakeInfoGui, NGuiBase)
public:
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;

    void OnClick_ChangeItemCombineStage();
};

ENG_OPERATIONS(NItemMakeInfoGui, ENG_OP(OnClick_ChangeItemCombineStage))
