#pragma once

#include "engine/gui/GuiWidget.h"

// The widget whose anchor updates reach the anchored web view on its object. The kit's anchor step already
// hands every update to each `NAnchorFrame` on the widget's object (GuiWidget::UpdateAnchors), so the widget
// adds nothing of its own: calling the frame again here would tell it twice.
class NCallbackWebviewAnchor : public eng::GuiWidget {
    ENG_CLASS(NCallbackWebviewAnchor, eng::GuiWidget)
};

ENG_OPERATIONS(NCallbackWebviewAnchor)
