#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

// A callback of a widget: a target component and the name of one of its no-argument operations, or a
// function. Screens build their own delegate records on top of it.
struct GuiCallback {
    Ref<Component> target;
    std::string operation;
    std::function<void()> function;

    GuiCallback() = default;
    GuiCallback(Component* target, std::string operation) : target(target), operation(std::move(operation)) {}
    explicit GuiCallback(std::function<void()> function) : function(std::move(function)) {}

    // Set and able to run: a function, or a live target that answers to the operation.
    bool IsValid() const;
    // Runs it; false when it could not run (an unknown operation name is logged by the target).
    bool Execute() const;

    // Runs every callback of a list in order, on a copy so that a callback may change the list.
    static void ExecuteAll(const std::vector<GuiCallback>& callbacks);
};

}  // namespace eng
