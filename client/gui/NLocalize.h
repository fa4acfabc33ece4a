#pragma once

#include "engine/core/Component.h"

#include <string>

// Shows the localised text of a term in the label of its object; again whenever it is enabled and on the
// GUI kit's language-change message "OnLocalize".
class NLocalize : public eng::Component {
    ENG_CLASS(NLocalize, eng::Component)
public:
    // The term to show, set in the object template.
    std::string key;
    // False until the first frame: enabling before it applies nothing.
    bool mStarted = false;

    void OnEnable() override;
    void Start() override;

    void OnLocalize();
};

ENG_OPERATIONS(NLocalize, ENG_OP(OnLocalize))
