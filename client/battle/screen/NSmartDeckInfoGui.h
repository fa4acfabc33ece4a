#pragma once

#include "client/battle/screen/NDeckInfoGui.h"
#include "engine/gui/GuiEventListener.h"

// A deck card variant whose press, when it ends, closes the in-battle skill info popup.
class NSmartDeckInfoGui : public NDeckInfoGui, public eng::GuiEventListener {
    ENG_CLASS(NSmartDeckInfoGui, NDeckInfoGui)
public:
    void OnPress(bool isPressed) override;
};

ENG_OPERATIONS(NSmartDeckInfoGui)
