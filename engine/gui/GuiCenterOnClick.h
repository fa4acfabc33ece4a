#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"

namespace eng {

// On a wheel's child: a tap centres the wheel on it.
class GuiCenterOnClick : public Component, public GuiEventListener {
    ENG_CLASS(GuiCenterOnClick, Component)
public:
    void OnClick() override;
};

ENG_OPERATIONS(GuiCenterOnClick)

}  // namespace eng
