/*
 * Keeps a process-wide table from class name to factory, through which behaviours are registered,
 * looked up and built by name.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace eng {
namespace {

// Built on first use, so a registration made from a static initialiser finds it ready; std::less<>
// lets string_view lookups avoid a temporary string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviour::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view className) {
    return Factories().find(className) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view className) {
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace eng
