#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiWidget.h"

// The receiving end of anchor updates for frames that must follow a widget on the same object (the web
// view's frame derives from it); called after each anchor update of that widget.
class NAnchorFrame : public eng::Component, public eng::GuiAnchorReceiver {
    ENG_CLASS(NAnchorFrame, eng::Component)
public:
    void OnAnchor(eng::GuiWidget& /*widget*/) override {}
};

ENG_OPERATIONS(NAnchorFrame)
