/*
 * Keeps one list of live listeners for the whole program, with a counter beside it. Constructors
 * append and the destructor erases, so the list stays in creation order. Both raise the counter,
 * so a caller can detect a change by comparing numbers.
 */
#include "engine/physics/TriggerListener.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace eng {
namespace {

struct Registry {
    std::vector<const TriggerListener*> live;
    std::uint64_t generation = 0;
};

// Never destroyed: listeners that other statics hold may go after it at exit.
Registry& R() {
    static Registry* const registry = new Registry();
    return *registry;
}

void Enlist(const TriggerListener* listener) {
    R().live.push_back(listener);
    ++R().generation;
}

}  // namespace

TriggerListener::TriggerListener() {
    Enlist(this);
}

// The cached component is left at its defaults, since it would point into the other object.
TriggerListener::TriggerListener(const TriggerListener& /*other*/) {
    Enlist(this);
}

TriggerListener::~TriggerListener() {
    std::vector<const TriggerListener*>& live = R().live;
    if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) {
        live.erase(it);
    }
    ++R().generation;
}

const std::vector<const TriggerListener*>& TriggerListener::Live() {
    return R().live;
}

std::uint64_t TriggerListener::Generation() {
    return R().generation;
}

const Component* TriggerListener::AsComponent() const {
    // A separate flag is needed because null is a valid cached answer.
    if (!m_ComponentCast) {
        m_Component = dynamic_cast<const Component*>(this);
        m_ComponentCast = true;
    }
    return m_Component;
}

}  // namespace eng
