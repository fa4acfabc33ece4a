/*
 * Runs a widget's callbacks, where a function takes precedence over a target's named operation.
 */
#include "engine/gui/GuiCallback.h"

namespace eng {

bool GuiCallback::IsValid() const {
    if (function) {
        return true;
    }
    Component* component = target.Get();
    return component && !operation.empty() && component->HasOperation(operation);
}

bool GuiCallback::Execute() const {
    if (function) {
        function();
        return true;
    }
    Component* component = target.Get();
    if (!component || operation.empty()) {
        return false;
    }
    return component->CallOperation(operation);
}

void GuiCallback::ExecuteAll(const std::vector<GuiCallback>& callbacks) {
    // Entries that a callback removes from the original list still run in this pass.
    std::vector<GuiCallback> copy = callbacks;
    for (const GuiCallback& callback : copy) {
        // The result is ignored, so one failed callback does not stop the rest.
        callback.Execute();
    }
}

}  // namespace eng
