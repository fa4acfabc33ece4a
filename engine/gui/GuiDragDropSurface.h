#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiEventListener.h"

#include <vector>

namespace eng {

// A place that reacts to items dropped on it (a slot, a bin): runs its drop callbacks with the dropped
// object readable through Dropped().
class GuiDragDropSurface : public Component, public GuiEventListener {
public:
    std::vector<GuiCallback> onDrop;
    // The object being dropped while the callbacks run.
    static SceneObject* Dropped() { return sm_Dropped; }

    void OnDrop(SceneObject* dragged) override;

private:
    static inline SceneObject* sm_Dropped = nullptr;
};

}  // namespace eng
