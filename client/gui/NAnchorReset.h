#pragma once

#include "engine/gui/GuiWidget.h"

// A widget that its anchors place once: after the first anchoring the anchors are dropped, so later moves
// are not undone.
class NAnchorReset : public eng::GuiWidget {
    ENG_CLASS(NAnchorReset, eng::GuiWidget)

protected:
    void OnAnchor() override;
};

ENG_OPERATIONS(NAnchorReset)
