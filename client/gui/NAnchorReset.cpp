/*
 * Runs the base anchoring first, then clears the anchors it used.
 */
#include "client/gui/NAnchorReset.h"

void NAnchorReset::OnAnchor() {
    eng::GuiWidget::OnAnchor();
    ClearAnchors();
}
