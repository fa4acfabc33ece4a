/*
 * Applies the term first in Start and later through OnEnable or OnLocalize; an empty key leaves
 * the label's text alone.
 */
#include "client/gui/NLocalize.h"

#include "client/base/NUtil.h"
#include "engine/gui/GuiLabel.h"

void NLocalize::OnEnable() {
    if (mStarted) {
        OnLocalize();
    }
}

void NLocalize::Start() {
    mStarted = true;
    OnLocalize();
}

void NLocalize::OnLocalize() {
    if (key.empty()) {
        return;
    }
    if (eng::GuiLabel* label = GetComponent<eng::GuiLabel>()) {
        label->SetText(NUtil::Localize(key));
    }
}
