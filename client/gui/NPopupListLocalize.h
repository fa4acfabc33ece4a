#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"

#include <vector>

namespace eng {
class GuiPopupList;
}

// Shows the localised texts of a drop-down list's entries (and of its value) in place of their terms.
class NPopupListLocalize : public eng::Component {
    ENG_CLASS(NPopupListLocalize, eng::Component)
public:
    // Localise on the first frame.
    bool m_AutoInit = true;
    eng::Ref<eng::GuiPopupList> mList;
    // Run after the entries were localised.
    std::vector<eng::GuiCallback> OnUpdate;

    void Start() override;

    // Replaces the entries and the value by their lookups; an empty value takes the first entry.
    void Init();
};

ENG_OPERATIONS(NPopupListLocalize, ENG_OP(Init))
