#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

// The object dragged items move under while they are dragged (so that they draw above every list);
// the most recently enabled one counts.
class GuiDragDropRoot : public Component {
public:
    static SceneObject* Root() { return sm_Root.Get(); }

    void OnEnable() override { sm_Root = &Owner(); }
    void OnDisable() override;

private:
    static inline Ref<SceneObject> sm_Root;
};

}  // namespace eng
