#pragma once

#include "engine/gui/GuiEvent.h"

namespace eng {

// What a component implements to receive GUI events on its object. The GUI camera calls OnGuiEvent,
// which by default splits into one virtual per kind; a component overrides the ones it needs.
class GuiEventListener {
public:
    virtual ~GuiEventListener() = default;

    virtual void OnGuiEvent(const GuiEvent& event);

    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*hovered*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(const Vector2& /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    virtual void OnDrop(SceneObject* /*dragged*/) {}
    virtual void OnInput(const std::string& /*text*/) {}
    virtual void OnSubmit() {}
};

}  // namespace eng
