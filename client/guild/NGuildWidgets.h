#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

// Small steps the guild screens share on template parts that may be missing.
namespace NGuildWidgets {

inline void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}

inline void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace NGuildWidgets
