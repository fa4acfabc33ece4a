#pragma once

#include "client/gui/NGuiBase.h"

// An older founding panel: it opens as every dialog does and sets nothing up; founding is
// NPanelGuildCreateDlg's.
class NGuildCreateGui : public NGuiBase {
    ENG_CLASS(NGuildCreateGui, NGuiBase)
public:
    void Start() override {
        NGuiBase::Start();
        InitGuildCreateGui();
    }
    void InitGuildCreateGui() {}
};

ENG_OPERATIONS(NGuildCreateGui)
